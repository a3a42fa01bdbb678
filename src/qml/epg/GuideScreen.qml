import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Browse
import Orvina.Guide

// The programme guide of one live category at a time: its channels by time, the playlist's live
// categories as a filter, a day switcher, and the focused programme's details at the bottom. Enter plays
// the channel with the category as the player's queue.
Page {
    id: root
    objectName: "guideScreen"
    // A home section: {categoryId, categoryName, categoryType}.
    property var section: ({})
    // Opened from the Live page: starts on the category last chosen in the guide, if any.
    property bool rememberCategory: false
    // Opened over a player: its live channel (a ContentItem). The guide starts on the channel's
    // category with the channel focused, and what is chosen here plays in that player's place.
    property var channel: null
    property alias controller: channels
    property alias guide: guideModel
    property alias categories: categoryList

    // The category shown; the filter changes it.
    property string categoryId: root.channel ? categoryList.categoryOf(root.channel)
                                : (root.rememberCategory && categoryList.remembered) || root.section.categoryId || ""
    readonly property int categoryIndex: {
        const list = categoryList.categories
        for (let i = 0; i < list.length; ++i)
            if (list[i].categoryId === root.categoryId)
                return i
        return -1
    }
    readonly property string categoryName: categoryIndex >= 0 ? categoryList.categories[categoryIndex].categoryName
                                           : root.section.categoryId === root.categoryId ? (root.section.categoryName || "")
                                           : ""
    // A category chosen once the channels' controller has started reads that category's channels (set
    // here, not by a binding, so the read never starts before the controller has the new category).
    property bool started: false
    Component.onCompleted: started = true
    onCategoryIdChanged: {
        if (!started)
            return
        channels.categoryId = root.categoryId
        channels.retry()
    }

    GuideCategories {
        id: categoryList
        keep: root.categoryId
        // Without a category of its own (or with a remembered one that is gone) the guide shows the first.
        onChanged: {
            if (!loaded || categories.length === 0 || indexOf(root.categoryId) >= 0)
                return
            root.categoryId = categories[Math.max(0, indexOf(root.section.categoryId || ""))].categoryId
        }
    }
    function showCategory(index) {
        const list = categoryList.categories
        if (index < 0 || index >= list.length || list[index].categoryId === root.categoryId)
            return
        root.categoryId = list[index].categoryId
        categoryList.remember(root.categoryId)
    }

    CategoryDetailController {
        id: channels
        categoryId: root.categoryId
        categoryName: root.categoryName
        categoryType: 0
        forGuide: true
        // The filter keeps the keyboard while the viewer goes through the categories with it.
        onChanged: if (bodyState === "grid" && !grid.activeFocus && !categoryFilter.activeFocus)
                       Qt.callLater(root.focusBody)
    }
    GuideGridModel {
        id: guideModel
        source: channels.displayModel
        now: Guide.now
        // After the model has placed its own focus on the new rows.
        onCountChanged: if (root.pendingChannel && count > 0) Qt.callLater(root.focusChannel)
    }
    // Over a player, the playing channel's row takes the focus once its category's channels are in.
    property var pendingChannel: root.channel
    function focusChannel() {
        if (!root.pendingChannel || guideModel.count === 0)
            return
        const row = categoryList.rowOf(channels.displayModel, root.pendingChannel)
        root.pendingChannel = null
        if (row >= 0)
            guideModel.setCursor(row, guideModel.now)
    }

    // Opens what was chosen; over a player it takes that player's place, so that one player plays at a
    // time and leaving it returns to the screen the player was started from.
    function open(decision) {
        const stack = root.StackView.view
        if (!root.channel || !stack || root.StackView.index < 2) {
            Navigation.openContent(decision)
            return
        }
        const below = stack.get(root.StackView.index - 2)
        Navigation.whenIdle(() => {
            stack.pop(below, StackView.Immediate)
            Navigation.openContent(decision)
        })
    }

    function focusBody() {
        if (channels.bodyState === "grid")
            grid.forceActiveFocus()
        else if (channels.bodyState === "error")
            errorState.retryButton.forceActiveFocus()
        else
            root.forceActiveFocus()
    }
    // The focused programme when it is the row's: a past one plays from the channel's archive (or
    // says why it cannot), fromStart the one on air from its start; anything else plays the channel live.
    function play(row, fromStart) {
        if (row < 0 || row >= guideModel.count)
            return
        if (row === guideModel.currentRow && guideModel.currentStart >= 0) {
            const archive = guideModel.programmeRequest(row, guideModel.currentStart, fromStart === true)
            if (archive.message !== undefined) {
                messageBar.show(archive.message)
                return
            }
            if (archive.request !== undefined) {
                root.open(archive)
                return
            }
        }
        root.open(channels.openItem(row))
    }
    // The programme on air of a channel with an archive can be watched from its start.
    readonly property bool canWatchFromStart: {
        const p = guideModel.current
        return p.title !== undefined && p.start <= guideModel.now && guideModel.now < p.stop
               && guideModel.playable(guideModel.currentRow, p.start)
    }
    // The day the focus is on, as an index into the model's days.
    readonly property int dayIndex: {
        const days = guideModel.days
        let found = 0
        for (let i = 0; i < days.length; ++i)
            if (days[i].start <= guideModel.cursor)
                found = i
        return found
    }
    function showDay(index) {
        const days = guideModel.days
        if (index < 0 || index >= days.length)
            return
        // The same time of day on the other day, inside it.
        const offset = guideModel.cursor - days[root.dayIndex].start
        const dayEnd = index + 1 < days.length ? days[index + 1].start : guideModel.end
        guideModel.setCursor(guideModel.currentRow, Math.min(days[index].start + offset, dayEnd - 1))
    }

    StackView.onActivated: focusBody()
    Keys.onEscapePressed: Navigation.pop()

    header: ToolBar {
        Material.background: Material.backgroundColor
        Material.elevation: 0
        height: 56
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 8
            spacing: 4
            ToolButton {
                objectName: "guideBackButton"
                icon.source: Theme.backIcon
                onClicked: Navigation.pop()
            }
            Label {
                objectName: "guideTitle"
                Layout.fillWidth: true
                text: qsTrId("guide_grid_title").arg(channels.categoryName)
                font.pixelSize: 20
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            // The live categories of the playlist: choosing one shows its channels.
            ComboBox {
                id: categoryFilter
                objectName: "guideCategoryFilter"
                visible: categoryList.categories.length > 1
                Layout.preferredWidth: 240
                Layout.maximumWidth: root.width / 4
                focusPolicy: Qt.StrongFocus
                model: categoryList.categories
                textRole: "categoryName"
                currentIndex: root.categoryIndex
                // A new list puts the box on its first entry: the shown category is selected again after it.
                onModelChanged: Qt.callLater(() => categoryFilter.currentIndex = Qt.binding(() => root.categoryIndex))
                Accessible.name: qsTrId("category")
                onActivated: function(index) { root.showCategory(index) }
                background: Rectangle {
                    implicitHeight: 40
                    color: "transparent"
                    border.width: categoryFilter.activeFocus ? 2 : 1
                    border.color: categoryFilter.activeFocus ? Theme.seed : Qt.rgba(0.5, 0.5, 0.5, 0.5)
                    radius: 6
                }
            }
            Repeater {
                model: guideModel.days
                delegate: Button {
                    required property int index
                    required property var modelData
                    objectName: "guideDay_" + index
                    text: modelData.label
                    flat: index !== root.dayIndex
                    highlighted: index === root.dayIndex
                    focusPolicy: Qt.StrongFocus
                    font.capitalization: Font.MixedCase
                    onClicked: { root.showDay(index); root.focusBody() }
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    FocusRing { cornerRadius: 6 }
                }
            }
            ToolButton {
                objectName: "guideNowButton"
                icon.source: Qt.resolvedUrl("../icons/schedule.svg")
                text: qsTrId("guide_grid_now")
                display: AbstractButton.TextBesideIcon
                focusPolicy: Qt.StrongFocus
                onClicked: { grid.move("now"); root.focusBody() }
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                FocusRing { cornerRadius: 6 }
            }
        }
    }

    LoadingState {
        anchors.fill: parent
        visible: channels.bodyState === "loading"
    }
    ErrorState {
        id: errorState
        anchors.fill: parent
        visible: channels.bodyState === "error"
        message: channels.errorMessage
        retryText: qsTrId("try_again")
        onRetry: channels.retry()
    }
    EmptyState {
        anchors.fill: parent
        visible: channels.bodyState === "empty"
        iconName: "live_tv"
        message: qsTrId("not_found_in_category")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: channels.bodyState === "grid"

        GuideGrid {
            id: grid
            Layout.fillWidth: true
            Layout.fillHeight: true
            guide: guideModel
            onActivated: function(row) { root.play(row, false) }
            onFromStartRequested: function(row) { if (root.canWatchFromStart) root.play(row, true) }
            onBack: Navigation.pop()
        }

        // The focused programme.
        Rectangle {
            id: details
            objectName: "guideDetails"
            Layout.fillWidth: true
            Layout.preferredHeight: 112
            color: Material.theme === Material.Dark ? "#1B1F24" : "#F5F7FA"
            readonly property var programme: guideModel.current
            readonly property bool known: programme.title !== undefined
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                anchors.leftMargin: 16
                spacing: 4
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Label {
                        objectName: "guideDetailTitle"
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        text: details.known ? details.programme.title
                                                  : qsTrId("guide_grid_no_information")
                        font.pixelSize: 17
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                    }
                    // Past programmes of the archive play with Enter; this says so.
                    Label {
                        objectName: "guideDetailArchive"
                        visible: details.known && details.programme.stop <= guideModel.now
                                 && guideModel.playable(guideModel.currentRow, details.programme.start)
                        text: qsTrId("catchup_available")
                        color: Theme.archiveColor
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                    Button {
                        objectName: "guideWatchFromStart"
                        visible: root.canWatchFromStart
                        text: qsTrId("catchup_watch_from_start")
                        icon.source: Theme.replayIcon
                        focusPolicy: Qt.StrongFocus
                        onClicked: root.play(guideModel.currentRow, true)
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        Keys.onUpPressed: grid.forceActiveFocus()
                    }
                }
                Label {
                    objectName: "guideDetailTimes"
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    visible: details.known
                    text: {
                        const p = details.programme
                        if (!details.known)
                            return ""
                        const parts = [p.startText + " – " + (p.stopText || "")]
                        if (p.episode)
                            parts.push(p.episode)
                        if (p.subTitle)
                            parts.push(p.subTitle)
                        return parts.join("  ·  ")
                    }
                    color: Material.secondaryTextColor
                    font.pixelSize: 14
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "guideDetailDescription"
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: details.known ? (details.programme.description || "") : ""
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: 14
                }
            }
        }
    }

    MessageBar { id: messageBar }
}
