import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina
import Orvina.Browse
import Orvina.Settings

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
        if (!controller.loaded)
            return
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
                icon.source: Theme.backIcon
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
        // A heading with the two bulk buttons of its kind, or one category's switch.
        delegate: FocusScope {
            id: row
            required property bool heading
            required property int kind
            required property string title
            required property string categoryId
            required property bool shown
            required property int index
            width: ListView.view.width
            implicitHeight: heading ? headingPart.implicitHeight : switchPart.implicitHeight
            // A control focused by the pointer makes its row the current one, so the keys go on from there.
            onActiveFocusChanged: if (activeFocus) ListView.view.currentIndex = index

            FocusScope {
                id: headingPart
                visible: row.heading
                focus: row.heading
                width: parent.width
                implicitHeight: column.implicitHeight + 8
                Rectangle { anchors.fill: parent; color: Qt.rgba(0.5, 0.5, 0.5, 0.12) }
                ColumnLayout {
                    id: column
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 0
                    MenuSeparator { Layout.fillWidth: true; visible: row.kind > 0 }
                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            Layout.fillWidth: true
                            text: row.heading ? row.title : ""
                            font.pixelSize: 17
                            font.weight: Font.Bold
                        }
                        Button {
                            id: selectAllButton
                            objectName: row.heading ? "selectAll_" + row.kind : ""
                            flat: true
                            focus: true
                            text: qsTrId("select_all")
                            Keys.onRightPressed: deselectAllButton.forceActiveFocus()
                            Keys.onReturnPressed: clicked()
                            onClicked: function() { root.controller.setAllCategoriesVisible(row.kind, true) }
                        }
                        Button {
                            id: deselectAllButton
                            objectName: row.heading ? "deselectAll_" + row.kind : ""
                            flat: true
                            text: qsTrId("deselect_all")
                            Keys.onLeftPressed: selectAllButton.forceActiveFocus()
                            Keys.onReturnPressed: clicked()
                            onClicked: function() { root.controller.setAllCategoriesVisible(row.kind, false) }
                        }
                    }
                }
            }
            SettingsSwitch {
                id: switchPart
                visible: !row.heading
                focus: !row.heading
                width: parent.width
                objectName: row.heading ? "" : "category_" + row.categoryId
                iconName: ["live_tv", "movie", "tv"][row.kind]
                title: row.heading ? "" : row.title
                value: row.shown
                toggle.focus: true
                onToggled: function(value) { root.controller.toggleHidden(value, row.categoryId) }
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
}
