import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Orvina
import Orvina.Playlists

// Adds an M3U playlist from an http(s) address or a file on this computer. The list is read first and
// the playlist stored only after the loader has built its catalogue.
Page {
    id: root
    objectName: "newM3uPlaylistScreen"
    required property PlaylistController controller
    property bool validated: false
    readonly property bool isFormFilled: nameField.text.trim() !== "" && sourceField.text.trim() !== ""

    function nameError(v) {
        const t = v.trim()
        return t === "" ? qsTrId("playlist_name_required") : t.length < 2 ? qsTrId("playlist_name_min_2") : ""
    }
    function sourceError(v) {
        const key = creator.sourceError(v)
        return key === "" ? "" : qsTrId(key)
    }
    function savePlaylist() {
        validated = true
        if (creator.running || nameError(nameField.text) || sourceError(sourceField.text))
            return
        // Shown before the start: a reader that fails at once reports before start() returns.
        loadingDialog.open()
        if (!creator.start(nameField.text, sourceField.text))
            loadingDialog.close()
    }

    M3uPlaylistCreator {
        id: creator
        controller: root.controller
        onReady: function(loader) {
            loadingDialog.close()
            Navigation.push("loader/M3uDataLoaderScreen.qml", { controller: loader, creator: creator })
        }
        onFailed: loadingDialog.close()
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "backButton"
                icon.source: Theme.backIcon
                focusPolicy: Qt.NoFocus
                onClicked: Navigation.pop()
            }
            Label { text: qsTrId("m3u_playlist"); font.pixelSize: 20; font.weight: Font.Bold; Layout.fillWidth: true }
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

            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 72; height: 72; radius: 18
                    color: "#4CAF50"
                    Icon { anchors.centerIn: parent; iconName: "playlist_play"; size: 40; color: "white" }
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("m3u_playlist")
                    font.pixelSize: 30
                    font.weight: Font.Bold
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: form.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("m3u_description")
                    opacity: 0.7
                }
            }

            FormField {
                id: nameField
                objectName: "m3uNameField"
                Layout.fillWidth: true
                label: qsTrId("playlist_name")
                hint: qsTrId("playlist_name_placeholder")
                iconName: "playlist_add"
                errorText: root.validated ? root.nameError(text) : ""
                field.focus: true
                field.KeyNavigation.tab: sourceField.field
                onAccepted: root.savePlaylist()
            }
            FormField {
                id: sourceField
                objectName: "m3uSourceField"
                Layout.fillWidth: true
                label: qsTrId("m3u_source")
                hint: qsTrId("m3u_source_placeholder")
                iconName: "wifi"
                errorText: root.validated ? root.sourceError(text) : ""
                field.KeyNavigation.tab: chooseFileButton
                onAccepted: root.savePlaylist()
                trailing: Button {
                    id: chooseFileButton
                    objectName: "chooseFileButton"
                    text: qsTrId("m3u_choose_file")
                    flat: true
                    KeyNavigation.tab: saveButton
                    Keys.onReturnPressed: fileDialog.open()
                    onClicked: fileDialog.open()
                }
            }

            Button {
                id: saveButton
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                highlighted: true
                enabled: !creator.running && root.isFormFilled
                text: qsTrId("submit_create_playlist")
                icon.source: Qt.resolvedUrl("../icons/save.svg")
                onClicked: root.savePlaylist()
                Keys.onReturnPressed: root.savePlaylist()
                Keys.onEnterPressed: root.savePlaylist()
            }

            Frame {
                objectName: "errorCard"
                Layout.fillWidth: true
                visible: creator.error !== ""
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
                            text: creator.error
                            color: "#B71C1C"
                        }
                    }
                }
            }

            Frame {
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
                    }
                }
            }
        }
    }

    FileDialog {
        id: fileDialog
        objectName: "m3uFileDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: ["M3U (*.m3u *.m3u8)"]
        onAccepted: {
            const path = creator.localFilePath(selectedFile)
            if (path === "") {
                fileErrorBar.show(qsTrId("file_selection_error"), "#D32F2F")
                return
            }
            sourceField.text = path
            saveButton.forceActiveFocus()
        }
    }
    LoadingDialog { id: loadingDialog; parent: Overlay.overlay; message: qsTrId("loading_m3u") }
    MessageBar { id: fileErrorBar; objectName: "fileSelectionErrorBar"; durationMs: 4000 }
}
