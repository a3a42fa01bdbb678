import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A question before something is deleted: cancel, or the red confirming button.
Dialog {
    id: root
    property string message
    property string confirmText
    signal confirmed()

    parent: Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 420, 420)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    contentItem: Label {
        objectName: root.objectName + "Message"
        text: root.message
        wrapMode: Text.WordWrap
    }
    footer: DialogButtonBox {
        Button {
            objectName: root.objectName + "Cancel"
            text: qsTrId("cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            Keys.onReturnPressed: root.reject()
            Keys.onEnterPressed: root.reject()
        }
        Button {
            id: confirmButton
            objectName: root.objectName + "Confirm"
            text: root.confirmText
            Material.background: "#F44336"
            Material.foreground: "white"
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            Keys.onReturnPressed: root.accept()
            Keys.onEnterPressed: root.accept()
        }
    }
    onOpened: confirmButton.forceActiveFocus()
    onAccepted: confirmed()
}
