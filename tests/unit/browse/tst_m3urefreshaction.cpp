/*
 * Runs M3uRefreshAction against a database in a temporary folder and observes it through its ready
 * and failed signals. The store is seeded with two entries whose identifiers must reappear on the
 * same entries of a newly read list. Both slots first set the current playlist in the AppState
 * singleton, because its source decides whether the action needs a file. start() only reports
 * whether work began; the outcome comes later by signal, so the checks wait in the event loop.
 */
#include "support/catalogue.h"
#include "browse/m3urefreshaction.h"
#include "core/appstate.h"
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

// The refresh action of the current M3U playlist, before the home has read the entries: the old
// identifiers come from the store.
class TestM3uRefreshAction : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after m_dir, so the database is closed before its folder is removed.
    std::unique_ptr<AppDatabase> m_db;

    // The playlistId "m" has to equal the id given by playlist(), which ties these entries to the
    // current playlist.
    static M3uItem stored(const QString &id, const QString &name, const QString &url) {
        M3uItem item;
        item.id = id;
        item.playlistId = "m";
        item.url = url;
        item.name = name;
        return item;
    }
    // Only the source varies: a path makes needsFile() true, an http address makes it false.
    static Playlist playlist(const QString &source) {
        return Playlist{"m", "M", PlaylistType::m3u, source, {}, {}, QDateTime::currentDateTime()};
    }

private slots:
    void initTestCase() {
        // The controllers' texts as the Turkish interface shows them.
        testsupport::installCatalogue(QStringLiteral("tr"));
        m_db = std::make_unique<AppDatabase>(m_dir.filePath("refresh.sqlite"));
        // Waiting on each insert keeps the order: the playlist is stored before the entries that
        // name it, and both before an action reads them.
        m_db->playlists().insertPlaylist(playlist("/lists/m.m3u")).waitForFinished();
        m_db->m3u()
            .insertM3uItems({stored("kept-1", "One", "http://h/1"), stored("kept-2", "Two", "http://h/2")})
            .waitForFinished();
    }

    void filePlaylistTakesTheStoredIdentifiers() {
        AppState::instance().setCurrentPlaylist(playlist("/lists/m.m3u"));
        M3uRefreshAction action(m_db.get(), nullptr);
        QVERIFY(action.needsFile());
        QVERIFY(!action.start()); // no file chosen: nothing starts

        QFile file(m_dir.filePath("new.m3u"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The order differs from the store and a new entry sits in the middle, so matching by
        // position would fail: Two, Three, One against the stored One, Two.
        file.write("#EXTINF:-1,Two\nhttp://h/2\n#EXTINF:-1,Three\nhttp://h/3\n#EXTINF:-1,One\nhttp://h/1\n");
        // Closing flushes the text to disk before the action opens the same path.
        file.close();
        QSignalSpy ready(&action, &M3uRefreshAction::ready);
        QVERIFY(action.start(file.fileName()));
        QVERIFY(action.running());
        QVERIFY(!action.start(file.fileName())); // one at a time
        QTRY_COMPARE(ready.count(), 1);
        QVERIFY(!action.running());
        auto *controller = ready.first().first().value<M3uController *>();
        // The controller is a child of the action and is destroyed with it.
        QCOMPARE(controller->parent(), &action);
        const QList<M3uItem> &items = controller->sourceItems();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0].id, QString("kept-2"));
        // "Three" has no stored counterpart, so it must not take over either old identifier.
        QVERIFY(items[1].id != "kept-1" && items[1].id != "kept-2");
        QCOMPARE(items[2].id, QString("kept-1"));
    }

    void failuresArriveAsMessages() {
        AppState::instance().setCurrentPlaylist(playlist("/lists/m.m3u"));
        M3uRefreshAction action(m_db.get(), nullptr);
        QSignalSpy failed(&action, &M3uRefreshAction::failed);
        // A missing file does not make start() return false; the failure arrives by signal.
        QVERIFY(action.start(m_dir.filePath("missing.m3u")));
        QTRY_COMPARE(failed.count(), 1);
        // Only the fixed beginning is compared; the detail after the colon is left open.
        QVERIFY(failed.first().first().toString().startsWith("M3U dosyası okunamadı: "));

        QTcpServer server;
        // No port is given, so the system picks a free one, read back through serverPort().
        QVERIFY(server.listen(QHostAddress::LocalHost));
        connect(&server, &QTcpServer::newConnection, this, [&server] {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                // Pending bytes are still sent before the socket closes.
                socket->disconnectFromHost();
            });
        });
        // The same action is used again: a failure leaves it ready to start, and needsFile()
        // follows the playlist that is current at the call.
        AppState::instance().setCurrentPlaylist(
            playlist(QString("http://127.0.0.1:%1/list.m3u").arg(server.serverPort())));
        QVERIFY(!action.needsFile());
        QVERIFY(action.start());
        // The spy still holds the file failure, so the second one makes 2 and is read with last().
        QTRY_COMPARE(failed.count(), 2);
        QCOMPARE(failed.last().first().toString(),
                 QString("M3U URL'si okunamadı: HTTP 404: M3U URL'sine erişilemedi"));
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestM3uRefreshAction)
#include "tst_m3urefreshaction.moc"
