// The repository as a cache between the provider and the store: what it keeps, when it asks
// again, series details, and the real answers of saved panels.
#include "core/appstate.h"
#include "store/appdatabase.h"
#include "storedrows.h"
#include "support/providerprocess.h"
#include "support/stdoutcapture.h"
#include "support/testmain.h"
#include "xtream/httpclient.h"
#include "xtream/iptvrepository.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <qcorotask.h>

using namespace std::chrono_literals;
using testsupport::ProviderProcess;

namespace {

// Built from a path fixed at compile time, so the test finds its saved answers from whatever
// directory it is started.
const QString kPanel = QStringLiteral(ORVINA_SOURCE_DIR "/tests/unit/xtream/fixtures/panel");

// Keeps the order of the list, so comparing the ids checks the sorting as well as the content.
QStringList episodeIds(const QList<EpisodesData> &episodes) {
    QStringList ids;
    for (const EpisodesData &e : episodes)
        ids << e.text(u"episode_id");
    return ids;
}

// QCoro::waitFor never returns when the task throws; this turns the exception into its text.
template <typename T> QCoro::Task<QString> errorOf(QCoro::Task<T> task) {
    try {
        // The exception stored in the task is thrown again at this co_await, inside the try block.
        // The task is taken by value and so lives in this coroutine's frame until it has ended.
        co_await task;
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
    // An empty text means that the task ended normally; its value is dropped.
    co_return QString();
}

} // namespace

// Calls the repository directly, without a controller, and blocks on each task with
// QCoro::waitFor. One provider with saved answers serves most tests, while init gives each test
// and each data row an empty database, so row counts need no playlist filter. Messages the
// repository prints are caught with StdoutCapture and compared, since they are part of what is
// tested. Tests that need other data start a provider of their own.
class TestIptvRepository : public QObject {
    Q_OBJECT

    std::unique_ptr<ProviderProcess> m_provider;
    // Declared before m_db, so the folder is removed only after the database in it has been
    // destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<AppDatabase> m_db;

    // The spaces around the id are deliberate: the repository must trim them. Rows are stored
    // under "pl", and tests that insert rows by hand have to use that trimmed form.
    IptvRepository repository() const {
        return IptvRepository({m_provider->baseUrl(), "demo", "demo"}, QStringLiteral("  pl "), m_db.get());
    }

    // Counts the requests in the provider's log. Call clearRequests() first wherever earlier
    // requests must not count.
    int apiRequestCount() { return int(m_provider->requests().size()); }

    // The condition is given without WHERE or AND, as in "series_id = '7'".
    int storedRows(const QString &table, const QString &where = {}) {
        // The leading :: is needed: inside the class the member of the same name hides the free
        // function.
        return ::storedRows(*m_db, table, where);
    }

    // Loads everything a catalogue load loads; returns the counts of the three lists.
    std::array<int, 3> loadCatalogue(const IptvRepository &repo) {
        // The value -1 marks a load that did not complete. It differs from the -2 that realPanels
        // uses for an unreadable file, so two failures cannot pass for a match.
        std::array<int, 3> counts{-1, -1, -1};
        // Account and categories come first, as in a full load, and true asks the server for them.
        // If either gives nothing, the lists are not requested at all.
        if (!QCoro::waitFor(repo.getPlayerInfo(true)) || !QCoro::waitFor(repo.getAllCategories(true)))
            return counts;
        const auto live = QCoro::waitFor(repo.getLiveChannelsFromApi());
        const auto films = QCoro::waitFor(repo.getMoviesFromApi());
        const auto series = QCoro::waitFor(repo.getSeriesFromApi());
        if (live && films && series)
            counts = {int(live->size()), int(films->size()), int(series->size())};
        return counts;
    }

private slots:
    void initTestCase() {
        HttpClient::setTimeouts({3000ms, 2000ms});
        m_provider = std::make_unique<ProviderProcess>(QStringList{"--fixtures", kPanel});
        QVERIFY2(m_provider->isRunning(), qPrintable(m_provider->errorString()));
    }

