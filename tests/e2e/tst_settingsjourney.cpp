#include "app/appinitializer.h"
#include "app/localeprovider.h"
#include "app/qmlplugins.h"
#include "app/startup.h"
#include "core/appstate.h"
#include "core/servicelocator.h"
#include "guide/guideservice.h"
#include "player/playercontroller.h"
#include "prefs/userpreferences.h"
#include "store/appdatabase.h"
#include "support/cannedserver.h"
#include "support/journey.h"
#include "support/privatebus.h"
#include "support/providerprocess.h"
#include "support/quickitems.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QtQuickTest/quicktest.h>

// The real window against the demo provider: the settings page of a playlist, hiding categories,
// leaving a playlist, and adding M3U playlists from an address and from a file.
class TestSettingsJourney : public testsupport::Journey {
    Q_OBJECT
    QObject *homeController(const QString &home) const {
        QQuickItem *screen = item(home);
        return screen ? screen->property("controller").value<QObject *>() : nullptr;
    }
    static QStringList categoryIds(const QVariantList &sections) {
        QStringList ids;
        for (const QVariant &section : sections)
            ids << section.toMap().value("categoryId").toString();
        return ids;
    }
    static QList<Playlist> storedPlaylists() {
        return ServiceLocator::get<AppDatabase>().playlists().getAllPlaylists().result();
    }
    // Every text shown inside an item, its own included.
    static QStringList shownTexts(QQuickItem *from) {
        QStringList texts;
        if (!from)
            return texts;
        if (from->isVisible() && !from->property("text").toString().isEmpty())
            texts << from->property("text").toString();
        for (QQuickItem *child : from->childItems())
            texts << shownTexts(child);
        return texts;
    }
    // The language entry opens a menu of "System" and the ten languages; Enter takes the focused one.
    void chooseLanguage(const QString &code) {
        item("languageEntry")->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(visible("language_system"));
        QObject *menu = item("language_system")->property("menu").value<QObject *>();
        QTRY_VERIFY(menu->property("opened").toBool());
        const QString wanted = "language_" + code;
        // Down to the end of the menu, then up: the wanted entry is passed on one of the two ways.
        for (int steps = 0; steps < 24 && m_window->activeFocusItem()->objectName() != wanted; ++steps)
            QTest::keyClick(m_window, steps < 12 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(m_window->activeFocusItem()->objectName(), wanted);
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(!menu->property("visible").toBool());
    }
    void openSettingsPage(int railIndex) {
        STEP(click(QString("railItem_%1").arg(railIndex)));
        QTRY_VERIFY_WITH_TIMEOUT(visible("playlistListEntry"), 5000);
    }
    void openM3uForm(const QString &name, const QString &source) {
        STEP(chooseAddEntry("addM3uMenuItem"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("newM3uPlaylistScreen"), 5000);
        STEP(idle());
        // The name field has the keyboard when the form opens.
        QTRY_VERIFY(item("m3uNameField")->property("field").value<QQuickItem *>()->hasActiveFocus());
        STEP(setField("m3uNameField", name));
        STEP(setField("m3uSourceField", source));
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display (make test runs the suite under xvfb-run)");
        STEP(startApplication({"--generate", "600", "--media", testsupport::ProviderProcess::mediaDir()}));
        // The window shows the application's icon.
        QVERIFY(!m_window->icon().pixmap(64).isNull());
    }

    void xtreamPlaylistOpensItsHome() {
        // The add button offers both kinds of playlist.
        QTRY_VERIFY_WITH_TIMEOUT(visible("addPlaylistButton"), 5000);
        STEP(click("addPlaylistButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("addM3uMenuItem"), 5000);
        QTRY_VERIFY(item("addM3uMenuItem")->property("menu").value<QObject *>()->property("opened").toBool());
        STEP(shot("playlist-add-menu"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!visible("addM3uMenuItem"));
        STEP(addDemoPlaylist());
    }

    // On the desktop the player card holds the background-play switch alone; every entry and the
    // switch are reached with the keyboard.
    void settingsPageOfAnXtreamPlaylist() {
        STEP(openSettingsPage(4));
        QVERIFY(visible("hideCategoriesEntry"));
        QVERIFY(visible("backgroundPlay"));
        for (const char *gesture : {"brightness_gesture", "volume_gesture", "seek_gesture",
                                    "speed_up_on_long_press", "seek_on_double_tap"})
            QVERIFY2(!visible(gesture), gesture);
        QQuickItem *backgroundSwitch = item("backgroundPlaySwitch");
        QVERIFY(backgroundSwitch->property("checked").toBool()); // nothing stored: on
        const QString version =
            item("appVersionEntry")->findChild<QQuickItem *>("entrySubtitle")->property("text").toString();
        QCOMPARE(version, QCoreApplication::applicationVersion());
        QVERIFY2(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(version).hasMatch(), qPrintable(version));
        STEP(shot("settings-page"));

        item("playlistListEntry")->forceActiveFocus();
        for (const char *next : {"refreshContentEntry", "hideCategoriesEntry", "guideRefreshEntry"}) {
            QTest::keyClick(m_window, Qt::Key_Down);
            QTRY_VERIFY2(item(next)->hasActiveFocus(), next);
        }
        // The guide refreshes on demand, whatever its age.
        QTRY_VERIFY_WITH_TIMEOUT(!GuideService::instance().refreshing(), 30000);
        QSignalSpy guideState(&GuideService::instance(), &GuideService::stateChanged);
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(!guideState.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!GuideService::instance().refreshing(), 30000);
        QVERIFY2(GuideService::instance().errorText().isEmpty(),
                 qPrintable(GuideService::instance().errorText()));
        QTest::keyClick(m_window, Qt::Key_Down);
        QTRY_VERIFY(item("languageEntry")->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Down);
        QTRY_VERIFY(item("backgroundPlaySwitch")->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Space);
        QTRY_VERIFY(!backgroundSwitch->property("checked").toBool());
        QVERIFY(!UserPreferences::getBackgroundPlay());
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(backgroundSwitch->property("checked").toBool());
        QVERIFY(UserPreferences::getBackgroundPlay());
    }

    // Opening and closing the visibility screen untouched reloads nothing.
    void closingTheVisibilityScreenUnchanged() {
        const QPointer<QQuickItem> home(item("xtreamCodeHomeScreen"));
        STEP(click("hideCategoriesEntry"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("categorySettingsScreen"), 5000);
        STEP(idle());
        // The keyboard starts on the first heading's buttons and walks the switches with Down and Tab.
        QVERIFY(item("categoryList")->hasActiveFocus());
        QTRY_VERIFY_WITH_TIMEOUT(item("categorySettingsScreen")
                                     ->property("controller")
                                     .value<QObject *>()
                                     ->property("loaded")
                                     .toBool(),
                                 10000);
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("selectAll_0"));
        QTest::keyClick(m_window, Qt::Key_Right);
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("deselectAll_0"));
        QTest::keyClick(m_window, Qt::Key_Down);
        QTRY_VERIFY(m_window->activeFocusItem()->objectName().startsWith("category_"));
        const QString first = m_window->activeFocusItem()->objectName();
        QTest::keyClick(m_window, Qt::Key_Tab);
        QTRY_VERIFY(m_window->activeFocusItem()->objectName().startsWith("category_"));
        QVERIFY(m_window->activeFocusItem()->objectName() != first);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!visible("categorySettingsScreen"), 5000);
        QTest::qWait(1000);
        QVERIFY(!item("xtreamCodeDataLoaderScreen"));
        QVERIFY(home && home->isVisible());
    }

    // One film category hidden on the screen: closing it reloads the whole catalogue, and the new home's
    // film page lacks the category.
    void hiddenFilmCategoryLeavesTheHome() {
        const QStringList films =
            categoryIds(homeController("xtreamCodeHomeScreen")->property("movieSections").toList());
        QVERIFY(films.size() > 1);
        const QString hidden = films.at(1);
        STEP(click("hideCategoriesEntry"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("categorySettingsScreen"), 5000);
        QObject *screenController = item("categorySettingsScreen")->property("controller").value<QObject *>();
        QTRY_VERIFY_WITH_TIMEOUT(screenController->property("loaded").toBool(), 10000);
        QCOMPARE(categoryIds(screenController->property("movieSections").toList()), films);
        // The film heading comes after the live heading and the live switches.
        const int filmHeading = 1 + screenController->property("liveSections").toList().size();
        QMetaObject::invokeMethod(item("categoryList"), "positionViewAtIndex", Q_ARG(int, filmHeading),
                                  Q_ARG(int, 1 /* ListView.Beginning */));
        QTRY_VERIFY(visible("category_" + hidden + "Switch"));
        QVERIFY(visible("selectAll_1") && visible("deselectAll_1"));
        STEP(click("category_" + hidden + "Switch"));
        QTRY_VERIFY(!item("category_" + hidden + "Switch")->property("checked").toBool());
        QTRY_COMPARE(ServiceLocator::get<AppDatabase>()
                         .playlists()
                         .getHiddenCategories(AppState::instance().currentPlaylistId())
                         .result(),
                     QStringList{hidden});
        STEP(shot("category-visibility"));

        const QPointer<QQuickItem> oldHome(item("xtreamCodeHomeScreen"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("xtreamCodeDataLoaderScreen"), 10000);
        QVERIFY(item("xtreamCodeDataLoaderScreen")->property("refreshAll").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(oldHome.isNull() && visible("xtreamCodeHomeScreen"), 60000);
        STEP(idle());
        QObject *home = homeController("xtreamCodeHomeScreen");
        QTRY_VERIFY_WITH_TIMEOUT(home->property("loaded").toBool(), 10000);
        STEP(click("railItem_2"));
        QTRY_VERIFY(visible("moviesPage"));
        const QStringList after = categoryIds(home->property("movieSections").toList());
        QVERIFY(!after.contains(hidden));
        QCOMPARE(after.size(), films.size() - 1);
    }

    // "Playlist List" leaves the playlist; the next start opens the list, not the playlist.
    void playlistListForgetsThePlaylist() {
        QVERIFY(UserPreferences::getLastPlaylist().has_value());
        STEP(openSettingsPage(4));
        STEP(click("playlistListEntry"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("playlistScreen") && visible("playlistList"), 5000);
        QVERIFY(!UserPreferences::getLastPlaylist().has_value());
        AppInitializer nextStart;
        nextStart.start();
        QTRY_VERIFY(!nextStart.loading());
        QCOMPARE(nextStart.route(), AppInitializer::PlaylistList);
    }

    // A broken address shows the reader's message; the list keeps what it had.
    void brokenAddressStoresNothing() {
        CannedServer server(CannedServer::answer(404, "Not Found", ""));
        const int before = storedPlaylists().size();
        STEP(openM3uForm("Broken list", "ftp://example.com/list.m3u"));
        STEP(click("saveButton"));
        QTRY_VERIFY(item("m3uSourceField")->findChild<QQuickItem *>("fieldError")->isVisible());
        QCOMPARE(item("m3uSourceField")->property("errorText").toString(),
                 QString("Enter an http(s) address or choose an existing file"));
        STEP(setField("m3uSourceField", server.url()));
        STEP(click("saveButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("errorCard"), 20000);
        QCOMPARE(item("errorCardMessage")->property("text").toString(),
                 QString("Could not read the M3U address: HTTP 404: the M3U address could not be reached"));
        QTRY_VERIFY(!visible("loadingDialog"));
        STEP(shot("m3u-form-error"));
        QCOMPARE(storedPlaylists().size(), before);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("playlistScreen"), 5000);
        STEP(idle());
        QCOMPARE(item("playlistList")->property("count").toInt(), before);
    }

    // A list served over HTTP whose entries stream from the demo provider: added, browsed, played.
    void m3uFromAnAddressPlays() {
        const QString base = m_provider->baseUrl();
        CannedServer server(
            CannedServer::answer(200, "OK",
                                 ("#EXTM3U\n#EXTINF:-1 group-title=\"Films\",Demo Film\n" + base +
                                  "/movie/demo/demo/5.mkv\n"
                                  "#EXTINF:-1 group-title=\"News\",Demo Channel\n" +
                                  base + "/live/demo/demo/1.ts\n")
                                     .toUtf8()));
        STEP(openM3uForm("Web list", server.url()));
        STEP(shot("m3u-form"));
        STEP(click("saveButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("m3UHomeScreen"), 30000);
        STEP(idle());
        const QString id = AppState::instance().currentPlaylistId();
        bool found = false;
        for (const Playlist &p : storedPlaylists())
            found = found || (p.id == id && p.type == PlaylistType::m3u && p.url == server.url() &&
                              p.name == "Web list");
        QVERIFY(found);
        QCOMPARE(UserPreferences::getLastPlaylist().value_or(QString()), id);

        STEP(click("railItem_1"));
        QTRY_VERIFY(visible("allPage"));
        QTRY_COMPARE(item("countTitle")->property("text").toString(), QString("IPTV Channels (2)"));
        QMetaObject::invokeMethod(item("allPage"), "entryActivated", Q_ARG(int, 0));
        // A film entry opens the film player, a live one the channel player: either shows a picture.
        QTRY_VERIFY_WITH_TIMEOUT(visible("playerWidget"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        QVERIFY(QTest::qWaitFor(
            [this] { return playerController()->player()->lastOpenToFirstFrameMs() >= 0; }, 15000));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!item("playerWidget"), 5000);
        STEP(idle());

        // An M3U playlist has no hide-categories entry; its refresh reads the address again.
        STEP(openSettingsPage(2));
        QVERIFY(visible("refreshContentEntry"));
        QVERIFY(!visible("hideCategoriesEntry"));
        const QPointer<QQuickItem> oldHome(item("m3UHomeScreen"));
        STEP(click("refreshContentEntry"));
        QTRY_VERIFY_WITH_TIMEOUT(oldHome.isNull() && visible("m3UHomeScreen"), 30000);
        QCOMPARE(AppState::instance().currentPlaylistId(), id);
        QCOMPARE(ServiceLocator::get<AppDatabase>().m3u().getM3uItemsByPlaylist(id).result().size(), 2);
    }

    // A file of the shared data: added and browsed; its refresh asks for the file again, and cancelling
    // the chooser changes nothing.
    void m3uFromASharedFile() {
        const QString path = QStringLiteral(ORVINA_SHARED_DATA_DIR "/m3u/iptv-org-all.m3u");
        if (!QFileInfo::exists(path))
            QSKIP("the shared M3U data is absent");
        STEP(openSettingsPage(2));
        STEP(click("playlistListEntry"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("playlistScreen"), 5000);
        STEP(openM3uForm("iptv-org", path));
        STEP(click("saveButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("m3UHomeScreen"), 120000);
        STEP(idle());
        const QString id = AppState::instance().currentPlaylistId();
        const int entries =
            ServiceLocator::get<AppDatabase>().m3u().getM3uItemsByPlaylist(id).result().size();
        QVERIFY(entries > 100);
        STEP(click("railItem_1"));
        QTRY_VERIFY(visible("allPage"));
        QTRY_COMPARE(item("countTitle")->property("text").toString(),
                     QString("IPTV Channels (%1)").arg(entries));

        STEP(openSettingsPage(2));
        const QPointer<QQuickItem> home(item("m3UHomeScreen"));
        QObject *dialog = item("generalSettings")->findChild<QObject *>("m3uFileDialog");
        QVERIFY(dialog);
        STEP(click("refreshContentEntry"));
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("visible").toBool(), 5000);
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTest::qWait(500);
        QVERIFY(!visible("loadingDialog"));
        QVERIFY(!item("m3uDataLoaderScreen"));
        QVERIFY(home && home->isVisible());
        QCOMPARE(ServiceLocator::get<AppDatabase>().m3u().getM3uItemsByPlaylist(id).result().size(), entries);
    }

    // The language entry of the settings page switches the whole window at once, keeps the choice under
    // `locale`, and the next start speaks it; English again afterwards, the same way. Last, since it
    // starts the interface anew (on the M3U playlist the journeys above ended with).
    void languageSwitchesAtOnceAndStays() {
        // English again at the end, also when a step fails, for the journeys after this one.
        const auto english = qScopeGuard([] { LocaleProvider::instance().setLocale("en"); });
        STEP(openSettingsPage(2));
        const QString entry = QStringLiteral("languageEntry");
        QCOMPARE(item(entry)->findChild<QQuickItem *>("entrySubtitle")->property("text").toString(), "English");
        QVERIFY(shownTexts(item("railItem_2")).contains("Settings"));
        STEP(chooseLanguage("de"));
        QTRY_VERIFY(shownTexts(item("railItem_2")).contains("Einstellungen"));
        QVERIFY(shownTexts(item("generalSettings")).contains("Allgemeine Einstellungen"));
        QVERIFY(shownTexts(item("m3UHomeScreen")).contains("Verlauf"));
        QCOMPARE(item(entry)->findChild<QQuickItem *>("entrySubtitle")->property("text").toString(), "Deutsch");
        QCOMPARE(UserPreferences::getLocale().value_or(QString()), QString("de"));
        QTRY_VERIFY(item(entry)->hasActiveFocus());
        STEP(shot("settings-page-de"));

        // A new start reads the stored choice: the home comes up in German.
        m_engine.reset();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        QVERIFY(startup::startInterface(*m_engine));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
        m_window->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_window->requestActivate(); // keyboard shortcuts go to the active window
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(visible("m3UHomeScreen"), 30000);
        STEP(idle());
        QTRY_VERIFY(shownTexts(item("railItem_2")).contains("Einstellungen"));
        STEP(shot("home-de"));

        // Arabic mirrors the window; English again through the same menu. Ctrl+, opens the settings page.
        QTest::keyClick(m_window, Qt::Key_Comma, Qt::ControlModifier);
        QTRY_VERIFY(visible("languageEntry"));
        STEP(chooseLanguage("ar"));
        QTRY_VERIFY(shownTexts(item("railItem_2")).contains(QString::fromUtf8("الإعدادات")));
        QVERIFY(LocaleProvider::instance().rightToLeft());
        STEP(shot("settings-page-ar"));
        STEP(click("railItem_1"));
        QTRY_VERIFY(visible("allPage"));
        STEP(shot("home-ar"));
        STEP(openSettingsPage(2));
        STEP(chooseLanguage("en"));
        QTRY_VERIFY(shownTexts(item("railItem_2")).contains("Settings"));
        QCOMPARE(UserPreferences::getLocale().value_or(QString()), QString("en"));

        // The playlist list and a refused form in Arabic and in German (pictures for a reviewer).
        LocaleProvider::instance().setLocale("ar");
        STEP(click("playlistListEntry"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("playlistScreen") && visible("playlistList"), 5000);
        STEP(shot("playlists-ar"));
        STEP(openM3uForm("x", "ftp://example.com/list.m3u"));
        STEP(click("saveButton"));
        QTRY_VERIFY(item("m3uSourceField")->findChild<QQuickItem *>("fieldError")->isVisible());
        STEP(shot("m3u-form-error-ar"));
        LocaleProvider::instance().setLocale("de");
        QTRY_COMPARE(item("m3uSourceField")->property("errorText").toString(),
                     QString("Geben Sie eine http(s)-Adresse ein oder wählen Sie eine vorhandene Datei"));
        STEP(shot("m3u-form-error-de"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("playlistList"), 5000);
        STEP(shot("playlists-de"));
    }

    void cleanupTestCase() {
        m_engine.reset();
        m_provider.reset();
        m_bus.reset();
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestSettingsJourney)
#include "tst_settingsjourney.moc"
