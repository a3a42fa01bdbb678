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

    TestCase {
        name: "PlaylistScreen"
        when: windowShown

        function test_emptyStoreShowsTheEmptyState() {
            const screen = createTemporaryObject(screenComponent, root)
            tryVerify(function() { return findChild(screen, "emptyState").visible }, 5000)
            verify(!findChild(screen, "loadingState").visible)
            verify(!findChild(screen, "errorState").visible)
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
