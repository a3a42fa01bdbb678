import QtQuick
import Orvina.Browse

// A live channel with the channels of its category as queue.
PlayerPage {
    id: root
    objectName: "liveStreamScreen"
    ready: false
    PlaybackQueueLoader {
        id: queueLoader
        // The queue first: the player starts as soon as the page is ready.
        onReadyChanged: { root.queue = queue; root.ready = ready }
        kind: "live"
        contentItem: root.contentItem
    }
}
