import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina

// One history entry: picture (or the kind's coloured default), its title and, where wanted, how
// far it was watched. Enter reopens it; Delete or the cross asks to remove it.
ItemDelegate {
    id: root
    objectName: "watchHistoryCard"
    property var entry: ({})   // a card map of WatchHistoryController::entryCard
    property bool showProgress: false
    signal activated()
    signal removeRequested()

    readonly property int kind: entry.contentType === undefined ? 1 : entry.contentType
    readonly property color kindColor: kind === 0 ? "#F44336" : kind === 1 ? "#2196F3" : "#4CAF50"
    padding: 0
    focusPolicy: Qt.StrongFocus
    clip: true
    Accessible.name: (entry.title || "") + (entry.watched === true ? ", " + qsTrId("watched") : "")
    background: Rectangle { radius: 10; color: "#424242" }

    Component {
        id: defaultThumbnail
        Rectangle {
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.kindColor }
                GradientStop { position: 1; color: Qt.darker(root.kindColor, 1.8) }
            }
            Icon {
                anchors.centerIn: parent
                iconName: root.kind === 0 ? "live_tv" : root.kind === 1 ? "movie" : "tv"
                size: 48
                color: "white"
            }
        }
    }
    Component {
        id: loadingBox
        Rectangle { color: "#616161"; BusyIndicator { anchors.centerIn: parent; width: 28; height: 28; running: true } }
    }

    contentItem: Item {
        ResilientNetworkImage {
            anchors.fill: parent
            candidates: root.entry.imageCandidates || []
            // A series poster carries its title: shown whole in the wide tile, as a channel logo is.
            fillMode: root.kind === 1 ? Image.PreserveAspectCrop : Image.PreserveAspectFit
            placeholder: loadingBox
            errorDisplay: defaultThumbnail
        }
        Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.25) }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: bottomColumn.implicitHeight + 16
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.9) }
            }
            ColumnLayout {
                id: bottomColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 8
                spacing: 4
                Label {
                    objectName: "historyCardTitle"
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    text: root.entry.title || ""
                    color: "white"
                    font.pixelSize: 12
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                ColumnLayout {
                    objectName: "historyCardProgress"
                    visible: root.showProgress && root.entry.hasProgress === true
                    Layout.fillWidth: true
                    spacing: 2
                    Rectangle {
                        Layout.fillWidth: true
                        height: 3
                        color: Qt.rgba(1, 1, 1, 0.3)
                        // Anchored, so the bar fills from the right in a right-to-left language.
                        Rectangle { anchors.left: parent.left; height: parent.height; width: parent.width * (root.entry.progress || 0); color: "white" }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Label { objectName: "historyCardWatched"; text: root.entry.watchedText || ""; color: "white"; font.pixelSize: 10 }
                        Item { Layout.fillWidth: true }
                        Label { objectName: "historyCardTotal"; text: root.entry.totalText || ""; color: "white"; font.pixelSize: 10 }
                    }
                }
            }
        }
        // Seen through (by playback or by hand): a check at the top left.
        Rectangle {
            objectName: "historyCardWatchedMark"
            visible: root.entry.watched === true
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 6
            width: 26
            height: 26
            radius: 13
            color: Qt.rgba(0, 0, 0, 0.6)
            Icon { anchors.centerIn: parent; iconName: "check_circle"; color: "#4CAF50"; size: 20 }
        }
        RoundButton {
            objectName: "removeHistoryButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 2
            width: 32
            height: 32
            focusPolicy: Qt.NoFocus // the card's Delete key does the same from the keyboard
            icon.source: Qt.resolvedUrl("../icons/close.svg")
            icon.color: "white"
            icon.width: 16
            icon.height: 16
            Material.background: Qt.rgba(0, 0, 0, 0.6)
            onClicked: root.removeRequested()
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 10
        color: "transparent"
        border.color: root.Material.accentColor
        border.width: 3
        visible: root.activeFocus
        z: 10
    }
    onClicked: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onDeletePressed: removeRequested()
}
