import QtQuick
import QtQuick.Controls
import Orvina
import Orvina.M3u
import Orvina.Playlists

// Builds and stores the catalogue of an M3U playlist from its parsed entries, then opens its home.
// The controller is made in C++ with the entries (the refresh hands it over).
Page {
    id: root
    objectName: "m3uDataLoaderScreen"
    required property M3uController controller
    // A playlist being added: it runs the load and stores the playlist only once the catalogue is in.
    property M3uPlaylistCreator creator: null
    property bool succeeded: false
    property string storeError: ""

    Connections {
        target: root.controller
        function onLoadFinished(ok) {
            if (!ok)
                return
            root.succeeded = true
            // The controller has made the playlist current and remembered it; no pause here.
            Navigation.replaceAll("home/M3uHomeScreen.qml")
        }
    }
    Connections {
        target: root.creator
        function onFinished(ok, message) {
            if (!ok) {
                root.storeError = message
                return
            }
            root.succeeded = true
            Navigation.replaceAll("home/M3uHomeScreen.qml")
        }
    }
    Component.onCompleted: {
        if (creator)
            creator.load(controller)
        else
            controller.start()
    }

    CatalogueLoaderView {
        anchors.fill: parent
        // The controller may go first when the screens are torn down together.
        currentStep: root.controller ? root.controller.currentStep : 0
        stepIcons: ["download", "category", "live_tv", "movie", "tv"]
        // The first step has no title of its own.
        stepTitles: ["", qsTrId("preparing_categories"), qsTrId("preparing_live_streams"),
                     qsTrId("preparing_movies"), qsTrId("preparing_series")]
        finished: root.succeeded
        failed: root.storeError !== "" || (root.controller ? root.controller.error !== "" : false)
        errorTitle: qsTrId("error_occurred")
        errorText: root.storeError   // the step's error keys are never shown here
        backButtonText: qsTrId("back_to_playlists")
        onBackToPlaylists: Navigation.replaceAll("playlists/PlaylistScreen.qml")
    }
}
