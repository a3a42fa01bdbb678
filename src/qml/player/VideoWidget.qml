import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import Orvina
import Orvina.Guide
import Orvina.Player

// The picture and our desktop control set: a top bar (back, title), a bottom bar (previous,
// play/pause, next, volume, position or LIVE, full screen) that hides 3 s after the pointer last
// moved, with the pointer, and the keyboard shortcuts of desktop players. A live channel pauses and
// rewinds inside its kept window (Space, Left, Right); End or the "Live" control goes back to live. S
// plays the programme on air from its start out of the channel's archive, and a programme from the
// archive shows its own timeline instead of the live mark.
FocusScope {
    id: root
    objectName: "videoWidget"
    property PlayerController controller
    readonly property VideoPlayer player: controller ? controller.player : null
    readonly property bool live: controller ? controller.isLive : false
    // A past programme of the live channel, from the provider's archive.
    readonly property bool catchup: controller ? controller.catchup : false
    // Its bar goes with it: the keys come back to the picture.
    onCatchupChanged: if (!catchup) root.forceActiveFocus()
    property bool controlsShown: true
    property string typedNumber: ""
    property int previousChannel: -1
    property int lastChannel: -1
    property int windowedVisibility: Window.Windowed
    // Right to left: the bars and timelines run from the right, and the arrow keys with them.
    readonly property bool mirrored: LayoutMirroring.enabled
    signal backRequested()
    signal message(string text)
    // While a panel is open the bars stay, with the buttons that close it.
    property bool panelOpen: false
    readonly property int topBarHeight: 64
    onPanelOpenChanged: showControls()
    readonly property int bottomBarHeight: 72
    // Subtitles move up while the bottom bar covers the foot of the picture.
    function liftSubtitles() {
        if (player)
            player.setSubtitleClearance(controlsShown ? bottomBarHeight : 0, height)
    }
    onControlsShownChanged: liftSubtitles()
    onHeightChanged: liftSubtitles()
    onPlayerChanged: liftSubtitles()

    readonly property var window: Window.window
    readonly property bool fullScreen: window && window.visibility === Window.FullScreen
    readonly property bool minimized: window && window.visibility === Window.Minimized

    function showControls() {
        controlsShown = true
        hideTimer.restart()
    }
    function toggleFullScreen() {
        if (!window)
            return
        if (fullScreen) {
            window.visibility = windowedVisibility
        } else {
            windowedVisibility = window.visibility === Window.Maximized ? Window.Maximized : Window.Windowed
            window.visibility = Window.FullScreen
        }
    }
    function formatTime(seconds) {
        const s = Math.max(0, Math.floor(seconds))
        const h = Math.floor(s / 3600), m = Math.floor(s / 60) % 60, r = s % 60
        const two = n => (n < 10 ? "0" : "") + n
        return (h > 0 ? h + ":" + two(m) : m) + ":" + two(r)
    }
    // "-0:42": how far a live channel's picture is behind live.
    readonly property string behindLiveText: player && player.timeShifted ? "-" + formatTime(player.liveBehindSeconds) : ""
    function step(delta) {
        controller.changeChannel(delta)
    }
    function changeVolume(delta) {
        if (player)
            player.setVolume(Math.max(0, Math.min(100, player.volume + delta)))
    }
    // The live channel's programme on air, from its start.
    function watchFromStart() {
        if (!live || catchup)
            return
        const programme = Guide.nowOnAir(Guide.keysOfItem(controller.contentItem))
        if (programme.title === undefined || programme.stop === undefined)
            root.message(qsTrId("guide_grid_no_information"))
        else
            controller.watchFromStart(programme.title, programme.start, programme.stop)
    }
    // The programme guide over the player, on the playing live channel's category.
    function openGuide() {
        if (live)
            Navigation.push("epg/GuideScreen.qml", { channel: controller.contentItem })
    }
    function leave() {
        if (fullScreen)
            toggleFullScreen()
        else
            root.backRequested()
    }

    // Remembers the channel before the current one, for Backspace.
    Connections {
        target: root.controller
        function onContentItemChanged() {
            const index = root.controller.currentItemIndex
            if (index !== root.lastChannel) {
                root.previousChannel = root.lastChannel
                root.lastChannel = index
            }
        }
    }

    Timer {
        id: hideTimer
        interval: 3000
        onTriggered: if (!root.panelOpen) root.controlsShown = false
    }
    Timer {
        id: numberTimer
        interval: 1500
        onTriggered: {
            const position = parseInt(root.typedNumber) - 1
            root.typedNumber = ""
            if (position >= 0 && position < root.controller.queueLength)
                root.controller.selectQueueIndex(position)
        }
    }
    Component.onCompleted: showControls()

    // Screen stays on while a picture shows; a minimised window pauses unless background play is on.
    KeepAwake {
        active: root.visible && root.player !== null && root.player.playing && !root.minimized
    }
    property bool pausedByMinimize: false
    onMinimizedChanged: {
        if (!player)
            return
        if (minimized && !PlayerState.backgroundPlay && player.playing) {
            pausedByMinimize = true
            player.pause()
        } else if (!minimized && pausedByMinimize) {
            pausedByMinimize = false
            player.play()
        }
    }

    VideoView {
        id: view
        objectName: "videoView"
        anchors.fill: parent
        player: root.player
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: root.controlsShown ? Qt.ArrowCursor : Qt.BlankCursor
        onPositionChanged: root.showControls()
        onClicked: { root.forceActiveFocus(); root.showControls() }
        onDoubleClicked: root.toggleFullScreen()
    }

    Keys.onPressed: function(event) {
        root.showControls()
        const k = event.key
        if (k >= Qt.Key_0 && k <= Qt.Key_9 && root.live && root.controller.queueLength > 1) {
            root.typedNumber = (root.typedNumber + (k - Qt.Key_0)).slice(-4)
            numberTimer.restart()
            event.accepted = true
            return
        }
        event.accepted = true
        // The countdown to the next item takes Enter and Escape while it shows.
        const nextUp = root.controller ? root.controller.nextUp : null
        if (nextUp && nextUp.active && (k === Qt.Key_Return || k === Qt.Key_Enter || k === Qt.Key_Escape)) {
            if (k === Qt.Key_Escape)
                nextUp.cancel()
            else
                nextUp.playNow()
            return
        }
        switch (k) {
        case Qt.Key_Space:
        case Qt.Key_K:
        case Qt.Key_MediaTogglePlayPause:
            player.playOrPause(); break
        // A live channel with a back buffer rewinds inside it; forward stops at live. The arrows follow
        // the timeline, which runs leftwards in a right-to-left language.
        case Qt.Key_Left:
        case Qt.Key_Right:
            if (!root.live || root.catchup || player.timeShiftAvailable)
                player.seekBy((k === Qt.Key_Right) !== root.mirrored ? 10000 : -10000)
            break
        case Qt.Key_End:
            if (root.catchup) controller.goLive()
            else if (root.live) player.jumpToLive()
            break
        case Qt.Key_S:
            root.watchFromStart(); break
        case Qt.Key_Up:
            root.changeVolume(5); break
        case Qt.Key_Down:
            root.changeVolume(-5); break
        case Qt.Key_PageUp:
        case Qt.Key_MediaPrevious:
            root.step(-1); break
        case Qt.Key_PageDown:
        case Qt.Key_MediaNext:
            root.step(1); break
        case Qt.Key_Backspace:
            if (root.previousChannel >= 0) root.controller.selectQueueIndex(root.previousChannel); break
        case Qt.Key_M:
            player.setMuted(!player.muted); break
        case Qt.Key_F:
            root.toggleFullScreen(); break
        case Qt.Key_L:
            // The selector where it exists (Xtream), else the plain list of the queue.
            if (ChannelSelector.availableFor(root.controller.queueLength))
                ChannelSelector.toggle()
            else
                root.controller.showChannelList = !root.controller.showChannelList
            break
        case Qt.Key_I:
            if (PlayerState.showVideoInfo)
                PlayerState.setShowVideoInfo(false)
            else if (PlayerState.currentContent)
                PlayerState.setShowVideoInfo(true)
            break
        case Qt.Key_Escape:
        case Qt.Key_Back:
            root.leave(); break
        case Qt.Key_T:
            PlayerState.setShowVideoSettings(!PlayerState.showVideoSettings); break
        case Qt.Key_G:
            root.openGuide(); break
        default:
            event.accepted = false
        }
    }

    // A picture the viewer paused keeps saying so once the bars are gone.
    Rectangle {
        objectName: "pausedSign"
        anchors.centerIn: parent
        width: 88; height: 88; radius: 44
        color: "#80000000"
        visible: !root.controlsShown && root.player !== null && root.player.paused && root.player.userPaused
        Icon { anchors.centerIn: parent; iconName: "pause"; size: 48; color: "white" }
    }

    // Watching behind live stays told once the bars are gone.
    Label {
        objectName: "behindLiveBadge"
        visible: !root.controlsShown && root.live && root.player !== null && root.player.timeShifted
        text: root.behindLiveText
        anchors { bottom: parent.bottom; left: parent.left; margins: 24 }
        color: "white"
        font.pixelSize: 20
        font.bold: true
        leftPadding: 8; rightPadding: 8; topPadding: 2; bottomPadding: 2
        background: Rectangle { color: "#a0000000"; radius: 4 }
    }

    Label {
        objectName: "typedNumber"
        visible: root.typedNumber !== ""
        text: root.typedNumber
        // Below the top bar: its buttons stay reachable while a number is typed.
        anchors { top: parent.top; right: parent.right; topMargin: root.topBarHeight + 16; rightMargin: 32 }
        font.pixelSize: 48
        font.bold: true
        color: "white"
        style: Text.Outline
        styleColor: "black"
    }

    // The bars are made once the first picture is out (or after a moment, for a stream without one):
    // made with the page, they take the interface thread and a frame from that picture.
    property bool barsWanted: false
    Timer {
        interval: 400
        running: !root.barsWanted
        onTriggered: root.barsWanted = true
    }
    Connections {
        target: root.player
        function onFirstFrameShown() { root.barsWanted = true }
    }

    // Top bar: back, title, then the information, selector, favourite and track buttons.
    Loader {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        active: root.barsWanted
        asynchronous: true
        sourceComponent: Component {
            Rectangle {
                id: topBar
                objectName: "playerTopBar"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: root.topBarHeight
                // Faded out, not gone: a click where a button was still acts, and brings the bars back.
                opacity: root.controlsShown ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 200 } }
                gradient: Gradient {
                    GradientStop { position: 0; color: "#b0000000" }
                    GradientStop { position: 1; color: "transparent" }
                }
                HoverHandler { onPointChanged: root.showControls() }
                RowLayout {
                    anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
                    spacing: 8
                    BackButtonWidget { onClicked: root.backRequested() }
                    VideoTitleWidget { Layout.fillWidth: true }
                    VideoInfoWidget { onNotFound: root.message(qsTrId("video_info_not_found")) }
                    VideoChannelSelectorWidget { queueLength: root.controller ? root.controller.queueLength : 0 }
                    PlayerButton {
                        objectName: "playerGuideButton"
                        visible: root.live
                        iconName: "event"
                        sideToolTip: qsTrId("guide_grid_button")
                        onClicked: root.openGuide()
                    }
                    VideoFavoriteWidget {}
                    VideoSettingsWidget {}
                }
            }
        }
    }

    Loader {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        active: root.barsWanted
        asynchronous: true
        sourceComponent: Component {
            Rectangle {
                id: bottomBar
                objectName: "playerBottomBar"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: root.bottomBarHeight
                // Faded out, not gone: a click where a button was still acts, and brings the bars back.
                opacity: root.controlsShown ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 200 } }
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: "#c0000000" }
                }
                HoverHandler {
                    onHoveredChanged: {
                        if (hovered) {
                            root.controlsShown = true
                            hideTimer.stop()
                        } else {
                            hideTimer.restart()
                        }
                    }
                }
                RowLayout {
                    anchors { fill: parent; leftMargin: 8; rightMargin: 8; topMargin: 16 }
                    spacing: 4
                    Material.theme: Material.Dark
                    Material.foreground: "white"
                    PlayerButton {
                        objectName: "previousButton"
                        iconName: "skip_previous"
                        mirrorIcon: true
                        enabled: root.controller && root.controller.currentItemIndex > 0 && root.controller.queueLength > 1
                        onClicked: root.step(-1)
                    }
                    PlayerButton {
                        objectName: "playPauseButton"
                        iconName: root.player && root.player.paused ? "play" : "pause"
                        onClicked: root.player.playOrPause()
                    }
                    PlayerButton {
                        objectName: "nextButton"
                        iconName: "skip_next"
                        mirrorIcon: true
                        enabled: root.controller && root.controller.currentItemIndex < root.controller.queueLength - 1
                        onClicked: root.step(1)
                    }
                    PlayerButton {
                        objectName: "muteButton"
                        iconName: root.player && (root.player.muted || root.player.volume === 0) ? "volume_off" : "volume_up"
                        onClicked: root.player.setMuted(!root.player.muted)
                    }
                    Slider {
                        objectName: "volumeSlider"
                        Layout.preferredWidth: 100
                        from: 0; to: 100
                        value: root.player ? root.player.volume : 0
                        focusPolicy: Qt.NoFocus
                        onMoved: root.player.setVolume(value)
                    }
                    Label {
                        objectName: "elapsedTime"
                        visible: !root.live
                        color: "white"
                        text: root.player ? root.formatTime(root.player.positionSeconds) : ""
                    }
                    Slider {
                        id: seekBar
                        objectName: "seekBar"
                        visible: !root.live
                        Layout.fillWidth: true
                        from: 0
                        to: root.player ? Math.max(1, root.player.durationSeconds) : 1
                        enabled: root.player && root.player.seekable
                        focusPolicy: Qt.NoFocus
                        value: pressed ? value : (root.player ? root.player.positionSeconds : 0)
                        onMoved: root.player.seekTo(Math.round(value * 1000))
                    }
                    Label {
                        objectName: "totalTime"
                        visible: !root.live
                        color: "white"
                        text: root.player ? root.formatTime(root.player.durationSeconds) : ""
                    }
                    CatchupBar {
                        objectName: "catchupBar"
                        visible: root.catchup
                        Layout.fillWidth: true
                        controller: root.controller
                    }
                    LiveTimeShiftControl {
                        objectName: "liveTimeShift"
                        visible: root.live && !root.catchup
                        player: root.player
                        behindText: root.behindLiveText
                    }
                    Item { visible: root.live && !root.catchup; Layout.fillWidth: true }
                    PlayerButton {
                        objectName: "fullScreenButton"
                        iconName: root.fullScreen ? "fullscreen_exit" : "fullscreen"
                        onClicked: root.toggleFullScreen()
                    }
                }
            }
        }
    }
}
