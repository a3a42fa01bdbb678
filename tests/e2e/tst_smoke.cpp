#include "store/schema.h"
#include "store/sqlite.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

// Starts the real player binary under the virtual display with empty user folders.
class TestSmoke : public QObject {
    Q_OBJECT

    static bool windowShown(const QString &title) {
        QProcess xwininfo;
        xwininfo.start("xwininfo", {"-root", "-tree"});
        xwininfo.waitForFinished(5000);
        return xwininfo.readAllStandardOutput().contains(("\"" + title + "\"").toUtf8());
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display (make test runs the suite under xvfb-run)");
    }

    void windowComesUpAndDatabaseIsCreated() {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        // A last playlist that no longer exists: the start-up lookup opens the database and the
        // playlist list is shown.
        QDir().mkpath(home.filePath("config/Orvina"));
        {
            QSettings prefs(home.filePath("config/Orvina/orvina.ini"), QSettings::IniFormat);
            prefs.setValue("last_playlist", "deleted_0");
        }

        QProcess app;
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(QString(ORVINA_BINARY_DIR) + "/bin/orvina");
        QVERIFY(app.waitForStarted());

        const QString dbPath = home.filePath("data/Orvina/orvina/corvanta.sqlite");
        // Once seen, seen: xwininfo walks a tree whose windows may go while it reads them (start-up makes
        // and drops a few), so a later look can miss a window that is there.
        bool shown = false;
        QTRY_VERIFY_WITH_TIMEOUT(shown = shown || windowShown("Orvina"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dbPath), 10000);
        QCOMPARE(app.state(), QProcess::Running);

        int version = -1;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                SqliteConnection db;
                db.open(dbPath);
                version = db.userVersion();
                return version == schema::kVersion;
            }(),
            10000);
        app.terminate();
        if (!app.waitForFinished(5000))
            app.kill();
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestSmoke)
#include "tst_smoke.moc"
