import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Browse
import Orvina.Guide

// The programme guide of one live category: its channels by time, a day switcher, and the focused
// programme's details at the bottom. Enter plays the channel with the category as the player's queue.
Page {
    id: root
    objectName: "guideScreen"
    // A home section: {categoryId, categoryName, categoryType}.
    property var section: ({})
    property alias controller: channels
    property alias guide: guideModel

    CategoryDetailController {
        id: channels
        categoryId: root.section.categoryId || ""
        categoryName: root.section.categoryName || ""
        categoryType: root.section.categoryType !== undefined ? root.section.categoryType : 0
        forGuide: true
        onChanged: if (bodyState === "grid" && !grid.activeFocus) Qt.callLater(root.focusBody)
    }
    GuideGridModel {
        id: guideModel
        source: channels.displayModel
        now: Guide.now
    }

    function focusBody() {
        if (channels.bodyState === "grid")
            grid.forceActiveFocus()
        else if (channels.bodyState === "error")
            errorState.retryButton.forceActiveFocus()
        else
            root.forceActiveFocus()
    }
    function play(row) {
        if (row >= 0 && row < guideModel.count)
            Navigation.openContent(channels.openItem(row))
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
            onActivated: function(row) { root.play(row) }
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
                Label {
                    objectName: "guideDetailTitle"
                    Layout.fillWidth: true
                    text: details.known ? details.programme.title
                                              : qsTrId("guide_grid_no_information")
                    font.pixelSize: 17
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "guideDetailTimes"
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
}
