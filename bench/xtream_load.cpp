// orvina-bench xtream-load: a whole Xtream catalogue (account, categories, live channels, films,
// series) loaded from the loopback provider into a fresh database through IptvRepository, against a
// floor measured in the same run: the same answers downloaded, parsed with simdjson and inserted
// with one raw prepared statement per list.
//
//     orvina-bench xtream-load --generate 100000 [--rounds 3]
//     orvina-bench xtream-load --url http://127.0.0.1:8080 --user U --password P
#include "benchcommand.h"
#include "benchtiming.h"
#include "store/appdatabase.h"
#include "xtream/iptvrepository.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <simdjson.h>
#include <sqlite3.h>

namespace {
using benchtiming::processCpuSeconds;

// Both paths store their rows under this one playlist id. The id repeats in every round without
// clashing, because each path gets a new database file per round.
const QString kLoadPlaylist = QStringLiteral("bench_0");
// The index ties everything together: steps[i] in both load functions is the time of kSteps[i],
// and the final table pairs them by position. A new step needs a new label, a higher kStepCount
// and a stage at the same index in both paths.
const char *const kSteps[] = {"account", "categories", "live channels", "films", "series"};
constexpr int kStepCount = 5;

// Describes the server both paths talk to. It either owns a child process started by start() or,
// with --url, only carries the address and account, in which case the process stays unstarted and
// the destructor has nothing to stop.
struct Provider {
    QProcess process;
    QString baseUrl;
    QString user = QStringLiteral("bench");
    QString password = QStringLiteral("bench");

    // Port 0 lets the system choose a free port, so the address is only known once the child
    // prints it. Until this returns true, baseUrl is empty and no request can be made.
    bool start(int items) {
        const QString binary =
            QCoreApplication::applicationDirPath() + QStringLiteral("/orvina-demo-provider");
        // Only stderr goes through to the terminal; stdout stays readable here, which the search
        // for the port line depends on.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(binary, {"--port", "0", "--user", user, "--password", password, "--generate",
                               QString::number(items)});
        if (!process.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        // Generating a large catalogue may take a while, hence up to 60 seconds, waited in slices
        // of 200 ms so that an early exit of the child is noticed soon.
        while (clock.elapsed() < 60000) {
            // canReadLine() is true only for a complete line, so a half-received port number is
            // never parsed. Lines already received are read before the state check below, so a
            // port line is not lost to that check.
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line.startsWith("PORT ")) {
                    // "PORT 40123" is cut after its first five characters, leaving "40123". Other
                    // lines are skipped.
                    baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(QString::fromLatin1(line.mid(5)));
                    return true;
                }
            }
            if (process.state() != QProcess::Running)
                return false;
            process.waitForReadyRead(200);
        }
        return false;
    }
    // Asks the child to end and gives it 3 seconds; if it is still running then, the QProcess
    // destructor kills it.
    ~Provider() {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            process.waitForFinished(3000);
        }
    }
};

