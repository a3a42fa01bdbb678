/*
 * Drives PlaylistController against a real SQLite file and compares three views of each operation:
 * what the call returns, what the controller's list and signals show, and what the store holds.
 * init() gives each test and each data row an empty database, registered in ServiceLocator, and
 * resets the server address, which the controller takes from the environment because
 * createPlaylist() has no parameter for it. Failures are provoked by dropping a table or by
 * damaging the file itself. AppState is shared by the whole process and is not reset between
 * tests, so the order of the slots matters.
 */
#include "support/catalogue.h"
#include "core/appstate.h"
#include "core/servicelocator.h"
#include "guide/guideservice.h"
#include "playlists/appplaylists.h"
#include "playlists/playlistcontroller.h"
#include "playlists/playlistservice.h"
#include "playlists/playlisttype.h"
#include "prefs/userpreferences.h"
#include "store/appdatabase.h"
#include "store/guidedatabase.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <qcorofuture.h>
#include <qcorotask.h>

namespace {

// Keeps the order of the list, so comparing the result checks the sorting as well as the content.
QStringList names(const QList<Playlist> &list) {
    QStringList result;
    for (const Playlist &p : list)
        result << p.name;
    return result;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot named like another
// plus "_data" supplies its rows. The helpers above the slots are not run as tests.
class TestPlaylistController : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owned here, while the locator receives only the raw pointer. Whoever replaces the database
    // must register the new one, as freshDatabase() and the damaged-file test do.
    std::unique_ptr<AppDatabase> m_db;

    // A fresh, empty store registered where DatabaseService looks for it.
    void freshDatabase() {
        // The counter outlives the call, so successive calls open db0.sqlite, db1.sqlite and so on
        // in the same folder, and no test finds rows left by the one before.
        static int n = 0;
        m_db = std::make_unique<AppDatabase>(m_dir.filePath(QStringLiteral("db%1.sqlite").arg(n++)));
        ServiceLocator::registerSingleton<AppDatabase>(m_db.get());
    }

    // Makes later playlist queries fail while the connection itself stays usable. The wait
    // matters: the controller's next call must find the table already gone. The damage lasts until
    // init() opens another database.
    void breakPlaylistsTable() {
        m_db->run([](SqliteConnection &db) { db.exec(QStringLiteral("DROP TABLE playlists")); })
            .waitForFinished();
    }

    // Reads through the service and not through a controller, so a test can tell a change in the
    // store from a change in a controller's list. result() blocks until the query is done.
    QList<Playlist> stored() { return PlaylistService::getPlaylists().result(); }

    // A closed database file with a playlist and enough channels to span many pages.
    QString storedFile() {
        // Each data row gets its own file, so damage done for one row cannot reach the next.
        const QString path = m_dir.filePath(QStringLiteral("damaged%1.sqlite").arg(m_damaged++));
        AppDatabase db(path);
        // The id "kept" ties the channels below to this playlist and is the one the damaged-file
        // test later tries to delete.
        Playlist kept{"kept",       "Kept",       PlaylistType::xtream,        QString("http://h"),
                      QString("u"), QString("p"), QDateTime::currentDateTime()};
        // Each write is waited for, so both are finished before db goes out of scope on return and
        // the caller reads the file's bytes.
        db.playlists().insertPlaylist(kept).waitForFinished();
        QList<LiveStream> channels;
        for (int i = 0; i < 3000; ++i)
            channels << LiveStream{
                QString::number(i), QStringLiteral("Channel %1").arg(i), "", "1", "", "kept"};
        db.catalogue().replaceLiveStreams("kept", channels).waitForFinished();
        return path;
    }
    int m_damaged = 0;

private slots:
    // The controllers' texts as the Turkish interface shows them.
    void initTestCase() { testsupport::installCatalogue(QStringLiteral("tr")); }

    // Runs before each data row too, which undoes the address that a validation() row has put into
    // the environment.
    void init() {
        qputenv("ORVINA_SERVER_URL", "http://127.0.0.1:8080");
        freshDatabase();
    }

    // Has to stay ahead of openingRemembersAndMakesCurrent(): that test sets a current playlist in
    // the process-wide AppState and nothing here clears it again, so the first check would fail
    // afterwards.
    void typeGettersNeedACurrentPlaylist() {
        QVERIFY(!AppState::instance().hasCurrentPlaylist());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, isM3u());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, isXtreamCode());
    }

    // Rows with several bad fields pin down which error wins. The length of the name comes first,
    // then the duplicate name, while a missing user name is reported before a missing password,
    // and a missing password before a badly formed address. Changing the order of the checks in
    // the controller breaks these rows even if each check still works.
    void validation_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("serverUrl");
        QTest::addColumn<QString>("expectedError"); // empty: accepted

        const QString url = QStringLiteral("http://127.0.0.1:8080");
        QTest::newRow("one letter") << "a"
                                    << "u"
                                    << "p" << url << "Playlist adı en az 2 karakter olmalıdır";
        // Length is measured after trimming: five characters here, but only one counts.
        QTest::newRow("one letter in spaces") << "  a  "
                                              << "u"
                                              << "p" << url << "Playlist adı en az 2 karakter olmalıdır";
        QTest::newRow("empty name before everything else") << ""
                                                           << ""
                                                           << ""
                                                           << ""
                                                           << "Playlist adı en az 2 karakter olmalıdır";
        // The lower limit itself: "  ab  " trims to two letters, which is enough.
        QTest::newRow("two letters in spaces") << "  ab  "
                                               << "u"
                                               << "p" << url << "";
        // Names are compared without regard to case, so this collides with "Stored One".
        QTest::newRow("same name other case") << "STORED one"
                                              << "u"
                                              << "p" << url << "Bu isimde bir playlist zaten mevcut";
        QTest::newRow("duplicate before url") << "Stored One"
                                              << ""
                                              << ""
                                              << ""
                                              << "Bu isimde bir playlist zaten mevcut";
        // Spaces alone count as no address at all and get the "required" message, not the
        // "invalid" one.
        QTest::newRow("empty server address") << "New"
                                              << "u"
                                              << "p"
                                              << "  "
                                              << "URL gereklidir";
        QTest::newRow("user name before password") << "New"
                                                   << "   "
                                                   << "   " << url << "Kullanıcı adı gereklidir";
        QTest::newRow("password of spaces") << "New"
                                            << "u"
                                            << "   " << url << "Şifre gereklidir";
        // Not empty, so it passes the check for a missing address and fails on its form instead.
        QTest::newRow("address without scheme") << "New"
                                                << "u"
                                                << "p"
                                                << "127.0.0.1"
                                                << "Geçerli bir URL giriniz";
        QTest::newRow("address without host") << "New"
                                              << "u"
                                              << "p"
                                              << "http://"
                                              << "Geçerli bir URL giriniz";
        QTest::newRow("password checked before address") << "New"
                                                         << "u"
                                                         << " "
                                                         << "nonsense"
                                                         << "Şifre gereklidir";
    }
    void validation() {
        QFETCH(QString, name);
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, serverUrl);
        QFETCH(QString, expectedError);

        // "Stored One" was created by an earlier controller, so only a load makes it known.
        {
            // Created while the valid address from init() is still in force. With the row's
            // address set first, the rows with a bad address could not even create this record.
            PlaylistController earlier;
            QVERIFY(QCoro::waitFor(earlier.createPlaylist("Stored One", "u", "p")));
        }
        // The row's address must be in place before the controller under test is built and used.
        qputenv("ORVINA_SERVER_URL", serverUrl.toUtf8());
        PlaylistController controller;
        QCoro::waitFor(controller.loadPlaylists());
        // Confirms the starting point: without the loaded record the duplicate rows would prove
        // nothing, and the counts below would be off by one.
        QCOMPARE(controller.count(), 1);

        const auto created = QCoro::waitFor(controller.createPlaylist(name, username, password));
        // Checked before the branch because the loading flag has to fall back after a refusal as
        // well as after a success.
        QVERIFY(!controller.isLoading());
        if (expectedError.isEmpty()) {
            QVERIFY(created);
            QVERIFY(!controller.errorMessage());
            QCOMPARE(created->name, name.trimmed());
            QCOMPARE(created->url, serverUrl.trimmed());
            QCOMPARE(created->type, PlaylistType::xtream);
            // "Stored One" plus the new record.
            QCOMPARE(stored().size(), 2);
        } else {
            QVERIFY(!created);
            QCOMPARE(controller.errorMessage(), expectedError);
            // A refused form leaves both the list and the store with "Stored One" alone.
            QCOMPARE(controller.count(), 1);
            QCOMPARE(stored().size(), 1);
        }
    }

    // Only the outer spaces go: " pa ss " becomes "pa ss", with the inner space kept. The record
    // is read back by id because a correct return value alone would not show what was written.
    void createdRecordIsTrimmedAndStored() {
        PlaylistController controller;
        const auto created = QCoro::waitFor(controller.createPlaylist("  My TV ", "  user ", " pa ss "));
        QVERIFY(created);
        QCOMPARE(created->username, QStringLiteral("user"));
        QCOMPARE(created->password, QStringLiteral("pa ss"));
        const auto fromStore = PlaylistService::getPlaylistById(created->id).result();
        QVERIFY(fromStore);
        QCOMPARE(fromStore->name, QStringLiteral("My TV"));
        QCOMPARE(fromStore->username, QStringLiteral("user"));
        QCOMPARE(fromStore->password, QStringLiteral("pa ss"));
        QCOMPARE(fromStore->url, QStringLiteral("http://127.0.0.1:8080"));
    }

    // An identifier has two parts joined by an underscore: a time in milliseconds and the number
    // of playlists the list held at creation. Three creations in a row therefore end in _0, _1 and
    // _2.
    void identifiersCountTheListAndNewestComesFirst() {
        PlaylistController controller;
        QSignalSpy changes(&controller, &PlaylistController::playlistsChanged);
        QStringList ids;
        for (const char *name : {"First", "Second", "Third"}) {
            const auto created = QCoro::waitFor(controller.createPlaylist(name, "u", "p"));
            QVERIFY(created);
            ids << created->id;
        }
        QVERIFY(ids[0].endsWith("_0"));
        QVERIFY(ids[1].endsWith("_1"));
        QVERIFY(ids[2].endsWith("_2"));
        // Taken after the three creations, despite its name, so it is an upper bound for the time
        // inside the last identifier.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(ids[2].section('_', 0, 0).toLongLong() <= before);
        // One change signal for each creation, not a second one for the start or end of the work.
        QCOMPARE(changes.count(), 3);
        QCOMPARE(names(controller.playlists()), QStringList({"Third", "Second", "First"}));

        // The store keeps whole seconds; a fresh load still shows the newest first.
        PlaylistController reloaded;
        QCoro::waitFor(reloaded.loadPlaylists());
        // The three records are made within moments of each other, so their stored times can be
        // equal. The reload must still put them in the right order, which sorting by time alone
        // would not guarantee.
        QCOMPARE(names(reloaded.playlists()), QStringList({"Third", "Second", "First"}));

        // The snapshot is a copy.
        QList<Playlist> snapshot = reloaded.playlists();
        // Clearing the returned list must not empty the controller's own.
        snapshot.clear();
        QCOMPARE(reloaded.count(), 3);
    }

    // The rows go straight into the store as oldest, newest, middle (three, one and two days ago).
    // Neither the order of insertion nor its reverse gives the expected result, so only sorting by
    // creation time passes.
    void loadOrdersByCreationTime() {
        const QDateTime base = QDateTime::currentDateTime().addDays(-3);
        m_db->playlists()
            .insertPlaylist({"a", "Oldest", PlaylistType::xtream, QString("http://h"), {}, {}, base})
            .waitForFinished();
        m_db->playlists()
            .insertPlaylist({"b", "Newest", PlaylistType::m3u, QString("f.m3u"), {}, {}, base.addDays(2)})
            .waitForFinished();
        m_db->playlists()
            .insertPlaylist(
                {"c", "Middle", PlaylistType::xtream, QString("http://h"), {}, {}, base.addDays(1)})
            .waitForFinished();
        PlaylistController controller;
        // Records the flag's value at each signal, so the comparison also fails on a repeated or
        // missing notification.
        QList<bool> loadingValues;
        connect(&controller, &PlaylistController::isLoadingChanged, this,
                [&] { loadingValues << controller.isLoading(); });
        QCoro::waitFor(controller.loadPlaylists());
        QCOMPARE(loadingValues, QList<bool>({true, false}));
        QCOMPARE(names(controller.playlists()), QStringList({"Newest", "Middle", "Oldest"}));
        // Reads the list as the property system exposes it: a list of maps with string keys, not
        // Playlist values. The "isM3u" entry is derived from the type.
        const QVariantList items = controller.property("playlists").toList();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0].toMap().value("id").toString(), QStringLiteral("b"));
        QCOMPARE(items[0].toMap().value("isM3u").toBool(), true);
    }

    // A failed load reports the error and leaves the previously loaded list in place instead of
    // emptying it.
    void loadFailureKeepsTheList() {
        PlaylistController controller;
        QVERIFY(QCoro::waitFor(controller.createPlaylist("Kept", "u", "p")));
        QCoro::waitFor(controller.loadPlaylists());
        QCOMPARE(controller.count(), 1);

        breakPlaylistsTable();
        QCoro::waitFor(controller.loadPlaylists());
        QVERIFY(!controller.isLoading());
        QVERIFY(controller.errorMessage());
        QVERIFY2(controller.errorMessage()->startsWith("Playlistler yüklenemedi: "),
                 qPrintable(*controller.errorMessage()));
        // The store's own reason follows the translated prefix. The match is case-sensitive and
        // "Playlistler" does not contain this word, so the prefix alone cannot satisfy it.
        QVERIFY(controller.errorMessage()->contains("playlists"));
        QCOMPARE(names(controller.playlists()), QStringList({"Kept"}));

        // The next load starts by clearing the error, then records the new failure.
        QSignalSpy errorChanges(&controller, &PlaylistController::errorMessageChanged);
        QCoro::waitFor(controller.loadPlaylists());
        QCOMPARE(errorChanges.count(), 2);
    }

    // The insert fails, so the call returns no record, and the unsaved "Other" must not show up in
    // the list.
    void saveFailureLeavesTheListAlone() {
        PlaylistController controller;
        QVERIFY(QCoro::waitFor(controller.createPlaylist("Kept", "u", "p")));
        breakPlaylistsTable();
        const auto created = QCoro::waitFor(controller.createPlaylist("Other", "u", "p"));
        QVERIFY(!created);
        QVERIFY(!controller.isLoading());
        QVERIFY(controller.errorMessage()->startsWith("Playlist kaydedilemedi: "));
        QCOMPARE(names(controller.playlists()), QStringList({"Kept"}));
    }

    void deleting() {
        PlaylistController controller;
        const auto first = QCoro::waitFor(controller.createPlaylist("First", "u", "p"));
        const auto second = QCoro::waitFor(controller.createPlaylist("Second", "u", "p"));
        QVERIFY(first && second);

        // Each check below takes its signal out of the spy, so the next takeFirst() sees the
        // following deletion and not an old one.
        QSignalSpy deleted(&controller, &PlaylistController::playlistDeleted);
        QVERIFY(QCoro::waitFor(controller.deletePlaylist(first->id)));
        QCOMPARE(names(controller.playlists()), QStringList({"Second"}));
        QCOMPARE(names(stored()), QStringList({"Second"}));
        QCOMPARE(deleted.takeFirst(), QVariantList({first->id, true}));

        // Unknown identifier: the store is asked, nothing changes, and it counts as done.
        QVERIFY(QCoro::waitFor(controller.deletePlaylist("nope")));
        QCOMPARE(controller.count(), 1);
        QCOMPARE(deleted.takeFirst(), QVariantList({"nope", true}));

        breakPlaylistsTable();
        // A refused deletion keeps the entry in the list and still emits playlistDeleted, this
        // time with false, so a listener hears about the end in both cases.
        QVERIFY(!QCoro::waitFor(controller.deletePlaylist(second->id)));
        QVERIFY(controller.errorMessage()->startsWith("Playlist silinemedi: "));
        QCOMPARE(names(controller.playlists()), QStringList({"Second"}));
        QVERIFY(!controller.isLoading());
        QCOMPARE(deleted.takeFirst(), QVariantList({second->id, false}));
    }

    // The guide has a database of its own; deleting a playlist deletes its guide there too, and only its.
    void deletingTakesTheGuide() {
        auto guide = std::make_shared<GuideDatabase>(m_dir.filePath(QStringLiteral("guide.sqlite")));
        GuideService::instance().setDatabase(guide);
        PlaylistController controller;
        const auto gone = QCoro::waitFor(controller.createPlaylist("Gone", "u", "p"));
        const auto kept = QCoro::waitFor(controller.createPlaylist("Kept", "u", "p"));
        QVERIFY(gone && kept);
        // Both playlists get the same channel id, "news.tr", so only the playlist id separates
        // their guides. A deletion that matched on the channel would take both.
        for (const QString &id : {gone->id, kept->id})
            guide
                ->run([id](EpgStore &store) {
                    // The store calls this reader with two sinks. It hands over one channel and
                    // then one programme that refers to it by id, and its return value reports the
                    // read as complete.
                    store.replaceGuide(
                        id,
                        [](const EpgChannelSink &onChannel, const EpgProgrammeSink &onProgramme) {
                            onChannel(EpgChannel{"news.tr", "News", ""});
                            EpgProgramme programme;
                            programme.channelId = "news.tr";
                            programme.start = 2000000000;
                            programme.title = "Bulletin";
                            onProgramme(programme);
                            EpgReadResult result;
                            result.complete = true;
                            return result;
                        },
                        0);
                })
                .waitForFinished();
        // Condenses a playlist's guide into three words: the number of channels, whether a
        // programme exists, and whether a refresh is recorded. One comparison then covers all
        // three.
        auto guideOf = [&](const QString &id) {
            return guide
                ->run([id](EpgStore &store) {
                    return QStringList{QString::number(store.channels(id).size()),
                                       store.lastStart(id) ? "programmes" : "none",
                                       store.refreshedAt(id) ? "refreshed" : "never"};
                })
                .result();
        };
        // Proves that the guide was there to begin with, otherwise the empty result after the
        // deletion would mean nothing.
        QCOMPARE(guideOf(gone->id), QStringList({"1", "programmes", "refreshed"}));

        QVERIFY(QCoro::waitFor(controller.deletePlaylist(gone->id)));
        QCOMPARE(guideOf(gone->id), QStringList({"0", "none", "never"}));
        QCOMPARE(guideOf(kept->id), QStringList({"1", "programmes", "refreshed"}));
    }

    void openingRemembersAndMakesCurrent_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("xtream") << int(PlaylistType::xtream);
        QTest::newRow("m3u") << int(PlaylistType::m3u);
    }
    void openingRemembersAndMakesCurrent() {
        QFETCH(int, type);
        // The id contains the type, so a last or current playlist left over from the other row
        // cannot pass for this one.
        const Playlist playlist{
            QStringLiteral("p_%1").arg(type), "Some", PlaylistType(type), QString("http://h"), {}, {},
            QDateTime::currentDateTime()};
        m_db->playlists().insertPlaylist(playlist).waitForFinished();
        PlaylistController controller;
        QCoro::waitFor(controller.loadPlaylists());
        QSignalSpy opened(&controller, &PlaylistController::playlistOpened);
        controller.open(playlist.id);
        // open() gives nothing to wait on here, so the test waits for the signal before it looks
        // at the preferences and AppState.
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(opened.first(), QVariantList({playlist.id, type == int(PlaylistType::m3u)}));
        QCOMPARE(UserPreferences::getLastPlaylist(), playlist.id);
        QCOMPARE(AppState::instance().currentPlaylistId(), playlist.id);
        // The free functions take no argument and answer for the current playlist, which the
        // opening has just set.
        QCOMPARE(isM3u(), type == int(PlaylistType::m3u));
        QCOMPARE(isXtreamCode(), type == int(PlaylistType::xtream));
    }

    // A damaged file at start-up: the list shows the reason, and neither adding a playlist nor trying
    // again writes anything, so the file can still be recovered as it was.
    void damagedFileIsNeverWritten_data() {
        QTest::addColumn<QString>("damage");
        // A part of SQLite's message. Random bytes also destroy the header at the start of the
        // file, so it is no longer recognised as a database. The other kinds of damage leave that
        // header intact, and SQLite reports a malformed image instead.
        QTest::addColumn<QString>("reason");
        QTest::newRow("random bytes") << "random"
                                      << "file is not a database";
        QTest::newRow("truncated to a third") << "truncated"
                                              << "malformed";
        QTest::newRow("second half of every page zeroed") << "halfpages"
                                                          << "malformed";
        QTest::newRow("every other page zeroed") << "otherpages"
                                                 << "malformed";
        // The damage lies at the far end of the file, where reading the playlists alone need not
        // meet it. The load is still expected to fail.
        QTest::newRow("one channel page zeroed") << "lastpage"
                                                 << "malformed";
    }
    void damagedFileIsNeverWritten() {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        const QString path = storedFile();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        // More than 16 pages, that is over 65536 bytes, so that cutting the file or zeroing
        // alternate pages hits plenty of content.
        QVERIFY(bytes.size() > 16 * 4096);
        // An empty or absent WAL means the main file holds everything. Otherwise the bytes read
        // above would not be the whole database.
        QVERIFY(!QFile::exists(path + "-wal") || QFileInfo(path + "-wal").size() == 0);
        constexpr int page = 4096;
        if (damage == "random") {
            for (char &b : bytes)
                b = char(QRandomGenerator::global()->bounded(256));
        } else if (damage == "truncated") {
            bytes.truncate(bytes.size() / 3);
        } else if (damage == "halfpages") {
            // Zeroes bytes 2048 to 4095 of each page. The file header sits in the first 100 bytes
            // of the first page and survives. The fill relies on the file being a whole number of
            // pages long.
            for (qsizetype at = 0; at < bytes.size(); at += page)
                std::fill(bytes.begin() + at + page / 2, bytes.begin() + at + page, '\0');
        } else if (damage == "lastpage") {
            std::fill(bytes.end() - page, bytes.end(), '\0');
        } else {
            // Starts at the second page to spare the header: bytes 4096 to 8191 go, then 12288 to
            // 16383, and so on.
            for (qsizetype at = page; at < bytes.size(); at += 2 * page)
                std::fill(bytes.begin() + at, bytes.begin() + at + page, '\0');
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        // Takes the place of the empty database that init() opened for this row.
        m_db = std::make_unique<AppDatabase>(path);
        ServiceLocator::registerSingleton<AppDatabase>(m_db.get());
        PlaylistController controller;
        QCoro::waitFor(controller.loadPlaylists());
        QVERIFY(controller.errorMessage());
        QVERIFY2(controller.errorMessage()->contains(reason), qPrintable(*controller.errorMessage()));
        // Adding and deleting must both be refused, even though the record "kept" was in the file
        // before the damage.
        QVERIFY(!QCoro::waitFor(controller.createPlaylist("New", "u", "p")));
        QVERIFY(!QCoro::waitFor(controller.deletePlaylist("kept")));
        QCoro::waitFor(controller.loadPlaylists()); // Try Again
        QVERIFY2(controller.errorMessage()->contains(reason), qPrintable(*controller.errorMessage()));
        QCOMPARE(controller.count(), 0);
        m_db.reset(); // closing must not write either

        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll() == bytes, "the damaged file was changed");
        // Changes left in the WAL would not show in the main file's bytes, but would be applied
        // when the database is opened again.
        QVERIFY2(!QFile::exists(path + "-wal") || QFileInfo(path + "-wal").size() == 0,
                 "changes wait in the WAL");
    }

    // Test runs have no keyring (the store is switched off): the form must say where the password goes.
    void passwordStorageIsAnnounced() {
        // The flag starts as false and turns true only once the check has been asked for and has
        // answered, so the result is awaited. The signal must come exactly once.
        PlaylistController controller;
        QVERIFY(!controller.passwordKeptInDatabase());
        QSignalSpy changed(&controller, &PlaylistController::passwordStorageChanged);
        controller.checkPasswordStorage();
        QTRY_VERIFY(controller.passwordKeptInDatabase());
        QCOMPARE(changed.size(), 1);
    }

    void processWideInstanceIsOne() {
        // The factory must hand out the address of the shared controller and not a new object,
        // even when both of its arguments are null.
        QCOMPARE(AppPlaylists::create(nullptr, nullptr), &appPlaylistController());
        QCOMPARE(&appPlaylistController(), &appPlaylistController());
    }

    // Removes the raw pointer from the locator while the fixture, which owns the database, still
    // exists.
    void cleanupTestCase() { ServiceLocator::unregister<AppDatabase>(); }
};

ORVINA_TEST_MAIN(QCoreApplication, TestPlaylistController)
#include "tst_playlistcontroller.moc"
