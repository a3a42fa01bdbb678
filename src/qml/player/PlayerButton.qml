import QtQuick
import QtQuick.Controls
import Orvina

// A round icon button of the player's bars; keyboard focus shows as a ring.
ToolButton {
    id: button
    property string iconName
    property color iconColor: "white"
    // Shown beside the button, not below it where it would cover the panels' headers (their
    // counter and close button); buttons at the left edge show it on their right.
    property string sideToolTip
    property bool toolTipOnRight: false
    // Arrows that point along the reading way turn round in a right-to-left language.
    property bool mirrorIcon: false
    implicitWidth: 44
    implicitHeight: 44
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    contentItem: Icon {
        iconName: button.iconName
        color: button.enabled ? button.iconColor : "#80ffffff"
        size: 26
        mirror: button.mirrorIcon && button.mirrored
        anchors.centerIn: parent
    }
    ToolTip {
        parent: button
        visible: button.hovered && button.sideToolTip !== ""
        delay: 500
        // Gone at once when the pointer leaves: fading out, it would still lie over the next button and take
        // the click meant for it.
        exit: null
        text: button.sideToolTip
        // The edges swap in a mirrored layout, and the side of the tip with them.
        x: button.toolTipOnRight !== button.mirrored ? button.width + 4 : -implicitWidth - 4
        y: (button.height - implicitHeight) / 2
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
