import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvina
import Orvina.Browse
import Orvina.Guide

// The home of an Xtream playlist: History, Live, Movies, Series and Settings, kept alive together.
Page {
    id: root
    objectName: "xtreamCodeHomeScreen"

    XtreamCodeHomeController { id: controller }
    property alias controller: controller

    readonly property real windowWidth: ApplicationWindow.window ? ApplicationWindow.window.width : width
    readonly property bool desktop: ResponsiveHelper.desktopOrTV(windowWidth)
    readonly property var navItems: [
        { label: qsTrId("history"), icon: "history" },
        { label: qsTrId("live"), icon: "live_tv" },
        { label: qsTrId("movies_navigation"), icon: "movie" },
        { label: qsTrId("series_plural"), icon: "tv" },
        { label: qsTrId("settings"), icon: "settings" }
    ]
    function pageTitle(index) {
        switch (index) {
        case 0: return qsTrId("history")
        case 1: return qsTrId("live_streams")
        case 2: return qsTrId("movies")
        case 3: return qsTrId("series_plural")
        case 4: return qsTrId("settings")
        default: return "Orvina"
        }
    }
    // On the desktop the title follows the page's content type; on narrow windows the current page.
    function contentTitle(contentType) {
        if (root.desktop)
            return [qsTrId("live_streams"), qsTrId("movies"), qsTrId("series_plural")][contentType]
        return pageTitle(controller.pageIndex)
    }

    function openCategory(section) {
        Navigation.push("category/CategoryDetailScreen.qml", { section: section })
    }
    // The guide on the category last chosen in it, else on the first live category.
    function openGuide() {
        const first = controller.liveSections[0]
        if (first)
            Navigation.push("epg/GuideScreen.qml", {
                section: { categoryId: first.categoryId, categoryName: first.categoryName, categoryType: 0 },
                rememberCategory: true
            })
    }
    function openSearch(contentType) {
        Navigation.push("search/SearchScreen.qml", { contentType: contentType })
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        NavigationRail {
            id: rail
            objectName: "navigationRail"
            visible: root.desktop
            Layout.fillHeight: true
            Layout.preferredWidth: width
            wide: ResponsiveHelper.railExtended(root.width)
            items: root.navItems
            currentIndex: controller.pageIndex
            focusHighlight: true
            onTapped: function(index) { controller.onNavigationTap(index) }
        }
        StackLayout {
            id: pages
            objectName: "homePages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: controller.pageIndex

            // The history page is made anew, and reloads, on every page change.
            Loader {
                id: historyLoader
                objectName: "historyPage"
                property string key: "watch_history_" + controller.pageIndex
                onKeyChanged: { active = false; active = true }
                source: Qt.resolvedUrl("../history/WatchHistoryScreen.qml")
            }
            ContentPage {
                objectName: "livePage"
                onItemActivated: function(section, item) { Navigation.openContent(controller.openItem(0, section, item)) }
                sections: controller.liveSections
                onSeeAll: function(section) { root.openCategory(controller.liveSections[section]) }
                onSearchRequested: root.openSearch(0)
                showGuide: controller.liveSections.length > 0
                onGuideRequested: root.openGuide()
                contentType: 0
                title: root.contentTitle(0)
            }
            ContentPage {
                objectName: "moviesPage"
                onItemActivated: function(section, item) { Navigation.openContent(controller.openItem(1, section, item)) }
                sections: controller.movieSections
                onSeeAll: function(section) { root.openCategory(controller.movieSections[section]) }
                onSearchRequested: root.openSearch(1)
                contentType: 1
                title: root.contentTitle(1)
            }
            ContentPage {
                objectName: "seriesPage"
                onItemActivated: function(section, item) { Navigation.openContent(controller.openItem(2, section, item)) }
                sections: controller.seriesSections
                onSeeAll: function(section) { root.openCategory(controller.seriesSections[section]) }
                onSearchRequested: root.openSearch(2)
                contentType: 2
                title: root.contentTitle(2)
            }
            XtreamCodePlaylistSettingsScreen {
                objectName: "settingsPage"
            }
        }
    }

    // The guide refreshes behind the home screen when it is older than a day.
    header: GuideStatusBar {}
    Component.onCompleted: Guide.refreshIfStale()

    footer: BottomNavBar {
        objectName: "bottomNavBar"
        visible: !root.desktop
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
