import QtQuick
import QtQuick.Controls

// The sort choices of a category page, as a sheet from the bottom edge. Arrows move, Enter chooses.
Drawer {
    id: root
    objectName: "sortSheet"
    signal chosen(string option)

    edge: Qt.BottomEdge
    width: parent ? parent.width : 400
    height: list.contentHeight + 16
    modal: true

    readonly property var options: [
        { option: "ascending", label: "A \u2192 Z", icon: "sort" },
        { option: "descending", label: "Z \u2192 A", icon: "sort" },
        { option: "release_date", label: qsTrId("release_date"), icon: "event" },
        { option: "rating", label: qsTrId("rating"), icon: "star" }
    ]

    onOpened: { list.currentIndex = 0; list.forceActiveFocus() }

    ListView {
        id: list
        objectName: "sortOptions"
        anchors.fill: parent
        anchors.topMargin: 8
        interactive: false
        keyNavigationEnabled: true
        focus: true
        model: root.options
        delegate: ItemDelegate {
            required property var modelData
            required property int index
            objectName: "sort_" + modelData.option
            width: ListView.view.width
            text: modelData.label
            icon.source: Qt.resolvedUrl("../icons/" + modelData.icon + ".svg")
            focus: ListView.isCurrentItem
            highlighted: activeFocus
            onClicked: choose()
            Keys.onReturnPressed: choose()
            Keys.onEnterPressed: choose()
            function choose() {
                root.chosen(modelData.option)
                root.close()
            }
        }
    }
}
