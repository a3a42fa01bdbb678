import QtQuick
import QtQuick.Controls

// A section heading above a card or a row of cards.
Label {
    property string title
    text: title
    // Set, not natural: the heading starts on the right in a right-to-left language, whatever its script.
    horizontalAlignment: Text.AlignLeft
    font.pixelSize: 18
    font.weight: Font.Bold
    topPadding: 8
    bottomPadding: 8
}
