import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Player

// The last seconds of an episode (or a film, when the viewer chose so): what comes next and when.
// Enter plays it now, Escape cancels; both buttons answer the pointer too.
Rectangle {
    id: root
    objectName: "nextUpOverlay"
    property NextUp nextUp
    visible: nextUp !== null && nextUp.active
    width: 420
    height: row.implicitHeight + 24
    radius: 10
    color: "#e0202020"
    border.color: "#40ffffff"

    RowLayout {
        id: row
        anchors { fill: parent; margins: 12 }
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 128
            Layout.preferredHeight: 72
            color: "#333333"
            radius: 4
            clip: true
            Image {
                anchors.fill: parent
                source: root.nextUp ? root.nextUp.imagePath : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "nextUpCountdown"
                Layout.fillWidth: true
                text: root.nextUp
                      ? (root.nextUp.episode ? qsTrId("player_next_episode_in") : qsTrId("player_next_film_in"))
                        .arg(root.nextUp.secondsLeft)
                      : ""
                color: "white"
                opacity: 0.8
            }
            Label {
                objectName: "nextUpTitle"
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                text: root.nextUp ? root.nextUp.title : ""
                color: "white"
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.WordWrap
            }
            RowLayout {
                spacing: 8
                Material.theme: Material.Dark
                Button {
                    objectName: "nextUpPlayNow"
                    text: qsTrId("player_play_now")
                    highlighted: true
                    // White on a deep blue: the dark theme's own accent is too light for white text.
                    Material.accent: "#1565C0"
                    Material.foreground: "white"
                    focusPolicy: Qt.NoFocus
                    onClicked: root.nextUp.playNow()
                }
                Button {
                    objectName: "nextUpCancel"
                    text: qsTrId("cancel")
                    flat: true
                    focusPolicy: Qt.NoFocus
                    onClicked: root.nextUp.cancel()
                }
            }
        }
    }
}
