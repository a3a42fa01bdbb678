/*
 * Drives M3uPlaylistCreator from a source text to a stored playlist, with a canned HTTP server or
 * a temporary file as the source and a real SQLite database behind it. The helper add() runs the
 * two stages, reading and then loading, and boils the outcome down to one text that the tests
 * compare. Results are checked twice, in the database through stored() and in the
 * PlaylistController given to the creator. The database is shared by the tests and is not emptied
 * between them, so the order of the slots matters and later tests compare with counts taken at
 * their start.
 */
#include "support/catalogue.h"
#include "core/appstate.h"
#include "core/servicelocator.h"
#include "playlists/m3uplaylistcreator.h"
#include "playlists/playlistcontroller.h"
#include "playlists/playlistservice.h"
#include "prefs/userpreferences.h"
#include "store/appdatabase.h"
#include "support/cannedserver.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

// Adding an M3U playlist: which sources are taken, and that only a loaded catalogue stores a playlist.
class TestM3uPlaylistCreator : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after m_dir so that it is destroyed first: the database closes before its folder is
    // removed.
    std::unique_ptr<AppDatabase> m_db;

    // Blocks until the query is done, and reads the database rather than a controller's list.
    QList<Playlist> stored() { return PlaylistService::getPlaylists().result(); }
    // Returns the full path, or an empty text when the file cannot be opened. The file is closed
    // on return, so its content is complete before a reader opens it.
    QString writeFile(const QString &name, const QByteArray &text) {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(text);
        return file.fileName();
    }
    // Reads the source and, when it can be read, runs the loader as the loader screen does.
    // Returns the message of the failure, or an empty text when the playlist was stored.
    QString add(M3uPlaylistCreator &creator, const QString &name, const QString &source) {
        // The spies are attached before start(), so a signal sent during that call is not missed.
        QSignalSpy ready(&creator, &M3uPlaylistCreator::ready);
        QSignalSpy failed(&creator, &M3uPlaylistCreator::failed);
        QSignalSpy finished(&creator, &M3uPlaylistCreator::finished);
        // A refusal at this point is reported by the return value and error(), so there is no
        // signal to wait for.
        if (!creator.start(name, source))
            return creator.error();
        // Either signal ends the wait. A timeout gives a text of its own, which can't be mistaken
        // for the empty text of success.
        if (!QTest::qWaitFor([&] { return !ready.isEmpty() || !failed.isEmpty(); }, 20000))
            return QStringLiteral("no answer");
        if (!failed.isEmpty())
            return failed.first().first().toString();
        // The controller that arrives with ready is what load() works on.
        creator.load(ready.first().first().value<M3uController *>());
        if (!QTest::qWaitFor([&] { return !finished.isEmpty(); }, 20000))
            return QStringLiteral("no end of the load");
        // The first argument of finished tells success. The message in the second is dropped here,
        // so a test that needs it keeps its own spy.
        return finished.first().at(0).toBool() ? QString() : QStringLiteral("load failed");
    }

