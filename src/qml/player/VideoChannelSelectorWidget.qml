import QtQuick
import QtQuick.Controls
import Orvina
import Orvina.Player

// The selector's button: Xtream playlists with a queue of two or more only.
PlayerButton {
    objectName: "channelSelectorButton"
    property int queueLength: 0
    visible: ChannelSelector.availableFor(queueLength)
    iconName: "playlist_play"
    sideToolTip: {
        const type = PlayerState.currentContent ? PlayerState.currentContent.contentType : -1
        return type === 1 ? qsTrId("movies") : type === 2 ? qsTrId("episodes") : qsTrId("select_channel")
    }
    onClicked: ChannelSelector.toggle()
}
