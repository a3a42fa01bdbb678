import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Browse

// The history page of a home screen: the favourites row, then what was watched in three rows by
// kind. Each row opens a grid of all its entries; any card reopens its item.
Page {
    id: root
    objectName: "watchHistoryScreen"
    property string key: ""
    property alias historyController: history
    property alias favoriteCards: favorites

    readonly property real windowWidth: ApplicationWindow.window ? ApplicationWindow.window.width : width
    readonly property int cardWidth: ResponsiveHelper.cardWidth(windowWidth)
    readonly property int cardHeight: ResponsiveHelper.cardHeight(windowWidth)
    readonly property bool loading: history.isLoading || favorites.isLoading
    readonly property bool empty: history.isAllEmpty && favorites.count === 0

    WatchHistoryController {
        id: history
        onOpenRequested: function(decision) { Navigation.openContent(decision) }
        // The rows are rebuilt after a change in the store; the focus goes back to them unless a
        // dialog or the menu holds it.
        onRefreshed: Qt.callLater(() => {
            if (!removeDialog.opened && !clearDialog.opened && !menu.opened && root.focusWasHere())
                root.focusContent()
        })
        onErrorMessageChanged: if (errorMessage !== "") Qt.callLater(() => messageBar.show(history.errorMessage, "#F44336"))
    }
    FavoriteCards {
        id: favorites
        onRemoved: function(ok) { if (ok) messageBar.show(qsTrId("removed_from_favorites")) }
    }

    function refresh() {
        history.reload()
        favorites.load()
    }
    function focusContent() {
        if (!root.visible)
            return
        if (!root.loading && !root.empty && rows.children.length > 0) {
            for (let i = 0; i < rows.children.length; ++i) {
                const row = rows.children[i]
                if (row.visible && row.activeFocusOnTab) {
                    row.forceActiveFocus()
                    return
                }
            }
        }
        menuButton.forceActiveFocus()
    }
    // No focus at all (the focused card went with the old rows) or focus on this page.
    function focusWasHere() {
        const window = root.Window.window
        for (let i = window ? window.activeFocusItem : null; i; i = i.parent) {
            if (i === root)
                return true
        }
        return !window || !window.activeFocusItem || window.activeFocusItem === window.contentItem
    }
    function showAll(section) {
        Navigation.push("history/WatchHistoryListScreen.qml", {
            title: qsTrId(section.titleId),
            entries: history.entries(section.contentType),
            showProgress: section.showProgress,
            controller: history
        })
    }
    function askRemove(entry) {
        removeDialog.entry = entry
        removeDialog.open()
    }

    // After the first frame, as the page is shown anew on every page change.
    Component.onCompleted: {
        history.print("WatchHistoryScreen: _refreshData called - Key: " + root.key)
        Qt.callLater(() => {
            history.print("WatchHistoryScreen: refreshing data...")
            root.refresh()
        })
    }
    onLoadingChanged: if (!loading) Qt.callLater(focusContent)

    header: ToolBar {
        Material.elevation: 0
        Material.background: Material.backgroundColor
        RowLayout {
            anchors.fill: parent
            Label {
                Layout.leftMargin: 16
                Layout.fillWidth: true
                text: qsTrId("history")
                font.pixelSize: 22
                font.weight: Font.Bold
            }
            ToolButton {
                id: menuButton
                objectName: "historyMenuButton"
                // Room for its focus ring inside the window.
                Layout.rightMargin: 8
                icon.source: Qt.resolvedUrl("../icons/more_vert.svg")
                Accessible.name: qsTrId("refresh") + ", " + qsTrId("clear_all")
                onClicked: menu.open()
                Keys.onReturnPressed: menu.open()
                Keys.onEnterPressed: menu.open()
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                    border.color: root.Material.accentColor
                    border.width: 2
                    visible: menuButton.activeFocus
                }
                Menu {
                    id: menu
                    objectName: "historyMenu"
                    y: menuButton.height
                    MenuItem {
                        objectName: "refreshMenuItem"
                        text: qsTrId("refresh")
                        icon.source: Qt.resolvedUrl("../icons/refresh.svg")
                        onTriggered: root.refresh()
                    }
                    MenuItem {
                        objectName: "clearAllMenuItem"
                        text: qsTrId("clear_all")
                        icon.source: Qt.resolvedUrl("../icons/delete.svg")
                        icon.color: "#F44336"
                        Material.foreground: "#F44336"
                        onTriggered: clearDialog.open()
                    }
                }
            }
        }
    }

    BusyIndicator {
        objectName: "historyLoading"
        anchors.centerIn: parent
        running: root.loading
        visible: running
    }

    EmptyState {
        objectName: "historyEmptyState"
        anchors.fill: parent
        visible: !root.loading && root.empty
        iconName: "history"
        message: qsTrId("history") + "\n" + qsTrId("history_empty_message")
    }

    Flickable {
        id: flick
        objectName: "historyContent"
        anchors.fill: parent
        visible: !root.loading && !root.empty
        contentWidth: width
        contentHeight: rows.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: rows
            width: flick.width
            spacing: 16
            topPadding: 8

            // Favourites: at most ten cards; "See All" opens the page of all of them.
            FocusScope {
                id: favoritesSection
                objectName: "favoritesSection"
                visible: favorites.count > 0
                width: rows.width
                height: visible ? favoritesColumn.implicitHeight : 0
                activeFocusOnTab: visible
                ColumnLayout {
                    id: favoritesColumn
                    width: parent.width
                    spacing: 8
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 8
                        Label {
                            Layout.fillWidth: true
                            text: qsTrId("favorites")
                            font.pixelSize: 20
                            font.weight: Font.Bold
                        }
                        Button {
                            objectName: "favoritesSeeAllButton"
                            visible: favorites.showAll
                            text: qsTrId("see_all_favorites")
                            flat: true
                            onClicked: Navigation.push("favorites/FavoritesScreen.qml")
                            Keys.onReturnPressed: clicked()
                            Keys.onEnterPressed: clicked()
                        }
                    }
                    ListView {
                        id: favoritesRow
                        objectName: "favoritesRow"
                        Layout.fillWidth: true
                        Layout.preferredHeight: root.cardHeight + 16
                        orientation: ListView.Horizontal
                        spacing: 10
                        leftMargin: 16
                        rightMargin: 16
                        topMargin: 8
                        clip: true
                        focus: true
                        keyNavigationEnabled: true
                        model: favorites.cards
                        delegate: Item {
                            id: favoriteDelegate
                            required property var modelData
                            required property int index
                            width: root.cardWidth
                            height: root.cardHeight
                            focus: ListView.isCurrentItem
                            Rectangle {
                                anchors.fill: parent
                                visible: !favoriteDelegate.modelData.resolved
                                radius: 10
                                color: "#E0E0E0"
                                BusyIndicator { anchors.centerIn: parent; width: 28; height: 28; running: parent.visible }
                            }
                            ContentCard {
                                objectName: "favoriteCard"
                                anchors.fill: parent
                                visible: favoriteDelegate.modelData.resolved
                                item: favoriteDelegate.modelData.card
                                focus: true
                                onActivated: Navigation.openContent(favorites.open(favoriteDelegate.index))
                                Keys.onDeletePressed: favorites.remove(favoriteDelegate.index)
                            }
                            RoundButton {
                                objectName: "removeFavoriteButton"
                                // Clear of the rating badge above and the name strip below.
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.right: parent.right
                                anchors.rightMargin: 4
                                width: 32
                                height: 32
                                z: 20
                                focusPolicy: Qt.NoFocus
                                icon.source: Qt.resolvedUrl("../icons/favorite.svg")
                                icon.color: "#F44336"
                                icon.width: 16
                                icon.height: 16
                                Material.background: Qt.rgba(0, 0, 0, 0.6)
                                onClicked: favorites.remove(favoriteDelegate.index)
                            }
                        }
                    }
                }
            }

            Repeater {
                model: history.sections
                delegate: WatchHistorySection {
                    required property var modelData
                    objectName: "historySection_" + modelData.contentType
                    width: rows.width
                    title: qsTrId(modelData.titleId)
                    entries: modelData.entries
                    showAll: modelData.showAll
                    showProgress: modelData.showProgress
                    cardWidth: root.cardWidth
                    cardHeight: root.cardHeight
                    onEntryActivated: function(entry) { history.playEntry(entry.contentType, entry.streamId) }
                    onRemoveRequested: function(entry) { root.askRemove(entry) }
                    onSeeAll: root.showAll(modelData)
                }
            }
        }
    }

    ConfirmDialog {
        id: clearDialog
        objectName: "clearAllDialog"
        title: qsTrId("clear_all")
        message: qsTrId("clear_all_confirmation_message")
        confirmText: qsTrId("delete")
        onConfirmed: history.clearHistory()
        onClosed: root.focusContent()
    }
    ConfirmDialog {
        id: removeDialog
        objectName: "removeHistoryDialog"
        property var entry
        title: qsTrId("remove_from_history")
        message: qsTrId("remove_from_history_confirmation")
        confirmText: qsTrId("remove")
        onConfirmed: history.removeEntry(entry.contentType, entry.streamId)
        onClosed: root.focusContent()
    }

    MessageBar { id: messageBar }
}
