import QtQuick
import QtQuick.Controls
import Orvina
import Orvina.Player

// Opens and closes the information panel; with no current item there is nothing to show.
PlayerButton {
    objectName: "videoInfoButton"
    iconName: "info"
    signal notFound()
    sideToolTip: qsTrId("video_info")
    onClicked: {
        if (PlayerState.showVideoInfo)
            PlayerState.setShowVideoInfo(false)
        else if (!PlayerState.currentContent)
            notFound()
        else
            PlayerState.setShowVideoInfo(true)
    }
}