    // Runs before every data row too, so rows of one test do not see each other's stored data.
    void init() {
        static int n = 0;
        // The new database is built before the assignment destroys the old one, so both exist for
        // a moment and need different file names: db0.sqlite, db1.sqlite and so on.
        m_db = std::make_unique<AppDatabase>(m_dir.filePath(QStringLiteral("db%1.sqlite").arg(n++)));
        QVERIFY(m_provider->resetFaults());
        m_provider->clearRequests();
    }

    // Goes through the whole path of the data: fetch from the provider, read the same records back
    // from the store, then read the account again with no request. The later parts depend on the
    // fetches before them.
    void catalogueRecords() {
        const IptvRepository repo = repository();
        QCOMPARE(repo.playlistId(), QStringLiteral("pl"));
        // Emptied so that the formats found below can only have been set by getPlayerInfo.
        AppState::instance().setCurrentAllowedOutputFormats({});
        const auto account = QCoro::waitFor(repo.getPlayerInfo(true));
        QVERIFY(account);
        // A text list of formats: split at commas, spaces and bars.
        QCOMPARE(account->userInfo.allowedOutputFormats, QStringList({"m3u8", "ts", "rtmp"}));
        QCOMPARE(AppState::instance().currentAllowedOutputFormats(), QStringList({"m3u8", "ts", "rtmp"}));
        QCOMPARE(account->serverInfo.timezone, QStringLiteral("Europe/Istanbul"));
        QCOMPARE(account->serverInfo.timestampNow, 1535230022);

        // No refresh is asked for, but the store has no categories yet, so they are fetched all
        // the same.
        const auto categories = QCoro::waitFor(repo.getAllCategories(false));
        QVERIFY(categories);
        QCOMPARE(categories->value(CategoryType::live).size(), 2);
        QCOMPARE(categories->value(CategoryType::vod).first().categoryName, QStringLiteral("Filmler"));
        QCOMPARE(categories->value(CategoryType::series).first().playlistId, QStringLiteral("pl"));

        const auto live = QCoro::waitFor(repo.getLiveChannelsFromApi());
        QVERIFY(live);
        QCOMPARE(live->size(), 2);
        QCOMPARE(live->at(0).streamId, QStringLiteral("101"));
        QCOMPARE(live->at(0).epgChannelId, QString(""));
        QCOMPARE(live->at(1).streamIcon, QStringLiteral("http://img/s.png"));

        const auto films = QCoro::waitFor(repo.getMoviesFromApi());
        QVERIFY(films);
        QCOMPARE(films->first().rating5based, 4.5); // sent as the text "4.5"
        const auto series = QCoro::waitFor(repo.getSeriesFromApi());
        QVERIFY(series);
        QCOMPARE(series->first().rating5based, 4.5);
        QCOMPARE(series->size(), 4);

        // What was fetched is what the store-only reads give back.
        QCOMPARE(QCoro::waitFor(repo.getLiveChannelsByCategoryId("2")), QList<LiveStream>({live->at(1)}));
        // The second argument is an upper limit: 5 still gives the single channel of category 1.
        QCOMPARE(QCoro::waitFor(repo.getLiveChannelsByCategoryId("1", 5))->size(), 1);
        // A category without rows gives no value rather than an empty list, so a caller has to
        // test the result before using it.
        QVERIFY(!QCoro::waitFor(repo.getLiveChannelsByCategoryId("nope")));
        QCOMPARE(QCoro::waitFor(repo.getMovies("3"))->first().name, QStringLiteral("Film Bir"));
        // Category 1 has a channel but no film. Each read looks only at its own kind, as the
        // series lookup in the film category 3 shows again.
        QVERIFY(!QCoro::waitFor(repo.getMovies("1")));
        QCOMPARE(QCoro::waitFor(repo.getSeries("4", 2))->size(), 2);
        QVERIFY(!QCoro::waitFor(repo.getSeries("3")));
        QCOMPARE(QCoro::waitFor(repo.findLiveStreamById("102"))->name, QStringLiteral("Spor Bir"));
        QVERIFY(!QCoro::waitFor(repo.findLiveStreamById("999")));
        // Searches ignore case, so "bir" finds "Spor Bir" and "FILM" finds "Film Bir". They return
        // a plain list, not an optional one.
        QCOMPARE(QCoro::waitFor(repo.searchLiveStreams("bir")).size(), 2);
        QCOMPARE(QCoro::waitFor(repo.searchMovies("FILM")).size(), 1);
        QCOMPARE(QCoro::waitFor(repo.searchSeries("e")).size(), 4);

        // Account information now comes from the store without a request.
        m_provider->clearRequests();
        // Emptied again to show that an account read from the store sets the formats too, not just
        // a fetched one.
        AppState::instance().setCurrentAllowedOutputFormats({});
        QVERIFY(QCoro::waitFor(repo.getPlayerInfo()));
        QCOMPARE(AppState::instance().currentAllowedOutputFormats(), QStringList({"m3u8", "ts", "rtmp"}));
        QCOMPARE(apiRequestCount(), 0);
    }

