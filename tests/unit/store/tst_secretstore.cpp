// Playlist passwords and the secret store, built three times (see CMakeLists.txt):
//   keyring  a real Secret Service: gnome-keyring on a private session bus, unlocked with a password
//   nobus    no session bus at all
//   locked   a service that answers but cannot store anything (a keyring daemon without a login
//            keyring, and no one to unlock one)
//   hang     a service that owns the Secret Service name but never answers
#include "core/servicelocator.h"
#include "support/stdoutcapture.h"
#include "store/appdatabase.h"
#include "store/databaseservice.h"
#include "store/secretstore.h"
#include "support/testmain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kPassword = QStringLiteral("s3cr3t-P@ss");

// Blocks on purpose: the secret store works on a thread of its own, so a caller that blocks (no
// event loop running here) must not starve it.
template <typename T> T awaitFuture(QFuture<T> future) {
    future.waitForFinished(); // rethrows a failure
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

// Owns the Secret Service name and swallows every call without answering.
class SilentSecretService : public QDBusVirtualObject {
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override { return true; }
};

Playlist xtream(const QString &id, std::optional<QString> password = kPassword) {
    return Playlist{id,
                    "Playlist " + id,
                    PlaylistType::xtream,
                    QString("http://h:8080"),
                    QString("user"),
                    std::move(password),
                    QDateTime::fromSecsSinceEpoch(1700000000)};
}

} // namespace

class TestSecretStore : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<AppDatabase> m_db;
    std::unique_ptr<SecretStore> m_secrets;
    std::unique_ptr<SilentSecretService> m_silent;
    int m_counter = 0;

    QVariant storedPassword(const QString &id) {
        return awaitFuture(m_db->run([id](SqliteConnection &c) {
            SqliteStatement s = c.prepare("SELECT password FROM playlists WHERE id = ?");
            s.bind(1, id);
            return s.step() ? s.value(0) : QVariant(QStringLiteral("<no row>"));
        }));
    }

#if defined(ORVINA_SECRET_MODE_keyring)
    static constexpr bool kSecretServiceWorks = true;
#else
    static constexpr bool kSecretServiceWorks = false;
#endif
    // A locked service answers the availability probe; only storing fails.
#if defined(ORVINA_SECRET_MODE_keyring) || defined(ORVINA_SECRET_MODE_locked)
    static constexpr bool kServiceAnswers = true;
#else
    static constexpr bool kServiceAnswers = false;
#endif

private slots:
    void initTestCase() {
#if defined(ORVINA_SECRET_MODE_keyring)
        if (qEnvironmentVariable("ORVINA_KEYRING_STARTED") != "1")
            QSKIP("gnome-keyring-daemon or dbus-run-session is not available");
#endif
#if defined(ORVINA_SECRET_MODE_hang) || defined(ORVINA_SECRET_MODE_locked)
        if (qEnvironmentVariable("ORVINA_TEST_PRIVATE_BUS") != "1")
            QSKIP("dbus-run-session is not available");
#endif
#if defined(ORVINA_SECRET_MODE_locked)
        if (!QDBusConnection::sessionBus().interface()->isServiceRegistered("org.freedesktop.secrets"))
            QSKIP("gnome-keyring-daemon is not available");
#endif
#if defined(ORVINA_SECRET_MODE_hang)
        m_silent = std::make_unique<SilentSecretService>();
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.registerService("org.freedesktop.secrets"));
        QVERIFY(bus.registerVirtualObject("/", m_silent.get(), QDBusConnection::SubPath));
