import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvina
import Orvina.App
import Orvina.Playlists

// Creates an Xtream playlist on the provider's server after checking the credentials.
Page {
    id: root
    objectName: "newXtreamCodePlaylistScreen"
    required property PlaylistController controller

    property bool obscurePassword: true
    readonly property bool isFormFilled: nameField.text.trim() !== "" && usernameField.text.trim() !== ""
                                         && passwordField.text.trim() !== ""
    property bool validated: false
    Component.onCompleted: controller.checkPasswordStorage()

    // Checks shown under the fields once the form has been validated.
    function nameError(v) {
        const t = v.trim()
        return t === "" ? qsTrId("playlist_name_required") : t.length < 2 ? qsTrId("playlist_name_min_2") : ""
    }
    function usernameError(v) {
        const t = v.trim()
        return t === "" ? qsTrId("username_required") : t.length < 3 ? qsTrId("username_min_3") : ""
    }
    function passwordError(v) {
        // The length counts the untrimmed text.
        return v.trim() === "" ? qsTrId("password_required") : v.length < 3 ? qsTrId("password_min_3") : ""
    }
    function savePlaylist() {
        validated = true
        if (nameError(nameField.text) || usernameError(usernameField.text) || passwordError(passwordField.text))
            return
        controller.clearError()
        credentialCheck.run(nameField.text.trim(), usernameField.text.trim(), passwordField.text.trim())
    }

    CredentialCheck {
        id: credentialCheck
        onFinished: function(ok) {
            if (!ok) {
                root.controller.setError(qsTrId("invalid_credentials"))
                return
            }
            root.controller.create(nameField.text, usernameField.text, passwordField.text)
        }
    }
    Connections {
        target: root.controller
        function onPlaylistCreated(playlist) {
            Navigation.replaceTop("loader/XtreamCodeDataLoaderScreen.qml", { playlistId: playlist.id, refreshAll: false })
        }
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "backButton"
                icon.source: Theme.backIcon
                onClicked: Navigation.pop()
            }
            Label { text: "Orvina"; font.pixelSize: 20; font.weight: Font.Bold; Layout.fillWidth: true }
        }
    }
    Keys.onEscapePressed: Navigation.pop()

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 48
        clip: true
        ColumnLayout {
            id: form
            width: Math.min(parent.width - 48, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            spacing: 20

            // Header
            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 72; height: 72; radius: 18
                    color: Theme.seed
                    Icon { anchors.centerIn: parent; iconName: "stream"; size: 40; color: "white" }
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: "Orvina"
                    font.pixelSize: 30
                    font.weight: Font.Bold
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: form.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("xtream_code_description")
                    opacity: 0.7
                }
            }

            FormField {
                id: nameField
                objectName: "playlistNameField"
                Layout.fillWidth: true
                label: qsTrId("playlist_name")
                hint: qsTrId("playlist_name_placeholder")
                iconName: "playlist_add"
                errorText: root.validated ? root.nameError(text) : ""
                field.focus: true
                field.KeyNavigation.tab: usernameField.field
                onAccepted: root.savePlaylist()
            }
            FormField {
                id: usernameField
                objectName: "usernameField"
                Layout.fillWidth: true
                label: qsTrId("username")
                hint: qsTrId("username_placeholder")
                iconName: "person"
                errorText: root.validated ? root.usernameError(text) : ""
                field.KeyNavigation.tab: passwordField.field
                onAccepted: root.savePlaylist()
            }
            FormField {
                id: passwordField
                objectName: "passwordField"
                Layout.fillWidth: true
                label: qsTrId("password")
                hint: qsTrId("password_placeholder")
                iconName: "lock"
                echoMode: root.obscurePassword ? TextInput.Password : TextInput.Normal
                errorText: root.validated ? root.passwordError(text) : ""
                field.KeyNavigation.tab: saveButton
                onAccepted: root.savePlaylist()
                trailing: ToolButton {
                    objectName: "togglePasswordButton"
                    icon.source: Qt.resolvedUrl("../icons/" + (root.obscurePassword ? "visibility" : "visibility_off") + ".svg")
                    onClicked: root.obscurePassword = !root.obscurePassword
                }
            }

            Button {
                id: saveButton
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                highlighted: true
                enabled: !root.controller.isLoading && root.isFormFilled
                text: root.controller.isLoading ? qsTrId("submitting") : qsTrId("submit_create_playlist")
                icon.source: root.controller.isLoading ? "" : Qt.resolvedUrl("../icons/save.svg")
                onClicked: root.savePlaylist()
                Keys.onReturnPressed: root.savePlaylist()
                Keys.onEnterPressed: root.savePlaylist()
                BusyIndicator {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    height: 24; width: 24
                    running: root.controller.isLoading
                    visible: running
                }
            }

            Frame {
                objectName: "errorCard"
                Layout.fillWidth: true
                visible: root.controller.errorMessage !== ""
                background: Rectangle { radius: 12; color: "#FFEBEE"; border.color: "#EF9A9A" }
                RowLayout {
                    anchors.fill: parent
                    spacing: 12
                    Icon { iconName: "error"; color: "#F44336" }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Label { text: qsTrId("error_occurred"); font.weight: Font.Bold; color: "#B71C1C" }
                        Label {
                            objectName: "errorCardMessage"
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: root.controller.errorMessage
                            color: "#B71C1C"
                        }
                    }
                }
            }

            Frame {
                objectName: "infoCard"
                Layout.fillWidth: true
                background: Rectangle { radius: 12; color: "#E3F2FD"; border.color: "#90CAF9" }
                RowLayout {
                    anchors.fill: parent
                    spacing: 12
                    Icon { iconName: "info"; color: "#1976D2" }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Label { text: qsTrId("info"); font.weight: Font.Bold; color: "#0D47A1" }
                        Label {
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: qsTrId("all_datas_are_stored_in_device")
                            color: "#0D47A1"
                        }
                        Label {
                            objectName: "passwordStorageNotice"
                            Layout.fillWidth: true
                            visible: root.controller.passwordKeptInDatabase
                            wrapMode: Text.WordWrap
                            text: qsTrId("password_kept_in_database")
                            color: "#0D47A1"
                        }
                    }
                }
            }
        }
    }
}
