import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina.Player

// Over the last picture while the stream is being opened again: what happened and which attempt
// this is. Gone with the first new picture.
Rectangle {
    id: root
    objectName: "playerReconnecting"
    property StreamRecovery recovery
    property bool live: false
    visible: recovery !== null && recovery.recovering
    width: Math.min(column.implicitWidth + 48, parent ? parent.width - 32 : 480)
    height: column.implicitHeight + 32
    radius: 10
    color: "#cc000000"

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: 8
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            BusyIndicator {
                running: root.visible
                Material.accent: "white"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
            }
            Label {
                objectName: "reconnectingTitle"
                text: root.live ? qsTrId("player_reconnecting") : qsTrId("player_provider_retrying")
                color: "white"
                font.pixelSize: 18
                font.bold: true
            }
        }
        Label {
            objectName: "reconnectingAttempt"
            Layout.alignment: Qt.AlignHCenter
            text: root.recovery ? qsTrId("player_attempt").arg(root.recovery.attempt) : ""
            color: "white"
            opacity: 0.85
        }
        Label {
            objectName: "reconnectingReason"
            Layout.alignment: Qt.AlignHCenter
            visible: text !== ""
            text: root.recovery ? root.recovery.reason : ""
            color: "white"
            opacity: 0.7
        }
    }
}
