import QtQuick
import QtQuick.Controls
import QtTest
import Orvina

Item {
    id: root
    width: 800
    height: 700

    Component {
        id: screenComponent
        PlaylistScreen { anchors.fill: parent }
    }
    // The window's navigation stack, for the screens the add menu opens.
    Component {
        id: stackComponent
        StackView { anchors.fill: parent }
    }
    Component {
        id: stackedScreenComponent
        PlaylistScreen {}
    }

    TestCase {
        name: "PlaylistScreen"
        when: windowShown

        function test_emptyStoreShowsTheEmptyState() {
            const screen = createTemporaryObject(screenComponent, root)
            tryVerify(function() { return findChild(screen, "emptyState").visible }, 5000)
            verify(!findChild(screen, "loadingState").visible)
            verify(!findChild(screen, "errorState").visible)
        }

        // A new user's first screen: the focus on "Create My First Playlist", marked; Enter opens the
        // menu on its first entry, the arrows move between both kinds and Enter opens that form.
        function test_firstPlaylistButtonByKeyboard() {
            const stack = createTemporaryObject(stackComponent, root)
            Navigation.stack = stack
            stack.push(stackedScreenComponent)
            const screen = stack.currentItem
            const button = findChild(screen, "createFirstPlaylistButton")
            tryVerify(function() { return button.visible && button.activeFocus }, 5000)
            verify(findChild(button, "createFirstFocusRing").visible, "the focused button shows its ring")
            keyClick(Qt.Key_Return)
            const menu = findChild(screen, "addPlaylistMenu")
            tryVerify(function() { return menu.opened })
            tryVerify(function() { return menu.contentItem.activeFocus }, 2000, "the menu takes the keys")
            compare(menu.currentIndex, 0)
            verify(findChild(screen, "addXtreamMenuItem").highlighted)
            keyClick(Qt.Key_Down)
            compare(menu.currentIndex, 1)
            verify(findChild(screen, "addM3uMenuItem").highlighted)
            keyClick(Qt.Key_Up)
            compare(menu.currentIndex, 0)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return stack.currentItem && stack.currentItem.objectName === "newM3uPlaylistScreen" }, 5000)
            Navigation.stack = null
        }

        function test_deleteDialogNamesThePlaylistAndEscapeCloses() {
            const screen = createTemporaryObject(screenComponent, root)
            const dialog = findChild(screen, "deletePlaylistDialog")
            dialog.playlistName = "Sports"
            dialog.open()
            tryVerify(function() { return dialog.opened })
            compare(findChild(dialog, "deleteDialogMessage").text,
                    "Are you sure you want to delete the playlist 'Sports'?\nThis action cannot be undone.")
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !dialog.visible })
        }
    }
}
