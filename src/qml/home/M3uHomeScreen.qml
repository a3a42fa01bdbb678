import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina
import Orvina.Browse
import Orvina.Guide

// The home of an M3U playlist: History, All and Settings.
Page {
    id: root
    objectName: "m3UHomeScreen"

    M3UHomeController { id: controller }
    property alias controller: controller
    // The playlist's groups of live entries, for the programme guide.
    GuideCategories { id: liveCategories }
    function openGuide() {
        const first = liveCategories.categories[0]
        if (first)
            Navigation.push("epg/GuideScreen.qml", { section: first, rememberCategory: true })
    }

    readonly property real windowWidth: ApplicationWindow.window ? ApplicationWindow.window.width : width
    readonly property bool desktop: ResponsiveHelper.desktopOrTV(windowWidth)
    readonly property var navItems: [
        { label: qsTrId("history"), icon: "history" },
        { label: qsTrId("all"), icon: "playlist_play" },
        { label: qsTrId("settings"), icon: "settings" }
    ]

    ColumnLayout {
        objectName: "m3uLoading"
        anchors.centerIn: parent
        visible: controller.isLoading
        spacing: 16
        BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: parent.visible }
        Label { Layout.alignment: Qt.AlignHCenter; text: qsTrId("loading_lists") }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        visible: !controller.isLoading
        NavigationRail {
            objectName: "navigationRail"
            visible: root.desktop
            Layout.fillHeight: true
            Layout.preferredWidth: width
            wide: ResponsiveHelper.railExtended(root.width)
            items: root.navItems
            currentIndex: controller.pageIndex
            onTapped: function(index) { controller.onNavigationTap(index) }
        }
        StackLayout {
            objectName: "homePages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: controller.pageIndex
            Loader {
                objectName: "historyPage"
                property string key: "watch_history_" + controller.pageIndex
                onKeyChanged: { active = false; active = true }
                source: Qt.resolvedUrl("../history/WatchHistoryScreen.qml")
            }
            M3uItemsScreen {
                objectName: "allPage"
                model: controller.items
                onEntryActivated: function(row) { Navigation.openContent(controller.items.openEntry(row)) }
                showGuide: liveCategories.categories.length > 0
                onGuideRequested: root.openGuide()
            }
            M3uPlaylistSettingsScreen {
                objectName: "settingsPage"
            }
        }
    }

    // The guide refreshes behind the home screen when it is older than a day.
    header: GuideStatusBar {}
    Component.onCompleted: Guide.refreshIfStale()

    footer: BottomNavBar {
        objectName: "bottomNavBar"
        visible: !root.desktop && !controller.isLoading
        height: visible ? 64 : 0
        items: root.navItems
        currentIndex: controller.pageIndex
        onTapped: function(index) { controller.onNavigationTap(index) }
    }

    // The settings page, with its language choice, one keystroke away from every page of the home.
    Shortcut {
        sequence: "Ctrl+,"
        enabled: root.visible
        onActivated: controller.onNavigationTap(root.navItems.length - 1)
    }
}
