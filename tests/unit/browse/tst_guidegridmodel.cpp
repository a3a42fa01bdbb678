#include "browse/guidegridmodel.h"
#include "browse/guiderowview.h"
#include "core/appstate.h"
#include "player/playbackrequest.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPromise>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimeZone>
#include <memory>

namespace {
qint64 utc(const char *iso) {
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toSecsSinceEpoch();
}

EpgProgramme programme(qint64 start, qint64 stop, const QString &title = {}) {
    EpgProgramme p;
    p.channelId = "a";
    p.start = start;
    if (stop >= 0)
        p.stop = stop;
    p.title = title;
    return p;
}

// A guide of 45-minute programmes from ten past midnight (UTC) for every channel id but "quiet",
// answered when the test says so.
class FakeGuide {
public:
    struct Ask {
        QStringList ids;
        qint64 from;
        qint64 to;
        std::shared_ptr<QPromise<GuideGridModel::Programmes>> promise;
    };
    QList<Ask> asked;
    static constexpr qint64 kLength = 2700;
    static constexpr qint64 kPhase = 600;

    GuideGridModel::Backend backend() {
        return {[](const ContentItem &item) { return item.id().startsWith("none") ? QString() : item.id(); },
                [this](const QStringList &ids, qint64 from, qint64 to) {
                    auto promise = std::make_shared<QPromise<GuideGridModel::Programmes>>();
                    promise->start();
                    asked << Ask{ids, from, to, promise};
                    return promise->future();
                },
                {}};
    }
    static QList<EpgProgramme> between(const QString &id, qint64 from, qint64 to) {
        QList<EpgProgramme> out;
        if (id == "quiet")
            return out;
        for (qint64 start = from - (from - kPhase) % kLength; start < to; start += kLength) {
            EpgProgramme p;
            p.channelId = id;
            p.start = start;
            p.stop = start + kLength;
            p.title = QStringLiteral("%1 at %2").arg(id).arg(start);
            out << p;
        }
        return out;
    }
    void answer(int index) {
        const Ask &ask = asked.at(index);
        GuideGridModel::Programmes found;
        for (const QString &id : ask.ids)
            found.insert(id, between(id, ask.from, ask.to));
        ask.promise->addResult(found);
        ask.promise->finish();
    }
    void answerAll() {
        for (int i = 0; i < asked.size(); ++i)
            if (!asked[i].promise->future().isFinished())
                answer(i);
    }
};

// Channels by id; those named in `archives` keep that many days of past programmes.
QList<ContentItem> channels(const QStringList &ids, const QHash<QString, int> &archives = {}) {
    const Playlist playlist{"p",          "P", PlaylistType::xtream, QString("http://h"), QString("u"),
                            QString("w"), {}};
    QList<ContentItem> out;
    for (const QString &id : ids) {
        LiveStream stream;
        stream.streamId = id;
        stream.name = id;
        stream.tvArchive = archives.contains(id);
        stream.tvArchiveDuration = archives.value(id);
        out << ContentItem(id, id, {}, ContentType::liveStream, {.liveStream = stream}, playlist, {"ts"});
    }
    return out;
}
} // namespace