    // A dropped table makes each query on it fail. The search passes the exception on to its
    // caller, while getMovies catches it, prints it and gives no value.
    void storeErrorsOfSearchesReachTheCaller() {
        const IptvRepository repo = repository();
        m_db->run([](SqliteConnection &db) { db.exec("DROP TABLE vod_streams"); }).waitForFinished();
        QVERIFY(QCoro::waitFor(errorOf(repo.searchMovies("x"))).contains("vod_streams"));
        StdoutCapture out;
        QVERIFY(!QCoro::waitFor(repo.getMovies("3")));
        QVERIFY(out.take().startsWith("Movies Error: "));
    }

    // Follows one series from the first fetch through reads from the store to a fetch forced by a
    // changed date. The saved answer is untidy on purpose: a season is missing, numbers come as
    // text, and some episodes lack their own season.
    void seriesDetailsAreStoredAsTheAnswerSays() {
        const IptvRepository repo = repository();
        // Stores the series list first. Details count as current only when the list holds a
        // last_modified to compare with; without it the second look below would ask the provider
        // again.
        QVERIFY(QCoro::waitFor(repo.getSeriesFromApi()));
        // A trigger stands in for an episode the store refuses.
        m_db->run([](SqliteConnection &db) {
                // RAISE(ABORT) undoes just the refused insert and leaves earlier work in the
                // transaction alone, so the other episodes can still be stored.
                db.exec("CREATE TRIGGER refuse_bad BEFORE INSERT ON episodes WHEN NEW.episode_id = 'bad' "
                        "BEGIN SELECT RAISE(ABORT, 'refused episode'); END");
            })
            .waitForFinished();

        StdoutCapture out;
        const auto details = QCoro::waitFor(repo.getSeriesInfo("7"));
        // Checks the order as well: the refused episode is reported and skipped, the missing
        // season is added, and saving still ends as a success.
        QCOMPARE(out.take(), QStringLiteral("Error inserting episode bad for series 7: refused episode\n"
                                            "Created missing season: 2 with 0 episodes\n"
                                            "Series data saved to database successfully\n"));
        QVERIFY(details);
        QCOMPARE(details->seriesInfo.text(u"name"), QStringLiteral("Seven"));
        QCOMPARE(details->seriesInfo.integer(u"rating5based"), 4); // "4.5" stored as an integer
        QCOMPARE(details->seriesInfo.text(u"backdrop_path"), QStringLiteral("b1"));
        QCOMPARE(details->seriesInfo.text(u"last_modified"), QStringLiteral("1700000000"));

        QCOMPARE(details->seasons.size(), 2);
        // The answer has episodes for season 2 but no such season, so one is made from the number:
        // it serves as the name, the id is 0 and the air date stays null.
        const SeasonsData &made = details->seasons[1];
        QCOMPARE(made.integer(u"season_number"), 2);
        QCOMPARE(made.text(u"name"), QStringLiteral("2"));
        QCOMPARE(made.integer(u"season_id"), 0);
        QCOMPARE(made.integer(u"episode_count"), 0); // only elements whose own season is 2 count
        QVERIFY(made.value(u"air_date").isNull());
        QCOMPARE(details->seasons[0].integer(u"season_id"), 71); // "71" sent as text

        // The refused episode "bad" is absent, and the rest come ordered by season and number.
        QCOMPARE(episodeIds(details->episodes), QStringList({"701", "801", "802"}));
        const EpisodesData &first = details->episodes[0];
        QCOMPARE(first.integer(u"season"), 1);
        QCOMPARE(first.integer(u"duration_secs"), 100);
        QCOMPARE(first.integer(u"tmdb_id"), 12);
        QCOMPARE(first.real(u"rating"), 7.5);
        QCOMPARE(details->episodes[1].integer(u"season"), 2);     // from the key
        QVERIFY(details->episodes[1].value(u"tmdb_id").isNull()); // no info object
        QCOMPARE(details->episodes[2].integer(u"season"), 2);     // own season 0 falls back to the key
        QCOMPARE(details->episodes[2].integer(u"episode_num"), 2);

        // Current: the second look is the store's.
        m_provider->clearRequests();
        // The date in the series list still equals the one stored with the details, 1700000000, so
        // no request is made.
        const auto again = QCoro::waitFor(repo.getSeriesInfo("7"));
        QVERIFY(again);
        QCOMPARE(episodeIds(again->episodes), episodeIds(details->episodes));
        QCOMPARE(apiRequestCount(), 0);

        // A season's episodes come from the store while it has them.
        QCOMPARE(episodeIds(QCoro::waitFor(repo.getSeriesEpisodesBySeason("7", 2))),
                 QStringList({"801", "802"}));
        QCOMPARE(apiRequestCount(), 0);

        // A changed last_modified in the series list makes the details stale.
        m_db->run([](SqliteConnection &db) {
                // Changes the date in the list only. It now differs from the one kept with the
                // details by 1, and any difference is enough to fetch again.
                db.exec("UPDATE series_streams SET last_modified = '1700000001' WHERE series_id = '7'");
            })
            .waitForFinished();
        // Keeps the messages of the second save out of the test's own output; their text was
        // checked above.
        StdoutCapture refetch;
        QVERIFY(QCoro::waitFor(repo.getSeriesInfo("7")));
        refetch.take();
        QCOMPARE(apiRequestCount(), 1);
        // Stored again, not added to.
        QCOMPARE(storedRows("episodes", "series_id = '7'"), 3);
        // The first fetch left two seasons, one of them made up. Four rows here would mean that
        // the old ones had not been removed before the insert.
        QCOMPARE(storedRows("seasons", "series_id = '7'"), 2);
        QCOMPARE(storedRows("series_infos", "series_id = '7'"), 1);
    }

