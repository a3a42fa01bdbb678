import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvina
import Orvina.Browse

// Every entry of one kind as a grid; it keeps the list it was opened with.
Page {
    id: root
    objectName: "watchHistoryListScreen"
    property string title
    property var entries: []
    property bool showProgress: false
    property var controller  // the history page's controller, for reopening and removing

    readonly property real windowWidth: ApplicationWindow.window ? ApplicationWindow.window.width : width
    readonly property int cardWidth: ResponsiveHelper.cardWidth(windowWidth)
    readonly property int cardHeight: ResponsiveHelper.cardHeight(windowWidth)

    StackView.onActivated: grid.count > 0 ? grid.forceActiveFocus() : backButton.forceActiveFocus()
    Keys.onEscapePressed: Navigation.pop()

    header: ToolBar {
        Material.elevation: 0
        Material.background: Material.backgroundColor
        Row {
            anchors.verticalCenter: parent.verticalCenter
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
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                font.pixelSize: 22
                font.weight: Font.Bold
            }
        }
    }

    EmptyState {
        anchors.fill: parent
        visible: root.entries.length === 0
        iconName: "history"
        message: qsTrId("not_found_in_category")
    }

    GridView {
        id: grid
        objectName: "historyGrid"
        anchors.fill: parent
        anchors.margins: 16
        visible: count > 0
        readonly property int columns: ResponsiveHelper.crossAxisCount(root.windowWidth)
        cellWidth: width / columns
        cellHeight: cellWidth * root.cardHeight / root.cardWidth
        clip: true
        keyNavigationEnabled: true
        model: root.entries
        delegate: Item {
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight
            WatchHistoryCard {
                anchors.fill: parent
                anchors.margins: 4
                entry: parent.modelData
                showProgress: root.showProgress
                focus: true
                onActivated: root.controller.playEntry(parent.modelData.contentType, parent.modelData.streamId)
                onRemoveRequested: {
                    removeDialog.entry = parent.modelData
                    removeDialog.open()
                }
            }
        }
    }

    ConfirmDialog {
        id: removeDialog
        objectName: "removeHistoryDialog"
        property var entry
        title: qsTrId("remove_from_history")
        message: qsTrId("remove_from_history_confirmation")
        confirmText: qsTrId("remove")
        onConfirmed: root.controller.removeEntry(entry.contentType, entry.streamId)
        onClosed: grid.forceActiveFocus()
    }
}
