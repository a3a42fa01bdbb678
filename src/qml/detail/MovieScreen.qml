import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.App
import Orvina.Browse

// The film page: poster, title, rating, chips, plot and details over a blurred backdrop, and the
// play area that starts the film or resumes it. Playing replaces this page by the player.
Page {
    id: root
    objectName: "movieScreen"
    property var item // the ContentItem the page is about
    property alias controller: controller

    // Drawn dark whatever the theme: white text over the darkened backdrop.
    Material.theme: Material.Dark
    readonly property bool wide: ResponsiveHelper.detailSideBySide(width)
    readonly property string backdropSource: controller.backdropCandidates.length > 0 ? controller.backdropCandidates[0] : ""
    background: Rectangle { color: "black" }

    readonly property var detailTiles: {
        const tiles = [
            { icon: "person", label: qsTrId("director"), value: controller.director },
            { icon: "person", label: qsTrId("cast"), value: controller.cast },
            { icon: "event", label: qsTrId("creation_date"), value: controller.addedDate }
        ]
        return tiles.filter(tile => tile.value !== "")
    }

    MovieDetailController {
        id: controller
        contentItem: root.item
        languageCode: LocaleProvider.languageCode
        onFavoriteToggled: function(favorite) {
            if (root.StackView.status === StackView.Active)
                messageBar.show(favorite ? qsTrId("added_to_favorites") : qsTrId("removed_from_favorites"))
        }
    }

    function openPlayer() {
        Navigation.replaceTop("player/MoviePlayerPage.qml", { request: controller.playRequest() })
    }
    function openTrailer() {
        if (!controller.openTrailer() && root.StackView.status === StackView.Active)
            messageBar.show(qsTrId("error_occurred_title"), "#F44336")
    }

    StackView.onActivated: playButton.forceActiveFocus()
    Keys.onEscapePressed: Navigation.pop()

    // Backdrop: decoded small and drawn large, which blurs it; the poster standing in is decoded
    // smaller still, a stronger blur.
    Image {
        id: backdrop
        objectName: "movieBackdrop"
        anchors.fill: parent
        source: root.backdropSource
        sourceSize.width: controller.backdropIsPoster ? 40 : 120
        fillMode: Image.PreserveAspectCrop
        smooth: true
        asynchronous: true
        visible: status === Image.Ready
    }
    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.5) }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.4; color: Qt.rgba(0, 0, 0, 0.2) }
            GradientStop { position: 0.8; color: Qt.rgba(root.Material.backgroundColor.r, root.Material.backgroundColor.g,
                                                         root.Material.backgroundColor.b, 0.8) }
            GradientStop { position: 1.0; color: root.Material.backgroundColor }
        }
    }

    Flickable {
        id: flick
        objectName: "movieContent"
        anchors.fill: parent
        // Room for the play area, which grows by the watched row.
        anchors.bottomMargin: Math.max(100, playArea.implicitHeight + 24)
        contentWidth: width
        contentHeight: content.implicitHeight + 80
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        GridLayout {
            id: content
            width: Math.min(flick.width - 32, 1000)
            x: (flick.width - width) / 2
            y: root.wide ? 72 : 172
            columns: root.wide ? 2 : 1
            columnSpacing: 32
            rowSpacing: 16

            Rectangle {
                id: poster
                objectName: "moviePoster"
                visible: controller.posterCandidates.length > 0
                Layout.alignment: root.wide ? Qt.AlignTop : Qt.AlignHCenter
                Layout.preferredHeight: root.wide ? 450 : 300
                Layout.preferredWidth: Layout.preferredHeight * 0.66
                radius: 12
                color: "#424242"
                clip: true
                Rectangle { // drop shadow
                    z: -1
                    anchors.fill: parent
                    anchors.margins: -4
                    anchors.topMargin: 2
                    radius: 16
                    color: Qt.rgba(0, 0, 0, 0.4)
                }
                ResilientNetworkImage {
                    anchors.fill: parent
                    candidates: controller.posterCandidates
                    placeholder: Component {
                        Rectangle { color: "#424242"; BusyIndicator { anchors.centerIn: parent; running: true } }
                    }
                    errorDisplay: Component {
                        Rectangle {
                            color: "#424242"
                            Icon { anchors.centerIn: parent; iconName: "movie"; size: 64; color: "#9E9E9E" }
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 14

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    Label {
                        objectName: "movieTitle"
                        Layout.fillWidth: true
                        text: controller.title
                        color: "white"
                        font.pixelSize: 30
                        font.weight: Font.Bold
                        wrapMode: Text.WordWrap
                        horizontalAlignment: root.wide ? Text.AlignLeft : Text.AlignHCenter
                        style: Text.Raised
                        styleColor: Qt.rgba(0, 0, 0, 0.6)
                    }
                    // The heart, as on the series page.
                    RoundButton {
                        id: favoriteButton
                        objectName: "favoriteButton"
                        Layout.alignment: Qt.AlignTop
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
                Row {
                    objectName: "movieRating"
                    visible: controller.ratingText !== ""
                    Layout.alignment: root.wide ? Qt.AlignLeft : Qt.AlignHCenter
                    spacing: 6
                    Icon { iconName: "star"; color: "#FFC107"; size: 22 }
                    Label {
                        objectName: "movieRatingText"
                        text: controller.ratingText
                        color: "white"
                        font.pixelSize: 18
                        font.weight: Font.Bold
                    }
                }
                Flow {
                    objectName: "movieChips"
                    visible: controller.chips.length > 0
                    Layout.fillWidth: true
                    spacing: 8
                    layoutDirection: Qt.LeftToRight
                    Repeater {
                        model: controller.chips
                        delegate: Rectangle {
                            required property var modelData
                            objectName: "movieChip"
                            height: 32
                            width: chipRow.implicitWidth + 20
                            radius: 16
                            color: Qt.rgba(1, 1, 1, 0.15)
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: 6
                                Icon { iconName: modelData.icon; size: 16; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                                Label { text: modelData.text; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                            }
                        }
                    }
                }
                ColumnLayout {
                    visible: controller.plot !== ""
                    Layout.fillWidth: true
                    spacing: 6
                    Label { text: qsTrId("description"); color: "white"; font.pixelSize: 18; font.weight: Font.Bold }
                    Label {
                        objectName: "moviePlot"
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        text: controller.plot
                        color: "#E0E0E0"
                        wrapMode: Text.WordWrap
                    }
                }
                ColumnLayout {
                    objectName: "movieDetails"
                    visible: controller.director !== "" || controller.cast !== "" || controller.addedDate !== ""
                    Layout.fillWidth: true
                    spacing: 6
                    Label { text: qsTrId("info"); color: "white"; font.pixelSize: 18; font.weight: Font.Bold }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: root.detailTiles
                            delegate: Rectangle {
                                required property var modelData
                                width: Math.min(tileColumn.implicitWidth + 48, content.width)
                                height: tileColumn.implicitHeight + 16
                                radius: 10
                                color: Qt.rgba(1, 1, 1, 0.1)
                                Icon { anchors.left: parent.left; anchors.leftMargin: 8; y: 10; iconName: modelData.icon; size: 20; color: "white" }
                                Column {
                                    id: tileColumn
                                    anchors.left: parent.left
                                    anchors.leftMargin: 36
                                    y: 8
                                    width: Math.min(implicitWidth, content.width - 48)
                                    Label { text: modelData.label; color: "#BDBDBD"; font.pixelSize: 12 }
                                    Label {
                                        text: modelData.value
                                        horizontalAlignment: Text.AlignLeft
                                        color: "white"
                                        width: Math.min(implicitWidth, content.width - 48)
                                        wrapMode: Text.WordWrap
                                    }
                                }
                            }
                        }
                    }
                }
                Button {
                    id: trailerButton
                    objectName: "trailerButton"
                    visible: controller.showTrailer
                    Layout.alignment: root.wide ? Qt.AlignLeft : Qt.AlignHCenter
                    text: qsTrId("trailer")
                    icon.source: Qt.resolvedUrl("../icons/video_library.svg")
                    Material.background: Qt.rgba(0.96, 0.26, 0.21, 0.25)
                    Material.foreground: "#FF8A80"
                    onClicked: root.openTrailer()
                    Keys.onReturnPressed: root.openTrailer()
                    Keys.onEnterPressed: root.openTrailer()
                    FocusRing {}
                }
            }
        }
    }

    RoundButton {
        id: backButton
        objectName: "backButton"
        // Anchored, so it sits at the start side: the right one in a right-to-left language.
        anchors.left: parent.left
        anchors.leftMargin: 12
        y: 12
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

    ColumnLayout {
        id: playArea
        objectName: "moviePlayArea"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 600)
        spacing: 6

        ProgressBar {
            objectName: "historyLoadingBar"
            visible: controller.isLoadingHistory
            indeterminate: true
            Layout.fillWidth: true
        }
        ProgressBar {
            objectName: "movieProgressBar"
            visible: controller.canResume
            value: controller.progress
            Layout.fillWidth: true
            Layout.preferredHeight: 4
        }
        Label {
            objectName: "moviePositionText"
            visible: controller.canResume
            text: controller.positionText
            color: "white"
            Layout.alignment: Qt.AlignHCenter
        }
        Button {
            id: playButton
            objectName: "moviePlayButton"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            highlighted: true
            Material.background: Theme.seed
            Material.foreground: "white"
            text: controller.canResume ? qsTrId("continue_watching") : qsTrId("start_watching")
            icon.source: Qt.resolvedUrl("../icons/play.svg")
            font.pixelSize: 17
            focus: true
            onClicked: root.openPlayer()
            Keys.onReturnPressed: root.openPlayer()
            Keys.onEnterPressed: root.openPlayer()
            KeyNavigation.down: watchedButton
            FocusRing {}
        }
        // Watched: the check and the hand toggle, below the play button.
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: !controller.isLoadingHistory
            spacing: 8
            Row {
                objectName: "movieWatchedMark"
                visible: controller.isWatched
                spacing: 4
                Icon { iconName: "check_circle"; color: "#4CAF50"; size: 20; anchors.verticalCenter: parent.verticalCenter }
                Label { text: qsTrId("watched"); color: "white"; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
            }
            Button {
                id: watchedButton
                objectName: "movieWatchedButton"
                flat: true
                Material.foreground: "white"
                text: controller.isWatched ? qsTrId("mark_as_unwatched") : qsTrId("mark_as_watched")
                icon.source: Qt.resolvedUrl("../icons/check_circle.svg")
                icon.color: controller.isWatched ? "#BDBDBD" : "#4CAF50"
                onClicked: controller.setWatched(!controller.isWatched)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                KeyNavigation.up: playButton
                FocusRing {}
            }
        }
    }

    MessageBar { id: messageBar }
}
