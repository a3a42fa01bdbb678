import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A filter chip: outlined when off; when chosen a tinted fill, a check mark and bold text in the
// page's own text colour, readable on light and dark themes. The keyboard focus is a separate ring
// around the chip, so a focused chip never looks like a chosen one.
AbstractButton {
    id: chip
    property bool selected: false
    readonly property bool dark: Material.theme === Material.Dark
    readonly property color tint: dark ? "#90CAF9" : "#1565C0"

    implicitHeight: 34
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    leftPadding: 12
    rightPadding: 14
    focusPolicy: Qt.StrongFocus
    font.capitalization: Font.MixedCase
    Accessible.role: Accessible.CheckBox
    Accessible.checked: selected

    background: Rectangle {
        radius: 8
        color: chip.selected ? Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, chip.dark ? 0.24 : 0.14)
             : chip.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.12) : "transparent"
        border.width: 1
        border.color: chip.selected ? chip.tint : Qt.rgba(0.5, 0.5, 0.5, 0.6)

        Rectangle {
            objectName: "chipFocusRing"
            anchors.fill: parent
            anchors.margins: -4
            radius: 11
            color: "transparent"
            border.width: 2
            border.color: Material.accentColor
            visible: chip.activeFocus
        }
    }

    contentItem: Row {
        spacing: 6
        Text {
            objectName: "chipCheck"
            visible: chip.selected
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2713"
            color: chip.tint
            font.pixelSize: 15
            font.weight: Font.Bold
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            font: chip.font
            color: chip.Material.foreground
        }
    }
}
