// `orvina-bench epg-read FILE [--language L]`: reads any XMLTV guide (plain or gzip) into a fresh
// guide database and prints what the file holds as read (each distinct channel id once, every
// programme element) with the time, the speed and the peak memory, beside a floor: the same file only
// inflated and tokenised by the XML reader, nothing made of it or stored.
#include "benchcommand.h"
#include "benchtiming.h"
#include "epg/gzipdevice.h"
#include "epg/xmltvreader.h"
#include "guide/guideimport.h"
#include "store/epgstore.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdio>
#include <random>
#include <sqlite3.h>
#include <sys/resource.h>
#include <zlib.h>

namespace {
// The kernel keeps this figure as a high-water mark for the whole process and it never falls. A
// reading therefore covers everything done before it, not just the last step.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// This process's processor time: on a shared machine the wall clock also counts the others' work.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    // User and system time are added up over all threads, so with a reading and a storing thread
    // the difference between two calls can exceed the wall clock.
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Tokens of the whole file, nothing kept.
double floorSeconds(const QString &path, qint64 *plainBytes) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<GzipDevice> inflated;
    QIODevice *device = &file;
    // peek leaves the two bytes in the file, so whichever device is chosen still reads from the
    // start. The file's name plays no part in telling gzip from plain text.
    if (GzipDevice::hasGzipSignature(file.peek(2))) {
        inflated = std::make_unique<GzipDevice>(&file);
        inflated->open(QIODevice::ReadOnly);
        device = inflated.get();
    }
    QXmlStreamReader xml(device);
    // atEnd also becomes true on a parse error, so a damaged file ends the loop early instead of
    // hanging it. The time and the character count then cover only the part before the error.
    while (!xml.atEnd())
        xml.readNext();
    *plainBytes = xml.characterOffset();
    return clock.nsecsElapsed() / 1e9;
}

