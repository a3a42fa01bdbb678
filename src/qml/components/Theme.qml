pragma Singleton
import QtQuick
import Orvina.App

// Colours shared by several screens.
QtObject {
    readonly property color seed: "#2196F3"
    readonly property color accent: "#00D4FF"
    readonly property int themeAnimationMs: 200
    // Programmes and channels that can be played from a provider's archive.
    readonly property color archiveColor: "#26A69A"
    readonly property url replayIcon: Qt.resolvedUrl("../icons/history.svg")
    // The way back points to the start side: right in a right-to-left language.
    readonly property url backIcon: Qt.resolvedUrl(LocaleProvider.rightToLeft ? "../icons/arrow_forward.svg"
                                                                              : "../icons/arrow_back.svg")
}
