/*
 * Drives a PlayerController against a running provider process and judges it from two sides: the
 * controller's own state and the provider's log of requests. The provider and its channel list are
 * set up once; channel() turns rows of that list into content items, and open() starts a player on
 * one of them with a list of programmes. Before each test or data row the faults, the log and the
 * time zone are put back, and afterwards the controllers are deleted. Playback runs
 * asynchronously, so most checks poll with a time limit.
 */
#include "core/appstate.h"
#include "core/servicelocator.h"
#include "fakeplaybackstore.h"
#include "i18n/apptranslations.h"
#include "player/catchupplayback.h"
#include "player/connectivitymonitor.h"
#include "player/playercontroller.h"
#include "store/appdatabase.h"
#include "support/providerprocess.h"
#include "support/testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimeZone>

using Switches = QList<QPair<QString, QString>>;

namespace {
// Reports the network as up and watches nothing, so the state of the machine running the tests
// can't change how the player behaves.
class QuietConnectivity : public ConnectivityMonitor {
public:
    bool queryOnline() const override { return true; }
    void start() override {}
};

QDateTime utc(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

// A null argument leaves its field untouched, while a blank one such as "  " is stored. That lets
// the rows of archiveDays_data tell an absent attribute from an empty-looking one.
ContentItem m3uChannel(const QString &mode, const QString &source, const QString &days) {
    M3uItem item;
    item.id = "entry-1";
    item.playlistId = "m";
    item.url = "http://h/live/1.ts";
    item.contentType = ContentType::liveStream;
    item.name = "One";
    if (!mode.isNull())
        item.catchup = mode;
    if (!source.isNull())
        item.catchupSource = source;
    if (!days.isNull())
        item.catchupDays = days;
    return ContentItem("1", "One", {}, ContentType::liveStream, {.m3uItem = item});
}
} // namespace

// Programmes played from a provider's archive: which channels have one, and the player going from
// a past programme to the next and then live, falling back to the other address form once, and
// leaving for live with a word when the archive refuses; against the demo provider with libmpv and
// no picture.
class TestCatchup : public QObject {
    Q_OBJECT
    std::unique_ptr<AppDatabase> m_db;
    std::unique_ptr<testsupport::ProviderProcess> m_provider;
    Playlist m_playlist;
    QJsonArray m_streams;
    // One store serves the whole class and is lent by pointer to each controller. init() sets only
    // its zone, so the read counters keep adding up from test to test.
    FakePlaybackStore m_store;
    std::unique_ptr<QSignalSpy> m_messages; // of the controller opened last, from before it starts

