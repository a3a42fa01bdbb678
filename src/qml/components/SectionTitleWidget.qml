import QtQuick
import QtQuick.Controls

// A section heading above a card or a row of cards.
Label {
    property string title
    text: title
    font.pixelSize: 18
    font.weight: Font.Bold
    topPadding: 8
    bottomPadding: 8
}
