import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.App
import Orvina.Browse

// The series page: header picture with name, favourite heart and genre; rating, the continue
// button, season cards that open a sheet of episodes, the trailer card and the detail rows.
Page {
    id: root
    objectName: "seriesScreen"
    property var item // the ContentItem the page is about
    property alias controller: controller
    readonly property bool dark: Material.theme === Material.Dark

    SeriesDetailController {
        id: controller
        contentItem: root.item
        property bool wasLoading: true
        onChanged: {
            if (wasLoading && !isLoading)
                Qt.callLater(root.focusBody)
            wasLoading = isLoading
        }
        onFavoriteToggled: function(favorite) {
            if (root.StackView.status === StackView.Active || root.StackView.status === StackView.Activating)
                messageBar.show(favorite ? qsTrId("added_to_favorites") : qsTrId("removed_from_favorites"))
        }
    }

    function focusBody() {
        if (sheet.opened)
            return
        if (controller.errorMessage !== "")
            errorState.retryButton.forceActiveFocus()
        else if (controller.hasLastOpenedEpisode)
            continueButton.forceActiveFocus()
        else if (seasonRow.count > 0)
            seasonRow.forceActiveFocus()
        else
            favoriteButton.forceActiveFocus()
    }
    function openEpisode(decision) {
        Navigation.openContent(decision)
    }
    function openSeason(season) {
        sheet.season = season
        controller.showSeasonEpisodes(season.seasonNumber)
        sheet.open()
    }
    function openTrailer() {
        if (!controller.openTrailer(qsTrId("trailer"), LocaleProvider.languageCode))
            messageBar.show(qsTrId("error_occurred_title"), "#F44336")
    }

    StackView.onActivated: focusBody()
    Keys.onEscapePressed: Navigation.pop()

    Flickable {
        id: flick
        objectName: "seriesContent"
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.y + body.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        // The header picture scrolls away under the pinned back button.
        Item {
            id: header
            objectName: "seriesHeader"
            width: flick.width
            height: 400
            clip: true
            ResilientNetworkImage {
                anchors.fill: parent
                candidates: controller.coverCandidates
                placeholder: Component {
                    Rectangle {
                        color: "#212121"
                        Column {
                            anchors.centerIn: parent
                            spacing: 8
                            BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: true }
                            Label { text: qsTrId("image_loading"); color: "white" }
                        }
                    }
                }
                errorDisplay: Component {
                    Rectangle {
                        color: "#212121"
                        Column {
                            anchors.centerIn: parent
                            spacing: 8
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 96; height: 96; radius: 48
                                color: "#616161"
                                Icon { anchors.centerIn: parent; iconName: "tv"; size: 48; color: "white" }
                            }
                            Label { anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("image_not_found"); color: "white" }
                            Label { anchors.horizontalCenter: parent.horizontalCenter; text: controller.name; color: "#BDBDBD" }
                        }
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.1) }
                    GradientStop { position: 0.7; color: Qt.rgba(0, 0, 0, 0.3) }
                    GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.8) }
                }
            }
            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 20
                spacing: 4
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "seriesName"
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        text: controller.name
                        color: "white"
                        font.pixelSize: 24
                        font.weight: Font.Bold
                        wrapMode: Text.WordWrap
                        style: Text.Raised
                        styleColor: Qt.rgba(0, 0, 0, 0.6)
                    }
                    RoundButton {
                        id: favoriteButton
                        objectName: "favoriteButton"
                        flat: true
                        checked: controller.isFavorite
                        icon.source: Qt.resolvedUrl(controller.isFavorite ? "../icons/favorite.svg"
                                                                          : "../icons/favorite_border.svg")
                        icon.color: controller.isFavorite ? "#F44336" : "white"
                        Accessible.name: controller.isFavorite ? qsTrId("removed_from_favorites") : qsTrId("added_to_favorites")
                        onClicked: controller.toggleFavorite()
                        Keys.onReturnPressed: controller.toggleFavorite()
                        Keys.onEnterPressed: controller.toggleFavorite()
                        FocusRing { cornerRadius: 24 }
                    }
                }
                Label {
                    objectName: "seriesGenre"
                    visible: text !== ""
                    text: controller.genre
                    color: "white"
                }
            }
        }

        Item {
            id: body
            y: header.height + 16
            anchors.left: parent.left // starts on the right in a right-to-left language
            anchors.leftMargin: 16
            width: flick.width - 32
            implicitHeight: controller.isLoading || controller.errorMessage !== "" ? 240 : details.implicitHeight

            Column {
                objectName: "seriesLoading"
                visible: controller.isLoading
                anchors.centerIn: parent
                spacing: 12
                BusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible }
                Label { text: qsTrId("preparing_series") }
            }
            ErrorState {
                id: errorState
                anchors.fill: parent
                visible: !controller.isLoading && controller.errorMessage !== ""
                message: controller.errorMessage
                retryText: qsTrId("try_again")
                onRetry: controller.reload()
            }

            ColumnLayout {
                id: details
                objectName: "seriesDetails"
                visible: !controller.isLoading && controller.errorMessage === ""
                width: parent.width
                spacing: 16

                RowLayout {
                    objectName: "seriesRatingRow"
                    spacing: 2
                    Repeater {
                        model: 5
                        delegate: Icon {
                            required property int index
                            iconName: "star"
                            size: 24
                            color: index < controller.ratingStars ? "#FFC107" : (root.dark ? "#616161" : "#BDBDBD")
                        }
                    }
                    Rectangle {
                        Layout.leftMargin: 10
                        radius: 10
                        color: Qt.rgba(1, 0.76, 0.03, 0.2)
                        implicitWidth: ratingLabel.implicitWidth + 16
                        implicitHeight: 26
                        Label {
                            id: ratingLabel
                            objectName: "seriesRatingLabel"
                            anchors.centerIn: parent
                            text: controller.ratingLabel
                            color: "#FFA000"
                            font.weight: Font.Bold
                        }
                    }
                }

                Button {
                    id: continueButton
                    objectName: "continueEpisodeButton"
                    visible: controller.hasLastOpenedEpisode
                    Layout.fillWidth: true
                    Layout.maximumWidth: 600
                    Layout.preferredHeight: 52
                    text: qsTrId("continue_watching_label").arg(controller.lastOpenedSeason)
                                                           .arg(controller.lastOpenedEpisodeNumber)
                    icon.source: Qt.resolvedUrl("../icons/play.svg")
                    Material.background: root.dark ? "#EEEEEE" : "#212121"
                    Material.foreground: root.dark ? "#212121" : "#FFFFFF"
                    contentItem: Row {
                        spacing: 8
                        Icon {
                            iconName: "play"
                            color: root.dark ? "#212121" : "#FFFFFF"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Label {
                            width: continueButton.availableWidth - 32
                            text: continueButton.text
                            elide: Text.ElideRight
                            color: root.dark ? "#212121" : "#FFFFFF"
                            font.weight: Font.Bold
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    onClicked: root.openEpisode(controller.openLastOpenedEpisode())
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    KeyNavigation.down: seasonRow
                    FocusRing {}
                }

                Label {
                    text: qsTrId("season")
                    font.pixelSize: 20
                    font.weight: Font.Bold
                }
                ListView {
                    id: seasonRow
                    objectName: "seasonRow"
                    visible: count > 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: 136
                    orientation: ListView.Horizontal
                    spacing: 12
                    clip: true
                    keyNavigationEnabled: true
                    activeFocusOnTab: true
                    model: controller.seasons
                    delegate: SeasonCard {
                        required property var modelData
                        required property int index
                        season: modelData
                        watchedCount: controller.seasonWatchedCounts[String(modelData.seasonNumber)] || 0
                        focus: ListView.isCurrentItem
                        onActivated: {
                            seasonRow.currentIndex = index
                            root.openSeason(modelData)
                        }
                    }
                }
                Rectangle {
                    objectName: "noSeasons"
                    visible: seasonRow.count === 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: 80
                    radius: 12
                    color: root.dark ? "#2C2C2C" : "#EEEEEE"
                    Row {
                        anchors.centerIn: parent
                        spacing: 8
                        Icon { iconName: "info"; anchors.verticalCenter: parent.verticalCenter }
                        Label { text: qsTrId("not_found_in_category"); anchors.verticalCenter: parent.verticalCenter }
                    }
                }

                ItemDelegate {
                    id: trailerCard
                    objectName: "trailerCard"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    focusPolicy: Qt.StrongFocus
                    background: Rectangle { radius: 12; color: root.dark ? "#2C2C2C" : "#EEEEEE" }
                    contentItem: RowLayout {
                        spacing: 12
                        Icon { iconName: "video_library"; color: "#F44336" }
                        Label { Layout.fillWidth: true; text: qsTrId("trailer"); font.weight: Font.Bold }
                        Icon { iconName: "chevron_right" }
                    }
                    onClicked: root.openTrailer()
                    Keys.onReturnPressed: root.openTrailer()
                    Keys.onEnterPressed: root.openTrailer()
                    FocusRing { cornerRadius: 14 }
                }

                Repeater {
                    model: controller.detailRows
                    delegate: RowLayout {
                        required property var modelData
                        objectName: "seriesDetailRow"
                        Layout.fillWidth: true
                        spacing: 12
                        Icon { iconName: modelData.icon; Layout.alignment: Qt.AlignTop }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label { text: qsTrId(modelData.labelId); font.pixelSize: 12; opacity: 0.7 }
                            Label {
                                Layout.fillWidth: true
                                text: modelData.notFound ? qsTrId("not_found_in_category") : modelData.value
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }
            }
        }
    }

    RoundButton {
        objectName: "backButton"
        // Anchored, so it sits at the start side: the right one in a right-to-left language.
        anchors.left: parent.left
        anchors.leftMargin: 12
        y: 8
        width: 48
        height: 48
        icon.source: Theme.backIcon
        icon.color: "white"
        Material.background: Qt.rgba(0, 0, 0, 0.5)
        Accessible.name: "Back"
        onClicked: Navigation.pop()
        Keys.onReturnPressed: Navigation.pop()
        Keys.onEnterPressed: Navigation.pop()
        FocusRing { cornerRadius: 27 }
    }

    EpisodeSheet {
        id: sheet
        controller: controller
        onEpisodeChosen: function(index) {
            const decision = controller.openSheetEpisode(index)
            sheet.close()
            root.openEpisode(decision)
        }
        onClosed: if (root.StackView.status === StackView.Active) seasonRow.forceActiveFocus()
    }

    MessageBar { id: messageBar }
}
