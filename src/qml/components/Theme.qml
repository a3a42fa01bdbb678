pragma Singleton
import QtQuick

// Colours shared by several screens.
QtObject {
    readonly property color seed: "#2196F3"
    readonly property color accent: "#00D4FF"
    readonly property int themeAnimationMs: 200
}