// The guide grid's time arithmetic, its windows of rows and hours, and the focus moved by keys.
class TestGuideGridModel : public QObject {
    Q_OBJECT

private slots:
    // Local days in the user's zone: midnights, 23- and 25-hour days of clock changes, odd offsets.
    void dayBoundaries_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<qint64>("at");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("next");
        QTest::newRow("UTC") << "UTC" << utc("2026-03-10T15:00:00Z") << utc("2026-03-10T00:00:00Z")
                             << utc("2026-03-11T00:00:00Z");
        QTest::newRow("Berlin, after local midnight, UTC still the day before")
            << "Europe/Berlin" << utc("2026-01-10T00:30:00Z") << utc("2026-01-09T23:00:00Z")
            << utc("2026-01-10T23:00:00Z");
        QTest::newRow("Berlin, a second before local midnight")
            << "Europe/Berlin" << utc("2026-01-10T22:59:59Z") << utc("2026-01-09T23:00:00Z")
            << utc("2026-01-10T23:00:00Z");
        QTest::newRow("Berlin, spring forward: 23 hours")
            << "Europe/Berlin" << utc("2026-03-29T12:00:00Z") << utc("2026-03-28T23:00:00Z")
            << utc("2026-03-29T22:00:00Z");
        QTest::newRow("New York, fall back: 25 hours")
            << "America/New_York" << utc("2026-11-01T12:00:00Z") << utc("2026-11-01T04:00:00Z")
            << utc("2026-11-02T05:00:00Z");
        QTest::newRow("Kolkata, half an hour off")
            << "Asia/Kolkata" << utc("2026-06-01T20:00:00Z") << utc("2026-06-01T18:30:00Z")
            << utc("2026-06-02T18:30:00Z");
    }
    void dayBoundaries() {
        QFETCH(QString, zone);
        QFETCH(qint64, at);
        QFETCH(qint64, start);
        QFETCH(qint64, next);
        const QTimeZone tz(zone.toLatin1());
        QVERIFY(tz.isValid());
        QCOMPARE(GuideGridModel::dayStart(at, tz), start);
        QCOMPARE(GuideGridModel::addDays(start, 1, tz), next);
        QCOMPARE(GuideGridModel::dayStart(next, tz), next);
        QCOMPARE(GuideGridModel::addDays(next, -1, tz), start);
    }

    // Ruler marks fall on the local hour and half hour, whatever the offset, across a clock change too.
    void halfHourMarks_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<QStringList>("local");
        QTest::newRow("UTC, from a mark") << "UTC" << utc("2026-03-10T10:00:00Z")
                                          << utc("2026-03-10T11:00:00Z") << QStringList{"10:00", "10:30"};
        QTest::newRow("UTC, between marks") << "UTC" << utc("2026-03-10T10:10:00Z")
                                            << utc("2026-03-10T11:00:01Z") << QStringList{"10:30", "11:00"};
        QTest::newRow("Kathmandu, 45 minutes off")
            << "Asia/Kathmandu" << utc("2026-06-01T00:00:00Z") << utc("2026-06-01T01:30:00Z")
            << QStringList{"06:00", "06:30", "07:00"};
        QTest::newRow("Berlin, the hour that is skipped")
            << "Europe/Berlin" << utc("2026-03-29T00:00:00Z") << utc("2026-03-29T02:00:00Z")
            << QStringList{"01:00", "01:30", "03:00", "03:30"};
    }
    void halfHourMarks() {
        QFETCH(QString, zone);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(QStringList, local);
        const QTimeZone tz(zone.toLatin1());
        QStringList shown;
        for (qint64 at : GuideGridModel::halfHourMarks(from, to, tz))
            shown << QDateTime::fromSecsSinceEpoch(at, tz).toString("HH:mm");
        QCOMPARE(shown, local);
    }

    // Cells of a window: clipped at its edges; without a stop a programme runs to the next start (the
    // last one an hour); an overlapping one is cut at the next start.
    void cells_data() {
        QTest::addColumn<QList<QList<qint64>>>("programmes"); // {start, stop or -1}
        QTest::addColumn<QList<QList<qint64>>>("cells");      // {start, stop, from, to}
        using L = QList<QList<qint64>>;
        const qint64 from = 10000, to = 20000; // the window
        QTest::newRow("inside") << L{{11000, 12000}} << L{{11000, 12000, 11000, 12000}};
        QTest::newRow("clipped left and right")
            << L{{9000, 10500}, {10500, 19000}, {19000, 21000}}
            << L{{9000, 10500, from, 10500}, {10500, 19000, 10500, 19000}, {19000, 21000, 19000, to}};
        QTest::newRow("wider than the window") << L{{0, 30000}} << L{{0, 30000, from, to}};
        QTest::newRow("touching the edges only") << L{{9000, 10000}, {20000, 21000}} << L{};
        QTest::newRow("no stop, then another")
            << L{{11000, -1}, {13000, 14000}}
            << L{{11000, 13000, 11000, 13000}, {13000, 14000, 13000, 14000}};
        QTest::newRow("last without stop runs an hour") << L{{12000, -1}} << L{{12000, 15600, 12000, 15600}};
        QTest::newRow("last without stop, clipped") << L{{19000, -1}} << L{{19000, 22600, 19000, to}};
        QTest::newRow("overlap cut at the next start")
            << L{{11000, 14000}, {13000, 15000}}
            << L{{11000, 13000, 11000, 13000}, {13000, 15000, 13000, 15000}};
        QTest::newRow("stop not after start")
            << L{{11000, 11000}, {12000, 13000}} << L{{12000, 13000, 12000, 13000}};
        QTest::newRow("empty channel") << L{} << L{};
    }
    void cells() {
        QFETCH(QList<QList<qint64>>, programmes);
        QFETCH(QList<QList<qint64>>, cells);
        QList<EpgProgramme> list;
        for (const auto &p : programmes)
            list << programme(p[0], p[1]);
        QStringList made, expected;
        for (const GuideGridModel::Cell &c : GuideGridModel::cellsOf(list, 10000, 20000))
            made << QStringLiteral("%1-%2 [%3, %4)").arg(c.start).arg(c.stop).arg(c.from).arg(c.to);
        for (const auto &c : cells)
            expected << QStringLiteral("%1-%2 [%3, %4)").arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3]);
        QCOMPARE(made, expected);
    }

    // A row draws the cells in view at the scroll, 2 px apart; a programme that began left of the view
    // keeps its title 8 px inside the view while it leaves 64 px for it, and never left of its own start.
    // Mirrored, time runs from the right edge: the same cells, their left edges measured from the right,
    // and the titles' insets from the cells' right edges.
    void rowLayout_data() {
        QTest::addColumn<double>("timeX");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<QStringList>("boxes"); // "cell: x width titleX"
        // One pixel a second from 0; the view is 1000 px wide.
        QTest::newRow("from the start")
            << 0.0 << false << QStringList{"0: 0 298 8", "1: 300 498 8", "2: 800 398 8"};
        QTest::newRow("a cell cut on the left keeps its title in view")
            << 400.0 << false << QStringList{"1: -100 498 108", "2: 400 398 8", "3: 800 998 8"};
        QTest::newRow("the title stops short of the cell's end")
            << 750.0 << false << QStringList{"1: -450 498 434", "2: 50 398 8", "3: 450 998 8"};
        QTest::newRow("cells out of view are left out") << 1300.0 << false << QStringList{"3: -100 998 108"};
        QTest::newRow("mirrored from the start")
            << 0.0 << true << QStringList{"0: 702 298 8", "1: 202 498 8", "2: -198 398 8"};
        QTest::newRow("mirrored, a cell cut on the right keeps its title in view")
            << 400.0 << true << QStringList{"1: 602 498 108", "2: 202 398 8", "3: -798 998 8"};
    }
    void rowLayout() {
        QFETCH(double, timeX);
        QFETCH(bool, mirrored);
        QFETCH(QStringList, boxes);
        const QList<GuideRowView::Cell> cells{{0, 300, 0, 300, "A"},
                                              {300, 800, 300, 800, "B"},
                                              {800, 1200, 800, 1200, "C"},
                                              {1200, 2200, 1200, 2200, "D"}};
        QStringList made;
        for (const GuideRowView::Box &b : GuideRowView::layout(cells, 0, 1, timeX, 1000, mirrored))
            made << QStringLiteral("%1: %2 %3 %4").arg(b.cell).arg(b.x).arg(b.width).arg(b.titleX);
        QCOMPARE(made, boxes);
    }

    // The grid spans yesterday to the end of today while the guide reaches no further, and its days
    // move on at the local midnight.
    void rangeFollowsTheLocalDay() {
        FakeGuide fake;
        GuideGridModel model(fake.backend());
        const QTimeZone berlin("Europe/Berlin");
        model.setTimeZone(berlin);
        model.setNow(utc("2026-03-29T21:30:00Z")); // 23:30 local on the 23-hour day
        QCOMPARE(model.origin(), utc("2026-03-27T23:00:00Z"));
        QCOMPARE(model.end(), utc("2026-03-29T22:00:00Z"));
        QCOMPARE(model.days().size(), 2);
        model.setNow(utc("2026-03-29T22:00:00Z")); // local midnight
        QCOMPARE(model.origin(), utc("2026-03-28T23:00:00Z"));
        QCOMPARE(model.days().first().toMap().value("start").toLongLong(), model.origin());
    }

    // Rows are read in one batch for the screen and a screenful either side, hours around the view
    // only; what is held is not asked again; far rows are dropped, and answers for them ignored.
    void rowsAreReadPerScreenfulAndDropped() {
        FakeGuide fake;
        GuideGridModel model(fake.backend());
        model.setTimeZone(QTimeZone::utc());
        const qint64 now = utc("2026-03-10T12:10:00Z");
        model.setNow(now);
        QStringList ids;
        for (int i = 0; i < 200; ++i)
            ids << (i % 5 == 4 ? QStringLiteral("none%1").arg(i)
                    : i == 1   ? QStringLiteral("quiet")
                               : QStringLiteral("c%1").arg(i));
        model.setChannels(channels(ids));
        QCOMPARE(model.count(), 200);

        model.setView(0, 9, now - 1800, now + 7200);
        QCOMPARE(fake.asked.size(), 1);
        // Cells for the chunks of three hours (from the local midnight) that the view touches; read one
        // more either side.
        QCOMPARE(model.windowFrom(), utc("2026-03-10T09:00:00Z"));
        QCOMPARE(model.windowTo(), utc("2026-03-10T15:00:00Z"));
        QCOMPARE(fake.asked[0].from, utc("2026-03-10T06:00:00Z"));
        QCOMPARE(fake.asked[0].to, utc("2026-03-10T18:00:00Z"));
        QStringList expected;
        for (int i = 0; i < 20; ++i) // the screen and the screenful below; none above row 0
            if (i % 5 != 4)
                expected << ids[i];
        QCOMPARE(fake.asked[0].ids, expected);
        QCOMPARE(model.data(model.index(0), GuideGridModel::StatusRole).toString(), QString("loading"));

        fake.answer(0);
        QTRY_COMPARE(model.data(model.index(0), GuideGridModel::StatusRole).toString(), QString("ready"));
        QCOMPARE(model.data(model.index(1), GuideGridModel::StatusRole).toString(), QString("empty"));
        QCOMPARE(model.data(model.index(4), GuideGridModel::StatusRole).toString(), QString("none"));
        const QVariantList cells = model.data(model.index(0), GuideGridModel::CellsRole).toList();
        QCOMPARE(cells.size(), 9); // 08:25 (clipped to 09:00) to 14:25 (clipped to 15:00)
        QCOMPARE(cells.first().toMap().value("from").toLongLong(), model.windowFrom());
        QCOMPARE(cells.first().toMap().value("start").toLongLong(), utc("2026-03-10T08:25:00Z"));
        QCOMPARE(cells.last().toMap().value("to").toLongLong(), model.windowTo());

        // The same view again, or moved a little inside the same hours: nothing new to read.
        model.setView(0, 9, now - 1800, now + 7200);
        model.setView(0, 9, now - 1700, now + 7000);
        QCOMPARE(fake.asked.size(), 1);

        // Far down: the new rows in one batch; rows 0-19 lie beyond three screenfuls and go.
        model.setView(100, 109, now - 1800, now + 7200);
        QCOMPARE(fake.asked.size(), 2);
        QCOMPARE(fake.asked[1].ids.first(), ids[90]);
        QCOMPARE(fake.asked[1].ids.last(), ids[118]); // 119 has no guide channel
        fake.answer(1);
        QTRY_VERIFY(!model.heldRows().isEmpty() && model.heldRows().first() >= 70);
        QVERIFY(model.heldProgrammes(0).isEmpty());

        // Scrolling back up before the far answer arrives: it is dropped for rows no longer held.
        model.setView(0, 9, now - 1800, now + 7200);
        const int asks = int(fake.asked.size());
        model.setView(150, 159, now - 1800, now + 7200);
        fake.answerAll();
        QTRY_VERIFY(!model.heldRows().isEmpty() && model.heldRows().first() >= 120);
        QCOMPARE(fake.asked.size(), asks + 1);
    }

    // The window follows the view across days the guide holds, reading only hours it lacks.
    void hoursAreReadAsTheViewMoves() {
        FakeGuide fake;
        GuideGridModel::Backend backend = fake.backend();
        backend.lastStart = [] {
            return QtFuture::makeReadyFuture(std::optional<qint64>(utc("2026-03-16T20:00:00Z")));
        };
        GuideGridModel model(backend);
        model.setTimeZone(QTimeZone::utc());
        const qint64 now = utc("2026-03-10T12:10:00Z");
        model.setNow(now);
        model.setChannels(channels({"c0", "c1", "c2"}));
        QTRY_COMPARE(model.end(), utc("2026-03-17T00:00:00Z"));
        QCOMPARE(model.days().size(), 8); // yesterday, today and six more
        model.setView(0, 2, now, now + 7200);
        fake.answerAll();
        const int before = int(fake.asked.size());
        // Three hours on: one chunk to read at the far edge, nothing else.
        model.setView(0, 2, now + 3 * 3600, now + 3 * 3600 + 7200);
        QCOMPARE(fake.asked.size(), before + 1);
        QCOMPARE(fake.asked.last().to - fake.asked.last().from, GuideGridModel::kChunk);
        fake.answerAll();
        // Five days on: the old hours are dropped from every row.
        const qint64 later = now + 5 * 86400;
        model.setView(0, 2, later, later + 7200);
        fake.answerAll();
        QTRY_VERIFY(!model.heldProgrammes(0).isEmpty());
        for (const EpgProgramme &p : model.heldProgrammes(0))
            QVERIFY2(p.start >= later - 4 * GuideGridModel::kChunk, qPrintable(p.title));
        // The window never leaves the guide's span.
        model.setView(0, 2, model.end() - 3600, model.end() + 7200);
        QCOMPARE(model.windowTo(), model.end());
    }

    // The focus opens on the programme on air of the first channel; keys move it by programme, by row
    // (keeping the time), by half hours on a channel without programmes, and back to now.
    void focusMovesByKeys() {
        FakeGuide fake;
        GuideGridModel model(fake.backend());
        model.setTimeZone(QTimeZone::utc());
        const qint64 now = utc("2026-03-10T12:20:00Z");
        model.setNow(now);
        model.setChannels(channels({"c0", "none1", "c2"}));
        QCOMPARE(model.currentRow(), 0);
        QCOMPARE(model.currentStart(), -1); // not read yet
        model.setView(0, 2, now - 1800, now + 7200);
        fake.answerAll();
        const qint64 onAir = utc("2026-03-10T12:10:00Z");
        QTRY_COMPARE(model.currentStart(), onAir);
        QCOMPARE(model.current().value("title").toString(), QStringLiteral("c0 at %1").arg(onAir));

        model.moveRight();
        QCOMPARE(model.currentStart(), onAir + 2700);
        QCOMPARE(model.cursor(), onAir + 2700);
        model.moveLeft();
        model.moveLeft();
        QCOMPARE(model.currentStart(), onAir - 2700);

        // Down onto a channel without guide: nothing focused, the time kept; Right steps half an hour.
        model.moveRows(1);
        QCOMPARE(model.currentRow(), 1);
        QCOMPARE(model.currentStart(), -1);
        QCOMPARE(model.cursor(), onAir - 2700);
        model.moveRight();
        QCOMPARE(model.cursor(), utc("2026-03-10T11:30:00Z"));
        model.moveRows(1);
        QCOMPARE(model.currentStart(), utc("2026-03-10T11:25:00Z"));
        model.moveRows(5); // clamped to the last row
        QCOMPARE(model.currentRow(), 2);

        model.goToNow();
        QCOMPARE(model.currentStart(), onAir);
        // Left past the hours read (from 06:00) waits for them, then lands on the programme before.
        for (int i = 0; i < 9; ++i)
            model.moveLeft();
        QCOMPARE(model.currentStart(), onAir - 9 * 2700); // 05:25, running into the hours read
        model.moveLeft();
        QCOMPARE(model.currentStart(), -1);
        model.setView(0, 2, model.cursor() - 3600, model.cursor() + 3600);
        fake.answerAll();
        QTRY_COMPARE(model.currentStart(), onAir - 10 * 2700);
    }

    // A change of the interface's language tells the page to write the day names again.
    void daysFollowTheLanguage() {
        const QLocale before;
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale("en"));
        FakeGuide fake;
        GuideGridModel model(fake.backend());
        model.setTimeZone(QTimeZone::utc());
        model.setNow(utc("2026-03-10T12:00:00Z"));
        model.setChannels(channels({"a"}, {{"a", 7}})); // a week back: days named by the language
        QCOMPARE(model.days().first().toMap().value("label").toString(), QString("Tue 3"));
        QSignalSpy ranges(&model, &GuideGridModel::rangeChanged);
        QLocale::setDefault(QLocale("de"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QCOMPARE(ranges.size(), 1);
        QCOMPARE(model.days().first().toMap().value("label").toString(), QString("Di. 3"));
    }

    // Channels with an archive are marked, and so are their past programmes inside its window; Enter
    // on one makes a request from its start with the channel's later programmes up to now, outside
    // the window or without an archive it says why, and the programme on air plays from its start
    // only when asked.
    void archiveProgrammes() {
        AppState::instance().setCurrentPlaylist(
            Playlist{"p", "P", PlaylistType::xtream, QString("http://h"), QString("u"), QString("w"), {}});
        FakeGuide fake;
        GuideGridModel model(fake.backend());
        model.setTimeZone(QTimeZone::utc());
        const qint64 now = utc("2026-03-10T12:20:00Z");
        model.setNow(now);
        model.setChannels(channels({"kept", "plain", "week"}, {{"kept", 1}, {"week", 7}}));
        // The grid reaches back as far as the longest archive.
        QCOMPARE(model.origin(), utc("2026-03-03T00:00:00Z"));
        QCOMPARE(model.data(model.index(0), GuideGridModel::ArchiveRole).toBool(), true);
        QCOMPARE(model.data(model.index(1), GuideGridModel::ArchiveRole).toBool(), false);

        const qint64 onAir = utc("2026-03-10T12:10:00Z");
        const qint64 earlier = onAir - 3 * 2700; // 09:55, in the archive of a day
        model.setView(0, 2, earlier - 3600, now + 3600);
        fake.answerAll();
        QTRY_COMPARE(model.data(model.index(0), GuideGridModel::StatusRole).toString(), QString("ready"));
        for (const QVariant &cell : model.data(model.index(0), GuideGridModel::CellsRole).toList()) {
            const QVariantMap map = cell.toMap();
            QCOMPARE(map.value("playable").toBool(), map.value("stop").toLongLong() <= now);
        }
        for (const QVariant &cell : model.data(model.index(1), GuideGridModel::CellsRole).toList())
            QVERIFY(!cell.toMap().value("playable").toBool());

        QVariantMap open = model.programmeRequest(0, earlier, false);
        QCOMPARE(open.value("route").toString(), QString("liveStream"));
        const PlaybackRequest request = open.value("request").value<PlaybackRequest>();
        QVERIFY(request.isCatchup());
        QCOMPARE(request.item.id(), QString("kept"));
        QCOMPARE(request.programmes.size(), 4); // 09:55, 10:40, 11:25 and the one on air
        QCOMPARE(request.programmes.first().start.toSecsSinceEpoch(), earlier);
        QCOMPARE(request.programmes.first().end.toSecsSinceEpoch(), earlier + 2700);
        QCOMPARE(request.programmes.first().title, QStringLiteral("kept at %1").arg(earlier));
        QCOMPARE(request.programmes.last().start.toSecsSinceEpoch(), onAir);

        QVERIFY(model.programmeRequest(0, onAir, false).isEmpty()); // on air: the channel live
        QCOMPARE(model.programmeRequest(0, onAir, true).value("request").value<PlaybackRequest>().programmes.size(),
                 1);
        QVERIFY(model.programmeRequest(0, onAir + 2700, true).isEmpty()); // still to come
        QCOMPARE(model.programmeRequest(1, earlier, false).value("message").toString(),
                 qtTrId("catchup_no_archive"));

        // Two days back: outside a day's archive, inside a week's.
        const qint64 old = onAir - 2 * 86400;
        model.setView(0, 2, old - 3600, old + 3600);
        fake.answerAll();
        QTRY_VERIFY(model.playable(2, old));
        QVERIFY(!model.playable(0, old));
        QCOMPARE(model.programmeRequest(0, old, false).value("message").toString(),
                 qtTrId("catchup_outside_window"));
        QVERIFY(model.programmeRequest(2, old, false).value("request").value<PlaybackRequest>().isCatchup());
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestGuideGridModel)
#include "tst_guidegridmodel.moc"