#endif
    }

    void init() {
        m_db = std::make_unique<AppDatabase>(m_dir.filePath(QStringLiteral("s%1.sqlite").arg(m_counter++)));
        ServiceLocator::registerSingleton<AppDatabase>(m_db.get());
        // A short time-out where the service never answers, a generous one for a real daemon.
        m_secrets = std::make_unique<SecretStore>(QStringLiteral("OrvinaTest"),
                                                  std::chrono::milliseconds(kServiceAnswers ? 20000 : 700));
        ServiceLocator::registerSingleton<SecretStore>(m_secrets.get());
    }

    void cleanup() {
        ServiceLocator::unregister<SecretStore>();
        ServiceLocator::unregister<AppDatabase>();
        m_secrets.reset();
        m_db.reset();
    }

    void availabilityIsDecidedWithoutHanging() {
        QCOMPARE(awaitFuture(m_secrets->isAvailable()), kServiceAnswers);
        QCOMPARE(awaitFuture(m_secrets->isAvailable()), kServiceAnswers); // decided once
    }

    void passwordLivesWhereTheRuleSays() {
        StdoutCapture capture;
        awaitFuture(DatabaseService::savePlaylist(xtream("p1")));
        if (kSecretServiceWorks) {
            QCOMPARE(storedPassword("p1"), QVariant()); // NULL in the row
            SecretStore independent(QStringLiteral("OrvinaTest"));
            QCOMPARE(awaitFuture(independent.readPassword("p1")), std::optional<QString>(kPassword));
        } else {
            QCOMPARE(storedPassword("p1").toString(), kPassword); // falls back to the row
        }
        // Read back either way, one playlist or all of them.
        QCOMPARE(awaitFuture(DatabaseService::getPlaylistById("p1")), std::optional<Playlist>(xtream("p1")));
        awaitFuture(DatabaseService::savePlaylist(xtream("p2", std::nullopt))); // an M3U-like row without one
        const QList<Playlist> all = awaitFuture(DatabaseService::getPlaylists());
        QCOMPARE(all.size(), 2);
        for (const Playlist &p : all)
            QCOMPARE(p.password, p.id == "p1" ? std::optional<QString>(kPassword) : std::nullopt);

        // The account row never holds the password in clear.
        UserInfo user{"p1", "user", kPassword, "", 1, "Active", "", "0", "0", "", "1", {"ts"}};
        awaitFuture(m_db->playlists().insertOrUpdateUserInfo(user));
        QCOMPARE(awaitFuture(m_db->playlists().getUserInfoByPlaylistId("p1"))->password, "");
        if (kSecretServiceWorks) {
            // Not in any page of the file nor in a frame of its WAL, where a later checkpoint would put it.
            for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
                QFile file(m_db->filePath() + suffix);
                QVERIFY2(file.open(QIODevice::ReadOnly) || suffix.isEmpty(), qPrintable(file.errorString()));
                QVERIFY2(!file.readAll().contains(kPassword.toUtf8()),
                         qPrintable("the password is in the file" + suffix));
            }
        }

        awaitFuture(DatabaseService::deletePlaylist("p1"));
        QCOMPARE(storedPassword("p1").toString(), "<no row>");
        if (kSecretServiceWorks) {
            SecretStore independent(QStringLiteral("OrvinaTest"));
            QCOMPARE(awaitFuture(independent.readPassword("p1")), std::nullopt);
        }
        QVERIFY2(!capture.take().contains(kPassword), "a password reached a diagnostic line");
    }

    void passwordInTheRowIsHonoured() {
        // A row written before the secret store was in use (or on another system).
        awaitFuture(m_db->playlists().insertPlaylist(xtream("old", QString("from-row"))));
        if (kSecretServiceWorks)
            QVERIFY(awaitFuture(m_secrets->writePassword("old", "from-secret-store")));
        QCOMPARE(awaitFuture(DatabaseService::getPlaylistById("old"))->password,
                 std::optional<QString>("from-row"));
        QCOMPARE(awaitFuture(DatabaseService::getPlaylists()).first().password,
                 std::optional<QString>("from-row"));
        awaitFuture(DatabaseService::deletePlaylist("old"));
    }

    void duplicateIdNeverOverwritesASecret() {
        awaitFuture(DatabaseService::savePlaylist(xtream("dup")));
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError, awaitFuture(DatabaseService::savePlaylist(xtream("dup", QString("intruder")))));
        QCOMPARE(awaitFuture(DatabaseService::getPlaylistById("dup"))->password,
                 std::optional<QString>(kPassword));
        awaitFuture(DatabaseService::deletePlaylist("dup"));
    }
};

namespace {

// Ends the keyring daemon this test started (found by the bus name it owns), so that nothing
// writes into the test's home after it is removed.
void stopSecretServiceWeStarted() {
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return;
    const QDBusReply<uint> pid = bus->servicePid(QStringLiteral("org.freedesktop.secrets"));
    if (!pid.isValid() || pid.value() == uint(QCoreApplication::applicationPid()))
        return;
    ::kill(pid_t(pid.value()), SIGTERM);
    QDeadlineTimer deadline(3000);
    while (::kill(pid_t(pid.value()), 0) == 0 && !deadline.hasExpired())
        QThread::msleep(20);
}

} // namespace

