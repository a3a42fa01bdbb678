import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina

// A panel on the right of the picture over a light scrim: a third of the width, 200 to 400 px, a
// header with its title, optional extras and a close button, and the panel's body below.
FocusScope {
    id: root
    property string title
    property string panelName
    property alias titleName: titleLabel.objectName
    property alias closeName: closeButton.objectName
    // Before the close button, e.g. a back arrow or a counter.
    property alias headerLeading: leading.data
    property alias headerTrailing: trailing.data
    default property alias body: bodyHolder.data
    signal closeRequested()

    Keys.onEscapePressed: closeRequested()

    Rectangle {
        anchors.fill: parent
        color: "#4d000000"
        MouseArea { anchors.fill: parent; onClicked: root.closeRequested() }
    }
    Rectangle {
        objectName: root.panelName
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: Math.max(200, Math.min(400, root.width / 3))
        color: "#f2000000"
        MouseArea { anchors.fill: parent } // taps inside stay inside
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 12
                spacing: 4
                RowLayout { id: leading; spacing: 4 }
                Label {
                    id: titleLabel
                    Layout.fillWidth: true
                    text: root.title
                    horizontalAlignment: Text.AlignLeft
                    color: "white"
                    font.pixelSize: 18
                    font.bold: true
                    elide: Text.ElideRight
                }
                RowLayout { id: trailing; spacing: 4 }
                PlayerButton { id: closeButton; iconName: "close"; onClicked: root.closeRequested() }
            }
            Item {
                id: bodyHolder
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
