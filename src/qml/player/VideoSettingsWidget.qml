import QtQuick
import QtQuick.Controls
import Orvina
import Orvina.Player

// Opens and closes the track panel.
PlayerButton {
    objectName: "videoSettingsButton"
    iconName: "settings"
    ToolTip.visible: hovered
    ToolTip.text: qsTrId("settings")
    onClicked: PlayerState.setShowVideoSettings(!PlayerState.showVideoSettings)
}