    void seriesFreshness_data() {
        QTest::addColumn<QString>("seriesId");
        QTest::addColumn<bool>("inSeriesList");
        // Both rows use series 8, whose date in the list is empty. The first has it stored that
        // way, the second has no list row at all.
        QTest::newRow("empty last_modified") << "8" << true;
        QTest::newRow("series not in the stored list") << "8" << false;
    }
    // With no date to compare, stored details cannot be shown to be current, so three looks must
    // cost three requests even though the first one saved its answer.
    void seriesFreshness() {
        QFETCH(QString, seriesId);
        QFETCH(bool, inSeriesList);
        const IptvRepository repo = repository();
        if (inSeriesList)
            QVERIFY(QCoro::waitFor(repo.getSeriesFromApi()));
        // Drops the request for the series list, which would otherwise make the count 4 in the
        // first row.
        m_provider->clearRequests();
        StdoutCapture out;
        for (int i = 0; i < 3; ++i)
            QVERIFY(QCoro::waitFor(repo.getSeriesInfo(seriesId)));
        out.take();
        QCOMPARE(apiRequestCount(), 3);
    }

    void episodesOfASeasonFetchDetailsWhenMissing() {
        const IptvRepository repo = repository();
        StdoutCapture out;
        // The store is empty, so this call fetches the details of series 8, saves them and then
        // picks out season 1.
        QCOMPARE(episodeIds(QCoro::waitFor(repo.getSeriesEpisodesBySeason("8", 1))), QStringList({"881"}));
        QVERIFY(QCoro::waitFor(repo.getSeriesEpisodesBySeason("8", 5)).isEmpty());
        QVERIFY(m_provider->control({{"fail-action", "get_series_info=500"}}));
        // Nothing of series 7 is stored, so its details have to be fetched. The failure comes back
        // as an empty list, the same as for a season that does not exist; only the printed line
        // tells them apart.
        QVERIFY(QCoro::waitFor(repo.getSeriesEpisodesBySeason("7", 1)).isEmpty());
        const QString printed = out.take();
        // Only the end is compared, because the capture also holds the messages from saving series
        // 8.
        QVERIFY2(printed.endsWith("Series Info Error: HTTP 500: Internal Server Error\n"),
                 qPrintable(printed));
    }