// Returns 2 when no file is given, 1 when the guide was not read completely and 0 otherwise. The
// import runs first and the floor second, each between its own clock readings.
int runEpgRead(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOption({"language", "Preferred language of the texts.", "code", "en"});
    parser.addPositionalArgument("file", "An XMLTV guide, plain or gzip.");
    parser.process(QStringList{"epg-read"} + arguments);
    if (parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "usage: orvina-bench epg-read FILE [--language L]\n");
        return 2;
    }
    const QString path = parser.positionalArguments().first();
    const double fileMb = double(QFileInfo(path).size()) / (1024.0 * 1024.0);

    XmltvReader::Options options;
    options.language = parser.value("language");
    // Declared before the store, so the store is destroyed first and the directory is removed only
    // after that.
    QTemporaryDir dir;
    EpgStore store(dir.filePath("epg.sqlite"));
    // Lives outside the callback because replaceGuide returns only the store's own figures. The
    // reader's channel and programme counts and its error text are needed for the printout.
    XmltvReader::Result result;
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = cpuSeconds();
    // replaceGuide is given the two sinks' consumer: the callback receives them and pushes
    // channels and programmes in while the file is being read. Reading and storing therefore
    // overlap and are timed as one.
    const EpgStore::Refresh stored = store.replaceGuide(
        QStringLiteral("bench"),
        [&](const XmltvReader::ChannelSink &onChannel, const XmltvReader::ProgrammeSink &onProgramme) {
            // The application's own path: read on one thread, stored on this one.
            result = GuideImport{{path}, options, {}}.run(onChannel, onProgramme);
            return result;
        },
        0);
    // Both clocks are read before the floor starts, so its work does not count towards the import.
    const double seconds = clock.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    qint64 plainBytes = 0;
    const double floorCpuBefore = cpuSeconds();
    const double floor = floorSeconds(path, &plainBytes);
    const double floorCpu = cpuSeconds() - floorCpuBefore;
    // The reader's offset counts characters, not bytes. Text outside ASCII takes more than one
    // byte per character in UTF-8, so this is reported as characters and not as megabytes.
    const double millionCharacters = double(plainBytes) / 1e6;

    // The first line counts what the reader found, the second what the store kept. The two can
    // differ when a channel repeats a start time.
    std::printf("%lld channels, %lld programmes\n", qlonglong(result.channels), qlonglong(result.programmes));
    std::printf("stored %lld programmes (a repeated start of a channel is kept once)\n",
                qlonglong(stored.programmes));
    if (!result.complete)
        std::printf("incomplete: %s\n", qPrintable(result.error));
    // The peak memory is read here, after the floor pass, so it is the highest point of the import
    // and the floor together.
    std::printf("read and stored in %.2f s: %.1f MB/s of file, %.1f million characters of XML/s, %.0f "
                "programmes/s | floor (inflate and tokenise only) %.2f s | "
                "peak memory %.0f MB (file %.1f MB, %.1f million characters of XML)\n",
                seconds, fileMb / seconds, millionCharacters / seconds, double(result.programmes) / seconds,
                floor, peakMegabytes(), fileMb, millionCharacters);
    std::printf("processor time: read and stored %.2f s, floor %.2f s\n", cpu, floorCpu);
    return result.complete ? 0 : 1;
}
// `orvina-bench epg-generate FILE [--channels N] [--days D] [--gzip]`: a guide shaped like a large
// provider's: channels with icons and two display names, programmes of 15 to 120 minutes with a
// title in two languages, a description, categories and episode numbers, some entities and CDATA.
int runEpgGenerate(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOption({"channels", "Channels in the guide.", "n", "1000"});
    parser.addOption({"days", "Days of programmes from yesterday on.", "n", "7"});
    parser.addOption({"gzip", "Write the file gzip-compressed."});
    parser.addPositionalArgument("file", "Where to write the guide.");
    parser.process(QStringList{"epg-generate"} + arguments);
    if (parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "usage: orvina-bench epg-generate FILE [--channels N] [--days D] [--gzip]\n");
        return 2;
    }
    const int channels = std::max(1, parser.value("channels").toInt());
    const int days = std::max(1, parser.value("days").toInt());
    const QByteArray path = QFile::encodeName(parser.positionalArguments().first());
    // "wb6" compresses at level 6, while "T" makes zlib write the bytes through unchanged. Both
    // kinds of file can thus share the gzwrite calls below.
    gzFile out = gzopen(path.constData(), parser.isSet("gzip") ? "wb6" : "wbT");
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.constData());
        return 1;
    }
    static const char *const words[] = {"Morning", "News",    "World",  "Cup",   "Final", "Night",
                                        "Show",    "Kitchen", "Travel", "Story", "Wild",  "Planet",
                                        "Crime",   "Files",   "Comedy", "Hour",  "Live",  "Music",
                                        "Awards",  "Classic", "Cinema", "Kids",  "Club",  "Report"};
    static const char *const genres[] = {"News", "Sports", "Movie", "Series", "Documentary", "Kids", "Music"};
    // The seed is fixed, so the random choices repeat, but the dates follow the current day. Files
    // written on different days differ in their timestamps.
    QRandomGenerator rng(7);
    qint64 programmes = 0;
    QByteArray chunk;
    // Text is gathered in memory and written in large pieces, which saves a zlib call for each
    // element.
    const auto flush = [&] {
        gzwrite(out, chunk.constData(), unsigned(chunk.size()));
        chunk.clear();
    };
    chunk += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"orvina-bench\">\n";
    // All channel elements go in before the first programme. The id format must match the one put
    // into the programmes' channel attribute below.
    for (int c = 0; c < channels; ++c)
        chunk +=
            QStringLiteral(
                "  <channel id=\"ch%1.example\"><display-name lang=\"en\">Channel %1</display-name>"
                "<display-name lang=\"tr\">Kanal %1</display-name><icon src=\"http://img.example/%1.png\"/>"
                "</channel>\n")
                .arg(c)
                .toUtf8();
    // Integer division drops the time of day, and one day is taken off. At 1767600000 the quotient
    // is 20458, so the guide starts at 20457 * 86400 = 1767484800, midnight UTC of the day before.
    const qint64 from = (QDateTime::currentSecsSinceEpoch() / 86400 - 1) * 86400;
    const qint64 to = from + qint64(days) * 86400;
    for (int c = 0; c < channels; ++c) {
        // The end is exclusive for starts only. A programme that begins 15 minutes before the end
        // can run up to 105 minutes past it.
        for (qint64 start = from; start < to;) {
            // bounded(8) gives 0 to 7, so the length is 15 to 120 minutes in steps of 15. Starts
            // therefore stay on quarter hours.
            const qint64 stop = start + 60 * 15 * (1 + rng.bounded(8));
            const auto word = [&] { return words[rng.bounded(int(std::size(words)))]; };
            const QByteArray title = QByteArray(word()) + ' ' + word() + ' ' + word();
            const QDateTime s = QDateTime::fromSecsSinceEpoch(start, Qt::UTC),
                            e = QDateTime::fromSecsSinceEpoch(stop, Qt::UTC);
            // One description in 50, beginning with the first programme, is wrapped in CDATA.
            // Inside it "&amp;" is plain text and stays as five characters, while in the other
            // descriptions a reader turns it into "&". The numbers in xmltv_ns count from zero, so
            // "3.12." means season 4, episode 13.
            chunk +=
                "  <programme start=\"" + s.toString("yyyyMMddHHmmss").toLatin1() + " +0000\" stop=\"" +
                e.toString("yyyyMMddHHmmss").toLatin1() + " +0000\" channel=\"ch" + QByteArray::number(c) +
                ".example\">\n    <title lang=\"en\">" + title + "</title>\n    <title lang=\"tr\">" + title +
                " (TR)</title>\n    <desc lang=\"en\">" + (programmes % 50 == 0 ? "<![CDATA[" : "") + word() +
                " &amp; " + word() + ": a long description of what happens in this " + word() +
                " episode, with enough words to look like a real guide's text." +
                (programmes % 50 == 0 ? "]]>" : "") + "</desc>\n    <category lang=\"en\">" +
                genres[rng.bounded(int(std::size(genres)))] +
                "</category>\n    <episode-num system=\"xmltv_ns\">" + QByteArray::number(rng.bounded(10)) +
                "." + QByteArray::number(rng.bounded(30)) + ".</episode-num>\n  </programme>\n";
            ++programmes;
            // The next programme starts where this one stops, so a channel has neither gaps nor
            // overlaps.
            start = stop;
            // Past 1 MiB the buffer is written out, so memory stays bounded however many
            // programmes are asked for.
            if (chunk.size() > (1 << 20))
                flush();
        }
    }
    chunk += "</tv>\n";
    // Writes what is left below the limit, including the closing tag. It has to come before
    // gzclose, which finishes the stream and frees the handle.
    flush();
    gzclose(out);
    std::printf("%d channels, %lld programmes written to %s\n", channels, qlonglong(programmes),
                path.constData());
    return 0;
}

