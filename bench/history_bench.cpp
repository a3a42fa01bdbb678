// orvina-bench history: the history page of a playlist with 5,000 history entries (films, episodes,
// channels) and 200 favourites, from the controllers' creation to the rows the page shows; and the
// film page of a category of 20,000 films up to its play button (history read, the category's films
// ready as the player's queue). Each beside the bare store reads it needs, as the floor.
//
//     orvina-bench history [--entries 5000] [--favorites 200] [--films 20000] [--rounds 7]
#include "benchcommand.h"
#include "benchtiming.h"
#include "browse/favoritecards.h"
#include "browse/moviedetailcontroller.h"
#include "browse/watchhistorycontroller.h"
#include "core/appstate.h"
#include "library/watchhistoryservice.h"
#include "store/appdatabase.h"
#include "xtream/iptvrepository.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
using namespace benchtiming;

const QString kHistoryPlaylist = QStringLiteral("bench");

QList<VodStream> makeFilms(int count) {
    QList<VodStream> films;
    films.reserve(count);
    for (int i = 0; i < count; ++i) {
        VodStream f;
        f.streamId = QString::number(100000 + i);
        f.name = QStringLiteral("Film %1").arg(i);
        f.streamIcon = QStringLiteral("http://img.example.com/%1.jpg").arg(i);
        f.categoryId = i % 2 == 0 ? QStringLiteral("0") : QStringLiteral("1");
        f.rating = QStringLiteral("6.5");
        f.containerExtension = QStringLiteral("mkv");
        f.playlistId = kHistoryPlaylist;
        films << f;
    }
    return films;
}

