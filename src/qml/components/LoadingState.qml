import QtQuick
import QtQuick.Controls

// A body that is still loading: one centred progress indicator.
Item {
    objectName: "loadingState"
    BusyIndicator {
        anchors.centerIn: parent
        running: parent.visible
    }
}
