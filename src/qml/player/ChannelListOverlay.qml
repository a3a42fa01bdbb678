import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.Player
import Orvina.Browse

// The queue beside the picture: a tap, or Enter, switches to an entry.
SidePanel {
    id: root
    objectName: "channelListOverlay"
    panelName: "channelListPanel"
    titleName: "channelListTitle"
    closeName: "channelListClose"
    title: {
        const type = PlayerState.currentContent ? PlayerState.currentContent.contentType : 0
        return type === 1 ? "Filmler" : type === 2 ? "Bölümler" : "Kanal Seç"
    }
    onCloseRequested: hide()
    property PlayerController controller
    readonly property var queue: controller ? controller.queue : []
    readonly property int selected: {
        const current = PlayerState.currentContent
        if (current) {
            for (let i = 0; i < queue.length; ++i) {
                if (queue[i].id === current.id)
                    return i
            }
        }
        return controller ? controller.currentItemIndex : 0
    }
    function typeLabel(type) { return type === 2 ? "Dizi" : type === 1 ? "Film" : "Canlı Yayın" }
    function hide() { controller.showChannelList = false }

    Component.onCompleted: {
        list.currentIndex = selected
        list.positionViewAtIndex(selected, ListView.Center)
        list.forceActiveFocus()
    }
    headerTrailing: Label {
        objectName: "channelListCounter"
        color: "#b0ffffff"
        text: (root.selected + 1) + " / " + root.queue.length
    }

    ListView {
        id: list
        objectName: "channelList"
        anchors.fill: parent
        clip: true
        model: root.queue
        keyNavigationEnabled: true
        focus: true
        ScrollBar.vertical: ScrollBar {}
        delegate: ItemDelegate {
            id: row
            required property var modelData
            required property int index
            readonly property bool isSelected: index === root.selected
            width: ListView.view.width
            height: 64
            highlighted: ListView.isCurrentItem
            onClicked: root.controller.selectQueueIndex(index)
            Keys.onReturnPressed: root.controller.selectQueueIndex(index)
            Keys.onEnterPressed: root.controller.selectQueueIndex(index)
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
                        visible: row.modelData.imagePath !== ""
                        candidates: ImageUrl.candidates(row.modelData.imagePath)
                        fillMode: Image.PreserveAspectCrop
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: row.modelData.imagePath === ""
                        iconName: "video_library"
                        color: "#b0ffffff"
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: row.modelData.name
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
                            iconName: row.modelData.contentType === 2 ? "tv" : row.modelData.contentType === 1 ? "movie" : "live_tv"
                            color: "#b0ffffff"
                        }
                        Label { text: root.typeLabel(row.modelData.contentType); color: "#b0ffffff"; font.pixelSize: 12 }
                    }
                }
                Icon { visible: row.isSelected; iconName: "check_circle"; color: Material.primary }
            }
        }
    }
}
