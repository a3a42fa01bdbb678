import QtQuick
import QtQuick.Controls

// A short message at the bottom of the screen that hides itself.
Rectangle {
    id: root
    property int durationMs: 2000
    property alias text: label.text
    objectName: "messageBar"
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: 24
    width: Math.min(label.implicitWidth + 48, parent ? parent.width - 32 : 400)
    height: 48
    radius: 8
    visible: false
    z: 100

    function show(message, background) {
        label.text = message
        color = background || "#323232"
        visible = true
        hideTimer.restart()
    }
    Label {
        id: label
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: "white"
    }
    Timer { id: hideTimer; interval: root.durationMs; onTriggered: root.visible = false }
}
