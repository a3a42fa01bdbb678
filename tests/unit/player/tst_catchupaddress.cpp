/*
 * Tests the functions that turn a past or running programme into a catch-up address: forXtream for
 * panel accounts, forM3u for playlist channels with a catch-up mode, and fillPlaceholders for
 * address templates. Each is fed from a table of fixed UTC instants, with "now" passed in as an
 * argument, so results depend on neither the clock nor the zone of the machine. A table states the
 * expected address and, for the first two, a fallback address; a null expected string means the
 * function must return an empty optional. One last test covers state kept between calls, the log
 * of unknown placeholders.
 */
#include "player/catchupaddress.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

using namespace CatchupAddress;
using Container = XtreamChannel::Container;

namespace {
// The texts must end in Z: ISO text without an offset is read as local time, and toUTC would then
// shift it by the machine's own zone. It runs before main for the constants below, so it must not
// need an application object.
QDateTime utc(const char *text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

// A null address stands for "no address".
QString addressOf(const std::optional<Addresses> &result) {
    return result ? result->address : QString();
}
// An empty result and a result without a fallback both come out as an empty string here, so this
// comparison alone cannot tell them apart; the tests check has_value separately.
QString fallbackOf(const std::optional<Addresses> &result) {
    return result ? result->fallback : QString();
}

// 23:50 on the last day of the year until 00:20, seen at 01:00 UTC.
const QDateTime kNewYearStart = utc("2026-12-31T23:50:00Z"); // 1798761000
// Thirty minutes after the start, which is where 1800 seconds, 30 in {duration:60} and the 35
// panel minutes in the playlist rows come from.
const QDateTime kNewYearEnd = utc("2027-01-01T00:20:00Z");   // 1798762800
const QDateTime kNewYearNow = utc("2027-01-01T01:00:00Z");   // 1798765200
} // namespace

// Qt Test runs the private slots in order and pairs a slot with its table by name: xtream_data
// fills the rows, then xtream runs once per row. Renaming one without the other leaves the test
// without data, and its QFETCH calls then fail.
class TestCatchupAddress : public QObject {
    Q_OBJECT

private slots:
    // Runs before the other slots, and a QSKIP here skips the whole class. The rows with a named
    // zone expect real offsets and clock changes, which Qt can only give when these two zones are
    // available.
    void initTestCase() {
        for (const char *zone : {"Europe/Istanbul", "America/New_York"}) {
            if (!QTimeZone::isTimeZoneIdAvailable(zone))
                QSKIP("The system has no time zone database");
        }
    }

    // The columns must match the order and types of the values streamed into each row, and the
    // names and types that xtream fetches. A mismatch shows up only at run time.
    void xtream_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("streamId");
        QTest::addColumn<Container>("container");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("fallback");

        const QString h = "http://h:8080";
        // Without its own "now" a row is asked one day after the programme's end, so it is a
        // finished broadcast. Days is fixed at 0, which sets no archive limit: these rows are
        // accepted although a day or more has passed.
        const auto row = [&](const char *name, const QString &zone, const char *start, const char *end,
                             const QString &address, const QString &fallback, const char *now = nullptr) {
            QTest::newRow(name) << h << "u"
                                << "p"
                                << "1234" << Container::ts << zone << 0 << utc(start) << utc(end)
                                << (now ? utc(now) : utc(end).addDays(1)) << address << fallback;
        };
        // The expected minutes run from the start cut to its whole minute up to the end, rounded
        // up, plus five. For 18:00 to 19:30 that is 90 + 5 = 95. The start is written in the
        // panel's zone as date, colon, hour-minute.
        const auto path = [&](const char *minutes, const char *start) {
            return h + "/timeshift/u/p/" + minutes + "/" + start + "/1234.ts";
        };
        // The fallback carries the same minutes and start as the path form, but as query items and
        // in another order. It names no container, so a ts and an m3u8 channel get the same
        // fallback.
        const auto php = [&](const char *minutes, const char *start) {
            return h + "/streaming/timeshift.php?username=u&password=p&stream=1234&start=" + start +
                   "&duration=" + minutes;
        };

