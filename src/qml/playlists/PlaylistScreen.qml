import QtQuick
import QtQuick.Controls
import Orvina.Core

// Route target of the start-up screen; its full content is built with its own feature.
Page {
    objectName: "playlistScreen"
    header: ToolBar {
        Label {
            anchors.centerIn: parent
            text: AppState.hasCurrentPlaylist ? AppState.currentPlaylistName : "Orvina"
            font.pixelSize: 18
        }
    }
}