// Films, episodes and channels in the proportions 2 : 2 : 1, a minute apart.
QList<WatchHistory> makeHistory(int count) {
    using namespace std::chrono_literals;
    QList<WatchHistory> entries;
    const QDateTime start = QDateTime::currentDateTime().addDays(-30);
    for (int i = 0; i < count; ++i) {
        const ContentType type = i % 5 < 2   ? ContentType::vod
                                 : i % 5 < 4 ? ContentType::series
                                             : ContentType::liveStream;
        entries << WatchHistory{kHistoryPlaylist,
                                type,
                                QString::number(100000 + i),
                                std::nullopt,
                                std::chrono::milliseconds(60'000 * (i % 50)),
                                type == ContentType::liveStream ? 0ms : 5'400'000ms,
                                start.addSecs(60 * i),
                                QStringLiteral("http://img.example.com/h%1.jpg").arg(i),
                                QStringLiteral("Watched %1").arg(i)};
    }
    return entries;
}

int runHistoryBench(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOption({"entries", "History entries of the playlist.", "n", "5000"});
    parser.addOption({"favorites", "Favourites of the playlist.", "n", "200"});
    parser.addOption({"films", "Films in the film page's category.", "n", "20000"});
    parser.addOption({"rounds", "Timed rounds.", "n", "7"});
    parser.process(QStringList{"history"} + arguments);
    const int entries = std::max(1, parser.value("entries").toInt());
    const int favorites = std::max(0, parser.value("favorites").toInt());
    const int films = std::max(1, parser.value("films").toInt());
    const int rounds = std::max(1, parser.value("rounds").toInt());

    AppState::instance().setCurrentPlaylist(Playlist{kHistoryPlaylist, "Bench", PlaylistType::xtream,
                                                     QString("http://127.0.0.1:9"), QString("u"),
                                                     QString("p"), QDateTime::currentDateTime()});
    QTemporaryDir dir;
    AppDatabase db(dir.filePath("history.sqlite"));
    // The film page's category and as many films around it; the favourites point at some of them.
    const QList<VodStream> catalogue = makeFilms(films * 2);
    db.catalogue().insertVodStreams(catalogue).waitForFinished();
    WatchHistoryService service(db);
    for (const WatchHistory &h : makeHistory(entries))
        service.saveWatchHistory(h).waitForFinished();
    // Another playlist's entries, which the page must not read.
    for (WatchHistory h : makeHistory(entries)) {
        h.playlistId = QStringLiteral("other");
        service.saveWatchHistory(h).waitForFinished();
    }
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < favorites; ++i) {
        const VodStream &f = catalogue.at(i * 7 % catalogue.size());
        db.favorites()
            .insertFavorite(Favorite{QUuid::createUuid().toString(QUuid::WithoutBraces), kHistoryPlaylist,
                                     ContentType::vod, f.streamId, std::nullopt, std::nullopt, f.name,
                                     f.streamIcon, now.addSecs(i), now.addSecs(i)})
            .waitForFinished();
    }

    // History page: both controllers made, both loads done, the rows and favourite cards built.
    std::vector<double> floor, page;
    int rows = 0, cards = 0;
    std::unique_ptr<WatchHistoryController> history;
    std::unique_ptr<FavoriteCards> favoriteCards;
    for (int r = 0; r < rounds; ++r) {
        history.reset(); // the previous page's teardown is not part of a load
        favoriteCards.reset();
        floor.push_back(msOf([&] {
            service.getContinueWatching(kHistoryPlaylist).waitForFinished();
            service.getRecentlyWatched(kHistoryPlaylist).waitForFinished();
            for (ContentType type : {ContentType::liveStream, ContentType::vod, ContentType::series})
                service.getWatchHistoryByContentType(type, kHistoryPlaylist).waitForFinished();
            db.favorites().getFavoritesByPlaylist(kHistoryPlaylist).waitForFinished();
        }));
        page.push_back(msOf([&] {
            history = std::make_unique<WatchHistoryController>(db);
            favoriteCards = std::make_unique<FavoriteCards>(FavoritesRepository(&db));
            history->loadWatchHistory();
            favoriteCards->loadFavorites();
            waitUntil([&] { return !history->isLoading() && !favoriteCards->isLoading(); });
            rows = int(history->sections().size());
            cards = int(favoriteCards->cards().size());
        }));
    }
    const double pageMs = median(page);
    std::printf(
        "history page: %d entries, %d favourites, %d rows, %d favourite cards (median of %d rounds)\n",
        entries, favorites, rows, cards, rounds);
    std::printf("  store reads alone (floor)  %8.2f ms\n", median(floor));
    std::printf("  page loaded                %8.2f ms   goal < 100\n", pageMs);

    // Film page: history read and the category's films ready as the queue the play button hands on.
    auto repository =
        std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, kHistoryPlaylist, &db);
    const VodStream &shown = catalogue.at(2);
    std::vector<double> filmFloor, filmPage;
    int queued = 0;
    std::unique_ptr<MovieDetailController> movie;
    for (int r = 0; r < rounds; ++r) {
        filmFloor.push_back(msOf([&] {
            db.catalogue().getVodStreamsByCategoryAndPlaylistId("0", kHistoryPlaylist).waitForFinished();
        }));
        movie.reset(); // the previous page's teardown is not part of an opening
        filmPage.push_back(msOf([&] {
            movie = std::make_unique<MovieDetailController>(WatchHistoryService(db), repository);
            movie->setContentItem(
                ContentItem(shown.streamId, shown.name, shown.streamIcon, ContentType::vod,
                            {.containerExtension = shown.containerExtension, .vodStream = shown}));
            movie->start();
            waitUntil([&] { return !movie->isLoadingHistory() && movie->queueSize() > 0; });
        }));
        queued = movie->queueSize();
    }
    // What the play button then hands to the player.
    std::vector<double> handOver;
    for (int r = 0; r < rounds; ++r)
        handOver.push_back(msOf([&] { movie->playRequest(); }));
    const double filmMs = median(filmPage);
    std::printf("film page of a %d-film category, queue of %d (median of %d rounds)\n", films, queued,
                rounds);
    std::printf("  category read alone (floor) %7.2f ms\n", median(filmFloor));
    std::printf("  play button ready          %8.2f ms   goal < 150\n", filmMs);
    std::printf("  queue handed to the player %8.2f ms\n", median(handOver));

    const bool met = pageMs < 100 && filmMs < 150;
    std::printf("goals %s\n", met ? "met" : "NOT met");
    return met ? 0 : 1;
}

} // namespace

ORVINA_BENCH_COMMAND("history", runHistoryBench);