    void failedSeriesDetailsKeepTheStoredOnes_data() {
        QTest::addColumn<QString>("seriesId");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("expected");
        // The saved answers of series 9 and 10 are wrong in themselves, so these rows set no
        // fault. Two lines are expected: one from the saving step and one from getSeriesInfo,
        // which ends the call.
        QTest::newRow("info is a list")
            << "9"
            << ""
            << "Save series data to database error: info is an array, not an object\n"
               "Series Info Error: info is an array, not an object\n";
        QTest::newRow("episode is a text")
            << "10"
            << ""
            << "Save series data to database error: An episode of season 1 is a text, not an object\n"
               "Series Info Error: An episode of season 1 is a text, not an object\n";
        // An expected text that ends in ": " means that the reason after it is left open, and only
        // the start of the line is compared.
        QTest::newRow("malformed answer") << "7"
                                          << "malformed-action"
                                          << "Series Info Error: ";
        QTest::newRow("dropped answer") << "7"
                                        << "drop-action"
                                        << "Series Info Error: ";
    }
    void failedSeriesDetailsKeepTheStoredOnes() {
        QFETCH(QString, seriesId);
        QFETCH(QString, fault);
        QFETCH(QString, expected);
        const IptvRepository repo = repository();
        // Details stored earlier, as a previous visit would have left them.
        m_db->run([seriesId](SqliteConnection &db) {
                SeriesInfosInsert info;
                // Written under the trimmed id "pl". Under any other id the repository would not
                // regard these rows as its own, and their survival would prove nothing.
                info.set(u"series_id", seriesId).set(u"name", "Old").set(u"playlist_id", "pl");
                insertRecord(db, info);
                SeasonsInsert season;
                season.set(u"series_id", seriesId).set(u"season_id", 1).set(u"name", "S1");
                season.set(u"season_number", 1).set(u"playlist_id", "pl");
                insertRecord(db, season);
                EpisodesInsert episode;
                episode.set(u"series_id", seriesId).set(u"episode_id", "old").set(u"episode_num", 1);
                episode.set(u"title", "Old").set(u"season", 1).set(u"playlist_id", "pl");
                insertRecord(db, episode);
            })
            .waitForFinished();
        if (!fault.isEmpty())
            QVERIFY(m_provider->control({{fault, "get_series_info"}}));

        StdoutCapture out;
        // The true forces a fetch. It must give no value when that fails, rather than fall back to
        // the old details that are still stored.
        QVERIFY(!QCoro::waitFor(repo.getSeriesInfo(seriesId, true)));
        const QString printed = out.take();
        // With an open reason, exactly one line is still required, so the failure is not reported
        // twice.
        if (expected.endsWith(": "))
            QVERIFY2(printed.startsWith(expected) && printed.count('\n') == 1, qPrintable(printed));
        else
            QCOMPARE(printed, expected);
        QCOMPARE(storedRows("series_infos", "name = 'Old'"), 1);
        // Counts the whole table, not just the old row: a save that broke off midway would show as
        // a missing row or as an extra one.
        QCOMPARE(storedRows("seasons"), 1);
        QCOMPARE(storedRows("episodes", "episode_id = 'old'"), 1);
        QCOMPARE(storedRows("episodes"), 1);
    }

