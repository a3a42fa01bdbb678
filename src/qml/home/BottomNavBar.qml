import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina

// The narrow-window navigation: every page with icon and label, the current one highlighted.
ToolBar {
    id: root
    property var items: []
    property int currentIndex: 0
    signal tapped(int index)

    height: 64
    Material.background: Material.theme === Material.Dark ? "#1E1E1E" : "#FFFFFF"
    RowLayout {
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: root.items
            ItemDelegate {
                id: barItem
                required property var modelData
                required property int index
                objectName: "bottomItem_" + index
                readonly property bool selected: index === root.currentIndex
                Layout.fillWidth: true
                Layout.fillHeight: true
                focusPolicy: Qt.StrongFocus
                contentItem: ColumnLayout {
                    spacing: 2
                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        iconName: barItem.modelData.icon
                        color: barItem.selected ? Material.primary : Material.foreground
                    }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: barItem.modelData.label
                        font.pixelSize: 11
                        color: barItem.selected ? Material.primary : Material.foreground
                    }
                }
                // The keyboard focus, apart from the selected page's colour.
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: 8
                    color: "transparent"
                    border.width: 3
                    border.color: Material.accentColor
                    visible: barItem.activeFocus
                }
                onClicked: root.tapped(index)
                Keys.onReturnPressed: root.tapped(index)
                Keys.onEnterPressed: root.tapped(index)
            }
        }
    }
}
