import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina

// One tappable row of a settings card: symbol, title, trailing symbol. Enter and Space activate it.
ItemDelegate {
    id: root
    property string iconName
    property string title
    property string subtitle
    property string trailingIcon: "chevron_right"

    Layout.fillWidth: true
    focusPolicy: Qt.StrongFocus
    padding: 12
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        color: root.down ? Qt.rgba(0.5, 0.5, 0.5, 0.25) : root.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.1) : "transparent"
        border.width: root.activeFocus ? 2 : 0
        border.color: Theme.seed
        radius: 6
    }
    contentItem: RowLayout {
        spacing: 16
        Icon { iconName: root.iconName; size: 22; color: "#616161" }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label { Layout.fillWidth: true; text: root.title; font.pixelSize: 15; elide: Text.ElideRight }
            Label {
                objectName: "entrySubtitle"
                Layout.fillWidth: true
                visible: root.subtitle !== ""
                text: root.subtitle
                font.pixelSize: 13
                opacity: 0.7
                elide: Text.ElideRight
            }
        }
        Icon { visible: root.trailingIcon !== ""; iconName: root.trailingIcon; size: 20; color: "#9E9E9E" }
    }
}
