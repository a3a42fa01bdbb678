import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina

// One episode in a season's sheet: picture or number, title with the "New" mark and the watched
// check, duration, plot, rating, and the watched toggle (its button, or W on the focused card).
ItemDelegate {
    id: root
    objectName: "episodeCard"
    property var episode: ({})
    property bool watched: false
    signal activated()
    signal watchedToggled()

    focusPolicy: Qt.StrongFocus
    topPadding: 12
    bottomPadding: 12
    Accessible.name: episode.title || ""
    background: Rectangle {
        radius: 12
        color: root.episode.isNew ? Qt.rgba(0.3, 0.69, 0.31, 0.1) : Qt.rgba(0.5, 0.5, 0.5, 0.1)
    }
    Component {
        id: numberBox
        Label {
            text: root.episode.episodeNum
            color: root.Material.accentColor
            font.pixelSize: 22
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    contentItem: RowLayout {
        spacing: 12
        // Episode stills are wide pictures, often with their title written on them: a 16:9 box with
        // the whole picture fitted, never a square crop that cuts the writing.
        Rectangle {
            objectName: "episodePicture"
            Layout.preferredWidth: 112
            Layout.preferredHeight: 63
            Layout.alignment: Qt.AlignTop
            radius: 8
            clip: true
            color: Qt.rgba(0.5, 0.5, 0.5, 0.2)
            ResilientNetworkImage {
                anchors.fill: parent
                candidates: root.episode.imageCandidates || []
                fillMode: Image.PreserveAspectFit
                errorDisplay: numberBox
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                Icon {
                    objectName: "episodeWatchedMark"
                    visible: root.watched
                    iconName: "check_circle"
                    color: "#4CAF50"
                    size: 20
                }
                Label {
                    objectName: "episodeTitle"
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    text: root.episode.title || ""
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Rectangle {
                    objectName: "episodeNewMark"
                    visible: root.episode.isNew === true
                    radius: 6
                    color: "#4CAF50"
                    implicitWidth: newLabel.implicitWidth + 10
                    implicitHeight: 20
                    Label { id: newLabel; anchors.centerIn: parent; text: qsTrId("new_ep"); color: "white"; font.pixelSize: 11 }
                }
            }
            Label {
                visible: (root.episode.durationText || "") !== ""
                text: qsTrId("duration").arg(root.episode.durationText || "")
                font.pixelSize: 12
                opacity: 0.7
            }
            Label {
                visible: (root.episode.plot || "") !== ""
                Layout.fillWidth: true
                text: root.episode.plot || ""
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 12
                opacity: 0.7
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Row {
            visible: (root.episode.ratingText || "") !== ""
            spacing: 2
            Icon { iconName: "star"; color: "#FFC107"; size: 16 }
            Label { text: root.episode.ratingText || ""; font.pixelSize: 12 }
        }
        RoundButton {
            objectName: "episodeWatchedButton"
            flat: true
            focusPolicy: Qt.NoFocus // W on the focused card does the same from the keyboard
            icon.source: Qt.resolvedUrl("../icons/check_circle.svg")
            icon.color: root.watched ? "#4CAF50" : Qt.rgba(0.5, 0.5, 0.5, 0.6)
            Accessible.name: root.watched ? qsTrId("mark_as_unwatched") : qsTrId("mark_as_watched")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            onClicked: root.watchedToggled()
        }
        Icon { iconName: "play"; color: root.Material.accentColor }
    }
    FocusRing { cornerRadius: 14 }
    onClicked: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onPressed: function(event) {
        if (event.key === Qt.Key_W) {
            root.watchedToggled()
            event.accepted = true
        }
    }
}
