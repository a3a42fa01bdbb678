import QtQuick
import QtQuick.Controls.Material

// The mark of the focused control, whatever moved the focus there (arrow keys give no "visual"
// focus reason, so the style's own mark would stay hidden).
Rectangle {
    property real cornerRadius: 8
    anchors.fill: parent
    anchors.margins: -3
    radius: cornerRadius
    color: "transparent"
    border.color: Material.accentColor
    border.width: 3
    visible: parent && parent.activeFocus
    z: 10
}
