import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina

// A switch row: symbol, title, description and the switch, which takes the keyboard focus.
ItemDelegate {
    id: root
    property string iconName
    property string title
    property string description
    // What the switch shows; the owner sets it after storing what the user asked for.
    property bool value
    property alias toggle: toggle
    // The user asks for a new value.
    signal toggled(bool value)

    function flip() {
        root.toggled(!root.value)
    }

    Layout.fillWidth: true
    padding: 8
    focusPolicy: Qt.NoFocus
    onClicked: flip()
    background: Rectangle {
        color: root.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.1) : "transparent"
        border.width: toggle.activeFocus ? 2 : 0
        border.color: Theme.seed
        radius: 6
    }
    contentItem: RowLayout {
        spacing: 16
        Icon { iconName: root.iconName; size: 22; color: "#616161" }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label { Layout.fillWidth: true; text: root.title; font.pixelSize: 15; wrapMode: Text.WordWrap }
            Label {
                Layout.fillWidth: true
                visible: root.description !== ""
                text: root.description
                font.pixelSize: 13
                opacity: 0.7
                wrapMode: Text.WordWrap
            }
        }
        Switch {
            id: toggle
            objectName: root.objectName + "Switch"
            focusPolicy: Qt.StrongFocus
            checked: root.value
            Keys.onReturnPressed: root.flip()
            Keys.onEnterPressed: root.flip()
            onToggled: {
                const asked = checked
                // The owner's value decides what is shown, so the binding comes back at once.
                checked = Qt.binding(function() { return root.value })
                root.toggled(asked)
            }
        }
    }
}
