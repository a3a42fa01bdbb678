import QtQuick
import QtQuick.Controls
import Orvina
import Orvina.Browse
import Orvina.M3u

// The refresh of the current M3U playlist as the screens run it: the progress dialog while the source is
// read again, then the loader with the new list on top of the current screen, or the failure message.
Item {
    id: root
    anchors.fill: parent
    readonly property bool running: action.running
    // True when the playlist is a file that the user has to choose again before run().
    function needsFile() { return action.needsFile() }

    property var dialog: null

    // chosenFilePath: the file chosen again for a file playlist; an empty path changes nothing.
    function run(chosenFilePath) {
        const path = chosenFilePath || ""
        if (action.running || (action.needsFile() && path === ""))
            return false
        // Shown before the start: a reader that fails at once reports before start() returns.
        dialog = ApplicationWindow.window.showLoadingDialog(qsTrId("loading_m3u"))
        if (action.start(path))
            return true
        closeDialog()
        return false
    }
    function closeDialog() {
        if (dialog)
            dialog.close()
        dialog = null
    }

    // A screen torn down mid-refresh takes its result with it; its dialog must not stay behind.
    Component.onDestruction: closeDialog()

    M3uRefreshAction {
        id: action
        onReady: function(controller) {
            root.closeDialog()
            Navigation.push("loader/M3uDataLoaderScreen.qml", { controller: controller })
        }
        onFailed: function(message) {
            root.closeDialog()
            failureBar.show(message, "#D32F2F")
        }
    }

    MessageBar { id: failureBar; objectName: "refreshFailureBar"; durationMs: 4000 }
}
