#include "core/appstate.h"
#include "core/servicelocator.h"
#include "i18n/apptranslations.h"
#include "player/connectivitymonitor.h"
#include "player/nextup.h"
#include "player/playercontroller.h"
#include "player/streamrecovery.h"
#include "prefs/userpreferences.h"
#include "store/appdatabase.h"
#include "support/providerprocess.h"
#include "support/testmain.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QUrl>

using Switches = QList<QPair<QString, QString>>;

namespace {
class QuietConnectivity : public ConnectivityMonitor {
public:
    bool queryOnline() const override { return true; }
    void start() override {}
};

ContentItem m3uEntry(const QString &id, const QString &url, ContentType type, const QString &tvgId = {}) {
    M3uItem item;
    item.id = "entry-" + id;
    item.playlistId = "m3u_recovery";
    item.url = url;
    item.contentType = type;
    item.name = "Channel " + id;
    if (!tvgId.isEmpty())
        item.tvgId = tvgId;
    return ContentItem(id, *item.name, "", type, {.m3uItem = item});
}

// Frames advance: two looks at the position, a moment apart, differ.
bool advancing(VideoPlayer *player) {
    const qint64 before = player->positionMs();
    return QTest::qWaitFor([&] { return player->positionMs() > before + 200; }, 5000);
}
} // namespace

// Streams that fail, break off, end or stall come back by themselves, against the demo provider's
// fault switches, with libmpv and no picture.
class TestStreamRecovery : public QObject {
    Q_OBJECT
    std::unique_ptr<AppDatabase> m_db;
    std::unique_ptr<testsupport::ProviderProcess> m_provider;

    PlayerController *open(const ContentItem &item, std::optional<QList<ContentItem>> queue = {}) {
        auto *controller = new PlayerController(VideoPlayer::Output::none, new QuietConnectivity, this);
        controller->setInputContentItem(item);
        controller->setInputQueue(queue);
        controller->start();
        return controller;
    }
    QString url(const QString &path) const { return m_provider->baseUrl() + path; }
    // Arrival times of the requests for one path since the last clear.
    QList<qint64> requestTimes(const QString &path) {
        QList<qint64> times;
        for (const QJsonValue &request : m_provider->requests()) {
            const QJsonObject object = request.toObject();
            if (object.value("path").toString() == path)
                times.append(qint64(object.value("atMs").toDouble()));
        }
        return times;
    }

private slots:
    void initTestCase() {
        AppTranslations::apply(QStringLiteral("en"));
        m_db = std::make_unique<AppDatabase>(testsupport::isolatedHome().filePath("recovery.sqlite"));
        ServiceLocator::registerSingleton<AppDatabase>(m_db.get());
        AppState::instance().setCurrentPlaylist(
            Playlist{"m3u_recovery", "Recovery", PlaylistType::m3u, {}, {}, {}, QDateTime::currentDateTime()});
        m_provider = std::make_unique<testsupport::ProviderProcess>(
            QStringList{"--generate", "50", "--media", testsupport::ProviderProcess::mediaDir()});
        QVERIFY2(m_provider->isRunning(), qPrintable(m_provider->errorString()));
    }
    void init() {
        m_provider->resetFaults();
        m_provider->clearRequests();
    }
    void cleanup() { qDeleteAll(findChildren<PlayerController *>(Qt::FindDirectChildrenOnly)); }

    void delays_data() {
        QTest::addColumn<int>("attempt");
        QTest::addColumn<int>("delay");
        QTest::newRow("first") << 1 << 500;
        QTest::newRow("second") << 2 << 1000;
        QTest::newRow("third") << 3 << 2000;
        QTest::newRow("fourth") << 4 << 4000;
        QTest::newRow("fifth") << 5 << 8000;
        QTest::newRow("far on, no giving up") << 400 << 8000;
    }
    void delays() {
        QFETCH(int, attempt);
        QFETCH(int, delay);
        QCOMPARE(StreamRecovery::delayFor(attempt), delay);
    }

