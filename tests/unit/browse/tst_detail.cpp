/*
 * Runs the rules in DetailRules and the controllers of the film, series and history pages against
 * a real database and a local server that gives one canned answer. Every test function, and every
 * data row, starts with a new database and a playlist pointing at a new server. A typical test
 * stores rows, calls serve() if the provider's answer matters, builds the repository and the page,
 * calls start() and waits for the loading flags. Pages are also expected to follow history that a
 * second service object writes to the same database, as the player would.
 */
#include "support/catalogue.h"
#include "browse/detailrules.h"
#include "browse/homestate.h"
#include "browse/moviedetailcontroller.h"
#include "browse/seriesdetailcontroller.h"
#include "browse/watchhistorycontroller.h"
#include "core/appstate.h"
#include "core/servicelocator.h"
#include "library/favoritesrepository.h"
#include "store/appdatabase.h"
#include "support/cannedserver.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace std::chrono_literals;

// The rules of the film, series and history pages, and their controllers over a real store and a
// canned provider answer.
namespace {
// The id that playlistAt(), film() and entry() share. History and catalogue rows are kept per
// playlist, so pages opened under another id would not find them.
const QString P = QStringLiteral("x");

// Only the address varies, because each CannedServer has its own; the credentials are
// placeholders.
Playlist playlistAt(const QString &url) {
    return Playlist{
        P, "X", PlaylistType::xtream, url, QString("u"), QString("p"), QDateTime::currentDateTime()};
}

// The category matters for the play queue: films with the same one are queued together. Unlike the
// name, the id is passed bare, so film("7") is called "Film 7".
VodStream film(const QString &id, const QString &category = "c") {
    VodStream v;
    v.streamId = id;
    v.name = "Film " + id;
    v.categoryId = category;
    v.containerExtension = "mkv";
    v.playlistId = P;
    return v;
}

// One clock for every entry: saves that straddle a second must not reorder "newest first".
const qint64 kTestStart = QDateTime::currentSecsSinceEpoch();

// A larger secondsAgo makes an older entry. The position is 754 s of 5400 s, about 14 %, so by
// default an entry counts as started and not as finished. historyRows expects the same values as
// the texts 12:34 and 01:30:00, so changing them here breaks that test.
WatchHistory entry(const QString &streamId, ContentType type, qint64 secondsAgo = 0,
                   const QString &playlist = P) {
    return WatchHistory{playlist,
                        type,
                        streamId,
                        std::nullopt,
                        754'000ms,
                        5'400'000ms,
                        QDateTime::fromSecsSinceEpoch(kTestStart - secondsAgo),
                        std::nullopt,
                        "Title " + streamId};
}

// Wraps a body in a successful answer. A test that needs a failing status has to build its server
// itself, as seriesPageFailure does.
QByteArray json(const QByteArray &body) {
    return CannedServer::answer(200, "OK", body, "application/json");
}

// Seasons 1 to 3; the third has no episode. Episodes 101, 102 of season 1 and 201 of season 2.
const QByteArray kSeriesAnswer =
    "{"
    "  \"seasons\": ["
    "    {\"id\": 1, \"name\": \"Season 1\", \"season_number\": 1, \"air_date\": \"2020-01-01\"},"
    "    {\"id\": 2, \"name\": \"Season 2\", \"season_number\": 2, \"air_date\": \"\"},"
    "    {\"id\": 3, \"name\": \"Season 3\", \"season_number\": 3}"
    "  ],"
    "  \"info\": {\"name\": \"Show\", \"genre\": \"Drama\", \"rating_5based\": 4, \"backdrop_path\": [], "
    "\"cover\": \"http://i/c.jpg\","
    "           \"youtube_trailer\": \"\"},"
    "  \"episodes\": {"
    "    \"1\": [{\"id\": \"101\", \"episode_num\": 1, \"title\": \"One\", \"container_extension\": \"mp4\", "
    "\"season\": 1},"
    "          {\"id\": \"102\", \"episode_num\": 2, \"title\": \"Two\", \"container_extension\": \"mp4\", "
    "\"season\": 1}],"
    "    \"2\": [{\"id\": \"201\", \"episode_num\": 1, \"title\": \"Three\", \"container_extension\": "
    "\"mkv\", \"season\": 2}]"
    "  }"
    "}";
// Specials (season 0) with episode 1; season 1 with 101, 102; season 2 with 201, 202. Listed out
// of viewing order on purpose.
const QByteArray kTwoSeasons =
    "{\"seasons\": [{\"name\": \"Specials\", \"season_number\": 0}, {\"name\": \"Season 1\", "
    "\"season_number\": 1},"
    " {\"name\": \"Season 2\", \"season_number\": 2}],"
    " \"info\": {\"name\": \"Show\"},"
    " \"episodes\": {"
    "  \"2\": [{\"id\": \"202\", \"episode_num\": 2, \"title\": \"S02E02\", \"season\": 2},"
    "         {\"id\": \"201\", \"episode_num\": 1, \"title\": \"S02E01\", \"season\": 2}],"
    "  \"0\": [{\"id\": \"1\", \"episode_num\": 1, \"title\": \"Special\", \"season\": 0}],"
    "  \"1\": [{\"id\": \"101\", \"episode_num\": 1, \"title\": \"S01E01\", \"season\": 1},"
    "         {\"id\": \"102\", \"episode_num\": 2, \"title\": \"S01E02\", \"season\": 1}]"
    " }}";

// An episode as the player saves it: to its end ("201:end", past the length as players report
// it) or part of the way ("201:part").
WatchHistory episodeSave(const QString &event, qint64 secondsAgo) {
    // "201:end" splits into the episode id and the event. Anything but "end" is saved as partly
    // watched: 1 s of about 30 s, some 3 %, which is enough to count as started.
    const QStringList parts = event.split(':');
    WatchHistory h = entry(parts.at(0), ContentType::series, secondsAgo);
    h.totalDuration = 30'021ms;
    h.watchDuration = parts.at(1) == "end" ? 30'500ms : 1'000ms;
    return h;
}
} // namespace

// The members are replaced for every test rather than shared, so no test depends on rows or
// answers left by another.
class TestDetail : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the database file is closed when
    // the directory is removed.
    std::unique_ptr<AppDatabase> m_db;
    std::unique_ptr<CannedServer> m_server;
    // Numbers the database files: detail1.sqlite, detail2.sqlite and so on. Each data row counts
    // too, because init runs before every row.
    int m_dbCount = 0;

    // Starts a new server and makes its address the current playlist. Call it before building a
    // repository: xtreamRepositoryForCurrentPlaylist() works from the playlist that is current at
    // that moment, and the server of an earlier call is gone once this returns.
    void serve(const QByteArray &answer) {
        m_server = std::make_unique<CannedServer>(json(answer));
        AppState::instance().setCurrentPlaylist(playlistAt(m_server->url(QString())));
    }

