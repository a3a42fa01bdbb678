import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQml.Models
import Orvina
import Orvina.App
import Orvina.Browse
import Orvina.Settings
import Orvina.Guide

// The general settings of the current playlist: back to the playlist list, refresh, the category
// visibility screen (Xtream), the player switches and the version.
ColumnLayout {
    id: root
    required property PlaylistSettingsController playlistSettings
    // Where the M3U refresh shows its progress and messages: the settings page.
    property Item overlayParent: root

    spacing: 8
    Component.onCompleted: root.playlistSettings.loadSettings()

    function leaveForPlaylistList() {
        root.playlistSettings.forgetLastPlaylist()
        Navigation.replaceTop("playlists/PlaylistScreen.qml")
    }
    function refreshPlaylist() {
        if (root.playlistSettings.isXtream) {
            Navigation.replaceTop("loader/XtreamCodeDataLoaderScreen.qml",
                                  { playlistId: root.playlistSettings.playlistId, refreshAll: true })
        } else if (refreshFlow.needsFile()) {
            fileDialog.open()
        } else {
            refreshFlow.run("")
        }
    }
    // "" stands for the system's language; the others are named in their own language.
    readonly property var languageChoices: [{ code: "", name: qsTrId("language_system") }, ...LocaleProvider.languages]
    function languageName(code) {
        const choice = languageChoices.find(c => c.code === code)
        return choice ? choice.name : languageChoices[0].name
    }
    function openLanguageMenu() {
        languageMenu.open()
        languageMenu.currentIndex = Math.max(0, languageChoices.findIndex(c => c.code === LocaleProvider.locale))
    }
    function chooseLanguage(code) {
        LocaleProvider.setLocale(code)
        languageEntry.forceActiveFocus()
    }
    function openCategorySettings() {
        Navigation.push("settings/CategorySettingsScreen.qml", {
            closedWith: function(changed) {
                if (changed)
                    root.refreshPlaylist()
            }
        })
    }

    BusyIndicator {
        objectName: "settingsLoading"
        Layout.alignment: Qt.AlignHCenter
        visible: root.playlistSettings.isLoading
        running: visible
    }

    Frame {
        Layout.fillWidth: true
        visible: !root.playlistSettings.isLoading
        padding: 4
        SettingsEntry {
            id: playlistListEntry
            objectName: "playlistListEntry"
            width: parent.width
            iconName: "home"
            title: qsTrId("playlist_list")
            KeyNavigation.down: refreshEntry
            onClicked: root.leaveForPlaylistList()
        }
    }

    SectionTitleWidget { visible: !root.playlistSettings.isLoading; title: qsTrId("general_settings") }
    Frame {
        Layout.fillWidth: true
        visible: !root.playlistSettings.isLoading
        padding: 4
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            SettingsEntry {
                id: refreshEntry
                objectName: "refreshContentEntry"
                iconName: "refresh"
                title: qsTrId("refresh_contents")
                trailingIcon: "download"
                enabled: !refreshFlow.running
                KeyNavigation.up: playlistListEntry
                KeyNavigation.down: hideEntry.visible ? hideEntry : guideEntry
                onClicked: root.refreshPlaylist()
            }
            MenuSeparator { Layout.fillWidth: true; visible: hideEntry.visible }
            SettingsEntry {
                id: hideEntry
                objectName: "hideCategoriesEntry"
                visible: root.playlistSettings.isXtream
                iconName: "visibility_off"
                title: qsTrId("hide_category")
                KeyNavigation.up: refreshEntry
                KeyNavigation.down: guideEntry
                onClicked: root.openCategorySettings()
            }
            MenuSeparator { Layout.fillWidth: true }
            // The programme guide refreshes by itself once a day; this asks for it now.
            SettingsEntry {
                id: guideEntry
                objectName: "guideRefreshEntry"
                iconName: "event"
                title: qsTrId("guide_retry")
                subtitle: Guide.refreshing
                          ? Guide.statusText + (Guide.progress >= 0 ? " " + Math.round(Guide.progress * 100) + "%" : "")
                          : Guide.errorText
                trailingIcon: "download"
                // Stays in the keyboard order while a refresh runs; the service ignores a second one.
                KeyNavigation.up: hideEntry.visible ? hideEntry : refreshEntry
                KeyNavigation.down: languageEntry
                onClicked: Guide.refresh()
            }
            MenuSeparator { Layout.fillWidth: true }
            // The interface language: the system's, or one of ours named in itself. It applies at once.
            SettingsEntry {
                id: languageEntry
                objectName: "languageEntry"
                iconName: "language"
                title: qsTrId("language")
                subtitle: root.languageName(LocaleProvider.locale)
                KeyNavigation.up: guideEntry
                KeyNavigation.down: backgroundPlaySwitch.toggle
                onClicked: root.openLanguageMenu()
                Menu {
                    id: languageMenu
                    objectName: "languageMenu"
                    y: languageEntry.height
                    Instantiator {
                        model: root.languageChoices
                        delegate: MenuItem {
                            required property var modelData
                            objectName: "language_" + (modelData.code === "" ? "system" : modelData.code)
                            text: modelData.name
                            checkable: true
                            checked: modelData.code === LocaleProvider.locale
                            // After the menu has closed: the switch rebuilds every text, this menu's too.
                            onTriggered: Qt.callLater(root.chooseLanguage, modelData.code)
                        }
                        onObjectAdded: (index, object) => languageMenu.insertItem(index, object)
                        onObjectRemoved: (index, object) => languageMenu.removeItem(object)
                    }
                }
            }
        }
    }

    SectionTitleWidget { visible: !root.playlistSettings.isLoading; title: qsTrId("player_settings") }
    Frame {
        objectName: "playerSettingsCard"
        Layout.fillWidth: true
        visible: !root.playlistSettings.isLoading
        padding: 4
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            SettingsSwitch {
                id: backgroundPlaySwitch
                objectName: "backgroundPlay"
                iconName: "play"
                title: qsTrId("continue_on_background")
                description: qsTrId("continue_on_background_description")
                value: root.playlistSettings.backgroundPlay
                toggle.KeyNavigation.up: languageEntry
                toggle.KeyNavigation.down: autoPlayChoice
                onToggled: function(value) { root.playlistSettings.saveBackgroundPlay(value) }
            }
            MenuSeparator { Layout.fillWidth: true }
            // What starts by itself when an episode or a film ends.
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                spacing: 16
                Icon { iconName: "skip_next"; size: 22; color: "#616161" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label { Layout.fillWidth: true; text: qsTrId("autoplay_next"); font.pixelSize: 15; wrapMode: Text.WordWrap }
                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("autoplay_next_description")
                        font.pixelSize: 13
                        opacity: 0.7
                        wrapMode: Text.WordWrap
                    }
                }
                ComboBox {
                    id: autoPlayChoice
                    objectName: "autoPlayNextChoice"
                    readonly property var choices: ["episodes", "all", "off"]
                    Layout.preferredWidth: 240
                    focusPolicy: Qt.StrongFocus
                    model: [qsTrId("autoplay_next_episodes"), qsTrId("autoplay_next_all"), qsTrId("autoplay_next_off")]
                    currentIndex: Math.max(0, choices.indexOf(root.playlistSettings.autoPlayNext))
                    KeyNavigation.up: backgroundPlaySwitch.toggle
                    KeyNavigation.down: timeshiftChoice
                    onActivated: function(index) { root.playlistSettings.saveAutoPlayNext(choices[index]) }
                    background: Rectangle {
                        implicitHeight: 40
                        color: "transparent"
                        border.width: autoPlayChoice.activeFocus ? 2 : 1
                        border.color: autoPlayChoice.activeFocus ? Theme.seed : Qt.rgba(0.5, 0.5, 0.5, 0.5)
                        radius: 6
                    }
                }
            }
            MenuSeparator { Layout.fillWidth: true }
            // How much of a live channel is kept for pausing and rewinding it.
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                spacing: 16
                Icon { iconName: "pause"; size: 22; color: "#616161" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label { Layout.fillWidth: true; text: qsTrId("timeshift_window"); font.pixelSize: 15; wrapMode: Text.WordWrap }
                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("timeshift_window_description")
                        font.pixelSize: 13
                        opacity: 0.7
                        wrapMode: Text.WordWrap
                    }
                }
                ComboBox {
                    id: timeshiftChoice
                    objectName: "timeshiftChoice"
                    readonly property var choices: [0, 10, 30, 60, 120]
                    Layout.preferredWidth: 240
                    focusPolicy: Qt.StrongFocus
                    model: choices.map(minutes => minutes === 0 ? qsTrId("timeshift_off") : minutes + " " + qsTrId("minutes"))
                    currentIndex: Math.max(0, choices.indexOf(root.playlistSettings.liveTimeshiftMinutes))
                    KeyNavigation.up: autoPlayChoice
                    onActivated: function(index) { root.playlistSettings.saveLiveTimeshiftMinutes(choices[index]) }
                    background: Rectangle {
                        implicitHeight: 40
                        color: "transparent"
                        border.width: timeshiftChoice.activeFocus ? 2 : 1
                        border.color: timeshiftChoice.activeFocus ? Theme.seed : Qt.rgba(0.5, 0.5, 0.5, 0.5)
                        radius: 6
                    }
                }
            }
            // The gesture switches drive a touch player; on the desktop they keep their stored values.
            Repeater {
                model: root.playlistSettings.touchPlatform ? [
                    { key: "brightness_gesture", icon: "visibility", value: root.playlistSettings.brightnessGesture },
                    { key: "volume_gesture", icon: "volume_up", value: root.playlistSettings.volumeGesture },
                    { key: "seek_gesture", icon: "skip_next", value: root.playlistSettings.seekGesture },
                    { key: "speed_up_on_long_press", icon: "play", value: root.playlistSettings.speedUpOnLongPress },
                    { key: "seek_on_double_tap", icon: "skip_previous", value: root.playlistSettings.seekOnDoubleTap }
                ] : []
                ColumnLayout {
                    id: gesture
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 0
                    MenuSeparator { Layout.fillWidth: true }
                    SettingsSwitch {
                        objectName: gesture.modelData.key
                        iconName: gesture.modelData.icon
                        title: qsTrId(gesture.modelData.key)
                        description: qsTrId(gesture.modelData.key + "_description")
                        value: gesture.modelData.value
                        onToggled: function(value) { root.playlistSettings.saveGesture(gesture.modelData.key, value) }
                    }
                }
            }
        }
    }

    SectionTitleWidget { visible: !root.playlistSettings.isLoading; title: qsTrId("about") }
    Frame {
        Layout.fillWidth: true
        visible: !root.playlistSettings.isLoading
        padding: 4
        SettingsEntry {
            objectName: "appVersionEntry"
            width: parent.width
            focusPolicy: Qt.NoFocus
            iconName: "info"
            title: qsTrId("app_version")
            subtitle: root.playlistSettings.appVersion !== "" ? root.playlistSettings.appVersion : qsTrId("loading")
            trailingIcon: ""
        }
    }

    FileDialog {
        id: fileDialog
        objectName: "m3uFileDialog"
        fileMode: FileDialog.OpenFile
        nameFilters: ["M3U (*.m3u *.m3u8)"]
        onAccepted: {
            const path = root.playlistSettings.localFilePath(selectedFile)
            if (path === "")
                fileErrorBar.show(qsTrId("file_selection_error"), "#D32F2F")
            else
                refreshFlow.run(path)
        }
    }
    M3uRefreshFlow { id: refreshFlow; parent: root.overlayParent }
    MessageBar { id: fileErrorBar; objectName: "fileSelectionErrorBar"; parent: root.overlayParent; durationMs: 4000 }
}
