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
    // The PlaybackRequest the page was opened with; the controller resolves its queue.
    property var request
    property alias controller: controller
    signal backRequested()

    PlayerController {
        id: controller
        request: root.request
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
        onMessage: function(text) { root.showMessage(text) }
        panelOpen: ChannelSelector.open || PlayerState.showVideoInfo || PlayerState.showVideoSettings
                   || controller.showChannelList
    }

    // Over the (still black) picture, which is there from the start so that its render context is made
    // while the stored position is read. Only for a load that takes a while: a zap is over before a
    // spinner would be seen, and its animation would keep the window redrawing while the picture comes.
    BusyIndicator {
        id: loading
        objectName: "playerLoading"
        property bool slow: false
        anchors.centerIn: parent
        running: controller.isLoading && slow
        visible: running
        Material.accent: "white"
        Timer {
            interval: 300
            running: controller.isLoading && !loading.slow
            onTriggered: loading.slow = true
        }
        Connections {
            target: controller
            function onIsLoadingChanged() {
                if (!controller.isLoading)
                    loading.slow = false
            }
        }
    }

    ReconnectingOverlay {
        anchors.centerIn: parent
        recovery: controller.recovery
        live: controller.isLive
        z: 5
    }
    NextUpOverlay {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 24; bottomMargin: video.bottomBarHeight + 16 }
        nextUp: controller.nextUp
        z: 5
    }

    // Made when shown: a hidden list would still load every thumbnail of its rows. One panel at a time;
    // closing one gives the keyboard back to the picture. The panels leave the top bar free, so that its
    // buttons (back, and the panels' own) still answer the pointer.
    Loader {
        anchors { fill: parent; topMargin: video.topBarHeight }
        active: controller.showChannelList && controller.queueLength > 1
        sourceComponent: ChannelListOverlay { controller: root.controller }
        onActiveChanged: if (!active) video.forceActiveFocus()
    }
    // What is on, for a few seconds after each change of live channel; gone while a panel is open and
    // while a programme plays from the archive, whose own title the bottom bar shows.
    ZapBrief {
        anchors { top: parent.top; topMargin: video.topBarHeight + 12; left: parent.left; leftMargin: 16 }
        width: Math.min(parent.width - 32, 520)
        opacity: video.panelOpen || controller.catchup ? 0 : 1
    }
    Loader {
        anchors { fill: parent; topMargin: video.topBarHeight }
        active: ChannelSelector.open
        sourceComponent: ChannelSelectorOverlay {}
        onActiveChanged: if (!active) video.forceActiveFocus()
    }
    Loader {
        anchors { fill: parent; topMargin: video.topBarHeight }
        active: PlayerState.showVideoInfo
        sourceComponent: VideoInfoOverlay {
            controller: root.controller
            onCopied: root.showMessage(qsTrId("url_copied_to_clipboard"))
        }
        onActiveChanged: if (!active) video.forceActiveFocus()
    }
    Loader {
        anchors { fill: parent; topMargin: video.topBarHeight }
        active: PlayerState.showVideoSettings
        sourceComponent: VideoSettingsOverlay {}
        onActiveChanged: if (!active) video.forceActiveFocus()
    }
    // Panels left open by an earlier player do not come back with the next one, nor outlive this one.
    function closePanels() {
        ChannelSelector.hideOverlay()
        if (PlayerState.showVideoInfo)
            PlayerState.setShowVideoInfo(false)
        if (PlayerState.showVideoSettings)
            PlayerState.setShowVideoSettings(false)
    }
    function showMessage(text) {
        snack.durationMs = 2000
        snack.show(text, "#323232")
    }
    Component.onCompleted: closePanels()
    Component.onDestruction: closePanels()

    MessageBar {
        id: snack
        objectName: "playerMessage"
        anchors.bottomMargin: 96
        z: 10
    }
}
