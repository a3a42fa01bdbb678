import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvina
import Orvina.Browse

// Channels down, time across: a fixed column of channels, a ruler of half hours that stays on top, one
// cell per programme as wide as it lasts, and a line at the current time. Rows are built only where
// they show, and each row's cells are made for the hours around the view; the model reads programmes
// for the rows on screen and a screenful either side.
FocusScope {
    id: root
    objectName: "guideGrid"
    required property GuideGridModel guide
    // Enter or a click on a channel's programme.
    signal activated(int row)
    // S: the programme on air from its start, out of the channel's archive.
    signal fromStartRequested(int row)
    signal back()

    // Right to left: the channels on the right and time running leftwards from them.
    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property real channelWidth: 220
    readonly property real rowHeight: 64
    readonly property real rulerHeight: 36
    readonly property real pixelsPerSecond: 240 / 1800
    readonly property real stripWidth: Math.max(1, width - channelWidth)
    readonly property real contentWidth: Math.max(stripWidth, (guide.end - guide.origin) * pixelsPerSecond)
    // Horizontal scroll, in pixels from the start of the grid's first day.
    property real timeX: 0
    readonly property real viewFrom: guide.origin + timeX / pixelsPerSecond
    readonly property real viewSpan: stripWidth / pixelsPerSecond
    readonly property int visibleRows: Math.max(1, Math.floor(rows.height / rowHeight))
    property alias rowsView: rows

    readonly property color cellColor: Material.theme === Material.Dark ? "#2A2F36" : "#ECEFF3"
    readonly property color onAirColor: Material.theme === Material.Dark ? "#1E4A6E" : "#CFE6FB"
    readonly property color currentColor: Material.theme === Material.Dark ? "#2E6DA4" : "#9CCBF5"

    // Where something `w` wide that starts `u` pixels into the strip (in time order) shows.
    function stripX(u, w) { return mirrored ? stripWidth - u - w : u }
    function scrollTo(x) {
        timeX = Math.max(0, Math.min(x, contentWidth - stripWidth))
    }
    function showTime(at) { scrollTo((at - guide.origin) * pixelsPerSecond) }
    function updateView() {
        const first = Math.max(0, Math.floor(rows.contentY / rowHeight))
        const last = Math.ceil((rows.contentY + rows.height) / rowHeight) - 1
        guide.setView(first, last, viewFrom, viewFrom + viewSpan)
    }
    // Brings the focused row into view, and the focused time: the whole programme after Left or
    // Right, only the cursor after Up or Down (the time stays where it was).
    property bool revealWholeProgramme: false
    function reveal() {
        rows.positionViewAtIndex(guide.currentRow, ListView.Contain)
        const pad = 900
        const t0 = revealWholeProgramme && guide.currentStart >= 0
                   ? Math.max(guide.currentStart, guide.origin) : guide.cursor
        const t1 = revealWholeProgramme && guide.currentStart >= 0 ? guide.current.stop : guide.cursor + 600
        if (t0 < viewFrom || t0 >= viewFrom + viewSpan)
            showTime(t0 - pad)
        else if (t1 > viewFrom + viewSpan)
            showTime(Math.min(t0 - pad, t1 - viewSpan + pad))
        revealWholeProgramme = false
    }
    function move(step) {
        revealWholeProgramme = step === "left" || step === "right"
        switch (step) {
        case "left": guide.moveLeft(); break
        case "right": guide.moveRight(); break
        case "now": guide.goToNow(); break
        }
    }

    onTimeXChanged: Qt.callLater(updateView)
    onHeightChanged: Qt.callLater(updateView)
    onWidthChanged: Qt.callLater(updateView)
    Connections {
        target: root.guide
        function onCurrentChanged() { Qt.callLater(root.reveal) }
        function onCountChanged() { Qt.callLater(root.updateView) }
        function onRangeChanged() { Qt.callLater(root.updateView) }
    }
    Component.onCompleted: {
        showTime(guide.now - 1800)
        updateView()
    }

    // The keys live on one item, so the focus mark and the keys are the same thing.
    Item {
        id: keys
        objectName: "guideKeys"
        anchors.fill: parent
        focus: true
        activeFocusOnTab: true
        Keys.onUpPressed: root.guide.moveRows(-1)
        Keys.onDownPressed: root.guide.moveRows(1)
        Keys.onLeftPressed: root.move(root.mirrored ? "right" : "left")
        Keys.onRightPressed: root.move(root.mirrored ? "left" : "right")
        Keys.onPressed: function(event) {
            switch (event.key) {
            case Qt.Key_PageUp: root.guide.moveRows(-root.visibleRows); break
            case Qt.Key_PageDown: root.guide.moveRows(root.visibleRows); break
            case Qt.Key_Home: root.move("now"); break
            case Qt.Key_Return:
            case Qt.Key_Enter: root.activated(root.guide.currentRow); break
            case Qt.Key_S: root.fromStartRequested(root.guide.currentRow); break
            case Qt.Key_Escape:
            case Qt.Key_Backspace: root.back(); break
            default: return
            }
            event.accepted = true
        }
    }

    // The corner above the channels.
    Rectangle {
        x: root.mirrored ? root.stripWidth : 0
        width: root.channelWidth
        height: root.rulerHeight
        color: Material.backgroundColor
        z: 3
    }

    // The ruler: half-hour marks of the hours around the view.
    Item {
        id: ruler
        objectName: "guideRuler"
        x: root.mirrored ? 0 : root.channelWidth
        width: root.stripWidth
        height: root.rulerHeight
        clip: true
        z: 2
        Rectangle { anchors.fill: parent; color: Material.backgroundColor }
        Item {
            height: parent.height
            Repeater {
                model: root.guide.marks(root.guide.windowFrom, root.guide.windowTo)
                delegate: Item {
                    required property var modelData
                    x: root.stripX((modelData.at - root.guide.origin) * root.pixelsPerSecond - root.timeX, 0)
                    height: ruler.height
                    Rectangle { width: 1; height: 8; anchors.bottom: parent.bottom; color: Material.hintTextColor }
                    Label {
                        x: root.mirrored ? -6 - width : 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.text
                        font.pixelSize: 13
                        color: Material.secondaryTextColor
                    }
                }
            }
        }
    }

    ListView {
        id: rows
        objectName: "guideRows"
        anchors.top: ruler.bottom
        anchors.bottom: hbar.top
        width: parent.width
        clip: true
        model: root.guide
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        keyNavigationEnabled: false
        focus: false
        cacheBuffer: root.rowHeight * 4 // rows made ahead, a few per frame, before they scroll in
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        onContentYChanged: Qt.callLater(root.updateView)

        WheelHandler {
            orientation: Qt.Horizontal
            onWheel: function(event) {
                root.scrollTo(root.timeX + (root.mirrored ? event.angleDelta.x : -event.angleDelta.x))
            }
        }
        WheelHandler {
            acceptedModifiers: Qt.ShiftModifier
            onWheel: function(event) { root.scrollTo(root.timeX - event.angleDelta.y) }
        }

        delegate: Item {
            id: row
            required property int index
            required property string name
            required property string logo
            required property var cells
            required property string status
            required property bool archive
            readonly property bool isCurrentRow: index === root.guide.currentRow
            width: rows.width
            height: root.rowHeight

            Rectangle {
                id: channel
                x: root.mirrored ? root.stripWidth : 0
                width: root.channelWidth
                height: parent.height
                color: row.isCurrentRow ? root.onAirColor : Material.backgroundColor
                Image {
                    id: logo
                    x: root.mirrored ? parent.width - 12 - width : 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    source: row.logo
                    sourceSize.width: 80
                    sourceSize.height: 80
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    visible: status === Image.Ready
                }
                Icon {
                    x: root.mirrored ? parent.width - 20 - width : 20
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "live_tv"
                    visible: !logo.visible
                    color: Material.hintTextColor
                }
                // The channel keeps an archive of its past programmes.
                Icon {
                    objectName: "guideArchiveMark"
                    x: root.mirrored ? 4 : parent.width - width - 4
                    anchors.top: parent.top
                    anchors.topMargin: 4
                    size: 16
                    iconName: "history"
                    color: Theme.archiveColor
                    visible: row.archive === true
                }
                Label {
                    x: root.mirrored ? 22 : 64
                    width: parent.width - 72 - 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.name
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    font.pixelSize: 14
                    font.weight: row.isCurrentRow ? Font.Bold : Font.Normal
                }
            }

            Item {
                id: strip
                x: root.mirrored ? 0 : root.channelWidth
                width: root.stripWidth
                height: parent.height
                clip: true
                // The programmes in view, drawn by one item per row.
                GuideRowView {
                    id: cells
                    anchors.fill: parent
                    visible: row.status === "ready"
                    cells: row.status === "ready" ? row.cells : []
                    origin: root.guide.origin
                    pixelsPerSecond: root.pixelsPerSecond
                    timeX: root.timeX
                    mirrored: root.mirrored
                    now: root.guide.now
                    currentStart: row.isCurrentRow ? root.guide.currentStart : -1
                    cellColor: root.cellColor
                    onAirColor: root.onAirColor
                    currentColor: root.currentColor
                    textColor: Material.foreground
                    archiveColor: Theme.archiveColor
                }
                // The focused programme's frame.
                Rectangle {
                    objectName: visible ? "guideCurrentCell" : "guideCellFrame"
                    readonly property string title: root.guide.current.title || ""
                    readonly property real from: Math.max(root.guide.currentStart, root.guide.origin)
                    visible: row.isCurrentRow && row.status === "ready" && root.guide.currentStart >= 0
                    x: root.stripX((from - root.guide.origin) * root.pixelsPerSecond - root.timeX, width)
                    y: 2
                    width: Math.max(1, (root.guide.current.stop - from) * root.pixelsPerSecond - 2)
                    height: root.rowHeight - 4
                    color: "transparent"
                    border.color: Material.accentColor
                    border.width: keys.activeFocus ? 3 : 0
                }
                // A channel the guide does not know, or with nothing in these hours.
                Rectangle {
                    objectName: "noProgrammeCell"
                    visible: row.status === "none" || row.status === "empty"
                    x: root.mirrored ? 2 : 0
                    y: 2
                    width: parent.width - 2
                    height: root.rowHeight - 4
                    radius: 4
                    color: row.isCurrentRow ? root.currentColor : root.cellColor
                    border.color: Material.accentColor
                    border.width: row.isCurrentRow && keys.activeFocus ? 3 : 0
                    Text {
                        x: root.mirrored ? parent.width - 12 - width : 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("guide_grid_no_information")
                        color: Material.secondaryTextColor
                        font.pixelSize: 14
                    }
                }
                // The focused time on a row that has programmes, but none then.
                Rectangle {
                    visible: row.isCurrentRow && row.status !== "none" && row.status !== "empty"
                             && root.guide.currentStart < 0
                    x: root.stripX((root.guide.cursor - root.guide.origin) * root.pixelsPerSecond - root.timeX,
                                   width)
                    y: 2
                    width: 1800 * root.pixelsPerSecond - 2
                    height: root.rowHeight - 4
                    radius: 4
                    color: "transparent"
                    border.color: Material.accentColor
                    border.width: keys.activeFocus ? 3 : 1
                }
                // One handler per row, not per cell: a click focuses the programme under it and plays.
                TapHandler {
                    onTapped: function(point) {
                        const u = root.mirrored ? root.stripWidth - point.position.x : point.position.x
                        const at = root.guide.origin + (u + root.timeX) / root.pixelsPerSecond
                        root.guide.setCursor(row.index, row.status === "ready" ? at : root.guide.cursor)
                        keys.forceActiveFocus()
                        root.activated(row.index)
                    }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Material.dividerColor
            }
        }
    }

    // The current time across ruler and rows.
    Rectangle {
        objectName: "guideNowLine"
        readonly property real u: (root.guide.now - root.guide.origin) * root.pixelsPerSecond - root.timeX
        readonly property real at: root.mirrored ? root.stripWidth - u : root.channelWidth + u
        x: at - 1
        y: 0
        z: 4
        width: 2
        height: rows.y + rows.height
        color: "#E53935"
        visible: u >= 0 && u <= root.stripWidth
    }

    // Mirrored by hand like the strip above it: the later hours towards the left.
    ScrollBar {
        id: hbar
        objectName: "guideTimeBar"
        LayoutMirroring.enabled: false
        anchors.left: parent.left
        anchors.leftMargin: root.mirrored ? 0 : root.channelWidth
        anchors.right: parent.right
        anchors.rightMargin: root.mirrored ? root.channelWidth : 0
        anchors.bottom: parent.bottom
        orientation: Qt.Horizontal
        policy: ScrollBar.AlwaysOn
        size: root.stripWidth / root.contentWidth
        position: root.mirrored ? 1 - size - root.timeX / root.contentWidth : root.timeX / root.contentWidth
        onPositionChanged: {
            if (pressed)
                root.scrollTo((root.mirrored ? 1 - size - position : position) * root.contentWidth)
        }
    }
}