    // Gives the first row of the provider's list whose archive flag matches, or an empty item when
    // there is none; initTestCase checks that both kinds exist.
    ContentItem channel(bool withArchive) const {
        for (const QJsonValue &value : m_streams) {
            const QJsonObject row = value.toObject();
            // Going through QVariant accepts the flag as a number or as a string: both 1 and "1"
            // become 1, where QJsonValue::toInt would give 0 for the string.
            const bool archive = row.value("tv_archive").toVariant().toInt() == 1;
            if (archive != withArchive)
                continue;
            LiveStream stream;
            stream.streamId = row.value("stream_id").toVariant().toString();
            stream.name = row.value("name").toString();
            stream.categoryId = row.value("category_id").toVariant().toString();
            stream.tvArchive = archive;
            stream.tvArchiveDuration = row.value("tv_archive_duration").toVariant().toInt();
            return ContentItem(stream.streamId, stream.name, {}, ContentType::liveStream,
                               {.liveStream = stream}, m_playlist, {"ts"});
        }
        return {};
    }
    // Starts a player in programme mode on the given channel. The controller is a child of the
    // test object, which is how cleanup() finds it again.
    PlayerController *open(const ContentItem &item, QList<ArchiveProgramme> programmes) {
        auto *controller = new PlayerController(VideoPlayer::Output::none, new QuietConnectivity, this);
        controller->setPlaybackStore(&m_store);
        controller->setRequest(PlaybackRequest(item, PlaybackRequest::Source::alone, std::nullopt,
                                               PlaybackRequest::Start::programme));
        // The programmes aren't among the constructor arguments used above, so the request is read
        // back, given its list and set again, all before start().
        PlaybackRequest request = controller->request();
        request.programmes = std::move(programmes);
        controller->setRequest(request);
        // A provider that accepts the request and says nothing is given up after 1.5 seconds,
        // which keeps the "silence" row well inside its 15-second wait.
        controller->recovery()->setOpenTimeoutMs(1500);
        // The spy has to be listening before start(), or a refusal announced during the start
        // would be missed.
        m_messages = std::make_unique<QSignalSpy>(controller, &PlayerController::snackMessage);
        controller->start();
        return controller;
    }
    // The archive requests since the last clear, in order.
    QList<QJsonObject> archiveRequests() {
        // Both address forms are included; the "form" value inside "archive" tells them apart.
        QList<QJsonObject> out;
        for (const QJsonValue &request : m_provider->requests())
            if (request.toObject().contains("archive"))
                out << request.toObject();
        return out;
    }
    // Counts requests for the channel's live stream. The slash before the id keeps stream 1 from
    // matching "/11.ts", and the "/live/" check leaves out any other address that ends in the same
    // file name.
    int liveRequests(const ContentItem &item) {
        int count = 0;
        for (const QJsonValue &request : m_provider->requests())
            if (request.toObject().value("path").toString().endsWith("/" + item.liveStream()->streamId + ".ts") &&
                request.toObject().value("path").toString().startsWith("/live/"))
                ++count;
        return count;
    }

private slots:
    void initTestCase() {
        AppTranslations::apply(QStringLiteral("en"));
        m_db = std::make_unique<AppDatabase>(testsupport::isolatedHome().filePath("catchup.sqlite"));
        // m_db remains the owner; the locator is handed the bare pointer.
        ServiceLocator::registerSingleton<AppDatabase>(m_db.get());
        m_provider = std::make_unique<testsupport::ProviderProcess>(
            QStringList{"--generate", "200", "--media", testsupport::ProviderProcess::mediaDir()});
        QVERIFY2(m_provider->isRunning(), qPrintable(m_provider->errorString()));
        m_playlist = Playlist{"x", "X", PlaylistType::xtream, m_provider->baseUrl(), m_provider->user(),
                              m_provider->password(), QDateTime::currentDateTime()};
        AppState::instance().setCurrentPlaylist(m_playlist);
        AppState::instance().setCurrentAllowedOutputFormats({"ts"});
        m_streams = QJsonDocument::fromJson(
                        testsupport::ProviderProcess::get(m_provider->apiUrl({{"action", "get_live_streams"}})))
                        .array();
        // The later tests use the stream of these items without checking it. A failure here, in
        // initTestCase, keeps Qt Test from running them at all.
        QVERIFY(channel(true).liveStream());
        QVERIFY(channel(false).liveStream());
    }
    // Qt Test calls this before each test function and again before each data row, so a fault set
    // by one row doesn't reach the next.
    void init() {
        m_provider->resetFaults();
        // The zone lives in two places, the provider and the store's answer, and both are set back
        // because startInThePanelsZone changes both.
        QVERIFY(m_provider->control({{"timezone", "UTC"}}));
        m_provider->clearRequests();
        m_store.zone = QStringLiteral("UTC");
    }
    void cleanup() {
        m_messages.reset();
        // The controllers hold a pointer to m_store. Left to the QObject destructor, they would be
        // deleted only after the members of this class were gone.
        qDeleteAll(findChildren<PlayerController *>(Qt::FindDirectChildrenOnly));
    }

