#include "support/catalogue.h"
#include "core/appstate.h"
#include "core/servicelocator.h"
#include "library/favoritescontroller.h"
#include "library/favoritesrepository.h"
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QThread>
#include <qcorotask.h>

// Favourites of the current playlist over a temporary store.
class TestFavorites : public QObject {
    Q_OBJECT
    std::unique_ptr<AppDatabase> m_db;
    int m_playlists = 0;

    // A fresh playlist for every test: nothing carries over.
    QString usePlaylist(PlaylistType type = PlaylistType::xtream) {
        const QString id = QStringLiteral("p_%1").arg(++m_playlists);
        AppState::instance().setCurrentPlaylist(
            Playlist{id, "List", type, "http://h", QString("u"), QString("p"), QDateTime::currentDateTime()});
        return id;
    }
    static ContentItem film(const QString &id) {
        return ContentItem(id, "Film " + id, "http://h/p.png", ContentType::vod, {.containerExtension = "mkv"});
    }

    // The message a step fails with, or "" when it succeeds.
    static QString failureOf(QCoro::Task<> task) {
        QString failure;
        bool done = false;
        [](QCoro::Task<> t, QString &f, bool &d) -> QCoro::Task<> {
            try {
                co_await t;
            } catch (const std::exception &e) {
                f = QString::fromUtf8(e.what());
            }
            d = true;
        }(std::move(task), failure, done);
        if (!QTest::qWaitFor([&] { return done; }, 5000))
            return QStringLiteral("(no answer)");
        return failure;
    }

private slots:
    void initTestCase() {
        // The controllers' texts as the Turkish interface shows them.
        testsupport::installCatalogue(QStringLiteral("tr"));
        m_db = std::make_unique<AppDatabase>(testsupport::isolatedHome().filePath("favorites.sqlite"));
        ServiceLocator::registerSingleton<AppDatabase>(m_db.get());
    }

    void toggleAlternates() {
        usePlaylist();
        FavoritesRepository repository;
        const ContentItem item = film("7");
        QCOMPARE(QCoro::waitFor(repository.toggleFavorite(item)), true);
        QCOMPARE(QCoro::waitFor(repository.toggleFavorite(item)), false);
        QVERIFY(QCoro::waitFor(repository.getAllFavorites()).isEmpty()); // twice: none
        QCoro::waitFor(repository.toggleFavorite(item));
        QCoro::waitFor(repository.toggleFavorite(item));
        QCOMPARE(QCoro::waitFor(repository.toggleFavorite(item)), true);
        const QList<Favorite> all = QCoro::waitFor(repository.getAllFavorites());
        QCOMPARE(all.size(), 1); // three times: exactly one
        QCOMPARE(all.first().streamId, QString("7"));
        QCOMPARE(all.first().name, QString("Film 7"));
        QVERIFY(!all.first().episodeId.has_value());
        QVERIFY(QCoro::waitFor(repository.isFavorite("7", ContentType::vod)));
        QVERIFY(!QCoro::waitFor(repository.isFavorite("7", ContentType::liveStream))); // the type counts
    }

    void addingTwiceAndRemovingTwiceFail() {
        usePlaylist();
        FavoritesRepository repository;
        QCOMPARE(failureOf(repository.addFavorite(film("1"))), QString());
        QCOMPARE(failureOf(repository.addFavorite(film("1"))), QString("Bu içerik zaten favorilerde"));
        QCOMPARE(failureOf(repository.removeFavorite("1", ContentType::vod)), QString());
        // Removed elsewhere already.
        QCOMPARE(failureOf(repository.removeFavorite("1", ContentType::vod)), QString("Favori bulunamadı"));
        FavoritesController controller;
        QCOMPARE(QCoro::waitFor(controller.removeFavorite("1", ContentType::vod)), false);
    }

    void otherPlaylistsAreNeitherListedNorMatched() {
        usePlaylist();
        FavoritesRepository repository;
        QCoro::waitFor(repository.addFavorite(film("5")));
        usePlaylist();
        QVERIFY(QCoro::waitFor(repository.getAllFavorites()).isEmpty());
        QVERIFY(!QCoro::waitFor(repository.isFavorite("5", ContentType::vod)));
        QCOMPARE(QCoro::waitFor(repository.toggleFavorite(film("5"))), true); // a favourite of its own here
    }