// `orvina-bench epg-nownext [--programmes N] [--rounds R] [--database FILE]`: "now and next" of a page
// of 60 channels in a guide database of N programmes (default 5 million: a week of 15 to 20 minute
// programmes over as many channels as that takes). The database is built once through
// EpgStore::replaceGuide and kept in /tmp for the next run. Every round takes 60 channels at random at
// one of several times of day and times EpgStore::nowAndNext beside a floor: the same two index seeks per
// channel as hand-written prepared statements on the channel keys, columns read without conversion.
// Monday 2026-01-05 00:00 UTC: a fixed week, so a kept database serves on any later day.
constexpr qint64 kGuideWeek = 1767571200;

// Used both when building the database and when picking pages, so an id picked later is found
// among the stored channels.
QString channelIdOf(int channel) {
    return QStringLiteral("channel-%1.example.tv").arg(channel);
}

// Builds the database from nothing and writes a marker file beside it as the last step. The marker
// holds the programme count, and the caller reuses the database only when that count is the one it
// wants.
bool buildNowNextGuide(const QString &path, qint64 programmes, int channels) {
    QFile::remove(path);
    // SQLite keeps pending changes and shared state in these side files. Left over from an earlier
    // database, they could be applied to the new one.
    QFile::remove(path + "-wal");
    QFile::remove(path + "-shm");
    EpgStore store(path);
    // Rounds up so that the channels together have room for every programme. For 5,000,000 over
    // 8,681 channels this gives 576 each, or 5,000,256 places.
    const qint64 perChannel = (programmes + channels - 1) / channels;
    static const char *const words[] = {"Morning", "News",  "World", "Cup",   "Final", "Night",
                                        "Show",    "Chef",  "Trip",  "Story", "Wild",  "Planet",
                                        "Crime",   "Files", "Laugh", "Hour",  "Live",  "Music"};
    std::mt19937 random(11);
    const auto word = [&] { return QString::fromLatin1(words[random() % std::size(words)]); };
    const EpgStore::Refresh refresh = store.replaceGuide(
        QStringLiteral("bench"),
        [&](const XmltvReader::ChannelSink &onChannel, const XmltvReader::ProgrammeSink &onProgramme) {
            XmltvReader::Result result;
            for (int c = 0; c < channels; ++c) {
                onChannel({channelIdOf(c), QStringLiteral("Channel %1").arg(c),
                           QStringLiteral("http://img.example/%1.png").arg(c)});
                ++result.channels;
                EpgProgramme p;
                p.channelId = channelIdOf(c);
                // Shifts each channel by 0 to 899 seconds, so the channels do not all change
                // programme at the same moment.
                p.start = kGuideWeek + qint64(random() % 900);
                // The second condition stops at the exact total. With the default size, the first
                // 8,680 channels take 4,999,680 programmes and the last one gets the remaining
                // 320. A channel reached after the total is still announced, but without
                // programmes.
                for (qint64 n = 0; n < perChannel && result.programmes < programmes; ++n) {
                    // 15 to 20 minutes, 17.5 on average. 576 of them make 10,080 minutes, which is
                    // one week.
                    p.stop = p.start + 60 * (15 + qint64(random() % 6));
                    p.title = word() + u' ' + word() + u' ' + word();
                    p.description = word() + QStringLiteral(" and ") + word() +
                                    QStringLiteral(": what happens in this episode of the ") + word() +
                                    QStringLiteral(" series, told in a sentence or two as guides do.");
                    p.categories = QStringList{word()};
                    // Twenty episodes to a season: n = 25 gives 25 / 20 + 1 = 2 and 25 % 20 + 1 =
                    // 6, so "S2 E6".
                    p.episode = QStringLiteral("S%1 E%2").arg(n / 20 + 1).arg(n % 20 + 1);
                    onProgramme(p);
                    ++result.programmes;
                    // stop is optional but was set at the top of this pass, so it can be
                    // dereferenced. The channel's programmes follow each other without gaps.
                    p.start = *p.stop;
                }
            }
            result.complete = true;
            return result;
        },
        0);
    if (!refresh.complete)
        return false;
    QFile done(path + ".done");
    // Also false when the marker cannot be written, even though the database itself is complete by
    // then.
    return done.open(QIODevice::WriteOnly) && done.write(QByteArray::number(programmes)) > 0;
}

