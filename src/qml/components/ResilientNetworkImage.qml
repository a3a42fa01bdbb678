import QtQuick

// One network picture that gives up on a silent address: a placeholder while it loads, the next
// candidate after a failure or a 4-second stall, and the error display when none is left.
Item {
    id: root
    property var candidates: []
    property int fillMode: Image.PreserveAspectCrop
    property int verticalAlignment: Image.AlignVCenter
    // The height the picture really covers once shown (fitted pictures leave bands); 0 before.
    readonly property real paintedHeight: image.status === Image.Ready ? image.paintedHeight : 0
    property Component placeholder
    property Component errorDisplay
    property int stallTimeoutMs: 4000

    property int candidateIndex: 0
    property bool switching: false
    readonly property bool hasCandidates: candidates && candidates.length > 0
    readonly property string currentSource: hasCandidates && candidateIndex < candidates.length
                                            ? candidates[candidateIndex] : ""
    readonly property bool failed: !hasCandidates || (image.status === Image.Error && isLastCandidate)
    readonly property bool isLastCandidate: !hasCandidates || candidateIndex >= candidates.length - 1
    readonly property int status: image.status

    onCandidatesChanged: { candidateIndex = 0; switching = false; stallTimer.stop() }

    Image {
        id: image
        objectName: "networkImage"
        anchors.fill: parent
        source: root.currentSource
        fillMode: root.fillMode
        verticalAlignment: root.verticalAlignment
        asynchronous: true
        cache: true
        sourceSize.width: root.width > 0 ? root.width * 2 : undefined
        visible: status === Image.Ready
        onProgressChanged: if (status === Image.Loading) stallTimer.restart()
        onStatusChanged: {
            if (status === Image.Loading)
                stallTimer.restart()
            else
                stallTimer.stop()
            if (status === Image.Error)
                root.moveToNext()
        }
    }

    Timer {
        id: stallTimer
        interval: root.stallTimeoutMs
        onTriggered: root.moveToNext()
    }

    function moveToNext() {
        if (switching || isLastCandidate)
            return
        switching = true
        stallTimer.stop()
        Qt.callLater(function() {
            if (!root.visible && !root.parent)
                return
            root.candidateIndex += 1
            root.switching = false
        })
    }

    Loader {
        anchors.fill: parent
        active: image.status !== Image.Ready
        sourceComponent: root.failed ? root.errorDisplay : root.placeholder
    }

    Component.onDestruction: stallTimer.stop()
}
