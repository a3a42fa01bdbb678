// orvina-bench store: catalogue writes through the upsert operations against a floor of raw
// prepared inserts measured in the same run, and searchMovie over a large film list.
#include "benchcommand.h"
#include "benchtiming.h"
#include "store/appdatabase.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <sqlite3.h>

namespace {
using benchtiming::median;
using benchtiming::processCpuSeconds;

// The three counts size the generated lists and are also the row counts that the rates are divided
// from. Ids start at 100000 for films, 200000 for channels and 300000 for series, so with 100000
// films the last id is 199999 and the ranges just do not meet.
constexpr int kFilms = 100000;
constexpr int kChannels = 60000;
constexpr int kSeries = 20000;
// Each round writes all three lists twice, once per side, into two new files.
constexpr int kRounds = 3;
// Every generated row carries this id and the search asks for the same one, so both sides must
// keep using this constant.
const QString kStorePlaylist = QStringLiteral("orvina_1700000000000");

// The searches lean on this list: "The" feeds the frequent query, while no word here may contain
// "zanzibar" or "qxzv", or the rare and empty cases stop being such. "Night" is listed twice and
// so drawn twice as often. The accented words make the UTF-8 byte length differ from the character
// count.
const QStringList kWords = {
    "The",      "Last",   "Night",   "of",     "Love",   "Dark",   "City",   "Return", "Secret", "Island",
    "King",     "Man",    "Woman",   "Story",  "Red",    "Blue",   "Storm",  "Fire",   "Ice",    "Dream",
    "Lost",     "World",  "Between", "Two",    "Hearts", "Summer", "Winter", "House",  "River",  "Road",
    "Shadow",   "Hunter", "Garden",  "Empire", "Wild",   "Silent", "Golden", "Broken", "Night",  "Day",
    "Istanbul", "Çocuk",  "Kalp",    "Sokak",  "Yıldız", "Ángel",  "Niño",   "Mañana", "Paris",  "Deep"};

// Joins between from and to words, both ends included: bounded() excludes its upper limit, hence
// the + 1. Words are drawn independently and may repeat within a name.
QString words(QRandomGenerator &rng, int from, int to) {
    const int count = int(rng.bounded(from, to + 1));
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << kWords.at(int(rng.bounded(qsizetype(kWords.size()))));
    return parts.join(QLatin1Char(' '));
}

// A 64-bit number takes at most 13 digits in base 36, so padding to 27 gives each address the same
// length and keeps row sizes even.
QString image(QRandomGenerator &rng) {
    return QStringLiteral("http://line.provider-example.com:8080/images/%1_big.jpg")
        .arg(QString::number(rng.generate64(), 36).rightJustified(27, QLatin1Char('x')));
}

// The rare word lands on i = 17, 5017, 10017 and so on up to 95017, which is 20 films out of
// 100000.
QList<VodStream> makeFilms(QRandomGenerator &rng) {
    QList<VodStream> films;
    films.reserve(kFilms);
    for (int i = 0; i < kFilms; ++i) {
        VodStream f;
        f.streamId = QString::number(100000 + i);
        // A rare word in about one film of 5,000, for the rare-match search.
        f.name = words(rng, 2, 5) + (i % 5000 == 17 ? QStringLiteral(" Zanzibar") : QString()) +
                 QStringLiteral(" (%1)").arg(1950 + rng.bounded(75));
        f.streamIcon = image(rng);
        // The upper limit is excluded, so categories run from 100 to 399.
        f.categoryId = QString::number(rng.bounded(100, 400));
        // The text is rounded to one decimal, so a draw such as 9.97 becomes "10.0". The
        // five-point rating below is a separate draw and does not follow from this one.
        f.rating = QString::number(rng.bounded(10.0), 'f', 1);
        f.rating5based = rng.bounded(5.0);
        f.containerExtension = rng.bounded(2) ? QStringLiteral("mkv") : QStringLiteral("mp4");
        f.playlistId = kStorePlaylist;
        f.genre = QStringLiteral("Action, Drama, Thriller");
        f.youtubeTrailer = QStringLiteral("k2qgYK1CrkQ");
        films << f;
    }
    return films;
}

QList<LiveStream> makeChannels(QRandomGenerator &rng) {
    QList<LiveStream> channels;
    channels.reserve(kChannels);
    for (int i = 0; i < kChannels; ++i) {
        LiveStream c;
        c.streamId = QString::number(200000 + i);
        c.name = QStringLiteral("TR: ") + words(rng, 1, 3) + QStringLiteral(" HD");
        c.streamIcon = image(rng);
        c.categoryId = QString::number(rng.bounded(1, 120));
        // bounded(3) yields 0, 1 or 2, so about two channels in three get a guide id and the
        // others a null string.
        c.epgChannelId = rng.bounded(3) ? QStringLiteral("channel%1.tr").arg(i) : QString();
        c.playlistId = kStorePlaylist;
        channels << c;
    }
    return channels;
}

QList<SeriesStream> makeSeries(QRandomGenerator &rng) {
    QList<SeriesStream> series;
    series.reserve(kSeries);
    for (int i = 0; i < kSeries; ++i) {
        SeriesStream s;
        s.playlistId = kStorePlaylist;
        s.seriesId = QString::number(300000 + i);
        s.name = words(rng, 1, 4);
        s.cover = image(rng);
        // The long plot makes series rows much wider than film or channel rows, so their rows per
        // second are not comparable with the other lists, only with their own floor.
        s.plot = words(rng, 30, 60);
        s.cast = QStringLiteral("Jennifer Adams, Richard Carter, Samantha Wright, Michael Brown");
        s.director = QStringLiteral("Robert Wilson");
        s.genre = QStringLiteral("Drama, Medical");
        s.releaseDate = QStringLiteral("2022-03-15");
        s.lastModified = QString::number(1700000000 + i);
        s.rating = QStringLiteral("7");
        s.rating5based = 3.5;
        s.backdropPath = {image(rng)};
        s.youtubeTrailer = QStringLiteral("abcdefghijk");
        s.episodeRunTime = QStringLiteral("45");
        s.categoryId = QString::number(rng.bounded(500, 600));
        series << s;
    }
    return series;
}

// Wall time of one call. The work has to block until its result is there, which is why callers end
// in waitForFinished() or result(); otherwise only the hand-over would be timed.
double seconds(const std::function<void()> &work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

// The floor: the same rows, one raw prepared INSERT, one transaction, no layers of ours.
struct RawRowInsert {
    // Borrowed from the connection, which must outlive this object; it is never closed here.
    sqlite3 *db;
    sqlite3_stmt *stmt = nullptr;
    // If preparing fails, the constructor throws and the destructor does not run. Nothing leaks,
    // because SQLite leaves the statement null on an error.
    RawRowInsert(sqlite3 *handle, const char *sql) : db(handle) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    // The raw writers declare this object after their transaction, so it is destroyed first and
    // the statement is gone before the transaction object ends, also when a step throws.
    ~RawRowInsert() { sqlite3_finalize(stmt); }
    // Indexes start at 1. SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because
    // utf8 dies on return. A null QString is stored as empty text, not as NULL.
    void text(int index, const QString &value) {
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    // Unlike text(), stores SQL NULL for a missing value. The explicit bind matters because a
    // parameter left alone would keep the previous row's value.
    void optionalText(int index, const std::optional<QString> &value) {
        if (value)
            text(index, *value);
        else
            sqlite3_bind_null(stmt, index);
    }
    // Runs the insert for the values bound so far, then resets the statement so the next row can
    // be bound. A reset keeps the old bindings, so callers must bind every parameter for each row.
    void step() {
        if (sqlite3_step(stmt) != SQLITE_DONE)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_reset(stmt);
    }
};

// The bind numbers follow the column order in the SQL text; a change to one needs the same change
// in the other. The statement is prepared once and reused for all rows.
void rawFilms(SqliteConnection &c, const QList<VodStream> &films) {
    SqliteTransaction tx(c);
    RawRowInsert insert(c.handle(),
                        "INSERT INTO vod_streams (stream_id, name, stream_icon, category_id, rating, "
                        "rating5based, container_extension, playlist_id, genre, youtube_trailer) "
                        "VALUES (?,?,?,?,?,?,?,?,?,?)");
    for (const VodStream &f : films) {
        insert.text(1, f.streamId);
        insert.text(2, f.name);
        insert.text(3, f.streamIcon);
        insert.text(4, f.categoryId);
        insert.text(5, f.rating);
        sqlite3_bind_double(insert.stmt, 6, f.rating5based);
        insert.text(7, f.containerExtension);
        insert.text(8, f.playlistId);
        insert.text(9, f.genre.value_or(QString()));
        insert.text(10, f.youtubeTrailer.value_or(QString()));
        insert.step();
    }
    tx.commit();
}

void rawChannels(SqliteConnection &c, const QList<LiveStream> &channels) {
    SqliteTransaction tx(c);
    RawRowInsert insert(c.handle(), "INSERT INTO live_streams (stream_id, name, stream_icon, category_id, "
                                    "epg_channel_id, playlist_id) VALUES (?,?,?,?,?,?)");
    for (const LiveStream &s : channels) {
        insert.text(1, s.streamId);
        insert.text(2, s.name);
        insert.text(3, s.streamIcon);
        insert.text(4, s.categoryId);
        // Channels without a guide id are written as empty text here, since text() does not bind
        // NULL.
        insert.text(5, s.epgChannelId);
        insert.text(6, s.playlistId);
        insert.step();
    }
    tx.commit();
}

void rawSeries(SqliteConnection &c, const QList<SeriesStream> &series) {
    SqliteTransaction tx(c);
    // The cast column is quoted because CAST is an SQL keyword.
    RawRowInsert insert(
        c.handle(), "INSERT INTO series_streams (series_id, name, cover, plot, \"cast\", director, genre, "
                    "release_date, rating, rating5based, youtube_trailer, episode_run_time, category_id, "
                    "playlist_id, last_modified, backdrop_path) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (const SeriesStream &s : series) {
        insert.text(1, s.seriesId);
        insert.text(2, s.name);
        insert.optionalText(3, s.cover);
        insert.optionalText(4, s.plot);
        insert.optionalText(5, s.cast);
        insert.optionalText(6, s.director);
        insert.optionalText(7, s.genre);
        insert.optionalText(8, s.releaseDate);
        insert.optionalText(9, s.rating);
        if (s.rating5based)
            sqlite3_bind_double(insert.stmt, 10, *s.rating5based);
        else
            sqlite3_bind_null(insert.stmt, 10);
        insert.optionalText(11, s.youtubeTrailer);
        insert.optionalText(12, s.episodeRunTime);
        insert.optionalText(13, s.categoryId);
        insert.text(14, s.playlistId);
        insert.optionalText(15, s.lastModified);
        // The path list has to fit one text column, so it goes through the model's own conversion
        // to the stored form.
        insert.text(16, SeriesStream::backdropPathToStored(s.backdropPath));
        insert.step();
    }
    tx.commit();
}

// Seconds for a whole list, one entry per round on each side; report() turns them into rates.
struct WriteFigures {
    QList<double> ours, floor;
};

struct WriteResults {
    bool met = true;
    QString searchFile; // the last database written through our operations
};

// Builds the lists once, before any timing, so both sides write identical rows in every round.
WriteResults benchWrites(const QTemporaryDir &dir) {
    // A fixed seed repeats the same data from run to run, which keeps figures of the same build
    // comparable.
    QRandomGenerator rng(20240601);
    const QList<VodStream> films = makeFilms(rng);
    const QList<LiveStream> channels = makeChannels(rng);
    const QList<SeriesStream> series = makeSeries(rng);
    int fileNumber = 0;
    // Files are numbered in order of creation: ours gets 0, 2 and 4, the floor 1, 3 and 5. With
    // three rounds the search therefore runs on bench4.sqlite.
    auto freshDatabase = [&] {
        auto db =
            std::make_unique<AppDatabase>(dir.filePath(QStringLiteral("bench%1.sqlite").arg(fileNumber++)));
        db->playlists().getAllPlaylists().waitForFinished(); // create the file and schema outside the timing
        return db;
    };

    WriteFigures filmFigures, channelFigures, seriesFigures;
    WriteResults results;
    // Rounds alternate ours and the floor on fresh files so that neither gets a warm advantage.
    for (int round = 0; round < kRounds; ++round) {
        auto ours = freshDatabase();
        // Films, channels and series go into the same file one after another, so later lists meet
        // a file that has already grown. The floor below keeps the same order to stay comparable.
        filmFigures.ours << seconds([&] { ours->catalogue().insertVodStreams(films).waitForFinished(); });
        channelFigures.ours << seconds(
            [&] { ours->catalogue().insertLiveStreams(channels).waitForFinished(); });
        seriesFigures.ours << seconds(
            [&] { ours->catalogue().insertSeriesStreams(series).waitForFinished(); });
        results.searchFile = ours->filePath();
        auto floor = freshDatabase();
        // The lambdas capture the lists and the connection work by reference, which holds because
        // waitForFinished() blocks until the write is over.
        filmFigures.floor << seconds(
            [&] { floor->run([&](SqliteConnection &c) { rawFilms(c, films); }).waitForFinished(); });
        channelFigures.floor << seconds(
            [&] { floor->run([&](SqliteConnection &c) { rawChannels(c, channels); }).waitForFinished(); });
        seriesFigures.floor << seconds(
            [&] { floor->run([&](SqliteConnection &c) { rawSeries(c, series); }).waitForFinished(); });
    }

    std::printf("store writes (median of %d rounds, fresh file databases, one transaction per list)\n",
                kRounds);
    // Rates come from the median time. If 100000 films take 0.5 s against a floor of 0.4 s, that
    // is 200000 against 250000 rows/s, a ratio of 0.80. One list under 0.60 clears met for the
    // whole run.
    auto report = [&](const char *what, int rows, const WriteFigures &figures) {
        const double ours = rows / median(figures.ours);
        const double floor = rows / median(figures.floor);
        const double ratio = ours / floor;
        results.met = results.met && ratio >= 0.6;
        std::printf("  %-14s %7d rows  upsert %9.0f rows/s  floor %9.0f rows/s  ratio %.2f (goal >= 0.60)\n",
                    what, rows, ours, floor, ratio);
    };
    report("films", kFilms, filmFigures);
    report("live channels", kChannels, channelFigures);
    report("series", kSeries, seriesFigures);
    return results;
}

// Returns 0 whether or not the goals are met; the verdict is only in the last printed line.
int runStoreBench(const QStringList &) {
    // Declared before the search database so that it is destroyed after it, and the files outlast
    // their user.
    QTemporaryDir dir;
    // Only the variable's presence counts, so setting it to 0 keeps the files too.
    if (qEnvironmentVariableIsSet("ORVINA_BENCH_KEEP")) { // for looking at the files afterwards
        dir.setAutoRemove(false);
        std::printf("databases kept in %s\n", qPrintable(dir.path()));
    }
    const WriteResults writes = benchWrites(dir);
    // Searched as the application does after a catalogue load: a fresh start on the stored file, the
    // downloaded lists long gone from memory.
    auto searchDb = std::make_unique<AppDatabase>(writes.searchFile);
    const bool writesMet = writes.met;

    std::printf("searchMovie over %d films (median of 21 runs, goal < 15 ms)\n", kFilms);
    bool searchMet = true;
    const QList<std::pair<const char *, QString>> queries = {{"frequent", QStringLiteral("the")},
                                                             {"rare", QStringLiteral("zanzibar")},
                                                             {"no match", QStringLiteral("qxzv")}};
    for (const auto &[label, query] : queries) {
        QList<double> times, cpuTimes;
        int found = 0;
        // The first run, with cold caches, is among the 21, but the median keeps one slow run from
        // deciding the figure.
        for (int i = 0; i < 21; ++i) {
            const double cpuBefore = processCpuSeconds();
            // result() waits for the search to finish. found is overwritten each time, so the
            // printed count is that of the last run.
            times << seconds([&] {
                         found =
                             int(searchDb->catalogue().searchMovie(kStorePlaylist, query).result().size());
                     }) * 1000;
            cpuTimes << (processCpuSeconds() - cpuBefore) * 1000;
        }
        const double ms = median(times);
        // Each of the three queries must stay under the limit on wall time; the CPU figure is
        // printed but not judged.
        searchMet = searchMet && ms < 15;
        // CPU time beside wall time: on a shared machine the wall clock also counts waiting for a core.
        std::printf("  %-9s \"%s\": %2d results, median %.2f ms (cpu %.2f ms)\n", label, qPrintable(query),
                    found, ms, median(cpuTimes));
    }
    std::printf("goals %s\n", writesMet && searchMet ? "met" : "NOT met");
    return 0;
}

} // namespace

ORVINA_BENCH_COMMAND("store", runStoreBench);
