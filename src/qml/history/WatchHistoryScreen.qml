import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The history page of a home screen. It lists what was watched once the watch history is recorded;
// until then it shows its empty message.
Page {
    objectName: "watchHistoryScreen"
    header: ToolBar {
        Material.elevation: 0
        Material.background: Material.backgroundColor
        Label {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            text: qsTrId("history")
            font.pixelSize: 22
            font.weight: Font.Bold
        }
    }
    Label {
        anchors.centerIn: parent
        text: qsTrId("history_empty_message")
        opacity: 0.6
    }
}
