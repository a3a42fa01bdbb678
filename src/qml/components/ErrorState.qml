import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A body whose load failed: a red icon, the message in red and, when wanted, a retry button.
Item {
    id: root
    objectName: "errorState"
    property string message
    property string retryText
    signal retry()
    readonly property alias retryButton: retryButton

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 560)
        spacing: 12
        Icon {
            Layout.alignment: Qt.AlignHCenter
            iconName: "error"
            size: 56
            color: "#F44336"
        }
        Label {
            objectName: "errorMessage"
            Layout.fillWidth: true
            text: root.message
            color: "#F44336"
            font.pixelSize: 16
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            id: retryButton
            objectName: "retryButton"
            visible: root.retryText !== ""
            Layout.alignment: Qt.AlignHCenter
            text: root.retryText
            focus: visible
            onClicked: root.retry()
            Keys.onReturnPressed: root.retry()
            Keys.onEnterPressed: root.retry()
        }
    }
}