int main(int argc, char *argv[]) {
    // No graphical unlock prompt may appear (not even on the test display), nor a bus be launched
    // through X11; the private bus below inherits this.
    qunsetenv("DISPLAY");
#if !defined(ORVINA_SECRET_MODE_nobus)
    // A session bus of our own: the keyring daemon (or the silent service) lives and dies with it,
    // never touches the bus of whoever runs the test, and sees only a throw-away home.
    if (qEnvironmentVariable("ORVINA_TEST_PRIVATE_BUS") != "1") {
        const QString runner = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        QByteArray home = QDir::tempPath().toLocal8Bit() + "/orvina-secret-test-XXXXXX";
        if (!runner.isEmpty() && ::mkdtemp(home.data())) {
            for (const char *dir : {"/home", "/run", "/data", "/config", "/cache"})
                ::mkdir((home + dir).constData(), 0700);
            qputenv("ORVINA_TEST_HOME", home);
            qputenv("HOME", home + "/home");
            qputenv("XDG_RUNTIME_DIR", home + "/run");
            qputenv("XDG_DATA_HOME", home + "/data");
            qputenv("XDG_CONFIG_HOME", home + "/config");
            qputenv("XDG_CACHE_HOME", home + "/cache");
            qputenv("ORVINA_TEST_PRIVATE_BUS", "1");
            // A bus that starts no service on demand: only the daemons this test starts itself run,
            // and none outlives it.
            QByteArray config = "--config-file=" + home + "/bus.conf";
            QFile conf(QString::fromLocal8Bit(home + "/bus.conf"));
            if (conf.open(QIODevice::WriteOnly))
                conf.write(
                    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                    "<busconfig><type>session</type><keep_umask/><listen>unix:dir=" +
                    home +
                    "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                    "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                    "<allow own=\"*\"/></policy></busconfig>\n");
            conf.close();
            std::vector<char *> args{const_cast<char *>("dbus-run-session"), config.data(),
                                     const_cast<char *>("--")};
            for (int i = 0; i < argc; ++i)
                args.push_back(argv[i]);
            args.push_back(nullptr);
            const QByteArray path = runner.toLocal8Bit();
            ::execv(path.constData(), args.data());
            QDir(QString::fromLocal8Bit(home)).removeRecursively(); // exec failed: run without a bus
            qunsetenv("ORVINA_TEST_PRIVATE_BUS");
        }
    }
#else
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvina-test-bus");
#endif
    const QString ownHome = qEnvironmentVariable("ORVINA_TEST_HOME");
    if (ownHome.isEmpty()) {
        testsupport::isolateUserFolders();
        const QString home = testsupport::isolatedHome().path();
        QDir(home).mkpath("home");
        QDir(home).mkpath("run");
        QFile::setPermissions(home + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", (home + "/home").toUtf8());
        qputenv("XDG_RUNTIME_DIR", (home + "/run").toUtf8());
    }

    int result = 0;
    {
        QCoreApplication app(argc, argv);
        testsupport::configureApplication();
        QProcess daemon;
#if defined(ORVINA_SECRET_MODE_locked)
        // A keyring daemon of ours, in the foreground, with no login keyring and no way to make one.
        if (qEnvironmentVariable("ORVINA_TEST_PRIVATE_BUS") == "1") {
            daemon.start(QStringLiteral("gnome-keyring-daemon"),
                         {"--start", "--foreground", "--components=secrets"});
            QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
            QDeadlineTimer ready(15000);
            while (daemon.waitForStarted(100) && bus &&
                   !bus->isServiceRegistered("org.freedesktop.secrets") && !ready.hasExpired())
                QThread::msleep(50);
        }
#endif
#if defined(ORVINA_SECRET_MODE_keyring)
        // A fresh login keyring, created and unlocked with a password (an empty one needs a prompt).
        daemon.start(QStringLiteral("gnome-keyring-daemon"), {"--unlock", "--components=secrets"});
        if (daemon.waitForStarted(5000) && qEnvironmentVariable("ORVINA_TEST_PRIVATE_BUS") == "1") {
            daemon.write("test");
            daemon.closeWriteChannel();
            daemon.waitForFinished(15000); // it forks into the background and the first process leaves
            for (const QByteArray &line : daemon.readAllStandardOutput().split('\n')) {
                const int eq = line.indexOf('=');
                if (eq > 0)
                    qputenv(line.left(eq).constData(), line.mid(eq + 1));
            }
            qputenv("ORVINA_KEYRING_STARTED", daemon.exitCode() == 0 ? "1" : "0");
            // The daemon it forked takes its bus name a moment later: wait for it, or the first
            // probe can find no service at all.
            QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
            QDeadlineTimer ready(15000);
            while (daemon.exitCode() == 0 && bus && !bus->isServiceRegistered("org.freedesktop.secrets") &&
                   !ready.hasExpired())
                QThread::msleep(50);
        }
#endif
        TestSecretStore tc;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&tc, argc, argv);
        if (!ownHome.isEmpty())
            stopSecretServiceWeStarted();
        if (daemon.state() != QProcess::NotRunning) { // the foreground daemon is our child
            daemon.terminate();
            daemon.waitForFinished(3000);
        }
    }
    if (!ownHome.isEmpty())
        QDir(ownHome).removeRecursively();
    return result;
}

#include "tst_secretstore.moc"
