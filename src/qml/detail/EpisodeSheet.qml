import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Browse

// A season's episodes in a modal sheet from the bottom: opens at 70 % of the window's height and
// is dragged by its handle between 50 % and 90 %. Escape closes it.
Popup {
    id: root
    objectName: "episodeSheet"
    property SeriesDetailController controller
    property var season: ({})
    property real fraction: 0.7
    readonly property int watchedCount: controller && season.seasonNumber !== undefined
                                        ? (controller.seasonWatchedCounts[String(season.seasonNumber)] || 0) : 0
    signal episodeChosen(int index)

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? parent.width : 0
    height: parent ? parent.height * fraction : 0
    x: 0
    y: parent ? parent.height - height : 0
    padding: 0
    onAboutToShow: fraction = 0.7
    onOpened: episodeList.forceActiveFocus()

    background: Rectangle {
        radius: 20
        color: root.Material.backgroundColor
        Rectangle { // square the bottom corners
            anchors.bottom: parent.bottom
            width: parent.width
            height: 20
            color: parent.color
        }
    }

    contentItem: ColumnLayout {
        spacing: 8
        Item {
            objectName: "sheetHandle"
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            Rectangle {
                anchors.centerIn: parent
                width: 40
                height: 5
                radius: 3
                color: "#9E9E9E"
            }
            DragHandler {
                target: null
                yAxis.enabled: true
                xAxis.enabled: false
                property real startFraction: 0.7
                onActiveChanged: if (active) startFraction = root.fraction
                onTranslationChanged: {
                    const h = root.parent ? root.parent.height : 1
                    root.fraction = Math.max(0.5, Math.min(0.9, startFraction - translation.y / h))
                }
            }
        }
        Label {
            objectName: "sheetSeasonName"
            Layout.leftMargin: 16
            text: root.season.name || ""
            font.pixelSize: 20
            font.weight: Font.Bold
        }
        Label {
            Layout.leftMargin: 16
            text: qsTrId("episode_count").arg(root.season.episodeCount || 0)
                  + (root.watchedCount > 0 ? " · " + qsTrId("episodes_watched").arg(root.watchedCount)
                                                                         .arg(root.season.episodeCount || 0) : "")
            opacity: 0.7
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            visible: root.controller && root.controller.sheetLoading
            running: visible
        }
        Label {
            objectName: "sheetEmpty"
            Layout.alignment: Qt.AlignHCenter
            visible: root.controller && !root.controller.sheetLoading && root.controller.sheetEpisodes.length === 0
            text: qsTrId("not_found_in_category")
        }
        ListView {
            id: episodeList
            objectName: "episodeList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            clip: true
            // Room between the rows and around them for the focus ring, which the clip would cut.
            spacing: 12
            topMargin: 4
            bottomMargin: 12
            leftMargin: 4
            rightMargin: 4
            keyNavigationEnabled: true
            model: root.controller ? root.controller.sheetEpisodes : []
            ScrollBar.vertical: ScrollBar {}
            delegate: EpisodeCard {
                required property var modelData
                required property int index
                width: episodeList.width - 8
                episode: modelData
                watched: root.controller.watchedEpisodeIds.indexOf(modelData.episodeId) >= 0
                focus: ListView.isCurrentItem
                onActivated: root.episodeChosen(index)
                onWatchedToggled: root.controller.setSheetEpisodeWatched(index, !watched)
            }
        }
    }
}
