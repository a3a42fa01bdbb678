import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Player
import Orvina.Browse

// The queue beside the picture: a tap, or Enter, switches to an entry. A channel with variants is one
// row (its first entry, or the one playing), marked with their number.
SidePanel {
    id: root
    objectName: "channelListOverlay"
    panelName: "channelListPanel"
    titleName: "channelListTitle"
    closeName: "channelListClose"
    title: {
        const type = PlayerState.currentContent ? PlayerState.currentContent.contentType : 0
        return type === 1 ? qsTrId("movies") : type === 2 ? qsTrId("episodes") : qsTrId("select_channel")
    }
    onCloseRequested: hide()
    property PlayerController controller
    // The queue position playing; the controller keeps it with its current item.
    readonly property int selected: controller ? controller.currentItemIndex : 0
    // Queue positions, one per channel.
    readonly property var rows: ChannelSelector.queueRows
    // The playing entry is the row of its channel (see queueRows).
    readonly property int selectedRow: rows.indexOf(selected)
    function typeLabel(type) {
        return type === 2 ? qsTrId("series_content_type") : type === 1 ? qsTrId("movie_content_type")
                          : qsTrId("live_stream_content_type")
    }
    function hide() { controller.showChannelList = false }

    Component.onCompleted: {
        list.currentIndex = Math.max(0, selectedRow)
        list.positionViewAtIndex(list.currentIndex, ListView.Center)
        list.forceActiveFocus()
    }
    headerTrailing: Label {
        objectName: "channelListCounter"
        visible: root.selectedRow >= 0
        color: "#b0ffffff"
        text: (root.selectedRow + 1) + " / " + root.rows.length
    }

    ListView {
        id: list
        objectName: "channelList"
        anchors.fill: parent
        clip: true
        model: root.rows
        keyNavigationEnabled: true
        focus: true
        ScrollBar.vertical: ScrollBar {}
        delegate: ItemDelegate {
            id: row
            required property int modelData // the queue position shown
            required property int index
            readonly property var item: root.controller.queueItem(modelData)
            readonly property int variantCount: ChannelSelector.variantCount(modelData)
            readonly property bool isSelected: index === root.selectedRow
            objectName: "channelListRow_" + index
            width: ListView.view.width
            height: 64
            highlighted: ListView.isCurrentItem
            onClicked: root.controller.selectQueueIndex(modelData)
            Keys.onReturnPressed: root.controller.selectQueueIndex(modelData)
            Keys.onEnterPressed: root.controller.selectQueueIndex(modelData)
            background: Rectangle {
                color: row.isSelected ? Qt.rgba(0.13, 0.59, 0.95, 0.25) : row.highlighted ? "#22ffffff" : "transparent"
                border.color: row.isSelected || row.visualFocus ? Material.primary : "transparent"
                border.width: 2
            }
            contentItem: RowLayout {
                spacing: 10
                Item {
                    Layout.preferredWidth: 50
                    Layout.preferredHeight: 35
                    ResilientNetworkImage {
                        anchors.fill: parent
                        visible: row.item.imagePath !== ""
                        candidates: ImageUrl.candidates(row.item.imagePath)
                        fillMode: Image.PreserveAspectCrop
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: row.item.imagePath === ""
                        iconName: "video_library"
                        color: "#b0ffffff"
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: row.item.name
                        horizontalAlignment: Text.AlignLeft
                        color: "white"
                        font.bold: row.isSelected
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    RowLayout {
                        spacing: 4
                        Icon {
                            size: 14
                            iconName: row.item.contentType === 2 ? "tv" : row.item.contentType === 1 ? "movie" : "live_tv"
                            color: "#b0ffffff"
                        }
                        Label { text: root.typeLabel(row.item.contentType); color: "#b0ffffff"; font.pixelSize: 12 }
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
                }
                Icon { visible: row.isSelected; iconName: "check_circle"; color: Material.primary }
            }
        }
    }
}
