import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina

// The desktop navigation rail: brand logo, then one item per page, icon above label.
Pane {
    id: root
    property var items: []            // [{label, icon}]
    property int currentIndex: 0
    property bool wide: false         // window at least 1200 wide
    property bool focusHighlight: false
    property int focusedIndex: -1
    signal tapped(int index)

    width: wide ? 100 : 80
    padding: 0
    Material.elevation: 0

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        SideLogo { Layout.fillWidth: true; Layout.leftMargin: 6; Layout.rightMargin: 6 }
        Repeater {
            model: root.items
            ItemDelegate {
                id: railItem
                required property var modelData
                required property int index
                objectName: "railItem_" + index
                readonly property bool selected: index === root.currentIndex
                Layout.fillWidth: true
                Layout.preferredHeight: root.wide ? 70 : 60
                focusPolicy: root.focusHighlight ? Qt.StrongFocus : Qt.NoFocus
                onActiveFocusChanged: {
                    if (!root.focusHighlight)
                        return
                    if (activeFocus)
                        root.focusedIndex = index
                    else if (root.focusedIndex === index)
                        root.focusedIndex = -1
                }
                background: Rectangle {
                    color: railItem.selected ? Qt.lighter(Material.primary, 1.75)
                         : (root.focusHighlight && root.focusedIndex === railItem.index) ? Qt.rgba(0.5, 0.5, 0.5, 0.2)
                         : "transparent"
                    // The keyboard focus is a ring of its own, so the selected page, which is
                    // already tinted, still shows when it also has the focus.
                    Rectangle {
                        objectName: "railFocusRing"
                        anchors.fill: parent
                        anchors.margins: 4
                        radius: 8
                        color: "transparent"
                        border.width: 3
                        border.color: Material.accentColor
                        visible: railItem.activeFocus
                    }
                }
                contentItem: ColumnLayout {
                    spacing: 4
                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        iconName: railItem.modelData.icon
                        size: root.wide ? 28 : 24
                        color: railItem.selected ? Material.primary : Material.foreground
                    }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.maximumWidth: root.width - 4
                        text: railItem.modelData.label
                        font.pixelSize: root.wide ? 11 : 10
                        font.weight: railItem.selected ? Font.Bold : Font.Normal
                        color: railItem.selected ? Material.primary : Material.foreground
                        elide: Text.ElideRight
                    }
                }
                onClicked: root.tapped(index)
                Keys.onReturnPressed: root.tapped(index)
                Keys.onEnterPressed: root.tapped(index)
                Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus()
                Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus()
            }
        }
        Item { Layout.fillHeight: true }
    }
    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Qt.rgba(0.5, 0.5, 0.5, 0.3)
    }
}
