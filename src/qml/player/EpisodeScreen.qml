import QtQuick

// An episode with every episode of its series as queue.
PlayerPage {
    objectName: "episodeScreen"
}
