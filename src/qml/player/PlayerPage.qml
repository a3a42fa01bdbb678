import QtQuick
import QtQuick.Controls
import Orvina
import Orvina.Player

// What the four playback pages share: a black page, the player once its queue is ready (a loading
// view until then), and leaving by the back button or Escape.
FocusScope {
    id: root
    property var contentItem
    property var queue: []
    property bool ready: true

    Rectangle { anchors.fill: parent; color: "black" }

    Column {
        objectName: "queueLoading"
        anchors.centerIn: parent
        visible: !root.ready
        spacing: 16
        BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("loading"); color: "white" }
    }

    Loader {
        id: playerLoader
        anchors.fill: parent
        active: root.ready
        focus: true
        sourceComponent: PlayerWidget {
            contentItem: root.contentItem
            queue: root.queue
            focus: true
            onBackRequested: Navigation.pop()
        }
        onLoaded: playerLoader.item.forceActiveFocus()
    }
    StackView.onActivated: forceActiveFocus()
}
