pragma Singleton
import QtQuick
import Orvina.App

// Colours shared by several screens.
QtObject {
    readonly property color seed: "#2196F3"
    readonly property color accent: "#00D4FF"
    readonly property int themeAnimationMs: 200
    // The way back points to the start side: right in a right-to-left language.
    readonly property url backIcon: Qt.resolvedUrl(LocaleProvider.rightToLeft ? "../icons/arrow_forward.svg"
                                                                              : "../icons/arrow_back.svg")
}