        row("UTC panel", "", "2026-06-01T18:00:00Z", "2026-06-01T19:30:00Z", path("95", "2026-06-01:18-00"),
            php("95", "2026-06-01:18-00"));
        // An unusable zone id must not refuse the programme; the expected strings are those of the
        // row above.
        row("unknown zone is UTC", "Mars/Olympus", "2026-06-01T18:00:00Z", "2026-06-01T19:30:00Z",
            path("95", "2026-06-01:18-00"), php("95", "2026-06-01:18-00"));
        row("Istanbul, 20:00 local", "Europe/Istanbul", "2026-06-01T17:00:00Z", "2026-06-01T18:00:00Z",
            path("65", "2026-06-01:20-00"), php("65", "2026-06-01:20-00"));
        // In June New York is four hours behind UTC, so 00:00Z on 1 June is 20:00 on 31 May. The
        // date has to be taken after the conversion, or the address would name the wrong day and
        // month.
        row("New York summer, previous day and month", "America/New_York", "2026-06-01T00:00:00Z",
            "2026-06-01T01:00:00Z", path("65", "2026-05-31:20-00"), php("65", "2026-05-31:20-00"));
        // The winter offset is five hours: 01:00Z becomes 20:00 the day before. With the summer
        // row this shows that the offset belongs to the programme's date and is not fixed for the
        // zone.
        row("New York winter", "America/New_York", "2026-01-15T01:00:00Z", "2026-01-15T02:00:00Z",
            path("65", "2026-01-14:20-00"), php("65", "2026-01-14:20-00"));
        // 2026-03-08 02:00 EST becomes 03:00 EDT: a programme across the change keeps its real length.
        row("New York spring change, before", "America/New_York", "2026-03-08T06:30:00Z",
            "2026-03-08T07:30:00Z", path("65", "2026-03-08:01-30"), php("65", "2026-03-08:01-30"));
        // 07:30Z is already 03:30 EDT. The row before runs from 01:30 to 03:30 on the wall clock
        // but lasts one hour, so it expects 65; subtracting local times would give 125.
        row("New York spring change, after", "America/New_York", "2026-03-08T07:30:00Z",
            "2026-03-08T08:00:00Z", path("35", "2026-03-08:03-30"), php("35", "2026-03-08:03-30"));
        // 2026-11-01 02:00 EDT falls back to 01:00 EST: two instants share the panel's wall clock.
        row("New York autumn change, first 01:30", "America/New_York", "2026-11-01T05:30:00Z",
            "2026-11-01T06:00:00Z", path("35", "2026-11-01:01-30"), php("35", "2026-11-01:01-30"));
        // 05:30Z is 01:30 EDT and 06:30Z is 01:30 EST, so both rows expect the same address. The
        // first one ends at 06:00Z, which is 01:00 EST and earlier on the clock than its start;
        // its length still has to be 30 real minutes, giving 35.
        row("New York autumn change, second 01:30", "America/New_York", "2026-11-01T06:30:00Z",
            "2026-11-01T07:00:00Z", path("35", "2026-11-01:01-30"), php("35", "2026-11-01:01-30"));
        row("crossing midnight into the new year", "", "2026-12-31T23:50:00Z", "2027-01-01T00:20:00Z",
            path("35", "2026-12-31:23-50"), php("35", "2026-12-31:23-50"));
        row("new year already begun in Istanbul", "Europe/Istanbul", "2026-12-31T23:50:00Z",
            "2027-01-01T00:20:00Z", path("35", "2027-01-01:02-50"), php("35", "2027-01-01:02-50"));
        row("new year not yet in New York", "America/New_York", "2026-12-31T23:50:00Z",
            "2027-01-01T00:20:00Z", path("35", "2026-12-31:18-50"), php("35", "2026-12-31:18-50"));
        // 23:30Z on 29 February plus three hours is 02:30 on 1 March in Istanbul.
        row("leap day into March", "Europe/Istanbul", "2028-02-29T23:30:00Z", "2028-03-01T00:00:00Z",
            path("35", "2028-03-01:02-30"), php("35", "2028-03-01:02-30"));
        row("whole minutes", "", "2026-06-01T20:00:00Z", "2026-06-01T20:45:00Z",
            path("50", "2026-06-01:20-00"), php("50", "2026-06-01:20-00"));
        // 45 minutes and one second count as 46, plus five gives 51; rounding down would cut the
        // end off the request.
        row("a second over rounds up", "", "2026-06-01T20:00:00Z", "2026-06-01T20:45:01Z",
            path("51", "2026-06-01:20-00"), php("51", "2026-06-01:20-00"));
        // Asked from 20:00, the panel must still reach 20:01:10.
        row("seconds of the start count", "", "2026-06-01T20:00:30Z", "2026-06-01T20:01:10Z",
            path("7", "2026-06-01:20-00"), php("7", "2026-06-01:20-00"));
        // Now is 20:10, before the 21:00 end. The full length is still asked for, 60 + 5, not just
        // the ten minutes broadcast so far.
        row("on air: watch from the start", "", "2026-06-01T20:00:00Z", "2026-06-01T21:00:00Z",
            path("65", "2026-06-01:20-00"), php("65", "2026-06-01:20-00"), "2026-06-01T20:10:00Z");

