import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Browse
import Orvina.Settings

// Settings page of the Xtream home: connection status, the general settings, playlist and
// subscription information.
Page {
    id: root
    objectName: "xtreamCodePlaylistSettingsScreen"
    PlaylistSettingsController { id: settings }
    Component.onCompleted: settings.loadAccount()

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
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth
        ColumnLayout {
            width: Math.min(parent.width - 32, 720)
            anchors.left: parent.left
            anchors.leftMargin: 16
            spacing: 16
            Item { Layout.preferredHeight: 4 }
            StatusCardWidget {
                objectName: "statusCard"
                hasAccount: settings.hasAccount
                expDate: settings.expDate
            }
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
            SubscriptionInfoWidget {
                Layout.fillWidth: true
                hasAccount: settings.hasAccount
                expDate: settings.expDate
                activeConnections: settings.activeConnections
                maxConnections: settings.maxConnections
            }
            Item { Layout.preferredHeight: 16 }
        }
    }
    MessageBar { id: copiedBar; durationMs: 2000 }
}