    // A live channel comes back playing (never paused) once the provider answers again; the attempts
    // are spaced as planned and one at a time.
    void liveChannelComesBack_data() {
        QTest::addColumn<Switches>("fault");
        QTest::addColumn<int>("failuresBeforeHealing");
        QTest::newRow("500 on open") << Switches{{"fail-action", "live=500"}} << 3;
        QTest::newRow("body dropped") << Switches{{"drop-action", "live"}} << 1;
        QTest::newRow("silence") << Switches{{"silent-action", "live"}} << 2;
        QTest::newRow("stream ends") << Switches{} << 1;
    }
    void liveChannelComesBack() {
        QFETCH(Switches, fault);
        QFETCH(int, failuresBeforeHealing);
        const QString path = "/live/demo/demo/3.ts";
        if (!fault.isEmpty())
            QVERIFY(m_provider->control(fault));
        PlayerController *controller = open(m3uEntry("3", url(path), ContentType::liveStream));
        StreamRecovery *recovery = controller->recovery();
        recovery->setOpenTimeoutMs(1500);
        recovery->setStallTimeoutMs(1500);
        QSignalSpy failures(recovery, &StreamRecovery::failed);
        QSignalSpy recovered(recovery, &StreamRecovery::recovered);
        // The demo stream ends after 12 seconds; the other faults show far sooner.
        QTRY_VERIFY_WITH_TIMEOUT(failures.size() >= failuresBeforeHealing, 30000);
        QVERIFY(recovery->recovering());
        QVERIFY(!recovery->reasonText().isEmpty());
        m_provider->resetFaults();
        QVERIFY(recovered.wait(15000));
        QVERIFY(!recovery->recovering());
        QCOMPARE(recovery->attempt(), 0);
        VideoPlayer *player = controller->player();
        QTRY_VERIFY2_WITH_TIMEOUT(player->isPlaying(),
                                  qPrintable(QString("paused %1 user %2 completed %3 buffering %4")
                                                 .arg(player->paused())
                                                 .arg(player->userPaused())
                                                 .arg(player->completed())
                                                 .arg(player->buffering())),
                                  5000);
        QVERIFY(!player->paused());
        QVERIFY(advancing(player));

        // Each reopening waited its step after the failure before it (the failing request itself
        // came first), and only one request was out at a time.
        const QList<qint64> times = requestTimes(path);
        QVERIFY2(times.size() >= failuresBeforeHealing + 1, qPrintable(QString::number(times.size())));
        if (fault.value(0).first == "fail-action") {
            for (int i = 1; i < failuresBeforeHealing; ++i) {
                const qint64 gap = times[i] - times[i - 1];
                QVERIFY2(gap >= StreamRecovery::delayFor(i) - 50,
                         qPrintable(QString("attempt %1 after %2 ms").arg(i).arg(gap)));
                QVERIFY2(gap < StreamRecovery::delayFor(i) + 2500,
                         qPrintable(QString("attempt %1 after %2 ms").arg(i).arg(gap)));
            }
        }
    }

