import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina
import Orvina.App

// A dense tile: icon, small title, value below; optionally copies its value when tapped.
ItemDelegate {
    id: root
    property string iconName
    property string title
    property string value
    property string copyValue: value      // what a tap copies (the password tile copies the clear text)
    property color valueColor: palette.text
    property bool copyable: false
    property alias trailing: trailingHolder.data
    signal copied()

    Layout.fillWidth: true
    padding: 8
    enabled: true
    hoverEnabled: copyable
    focusPolicy: copyable ? Qt.StrongFocus : Qt.NoFocus

    contentItem: RowLayout {
        spacing: 16
        Icon { iconName: root.iconName; size: 22; color: "#616161" }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label { text: root.title; font.pixelSize: 12; opacity: 0.7 }
            Label {
                objectName: "tileValue"
                Layout.fillWidth: true
                text: root.value
                color: root.valueColor
                font.pixelSize: 15
                elide: Text.ElideRight
            }
        }
        Item { id: trailingHolder; implicitWidth: childrenRect.width; implicitHeight: childrenRect.height }
    }

    onClicked: {
        if (!copyable)
            return
        Clipboard.setText(copyValue)
        copied()
    }
}
