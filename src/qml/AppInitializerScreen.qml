import QtQuick
import QtQuick.Controls
import Orvina.App

// First screen: a spinner while the last playlist is looked up, then that playlist's home screen
// or the playlist list, replacing this screen's content in place.
Page {
    id: root
    objectName: "appInitializerScreen"

    AppInitializer {
        id: initializer
    }
    property bool showPlaylistsAfterError: false

    Component.onCompleted: initializer.start()

    BusyIndicator {
        objectName: "startupSpinner"
        anchors.centerIn: parent
        running: initializer.loading
        visible: initializer.loading
    }

    Loader {
        id: content
        anchors.fill: parent
        active: !initializer.loading
        sourceComponent: {
            if (initializer.errorMessage !== "" && !root.showPlaylistsAfterError)
                return errorPage
            switch (initializer.route) {
            case AppInitializer.M3uHome: return m3uHome
            case AppInitializer.XtreamHome: return xtreamHome
            default: return playlistList
            }
        }
    }

    Component { id: playlistList; PlaylistScreen {} }
    Component { id: m3uHome; M3uHomeScreen {} }
    Component { id: xtreamHome; XtreamCodeHomeScreen {} }
    Component {
        id: errorPage
        StartupErrorPage {
            details: initializer.errorMessage
            onOpenPlaylists: root.showPlaylistsAfterError = true
        }
    }
}