    // Pause is the viewer's alone: a reopening keeps a paused player paused, and a new channel plays.
    void pauseSurvivesRecoveryOnly() {
        const QList<ContentItem> queue{m3uEntry("1", url("/live/demo/demo/1.ts"), ContentType::liveStream),
                                       m3uEntry("2", url("/live/demo/demo/2.ts"), ContentType::liveStream)};
        PlayerController *controller = open(queue[0], queue);
        VideoPlayer *player = controller->player();
        QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
        player->pause();
        QTRY_VERIFY(player->paused());
        QSignalSpy restarted(player, &VideoPlayer::playbackRestarted);
        controller->recovery()->retryNow();
        QVERIFY(restarted.wait(10000));
        QTest::qWait(300);
        QVERIFY(player->paused());
        controller->changeChannel(1);
        QTRY_COMPARE(controller->currentItemIndex(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
        QVERIFY(advancing(player));
    }

    // Play on a player whose stream failed asks for an attempt at once instead of doing nothing.
    void playAfterFailureTriesAtOnce() {
        QVERIFY(m_provider->control({{"fail-action", "live=503"}}));
        PlayerController *controller = open(m3uEntry("4", url("/live/demo/demo/4.ts"), ContentType::liveStream));
        StreamRecovery *recovery = controller->recovery();
        QSignalSpy failures(recovery, &StreamRecovery::failed);
        QTRY_VERIFY_WITH_TIMEOUT(failures.size() >= 4, 20000); // waiting 4 s now, then 8
        m_provider->resetFaults();
        QVERIFY(recovery->retryPending());
        QSignalSpy reopened(recovery, &StreamRecovery::reopenRequested);
        QSignalSpy recovered(recovery, &StreamRecovery::recovered);
        controller->player()->play();
        QCOMPARE(reopened.size(), 1); // at once, not at the end of the wait
        QVERIFY(!recovery->retryPending());
        QVERIFY(recovered.wait(10000));
        QVERIFY(controller->player()->isPlaying());
    }

    // A film whose first open is refused plays once the provider is healthy, from its start.
    void filmOpensOnceTheProviderIsHealthy() {
        QVERIFY(m_provider->control({{"fail-action", "movie=500"}}));
        PlayerController *controller = open(m3uEntry("40", url("/movie/demo/demo/40.mkv"), ContentType::vod));
        StreamRecovery *recovery = controller->recovery();
        QSignalSpy failures(recovery, &StreamRecovery::failed);
        QTRY_VERIFY_WITH_TIMEOUT(failures.size() >= 2, 10000);
        QCOMPARE(recovery->lastFailure(), StreamRecovery::Failure::unreachable);
        QCOMPARE(controller->player()->playlistIndex(), 0); // nothing moved on to another entry
        m_provider->resetFaults();
        QTRY_VERIFY_WITH_TIMEOUT(controller->player()->isPlaying(), 10000);
        QVERIFY(advancing(controller->player()));
        QVERIFY(controller->player()->positionMs() < 10000);
    }

    // A film whose connection breaks off goes on from where it was, never from its start.
    void filmGoesOnAfterADrop() {
        QVERIFY(m_provider->control({{"drop-action", "movie"}}));
        PlayerController *controller = open(m3uEntry("41", url("/movie/demo/demo/41.mkv"), ContentType::vod));
        VideoPlayer *player = controller->player();
        qint64 furthest = 0;
        bool wentBack = false;
        connect(player, &VideoPlayer::positionChanged, this, [&](qint64 position) {
            wentBack = wentBack || position < furthest - 1500;
            furthest = std::max(furthest, position);
        });
        QTRY_VERIFY_WITH_TIMEOUT(furthest >= 22000, 45000); // past the half the first answer carried
        QVERIFY(!wentBack);
    }

    // A channel listed twice under one guide id: the first address is refused, the second plays, and
    // the viewer is told which one plays.
    void failingChannelGivesWayToItsVariant() {
        const QList<ContentItem> queue{
            m3uEntry("a", url("/nowhere/7.ts"), ContentType::liveStream, "news.tv"),
            m3uEntry("other", url("/live/demo/demo/8.ts"), ContentType::liveStream, "sport.tv"),
            m3uEntry("b", url("/live/demo/demo/7.ts"), ContentType::liveStream, "news.tv")};
        PlayerController *controller = open(queue[0], queue);
        QSignalSpy messages(controller, &PlayerController::snackMessage);
        QTRY_COMPARE_WITH_TIMEOUT(controller->currentItemIndex(), 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(controller->player()->isPlaying(), 10000);
        QTRY_VERIFY(!controller->recovery()->recovering());
        QVERIFY(!messages.isEmpty());
        QCOMPARE(messages.first().at(0).toString(), QString("Now playing Channel b"));
        QCOMPARE(requestTimes("/live/demo/demo/8.ts").size(), 0); // another channel is no variant
    }

    // What follows an item by itself, by the viewer's choice, and the countdown before it.
    void nextItemByChoice_data() {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("advances");
        QTest::newRow("episode, default") << "episodes" << int(ContentType::series) << true;
        QTest::newRow("film, default") << "episodes" << int(ContentType::vod) << false;
        QTest::newRow("film, all") << "all" << int(ContentType::vod) << true;
        QTest::newRow("episode, off") << "off" << int(ContentType::series) << false;
    }
    void nextItemByChoice() {
        QFETCH(QString, policy);
        QFETCH(int, type);
        QFETCH(bool, advances);
        UserPreferences::setAutoPlayNext(policy);
        const QString media = testsupport::ProviderProcess::mediaDir();
        // Ids of this row only: a row must not resume where an earlier one left off.
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        const QList<ContentItem> queue{
            m3uEntry(row + "1", QUrl::fromLocalFile(media + "/film-1.mkv").toString(), ContentType(type)),
            m3uEntry(row + "2", QUrl::fromLocalFile(media + "/film-2.mkv").toString(), ContentType(type))};
        PlayerController *controller = open(queue[0], queue);
        VideoPlayer *player = controller->player();
        QSignalSpy restarted(player, &VideoPlayer::playbackRestarted);
        QVERIFY(restarted.wait(10000));
        player->seekTo(24000);
        NextUp *nextUp = controller->nextUp();
        if (advances) {
            QTRY_VERIFY_WITH_TIMEOUT(nextUp->active(), 5000);
            QVERIFY2(nextUp->secondsLeft() > 0 && nextUp->secondsLeft() <= 7,
                     qPrintable(QString::number(nextUp->secondsLeft())));
            QCOMPARE(nextUp->title(), "Channel " + row + "2");
        }
        QTRY_VERIFY_WITH_TIMEOUT(player->completed() || controller->currentItemIndex() == 1, 15000);
        if (advances) {
            QTRY_COMPARE(controller->currentItemIndex(), 1);
            QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
        } else {
            QTest::qWait(500);
            QCOMPARE(controller->currentItemIndex(), 0);
            QVERIFY(!nextUp->active());
        }
        UserPreferences::setAutoPlayNext("episodes");
    }

    // Play now starts the next one at once; Cancel keeps the current one to its end.
    void countdownAnswersItsButtons() {
        const QString media = testsupport::ProviderProcess::mediaDir();
        const QList<ContentItem> queue{
            m3uEntry("s1", QUrl::fromLocalFile(media + "/film-1.mkv").toString(), ContentType::series),
            m3uEntry("s2", QUrl::fromLocalFile(media + "/film-2.mkv").toString(), ContentType::series),
            m3uEntry("s3", QUrl::fromLocalFile(media + "/film-1.mkv").toString(), ContentType::series)};
        PlayerController *controller = open(queue[0], queue);
        VideoPlayer *player = controller->player();
        NextUp *nextUp = controller->nextUp();
        QSignalSpy started(player, &VideoPlayer::playbackRestarted);
        QVERIFY(started.wait(10000));
        player->seekTo(15000);
        QTRY_VERIFY_WITH_TIMEOUT(nextUp->active(), 5000);
        QSignalSpy restarted(player, &VideoPlayer::playbackRestarted);
        nextUp->playNow();
        QTRY_COMPARE(controller->currentItemIndex(), 1);
        QVERIFY(!nextUp->active());
        QCOMPARE(nextUp->title(), QString("Channel s3"));
        QVERIFY(restarted.wait(10000)); // the next one has started: a seek now is its own
        player->seekTo(26000);
        QTRY_VERIFY_WITH_TIMEOUT(nextUp->active(), 5000);
        nextUp->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(player->completed(), 10000);
        QTest::qWait(500);
        QCOMPARE(controller->currentItemIndex(), 1);
        QVERIFY(!nextUp->active());
    }

    void cleanupTestCase() {
        qDeleteAll(findChildren<PlayerController *>(Qt::FindDirectChildrenOnly));
        ServiceLocator::unregister<AppDatabase>();
        m_db.reset();
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestStreamRecovery)
#include "tst_streamrecovery.moc"
