import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.App
import Orvina.Player
import Orvina.Epg

// What is known of the current item, one row per known value; the series id can be copied.
SidePanel {
    id: root
    objectName: "videoInfoOverlay"
    panelName: "videoInfoPanel"
    closeName: "videoInfoClose"
    title: qsTrId("video_info")
    signal copied()
    onCloseRequested: PlayerState.setShowVideoInfo(false)
    Component.onCompleted: list.forceActiveFocus()

    function copy(value) {
        Clipboard.setText(value)
        copied()
    }

    ListView {
        id: list
        objectName: "videoInfoRows"
        anchors.fill: parent
        clip: true
        focus: true
        keyNavigationEnabled: true
        model: VideoInfo.rows(PlayerState.currentContent)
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
            objectName: "infoRow_" + index
            width: ListView.view.width
            highlighted: ListView.isCurrentItem && ListView.view.activeFocus
            onClicked: if (modelData.copyable) root.copy(modelData.value)
            Keys.onReturnPressed: if (modelData.copyable) root.copy(modelData.value)
            Keys.onEnterPressed: if (modelData.copyable) root.copy(modelData.value)
            background: Rectangle {
                color: row.highlighted ? "#22ffffff" : "transparent"
                border.color: row.highlighted ? Material.primary : "transparent"
                border.width: 2
            }
            contentItem: RowLayout {
                spacing: 12
                Icon {
                    Layout.alignment: Qt.AlignTop
                    iconName: row.modelData.icon
                    color: "#b0ffffff"
                    size: 20
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        text: row.modelData.label
                        color: "#9e9e9e"
                        font.pixelSize: 12
                    }
                    Label {
                        objectName: "infoValue"
                        Layout.fillWidth: true
                        text: row.modelData.value
                        color: "white"
                        wrapMode: Text.Wrap
                        maximumLineCount: row.modelData.multiline ? 10000 : 4
                        elide: Text.ElideRight
                    }
                }
                PlayerButton {
                    objectName: "copyButton"
                    visible: row.modelData.copyable
                    iconName: "copy"
                    focusPolicy: Qt.NoFocus
                    onClicked: root.copy(row.modelData.value)
                }
            }
        }
    }
}
