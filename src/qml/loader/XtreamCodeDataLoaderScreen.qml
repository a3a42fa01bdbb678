import QtQuick
import QtQuick.Controls
import Orvina
import Orvina.Xtream

// Downloads the catalogue of one Xtream playlist step by step, then opens its home screen.
Page {
    id: root
    objectName: "xtreamCodeDataLoaderScreen"
    required property string playlistId
    property bool refreshAll: false
    property bool succeeded: false

    IptvController {
        id: controller
        playlistId: root.playlistId
        refreshAll: root.refreshAll
        onLoadFinished: function(ok) {
            if (!ok)
                return
            root.succeeded = true
            successPause.start()
        }
    }
    Component.onCompleted: controller.start()

    // After the last step: a short pause so the full bar is seen, then the home screen.
    Timer {
        id: successPause
        interval: 800
        onTriggered: {
            if (controller.openLoadedPlaylist())
                Navigation.replaceAll("home/XtreamCodeHomeScreen.qml")
        }
    }

    CatalogueLoaderView {
        anchors.fill: parent
        currentStep: controller.currentStep
        stepTitles: [qsTrId("connecting"), qsTrId("preparing_categories"), qsTrId("preparing_live_streams"),
                     qsTrId("preparing_movies"), qsTrId("preparing_series")]
        finished: root.succeeded
        failed: controller.error !== ""
        errorTitle: qsTrId("error_occurred")
        errorText: controller.errorMessage
        backButtonText: qsTrId("back_to_playlists")
        onBackToPlaylists: Navigation.replaceAll("playlists/PlaylistScreen.qml")
    }
}
