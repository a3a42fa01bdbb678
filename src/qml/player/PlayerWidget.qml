import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvina
import Orvina.Player

// The whole playback area: the player of one item and its queue, its picture and controls, the
// channel list and the player's short messages.
FocusScope {
    id: root
    objectName: "playerWidget"
    property var contentItem
    property var queue: []
    property alias controller: controller
    signal backRequested()

    PlayerController {
        id: controller
        contentItem: root.contentItem
        queue: root.queue || []
        onSnackMessage: function(text, tone, durationMs) {
            snack.durationMs = durationMs
            snack.show(text, tone === "offline" ? "#c62828" : tone === "online" ? "#2e7d32" : "#323232")
        }
        onClearSnackMessages: snack.visible = false
    }

    Rectangle { anchors.fill: parent; color: "black" }

    VideoWidget {
        id: video
        anchors.fill: parent
        focus: true
        controller: controller
        onBackRequested: root.backRequested()
    }

    // Over the (still black) picture, which is there from the start so that its render context is made
    // while the stored position is read.
    BusyIndicator {
        objectName: "playerLoading"
        anchors.centerIn: parent
        running: controller.isLoading
        visible: running
        Material.accent: "white"
    }

    // Made when shown: a hidden list would still load every thumbnail of its rows.
    Loader {
        anchors.fill: parent
        active: controller.showChannelList && controller.queueLength > 1
        sourceComponent: ChannelListOverlay { controller: root.controller }
        onActiveChanged: if (!active) video.forceActiveFocus()
    }

    Loader {
        anchors.fill: parent
        active: PlayerState.showVideoSettings
        sourceComponent: VideoSettingsOverlay {}
        onActiveChanged: if (!active) video.forceActiveFocus()
    }
    // A panel left open by an earlier player does not come back with the next one.
    Component.onCompleted: PlayerState.setShowVideoSettings(false)

    MessageBar {
        id: snack
        objectName: "playerMessage"
        anchors.bottomMargin: 96
        z: 10
    }
}
