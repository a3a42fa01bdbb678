import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina.Player

// The LIVE mark of a live channel. Where the channel can be paused and rewound it is also the control
// that jumps back to live (red at live, grey while behind), beside how far the picture is behind live
// ("-0:42") once that is more than a live stream's usual lag.
RowLayout {
    id: root
    property VideoPlayer player
    readonly property bool shifted: player !== null && player.timeShifted
    // "-0:42", written by the player screen.
    property string behindText
    spacing: 8

    Label {
        objectName: "behindLive"
        visible: root.shifted
        color: "white"
        font.bold: true
        text: root.behindText
    }
    Button {
        id: liveButton
        objectName: "liveLabel"
        readonly property bool canJump: root.player !== null && root.player.timeShiftAvailable
        text: qsTrId("live_content")
        focusPolicy: canJump ? Qt.TabFocus : Qt.NoFocus
        hoverEnabled: canJump
        flat: true
        padding: 6
        onClicked: if (canJump) root.player.jumpToLive()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        ToolTip.visible: canJump && (hovered || visualFocus)
        ToolTip.delay: 500
        ToolTip.text: qsTrId("player_back_to_live")
        contentItem: Label {
            text: liveButton.text
            color: "white"
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitWidth: 56
            implicitHeight: 28
            radius: 4
            color: root.shifted ? "#616161" : "#d32f2f"
            // The keyboard's place shows as a ring, like the other buttons of the bar.
            border.color: "white"
            border.width: liveButton.visualFocus ? 2 : 0
        }
    }
}
