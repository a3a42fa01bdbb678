import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// Asks before a playlist is deleted; Escape cancels.
Dialog {
    id: root
    objectName: "deletePlaylistDialog"
    property string playlistName
    signal confirmed()

    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 48 : 420, 420)
    title: qsTrId("playlist_delete_confirmation_title")
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Label {
        objectName: "deleteDialogMessage"
        width: parent.width
        wrapMode: Text.WordWrap
        text: qsTrId("playlist_delete_confirmation_message").arg(root.playlistName)
    }

    footer: DialogButtonBox {
        Button {
            objectName: "cancelDeleteButton"
            text: qsTrId("cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "confirmDeleteButton"
            text: qsTrId("delete")
            Material.background: "#F44336"
            Material.foreground: "white"
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
    onOpened: footer.contentChildren[1].forceActiveFocus()
    onAccepted: confirmed()
}
