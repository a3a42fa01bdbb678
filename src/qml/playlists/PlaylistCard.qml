import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Playlists

// One playlist in the list: type badge, name, age, and a menu with the delete action.
ItemDelegate {
    id: root
    property string playlistId
    property string name
    property bool isM3u: false
    property date createdAt
    signal openRequested()
    signal deleteRequested()

    objectName: "playlistCard_" + playlistId
    padding: 12
    focusPolicy: Qt.StrongFocus
    background: Rectangle {
        radius: 12
        color: root.visualFocus || root.hovered ? Qt.darker(Material.backgroundColor, 1.05) : Material.backgroundColor
        border.color: root.visualFocus ? Material.accentColor : Qt.rgba(0, 0, 0, 0.12)
        border.width: root.visualFocus ? 2 : 1
    }
    contentItem: RowLayout {
        spacing: 16
        Rectangle {
            width: 50; height: 50; radius: 25
            color: root.isM3u ? "#4CAF50" : "#2196F3"
            Icon { anchors.centerIn: parent; iconName: root.isM3u ? "playlist_play" : "stream"; color: "white" }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                Layout.fillWidth: true
                text: root.name
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 16
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            RowLayout {
                spacing: 4
                Icon { iconName: "schedule"; size: 14; color: "#9E9E9E" }
                Label {
                    objectName: "dateText"
                    text: PlaylistUtils.format(root.createdAt)
                    color: "#9E9E9E"
                    font.pixelSize: 13
                }
            }
        }
        ToolButton {
            objectName: "playlistMenuButton"
            icon.source: Qt.resolvedUrl("../icons/more_vert.svg")
            onClicked: menu.open()
            Menu {
                id: menu
                MenuItem {
                    objectName: "deleteMenuItem"
                    text: qsTrId("delete")
                    icon.source: Qt.resolvedUrl("../icons/delete.svg")
                    icon.color: "#F44336"
                    Material.foreground: "#F44336"
                    onTriggered: root.deleteRequested()
                }
            }
        }
    }
    onClicked: openRequested()
    Keys.onReturnPressed: openRequested()
    Keys.onEnterPressed: openRequested()
    Keys.onMenuPressed: menu.open()
    Keys.onDeletePressed: deleteRequested()
}