    // A favourite turns back into the item of its stored record; one whose record is gone still opens,
    // as what it remembers, with a record made of that (so film pages and players have one to read).
    void favouritesTurnBackIntoItems() {
        const QString playlistId = usePlaylist();
        FavoritesRepository repository;
        VodStream stored;
        stored.streamId = "9";
        stored.name = "Stored film";
        stored.playlistId = playlistId;
        stored.categoryId = "101";
        stored.containerExtension = "mp4";
        m_db->catalogue().insertVodStreams({stored}).waitForFinished();
        QList<SeriesStream> shows;
        for (const char *id : {"s1", "s2", "s3"}) {
            SeriesStream show;
            show.seriesId = id;
            show.name = QString("Show ") + id;
            show.cover = "http://h/" + show.seriesId + ".png";
            show.playlistId = playlistId;
            shows << show;
        }
        m_db->catalogue().insertSeriesStreams(shows).waitForFinished();
        QCoro::waitFor(repository.addFavorite(film("9")));
        QCoro::waitFor(repository.addFavorite(film("404")));
        QCoro::waitFor(repository.addFavorite(ContentItem("s2", "Show s2", "", ContentType::series)));
        QCoro::waitFor(repository.addFavorite(ContentItem("gone", "Old show", "http://h/o.png", ContentType::series)));
        QCoro::waitFor(repository.addFavorite(ContentItem("77", "Old channel", "http://h/c.png", ContentType::liveStream)));

        const QList<Favorite> favorites = QCoro::waitFor(repository.getAllFavorites());
        const QList<ContentItem> items = QCoro::waitFor(repository.getContentItemsFromFavorites(favorites));
        QCOMPARE(items.size(), favorites.size());
        QHash<QString, ContentItem> byId;
        for (qsizetype i = 0; i < items.size(); ++i) {
            QCOMPARE(items.at(i).id(), favorites.at(i).streamId); // in order
            const ContentItem single = QCoro::waitFor(repository.getContentItemFromFavorite(favorites.at(i)));
            QCOMPARE(items.at(i).url(), single.url()); // one at a time gives the same item
            QCOMPARE(items.at(i).name(), single.name());
            byId.insert(items.at(i).id(), items.at(i));
        }
        QCOMPARE(byId["9"].vodStream()->name, QString("Stored film"));
        QCOMPARE(byId["9"].containerExtension(), std::optional<QString>("mp4"));
        QCOMPARE(byId["404"].vodStream()->name, QString("Film 404"));
        QCOMPARE(byId["404"].vodStream()->streamIcon, QString("http://h/p.png"));
        QVERIFY(byId["404"].vodStream()->createdAt);
        QCOMPARE(byId["s2"].seriesStream()->cover, std::optional<QString>("http://h/s2.png")); // from the store
        QCOMPARE(byId["gone"].seriesStream()->seriesId, QString("gone"));
        QCOMPARE(byId["gone"].seriesStream()->cover, std::optional<QString>("http://h/o.png"));
        QCOMPARE(byId["gone"].seriesStream()->playlistId, playlistId);
        QCOMPARE(byId["77"].liveStream()->streamIcon, QString("http://h/c.png"));
        QCOMPARE(byId["77"].liveStream()->categoryId, QString());

        usePlaylist(PlaylistType::m3u);
        Favorite m3u;
        m3u.playlistId = AppState::instance().currentPlaylistId();
        m3u.contentType = ContentType::liveStream;
        m3u.streamId = "http://h/1.ts";
        m3u.name = "Remembered";
        const ContentItem fallback = QCoro::waitFor(repository.getContentItemFromFavorite(m3u)); // no entry id
        QCOMPARE(fallback.id(), QString("http://h/1.ts"));
        QCOMPARE(fallback.name(), QString("Remembered"));
        QVERIFY(fallback.m3uItem().has_value());
        QCOMPARE(fallback.m3uItem()->id, QString("http://h/1.ts")); // the stream id stands in for the entry
        QCOMPARE(fallback.m3uItem()->url, QString("http://h/1.ts"));
        QCOMPARE(fallback.m3uItem()->name, std::optional<QString>("Remembered"));
        QCOMPARE(fallback.url(), QString("http://h/1.ts"));
    }

    // The heart of one item: the store's answer, a toggle, and answers overtaken by a newer question or
    // toggle never put back an older state.
    void watchedItemShowsTheNewestAnswer() {
        usePlaylist();
        FavoritesRepository repository;
        // A read of the store issued now is answered after everything asked before it.
        const auto settled = [&] { QCoro::waitFor(repository.getAllFavorites()); };
        // Keeps the store's worker busy for a moment, so that the questions after it are answered
        // later, through the event loop, not at once.
        const auto holdStore = [&] { m_db->run([](SqliteConnection &) { QThread::msleep(100); }); };
        QCoro::waitFor(repository.toggleFavorite(film("1"))); // 1 is a favourite, 2 and 3 are not
        FavoritesController controller;
        QSignalSpy changes(&controller, &FavoritesController::watchedFavoriteChanged);

        controller.watch(QVariant::fromValue(film("1")));
        QTRY_VERIFY(controller.watchedFavorite());
        // Another item clears the mark at once, and 1's answer, asked again just before, does not land.
        holdStore();
        controller.watch(QVariant::fromValue(film("1")));
        controller.watch(QVariant::fromValue(film("2")));
        QVERIFY(!controller.watchedFavorite());
        changes.clear();
        settled();
        QVERIFY(changes.isEmpty());

        // Pressed twice with a question on its way and asked again meanwhile: one toggle, whose
        // outcome stands.
        holdStore();
        controller.toggleWatched();
        controller.toggleWatched();
        controller.watch(QVariant::fromValue(film("2")));
        QTRY_VERIFY(controller.watchedFavorite());
        settled();
        QVERIFY(controller.watchedFavorite());
        controller.toggleWatched();
        QTRY_VERIFY(!controller.watchedFavorite());
        QVERIFY(!QCoro::waitFor(repository.isFavorite("2", ContentType::vod)));

        // A toggle whose item was left before it finished leaves the new item's mark alone.
        holdStore();
        controller.toggleWatched();
        controller.watch(QVariant::fromValue(film("3")));
        QTRY_VERIFY(QCoro::waitFor(repository.isFavorite("2", ContentType::vod)));
        settled();
        QVERIFY(!controller.watchedFavorite());

        // Nothing watched: no mark, and a press does nothing.
        controller.watch(QVariant());
        controller.toggleWatched();
        settled();
        QVERIFY(!controller.watchedFavorite());
        QCOMPARE(QCoro::waitFor(repository.getAllFavorites()).size(), 2);

        // A toggle outlives its button (the player closed while it wrote): the store still gets it.
        auto *gone = new FavoritesController;
        gone->watch(QVariant::fromValue(film("4")));
        holdStore();
        gone->toggleWatched();
        delete gone;
        QTRY_VERIFY(QCoro::waitFor(repository.isFavorite("4", ContentType::vod)));
    }

    void cleanupTestCase() {
        ServiceLocator::unregister<AppDatabase>();
        m_db.reset();
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestFavorites)
#include "tst_favorites.moc"
