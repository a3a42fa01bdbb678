import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina

// A labelled text field with a leading symbol and its check message below.
ColumnLayout {
    id: root
    property string label
    property string hint
    property string iconName
    property string errorText
    property alias text: field.text
    property alias echoMode: field.echoMode
    property alias field: field
    property alias trailing: trailingHolder.data
    signal accepted()

    spacing: 4
    Label { text: root.label; font.weight: Font.Medium }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Icon { iconName: root.iconName; color: field.activeFocus ? palette.highlight : "#757575" }
        TextField {
            id: field
            Layout.fillWidth: true
            placeholderText: root.hint
            selectByMouse: true
            onAccepted: root.accepted()
        }
        Item { id: trailingHolder; implicitWidth: childrenRect.width; implicitHeight: childrenRect.height }
    }
    Label {
        objectName: "fieldError"
        visible: root.errorText !== ""
        text: root.errorText
        color: "#F44336"
        font.pixelSize: 12
    }
}
