import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina
import Orvina.App
import Orvina.Player

// A programme played from the channel's archive: its title, its own timeline (start, where the
// picture is, end) that seeks inside it, and the way back to the live picture.
RowLayout {
    id: root
    required property PlayerController controller
    readonly property VideoPlayer player: controller ? controller.player : null
    readonly property var programme: controller ? controller.catchupProgramme : ({})
    readonly property real length: programme.end !== undefined ? Math.max(1, programme.end - programme.start) : 1
    readonly property real position: player ? Math.max(0, Math.min(player.positionSeconds, length)) : 0

    // The interface language's clock, written again when the language changes (Qt.locale() does not say).
    readonly property var locale: Qt.locale(LocaleProvider.languageCode)

    function clock(seconds) {
        return seconds > 0 ? new Date(seconds * 1000).toLocaleTimeString(root.locale, Locale.ShortFormat) : ""
    }

    spacing: 8

    Label {
        objectName: "catchupTitle"
        horizontalAlignment: Text.AlignLeft
        Layout.maximumWidth: 260
        text: root.programme.title || ""
        color: "white"
        font.bold: true
        elide: Text.ElideRight
    }
    Label {
        objectName: "catchupStart"
        color: "white"
        text: root.clock(root.programme.start)
    }
    Slider {
        objectName: "catchupTimeline"
        Layout.fillWidth: true
        from: 0
        to: root.length
        enabled: root.player !== null && root.player.seekable
        focusPolicy: Qt.NoFocus
        value: pressed ? value : root.position
        onMoved: root.player.seekTo(Math.round(value * 1000))
        ToolTip.visible: pressed
        ToolTip.text: root.clock(root.programme.start + value)
    }
    Label {
        objectName: "catchupPosition"
        color: "white"
        // The time of day the picture shows, then the programme's end.
        text: root.clock(root.programme.start + root.position) + " / " + root.clock(root.programme.end)
    }
    Button {
        objectName: "catchupLiveButton"
        text: qsTrId("player_back_to_live")
        // Reached with Tab; a click leaves the keys with the picture (Space, arrows).
        focusPolicy: Qt.TabFocus
        onClicked: root.controller.goLive()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
    }
}
