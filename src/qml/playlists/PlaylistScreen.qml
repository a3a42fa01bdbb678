import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Playlists

// The playlist list with its loading, error, list and empty states.
Page {
    id: root
    objectName: "playlistScreen"

    PlaylistController { id: controller }
    property alias controller: controller
    property string deletedName

    // Read the store once when the screen is first shown; an empty store then shows the empty state.
    Component.onCompleted: {
        if (!controller.isLoading && controller.playlists.length === 0 && controller.errorMessage === "")
            controller.load()
    }

    function openCreation() {
        Navigation.push("playlists/NewXtreamCodePlaylistScreen.qml", { controller: controller })
    }
    function openM3uCreation() {
        Navigation.push("playlists/NewM3uPlaylistScreen.qml", { controller: controller })
    }
    // The add actions offer both kinds of playlist; the menu opens below the button that asked.
    function openAddMenu(button) {
        addMenu.popup(button, 0, button.height)
    }
    // From the keyboard the menu opens on its first entry, so the arrows move between both kinds.
    function openAddMenuByKey(button) {
        openAddMenu(button)
        addMenu.currentIndex = 0
    }
    // The screen's main control takes the focus: the first playlist's button while there is none.
    // A menu or dialog opened meanwhile (a key pressed before the first read ended) keeps it.
    function focusMain() {
        if (addMenu.visible || deleteDialog.visible)
            return
        if (emptyState.visible)
            createFirstButton.forceActiveFocus()
        else if (list.visible)
            list.forceActiveFocus()
    }
    StackView.onActivated: focusMain()

    header: ToolBar {
        Material.background: Material.primary
        Label {
            anchors.centerIn: parent
            text: qsTrId("my_playlists")
            font.pixelSize: 20
            font.weight: Font.Bold
            color: "white"
        }
    }

    // Loading state
    ColumnLayout {
        objectName: "loadingState"
        anchors.centerIn: parent
        visible: controller.isLoading
        spacing: 16
        BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: parent.visible }
        Label { Layout.alignment: Qt.AlignHCenter; text: qsTrId("loading_playlists") }
    }

    // Error state
    ColumnLayout {
        objectName: "errorState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        visible: !controller.isLoading && controller.errorMessage !== ""
        spacing: 12
        Icon { Layout.alignment: Qt.AlignHCenter; iconName: "error"; size: 64; color: "#F44336" }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("error_occurred")
            font.pixelSize: 18
            font.weight: Font.Bold
        }
        Label {
            objectName: "errorMessageText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: controller.errorMessage
            color: "#F44336"
        }
        Button {
            objectName: "tryAgainButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("try_again")
            icon.source: Qt.resolvedUrl("../icons/refresh.svg")
            highlighted: true
            onClicked: controller.load()
        }
    }

    // List state, with pull-to-refresh
    ListView {
        id: list
        objectName: "playlistList"
        anchors.fill: parent
        anchors.margins: 16
        visible: !controller.isLoading && controller.errorMessage === "" && controller.playlists.length > 0
        spacing: 12
        model: controller.playlists
        focus: visible
        keyNavigationEnabled: true
        boundsBehavior: Flickable.DragOverBounds
        property bool refreshArmed: false
        onDraggingChanged: {
            if (!dragging && refreshArmed)
                controller.load()
            refreshArmed = false
        }
        onContentYChanged: if (dragging && contentY < originY - 80) refreshArmed = true
        header: Item {
            width: list.width
            height: list.refreshArmed ? 40 : 0
            BusyIndicator { anchors.centerIn: parent; height: 32; running: list.refreshArmed; visible: running }
        }
        delegate: PlaylistCard {
            required property var modelData
            width: ListView.view.width
            playlistId: modelData.id
            name: modelData.name
            isM3u: modelData.isM3u
            createdAt: modelData.createdAt
            onOpenRequested: controller.open(modelData.id)
            onDeleteRequested: {
                deleteDialog.playlistId = modelData.id
                deleteDialog.playlistName = modelData.name
                deleteDialog.open()
            }
        }
    }

    // Empty state
    ColumnLayout {
        id: emptyState
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: !controller.isLoading && controller.errorMessage === "" && controller.playlists.length === 0
        onVisibleChanged: if (visible) Qt.callLater(root.focusMain)
        spacing: 12
        Icon { Layout.alignment: Qt.AlignHCenter; iconName: "playlist_add"; size: 80; color: "#9E9E9E" }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("empty_playlist_title")
            font.pixelSize: 20
            font.weight: Font.Bold
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("empty_playlist_message")
            opacity: 0.7
        }
        Button {
            id: createFirstButton
            objectName: "createFirstPlaylistButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("empty_playlist_button")
            icon.source: Qt.resolvedUrl("../icons/add.svg")
            highlighted: true
            // No style insets: the focus ring then hugs the visible button.
            topInset: 0
            bottomInset: 0
            focus: parent.visible
            onClicked: root.openAddMenu(createFirstButton)
            Keys.onReturnPressed: root.openAddMenuByKey(createFirstButton)
            Keys.onEnterPressed: root.openAddMenuByKey(createFirstButton)
            Keys.onSpacePressed: root.openAddMenuByKey(createFirstButton)
            // Apart from the button by a gap, or the ring would merge with its fill of the same blue.
            FocusRing { objectName: "createFirstFocusRing"; cornerRadius: 10; anchors.margins: -6 }
        }
    }

    RoundButton {
        id: addButton
        objectName: "addPlaylistButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        width: 56; height: 56
        highlighted: true
        icon.source: Qt.resolvedUrl("../icons/add.svg")
        icon.color: "white"
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("create_new_playlist")
        Accessible.name: qsTrId("create_new_playlist")
        onClicked: root.openAddMenu(addButton)
    }

    Menu {
        id: addMenu
        objectName: "addPlaylistMenu"
        MenuItem {
            objectName: "addXtreamMenuItem"
            text: qsTrId("xtream_account")
            icon.source: Qt.resolvedUrl("../icons/stream.svg")
            onTriggered: root.openCreation()
        }
        MenuItem {
            objectName: "addM3uMenuItem"
            text: qsTrId("m3u_playlist")
            icon.source: Qt.resolvedUrl("../icons/playlist_play.svg")
            onTriggered: root.openM3uCreation()
        }
    }

    DeletePlaylistDialog {
        id: deleteDialog
        property string playlistId
        parent: Overlay.overlay
        onConfirmed: {
            root.deletedName = playlistName
            controller.remove(playlistId)
        }
    }

    MessageBar { id: messageBar }
    Connections {
        target: controller
        function onPlaylistDeleted(id, deleted) {
            if (deleted)
                messageBar.show(qsTrId("playlist_deleted").arg(root.deletedName), "#4CAF50")
        }
        function onPlaylistOpened(id, isM3u) {
            Navigation.replaceTop(isM3u ? "home/M3uHomeScreen.qml" : "home/XtreamCodeHomeScreen.qml")
        }
    }
}
