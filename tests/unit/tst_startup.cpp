/*
 * Starts the application's real start-up path inside a test and checks which screen opens and
 * which language takes effect. The services and two playlists are set up once; each data row then
 * stores its preferences, builds a fresh QML engine and inspects the resulting window and the
 * shared instances. Preferences, AppState and LocaleProvider outlive a row, so a row has to set or
 * clear what it depends on before it calls startInterface or checks a language.
 */
#include "app/localeprovider.h"
#include "app/qmlplugins.h"
#include "app/startup.h"
#include "core/appstate.h"
#include "core/servicelocator.h"
#include "i18n/apptranslations.h"
#include "i18n/languageresolver.h"
#include "player/myaudiohandler.h"
#include "prefs/userpreferences.h"
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        startup::configureApplication();
        startup::setupServiceLocator();
        // Setup must register exactly two services, so adding another to the application means
        // raising this number.
        QCOMPARE(ServiceLocator::count(), 2);
        QVERIFY(ServiceLocator::isRegistered<AppDatabase>());
        QVERIFY(!ServiceLocator::get<MyAudioHandler>().playbackState().playing);
        QCOMPARE(ServiceLocator::get<MyAudioHandler>().playbackState().processingState, AudioProcessingState::idle);
        auto &db = ServiceLocator::get<AppDatabase>();
        const QDateTime now = QDateTime::currentDateTime();
        // The inserts run asynchronously. Waiting for both makes sure that the rows "x_0" and
        // "m_0" exist before routing looks a playlist up by its stored identifier.
        db.playlists()
            .insertPlaylist({"x_0", "Xtream one", PlaylistType::xtream, QString("http://h"), QString("u"),
                             QString("p"), now})
            .waitForFinished();
        db.playlists()
            .insertPlaylist(
                {"m_0", "M3U one", PlaylistType::m3u, QString("file.m3u"), std::nullopt, std::nullopt, now})
            .waitForFinished();
    }

    void routing_data() {
        QTest::addColumn<QString>("lastPlaylist");
        QTest::addColumn<QString>("expectedScreen");
        QTest::addColumn<QString>("expectedCurrent");
        QTest::newRow("no last playlist") << QString() << "playlistScreen" << QString();
        QTest::newRow("deleted playlist") << "gone" << "playlistScreen" << QString();
        QTest::newRow("m3u playlist") << "m_0" << "m3UHomeScreen" << "m_0";
        QTest::newRow("xtream playlist") << "x_0" << "xtreamCodeHomeScreen" << "x_0";
    }
    void routing() {
        QFETCH(QString, lastPlaylist);
        QFETCH(QString, expectedScreen);
        QFETCH(QString, expectedCurrent);
        // An empty column stands for no stored playlist, so the key is removed instead of being
        // set to empty text. This also clears what the previous row stored.
        if (lastPlaylist.isEmpty())
            UserPreferences::removeLastPlaylist();
        else
            UserPreferences::setLastPlaylist(lastPlaylist);

        QQmlApplicationEngine engine;
        QVERIFY(startup::startInterface(engine));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("Orvina"));
        // The screen may appear only after startInterface has returned, so this keeps the event
        // loop running until the object is found or the wait runs out. The check for the error
        // page follows once loading has settled.
        QTRY_VERIFY(window->findChild<QObject *>(expectedScreen));
        QVERIFY(!window->findChild<QObject *>("startupErrorPage"));
        if (!expectedCurrent.isEmpty()) {
            QCOMPARE(AppState::instance().currentPlaylistId(), expectedCurrent);
            QCOMPARE(AppState::instance().isM3u(), expectedScreen == "m3UHomeScreen");
        }
        // A deleted playlist leaves the stored identifier alone.
        if (lastPlaylist == "gone")
            QCOMPARE(UserPreferences::getLastPlaylist(), QStringLiteral("gone"));
    }

    // The language choice of the settings page: stored under `locale` (nothing for the system's
    // language, and for a code outside the ten), applied at once with its direction.
    void languageChoice_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("applied");
        // The expected language of the system rows depends on the machine, so it is worked out at
        // run time by the resolver instead of being written into the table.
        const QString system = LanguageResolver::resolveForSystem(QString());
        QTest::newRow("German") << "de" << "de" << "de";
        QTest::newRow("Arabic") << "ar" << "ar" << "ar";
        QTest::newRow("with country") << "pt-BR" << "pt" << "pt";
        QTest::newRow("system") << "" << "" << system;
        QTest::newRow("unsupported") << "ja" << "" << system;
    }
    void languageChoice() {
        QFETCH(QString, choice);
        QFETCH(QString, stored);
        QFETCH(QString, applied);
        UserPreferences::removeLastPlaylist();
        QQmlApplicationEngine engine;
        QVERIFY(startup::startInterface(engine));
        // Starting from English gives each choice something to replace. In the "system" row, for
        // instance, the stored "en" has to disappear for the getter to yield empty text below.
        LocaleProvider::instance().setLocale("en");
        LocaleProvider::instance().setLocale(choice);
        QCOMPARE(UserPreferences::getLocale().value_or(QString()), stored);
        QCOMPARE(LocaleProvider::instance().locale(), stored);
        QCOMPARE(AppTranslations::currentLanguage(), applied);
        QCOMPARE(QGuiApplication::layoutDirection(),
                 AppTranslations::isRightToLeft(applied) ? Qt::RightToLeft : Qt::LeftToRight);
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestStartup)
#include "tst_startup.moc"