private slots:
    void initTestCase() {
        // The controllers' texts as the Turkish interface shows them.
        testsupport::installCatalogue(QStringLiteral("tr"));
        m_db = std::make_unique<AppDatabase>(m_dir.filePath("creator.sqlite"));
        // Only the plain pointer is registered; m_db remains the owner.
        ServiceLocator::registerSingleton<AppDatabase>(m_db.get());
    }

    void sourceChecks_data() {
        QTest::addColumn<QString>("source");
        // Holds the message id, not the translated text; empty means the source is accepted.
        QTest::addColumn<QString>("error");
        const QString file = writeFile("list.m3u", "#EXTM3U\n");
        QTest::newRow("empty") << ""
                               << "m3u_source_required";
        QTest::newRow("spaces") << "   "
                                << "m3u_source_required";
        QTest::newRow("http") << "http://example.com/list.m3u"
                              << "";
        QTest::newRow("https, capitals, spaces") << "  HTTPS://example.com:8443/get.php?x=1 "
                                                 << "";
        QTest::newRow("no host") << "http://"
                                 << "m3u_source_invalid";
        QTest::newRow("other scheme") << "ftp://example.com/list.m3u"
                                      << "m3u_source_invalid";
        // A file of this name does exist in the temporary folder, yet the bare name is refused.
        QTest::newRow("relative path") << "list.m3u"
                                       << "m3u_source_invalid";
        QTest::newRow("missing file") << m_dir.filePath("missing.m3u") << "m3u_source_invalid";
        QTest::newRow("folder") << m_dir.path() << "m3u_source_invalid";
        QTest::newRow("file") << file << "";
        QTest::newRow("file address") << QUrl::fromLocalFile(file).toString() << "";
    }
    void sourceChecks() {
        QFETCH(QString, source);
        QFETCH(QString, error);
        QCOMPARE(M3uPlaylistCreator::sourceError(source), error);
    }

    // A list read from an address is loaded, then stored as an M3U playlist with the address as its
    // source, remembered for the next start and made current.
    void addressLoadsThenStores() {
        CannedServer server(
            CannedServer::answer(200, "OK",
                                 "#EXTM3U\n#EXTINF:-1 group-title=\"News\",News One\nhttp://h/live/1.ts\n"
                                 "#EXTINF:-1 group-title=\"Films\",A Film\nhttp://h/movie/2.mkv\n"));
        PlaylistController list;
        M3uPlaylistCreator creator(m_db.get(), nullptr);
        creator.setController(&list);
        QCOMPARE(add(creator, "  Web list ", server.url()), QString());
        // Exactly one playlist is expected, so no earlier test may store one in the shared
        // database.
        const QList<Playlist> playlists = stored();
        QCOMPARE(playlists.size(), 1);
        const Playlist &playlist = playlists.first();
        QCOMPARE(playlist.name, QString("Web list"));
        QCOMPARE(playlist.type, PlaylistType::m3u);
        QCOMPARE(playlist.url.value_or(QString()), server.url());
        QCOMPARE(list.count(), 1);
        QCOMPARE(m_db->m3u().getM3uItemsByPlaylist(playlist.id).result().size(), 2);
        QCOMPARE(UserPreferences::getLastPlaylist().value_or(QString()), playlist.id);
        QCOMPARE(AppState::instance().currentPlaylistId(), playlist.id);

        // The same name again, in other letters, is refused before anything is read.
        QCOMPARE(add(creator, "WEB LIST", server.url()), QString("Bu isimde bir playlist zaten mevcut"));
    }

    // A file keeps its absolute path as the source.
    void fileLoadsThenStores() {
        const QString file = writeFile("films.m3u8", "#EXTM3U\n#EXTINF:-1,Film\nhttp://h/movie/9.mp4\n");
        PlaylistController list;
        list.loadPlaylists();
        // The list from the previous test has to be in before the new playlist is added; first()
        // below then also shows that the new one leads the list.
        QTRY_VERIFY(!list.isLoading());
        M3uPlaylistCreator creator(m_db.get(), nullptr);
        creator.setController(&list);
        QCOMPARE(add(creator, "From file", file), QString());
        QCOMPARE(list.playlists().first().url.value_or(QString()), file);
    }

    // The catalogue is written before the playlist's row: when the row cannot be stored, the entries,
    // categories and series written for it go again.
    void playlistRowFailureLeavesNoEntries() {
        CannedServer server(CannedServer::answer(
            200, "OK",
            "#EXTM3U\n#EXTINF:-1 group-title=\"News\",News One\nhttp://h/live/1.ts\n"
            "#EXTINF:-1 group-title=\"Shows\",Show S01 E01\nhttp://h/series/1.mkv\n"));
        // Sums the rows of the four catalogue tables, so entries left in one of them show up as a
        // higher total.
        auto rows = [this] {
            return m_db
                ->run([](SqliteConnection &db) {
                    qint64 total = 0;
                    for (const char *table : {"m3u_items", "categories", "m3u_series", "m3u_episodes"}) {
                        // A table name cannot be bound as a parameter, so it is put into the text;
                        // the names are the fixed ones above.
                        SqliteStatement count =
                            db.prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
                        total += count.step() ? count.int64(0) : 0;
                    }
                    return total;
                })
                .result();
        };
        const qint64 before = rows();
        const int playlists = stored().size();
        m_db->run([](SqliteConnection &db) {
                // ABORT undoes only the refused INSERT, not earlier statements, so the catalogue
                // rows do not vanish through the trigger alone. Waiting makes sure it is in place
                // before the load starts.
                db.exec(QStringLiteral("CREATE TRIGGER refuse_playlist BEFORE INSERT ON playlists "
                                       "BEGIN SELECT RAISE(ABORT, 'forced failure'); END"));
            })
            .waitForFinished();
        PlaylistController list;
        M3uPlaylistCreator creator(m_db.get(), nullptr);
        creator.setController(&list);
        QSignalSpy finished(&creator, &M3uPlaylistCreator::finished);
        QCOMPARE(add(creator, "Unsaved", server.url()), QStringLiteral("load failed"));
        QCOMPARE(finished.first().at(1).toString(), QStringLiteral("Playlist kaydedilemedi: forced failure"));
        // The trigger is stored in the shared database and would refuse the playlists of later
        // tests too.
        m_db->run([](SqliteConnection &db) { db.exec(QStringLiteral("DROP TRIGGER refuse_playlist")); })
            .waitForFinished();
        QCOMPARE(rows(), before);
        QCOMPARE(stored().size(), playlists);
        QCOMPARE(list.count(), 0);
    }

    // Failures of the reader and lists without entries store nothing and show the reader's message.
    void failuresStoreNothing_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("not found") << CannedServer::answer(404, "Not Found", "")
                                   << "M3U URL'si okunamadı: HTTP 404: M3U URL'sine erişilemedi";
        QTest::newRow("web page")
            << CannedServer::answer(200, "OK", "<!DOCTYPE html><html></html>", "text/html")
            << QString("M3U URL'si okunamadı: ") + qtTrId("m3u_not_a_playlist");
        QTest::newRow("host name file") << CannedServer::answer(200, "OK", "myhost\n")
                                        << QString("M3U URL'si okunamadı: ") + qtTrId("m3u_not_a_playlist");
        // The literal form keeps all 16 bytes. Converted from a plain C string, the answer would
        // stop at the first zero byte, after 8.
        QTest::newRow("binary file")
            << CannedServer::answer(200, "OK", QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"), "image/png")
            << QString("M3U URL'si okunamadı: ") + qtTrId("m3u_not_a_playlist");
        // Reading succeeds here, so the message comes without the prefix of a failed read.
        QTest::newRow("no entries") << CannedServer::answer(200, "OK", "#EXTM3U\n") << qtTrId("m3u_no_entries");
    }
    void failuresStoreNothing() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        const int before = stored().size();
        CannedServer server(answer);
        PlaylistController list;
        M3uPlaylistCreator creator(m_db.get(), nullptr);
        creator.setController(&list);
        // add() would return "load failed" for a failure in the second stage, so a match shows
        // that the creator gave up before loading.
        QCOMPARE(add(creator, "Broken", server.url()), message);
        QCOMPARE(creator.error(), message);
        QVERIFY(!creator.running());
        QCOMPARE(stored().size(), before);
        QCOMPARE(list.count(), 0);
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestM3uPlaylistCreator)
#include "tst_m3uplaylistcreator.moc"
