import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Shown when the last playlist could not be read at start-up: say so, and offer the playlist list.
Page {
    id: root
    objectName: "startupErrorPage"
    property string details
    signal openPlaylists()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        spacing: 16
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 18
            font.weight: Font.Medium
            text: qsTrId("last_playlist_open_failed")
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            opacity: 0.7
            text: root.details
        }
        Button {
            objectName: "openPlaylistsButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("go_to_playlists")
            highlighted: true
            focus: true
            onClicked: root.openPlaylists()
            Keys.onReturnPressed: root.openPlaylists()
        }
    }
}
