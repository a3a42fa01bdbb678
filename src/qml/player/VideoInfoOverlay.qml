import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.App
import Orvina.Player
import Orvina.Guide

// What is known of the current item, one row per known value; the series id can be copied. A channel
// with variants lists them first, the playing one marked: Enter or a tap plays another.
SidePanel {
    id: root
    objectName: "videoInfoOverlay"
    panelName: "videoInfoPanel"
    closeName: "videoInfoClose"
    title: qsTrId("video_info")
    // The player whose queue the variants are positions of.
    property PlayerController controller
    signal copied()
    onCloseRequested: PlayerState.setShowVideoInfo(false)
    Component.onCompleted: {
        list.currentIndex = playingRow()
        list.forceActiveFocus()
    }

    readonly property var variants: ChannelSelector.currentVariants
    function playingRow() {
        for (let i = 0; i < variants.length; ++i) {
            if (variants[i].playing)
                return i
        }
        return 0
    }

    function copy(value) {
        Clipboard.setText(value)
        copied()
    }
    function choose(variant) {
        if (variant.playing)
            return
        if (controller)
            controller.selectQueueIndex(variant.position)
        else
            ChannelSelector.requestQueuePosition(variant.position)
    }
    function activate(entry) {
        if (entry.position !== undefined)
            choose(entry)
        else if (entry.copyable)
            copy(entry.value)
    }

    ListView {
        id: list
        objectName: "videoInfoRows"
        anchors.fill: parent
        clip: true
        focus: true
        keyNavigationEnabled: true
        // Variant rows (position, label, playing), then information rows (icon, label, value, ...).
        model: root.variants.concat(VideoInfo.rows(PlayerState.currentContent))
        onModelChanged: currentIndex = root.playingRow()
        ScrollBar.vertical: ScrollBar {}
        // A live channel's programme now and next, from the guide, above the item's details.
        header: Item {
            width: ListView.view.width
            height: nowNext.visible ? nowNext.implicitHeight + 20 : 0
            ProgrammeNowNext {
                id: nowNext
                objectName: "infoNowNext"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                guideKeys: Guide.keysOfItem(PlayerState.currentContent)
            }
        }
        delegate: ItemDelegate {
            id: row
            required property var modelData
            required property int index
            readonly property bool isVariant: modelData.position !== undefined
            readonly property bool playing: isVariant && modelData.playing
            objectName: isVariant ? "variantRow_" + index : "infoRow_" + (index - root.variants.length)
            width: ListView.view.width
            highlighted: ListView.isCurrentItem && ListView.view.activeFocus
            onClicked: root.activate(modelData)
            Keys.onReturnPressed: root.activate(modelData)
            Keys.onEnterPressed: root.activate(modelData)
            background: Rectangle {
                color: row.playing ? Qt.rgba(0.13, 0.59, 0.95, 0.25) : row.highlighted ? "#22ffffff" : "transparent"
                border.color: row.highlighted ? Material.primary : "transparent"
                border.width: 2
            }
            contentItem: RowLayout {
                spacing: 12
                Icon {
                    Layout.alignment: Qt.AlignTop
                    iconName: row.isVariant ? "stream" : row.modelData.icon
                    color: "#b0ffffff"
                    size: 20
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    // The variants read as one block under one heading.
                    Label {
                        visible: !row.isVariant || row.index === 0
                        text: row.isVariant ? qsTrId("variants") : row.modelData.label
                        color: "#9e9e9e"
                        font.pixelSize: 12
                    }
                    Label {
                        objectName: row.isVariant ? "variantLabel" : "infoValue"
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        text: row.isVariant ? row.modelData.label : row.modelData.value
                        color: "white"
                        font.bold: row.playing
                        wrapMode: Text.Wrap
                        maximumLineCount: row.modelData.multiline ? 10000 : row.isVariant ? 2 : 4
                        elide: Text.ElideRight
                    }
                }
                Icon {
                    objectName: "variantPlaying"
                    visible: row.playing
                    iconName: "check_circle"
                    color: Material.primary
                }
                PlayerButton {
                    objectName: "copyButton"
                    visible: row.modelData.copyable === true
                    iconName: "copy"
                    focusPolicy: Qt.NoFocus
                    onClicked: root.copy(row.modelData.value)
                }
            }
        }
    }
}
