import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvina

// The sort choices of a category page, as a sheet from the bottom edge. Arrows move, Enter chooses.
Drawer {
    id: root
    objectName: "sortSheet"
    // The option in force, marked in the list; the sheet opens on it.
    property string current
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

    function indexOf(option) {
        for (let i = 0; i < options.length; ++i)
            if (options[i].option === option)
                return i
        return -1
    }
    // Placed before the sheet slides in, so that arrows pressed while it moves count from there.
    onAboutToShow: list.currentIndex = Math.max(0, indexOf(current))
    onOpened: list.forceActiveFocus()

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
            id: entry
            objectName: "sort_" + modelData.option
            readonly property bool active: modelData.option === root.current
            width: ListView.view.width
            text: modelData.label
            icon.source: Qt.resolvedUrl("../icons/" + modelData.icon + ".svg")
            icon.color: active ? Material.accentColor : Material.foreground
            font.weight: active ? Font.Bold : Font.Normal
            focus: ListView.isCurrentItem
            highlighted: activeFocus
            Accessible.checked: active
            // The sort in force: a check mark at the end of its row, whatever has the focus.
            Icon {
                objectName: "activeSortMark"
                visible: entry.active
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                iconName: "check_circle"
                size: 22
                color: Material.accentColor
            }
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
