import QtQuick
import Orvina.Browse

// An episode with every episode of its series as queue.
PlayerPage {
    id: root
    objectName: "episodeScreen"
    property var episodes: []
    ready: false
    PlaybackQueueLoader {
        id: queueLoader
        // The queue first: the player starts as soon as the page is ready.
        onReadyChanged: { root.queue = queue; root.ready = ready }
        kind: "episodes"
        episodes: root.episodes
    }
}