    void archiveDays_data() {
        QTest::addColumn<ContentItem>("item");
        QTest::addColumn<int>("days"); // -1: no archive
        LiveStream kept;
        kept.streamId = "1";
        kept.tvArchive = true;
        kept.tvArchiveDuration = 7;
        // Each copy differs from the seven-day stream in a single field, so a failing row points
        // at that field.
        LiveStream unsaid = kept;
        unsaid.tvArchiveDuration = 0;
        LiveStream none = kept;
        none.tvArchive = false;
        const Playlist playlist{"p", "P", PlaylistType::xtream, QString("http://h"), QString("u"), QString("w"), {}};
        auto live = [&](const LiveStream &s) {
            return ContentItem("1", "One", {}, ContentType::liveStream, {.liveStream = s}, playlist, {"ts"});
        };
        QTest::newRow("Xtream, seven days") << live(kept) << 7;
        // Zero and -1 differ: zero is an archive whose length isn't known, -1 is no archive at
        // all.
        QTest::newRow("Xtream, days not said") << live(unsaid) << 0;
        QTest::newRow("Xtream, no archive") << live(none) << -1;
        QTest::newRow("M3U mode and days") << m3uChannel("default", "http://a/{utc}", "5") << 5;
        // A source is enough to make an archive without a mode. Days that can't be read count as
        // not said, but days alone, or a mode of spaces, make no archive.
        QTest::newRow("M3U source alone") << m3uChannel({}, "?utc={utc}", {}) << 0;
        QTest::newRow("M3U days unreadable") << m3uChannel("shift", {}, "many") << 0;
        QTest::newRow("M3U nothing") << m3uChannel({}, {}, "3") << -1;
        QTest::newRow("M3U blank mode") << m3uChannel("  ", {}, {}) << -1;
    }
    void archiveDays() {
        QFETCH(ContentItem, item);
        QFETCH(int, days);
        const auto found = CatchupPlayback::archiveDaysOf(item);
        // An empty result is folded into -1 so that one integer column covers both outcomes.
        QCOMPARE(found.value_or(-1), days);
    }

    // The programmes after the first play while they have begun; then live comes.
    void nextStopsAtTheFuture() {
        // The time is fixed and passed to next() by hand, so the result doesn't depend on the
        // clock.
        const qint64 now = 1'773'144'000;
        // Seen from now, "a" ended an hour ago, "b" is on air for ten more minutes, and "c" starts
        // when "b" ends.
        CatchupPlayback playback(m3uChannel("default", "http://a/{utc}", "1"),
                                 {{"a", utc(now - 7200), utc(now - 3600)},
                                  {"b", utc(now - 3600), utc(now + 600)},
                                  {"c", utc(now + 600), utc(now + 3600)}},
                                 {}, {}, {});
        QCOMPARE(playback.current().title, QString("a"));
        QVERIFY(playback.next(utc(now)));
        QCOMPARE(playback.current().title, QString("b"));
        // "c" begins 600 seconds from now, so the step is refused and the place in the list is
        // kept. The same call succeeds at exactly now + 600, which shows that a start equal to the
        // time counts as begun.
        QVERIFY(!playback.next(utc(now)));
        QVERIFY(playback.next(utc(now + 600)));
        // Nothing follows "c", so the answer is no however late it is.
        QVERIFY(!playback.next(utc(now + 7200)));
    }