        const QDateTime start = utc("2026-06-01T20:00:00Z");
        const QDateTime end = start.addSecs(3600);
        const QDateTime now = end.addDays(1);
        // These rows are written out in full because the server, credentials, container or archive
        // length differ from what the row helper fixes. Here the server's trailing slash must not
        // become a double slash in either address.
        QTest::newRow("HLS output, trailing slash on the server")
            << "https://h/"
            << "u"
            << "p"
            << "7" << Container::m3u8 << "" << 0 << start << end << now
            << "https://h/timeshift/u/p/65/2026-06-01:20-00/7.m3u8"
            << "https://h/streaming/"
               "timeshift.php?username=u&password=p&stream=7&start=2026-06-01:20-00&duration=65";
        // The two forms encode differently. In the path, a slash, question mark, colon or
        // ampersand in the password must be escaped so that it stays one segment; in the query the
        // colon may stay, but the ampersand must become %26 or it would start a new item.
        QTest::newRow("credentials are encoded")
            << h << "a b"
            << "p@ss/w?rd:1&x"
            << "7" << Container::ts << "" << 0 << start << end << now
            << h + "/timeshift/a%20b/p%40ss%2Fw%3Frd%3A1%26x/65/2026-06-01:20-00/7.ts"
            << h + "/streaming/timeshift.php?username=a%20b&password=p%40ss%2Fw%3Frd:1%26x&stream=7"
                   "&start=2026-06-01:20-00&duration=65";
        // Now is exactly three days after the start, and that still counts as inside. The "older
        // than the archive" row below adds one second and is refused, so the limit is inclusive
        // and is measured from the start, not the end.
        QTest::newRow("first day of a 3-day archive")
            << h << "u"
            << "p"
            << "7" << Container::ts << "" << 3 << start << end << start.addDays(3)
            << h + "/timeshift/u/p/65/2026-06-01:20-00/7.ts"
            << h + "/streaming/timeshift.php?username=u&password=p&stream=7"
                   "&start=2026-06-01:20-00&duration=65";

        // Expects null strings for both addresses, which xtream reads as "must return nothing".
        // The times go in as start, end and now; days stays 0 unless a row tests the archive
        // limit.
        const auto refused = [&](const char *name, const QString &server, const QString &user,
                                 const QString &id, const QDateTime &from, const QDateTime &to,
                                 const QDateTime &at, int days = 0) {
            QTest::newRow(name) << server << user << "p" << id << Container::ts << "" << days << from << to
                                << at << QString() << QString();
        };
        refused("no stream id", h, "u", "", start, end, now);
        refused("blank stream id", h, "u", "  ", start, end, now);
        refused("no user", h, "", "7", start, end, now);
        refused("no server", "", "u", "7", start, end, now);
        refused("not a web server", "ftp://h", "u", "7", start, end, now);
        // The address is built by adding a path to the server, which cannot work behind an
        // existing query.
        refused("server with a query", "http://h/?a=1", "u", "7", start, end, now);
        refused("end before start", h, "u", "7", end, start, now);
        // A programme with equal start and end is refused, although rounding and the extra five
        // minutes would otherwise give a plausible length.
        refused("no length", h, "u", "7", start, start, now);
        refused("not started yet", h, "u", "7", start, end, start.addSecs(-1));
        refused("older than the archive", h, "u", "7", start, end, start.addDays(3).addSecs(1), 3);
        refused("invalid times", h, "u", "7", QDateTime(), end, now);
    }

