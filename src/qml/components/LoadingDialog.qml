import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// Modal progress dialog: a click outside does not close it; the caller closes it when done.
Popup {
    id: root
    objectName: "loadingDialog"
    property string message

    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    padding: 24
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.54) }

    background: Rectangle {
        color: "white"
        radius: 16
        layer.enabled: true
        border.color: Qt.rgba(0, 0, 0, 0.08)
    }

    contentItem: ColumnLayout {
        spacing: 16
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: root.visible
            Material.accent: Material.primary
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 320
            text: root.message
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 16
            font.weight: Font.Medium
            color: "#424242"
        }
    }
}
