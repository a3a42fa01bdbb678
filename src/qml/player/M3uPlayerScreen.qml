import QtQuick

// One M3U entry, without a queue.
PlayerPage {
    objectName: "m3uPlayerScreen"
}
