import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Browse

// Every favourite of the current playlist as a grid, narrowed by kind. A card opens what it opens in
// the favourites row; Delete or its heart removes it.
Page {
    id: root
    objectName: "favoritesScreen"

    readonly property real windowWidth: ApplicationWindow.window ? ApplicationWindow.window.width : width
    readonly property int cardWidth: ResponsiveHelper.cardWidth(windowWidth)
    readonly property int cardHeight: ResponsiveHelper.cardHeight(windowWidth)
    property bool shownBefore: false
    property alias favoriteCards: favorites

    FavoriteCards {
        id: favorites
        limit: 0 // all of them
        onRemoved: function(ok) {
            if (ok)
                messageBar.show(qsTrId("removed_from_favorites"))
            Qt.callLater(root.placeFocus)
        }
    }
    // Each read that ends (the first, after a removal, after coming back) puts the focus on a card.
    property bool wasLoading: false
    Connections {
        target: favorites
        function onChanged() {
            if (root.wasLoading && !favorites.isLoading)
                Qt.callLater(root.placeFocus)
            root.wasLoading = favorites.isLoading
        }
    }

    function placeFocus() {
        if (!root.StackView.visible || favorites.isLoading)
            return
        if (grid.count > 0) {
            grid.currentIndex = Math.max(0, Math.min(grid.currentIndex, grid.count - 1))
            grid.forceActiveFocus()
        } else {
            filters.currentButton().forceActiveFocus()
        }
    }

    // The page reads the store once when shown; coming back from a card reads it again, as the film
    // or series page may have changed a favourite.
    StackView.onActivated: {
        if (shownBefore)
            favorites.load()
        shownBefore = true
        placeFocus()
    }
    Component.onCompleted: favorites.load()
    Keys.onEscapePressed: Navigation.pop()

    header: ToolBar {
        Material.elevation: 0
        Material.background: Material.backgroundColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 16
            spacing: 8
            ToolButton {
                id: backButton
                objectName: "backButton"
                icon.source: Theme.backIcon
                onClicked: Navigation.pop()
                Keys.onReturnPressed: Navigation.pop()
                Keys.onEnterPressed: Navigation.pop()
            }
            Label {
                Layout.fillWidth: true
                text: qsTrId("favorites")
                font.pixelSize: 22
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // One button per kind; the checked one is the kind shown.
        Row {
            id: filters
            objectName: "favoritesFilters"
            Layout.leftMargin: 16
            Layout.topMargin: 8
            spacing: 8
            readonly property var kinds: [
                { kind: -1, key: "all", name: "all" },
                { kind: 0, key: "live_streams", name: "live" },
                { kind: 1, key: "movies", name: "movies" },
                { kind: 2, key: "series_plural", name: "series" }
            ]
            function currentButton() {
                for (let i = 0; i < filterRepeater.count; ++i)
                    if (filterRepeater.itemAt(i).checked)
                        return filterRepeater.itemAt(i)
                return filterRepeater.itemAt(0)
            }
            Repeater {
                id: filterRepeater
                model: filters.kinds
                delegate: Button {
                    required property var modelData
                    objectName: "favoritesFilter_" + modelData.name
                    text: qsTrId(modelData.key)
                    checkable: true
                    checked: favorites.kind === modelData.kind
                    // The kind shown in the strong brand colour with white text, readable in both themes.
                    Material.background: checked ? Theme.seed : undefined
                    Material.foreground: checked ? "white" : undefined
                    focusPolicy: Qt.StrongFocus
                    // The chosen kind's first card takes the focus (the kinds stay one Up away).
                    onClicked: {
                        favorites.kind = modelData.kind
                        grid.currentIndex = 0
                        Qt.callLater(root.placeFocus)
                    }
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onDownPressed: if (grid.count > 0) grid.forceActiveFocus()
                    FocusRing {}
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                anchors.centerIn: parent
                running: favorites.isLoading && grid.count === 0
                visible: running
            }

            EmptyState {
                objectName: "favoritesEmptyState"
                anchors.fill: parent
                visible: !favorites.isLoading && grid.count === 0
                iconName: "favorite"
                message: favorites.count === 0 ? qsTrId("favorites_empty_message") : qsTrId("not_found_in_category")
            }

            GridView {
                id: grid
                objectName: "favoritesGrid"
                anchors.fill: parent
                anchors.margins: 16
                visible: count > 0
                readonly property int columns: ResponsiveHelper.crossAxisCount(root.windowWidth)
                cellWidth: width / columns
                cellHeight: cellWidth * root.cardHeight / root.cardWidth
                clip: true
                keyNavigationEnabled: true
                model: favorites.cards
                // Up from the first row reaches the kind buttons.
                KeyNavigation.up: filters.currentButton()
                KeyNavigation.priority: KeyNavigation.AfterItem
                delegate: FocusScope {
                    id: cell
                    required property var modelData
                    required property int index
                    width: grid.cellWidth
                    height: grid.cellHeight
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 4
                        visible: !cell.modelData.resolved
                        radius: 10
                        color: "#E0E0E0"
                        BusyIndicator { anchors.centerIn: parent; width: 28; height: 28; running: parent.visible }
                    }
                    ContentCard {
                        objectName: "favoritePageCard"
                        anchors.fill: parent
                        anchors.margins: 4
                        visible: cell.modelData.resolved
                        item: cell.modelData.card
                        focus: true
                        onActivated: Navigation.openContent(favorites.open(cell.index))
                        Keys.onDeletePressed: favorites.remove(cell.index)
                    }
                    RoundButton {
                        objectName: "removeFavoritePageButton"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.margins: 8
                        width: 36
                        height: 36
                        z: 20
                        focusPolicy: Qt.NoFocus
                        icon.source: Qt.resolvedUrl("../icons/favorite.svg")
                        icon.color: "#F44336"
                        icon.width: 18
                        icon.height: 18
                        Material.background: Qt.rgba(0, 0, 0, 0.6)
                        ToolTip.visible: hovered
                        ToolTip.text: qsTrId("remove_from_favorites")
                        onClicked: favorites.remove(cell.index)
                    }
                }
            }
        }
    }

    MessageBar { id: messageBar }
}
