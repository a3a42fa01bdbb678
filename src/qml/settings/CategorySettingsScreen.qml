import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina
import Orvina.Browse

// Hides categories of the current Xtream playlist from its home pages. Closes with whether anything
// was changed; the general settings then reload the catalogue.
Page {
    id: root
    objectName: "categorySettingsScreen"
    // Called with the result once the screen is closed.
    property var closedWith: null
    property bool closing: false

    CategorySettingsController { id: controller }
    property alias controller: controller

    function close() {
        if (closing)
            return
        closing = true
        const changed = controller.changed
        const done = closedWith
        Navigation.pop()
        if (done)
            done(changed)
    }

    // One row per kind heading and per category. Updated in place, so a switch keeps its place in the
    // list when the stored list changes.
    ListModel { id: rows }
    function updateRows() {
        const all = []
        const kinds = [
            { title: qsTrId("live"), sections: controller.liveSections },
            { title: qsTrId("movies"), sections: controller.movieSections },
            { title: qsTrId("series_plural"), sections: controller.seriesSections }
        ]
        for (let k = 0; k < kinds.length; ++k) {
            all.push({ heading: true, kind: k, title: kinds[k].title, categoryId: "", shown: true })
            for (const s of kinds[k].sections)
                all.push({ heading: false, kind: k, title: s.categoryName, categoryId: s.categoryId,
                           shown: s.visible })
        }
        let same = rows.count === all.length
        for (let i = 0; same && i < all.length; ++i)
            same = rows.get(i).categoryId === all[i].categoryId && rows.get(i).heading === all[i].heading
        if (!same) {
            rows.clear()
            for (const row of all)
                rows.append(row)
            return
        }
        for (let i = 0; i < all.length; ++i)
            if (rows.get(i).shown !== all[i].shown)
                rows.setProperty(i, "shown", all[i].shown)
    }
    Connections {
        target: controller
        function onSectionsChanged() { root.updateRows() }
    }

    Keys.onEscapePressed: root.close()
    Keys.onBackPressed: root.close()
    // The list takes the keyboard from the start: the first switch is reached with Tab or Down.
    Component.onCompleted: {
        updateRows()
        list.forceActiveFocus()
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "backButton"
                icon.source: Qt.resolvedUrl("../icons/arrow_back.svg")
                focusPolicy: Qt.NoFocus
                onClicked: root.close()
            }
            Label {
                text: qsTrId("hide_category")
                font.pixelSize: 20
                font.weight: Font.Bold
                Layout.fillWidth: true
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: !controller.loaded
        running: visible
    }

    ListView {
        id: list
        objectName: "categoryList"
        anchors.fill: parent
        visible: controller.loaded
        clip: true
        keyNavigationEnabled: true
        model: rows
        ScrollBar.vertical: ScrollBar {}
        delegate: Loader {
            id: row
            required property bool heading
            required property int kind
            required property string title
            required property string categoryId
            required property bool shown
            required property int index
            width: ListView.view.width
            sourceComponent: heading ? headingRow : switchRow
            // The row's control takes the focus when the list moves to it.
            onActiveFocusChanged: {
                if (!activeFocus || !item)
                    return
                ListView.view.currentIndex = index
                item.takeFocus()
            }
        }
        // Tab and Down reach every switch and button; the current row follows the focus.
        Keys.onTabPressed: moveFocus(1)
        Keys.onBacktabPressed: moveFocus(-1)
        function moveFocus(step) {
            const next = Math.max(0, Math.min(count - 1, currentIndex + step))
            currentIndex = next
            positionViewAtIndex(next, ListView.Contain)
            if (currentItem)
                currentItem.forceActiveFocus()
        }
    }

    Component {
        id: headingRow
        Rectangle {
            id: heading
            readonly property var row: parent
            implicitHeight: column.implicitHeight + 8
            color: Qt.rgba(0.5, 0.5, 0.5, 0.12)
            function takeFocus() { selectAllButton.forceActiveFocus() }
            ColumnLayout {
                id: column
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 0
                MenuSeparator { Layout.fillWidth: true; visible: heading.row && heading.row.kind > 0 }
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: heading.row ? heading.row.title : ""
                        font.pixelSize: 17
                        font.weight: Font.Bold
                    }
                    Button {
                        id: selectAllButton
                        objectName: heading.row ? "selectAll_" + heading.row.kind : ""
                        flat: true
                        text: qsTrId("select_all")
                        KeyNavigation.right: deselectAllButton
                        Keys.onReturnPressed: clicked()
                        onClicked: controller.setAllCategoriesVisible(heading.row.kind, true)
                    }
                    Button {
                        id: deselectAllButton
                        objectName: heading.row ? "deselectAll_" + heading.row.kind : ""
                        flat: true
                        text: qsTrId("deselect_all")
                        KeyNavigation.left: selectAllButton
                        Keys.onReturnPressed: clicked()
                        onClicked: controller.setAllCategoriesVisible(heading.row.kind, false)
                    }
                }
            }
        }
    }

    Component {
        id: switchRow
        SettingsSwitch {
            readonly property var row: parent
            objectName: row ? "category_" + row.categoryId : ""
            iconName: row ? ["live_tv", "movie", "tv"][row.kind] : "category"
            title: row ? row.title : ""
            value: row ? row.shown : true
            function takeFocus() { toggle.forceActiveFocus() }
            onToggled: function(value) { controller.toggleHidden(value, row.categoryId) }
        }
    }
}
