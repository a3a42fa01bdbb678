#include "player/streamrecovery.h"
#include "player/videoplayer.h"
#include "support/providerprocess.h"
#include "support/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <mpv/client.h>

namespace {
// mpv's own reading of one of its options or properties.
qint64 mpvInt(VideoPlayer &player, const char *name) {
    int64_t value = -1;
    mpv_get_property(player.sharedHandle().get(), name, MPV_FORMAT_INT64, &value);
    return value;
}

double mpvDouble(VideoPlayer &player, const char *name) {
    double value = -1;
    mpv_get_property(player.sharedHandle().get(), name, MPV_FORMAT_DOUBLE, &value);
    return value;
}

QVariantMap cacheState(VideoPlayer &player) {
    mpv_node node{};
    if (mpv_get_property(player.sharedHandle().get(), "demuxer-cache-state", MPV_FORMAT_NODE, &node) < 0)
        return {};
    QVariantMap map;
    if (node.format == MPV_FORMAT_NODE_MAP)
        for (int i = 0; i < node.u.list->num; ++i)
            map.insert(QString::fromUtf8(node.u.list->keys[i]), node.u.list->values[i].format);
    mpv_free_node_contents(&node);
    return map;
}

// Files under a folder, for "nothing was left behind".
QStringList filesUnder(const QString &folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Within a second of what the wall clock says; pausing, seeking and going live are asynchronous.
bool near(double actual, double expected, double tolerance = 1.2) {
    return std::abs(actual - expected) <= tolerance;
}
} // namespace

// Pausing and rewinding a live channel on libmpv's own back buffer, against the demo provider. The
// provider sends a channel's file as fast as it can, not in real time: the whole stream is in the
// cache within a moment. What is "live" is then the wall clock from the first picture (never past
// what arrived), which is what these checks measure: a pause of three seconds is three seconds behind
// live although thirty more seconds of the file are already cached.
class TestTimeShift : public QObject {
    Q_OBJECT
    QTemporaryDir m_media;
    std::unique_ptr<testsupport::ProviderProcess> m_provider;
    QString m_liveUrl;

private slots:
    void initTestCase() {
        // The shared media's live file is 12 s: too short to rewind 10 s after playing for a while.
        QProcess ffmpeg;
        const QString arguments = QStringLiteral(
            "-hide_banner -loglevel error -nostdin -y -f lavfi -i testsrc2=size=320x180:rate=25:duration=40 "
            "-f lavfi -i sine=frequency=440:sample_rate=48000:duration=40 -c:v libx264 -preset ultrafast "
            "-pix_fmt yuv420p -g 25 -c:a aac -b:a 64k -f mpegts");
        ffmpeg.start(QStringLiteral("ffmpeg"), arguments.split(QLatin1Char(' '))
                                                   << m_media.filePath("live.ts"));
        if (!ffmpeg.waitForStarted(5000))
            QSKIP("ffmpeg is not available to make the live stream");
        QVERIFY(ffmpeg.waitForFinished(60000));
        QCOMPARE(ffmpeg.exitCode(), 0);
        m_provider = std::make_unique<testsupport::ProviderProcess>(
            QStringList{"--generate", "50", "--media", m_media.path()});
        QVERIFY2(m_provider->isRunning(), qPrintable(m_provider->errorString()));
        m_liveUrl = m_provider->baseUrl() + "/live/demo/demo/3.ts";
    }

    // Pause, resume where paused, ten seconds back, back to live: the figure behind live follows.
    void pauseRewindAndBackToLive() {
        VideoPlayer player(VideoPlayer::Output::none);
        player.setLiveWindowMinutes(1);
        // The recovery watches the same player, quick to call a stall.
        StreamRecovery recovery(&player);
        recovery.setLive(true);
        recovery.setStallTimeoutMs(1000);
        QSignalSpy failed(&recovery, &StreamRecovery::failed);
        QSignalSpy started(&player, &VideoPlayer::firstFrameShown);
        player.openMedia({m_liveUrl, 0, true});
        QVERIFY(started.wait(10000));
        QVERIFY(player.timeShiftAvailable());

        // Playing along: live, although the provider has sent far more than was shown.
        QVERIFY(QTest::qWaitFor([&] { return player.positionSeconds() >= 11; }, 20000));
        QVERIFY2(player.liveBehindSeconds() < 1.5, qPrintable(QString::number(player.liveBehindSeconds())));
        QVERIFY(!player.timeShifted());
        QVERIFY(player.liveWindowSeconds() >= 10);

        player.pause();
        QVERIFY(QTest::qWaitFor([&] { return player.paused(); }, 2000));
        const double pausedAt = player.positionSeconds();
        QTest::qWait(4000);
        QVERIFY2(near(player.liveBehindSeconds(), 4),
                 qPrintable(QString::number(player.liveBehindSeconds())));
        QVERIFY(player.timeShifted());
        QVERIFY(near(player.positionSeconds(), pausedAt, 0.1));
        // Paused is not stalled: the stream is still open and nothing ended.
        QVERIFY(!player.buffering());
        QVERIFY(!player.completed());
        QCOMPARE(failed.count(), 0);

        // Resumes where it stopped, and stays as far behind.
        player.play();
        QVERIFY(QTest::qWaitFor([&] { return player.positionSeconds() > pausedAt + 1; }, 5000));
        QVERIFY2(player.positionSeconds() < pausedAt + 2,
                 qPrintable(QString::number(player.positionSeconds())));
        QVERIFY2(near(player.liveBehindSeconds(), 4),
                 qPrintable(QString::number(player.liveBehindSeconds())));

        const double before = player.positionSeconds();
        const double behindBefore = player.liveBehindSeconds();
        player.seekBy(-10000);
        QVERIFY(QTest::qWaitFor([&] { return player.positionSeconds() < before - 5; }, 5000));
        QTest::qWait(500);
        QVERIFY2(near(player.liveBehindSeconds(), behindBefore + 10),
                 qPrintable(QStringLiteral("%1 -> %2").arg(behindBefore).arg(player.liveBehindSeconds())));

        // Forward past live is live, not beyond it.
        player.seekBy(60000);
        QVERIFY(QTest::qWaitFor([&] { return !player.timeShifted(); }, 5000));
        QTest::qWait(500);
        QVERIFY2(player.liveBehindSeconds() < 1.5, qPrintable(QString::number(player.liveBehindSeconds())));

        // "Live" from a pause: back to the edge, playing.
        player.pause();
        QVERIFY(QTest::qWaitFor([&] { return player.timeShifted(); }, 6000));
        player.jumpToLive();
        QVERIFY(QTest::qWaitFor([&] { return !player.timeShifted() && !player.paused(); }, 5000));
        QTest::qWait(500);
        QVERIFY2(player.liveBehindSeconds() < 1.5, qPrintable(QString::number(player.liveBehindSeconds())));
        QCOMPARE(failed.count(), 0);
    }