private slots:
    // The controllers' texts as the Turkish interface shows them.
    void initTestCase() { testsupport::installCatalogue(QStringLiteral("tr")); }

    void init() {
        ServiceLocator::unregister<AppDatabase>();
        m_db = std::make_unique<AppDatabase>(m_dir.filePath(QString("detail%1.sqlite").arg(++m_dbCount)));
        ServiceLocator::registerSingleton<AppDatabase>(m_db.get());
        // A default empty answer, so that a current playlist with the id of the helpers exists
        // even in tests that never call serve().
        serve("{}");
    }
    void cleanup() {
        // The locator was given a bare pointer that it does not own. It has to forget the database
        // before the next line destroys it, or later lookups would return a dangling pointer.
        ServiceLocator::unregister<AppDatabase>();
        m_db.reset();
    }

    void formatDuration_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        QTest::newRow("one minute five") << qint64(65'000) << "01:05";
        QTest::newRow("ten minutes") << qint64(600'000) << "10:00";
        // Parts of a second are cut off, not rounded: 3'599'999 ms is one millisecond short of an
        // hour and still reads 59:59. The hours field appears only from a full hour on.
        QTest::newRow("just under an hour") << qint64(3'599'999) << "59:59";
        QTest::newRow("one hour two minutes five") << qint64(3'725'000) << "01:02:05";
        QTest::newRow("ninety minutes") << qint64(5'400'000) << "01:30:00";
        QTest::newRow("ten hours") << qint64(36'000'000) << "10:00:00";
        // Hours are not wrapped into days and may take more than two digits.
        QTest::newRow("a hundred hours") << qint64(360'000'000) << "100:00:00";
    }
    void formatDuration() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(DetailRules::_formatDuration(std::chrono::milliseconds(ms)), text);
    }

    void filmRating_data() {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<double>("fivePoint");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << "7" << 0.0 << "7/10";
        QTest::newRow("fraction") << "6.5" << 0.0 << "6.5/10";
        // The text is trimmed before it is read as a number, and a usable ten-point rating wins
        // over the five-point one.
        QTest::newRow("padded") << " 8 " << 4.0 << "8/10";
        // Zero means "not rated", so the other scale is used and the text names it: 3.5/5, not
        // 7/10.
        QTest::newRow("zero, five-point stands in") << "0" << 3.5 << "3.5/5";
        QTest::newRow("unreadable, five-point stands in") << "n/A" << 4.0 << "4/5";
        QTest::newRow("empty and zero") << "" << 0.0 << "";
        QTest::newRow("both zero") << "0" << 0.0 << "";
        // A negative value is as good as none, and since the five-point rating is 0 as well,
        // nothing is shown.
        QTest::newRow("negative") << "-2" << 0.0 << "";
    }
    void filmRating() {
        QFETCH(QString, rating);
        QFETCH(double, fivePoint);
        QFETCH(QString, text);
        VodStream v = film("1");
        v.rating = rating;
        v.rating5based = fivePoint;
        QCOMPARE(DetailRules::filmRatingText(v), text);
    }

    void resumeRule_data() {
        QTest::addColumn<qint64>("watched");
        QTest::addColumn<qint64>("total"); // -1: none stored
        QTest::addColumn<bool>("resumes");
        QTest::addColumn<QString>("times");
        // A position can be resumed when it lies above 1 % and below 99 % of the length. This one
        // is at 30 %.
        QTest::newRow("36 minutes of two hours")
            << qint64(2'160'000) << qint64(7'200'000) << true << "36:00 / 02:00:00";
        QTest::newRow("99 %") << qint64(7'128'000) << qint64(7'200'000) << false << "";
        QTest::newRow("0.5 %") << qint64(36'000) << qint64(7'200'000) << false << "";
        // 73 s of 7200 s is 1.014 %. Together with the 0.5 % row this places the lower limit.
        QTest::newRow("just above 1 %") << qint64(73'000) << qint64(7'200'000) << true << "01:13 / 02:00:00";
        // Without a length no share can be worked out, so there is nothing to resume, however long
        // the film was watched. A length of zero is treated the same way.
        QTest::newRow("no total") << qint64(2'160'000) << qint64(-1) << false << "";
        QTest::newRow("total zero (a live stream)") << qint64(2'160'000) << qint64(0) << false << "";
        QTest::newRow("past the end") << qint64(9'000'000) << qint64(7'200'000) << false << "";
    }
    // Through the film page's controller, from the stored history entry.
    void resumeRule() {
        QFETCH(qint64, watched);
        QFETCH(qint64, total);
        QFETCH(bool, resumes);
        QFETCH(QString, times);
        WatchHistory h = entry("1", ContentType::vod);
        h.watchDuration = std::chrono::milliseconds(watched);
        // A qint64 column cannot hold "no value", so -1 stands for it. A total of 0 is passed on
        // as a real zero, which is a case of its own.
        h.totalDuration = total < 0 ? std::nullopt : std::optional(std::chrono::milliseconds(total));
        m_db->catalogue().insertVodStreams({film("1")}).waitForFinished();
        WatchHistoryService(*m_db).saveWatchHistory(h).waitForFinished();
        // No repository is given, so the page has only the stored history and the item to work
        // with.
        MovieDetailController page(WatchHistoryService(*m_db), nullptr);
        page.setContentItem(ContentItem("1", "Film 1", "", ContentType::vod, {.vodStream = film("1")}));
        page.start();
        QTRY_VERIFY(!page.isLoadingHistory());
        // The entry is found in every row. Whether it can be resumed is a separate decision, so a
        // false canResume() below cannot come from a missing entry.
        QVERIFY(page.watchHistory().has_value());
        QCOMPARE(page.canResume(), resumes);
        QCOMPARE(page.positionText(), times);
        // Leaves out the rows where the quotient is undefined (no total, or zero) or above 1 (past
        // the end).
        if (total > 0 && watched <= total)
            QCOMPARE(page.progressOrZero(), double(watched) / double(total));
    }

    void newEpisode_data() {
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("releaseDate");
        QTest::addColumn<bool>("isNew");
        // A fixed "now" is handed to the rule, so the results do not change with the day the test
        // runs.
        const QDateTime now = QDateTime(QDate(2026, 12, 15), QTime(12, 0));
        const auto secs = [&](int days) { return QString::number(now.addDays(days).toSecsSinceEpoch()); };
        const auto msecs = [&](int days) { return QString::number(now.addDays(days).toMSecsSinceEpoch()); };
        QTest::newRow("seconds, five days ago") << secs(-5) << "" << true;
        QTest::newRow("seconds, sixteen days ago") << secs(-16) << "" << false;
        // The same moment written in milliseconds has 13 digits instead of 10, and the rule has to
        // tell the two apart by itself.
        QTest::newRow("milliseconds, five days ago") << msecs(-5) << "" << true;
        // A year is well outside the window, so this row shows that a millisecond value is really
        // converted and not merely accepted.
        QTest::newRow("milliseconds, a year ago") << msecs(-365) << "" << false;
        QTest::newRow("ISO date two days ahead") << "2026-12-17T12:00:00"
                                                 << "" << true;
        QTest::newRow("ISO date three days ahead") << "2026-12-18T12:00:00"
                                                   << "" << false;
        // A date without a time starts at midnight, so it lies 15 days and 12 hours before noon on
        // 15 December and still counts. Sixteen full days, as in the second row, do not.
        QTest::newRow("ISO day fifteen days ago") << "2026-11-30"
                                                  << "" << true;
        QTest::newRow("release date when added is empty") << ""
                                                          << "2026-12-10" << true;
        // The release date alone would qualify, as the row above shows, but a readable added time
        // of forty days ago decides first.
        QTest::newRow("added wins over the release date") << secs(-40) << "2026-12-10" << false;
        QTest::newRow("garbage") << "soon"
                                 << "" << false;
        // With its sign the text is not a plain run of digits, so it is not taken for a time
        // stamp.
        QTest::newRow("digits with a sign") << "-1700000000"
                                            << "" << false;
        QTest::newRow("nothing") << ""
                                 << "" << false;
    }
    void newEpisode() {
        QFETCH(QString, added);
        QFETCH(QString, releaseDate);
        QFETCH(bool, isNew);
        // Must be the same moment as in newEpisode_data, where the day offsets are computed from
        // it.
        const QDateTime now = QDateTime(QDate(2026, 12, 15), QTime(12, 0));
        QCOMPARE(DetailRules::isNewEpisode(added, releaseDate, now), isNew);
    }

    void trailerAddresses() {
        QCOMPARE(DetailRules::trailerUrl(QString("abc_123"), "ignored").toString(),
                 QString("https://www.youtube.com/watch?v=abc_123"));
        // Without a trailer id the address is a search for the given text. The ampersand must
        // arrive as %26; unescaped it would end the query parameter after "Amélie ".
        QCOMPARE(
            DetailRules::trailerUrl(std::nullopt, "Amélie & co trailer de").toString(QUrl::FullyEncoded),
            QString("https://www.youtube.com/results?search_query=Am%C3%A9lie%20%26%20co%20trailer%20de"));
        // An id of spaces only is treated like a missing one and leads to the search page.
        QCOMPARE(DetailRules::trailerUrl(QString("  "), "x").host(), QString("www.youtube.com"));
        QCOMPARE(DetailRules::trailerUrl(QString("  "), "x").path(), QString("/results"));
    }

    // Real panels nest the film's details under "info"; others send them at the top level.
    void filmAnswer_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("plot");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<bool>("hasBackdrop");
        const QString capture =
            QStringLiteral(ORVINA_SHARED_DATA_DIR "/xtream/xui-mocks/extracted-from-msw/movie.json");
        QFile file(capture);
        // If the capture cannot be opened, its two rows are left out and the others still run.
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray real = file.readAll();
            // The expected plot is read from the capture itself, while the duration and the
            // backdrop are fixed expectations about it.
            const QJsonObject info = QJsonDocument::fromJson(real).object().value("info").toObject();
            QTest::newRow("real capture, under info")
                << real << info.value("plot").toString() << "02:00:00" << true;
            // Serves the inner object as the whole answer: the same keys, one level higher, must
            // lead to the same page.
            QTest::newRow("real capture's keys at the top level")
                << QJsonDocument(info).toJson() << info.value("plot").toString() << "02:00:00" << true;
        }
        // 3725 s is 1 h 2 min 5 s. The plot is expected without the spaces around it.
        QTest::newRow("top level, duration in seconds")
            << QByteArray("{\"plot\":\" A plot \",\"duration\":3725,\"backdrop_path\":\"http://i/b.jpg\"}")
            << "A plot"
            << "01:02:05" << true;
        // A duration sent only as text gives no chip, although its form looks just like the
        // chip's. An empty backdrop list counts as no backdrop.
        QTest::newRow("duration as text only, backdrop list empty")
            << QByteArray("{\"info\":{\"plot\":\"P\",\"duration\":\"01:00:00\",\"backdrop_path\":[]}}") << "P"
            << "" << false;
        // An empty list takes the place of the object here. The page must still end its load with
        // details that are present but blank, because the test waits for vodInfo().
        QTest::newRow("unknown film") << QByteArray("{\"info\":[]}") << ""
                                      << "" << false;
    }
    void filmAnswer() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, plot);
        QFETCH(QString, duration);
        QFETCH(bool, hasBackdrop);
        // The server has to be in place before the repository in the next statement is built from
        // the current playlist.
        serve(answer);
        MovieDetailController page(WatchHistoryService(*m_db),
                                   HomeState::xtreamRepositoryForCurrentPlaylist());
        page.setContentItem(
            ContentItem("1", "Film 1", "http://i/poster.jpg", ContentType::vod, {.vodStream = film("1")}));
        page.start();
        QTRY_VERIFY(page.vodInfo().has_value());
        QCOMPARE(page.plot(), plot);
        QString chip;
        // The duration chip is recognised by its icon. If the page offers none, the text stays
        // empty, which is what the rows without a duration expect.
        for (const QVariant &c : page.chips())
            if (c.toMap().value("icon") == "schedule")
                chip = c.toMap().value("text").toString();
        QCOMPARE(chip, duration);
        QCOMPARE(!page.backdropIsPoster(), hasBackdrop);
        // Without a backdrop the poster stands in.
        QVERIFY(!page.backdropCandidates().isEmpty());
    }

    // The first release key with a value decides, a null counting as absent; only non-empty texts show.
    void filmRelease_data() {
        QTest::addColumn<QByteArray>("details");
        QTest::addColumn<QString>("release");
        // releaseDate is looked at before year, so the full date wins.
        QTest::newRow("releaseDate") << QByteArray("{\"releaseDate\":\"2001-02-03\",\"year\":\"2001\"}")
                                     << "2001-02-03";
        QTest::newRow("null releaseDate")
            << QByteArray("{\"releaseDate\":null,\"release_date\":\" 2020 \"}") << "2020";
        // An empty text still counts as a value: the search stops at releaseDate and never reaches
        // the usable release_date.
        QTest::newRow("empty releaseDate decides")
            << QByteArray("{\"releaseDate\":\"\",\"release_date\":\"2020\"}") << "";
        QTest::newRow("year alone") << QByteArray("{\"year\":\"1999\"}") << "1999";
        // The number is not a text, so nothing is shown, although "2020" as a string would be.
        QTest::newRow("a number") << QByteArray("{\"release_date\":2020}") << "";
        QTest::newRow("none") << QByteArray("{}") << "";
    }
    void filmRelease() {
        QFETCH(QByteArray, details);
        QFETCH(QString, release);
        const QVariantMap map = QJsonDocument::fromJson(details).toVariant().toMap();
        // The comparison trims the result and turns "nothing" into an empty text, so it does not
        // tell an absent release from a blank one.
        QCOMPARE(DetailRules::filmRelease(map).value_or(QString()).trimmed(), release);
    }

    void filmQueueIsItsCategory() {
        QList<VodStream> films;
        for (int i = 0; i < 200; ++i)
            films << film(QString::number(i));
        // Stored with the rest but in another category, so a queue built from all films would have
        // 201 entries instead of 200.
        films << film("lonely", "elsewhere");
        m_db->catalogue().insertVodStreams(films).waitForFinished();
        serve("{\"info\":[]}");
        MovieDetailController page(WatchHistoryService(*m_db),
                                   HomeState::xtreamRepositoryForCurrentPlaylist());
        page.setContentItem(ContentItem("7", "Film 7", "", ContentType::vod, {.vodStream = films.at(7)}));
        page.start();
        // The queue is read from the store after start(), so its size is waited for. playRequest()
        // below must then carry the whole queue and still point at the film of the page.
        QTRY_COMPARE(page.queueSize(), 200);
        QCOMPARE(page.playRequest().queue->size(), 200);
        QCOMPARE(page.playRequest().item.id(), QString("7"));

        // With an empty category there are no neighbours to queue, and this film is not in the
        // store either, so the queue is the film alone.
        VodStream homeless = film("gone", "");
        MovieDetailController alone(WatchHistoryService(*m_db),
                                    HomeState::xtreamRepositoryForCurrentPlaylist());
        alone.setContentItem(ContentItem("gone", "Gone", "", ContentType::vod, {.vodStream = homeless}));
        alone.start();
        // The size of this queue is expected to stay at one, which gives nothing to wait for. The
        // arrival of the details is used instead.
        QTRY_VERIFY(alone.vodInfo().has_value());
        QCOMPARE(alone.playRequest().queue->size(), 1);
        QCOMPARE(alone.playRequest().queue->first().id(), QString("gone"));
    }

    // Seasons without episodes are left out; the continue button names the newest episode of this
    // series found in the history, passing over newer entries of other series.
    void seriesPage() {
        serve(kSeriesAnswer);
        WatchHistoryService history(*m_db);
        // 999 is the newest entry but not among the episodes of this series, so the page has to
        // look further and settle on 102. That one is only partly watched and is offered itself.
        history.saveWatchHistory(entry("999", ContentType::series, 10)).waitForFinished();
        history.saveWatchHistory(entry("102", ContentType::series, 20)).waitForFinished();
        history.saveWatchHistory(entry("101", ContentType::series, 30)).waitForFinished();
        SeriesDetailController page(HomeState::xtreamRepositoryForCurrentPlaylist(), history,
                                    FavoritesRepository(m_db.get()));
        page.setContentItem(ContentItem("s1", "Show", "", ContentType::series));
        page.start();
        QTRY_VERIFY(!page.isLoading());
        QCOMPARE(page.errorMessage(), QString());
        QCOMPARE(page.episodes().size(), 3);
        QStringList seasons;
        // Each season becomes "name/count", which checks the names, the counts and the order in
        // one comparison. Season 3 of the answer has no episodes and must not appear.
        for (const QVariant &s : page.seasons())
            seasons << s.toMap().value("name").toString() + "/" + s.toMap().value("episodeCount").toString();
        QCOMPARE(seasons, QStringList({"Season 1/2", "Season 2/1"}));
        QCOMPARE(page.ratingStars(), 4);
        // The history is read separately from the details, so the end of isLoading() does not yet
        // mean that the continue button is set.
        QTRY_VERIFY(page.hasLastOpenedEpisode());
        QCOMPARE(page.lastOpenedEpisode()->text(u"episode_id"), QString("102"));
        QCOMPARE(page.lastOpenedEpisodeNumber(), QString("2"));

        // The sheet of season 2, and its episode opened with the whole series as queue.
        page.showSeasonEpisodes(2);
        QTRY_VERIFY(!page.sheetLoading());
        QCOMPARE(page.sheetEpisodes().size(), 1);
        const QVariantMap decision = page.openSheetEpisode(0);
        QCOMPARE(decision.value("route").toString(), QString("episode"));
        const PlaybackRequest request = decision.value("request").value<PlaybackRequest>();
        QCOMPARE(request.source, PlaybackRequest::Source::season);
        // The sheet shows one episode, but the queue has all three, so playback can pass from one
        // season to the next.
        QCOMPARE(request.queue->size(), 3);
        QCOMPARE(request.item.id(), QString("201"));
        QCOMPARE(decision.value("item").value<ContentItem>().id(), QString("201"));
        QCOMPARE(decision.value("item").value<ContentItem>().season(), std::optional<int>(2));
        QCOMPARE(page.lastOpenedSeason(), QString("2")); // named at once, before any history is written

        // The heart, twice.
        QSignalSpy toggled(&page, &SeriesDetailController::favoriteToggled);
        // Each toggle is waited for before the next, because the second must start from the stored
        // result of the first. The signal carries the new state: true, then false.
        page.toggleFavorite();
        QTRY_COMPARE(toggled.size(), 1);
        page.toggleFavorite();
        QTRY_COMPARE(toggled.size(), 2);
        QCOMPARE(toggled.at(0).at(0).toBool(), true);
        QCOMPARE(toggled.at(1).at(0).toBool(), false);
    }

    // Returns null when the page does not finish loading with its five episodes; callers check
    // this with QVERIFY. The QTRY macros cannot be used here, since they leave the function with a
    // bare return, which does not fit a function that returns a value. Qt Test does not run it as
    // a test, as it is not void.
    std::unique_ptr<SeriesDetailController> loadedTwoSeasons() {
        serve(kTwoSeasons);
        auto page = std::make_unique<SeriesDetailController>(HomeState::xtreamRepositoryForCurrentPlaylist(),
                                                             WatchHistoryService(*m_db),
                                                             FavoritesRepository(m_db.get()));
        page->setContentItem(ContentItem("s2", "Show", "", ContentType::series));
        page->start();
        if (!QTest::qWaitFor([&] { return !page->isLoading(); }, 5000) || page->episodes().size() != 5)
            return nullptr;
        return page;
    }
    // An empty text stands for "no continue button", so the tests can compare one string in both
    // cases.
    static QString continueId(const SeriesDetailController &page) {
        return page.hasLastOpenedEpisode() ? page.lastOpenedEpisode()->text(u"episode_id") : QString();
    }

    // The continue button after what the player saved, oldest save first: the episode after the
    // last finished one, or the last one started; across seasons; specials after the last season.
    void seriesContinue_data() {
        QTest::addColumn<QStringList>("saves");
        QTest::addColumn<QString>("offered");
        // In viewing order the episodes are 101, 102, 201, 202 and then special 1. The rows below
        // follow this order, not the order of the answer, which lists season 2 first.
        QTest::newRow("nothing watched") << QStringList{} << "";
        QTest::newRow("S02E01 finished") << QStringList{"101:end", "201:end"} << "202";
        // A partly watched episode is offered again, whereas a finished one, as in the row above,
        // hands over to the next.
        QTest::newRow("S02E01 started") << QStringList{"101:end", "201:part"} << "201";
        QTest::newRow("last of season 1 finished") << QStringList{"101:end", "102:end"} << "201";
        // The newest save decides, so going back to 101 brings the button back to it, although
        // later episodes are finished.
        QTest::newRow("an earlier episode started again")
            << QStringList{"101:end", "102:end", "201:end", "101:part"} << "101";
        // 101 was finished last and the one after it, 102, is still open. The earlier save of 202
        // does not pull the button to the end of the series.
        QTest::newRow("finished ones are passed over") << QStringList{"202:end", "101:end"} << "102";
        QTest::newRow("last regular one finished, specials left")
            << QStringList{"101:end", "102:end", "201:end", "202:end"} << "1";
        // Nothing open follows 202, since the special is finished too, so the search starts again
        // from the beginning and finds 101.
        QTest::newRow("last one finished, an earlier one left")
            << QStringList{"1:end", "102:end", "201:end", "202:end"} << "101";
        QTest::newRow("everything finished")
            << QStringList{"1:end", "101:end", "102:end", "201:end", "202:end"} << "";
        // 999 is newer but is not an episode of this series, so it must not hide the start of 201.
        QTest::newRow("another series' newer save") << QStringList{"201:part", "999:part"} << "201";
    }
    void seriesContinue() {
        QFETCH(QStringList, saves);
        QFETCH(QString, offered);
        WatchHistoryService history(*m_db);
        // The age falls with the index: of two saves the first is 2 s old and the second 1 s, so
        // the last in the list is the newest.
        for (qsizetype i = 0; i < saves.size(); ++i)
            history.saveWatchHistory(episodeSave(saves.at(i), saves.size() - i)).waitForFinished();
        const auto page = loadedTwoSeasons();
        QVERIFY(page);
        // In the rows that expect no button, the comparison below would succeed at once, before
        // the history had been read. The pause gives a wrong button time to appear.
        QTest::qWait(50); // the history read after the details
        QTRY_COMPARE(continueId(*page), offered);
        if (offered == "202") {
            QCOMPARE(page->lastOpenedSeason(), QString("2"));
            QCOMPARE(page->lastOpenedEpisodeNumber(), QString("2"));
            // The button plays what it names.
            QCOMPARE(page->openLastOpenedEpisode().value("item").value<ContentItem>().id(), QString("202"));
        }
    }

    // A page waiting below the player follows what the player saves; "N of M" counts per season.
    void seriesPageFollowsThePlayer() {
        const auto page = loadedTwoSeasons();
        QVERIFY(page);
        QVERIFY(!page->hasLastOpenedEpisode());
        page->showSeasonEpisodes(2);
        QTRY_VERIFY(!page->sheetLoading());
        // The sheet keeps the provider's order: 202 is listed before 201.
        QCOMPARE(page->sheetEpisodes().at(1).toMap().value("episodeId").toString(), QString("201"));
        page->openSheetEpisode(1);
        QCOMPARE(continueId(*page), QString("201")); // named at once
        // A service object of its own, as the player would have. The page is not told about the
        // save directly and has to notice it through the shared database.
        WatchHistoryService player(*m_db);
        player.saveWatchHistory(episodeSave("201:end", 0)).waitForFinished();
        QTRY_COMPARE(continueId(*page), QString("202"));
        // 201 now counts as watched because its save lies past the end. The counts are keyed by
        // the season number as text, and a season without watched episodes has no key.
        QCOMPARE(page->watchedEpisodeIds(), QStringList{"201"});
        QCOMPARE(page->seasonWatchedCounts(), (QVariantMap{{"2", 1}}));
        // The history row of the episode names its series.
        QCOMPARE(player.getWatchHistory(P, "201").result()->seriesId, std::optional<QString>("s2"));
    }

    void episodesMarkedByHand() {
        const auto page = loadedTwoSeasons();
        QVERIFY(page);
        page->showSeasonEpisodes(1);
        QTRY_VERIFY(!page->sheetLoading());
        // Created after the page has loaded, so what it records comes from the marking.
        QSignalSpy progress(page.get(), &SeriesDetailController::progressChanged);
        page->setSheetEpisodeWatched(0, true);
        QVERIFY(!progress.isEmpty()); // shown at once
        QCOMPARE(page->watchedEpisodeIds(), QStringList{"101"});
        // A mark by hand moves the button just as a finished playback does: the episode after 101
        // is offered, although there is no history.
        QCOMPARE(continueId(*page), QString("102"));
        WatchHistoryService store(*m_db);
        // The page shows the mark immediately, but the store is written in the background, so the
        // row has to be waited for before its series id is read.
        QTRY_VERIFY(store.getWatchedMarks(P, {"101"}).result().contains("101"));
        QCOMPARE(store.getWatchedMarks(P, {"101"}).result().value("101").seriesId,
                 std::optional<QString>("s2"));
        page->setSheetEpisodeWatched(1, true);
        QTRY_COMPARE(page->seasonWatchedCounts(), (QVariantMap{{"1", 2}}));
        // Season 1 is now complete, so the button crosses over to the first episode of season 2.
        QTRY_COMPARE(continueId(*page), QString("201"));

        // Unmarking both: nothing was played, so there is nothing to continue.
        page->setSheetEpisodeWatched(1, false);
        // Both marks are taken back, the second episode first. The store is then polled until
        // neither is left.
        page->setSheetEpisodeWatched(0, false);
        QTRY_VERIFY(store.getWatchedMarks(P, {"101", "102"}).result().isEmpty());
        QTRY_VERIFY(page->watchedEpisodeIds().isEmpty());
        QVERIFY(!page->hasLastOpenedEpisode());
        // Marks and playback history are kept apart. An entry here would make the episodes appear
        // on the history page although nobody played them.
        QVERIFY(store.getRecentlyWatched(P).result().isEmpty()); // marking wrote no history
    }

    void filmMarkedWatched() {
        serve("{\"info\":[]}");
        WatchHistoryService service(*m_db);
        WatchHistory seen = entry("f1", ContentType::vod);
        // About 96 % of the film, which is enough for the save itself to count it as watched,
        // without a mark by hand.
        seen.watchDuration = 5'200'000ms; // of 5,400,000
        service.saveWatchHistory(seen).waitForFinished();
        MovieDetailController page(WatchHistoryService(*m_db),
                                   HomeState::xtreamRepositoryForCurrentPlaylist());
        page.setContentItem(ContentItem("f1", "Film 1", "", ContentType::vod, {.vodStream = film("f1")}));
        page.start();
        QTRY_VERIFY(!page.isLoadingHistory());
        QVERIFY(page.isWatched());
        // The page changes at once and the store follows later, hence the plain check on the next
        // line and the polling one after it.
        page.setWatched(false);
        QVERIFY(!page.isWatched());
        QTRY_VERIFY(service.getWatchedMarks(P, {"f1"}).result().isEmpty());
        // Removing the mark must not lose the position. The film is unwatched from here on even
        // though its entry still says 96 %.
        QVERIFY(service.getWatchHistory(P, "f1").result().has_value()); // the history stays
        page.setWatched(true);
        QTRY_VERIFY(service.getWatchedMarks(P, {"f1"}).result().contains("f1"));
        QVERIFY(page.isWatched());
    }

    // "Added Date": when the provider added the film, else when the store took it, else nothing.
    void filmAddedDate_data() {
        QTest::addColumn<qint64>("added");  // seconds; 0: not sent
        QTest::addColumn<qint64>("stored"); // seconds; 0: unknown
        QTest::addColumn<qint64>("shown");  // the instant whose day is shown; 0: no tile
        // The store time is the later one here, so showing it by mistake would give a different
        // day.
        QTest::newRow("provider time") << qint64(1535126376) << qint64(1750000000) << qint64(1535126376);
        QTest::newRow("store time stands in") << qint64(0) << qint64(1750000000) << qint64(1750000000);
        QTest::newRow("neither") << qint64(0) << qint64(0) << qint64(0);
    }
    void filmAddedDate() {
        QFETCH(qint64, added);
        QFETCH(qint64, stored);
        QFETCH(qint64, shown);
        VodStream v = film("1");
        // A zero leaves the field unset instead of storing the epoch, which would show up as a day
        // in 1970.
        if (added)
            v.added = QDateTime::fromSecsSinceEpoch(added, Qt::UTC);
        if (stored)
            v.createdAt = QDateTime::fromSecsSinceEpoch(stored, Qt::UTC);
        // start() is not called in this test: the date comes from the item alone and needs neither
        // history nor provider.
        MovieDetailController page(WatchHistoryService(*m_db), nullptr);
        page.setContentItem(ContentItem("1", "Film 1", "", ContentType::vod, {.vodStream = v}));
        // The local day of that instant, in the page's language.
        QCOMPARE(page.addedDate(),
                 shown ? DetailRules::longDate(QDateTime::fromSecsSinceEpoch(shown).date(), "en") : QString());
    }

    // The film page's heart adds and removes the film, as the series page's does.
    void filmFavourite() {
        MovieDetailController page(WatchHistoryService(*m_db), nullptr);
        // Watches the first page only. The count at the end relies on this, as the second page
        // emits its own signal.
        QSignalSpy toggled(&page, &MovieDetailController::favoriteToggled);
        page.setContentItem(ContentItem("f7", "Film 7", "", ContentType::vod, {.vodStream = film("f7")}));
        page.start();
        QTRY_VERIFY(!page.isLoadingHistory());
        QVERIFY(!page.isFavorite());
        page.toggleFavorite();
        QTRY_COMPARE(toggled.size(), 1);
        QCOMPARE(toggled.last().first().toBool(), true);
        QVERIFY(page.isFavorite());
        // Read through a separate repository object, which proves that the favourite reached the
        // store and is not just held by the page.
        QVERIFY(QCoro::waitFor(FavoritesRepository().isFavorite("f7", ContentType::vod)));
        MovieDetailController again(WatchHistoryService(*m_db), nullptr);
        again.setContentItem(ContentItem("f7", "Film 7", "", ContentType::vod, {.vodStream = film("f7")}));
        again.start();
        QTRY_VERIFY(again.isFavorite()); // a page opened later sees it
        again.toggleFavorite();
        QTRY_COMPARE(toggled.size(), 1); // each page answers for itself
        // The favourite was removed through the second page, and its own state follows once the
        // store has answered.
        QTRY_VERIFY(!again.isFavorite());
    }

    // Back from the player: the entry just saved leads its row, without the page asking; marked
    // entries carry their check.
    void historyFollowsThePlayer() {
        WatchHistoryService service(*m_db);
        service.saveWatchHistory(entry("l1", ContentType::liveStream, 30)).waitForFinished();
        service.saveWatchHistory(entry("l2", ContentType::liveStream, 20)).waitForFinished();
        WatchHistory finished = entry("f1", ContentType::vod, 10);
        // Watched to the full length, so this entry counts as finished. f2 below keeps the 14 % of
        // entry() and does not.
        finished.watchDuration = finished.totalDuration;
        service.saveWatchHistory(finished).waitForFinished();
        service.saveWatchHistory(entry("f2", ContentType::vod, 5)).waitForFinished();
        WatchHistoryController controller(*m_db);
        controller.loadWatchHistory();
        QTRY_VERIFY(!controller.isLoading());
        QCOMPARE(controller.liveHistory().first().streamId, QString("l2"));
        // The newest comes first: f2 at 5 s is index 0 and f1 at 10 s is index 1, so only the
        // second carries the check.
        const QVariantList films = controller.entries(int(ContentType::vod));
        QCOMPARE(films.at(0).toMap().value("watched").toBool(), false);
        QCOMPARE(films.at(1).toMap().value("watched").toBool(), true);

        // Saving l1 again with age 0 makes it newer than l2. Nothing calls loadWatchHistory() a
        // second time; the controller has to reload by itself.
        service.saveWatchHistory(entry("l1", ContentType::liveStream, 0)).waitForFinished();
        // The condition is evaluated over and over while the controller reloads. The test for an
        // empty list has to stand before first(), which must not be called on one.
        QTRY_VERIFY(!controller.isLoading() && !controller.liveHistory().isEmpty() &&
                    controller.liveHistory().first().streamId == QString("l1"));
    }

    void seriesPageFailure() {
        // Built by hand because serve() would wrap the body in a successful answer. The playlist
        // therefore has to be pointed at this server in a separate step.
        m_server = std::make_unique<CannedServer>(CannedServer::answer(500, "Oops", "", ""));
        AppState::instance().setCurrentPlaylist(playlistAt(m_server->url(QString())));
        SeriesDetailController page(HomeState::xtreamRepositoryForCurrentPlaylist(),
                                    WatchHistoryService(*m_db), FavoritesRepository(m_db.get()));
        page.setContentItem(ContentItem("s1", "Show", "", ContentType::series));
        page.start();
        QTRY_VERIFY(!page.isLoading());
        // The text is compared through its catalogue key, so a changed translation does not break
        // the test, and no half-loaded episode may be offered.
        QCOMPARE(page.errorMessage(), qtTrId("preparing_series_exception_1"));
        QVERIFY(!page.hasLastOpenedEpisode());
    }

    // A row shows "View All" from six entries on, and never more than ten cards.
    void historyRows_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<int>("cards");
        // Five entries fit without the link and six bring it, although all six are still shown.
        // From eleven on, the card limit applies as well.
        QTest::newRow("five") << 5 << false << 5;
        QTest::newRow("six") << 6 << true << 6;
        QTest::newRow("twelve") << 12 << true << 10;
    }
    void historyRows() {
        QFETCH(int, count);
        QFETCH(bool, showAll);
        QFETCH(int, cards);
        WatchHistoryService service(*m_db);
        // The index is also the age in seconds, so f0 is the newest and must lead the row.
        for (int i = 0; i < count; ++i)
            service.saveWatchHistory(entry(QString("f%1").arg(i), ContentType::vod, i)).waitForFinished();
        service.saveWatchHistory(entry("live", ContentType::liveStream)).waitForFinished();
        WatchHistoryController controller(*m_db);
        controller.loadWatchHistory();
        QTRY_VERIFY(!controller.isLoading());
        const QVariantList sections = controller.sections();
        QCOMPARE(sections.size(), 2); // live and films; no episodes, no row
        const QVariantMap live = sections.at(0).toMap();
        const QVariantMap films = sections.at(1).toMap();
        // A live channel has no position worth drawing, so its row goes without the progress bar
        // that films have.
        QCOMPARE(live.value("showProgress").toBool(), false);
        QCOMPARE(films.value("showProgress").toBool(), true);
        QCOMPARE(films.value("showAll").toBool(), showAll);
        QCOMPARE(films.value("entries").toList().size(), cards);
        // The limit of ten belongs to the row on the page. The full list behind "View All" must
        // still return all entries, 12 in the last case.
        QCOMPARE(controller.entries(int(ContentType::vod)).size(), count);
        const QVariantMap first = films.value("entries").toList().first().toMap();
        QCOMPARE(first.value("streamId").toString(), QString("f0")); // newest first
        // 754 s is 12 min 34 s. The length is 5400 s, and its text has an hours field because it
        // exceeds one hour.
        QCOMPARE(first.value("watchedText").toString(), QString("12:34"));
        QCOMPARE(first.value("totalText").toString(), QString("01:30:00"));
    }

    void clearingKeepsOtherPlaylists() {
        WatchHistoryService service(*m_db);
        service.saveWatchHistory(entry("a", ContentType::vod)).waitForFinished();
        service.saveWatchHistory(entry("b", ContentType::series)).waitForFinished();
        // The same stream id as in the first entry but under another playlist, so a deletion by id
        // alone would remove this row as well.
        service.saveWatchHistory(entry("a", ContentType::vod, 0, "other")).waitForFinished();
        WatchHistoryController controller(*m_db);
        controller.clearAllHistory();
        // The deletion runs in the background, so the controller is polled until it is idle and
        // has no entry left.
        QTRY_VERIFY(!controller.isLoading() && controller.isAllEmpty());
        QCOMPARE(controller.errorMessage(), QString());
        QCOMPARE(service.getRecentlyWatched("other").result().size(), 1);
    }

    // Each kind reopens where it should: a film on its page, an episode straight in the player with
    // the whole series as queue, a channel in the live player; a film gone from the store fails.
    void reopening() {
        // Has to come before the repository further down is built, since that one takes its
        // address from the playlist set here.
        serve(kSeriesAnswer);
        VodStream f = film("f1");
        m_db->catalogue().insertVodStreams({f}).waitForFinished();
        LiveStream channel;
        channel.streamId = "l1";
        channel.name = "Channel";
        channel.categoryId = "lc";
        channel.playlistId = P;
        m_db->catalogue().insertLiveStreams({channel}).waitForFinished();
        // The series details are stored by a first read, as the series page does.
        QVERIFY(
            QCoro::waitFor(HomeState::xtreamRepositoryForCurrentPlaylist()->getSeriesInfo("s1")).has_value());

        WatchHistoryController controller(*m_db);
        QSignalSpy opened(&controller, &WatchHistoryController::openRequested);
        // Starts one entry and returns the decision it led to. The wait ends on either outcome,
        // the signal or an error text; an empty map means an error or a timeout. Because an error
        // text left from an earlier call could end the wait too soon, the entry that fails is
        // tried last.
        const auto reopen = [&](const WatchHistory &h) {
            opened.clear();
            controller.playContent(h);
            return QTest::qWaitFor([&] { return !opened.isEmpty() || !controller.errorMessage().isEmpty(); },
                                   5000)
                       ? (opened.isEmpty() ? QVariantMap{} : opened.first().first().toMap())
                       : QVariantMap{};
        };
        WatchHistory stored = entry("f1", ContentType::vod);
        // Differs from the name in the store, "Film f1", so the check below shows that the title
        // of the history entry is used while the film's data comes from the store.
        stored.title = "Stored title";
        QVariantMap decision = reopen(stored);
        QCOMPARE(decision.value("route").toString(), QString("movie"));
        const ContentItem filmItem = decision.value("item").value<ContentItem>();
        QCOMPARE(filmItem.name(), QString("Stored title"));
        QVERIFY(filmItem.vodStream().has_value());

        // The entry names only the episode. The series, the queue of three and the container
        // format have to be found through the details stored above.
        decision = reopen(entry("102", ContentType::series));
        QCOMPARE(decision.value("route").toString(), QString("episode"));
        QCOMPARE(decision.value("request").value<PlaybackRequest>().queue->size(), 3);
        QCOMPARE(decision.value("request").value<PlaybackRequest>().source, PlaybackRequest::Source::history);
        QCOMPARE(decision.value("item").value<ContentItem>().id(), QString("102"));
        QCOMPARE(decision.value("item").value<ContentItem>().containerExtension(),
                 std::optional<QString>("mp4"));

        decision = reopen(entry("l1", ContentType::liveStream));
        QCOMPARE(decision.value("route").toString(), QString("liveStream"));
        // The history entry has no category, so "lc" can only come from the stored channel.
        QCOMPARE(decision.value("item").value<ContentItem>().liveStream()->categoryId, QString("lc"));
        // The player reads the channel's category itself: the request carries no queue.
        QVERIFY(!decision.value("request").value<PlaybackRequest>().queue.has_value());
        QCOMPARE(decision.value("request").value<PlaybackRequest>().start, PlaybackRequest::Start::live);

        // No film with this id was stored, so the signal must not come and the reason has to
        // appear as the error text.
        decision = reopen(entry("missing", ContentType::vod));
        QVERIFY(decision.isEmpty());
        QCOMPARE(controller.errorMessage(), QString("Video oynatılırken hata oluştu: Movie not found"));
    }

    // An M3U playlist: a film's page reads its history by its entry's id and its queue from its
    // group; entries reopen through their stored entry, and one a refresh removed fails.
    void m3uPlaylist() {
        AppState::instance().setCurrentPlaylist(Playlist{"m", "M", PlaylistType::m3u,
                                                         QString("http://h/list.m3u"), std::nullopt,
                                                         std::nullopt, QDateTime::currentDateTime()});
        // All entries get the same group title but can differ in category id. The queue of two
        // checked below therefore depends on the category, not on the title. Having a group also
        // matters for the route: a grouped film opens its page.
        const auto makeEntry = [](const QString &id, ContentType type, const QString &category) {
            M3uItem e;
            e.id = id;
            e.playlistId = "m";
            e.url = "http://h/" + id + ".mkv";
            e.contentType = type;
            e.name = "Entry " + id;
            e.groupTitle = "Group";
            e.categoryId = category;
            return e;
        };
        const M3uItem a = makeEntry("a", ContentType::vod, "g1");
        const M3uItem b = makeEntry("b", ContentType::vod, "g1");
        const M3uItem other = makeEntry("c", ContentType::vod, "g2");
        const M3uItem episode = makeEntry("e", ContentType::series, "g3");
        m_db->m3u().insertM3uItems({a, b, other, episode}).waitForFinished();
        // The pages and the history controller are not handed this repository, so it is made the
        // current one before any of them is built.
        HomeState::setCurrentM3uRepository(std::make_shared<M3uRepository>(QString("m"), m_db.get()));
        WatchHistoryService service(*m_db);
        // Saved under the entry's id "a", whereas the page below is opened with an item whose id
        // is the address. The page has to use the id of the entry it carries to find this row.
        service.saveWatchHistory(entry("a", ContentType::vod, 0, "m")).waitForFinished();

        MovieDetailController page(WatchHistoryService(*m_db), nullptr);
        page.setContentItem(ContentItem(a.url, "Entry a", "", ContentType::vod, {.m3uItem = a}));
        page.start();
        QTRY_VERIFY(!page.isLoadingHistory());
        QVERIFY(page.watchHistory().has_value());
        // a and b share category g1. The film in g2 and the episode in g3 stay out of the queue.
        QTRY_COMPARE(page.queueSize(), 2);
        // There is no provider to ask for details about a playlist entry, so none may be reported.
        QVERIFY(!page.vodInfo().has_value());

        WatchHistoryController controller(*m_db);
        QSignalSpy opened(&controller, &WatchHistoryController::openRequested);
        controller.playContent(entry("a", ContentType::vod, 0, "m"));
        QTRY_COMPARE(opened.size(), 1);
        // Taking the signal out of the spy empties it, so the next wait for a size of one reacts
        // to the next entry only.
        QVariantMap decision = opened.takeFirst().first().toMap();
        QCOMPARE(decision.value("route").toString(), QString("movie"));
        // On the film page the item is identified by its address, in the player further down by
        // the id of the entry.
        QCOMPARE(decision.value("item").value<ContentItem>().id(), a.url);
        controller.playContent(entry("e", ContentType::series, 0, "m"));
        QTRY_COMPARE(opened.size(), 1);
        decision = opened.takeFirst().first().toMap();
        QCOMPARE(decision.value("route").toString(), QString("m3uPlayer"));
        QCOMPARE(decision.value("item").value<ContentItem>().id(), QString("e"));
        // No stored entry has this id, as happens when a playlist is loaded again without it. The
        // history row alone is not enough to play.
        controller.playContent(entry("refreshed away", ContentType::vod, 0, "m"));
        QTRY_COMPARE(controller.errorMessage(),
                     QString("Video oynatılırken hata oluştu: M3U item not found"));
        QVERIFY(opened.isEmpty());
    }
};

// Nothing here needs a window, so a core application is enough to provide the event loop that the
// waits and the server rely on.
ORVINA_TEST_MAIN(QCoreApplication, TestDetail)
#include "tst_detail.moc"
