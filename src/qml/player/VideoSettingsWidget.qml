import QtQuick
import QtQuick.Controls
import Orvina
import Orvina.Player

// Opens and closes the track panel.
PlayerButton {
    objectName: "videoSettingsButton"
    iconName: "settings"
    sideToolTip: qsTrId("settings")
    onClicked: PlayerState.setShowVideoSettings(!PlayerState.showVideoSettings)
}