double secondsSince(const QElapsedTimer &timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

// The number becomes part of the file name, so the caller must pass a new one each time: a
// repeated number would open a file that already holds rows.
std::unique_ptr<AppDatabase> freshDatabase(const QTemporaryDir &dir, int number) {
    auto db = std::make_unique<AppDatabase>(dir.filePath(QStringLiteral("load%1.sqlite").arg(number)));
    db->playlists().getAllPlaylists().waitForFinished(); // file and schema are made outside the timing
    return db;
}

// Our path: the calls a catalogue load makes, one after the other.
bool loadThroughRepository(AppDatabase &db, const Provider &provider, std::array<double, kStepCount> &steps) {
    // The timer is restarted between calls, so each entry of steps covers one call including its
    // network wait. After a failure the "ok &&" chain skips the remaining list calls and their
    // times come out near zero, which is harmless because the caller drops the steps when this
    // returns false.
    const IptvRepository repo({provider.baseUrl, provider.user, provider.password}, kLoadPlaylist, &db);
    QElapsedTimer timer;
    bool ok = true;
    timer.start();
    ok = ok && QCoro::waitFor(repo.getPlayerInfo(true)).has_value();
    steps[0] = secondsSince(timer);
    timer.restart();
    const auto categories = QCoro::waitFor(repo.getAllCategories(true));
    // An answer without live categories counts as a failed load, so a provider with only films or
    // series cannot be measured with this command.
    ok = ok && categories && !categories->value(CategoryType::live).isEmpty();
    steps[1] = secondsSince(timer);
    timer.restart();
    ok = ok && QCoro::waitFor(repo.getLiveChannelsFromApi()).has_value();
    steps[2] = secondsSince(timer);
    timer.restart();
    ok = ok && QCoro::waitFor(repo.getMoviesFromApi()).has_value();
    steps[3] = secondsSince(timer);
    timer.restart();
    ok = ok && QCoro::waitFor(repo.getSeriesFromApi()).has_value();
    steps[4] = secondsSince(timer);
    return ok;
}

// ---- The floor ----

// The answers of the given actions, requested together as our client requests the categories.
QList<QByteArray> download(QNetworkAccessManager &manager, const Provider &provider,
                           const QStringList &actions) {
    // All requests are started in the first loop and collected in the second, in the order of
    // actions. So bodies[i] always answers actions[i], whichever reply arrives first; loadFloor
    // relies on this to tell the category types apart.
    QList<QNetworkReply *> replies;
    for (const QString &action : actions) {
        QUrl url(provider.baseUrl + QStringLiteral("/player_api.php"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("username"), provider.user);
        query.addQueryItem(QStringLiteral("password"), provider.password);
        // An empty action leaves the parameter out; loadFloor requests the account that way.
        if (!action.isEmpty())
            query.addQueryItem(QStringLiteral("action"), action);
        url.setQuery(query);
        replies << manager.get(QNetworkRequest(url));
    }
    QList<QByteArray> bodies;
    for (QNetworkReply *reply : replies) {
        // While the loop below waits for one reply, others may finish too. Their finished signal
        // is then already gone, and waiting for it would hang forever, so a finished reply skips
        // the wait.
        if (!reply->isFinished()) {
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
        }
        bodies << reply->readAll();
        reply->deleteLater();
    }
    return bodies;
}

// Wraps one prepared INSERT that is reused for a whole list. For each row the caller binds every
// column, counted from 1, and then calls step(). Bindings survive the reset, so a column left out
// would silently repeat the value of the previous row. Several binds store only a pointer, so the
// parser and the byte arrays must live until step() has run.
class RawJsonInsert {
public:
    RawJsonInsert(sqlite3 *db, const char *sql) : m_db(db) {
        // When preparing fails, SQLite leaves the statement null, and since the constructor
        // throws, the destructor does not run; there is nothing to finalize.
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~RawJsonInsert() { sqlite3_finalize(m_stmt); }

    // Any JSON value as the text the store keeps, bound straight from the parsed document.
    void bind(int index, simdjson::simdjson_result<simdjson::dom::element> value) {
        simdjson::dom::element e;
        // get() returns an error code, which is nonzero when the key is absent from the row. A
        // missing key and a JSON null therefore both become empty text, not SQL NULL.
        if (value.get(e) || e.is_null()) {
            sqlite3_bind_text(m_stmt, index, "", 0, SQLITE_STATIC);
            return;
        }
        if (e.is_string()) {
            const std::string_view text = e.get_string().value_unsafe();
            // The text lies in the parser's own memory, which stays unchanged until its next
            // parse, so no copy is needed.
            sqlite3_bind_text(m_stmt, index, text.data(), int(text.size()), SQLITE_STATIC);
            return;
        }
        // 24 bytes are enough: the longest values, the lowest int64 and the highest uint64, take
        // 20 characters each. The unsigned branch is reached only by numbers above the int64
        // range. SQLite must copy here, since the buffer is gone on return.
        if (e.is_int64() || e.is_uint64()) {
            char buffer[24];
            const auto end = e.is_int64()
                                 ? std::to_chars(buffer, buffer + 24, e.get_int64().value_unsafe()).ptr
                                 : std::to_chars(buffer, buffer + 24, e.get_uint64().value_unsafe()).ptr;
            sqlite3_bind_text(m_stmt, index, buffer, int(end - buffer), SQLITE_TRANSIENT);
            return;
        }
        // What is left are fractions, booleans, arrays and objects, stored as compact JSON: [ "a",
        // "b" ] becomes ["a","b"] and true becomes the text true. The string is local, so SQLite
        // copies it.
        const std::string text = simdjson::minify(e);
        sqlite3_bind_text(m_stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
    // Bound without a copy, so the bytes must outlive step(): a temporary would be read after it is freed.
    void bindText(int index, const QByteArray &utf8) {
        sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    }
    // Makes a call such as bindText(4, name.toUtf8()) a compile error; callers have to keep the
    // bytes in a named variable.
    void bindText(int index, QByteArray &&utf8) = delete;
    // Accepts a number or a number written as a string: 4 gives 4.0 and "4.5" gives 4.5. Null, a
    // missing key and text that does not start with a number give 0.
    void bindReal(int index, simdjson::simdjson_result<simdjson::dom::element> value) {
        double number = 0;
        if (value.get_double().get(number)) {
            std::string_view text;
            // The view is not null-terminated, which atof needs, so it is copied into a string
            // first.
            if (!value.get_string().get(text))
                number = std::atof(std::string(text).c_str());
        }
        sqlite3_bind_double(m_stmt, index, number);
    }
    // An INSERT returns no rows, so SQLITE_DONE is the only success. The reset has to follow
    // before the next row, because SQLite refuses new bindings on a statement that has run and was
    // not reset.
    void step() {
        if (sqlite3_step(m_stmt) != SQLITE_DONE)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(m_db)));
        sqlite3_reset(m_stmt);
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

// The array is only a view into the parser. The parser must outlive it and must not parse anything
// else while rows are being read, which is why each floor function has a parser of its own.
simdjson::dom::array parseArray(simdjson::dom::parser &parser, const QByteArray &body) {
    simdjson::dom::array array;
    // The last argument lets simdjson copy the body into a padded buffer; it reads past the end of
    // its input, and a QByteArray does not promise room for that. An empty body, or an object
    // where a list is expected, ends in the exception.
    if (parser.parse(body.constData(), size_t(body.size()), true).get_array().get(array))
        throw DatabaseError(QStringLiteral("not a JSON array"));
    return array;
}

// Runs once for each of the three category answers; the type is not in the JSON, so the caller
// supplies it for every row.
void floorCategories(SqliteConnection &c, const QByteArray &body, const char *type) {
    simdjson::dom::parser parser;
    const QByteArray owner = kLoadPlaylist.toUtf8();
    const QByteArray typeText(type);
    // One transaction around the list makes SQLite write to disk once at the commit instead of
    // once per row. The other list functions do the same.
    SqliteTransaction tx(c);
    RawJsonInsert insert(c.handle(),
                         "INSERT INTO categories (category_id, category_name, parent_id, playlist_id, type) "
                         "VALUES (?,?,?,?,?)");
    // Each element is converted to an object, and simdjson throws if one is something else.
    // Missing keys inside a row are tolerated by bind().
    for (simdjson::dom::object row : parseArray(parser, body)) {
        insert.bind(1, row["category_id"]);
        insert.bind(2, row["category_name"]);
        insert.bind(3, row["parent_id"]);
        insert.bindText(4, owner);
        insert.bindText(5, typeText);
        insert.step();
    }
    tx.commit();
}

void floorLive(SqliteConnection &c, const QByteArray &body) {
    simdjson::dom::parser parser;
    const QByteArray owner = kLoadPlaylist.toUtf8();
    SqliteTransaction tx(c);
    // The numbers given to bind() follow the column order of this statement, so a column added in
    // the middle shifts every number after it, here and in the functions below.
    RawJsonInsert insert(c.handle(), "INSERT INTO live_streams (stream_id, name, stream_icon, category_id, "
                                     "epg_channel_id, playlist_id) VALUES (?,?,?,?,?,?)");
    for (simdjson::dom::object row : parseArray(parser, body)) {
        insert.bind(1, row["stream_id"]);
        insert.bind(2, row["name"]);
        insert.bind(3, row["stream_icon"]);
        insert.bind(4, row["category_id"]);
        insert.bind(5, row["epg_channel_id"]);
        insert.bindText(6, owner);
        insert.step();
    }
    tx.commit();
}

void floorFilms(SqliteConnection &c, const QByteArray &body) {
    simdjson::dom::parser parser;
    const QByteArray owner = kLoadPlaylist.toUtf8();
    SqliteTransaction tx(c);
    RawJsonInsert insert(c.handle(),
                         "INSERT INTO vod_streams (stream_id, name, stream_icon, category_id, rating, "
                         "rating5based, container_extension, playlist_id, genre, youtube_trailer) "
                         "VALUES (?,?,?,?,?,?,?,?,?,?)");
    for (simdjson::dom::object row : parseArray(parser, body)) {
        insert.bind(1, row["stream_id"]);
        insert.bind(2, row["name"]);
        insert.bind(3, row["stream_icon"]);
        insert.bind(4, row["category_id"]);
        insert.bind(5, row["rating"]);
        // The key is rating_5based while the column is rating5based. This one is bound as a real
        // number, whereas the plain rating is kept as text.
        insert.bindReal(6, row["rating_5based"]);
        insert.bind(7, row["container_extension"]);
        insert.bindText(8, owner);
        insert.bind(9, row["genre"]);
        insert.bind(10, row["youtube_trailer"]);
        insert.step();
    }
    tx.commit();
}

void floorSeries(SqliteConnection &c, const QByteArray &body) {
    simdjson::dom::parser parser;
    const QByteArray owner = kLoadPlaylist.toUtf8();
    SqliteTransaction tx(c);
    RawJsonInsert insert(
        c.handle(), "INSERT INTO series_streams (series_id, name, cover, plot, \"cast\", director, genre, "
                    "release_date, rating, rating5based, youtube_trailer, episode_run_time, category_id, "
                    "playlist_id, last_modified, backdrop_path) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (simdjson::dom::object row : parseArray(parser, body)) {
        insert.bind(1, row["series_id"]);
        insert.bind(2, row["name"]);
        insert.bind(3, row["cover"]);
        insert.bind(4, row["plot"]);
        insert.bind(5, row["cast"]);
        insert.bind(6, row["director"]);
        insert.bind(7, row["genre"]);
        // The provider's key is written releaseDate, unlike the column release_date; using the
        // column name here would store empty text for every series.
        insert.bind(8, row["releaseDate"]);
        insert.bind(9, row["rating"]);
        insert.bindReal(10, row["rating_5based"]);
        insert.bind(11, row["youtube_trailer"]);
        insert.bind(12, row["episode_run_time"]);
        insert.bind(13, row["category_id"]);
        insert.bindText(14, owner);
        insert.bind(15, row["last_modified"]);
        // If this value is an array, bind() stores it as JSON text in the single column.
        insert.bind(16, row["backdrop_path"]);
        insert.step();
    }
    tx.commit();
}

void floorAccount(SqliteConnection &c, const QByteArray &body) {
    simdjson::dom::parser parser;
    simdjson::dom::object answer;
    if (parser.parse(body.constData(), size_t(body.size()), true).get_object().get(answer))
        throw DatabaseError(QStringLiteral("account answer is not an object"));
    const QByteArray owner = kLoadPlaylist.toUtf8();
    // A single row needs no explicit transaction; SQLite commits the statement by itself.
    RawJsonInsert insert(c.handle(),
                         "INSERT INTO server_infos (playlist_id, url, port, https_port, server_protocol, "
                         "rtmp_port, timezone, timestamp_now, time_now) VALUES (?,?,?,?,?,?,?,?,?)");
    const simdjson::dom::element server = answer["server_info"].value_unsafe();
    insert.bindText(1, owner);
    // Columns 2 to 9 are filled in the order of the keys, from url at 2 to time_now at 9, so the
    // key list and the column list must stay in the same order.
    int column = 2;
    for (const char *key : {"url", "port", "https_port", "server_protocol", "rtmp_port", "timezone",
                            "timestamp_now", "time_now"})
        insert.bind(column++, server[key]);
    insert.step();
}

bool loadFloor(AppDatabase &db, const Provider &provider, std::array<double, kStepCount> &steps) {
    // Kept across rounds, as our client keeps its own.
    static QNetworkAccessManager manager;
    QElapsedTimer timer;
    // Times one step from the first request until the rows are stored, so it covers the same span
    // as a repository call. The body index is passed on to write, which only the categories use.
    auto stage = [&](int step, const QStringList &actions,
                     std::function<void(SqliteConnection &, int, QByteArray)> write) {
        timer.restart();
        const QList<QByteArray> bodies = download(manager, provider, actions);
        // The lambda refers to local variables, so the wait is needed for their lifetime as well
        // as for the timing.
        db.run([&](SqliteConnection &c) {
              for (int i = 0; i < bodies.size(); ++i)
                  write(c, i, bodies[i]);
          }).waitForFinished();
        steps[step] = secondsSince(timer);
    };
    try {
        // A list with one empty action, not an empty list: download() still has to make one
        // request.
        stage(0, {QString()}, [](SqliteConnection &c, int, const QByteArray &b) { floorAccount(c, b); });
        stage(1, {"get_live_categories", "get_vod_categories", "get_series_categories"},
              [](SqliteConnection &c, int i, const QByteArray &b) {
                  // The position follows the action list above: 0 is live, 1 is vod and 2 is
                  // series. Reordering the actions means changing this too.
                  floorCategories(c, b, i == 0 ? "live" : i == 1 ? "vod" : "series");
              });
        stage(2, {"get_live_streams"},
              [](SqliteConnection &c, int, const QByteArray &b) { floorLive(c, b); });
        stage(3, {"get_vod_streams"},
              [](SqliteConnection &c, int, const QByteArray &b) { floorFilms(c, b); });
        stage(4, {"get_series"}, [](SqliteConnection &c, int, const QByteArray &b) { floorSeries(c, b); });
    } catch (const std::exception &e) {
        std::fprintf(stderr, "floor failed: %s\n", e.what());
        return false;
    }
    return true;
}

// A table name cannot be a bound parameter, so it is put into the SQL text; pass only fixed names.
// COUNT(*) gives exactly one row even for an empty table.
int rowCount(AppDatabase &db, const char *table) {
    return db
        .run([table](SqliteConnection &c) {
            SqliteStatement stmt =
                c.prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
            stmt.step();
            return int(stmt.int64(0));
        })
        .result();
}

double total(const std::array<double, kStepCount> &steps) {
    double sum = 0;
    for (double s : steps)
        sum += s;
    return sum;
}

// Returns 1 when the provider, a load or the row comparison fails. Missed goals are only printed
// and still return 0, so a script has to read the output to notice them.
int xtreamLoadCommand(const QStringList &arguments) {
    QCommandLineParser parser;
    const QCommandLineOption generate("generate", "Start the provider with a generated catalogue of N items.",
                                      "N", "100000");
    const QCommandLineOption url("url", "Use a running provider at this address instead.", "address");
    const QCommandLineOption user("user", "Account user name (with --url).", "name", "bench");
    const QCommandLineOption password("password", "Account password (with --url).", "password", "bench");
    const QCommandLineOption rounds("rounds", "Rounds of ours and the floor; the best of each counts.", "R",
                                    "3");
    parser.addOptions({generate, url, user, password, rounds});
    parser.process(QStringList{"xtream-load"} + arguments);

    Provider provider;
    // --url takes precedence over --generate. The user and password options are read only in this
    // case; a started provider keeps the built-in account.
    if (parser.isSet(url)) {
        provider.baseUrl = parser.value(url);
        provider.user = parser.value(user);
        provider.password = parser.value(password);
    } else if (!provider.start(parser.value(generate).toInt())) {
        std::fprintf(stderr, "the demo provider did not start\n");
        return 1;
    }

    // Declared before the databases of the rounds, so it is destroyed after them and removes their
    // files last.
    QTemporaryDir dir;
    // Text that is not a number gives 0 and is raised to 1. At least one round always runs, so the
    // starting values below never reach the report.
    const int roundCount = std::max(1, parser.value(rounds).toInt());
    std::array<double, kStepCount> bestOurs, bestFloor;
    // 1e9 seconds is longer than any real round, so the first round replaces it.
    bestOurs.fill(1e9);
    bestFloor.fill(1e9);
    double bestOursTotal = 1e9, bestFloorTotal = 1e9;
    double oursCpu = 1e9, floorCpu = 1e9;
    std::array<int, 3> counts{};
    int file = 0;
    // Rounds alternate the floor and ours on fresh files so that neither gets a warm advantage.
    for (int round = 0; round < roundCount; ++round) {
        std::array<double, kStepCount> ours{}, floor{};
        // Round 0 uses files 0 and 1, round 1 uses files 2 and 3, and so on.
        auto floorDb = freshDatabase(dir, file++);
        double cpu = processCpuSeconds();
        if (!loadFloor(*floorDb, provider, floor))
            return 1;
        // The lowest CPU time is kept apart from the fastest round, so the two may come from
        // different rounds.
        floorCpu = std::min(floorCpu, processCpuSeconds() - cpu);
        auto oursDb = freshDatabase(dir, file++);
        cpu = processCpuSeconds();
        if (!loadThroughRepository(*oursDb, provider, ours)) {
            std::fprintf(stderr, "loading through IptvRepository failed\n");
            return 1;
        }
        oursCpu = std::min(oursCpu, processCpuSeconds() - cpu);
        counts = {rowCount(*oursDb, "live_streams"), rowCount(*oursDb, "vod_streams"),
                  rowCount(*oursDb, "series_streams")};
        const std::array<int, 3> floorCounts{rowCount(*floorDb, "live_streams"),
                                             rowCount(*floorDb, "vod_streams"),
                                             rowCount(*floorDb, "series_streams")};
        // Times are comparable only if both paths stored equally much. This compares the number of
        // rows in the three large tables, not their contents.
        if (counts != floorCounts) {
            std::fprintf(stderr, "ours and the floor stored different row counts\n");
            return 1;
        }
        std::printf("round %d: ours %.3f s, floor %.3f s\n", round + 1, total(ours), total(floor));
        // The fastest round is kept whole instead of the best time per step, so the printed steps
        // add up to the printed total. With totals of 1.4, 1.2 and 1.3 s, all steps shown are
        // those of the second round. The floor is chosen the same way, possibly from another
        // round.
        if (total(ours) < bestOursTotal) {
            bestOursTotal = total(ours);
            bestOurs = ours;
        }
        if (total(floor) < bestFloorTotal) {
            bestFloorTotal = total(floor);
            bestFloor = floor;
        }
    }

    std::printf("xtream-load: %d live channels, %d films, %d series (best of %d rounds)\n", counts[0],
                counts[1], counts[2], roundCount);
    std::printf("  %-14s %10s %10s\n", "step", "ours", "floor");
    for (int i = 0; i < kStepCount; ++i)
        std::printf("  %-14s %8.3f s %8.3f s\n", kSteps[i], bestOurs[i], bestFloor[i]);
    // With 1.2 s for ours and 0.6 s for the floor this is 2.00, which meets the limit of 2.5. A
    // ratio of exactly 2.5 still passes, while a total of exactly 1.5 s does not.
    const double ratio = bestOursTotal / bestFloorTotal;
    std::printf("  %-14s %8.3f s %8.3f s\n", "total", bestOursTotal, bestFloorTotal);
    std::printf("  %-14s %8.3f s %8.3f s\n", "cpu (best)", oursCpu, floorCpu);
    std::printf("goals: total %.3f s (< 1.5 s) %s; ratio to floor %.2fx (<= 2.5x) %s\n", bestOursTotal,
                bestOursTotal < 1.5 ? "met" : "NOT met", ratio, ratio <= 2.5 ? "met" : "NOT met");
    return 0;
}

} // namespace

ORVINA_BENCH_COMMAND("xtream-load", xtreamLoadCommand);