    void filmDetails() {
        const IptvRepository repo = repository();
        const auto film = QCoro::waitFor(repo.getVodInfo("5"));
        QVERIFY(film);
        // The conversions below accept a number as well as a number sent as text, so these lines
        // check the values and not their JSON types.
        const QVariantMap info = film->value("info").toMap();
        QCOMPARE(info.value("cover_big").toString(), QStringLiteral("http://img/big.jpg"));
        QCOMPARE(info.value("duration_secs").toLongLong(), 5400);
        QCOMPARE(info.value("rating").toDouble(), 7.25);
        QCOMPARE(info.value("backdrop_path").toList().first().toString(), QStringLiteral("http://img/b.jpg"));
        QCOMPARE(film->value("movie_data").toMap().value("container_extension").toString(),
                 QStringLiteral("mkv"));

        StdoutCapture out;
        QVERIFY(!QCoro::waitFor(repo.getVodInfo("6"))); // an array: none, and nothing to report
        QCOMPARE(out.take(), QString());
        // Unknown films come back as {"info":[]}: still an object.
        QCOMPARE(QCoro::waitFor(repo.getVodInfo("777"))->value("info").toList().size(), 0);
        QCOMPARE(storedRows("vod_streams"), 0); // nothing is stored
    }

    // get_short_epg of generated channels: the request as panels expect it and the programmes as sent.
    void shortGuide() {
        // Uses generated data because the guide has to contain a programme that is on air while
        // the test runs.
        ProviderProcess generated({"--generate", "300"});
        QVERIFY2(generated.isRunning(), qPrintable(generated.errorString()));
        QString withGuide, withoutGuide;
        const QJsonArray channels =
            QJsonDocument::fromJson(ProviderProcess::get(generated.apiUrl({{"action", "get_live_streams"}})))
                .array();
        for (const QJsonValue &channel : channels) {
            // Each match overwrites the one before, so the last channel of each sort is used. An
            // epg_channel_id that is not a string marks a channel without a guide.
            const QString id = QString::number(channel["stream_id"].toInteger());
            (channel["epg_channel_id"].isString() ? withGuide : withoutGuide) = id;
        }
        QVERIFY(!withGuide.isEmpty() && !withoutGuide.isEmpty());
        const IptvRepository repo({generated.baseUrl(), "demo", "demo"}, "pl", m_db.get());

        // Taken before the request, while the start is compared with the time after it. A
        // programme that ends while the request is under way thus still passes: its start is not
        // after the later time, and its stop is after the earlier one.
        const qint64 asked = QDateTime::currentSecsSinceEpoch();
        const auto programmes = QCoro::waitFor(repo.getShortEpg(withGuide, 3));
        QVERIFY(programmes);
        QCOMPARE(programmes->size(), 3);
        // A missing stop counts as 0 and fails the check.
        QVERIFY(programmes->first().start <= QDateTime::currentSecsSinceEpoch() &&
                asked < programmes->first().stop.value_or(0));
        for (qsizetype i = 0; i < programmes->size(); ++i) {
            const EpgProgramme &p = programmes->at(i);
            QCOMPARE(p.channelId, withGuide);
            QVERIFY2(p.title.contains(QRegularExpression(" \\d+$")), qPrintable(p.title)); // decoded
            QVERIFY(p.description.contains(" on "));
            // Programmes must follow each other without a gap. The test for i == 0 comes first, so
            // at(i - 1) is not reached with -1.
            QVERIFY(i == 0 || p.start == programmes->at(i - 1).stop);
        }
        const QJsonArray asks = generated.requests();
        // The log also holds the request for the channel list made above, so the guide's request
        // is the last one. Its parameters are checked by position, which makes their order part of
        // the test.
        const QJsonArray params = asks.last()["params"].toArray();
        QCOMPARE(params[2], QJsonArray({"action", "get_short_epg"}));
        QCOMPARE(params[3], QJsonArray({"stream_id", withGuide}));
        QCOMPARE(params[4], QJsonArray({"limit", "3"}));

        // No limit asked: the parameter is left out and the panel's default applies.
        generated.clearRequests();
        QCOMPARE(QCoro::waitFor(repo.getShortEpg(withGuide, 0))->size(), 4);
        QVERIFY(!generated.requests().first()["query"].toString().contains("limit"));
        // A channel without a guide: an answer without programmes, not a failure.
        StdoutCapture out;
        // The result holds a value, an empty list, and nothing is printed. A failure gives no
        // value instead, as shortGuideFailures shows.
        const auto nothing = QCoro::waitFor(repo.getShortEpg(withoutGuide, 4));
        QVERIFY(nothing && nothing->isEmpty());
        QCOMPARE(out.take(), QString());
    }

