import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Browse

// Searches the open Xtream playlist's live channels, films or series by name, on every keystroke.
// Opens with the field focused; Escape, from the field or the results, goes back to where the search
// was opened (the clear button only empties the field).
Page {
    id: root
    objectName: "searchScreen"
    property int contentType: 1 // 0 live, 1 films, 2 series

    readonly property real windowWidth: ApplicationWindow.window ? ApplicationWindow.window.width : width
    property alias controller: controller
    readonly property string hint: [qsTrId("search_live_stream"), qsTrId("search_movie"),
                                    qsTrId("search_series")][contentType]

    SearchController {
        id: controller
        contentType: root.contentType
    }

    function startSearch() {
        controller.startSearch()
        // The field appears on this change; focus it once it can take focus.
        focusTimer.restart()
    }
    function stopSearch() {
        controller.stopSearch()
        searchField.text = ""
        searchField.focus = false
        // The search button is what the keyboard wants next: Enter opens the field again.
        searchToggle.forceActiveFocus()
    }
    Timer {
        id: focusTimer
        interval: 100
        // Unless the user has already moved on into the results.
        onTriggered: if (controller.isSearching && !grid.activeFocus) searchField.forceActiveFocus()
    }

    // Once the screen exists, so it opens searching; the push transition may take the focus back
    // to the page when it ends, so the field takes it again then (unless the user is in the results).
    Component.onCompleted: Qt.callLater(startSearch)
    // Back from a result, the focus returns to the result that was opened.
    property bool resultOpened: false
    StackView.onActivated: {
        if (resultOpened && grid.visible)
            grid.forceActiveFocus()
        else if (controller.isSearching && !grid.activeFocus)
            searchField.forceActiveFocus()
        resultOpened = false
    }
    Keys.onEscapePressed: Navigation.pop()

    header: ToolBar {
        Material.elevation: 0
        Material.background: Material.backgroundColor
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
                objectName: "searchTitle"
                visible: !controller.isSearching
                Layout.fillWidth: true
                text: root.hint
                readOnly: true
                selectByMouse: true
                activeFocusOnPress: false
                font.pixelSize: 20
                font.weight: Font.Bold
                color: Material.foreground
                clip: true
            }
            TextField {
                id: searchField
                objectName: "searchField"
                visible: controller.isSearching
                Layout.fillWidth: true
                placeholderText: root.hint
                background: null
                // Every change searches at once: no delay, no debounce.
                onTextChanged: if (controller.isSearching) controller.performSearch(text)
                Keys.onEscapePressed: Navigation.pop()
                Keys.onDownPressed: if (grid.visible) grid.forceActiveFocus()
                Keys.onReturnPressed: if (grid.visible) grid.forceActiveFocus()
            }
            ToolButton {
                id: searchToggle
                objectName: controller.isSearching ? "clearSearchButton" : "searchButton"
                icon.source: Qt.resolvedUrl("../icons/" + (controller.isSearching ? "close" : "search") + ".svg")
                onClicked: controller.isSearching ? root.stopSearch() : root.startSearch()
            }
        }
    }

    LoadingState {
        anchors.fill: parent
        visible: controller.bodyState === "loading"
    }
    ErrorState {
        anchors.fill: parent
        visible: controller.bodyState === "error"
        message: qsTrId("error_occurred") + ": " + controller.errorMessage
    }
    EmptyState {
        anchors.fill: parent
        visible: controller.bodyState === "notFound"
        iconName: ["live_tv", "movie", "tv"][root.contentType]
        message: root.contentType === 2 ? qsTrId("series_not_found")
               : root.contentType === 1 ? qsTrId("movie_not_found") : qsTrId("live_stream_not_found")
    }
    EmptyState {
        objectName: "initialState"
        anchors.fill: parent
        visible: controller.bodyState === "initial"
        iconName: "search"
        iconSize: 96
    }
    ContentGrid {
        id: grid
        objectName: "searchGrid"
        anchors.fill: parent
        visible: controller.bodyState === "results"
        windowWidth: root.windowWidth
        model: controller.results
        onItemActivated: function(row) {
            root.resultOpened = true
            Navigation.openContent(controller.openItem(row))
        }
        onTyped: function(text) {
            if (!controller.isSearching)
                controller.startSearch()
            searchField.text += text
            searchField.forceActiveFocus()
        }
        Keys.onUpPressed: function(event) {
            if (currentIndex < columns && controller.isSearching)
                searchField.forceActiveFocus()
            else
                event.accepted = false
        }
    }
}
