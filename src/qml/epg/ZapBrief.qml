import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina
import Orvina.Guide
import Orvina.Player

// For a few seconds after the player moves to a live channel: its name and what is on now and next.
Rectangle {
    id: root
    objectName: "zapBrief"
    readonly property var item: PlayerState.currentContent
    readonly property var keys: root.item ? Guide.keysOfItem(root.item) : []
    property bool shown: false
    property int durationMs: 5000

    visible: root.shown && nowNext.hasProgramme
    implicitHeight: column.implicitHeight + 24
    radius: 10
    color: Qt.rgba(0, 0, 0, 0.78)

    onItemChanged: {
        root.shown = (root.keys || []).length > 0
        if (root.shown)
            hideTimer.restart()
    }
    Timer { id: hideTimer; interval: root.durationMs; onTriggered: root.shown = false }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Label {
                Layout.fillWidth: true
                text: root.item ? root.item.name : ""
                horizontalAlignment: Text.AlignLeft
                color: "white"
                font.pixelSize: 17
                font.bold: true
                elide: Text.ElideRight
            }
            // The channel keeps an archive: S plays the programme on air from its start.
            Icon {
                objectName: "zapBriefArchive"
                visible: root.item ? root.item.hasArchive : false
                size: 18
                iconName: "history"
                color: Theme.archiveColor
            }
        }
        ProgrammeNowNext {
            id: nowNext
            Layout.fillWidth: true
            guideKeys: root.keys
            showDescription: false
        }
    }
}