    // Rewinding stops at the oldest second kept; the window reported is what can be reached.
    void rewindStopsAtTheWindow() {
        VideoPlayer player(VideoPlayer::Output::none);
        player.setLiveWindowMinutes(1);
        QSignalSpy started(&player, &VideoPlayer::firstFrameShown);
        player.openMedia({m_liveUrl, 0, true});
        QVERIFY(started.wait(10000));
        QVERIFY(QTest::qWaitFor([&] { return player.positionSeconds() >= 5; }, 10000));
        player.seekBy(-600000);
        QVERIFY(QTest::qWaitFor([&] { return player.positionSeconds() < 1; }, 5000));
        QTest::qWait(300);
        QVERIFY(player.timeShifted());
        QVERIFY2(
            near(player.liveBehindSeconds(), player.liveWindowSeconds(), 0.6),
            qPrintable(
                QStringLiteral("%1 / %2").arg(player.liveBehindSeconds()).arg(player.liveWindowSeconds())));
    }

    // The back buffer is the live channel's alone and in memory: a film opened next has the usual
    // cache again, and no cache file was written anywhere.
    void filmsKeepTheirCacheAndNothingIsLeft() {
        const QString cacheFolders[] = {
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)};
        QHash<QString, QStringList> before;
        for (const QString &folder : cacheFolders)
            before[folder] = filesUnder(folder);

        auto player = std::make_unique<VideoPlayer>(VideoPlayer::Output::none);
        player->setLiveWindowMinutes(30);
        QSignalSpy started(player.get(), &VideoPlayer::firstFrameShown);
        player->openMedia({m_liveUrl, 0, true});
        QVERIFY(started.wait(10000));
        // Once the channel's rate is measured the limits follow it; mpv takes the new ones a moment later.
        QTRY_COMPARE(mpvInt(*player, "demuxer-max-bytes"), player->liveBufferBytes());
        QTRY_COMPARE(mpvInt(*player, "demuxer-max-back-bytes"), player->backBufferBytes());
        QVERIFY(player->backBufferBytes() <= player->liveBufferBytes());
        QVERIFY(player->liveBufferBytes() >= 16 << 20);
        QVERIFY(mpvDouble(*player, "cache-secs") >= 30 * 60);
        // mpv names the size of its cache file only when it keeps one.
        const QVariantMap state = cacheState(*player);
        QVERIFY(state.contains("seekable-ranges"));
        QVERIFY(!state.contains("file-cache-bytes"));

        const QString film = testsupport::ProviderProcess::mediaDir() + "/film-1.mkv";
        player->openMedia({QUrl::fromLocalFile(film).toString(), 0});
        QVERIFY(started.wait(10000));
        QVERIFY(!player->timeShiftAvailable());
        QCOMPARE(mpvInt(*player, "demuxer-max-bytes"), qint64(32) << 20);
        QVERIFY(mpvInt(*player, "demuxer-max-back-bytes") < player->liveBufferBytes());

        player.reset();
        for (const QString &folder : cacheFolders)
            QCOMPARE(filesUnder(folder), before[folder]);
    }

    // Without a window a live channel is played as before: nothing kept, no rewinding.
    void noWindowNoTimeShift() {
        VideoPlayer player(VideoPlayer::Output::none);
        player.setLiveWindowMinutes(0);
        QSignalSpy started(&player, &VideoPlayer::firstFrameShown);
        player.openMedia({m_liveUrl, 0, true});
        QVERIFY(started.wait(10000));
        QVERIFY(!player.timeShiftAvailable());
        QCOMPARE(mpvInt(player, "demuxer-max-bytes"), qint64(32) << 20);
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestTimeShift)
#include "tst_timeshift.moc"
