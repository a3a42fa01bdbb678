import QtQuick
import QtQuick.Controls
import Orvina.Browse

// Cards of a content model in a lazily built grid: the window's column count, cells 0.65 as wide as
// high, 8 px between cells and 16 px around the grid. Arrows move, Enter opens.
GridView {
    id: grid
    property real windowWidth: width
    signal itemActivated(int row)
    // A printable key typed while the grid has focus (the page turns it into a search).
    signal typed(string text)

    readonly property int columns: ResponsiveHelper.crossAxisCount(windowWidth)
    readonly property real cardWidth: Math.max(1, (width - 2 * 16 - (columns - 1) * 8) / columns)

    leftMargin: 16
    // Each cell carries 8 px of gap on its right; the last column's gap is part of the 16 px margin.
    rightMargin: 8
    topMargin: 16
    bottomMargin: 16
    cellWidth: cardWidth + 8
    cellHeight: cardWidth / 0.65 + 8
    clip: true
    keyNavigationEnabled: true
    activeFocusOnTab: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded; interactive: true }

    delegate: Item {
        id: cell
        required property int index
        required property var card
        width: grid.cellWidth
        height: grid.cellHeight
        ContentCard {
            objectName: "gridCard_" + cell.index
            width: grid.cardWidth
            height: grid.cardWidth / 0.65
            item: cell.card
            focus: cell.GridView.isCurrentItem
            // The current cell follows a click only once it is complete: moving it on the press
            // changed which card had the focus mid-click and cost the click itself.
            onActivated: {
                grid.currentIndex = cell.index
                grid.itemActivated(cell.index)
            }
        }
    }

    // A model reset leaves no current cell; the keyboard needs one to start from.
    onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
    onCountChanged: if (currentIndex < 0 && count > 0) currentIndex = 0
    // When the view itself holds the focus (no card took it yet), Enter opens the current cell.
    Keys.onReturnPressed: if (currentIndex >= 0) itemActivated(currentIndex)
    Keys.onEnterPressed: if (currentIndex >= 0) itemActivated(currentIndex)
    Keys.onPressed: function(event) {
        const printable = event.text.length > 0 && event.text.charCodeAt(0) >= 32
                          && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
        if (printable) {
            grid.typed(event.text)
            event.accepted = true
        }
    }
}
