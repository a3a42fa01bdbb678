import QtQuick
import QtQuick.Controls
import Orvina

// A round icon button of the player's bars; keyboard focus shows as a ring.
ToolButton {
    id: button
    property string iconName
    property color iconColor: "white"
    implicitWidth: 44
    implicitHeight: 44
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    contentItem: Icon {
        iconName: button.iconName
        color: button.enabled ? button.iconColor : "#80ffffff"
        size: 26
        anchors.centerIn: parent
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: "white"
        border.width: 2
        visible: button.visualFocus
    }
}
