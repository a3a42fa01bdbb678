import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Browse

// Every item of one category: genre chips, a sort sheet and a search inside the category, over a
// lazily built grid of cards. The app bar slides away while scrolling down and back on the way up.
Page {
    id: root
    objectName: "categoryDetailScreen"
    // A home section: {categoryId, categoryName, categoryType}; its preview items are not used.
    property var section: ({})

    readonly property real windowWidth: ApplicationWindow.window ? ApplicationWindow.window.width : width
    property alias controller: controller

    CategoryDetailController {
        id: controller
        categoryId: root.section.categoryId || ""
        categoryName: root.section.categoryName || ""
        categoryType: root.section.categoryType !== undefined ? root.section.categoryType : 1
        // When a load ends, the body that replaced the progress indicator takes the focus.
        property string lastBody: "loading"
        onChanged: {
            if (lastBody === "loading" && bodyState !== "loading")
                Qt.callLater(root.focusBody)
            lastBody = bodyState
        }
    }

    function openSearch(initialText) {
        if (!controller.isSearching)
            controller.startSearch()
        if (initialText !== undefined)
            searchField.text = initialText // searches through the field's change handler
        appBar.shown = true
        searchField.forceActiveFocus()
    }
    function closeSearch() {
        controller.stopSearch()
        searchField.text = ""
        focusBody()
    }
    function focusBody() {
        if (controller.bodyState === "grid")
            grid.forceActiveFocus()
        else if (controller.bodyState === "error")
            errorState.retryButton.forceActiveFocus()
        else if (controller.bodyState === "empty" && chips.visible)
            chips.forceActiveFocus()
        else
            root.forceActiveFocus()
    }

    StackView.onActivated: focusBody()
    Keys.onEscapePressed: controller.isSearching ? closeSearch() : Navigation.pop()

    // The floating app bar: its offset follows the grid's scrolling, snapping back on any upward move.
    Rectangle {
        id: appBar
        objectName: "categoryAppBar"
        property bool shown: true
        z: 2
        width: parent.width
        height: 56
        y: shown ? 0 : -height
        color: Material.backgroundColor
        Behavior on y { NumberAnimation { duration: 150 } }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            ToolButton {
                objectName: "backButton"
                icon.source: Theme.backIcon
                onClicked: Navigation.pop()
            }
            TextEdit {
                objectName: "categoryTitle"
                visible: !controller.isSearching
                Layout.fillWidth: true
                text: controller.categoryName
                // Set, not natural: a Latin name still starts on the right in a right-to-left language.
                horizontalAlignment: TextEdit.AlignLeft
                readOnly: true
                selectByMouse: true
                activeFocusOnPress: false
                font.pixelSize: 20
                font.weight: Font.Bold
                color: Material.foreground
                wrapMode: TextEdit.NoWrap
                clip: true
            }
            TextField {
                id: searchField
                objectName: "categorySearchField"
                visible: controller.isSearching
                Layout.fillWidth: true
                placeholderText: qsTrId("search")
                background: null
                onTextChanged: if (controller.isSearching) controller.searchContent(text)
                Keys.onEscapePressed: root.closeSearch()
                Keys.onDownPressed: root.focusBody()
                Keys.onReturnPressed: root.focusBody()
            }
            ToolButton {
                // The channels by time: live categories only.
                objectName: "guideButton"
                visible: controller.categoryType === 0 && !controller.isSearching
                icon.source: Qt.resolvedUrl("../icons/event.svg")
                text: qsTrId("guide_grid_button")
                display: AbstractButton.TextBesideIcon
                focusPolicy: Qt.StrongFocus
                onClicked: Navigation.push("epg/GuideScreen.qml", { section: root.section })
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                FocusRing { cornerRadius: 6 }
            }
            ToolButton {
                objectName: "sortButton"
                icon.source: Qt.resolvedUrl("../icons/sort.svg")
                onClicked: sortSheet.open()
            }
            ToolButton {
                objectName: controller.isSearching ? "clearSearchButton" : "searchButton"
                icon.source: Qt.resolvedUrl("../icons/" + (controller.isSearching ? "close" : "search") + ".svg")
                onClicked: controller.isSearching ? root.closeSearch() : root.openSearch()
            }
        }
    }

    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: appBar.bottom

        LoadingState {
            anchors.fill: parent
            visible: controller.bodyState === "loading"
        }
        ErrorState {
            id: errorState
            anchors.fill: parent
            visible: controller.bodyState === "error"
            message: qsTrId("error_with_cause").arg(controller.errorMessage)
            retryText: qsTrId("try_again")
            onRetry: controller.retry()
        }
        // The chips stay above the grid and above an empty result, so a genre chosen during a search
        // can be changed back.
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            visible: controller.bodyState === "grid" || controller.bodyState === "empty"
            GenreChips {
                id: chips
                visible: controller.genres.length > 0
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                genres: controller.genres
                labels: controller.genreLabels
                selected: controller.selectedGenre
                onPicked: function(genre) { controller.filterByGenre(genre) }
                KeyNavigation.down: grid.visible ? grid : null
            }
            EmptyState {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: controller.bodyState === "empty"
                iconName: "video_library"
                message: qsTrId("not_found_in_category")
            }
            ContentGrid {
                id: grid
                objectName: "categoryGrid"
                visible: controller.bodyState === "grid"
                Layout.fillWidth: true
                Layout.fillHeight: true
                windowWidth: root.windowWidth
                model: controller.displayModel
                onItemActivated: function(row) { Navigation.openContent(controller.openItem(row)) }
                onTyped: function(text) { root.openSearch(searchField.text + text) }
                Keys.onUpPressed: function(event) {
                    // Leaving the top row goes up to the chips.
                    if (currentIndex < columns && chips.visible)
                        chips.forceActiveFocus()
                    else
                        event.accepted = false
                }
                property real lastContentY: 0
                onContentYChanged: {
                    const delta = contentY - lastContentY
                    lastContentY = contentY
                    if (delta < 0 || contentY <= originY)
                        appBar.shown = true
                    else if (delta > 0 && contentY - originY > 56 && moving)
                        appBar.shown = false
                }
            }
        }
    }

    SortSheet {
        id: sortSheet
        parent: Overlay.overlay
        current: controller.sortOption
        onChosen: function(option) { controller.sortItems(option) }
        onClosed: root.focusBody()
    }
}
