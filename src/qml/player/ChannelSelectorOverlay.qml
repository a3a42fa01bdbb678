import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Browse
import Orvina.Player

// The selector panel: categories or seasons to browse, and the channels, episodes or films to play.
// Up / Down move, Enter plays or opens, Backspace or the arrow towards the back button (Left, Right in a
// right-to-left language) goes back to the categories or seasons.
// A channel with variants is one row, marked with their number; the information panel chooses among them.
SidePanel {
    id: root
    objectName: "channelSelectorOverlay"
    panelName: "channelSelectorPanel"
    titleName: "channelSelectorTitle"
    closeName: "channelSelectorClose"
    title: ChannelSelector.title
    onCloseRequested: ChannelSelector.hide()

    headerLeading: PlayerButton {
        objectName: "channelSelectorBack"
        visible: ChannelSelector.showBack
        iconName: "arrow_back"
        mirrorIcon: true
        focusPolicy: Qt.NoFocus
        onClicked: ChannelSelector.back()
    }
    headerTrailing: Label {
        objectName: "channelSelectorCounter"
        visible: text !== ""
        text: ChannelSelector.counter
        color: "#b0ffffff"
    }

    Component.onCompleted: {
        list.showSelected()
        list.forceActiveFocus()
    }

    Connections {
        target: ChannelSelector
        function onScrollToTop() { Qt.callLater(list.scrollToTop) }
        function onScrollToSelected() { list.showSelected() }
        function onModelReset() { list.currentIndex = ChannelSelector.focusRow }
    }

    ListView {
        id: list
        objectName: "channelSelectorList"
        anchors.fill: parent
        clip: true
        focus: true
        keyNavigationEnabled: true
        model: ChannelSelector
        reuseItems: true
        ScrollBar.vertical: ScrollBar {}

        function showSelected() {
            const row = ChannelSelector.selectedRow
            currentIndex = row >= 0 ? row : 0
            if (row >= 0)
                positionViewAtIndex(row, ListView.Center)
        }
        function scrollToTop() {
            currentIndex = 0
            topAnimation.from = contentY
            topAnimation.to = originY
            topAnimation.restart()
        }
        NumberAnimation {
            id: topAnimation
            target: list
            property: "contentY"
            duration: 300
            easing.type: Easing.OutCubic
        }

        Keys.onPressed: function(event) {
            const towardsBack = LayoutMirroring.enabled ? Qt.Key_Right : Qt.Key_Left
            if ((event.key === Qt.Key_Backspace || event.key === towardsBack) && ChannelSelector.showBack) {
                ChannelSelector.back()
                event.accepted = true
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                ChannelSelector.activate(currentIndex)
                event.accepted = true
            }
        }

        delegate: ItemDelegate {
            id: row
            required property int index
            required property string kind
            required property string name
            required property string detail
            required property string imagePath
            required property int contentType
            required property bool current
            required property var guideKeys
            required property int variantCount
            required property bool archive
            readonly property bool isItem: kind === "item"
            objectName: "selectorRow_" + index
            width: ListView.view.width
            height: isItem ? (onAir.visible ? 80 : 64) : 60
            highlighted: ListView.isCurrentItem
            onClicked: ChannelSelector.activate(index)
            background: Rectangle {
                color: row.current ? Qt.rgba(0.13, 0.59, 0.95, 0.25) : row.highlighted ? "#22ffffff" : "transparent"
                border.color: row.current || (row.highlighted && row.ListView.view.activeFocus) ? Material.primary : "transparent"
                border.width: 2
            }
            contentItem: RowLayout {
                spacing: 10
                Item {
                    Layout.preferredWidth: row.isItem ? 50 : 24
                    Layout.preferredHeight: row.isItem ? 35 : 24
                    ResilientNetworkImage {
                        anchors.fill: parent
                        visible: row.isItem && row.imagePath !== ""
                        candidates: visible ? ImageUrl.candidates(row.imagePath) : []
                        fillMode: Image.PreserveAspectCrop
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: row.isItem && row.imagePath === ""
                        color: "#424242"
                        Icon { anchors.centerIn: parent; iconName: "video_library"; color: "#b0ffffff"; size: 20 }
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: !row.isItem
                        iconName: row.kind === "season" ? "tv" : "category"
                        color: "#b0ffffff"
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "rowName"
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        text: row.name
                        color: "white"
                        font.bold: row.current
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    RowLayout {
                        spacing: 4
                        Icon {
                            visible: row.isItem
                            size: 14
                            iconName: row.contentType === 2 ? "tv" : row.contentType === 1 ? "movie" : "live_tv"
                            color: "#b0ffffff"
                        }
                        Label { objectName: "rowDetail"; text: row.detail; color: "#b0ffffff"; font.pixelSize: 12 }
                        // Past programmes of this channel can be played from its archive.
                        Icon {
                            objectName: "rowArchive"
                            visible: row.archive
                            size: 14
                            iconName: "history"
                            color: Theme.archiveColor
                        }
                        Rectangle {
                            objectName: "rowVariants"
                            visible: row.variantCount > 1
                            radius: 3
                            color: "#33ffffff"
                            implicitWidth: variantsLabel.implicitWidth + 8
                            implicitHeight: variantsLabel.implicitHeight + 2
                            Label {
                                id: variantsLabel
                                anchors.centerIn: parent
                                text: qsTrId("variant_count_format").arg(row.variantCount)
                                color: "white"
                                font.pixelSize: 11
                            }
                        }
                    }
                    NowOnAir {
                        id: onAir
                        objectName: "rowNowOnAir"
                        Layout.fillWidth: true
                        guideKeys: row.guideKeys
                        horizontalAlignment: Text.AlignLeft
                        textColor: "#e0ffffff"
                    }
                }
                Icon {
                    visible: row.current || !row.isItem
                    iconName: row.current ? "check_circle" : "chevron_right"
                    color: row.current ? Material.primary : "#b0ffffff"
                }
            }
        }
    }
}