    // A past programme plays from the archive address with its start and length, then the next
    // programme, then the channel live. The demo archive is the channel's twelve-second stream, so each
    // programme ends soon.
    void pastProgrammeThenNextThenLive() {
        const ContentItem item = channel(true);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Rounded down to a whole minute, since the panel's start text has no seconds:
        // 1,000,000,025 becomes 1,000,000,020. Without this the exact comparison of startEpoch
        // below would fail at most times of day.
        const qint64 start = (now - 3 * 3600) / 60 * 60;
        // The programmes last 30 and 60 minutes and end 90 minutes after the start, which is three
        // hours back. Both are over, so live is what follows the second.
        PlayerController *controller =
            open(item, {{"First", utc(start), utc(start + 1800)}, {"Second", utc(start + 1800), utc(start + 5400)}});
        QSignalSpy catchupChanges(controller, &PlayerController::catchupChanged);
        QTRY_VERIFY_WITH_TIMEOUT(controller->isCatchup(), 5000);
        QCOMPARE(controller->catchupProgramme().value("title").toString(), QString("First"));
        QTRY_VERIFY_WITH_TIMEOUT(controller->player()->positionMs() > 500, 10000);
        QList<QJsonObject> asked = archiveRequests();
        QVERIFY(!asked.isEmpty());
        const QJsonObject first = asked.first().value("archive").toObject();
        QCOMPARE(first.value("form").toString(), QString("path"));
        QCOMPARE(first.value("streamId").toVariant().toString(), item.liveStream()->streamId);
        QCOMPARE(qint64(first.value("startEpoch").toDouble()), start);
        // 1800 seconds are 30 minutes, and the request adds the end margin on top.
        QCOMPARE(first.value("durationMinutes").toInt(), 30 + CatchupAddress::kEndMarginMinutes);
        // The counter isn't reset between tests. This exact value relies on no earlier test having
        // opened a player, so a new one that does belongs further down.
        QCOMPARE(m_store.zoneReads, 1);

        // The limit has to cover the first recording playing out to its end as well as the change
        // to the next.
        QTRY_COMPARE_WITH_TIMEOUT(controller->catchupProgramme().value("title").toString(), QString("Second"), 25000);
        // The title changes as the next programme is asked for; its request reaches the provider a moment later.
        const auto askedForSecond = [&] {
            // The log is fetched anew on each poll; a list taken once would never show the later
            // request.
            const QList<QJsonObject> all = archiveRequests();
            return std::any_of(all.begin(), all.end(), [&](const QJsonObject &request) {
                return qint64(request.value("archive").toObject().value("startEpoch").toDouble()) == start + 1800;
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(askedForSecond(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!controller->isCatchup(), 25000);
        QTRY_VERIFY_WITH_TIMEOUT(liveRequests(item) >= 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(controller->player()->isPlaying(), 10000);
    }

    // A panel's start is its own wall clock: a panel in India is asked for 5:30 later.
    void startInThePanelsZone() {
        // The provider's clock and the zone the store reports for the panel must name the same
        // place.
        QVERIFY(m_provider->control({{"timezone", "Asia/Kolkata"}}));
        m_store.zone = QStringLiteral("Asia/Kolkata");
        const ContentItem item = channel(true);
        const qint64 start = (QDateTime::currentSecsSinceEpoch() - 2 * 3600) / 60 * 60;
        PlayerController *controller = open(item, {{"Zoned", utc(start), utc(start + 600)}});
        QTRY_VERIFY_WITH_TIMEOUT(!archiveRequests().isEmpty(), 10000);
        const QJsonObject archive = archiveRequests().first().value("archive").toObject();
        QCOMPARE(qint64(archive.value("startEpoch").toDouble()), start);
        // The text carries the panel's local time while startEpoch stays the same instant: 12:00
        // UTC is written as 17-30.
        QCOMPARE(archive.value("start").toString(),
                 utc(start).toTimeZone(QTimeZone("Asia/Kolkata")).toString("yyyy-MM-dd:HH-mm"));
        QTRY_VERIFY_WITH_TIMEOUT(controller->player()->positionMs() > 0, 10000);
        // The programme's own timeline seeks inside the recording.
        QTRY_VERIFY_WITH_TIMEOUT(controller->player()->isSeekable(), 5000);
        // Six seconds is inside the twelve-second demo recording, so the seek must not end the
        // programme, as the last check confirms.
        controller->player()->seekTo(6000);
        QTRY_VERIFY_WITH_TIMEOUT(controller->player()->positionMs() >= 6000, 5000);
        QVERIFY(controller->isCatchup());
    }

    // A panel without the path form: the php form once, and it plays.
    void fallbackOnce() {
        // This fails the path form alone; the php form has its own switch, "timeshift.php", and
        // still answers.
        QVERIFY(m_provider->control({{"fail-action", "timeshift=404"}}));
        const ContentItem item = channel(true);
        const qint64 start = (QDateTime::currentSecsSinceEpoch() - 3600) / 60 * 60;
        PlayerController *controller = open(item, {{"Old panel", utc(start), utc(start + 900)}});
        QTRY_VERIFY_WITH_TIMEOUT(controller->player()->positionMs() > 500, 15000);
        const QList<QJsonObject> asked = archiveRequests();
        QVERIFY(asked.size() >= 2);
        QCOMPARE(asked.at(0).value("archive").toObject().value("form").toString(), QString("path"));
        QCOMPARE(asked.at(1).value("archive").toObject().value("form").toString(), QString("php"));
        // The path form must be asked exactly once: after the 404 the player stays with the php
        // form and doesn't alternate.
        int paths = 0;
        for (const QJsonObject &request : asked)
            paths += request.value("archive").toObject().value("form").toString() == "path";
        QCOMPARE(paths, 1);
        QVERIFY(controller->isCatchup());
    }

    // Refusals and failures of the archive: a message, the channel live, no storm of requests.
    void refusalGoesLive_data() {
        // A list of switches, because failing both address forms takes two of them.
        QTest::addColumn<Switches>("fault");
        QTest::addColumn<bool>("archiveChannel");
        QTest::addColumn<qint64>("ago");
        QTest::addColumn<QString>("message");
        // Only the path form is refused, yet failure is expected: a 403 doesn't lead to playing
        // the php form, unlike the 404 in fallbackOnce.
        QTest::newRow("403") << Switches{{"fail-action", "timeshift=403"}} << true << qint64(3600)
                             << "catchup_failed";
        QTest::newRow("500 on both forms")
            << Switches{{"fail-action", "timeshift=500"}, {"fail-action", "timeshift.php=500"}} << true
            << qint64(3600) << "catchup_failed";
        // No status ever comes back here, so it is the open timeout set in open() that ends the
        // attempt.
        QTest::newRow("silence") << Switches{{"silent-action", "timeshift"}} << true << qint64(3600)
                                 << "catchup_failed";
        QTest::newRow("404 on both forms")
            << Switches{{"fail-action", "timeshift=404"}, {"fail-action", "timeshift.php=404"}} << true
            << qint64(3600) << "catchup_failed";
        // The provider has no fault in this row. The programme lies 30 days back, which relies on
        // the demo channel keeping less than that.
        QTest::newRow("outside the window") << Switches{} << true << qint64(30 * 86400)
                                            << "catchup_outside_window";
        QTest::newRow("no archive") << Switches{} << false << qint64(3600) << "catchup_no_archive";
    }
    void refusalGoesLive() {
        QFETCH(Switches, fault);
        QFETCH(bool, archiveChannel);
        QFETCH(qint64, ago);
        QFETCH(QString, message);
        for (const auto &change : fault)
            QVERIFY(m_provider->control({change}));
        const ContentItem item = channel(archiveChannel);
        const qint64 start = (QDateTime::currentSecsSinceEpoch() - ago) / 60 * 60;
        PlayerController *controller = open(item, {{"Gone", utc(start), utc(start + 900)}});
        QTRY_VERIFY_WITH_TIMEOUT(!m_messages->isEmpty(), 15000);
        // The expected column holds a message id, translated here with the same language the
        // player uses, so the wording can change without touching the rows.
        QCOMPARE(m_messages->first().at(0).toString(), qtTrId(qPrintable(message)));
        QTRY_VERIFY_WITH_TIMEOUT(liveRequests(item) >= 1, 5000);
        // By the time the live stream has been requested, the archive state must already be gone.
        QVERIFY(!controller->isCatchup());
        QTRY_VERIFY_WITH_TIMEOUT(controller->player()->positionMs() > 0, 10000);
        QTest::qWait(1500); // time for a storm to show
        // Two is one request for each address form. Rows that are turned down before any address
        // is asked for pass with none.
        QVERIFY2(archiveRequests().size() <= 2, qPrintable(QString::number(archiveRequests().size())));
    }

    // Watch from the start on a live channel, and back to live.
    void fromTheStartAndBack() {
        const ContentItem item = channel(true);
        // open() isn't used because it always starts on a programme; here the channel has to be
        // playing live first.
        auto *controller = new PlayerController(VideoPlayer::Output::none, new QuietConnectivity, this);
        controller->setPlaybackStore(&m_store);
        controller->setRequest(PlaybackRequest(item, PlaybackRequest::Source::alone, std::nullopt,
                                               PlaybackRequest::Start::live));
        controller->start();
        QTRY_VERIFY_WITH_TIMEOUT(controller->player()->positionMs() > 0, 10000);
        // Begun ten minutes ago and lasting an hour, the programme is still on air when it is
        // watched from its start.
        const qint64 start = (QDateTime::currentSecsSinceEpoch() - 600) / 60 * 60;
        // Clearing the log drops the live request made by the opening playback, so the one counted
        // at the end can only come from after this point.
        m_provider->clearRequests();
        controller->watchFromStart("On air", start, start + 3600);
        QTRY_VERIFY_WITH_TIMEOUT(controller->isCatchup(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!archiveRequests().isEmpty(), 5000);
        QCOMPARE(qint64(archiveRequests().first().value("archive").toObject().value("startEpoch").toDouble()),
                 start);
        controller->goLive();
        // Checked without waiting: goLive() leaves the archive state before it returns, while the
        // live request may follow later.
        QVERIFY(!controller->isCatchup());
        QTRY_VERIFY_WITH_TIMEOUT(liveRequests(item) >= 1, 5000);
    }
};

// With Output::none there is no window, so a QCoreApplication is enough. The moc file is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
ORVINA_TEST_MAIN(QCoreApplication, TestCatchup)
#include "tst_catchup.moc"