// Ties a prepared statement to a scope. If preparing fails, stmt stays null, and finalizing a null
// statement does nothing.
struct RawStatement {
    sqlite3_stmt *stmt = nullptr;
    RawStatement(sqlite3 *db, const char *sql) {
        // The length of -1 tells SQLite to read the text up to its terminating zero. The
        // persistent flag is a hint that the statement will be kept and used many times.
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    }
    ~RawStatement() { sqlite3_finalize(stmt); }
};

// Reads the row the way a caller that wants every column must, without making Qt values of it.
qint64 touchRow(sqlite3_stmt *stmt) {
    // Columns 0 and 1 are the two times and 2 to 6 the five texts, in the order of the column list
    // used by the queries below. A change to that list has to be made here too.
    qint64 sum = sqlite3_column_int64(stmt, 0) + sqlite3_column_int64(stmt, 1);
    for (int column = 2; column < 7; ++column)
        sum += sqlite3_column_bytes(stmt, column) + (sqlite3_column_text(stmt, column) ? 1 : 0);
    return sum;
}

// Compares the store with raw SQLite on identical pages and moments. It makes sure that a database
// of the right size exists, prints the query plans, loads the channel keys, then times both sides
// in each round and prints the spread.
int runEpgNowNext(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOption({"programmes", "Programmes in the guide database.", "n", "5000000"});
    parser.addOption({"rounds", "Timed pages of 60 channels.", "n", "400"});
    parser.addOption({"database", "Where the guide database is kept between runs.", "file"});
    parser.process(QStringList{"epg-nownext"} + arguments);
    const qint64 programmes = std::max<qint64>(1000, parser.value("programmes").toLongLong());
    const int rounds = std::max(1, parser.value("rounds").toInt());
    // A week of programmes averaging 17.5 minutes is 576 per channel.
    const int channels = int(std::max<qint64>(60, (programmes + 575) / 576));
    // The default name contains the programme count, so each size keeps its own database. With
    // --database one path serves all sizes, and a file there is deleted and rebuilt when its
    // marker is absent or holds another count.
    const QString path = parser.isSet("database")
                             ? parser.value("database")
                             : QStringLiteral("/tmp/orvina-bench-nownext-%1.sqlite").arg(programmes);
    QFile done(path + ".done");
    if (!done.open(QIODevice::ReadOnly) || done.readAll() != QByteArray::number(programmes)) {
        std::printf("building %s: %lld programmes over %d channels...\n", qPrintable(path),
                    qlonglong(programmes), channels);
        // Building can take long, and buffered output would otherwise show this message only
        // afterwards.
        std::fflush(stdout);
        const double ms = benchtiming::msOf([&] {
            // A failed build is only reported at this point. The comparison of channel counts
            // further down ends the run if the database does not hold the expected number.
            if (!buildNowNextGuide(path, programmes, channels))
                std::printf("the guide database could not be built\n");
        });
        std::printf("built in %.1f s\n", ms / 1000);
    } else {
        std::printf("reusing %s (%lld programmes over %d channels)\n", qPrintable(path),
                    qlonglong(programmes), channels);
    }

    EpgStore store(path);
    sqlite3 *raw = nullptr;
    // A second, read-only connection to the same file, so the floor goes straight to SQLite and
    // past the store's code.
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const char *columns = "start, stop, title, sub_title, description, categories, episode";
    // Takes the latest start that is not after the given moment. stop is returned but not
    // compared, so the row found may already have ended.
    const QByteArray nowSql =
        QByteArray("SELECT ") + columns +
        " FROM programmes WHERE channel_key = ? AND start <= ? ORDER BY start DESC LIMIT 1";
    // Strictly later than the moment, so a programme starting exactly then counts as the current
    // one and is not returned twice.
    const QByteArray nextSql = QByteArray("SELECT ") + columns +
                               " FROM programmes WHERE channel_key = ? AND start > ? ORDER BY start LIMIT 1";
    for (const QByteArray &sql :
         {QByteArray("SELECT channel_key FROM channels WHERE playlist_id = 'bench' AND channel_id = 'x'"),
          nowSql, nextSql}) {
        // EXPLAIN QUERY PLAN describes the statement without running it, so the parameters can
        // stay unbound. Its fourth column holds the readable text, which shows whether an index is
        // used.
        RawStatement plan(raw, ("EXPLAIN QUERY PLAN " + sql).constData());
        while (sqlite3_step(plan.stmt) == SQLITE_ROW)
            std::printf("plan: %s\n   %s\n", sql.left(90).constData(),
                        reinterpret_cast<const char *>(sqlite3_column_text(plan.stmt, 3)));
    }
    // Prepared once and reused in all rounds, so parsing the SQL is not part of the floor.
    RawStatement now(raw, nowSql.constData()), next(raw, nextSql.constData());
    QHash<QString, qint64> keys;
    {
        // The keys are loaded before the timing, so the floor finds a channel's key in a hash and
        // not by a query. The inner block finalizes this statement as soon as the map is filled.
        RawStatement all(raw, "SELECT channel_id, channel_key FROM channels WHERE playlist_id = 'bench'");
        while (sqlite3_step(all.stmt) == SQLITE_ROW)
            keys.insert(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(all.stmt, 0))),
                        sqlite3_column_int64(all.stmt, 1));
    }
    // Catches a database that does not fit the requested size before anything is timed on it.
    if (keys.size() != channels) {
        std::printf("the database holds %lld channels, not %d\n", qlonglong(keys.size()), channels);
        return 1;
    }

    // Early morning, late morning, afternoon and prime time on the days of the week.
    const qint64 timesOfDay[] = {3 * 3600 + 10 * 60, 9 * 3600 + 47 * 60, 14 * 3600 + 5 * 60,
                                 20 * 3600 + 58 * 60};
    std::mt19937 random(5);
    std::vector<double> ours, floor;
    qint64 found = 0, sink = 0;
    for (int round = 0; round < rounds; ++round) {
        // Rounds step through five days and four times of day. As 5 and 4 share no factor, 20
        // rounds pass before a moment repeats. Round 7 gives day 1 + 2 = 3 and index 3, so
        // Thursday at 20:58. The first and last day of the week are left out.
        const qint64 at = kGuideWeek + (1 + round % 5) * 86400 + timesOfDay[round % std::size(timesOfDay)];
        // Any 60 channels: a category's channels lie anywhere in the guide.
        QStringList page;
        // Repeats are drawn again until 60 different ids are found. This ends because there are at
        // least 60 channels; with exactly 60, each page holds all of them in another order.
        while (page.size() < 60) {
            const QString id = channelIdOf(int(random() % unsigned(channels)));
            if (!page.contains(id))
                page << id;
        }
        const auto runOurs = [&] {
            // The number of entries returned is added up over the rounds and printed at the end,
            // as a check that the timed calls really found programmes.
            ours.push_back(benchtiming::msOf([&] { found += store.nowAndNext("bench", page, at).size(); }));
        };
        const auto runFloor = [&] {
            floor.push_back(benchtiming::msOf([&] {
                for (const QString &id : page) {
                    const qint64 key = keys.value(id);
                    // Both statements take the key first and the moment second, so the same two
                    // bind calls serve either. A page makes 60 * 2 = 120 lookups.
                    for (sqlite3_stmt *stmt : {now.stmt, next.stmt}) {
                        sqlite3_bind_int64(stmt, 1, key);
                        sqlite3_bind_int64(stmt, 2, at);
                        if (sqlite3_step(stmt) == SQLITE_ROW)
                            sink += touchRow(stmt);
                        // A statement that has been stepped must be reset before values can be
                        // bound again. Without this the next channel's bind calls would fail.
                        sqlite3_reset(stmt);
                    }
                }
            }));
        };
        // Alternating which goes first, so neither always finds the pages the other just read.
        if (round % 2) {
            runOurs();
            runFloor();
        } else {
            runFloor();
            runOurs();
        }
    }
    sqlite3_close(raw);
    // Dereferences the largest element, so the list must not be empty. The minimum of one round
    // ensures that.
    const auto worst = [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); };
    // The worst round is mostly the machine's doing (the floor's worst is alike); the 95th shows the tail.
    const auto p95 = [](std::vector<double> v) {
        // Sorts its own copy, so the caller's samples keep their order. For 400 rounds the index
        // is 400 * 95 / 100 = 380, which leaves 19 slower samples above it. With a single round
        // the index is 0.
        std::sort(v.begin(), v.end());
        return v[v.size() * 95 / 100];
    };
    std::printf("%lld programmes, %d channels: now and next of 60 channels, %d rounds at 4 times of day "
                "(%lld of %lld channels had a programme)\n",
                qlonglong(programmes), channels, rounds, qlonglong(found), qlonglong(rounds) * 60);
    std::printf("EpgStore::nowAndNext  median %.3f ms, 95th %.3f ms, worst %.3f ms (goal < 5 ms)\n",
                benchtiming::median(ours), p95(ours), worst(ours));
    // A ratio of 2.00 means that the store takes twice as long as the bare lookups. Printing a
    // note based on sink also makes the summed column reads count, so they cannot be dropped as
    // unused work.
    std::printf(
        "floor (2 raw seeks)   median %.3f ms, 95th %.3f ms, worst %.3f ms | ratio of medians %.2f%s\n",
        benchtiming::median(floor), p95(floor), worst(floor),
        benchtiming::median(ours) / benchtiming::median(floor), sink == 0 ? " (nothing read)" : "");
    // The 5 ms goal is printed for the reader and does not affect the exit status.
    return 0;
}
} // namespace

// The text is the sub-command typed on the command line. The registry is a map, so a second
// registration under the same name would replace the first.
ORVINA_BENCH_COMMAND("epg-nownext", runEpgNowNext);
ORVINA_BENCH_COMMAND("epg-read", runEpgRead);
ORVINA_BENCH_COMMAND("epg-generate", runEpgGenerate);