    void shortGuideFailures_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("printed");
        QTest::newRow("server error") << "fail-action=get_short_epg=500"
                                      << "Short EPG Error: HTTP 500: Internal Server Error";
        QTest::newRow("PHP warning ahead") << "malformed-action=get_short_epg"
                                           << "Short EPG Error: Invalid JSON: ";
        QTest::newRow("cut off") << "truncate-action=get_short_epg"
                                 << "Short EPG Error: Invalid JSON: ";
        QTest::newRow("dropped connection") << "drop-action=get_short_epg"
                                            << "Short EPG Error: ";
    }
    // A failed request or an answer that is no guide completes with none and says why once.
    void shortGuideFailures() {
        QFETCH(QString, fault);
        QFETCH(QString, printed);
        // Splits at the first equals sign only: "fail-action=get_short_epg=500" becomes the option
        // "fail-action" and the value "get_short_epg=500".
        const qsizetype split = fault.indexOf('=');
        QVERIFY(m_provider->control({{fault.left(split), fault.mid(split + 1)}}));
        StdoutCapture out;
        // The repository here is a temporary. It lives to the end of the full expression, and
        // waitFor blocks within it, so the task does not outlast it.
        QVERIFY(!QCoro::waitFor(repository().getShortEpg("101", 4)));
        const QString line = out.take();
        QVERIFY2(line.startsWith(printed) && line.count('\n') == 1, qPrintable(line));
        // User and password are both "demo", so one search covers the two.
        QVERIFY(!line.contains("demo")); // the account never shows
    }

    void categoriesSurviveAFailedReload() {
        const IptvRepository repo = repository();
        const auto first = QCoro::waitFor(repo.getAllCategories(true));
        QVERIFY(first);
        // Cuts off only the third list; live and film categories reload normally.
        QVERIFY(m_provider->control({{"truncate-action", "get_series_categories"}}));
        StdoutCapture out;
        const auto second = QCoro::waitFor(repo.getAllCategories(true));
        QVERIFY(out.take().startsWith("series Categories Error: "));
        QVERIFY(second);
        // The reload as a whole still gives a value, and the failed kind is filled with what was
        // stored before.
        QCOMPARE(second->value(CategoryType::series), first->value(CategoryType::series));
        // The stored category was neither removed nor added a second time.
        QCOMPARE(storedRows("categories", "type = 'series'"), 1);
    }

