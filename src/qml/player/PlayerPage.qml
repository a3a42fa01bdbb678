import QtQuick
import QtQuick.Controls
import Orvina
import Orvina.Player

// What the four playback pages share: a black page with the player of the request the page was
// opened with (the player reads the queue itself), and leaving by the back button or Escape.
FocusScope {
    id: root
    property var request

    Rectangle { anchors.fill: parent; color: "black" }

    Loader {
        id: playerLoader
        anchors.fill: parent
        focus: true
        sourceComponent: PlayerWidget {
            request: root.request
            focus: true
            onBackRequested: Navigation.pop()
        }
        onLoaded: playerLoader.item.forceActiveFocus()
    }
    StackView.onActivated: forceActiveFocus()
}