    void xtream() {
        QFETCH(QString, server);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, streamId);
        QFETCH(Container, container);
        QFETCH(QString, zone);
        QFETCH(int, days);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QDateTime, now);
        QFETCH(QString, address);
        QFETCH(QString, fallback);

        // The braces fill the account and programme by position, so their order must follow the
        // declarations of those types; several neighbours are strings, and swapping them would
        // still compile.
        const auto result =
            forXtream({server, user, password, streamId, container, zone, days}, {start, end}, now);
        // Checked first because QString treats null and empty as equal: the next comparison would
        // also pass for a result that holds an empty address where none was expected.
        QCOMPARE(result.has_value(), !address.isNull());
        QCOMPARE(addressOf(result), address);
        QCOMPARE(fallbackOf(result), fallback);
    }

    void m3u_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("fallback");

        const QDateTime now = kNewYearNow;
        // Fixes days to 0, the zone to empty and now to 01:00 UTC. Rows that vary one of these are
        // streamed by hand further down.
        const auto row = [&](const char *name, const QString &mode, const QString &source, const QString &url,
                             const QString &address, const QString &fallback = {}) {
            QTest::newRow(name) << mode << source << url << 0 << "" << now << address << fallback;
        };
        const QString none;

        row("default", "default", "http://arc/ch?from={utc}&to={utcend}&now=${timestamp}", "http://h/ch.ts",
            "http://arc/ch?from=1798761000&to=1798762800&now=1798765200");
        row("no mode but a source is default", "", "http://arc/{Y}/{m}/{d}/{H}{M}.ts", "http://h/ch.ts",
            "http://arc/2026/12/31/2350.ts");
        row("mode in any letter case", " DEFAULT ", "https://arc/${start}-${end}", "http://h/ch.ts",
            "https://arc/1798761000-1798762800");
        row("default without a source", "default", "", "http://h/ch.ts", none);
        // Filling gives 1798761000/x, which has no scheme or host, so the check has to come after
        // the placeholders are replaced.
        row("default that is no address", "default", "{utc}/x", "http://h/ch.ts", none);
        row("default with an unusable placeholder", "default", "http://arc/{duration:0}", "http://h/ch.ts",
            none);
        // An unknown name stays in the address as it stands, while a known placeholder with a bad
        // argument, as in the row above, refuses the whole address.
        row("default keeps an unknown placeholder", "default", "http://arc/{utc}?c={channel_id}",
            "http://h/ch.ts", "http://arc/1798761000?c={channel_id}");

        row("append", "append", "?utc={utc}&lutc={lutc}", "http://h/ch.m3u8",
            "http://h/ch.m3u8?utc=1798761000&lutc=1798765200");
        // The channel already has a query, so the template's leading question mark must turn into
        // an ampersand. {duration:60} is 1800 / 60 = 30.
        row("append to a channel query", "append", "?utc={utc}&dur={duration:60}", "http://h/ch.m3u8?token=a",
            "http://h/ch.m3u8?token=a&utc=1798761000&dur=30");
        row("append a path", "append", "/archive-{utc}-{duration}", "http://h/ch",
            "http://h/ch/archive-1798761000-1800");
        row("append without a source", "append", "", "http://h/ch.m3u8", none);

        row("shift", "shift", "", "http://h/ch.ts", "http://h/ch.ts?utc=1798761000&lutc=1798765200");
        row("shift onto a query", "Shift", "", "http://h/ch.ts?token=a",
            "http://h/ch.ts?token=a&utc=1798761000&lutc=1798765200");
        // The query already ends in an ampersand, and a second one must not be added.
        row("shift onto an open query", "shift", "", "http://h/ch.ts?token=a&",
            "http://h/ch.ts?token=a&utc=1798761000&lutc=1798765200");
        // Text after the hash is not sent to a server, so the times have to go in before it.
        row("shift keeps a fragment last", "shift", "", "http://h/ch.ts#x",
            "http://h/ch.ts?utc=1798761000&lutc=1798765200#x");
        row("shift of no address", "shift", "", "", none);

        // The start and the length in seconds, 1798761000 and 1800, go between the playlist's name
        // and its extension. The MPEG-TS form below replaces the last segment and carries only the
        // start.
        row("flussonic HLS", "flussonic", "", "http://h/name/index.m3u8",
            "http://h/name/index-1798761000-1800.m3u8");
        // The source is ignored in this mode; only the channel's address counts, and its port and
        // token are kept.
        row("flussonic HLS keeps its playlist name and query", "flussonic", "http://ignored/{utc}",
            "https://h:8443/name/video.m3u8?token=t",
            "https://h:8443/name/video-1798761000-1800.m3u8?token=t");
        row("flussonic MPEG-TS", "flussonic", "", "http://h/name/mpegts",
            "http://h/name/timeshift_abs-1798761000.ts");
        row("fs", "fs", "", "http://h/name/mpegts?token=t",
            "http://h/name/timeshift_abs-1798761000.ts?token=t");
        // A mode that names the format overrides the shape of the address: mpegts becomes an index
        // playlist here, and the next row turns a playlist into a transport stream.
        row("flussonic-hls of an MPEG-TS channel", "flussonic-hls", "", "http://h/name/mpegts",
            "http://h/name/index-1798761000-1800.m3u8");
        row("flussonic-ts of an HLS channel", "flussonic-ts", "", "http://h/name/index.m3u8",
            "http://h/name/timeshift_abs-1798761000.ts");
        row("flussonic of an unknown shape", "flussonic", "", "http://h/name", none);
        row("flussonic of a bare playlist name", "flussonic", "", "http://h/name/.m3u8", none);
        row("flussonic of a host alone", "flussonic", "", "http://h", none);
        row("flussonic not over the web", "flussonic", "", "rtmp://h/name/index.m3u8", none);

        // User, password and stream number are read from the channel's address and lead to the
        // same two forms as in the xtream table. The 35 is 30 minutes plus five.
        row("xc", "xc", "", "http://h:8080/live/u/p/123.ts",
            "http://h:8080/timeshift/u/p/35/2026-12-31:23-50/123.ts",
            "http://h:8080/streaming/"
            "timeshift.php?username=u&password=p&stream=123&start=2026-12-31:23-50&duration=35");
        // The live segment is optional, and without an extension the container is ts.
        row("xc without live or extension", "XC", "", "http://h/u/p/123",
            "http://h/timeshift/u/p/35/2026-12-31:23-50/123.ts",
            "http://h/streaming/"
            "timeshift.php?username=u&password=p&stream=123&start=2026-12-31:23-50&duration=35");
        row("xc HLS", "xc", "", "http://h/live/u/p/123.m3u8",
            "http://h/timeshift/u/p/35/2026-12-31:23-50/123.m3u8",
            "http://h/streaming/"
            "timeshift.php?username=u&password=p&stream=123&start=2026-12-31:23-50&duration=35");
        QTest::newRow("xc in the panel's zone")
            << "xc"
            << ""
            << "http://h/live/u/p/123.ts" << 0 << "Europe/Istanbul" << now
            << "http://h/timeshift/u/p/35/2027-01-01:02-50/123.ts"
            << "http://h/streaming/"
               "timeshift.php?username=u&password=p&stream=123&start=2027-01-01:02-50&duration=35";
        row("xc not over the web", "xc", "", "rtsp://h/live/u/p/123.ts", none);
        row("xc of a film address", "xc", "", "http://h/movie/u/p/123.mp4", none);
        row("xc without a number", "xc", "", "http://h/live/u/p/abc.ts", none);
        // The leading live must not be taken for the user name; otherwise this would read as user
        // "live" with password "u".
        row("xc without a password", "xc", "", "http://h/live/u/123.ts", none);

        // A mode that is not known is refused even though a usable source is given; only an empty
        // mode falls back to default.
        row("unknown mode", "timeshift", "http://arc/{utc}", "http://h/ch.ts", none);
        row("no mode and no source", "", "", "http://h/ch.ts", none);

        // One day after the start is the last accepted instant of a one-day archive: 1798761000 +
        // 86400 = 1798847400. The next row is one second later and refused.
        QTest::newRow("inside the archive") << "shift"
                                            << ""
                                            << "http://h/ch.ts" << 1 << "" << kNewYearStart.addDays(1)
                                            << "http://h/ch.ts?utc=1798761000&lutc=1798847400" << QString();
        QTest::newRow("older than the archive")
            << "shift"
            << ""
            << "http://h/ch.ts" << 1 << "" << kNewYearStart.addDays(1).addSecs(1) << none << none;
        QTest::newRow("not started yet")
            << "shift"
            << ""
            << "http://h/ch.ts" << 0 << "" << kNewYearStart.addSecs(-60) << none << none;
    }

    void m3u() {
        QFETCH(QString, mode);
        QFETCH(QString, source);
        QFETCH(QString, url);
        QFETCH(int, days);
        QFETCH(QString, zone);
        QFETCH(QDateTime, now);
        QFETCH(QString, address);
        QFETCH(QString, fallback);

        // The url comes first here, before the mode and source, unlike the order of the table's
        // columns.
        const auto result = forM3u({url, mode, source, days, zone}, {kNewYearStart, kNewYearEnd}, now);
        QCOMPARE(result.has_value(), !address.isNull());
        QCOMPARE(addressOf(result), address);
        QCOMPARE(fallbackOf(result), fallback);
    }

    void placeholders_data() {
        QTest::addColumn<QString>("text");
        // A null string differs from an empty one here: the "empty" row expects a result that
        // holds no characters, the rows with none expect no result at all.
        QTest::addColumn<QString>("filled"); // null: no address

        // 23:50:07 until 01:20:07 (5400 s), seen at 02:00:00 (7793 s after the start).
        const auto row = [](const char *name, const QString &text, const QString &filled) {
            QTest::newRow(name) << text << filled;
        };
        row("utc", "{utc}", "1798761007");
        row("start", "${start}", "1798761007");
        row("utcend", "{utcend}", "1798766407");
        row("end", "${end}", "1798766407");
        row("lutc", "{lutc}", "1798768800");
        row("timestamp", "${timestamp}", "1798768800");
        row("now", "${now}", "1798768800");
        row("duration", "{duration}|${duration}", "5400|5400");
        row("duration in minutes", "{duration:60}", "90");
        // Lengths round up so that the end is covered: 5400 / 7 is 771.4, giving 772, and 1.5
        // hours gives 2.
        row("duration rounded up", "{duration:7}|{duration:3600}", "772|2");
        // The largest signed 64-bit number is a valid unit. Rounding up by adding the unit minus
        // one before dividing would overflow here.
        row("duration in a huge unit", "{duration:9223372036854775807}", "1");
        row("offset", "{offset}|${offset}", "7793|7793");
        // The offset rounds down, unlike the duration: 7793 / 60 is 129.9 and gives 129.
        row("offset rounded down", "{offset:60}|{offset:1}", "129|7793");
        row("start parts", "{Y}/{m}/{d}/{H}/{M}/{S}", "2026/12/31/23/50/07");
        row("utc format", "{utc:YmdHMS}", "20261231235007");
        row("start format", "${start:Y-m-d:H-M}", "2026-12-31:23-50");
        row("utcend format", "{utcend:Y-m-d}", "2027-01-01");
        row("end format with percent signs", "${end:%Y%m%d%H%M%S}", "20270101012007");
        // Only the first colon separates name from argument, so the format is H:M and its own
        // colon is printed.
        row("now format", "{lutc:H:M}|${timestamp:Y}", "02:00|2027");
        row("other characters kept", "{utc:Y.m.d T!}", "2026.12.31 T!");
        row("several in one address", "http://a/{utc}-{utcend}/p.m3u8?d={duration}&o={offset:60}",
            "http://a/1798761007-1798766407/p.m3u8?d=5400&o=129");

        // Names are case-sensitive: {Utc} is unknown and kept, dollar sign and braces included.
        row("unknown kept", "{channel}/${catchup-id}/{Utc}", "{channel}/${catchup-id}/{Utc}");
        row("unknown with an argument kept", "{foo:1}{utc}", "{foo:1}1798761007");
        row("empty", "", "");
        row("no placeholders", "http://a/b?c=d", "http://a/b?c=d");
        row("braces around no name", "a{b c}d{}{1}{:x}", "a{b c}d{}{1}{:x}");
        row("unterminated", "x{utc", "x{utc");
        row("lone dollar and braces", "$}{${$", "$}{${$");
        // The inner braces form the placeholder; the outer pair is plain text and stays.
        row("nested", "{{utc}}", "{1798761007}");
        row("brace after a placeholder", "}{utc}{", "}1798761007{");
        row("non-ASCII", "http://ü/{ünï}/{utc}/日本", "http://ü/{ünï}/1798761007/日本");
        // Large input with no closing brace must come back unchanged. Code that recurses or
        // searches to the end again from each brace would do badly on it.
        row("many open braces", QString(100000, u'{'), QString(100000, u'{'));
        row("long name", "{" + QString(50000, u'a') + "}{utc}", "{" + QString(50000, u'a') + "}1798761007");

        const QString none;
        row("duration in zero units", "{duration:0}", none);
        row("duration in no number", "{duration:abc}", none);
        row("duration in negative units", "{duration:-5}", none);
        row("duration with an empty unit", "{duration:}", none);
        // Too large for 64 bits, so it is refused like text that is no number, not clamped to the
        // biggest unit.
        row("duration in a number too big", "{duration:99999999999999999999999}", none);
        row("offset in zero units", "{offset:0}", none);
        row("empty format", "{utc:}", none);
        // The single date parts take no argument, so one that has it makes the whole text
        // unusable.
        row("part with an argument", "{Y:2}", none);
    }

    void placeholders() {
        QFETCH(QString, text);
        QFETCH(QString, filled);
        const Programme programme{utc("2026-12-31T23:50:07Z"), utc("2027-01-01T01:20:07Z")};
        const auto result = fillPlaceholders(text, programme, utc("2027-01-01T02:00:00Z"));
        QCOMPARE(result.has_value(), !filled.isNull());
        // Rows that expect no result get here with an empty optional, which must not be
        // dereferenced.
        if (result)
            QCOMPARE(*result, filled);
    }

    // A playlist repeats one template on every channel: the log names its unknown placeholder once.
    void unknownPlaceholderLoggedOnce() {
        // The name onlyonce must stay unique to this test: what has been logged is remembered
        // within the process, so an earlier use elsewhere would swallow the warning expected
        // below.
        const Programme programme{kNewYearStart, kNewYearEnd};
        // Has to be set before the call. It also makes the test fail if the warning does not
        // arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown placeholder.*\\{onlyonce\\}"));
        QCOMPARE(fillPlaceholders(u"http://a/{onlyonce}", programme, kNewYearNow).value_or(QString()),
                 QString("http://a/{onlyonce}"));
        // From here on a warning with this name fails the test. The second template differs from
        // the first, so the log must go by the placeholder's name and not by the whole text.
        QTest::failOnWarning(QRegularExpression("onlyonce"));
        QCOMPARE(fillPlaceholders(u"http://b/{onlyonce}/{utc}", programme, kNewYearNow).value_or(QString()),
                 QString("http://b/{onlyonce}/1798761000"));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output is included after it;
// without that include the meta-object code Qt Test uses to find the slots would not link.
ORVINA_TEST_MAIN(QCoreApplication, TestCatchupAddress)
#include "tst_catchupaddress.moc"
