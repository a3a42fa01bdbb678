import QtQuick

// A live channel with the channels of its category as queue.
PlayerPage {
    objectName: "liveStreamScreen"
}
