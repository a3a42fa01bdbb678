import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina
import Orvina.Playlists

// Name, user name and password of the current playlist; tiles copy their value when tapped.
ColumnLayout {
    id: root
    property string playlistName
    property string username
    property string password
    property bool isXtream: true
    property bool showPassword: false
    signal copied()

    spacing: 4
    SectionTitleWidget { title: qsTrId("playlist_information") }
    Frame {
        Layout.fillWidth: true
        padding: 4
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            InfoTileWidget {
                objectName: "playlistNameTile"
                iconName: "playlist_play"
                title: qsTrId("playlist_name")
                value: root.playlistName
                copyable: true
                onCopied: root.copied()
            }
            InfoTileWidget {
                objectName: "usernameTile"
                visible: root.isXtream
                iconName: "person"
                title: qsTrId("username")
                value: root.username !== "" ? root.username : qsTrId("not_found_in_category")
                copyable: true
                onCopied: root.copied()
            }
            InfoTileWidget {
                objectName: "passwordTile"
                visible: root.isXtream && root.password !== ""
                iconName: "lock"
                title: qsTrId("password")
                value: root.showPassword ? root.password : "\u2022".repeat(root.password.length)
                copyValue: root.password
                copyable: true
                onCopied: root.copied()
                trailing: ToolButton {
                    objectName: "togglePasswordButton"
                    icon.source: Qt.resolvedUrl("../icons/" + (root.showPassword ? "visibility_off" : "visibility") + ".svg")
                    onClicked: root.showPassword = !root.showPassword
                }
            }
        }
    }
}
