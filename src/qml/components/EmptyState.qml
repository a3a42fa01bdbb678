import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A body with nothing to show: a grey icon and, when given, a grey message.
Item {
    id: root
    objectName: "emptyState"
    property string iconName: "video_library"
    property string message
    property int iconSize: 64

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 480)
        spacing: 12
        Icon {
            Layout.alignment: Qt.AlignHCenter
            iconName: root.iconName
            size: root.iconSize
            color: "#9E9E9E"
        }
        Label {
            objectName: "emptyMessage"
            visible: root.message !== ""
            Layout.fillWidth: true
            text: root.message
            color: "#9E9E9E"
            font.pixelSize: 16
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
