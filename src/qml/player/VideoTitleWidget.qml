import QtQuick
import QtQuick.Controls
import Orvina.Core
import Orvina.Player

// The name of what plays: the current item's at first, then each announced item's.
Label {
    id: title
    objectName: "videoTitle"
    horizontalAlignment: Text.AlignLeft
    color: "white"
    font.pixelSize: 18
    font.bold: true
    elide: Text.ElideRight
    maximumLineCount: 1
    text: PlayerState.currentContent ? PlayerState.currentContent.name : PlayerState.title
    EventListener {
        event: "player_content_item"
        onReceived: function(item) { if (item) title.text = item.name }
    }
}
