import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina

// One season of a series: its name, episode count, how many of them were watched (a check once
// all were) and air date; opens the season's episodes.
ItemDelegate {
    id: root
    objectName: "seasonCard"
    property var season: ({})
    property int watchedCount: 0
    readonly property bool allWatched: (season.episodeCount || 0) > 0 && watchedCount >= season.episodeCount
    signal activated()

    width: 200
    height: 130
    focusPolicy: Qt.StrongFocus
    Accessible.name: season.name || ""
    background: Rectangle {
        radius: 12
        color: root.Material.theme === Material.Dark ? "#2C2C2C" : "#EEEEEE"
    }
    contentItem: ColumnLayout {
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            Icon { visible: !root.allWatched; iconName: "play"; color: root.Material.accentColor }
            Icon { objectName: "seasonWatchedMark"; visible: root.allWatched; iconName: "check_circle"; color: "#4CAF50" }
            Label {
                objectName: "seasonWatchedCount"
                Layout.fillWidth: true
                visible: root.watchedCount > 0
                horizontalAlignment: Text.AlignRight
                text: qsTrId("episodes_watched").arg(root.watchedCount).arg(root.season.episodeCount || 0)
                color: "#4CAF50"
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
        Label {
            objectName: "seasonName"
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            text: root.season.name || ""
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
        Label {
            objectName: "seasonEpisodeCount"
            text: qsTrId("episode_count").arg(root.season.episodeCount || 0)
            opacity: 0.7
        }
        Label {
            visible: (root.season.airDate || "") !== ""
            text: root.season.airDate || ""
            font.pixelSize: 12
            opacity: 0.6
        }
    }
    FocusRing { cornerRadius: 14 }
    onClicked: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
}