    // The saved answers of real panels load completely.
    void realPanels_data() {
        QTest::addColumn<QString>("folder");
        const QDir data(QStringLiteral(ORVINA_SHARED_DATA_DIR "/xtream"));
        // Skipping in the data function skips the whole test, so a checkout without the shared
        // data does not fail.
        if (!data.exists())
            QSKIP("the shared real-world data is not here");
        for (const QString &name : data.entryList({"provider-*"}, QDir::Dirs))
            QTest::newRow(qPrintable(name)) << data.filePath(name);
    }
    void realPanels() {
        QFETCH(QString, folder);
        ProviderProcess panel({"--fixtures", folder});
        QVERIFY2(panel.isRunning(), qPrintable(panel.errorString()));
        const IptvRepository repo({panel.baseUrl(), panel.user(), panel.password()}, "pl", m_db.get());
        const auto counts = loadCatalogue(repo);
        // Reads the saved answer directly, apart from the repository, and counts its elements. The
        // result is -2 when the file cannot be opened and 0 when its content is not an array.
        const auto arrayLength = [&folder](const char *file) {
            QFile f(QDir(folder).filePath(file));
            return f.open(QIODevice::ReadOnly) ? int(QJsonDocument::fromJson(f.readAll()).array().size())
                                               : -2;
        };
        QCOMPARE(counts[0], arrayLength("get_live_streams.json"));
        QCOMPARE(counts[1], arrayLength("get_vod_streams.json"));
        QCOMPARE(counts[2], arrayLength("get_series.json"));
        // The tables must hold as many rows as the lists have entries, so no entry was lost on the
        // way into the store.
        QCOMPARE(storedRows("live_streams"), counts[0]);
        QCOMPARE(storedRows("vod_streams"), counts[1]);
        QCOMPARE(storedRows("series_streams"), counts[2]);
    }

    void realSeriesDetails_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("seasons");
        QTest::addColumn<int>("episodes");
        const QString mocks = QStringLiteral(ORVINA_SHARED_DATA_DIR "/xtream/xui-mocks");
        if (!QDir(mocks).exists())
            QSKIP("the shared real-world data is not here");
        QTest::newRow("show") << mocks + "/extracted-from-msw/show.json" << 2 << 2;
        // The answer names no season, so the one expected here is made from its two episodes, as
        // for the missing season of series 7.
        QTest::newRow("show without seasons") << mocks + "/extracted-from-msw/showNoSeasons.json" << 1 << 2;
        // An unknown series is still an answer: details are returned, with both lists empty.
        QTest::newRow("unknown series") << mocks + "/extracted-from-msw/seriesNotFound.json" << 0 << 0;
        QTest::newRow("snapshot") << mocks + "/tests/snapshots/raw/show.json" << 2 << 2;
    }
    void realSeriesDetails() {
        QFETCH(QString, file);
        QFETCH(int, seasons);
        QFETCH(int, episodes);
        QTemporaryDir folder;
        // The saved file is linked under the name by which the provider finds the answer for
        // series 1, the id asked for below. The folder is declared before the provider, so it is
        // removed only after the provider has gone.
        QVERIFY(QFile::link(file, folder.filePath("get_series_info-1.json")));
        ProviderProcess panel({"--fixtures", folder.path()});
        QVERIFY2(panel.isRunning(), qPrintable(panel.errorString()));
        const IptvRepository repo({panel.baseUrl(), panel.user(), panel.password()}, "pl", m_db.get());
        StdoutCapture out;
        const auto details = QCoro::waitFor(repo.getSeriesInfo("1"));
        const QString printed = out.take();
        // Shows what the repository printed as the reason when there are no details, which also
        // guards the accesses that follow.
        QVERIFY2(details, qPrintable(printed));
        QCOMPARE(details->seasons.size(), seasons);
        QCOMPARE(details->episodes.size(), episodes);
    }

    void cleanupTestCase() { m_provider.reset(); }
};

ORVINA_TEST_MAIN(QCoreApplication, TestIptvRepository)
#include "tst_iptvrepository.moc"
