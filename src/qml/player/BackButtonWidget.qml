import QtQuick
import QtQuick.Controls
import Orvina
import Orvina.Player

// Leaves the player; the panels over it close first.
PlayerButton {
    objectName: "backButton"
    iconName: "arrow_back"
    mirrorIcon: true
    toolTipOnRight: true
    sideToolTip: qsTrId("back")
    onPressed: {
        ChannelSelector.hideOverlay()
        if (PlayerState.showVideoInfo)
            PlayerState.setShowVideoInfo(false)
        if (PlayerState.showVideoSettings)
            PlayerState.setShowVideoSettings(false)
    }
}
