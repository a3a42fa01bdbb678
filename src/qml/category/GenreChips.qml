import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvina

// "All" and one chip per genre, in one horizontally scrolling row. Arrows move, Enter or Space picks.
ListView {
    id: root
    objectName: "genreChips"
    property var genres: []
    property var labels: []
    property string selected
    signal picked(string genre)

    orientation: ListView.Horizontal
    spacing: 8
    leftMargin: 16
    rightMargin: 16
    clip: true
    keyNavigationEnabled: true
    activeFocusOnTab: true
    model: [""].concat(root.genres)
    ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
    delegate: ChoiceChip {
        required property int index
        required property string modelData
        readonly property bool isAll: index === 0
        objectName: isAll ? "chip_all" : "chip_" + modelData
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        text: isAll ? qsTrId("all") : (root.labels[index - 1] || modelData)
        // Not checkable: a click on the selected chip keeps it selected instead of toggling it.
        selected: root.selected === modelData
        focus: ListView.isCurrentItem
        onClicked: { root.currentIndex = index; root.picked(modelData) }
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Keys.onSpacePressed: clicked()
    }
}
