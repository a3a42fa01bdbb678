import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Browse
import Orvina.Settings

// Settings page of the M3U home: the general settings and the playlist information.
Page {
    id: root
    objectName: "m3uPlaylistSettingsScreen"
    PlaylistSettingsController { id: settings }

    header: ToolBar {
        Material.elevation: 0
        Material.background: Material.backgroundColor
        Label {
            anchors.verticalCenter: parent.verticalCenter
            // Anchored, not placed: the title and the column start on the right in a right-to-left language.
            anchors.left: parent.left
            anchors.leftMargin: 16
            text: qsTrId("settings")
            font.pixelSize: 22
            font.weight: Font.Bold
        }
    }
    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth
        ColumnLayout {
            width: Math.min(parent.width - 32, 720)
            anchors.left: parent.left
            anchors.leftMargin: 16
            spacing: 16
            Item { Layout.preferredHeight: 4 }
            GeneralSettingsWidget {
                objectName: "generalSettings"
                Layout.fillWidth: true
                playlistSettings: settings
                overlayParent: root
            }
            PlaylistInfoWidget {
                Layout.fillWidth: true
                playlistName: settings.playlistName
                username: settings.username
                password: settings.password
                isXtream: settings.isXtream
                onCopied: copiedBar.show(qsTrId("copied_to_clipboard"))
            }
            Item { Layout.preferredHeight: 16 }
        }
    }
    MessageBar { id: copiedBar; durationMs: 2000 }
}
