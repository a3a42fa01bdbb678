// orvina-bench timeshift: pausing and rewinding a live channel on libmpv's own back buffer.
//
// - Seek back 10 s inside the kept window: from the request to the playback restart at the target (the
//   picture at the new place is decoded; no window), beside bare libmpv with the same cache options doing
//   the same relative seek on the same address in the same run. Goal: under 150 ms.
// - Memory: peak resident size while a 5 Mbit/s channel fills the window, beside the bound the player
//   configured for it (the window's bytes at the channel's rate, ahead of the picture and behind it
//   together).
//
// The demo provider sends a channel's file as fast as it can: the window fills in seconds rather than
// minutes, which is the worst case for memory, not a kinder one. A short window keeps the file small.
//
//     build/bin/orvina-bench timeshift [--rounds 7] [--minutes 1]
#include "benchcommand.h"
#include "benchtiming.h"
#include "demoprovider_bench.h"
#include "player/videoplayer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <mpv/client.h>

namespace {
using namespace benchtiming;

bool spinUntil(const std::function<bool()> &done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 where there is none.
qint64 statusKiB(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

double cachedSeconds(VideoPlayer &player) {
    double seconds = 0;
    mpv_get_property(player.sharedHandle().get(), "demuxer-cache-duration", MPV_FORMAT_DOUBLE, &seconds);
    return seconds;
}

// Bare libmpv with the cache options the player gives a live channel: plays `playSecs`, then each round
// seeks 10 s back and times the playback restart, and goes forward again.
std::vector<double> bareSeekBackMs(const QString &url, const QString &cacheOptions, int rounds) {
    mpv_handle *mpv = mpv_create();
    for (const char *option : {"vo=null", "ao=null", "ytdl=no", "idle=yes", "keep-open=yes"}) {
        const QByteArray pair(option);
        const int at = pair.indexOf('=');
        mpv_set_option_string(mpv, pair.left(at).constData(), pair.mid(at + 1).constData());
    }
    mpv_initialize(mpv);
    const QByteArray address = url.toUtf8(), options = cacheOptions.toUtf8();
    const char *load[] = {"loadfile", address.constData(), "replace", options.constData(), nullptr};
    mpv_command(mpv, load);
    auto waitRestart = [&](int timeoutMs) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs)
            if (mpv_wait_event(mpv, 0.1)->event_id == MPV_EVENT_PLAYBACK_RESTART)
                return true;
        return false;
    };
    std::vector<double> times;
    if (waitRestart(10000)) {
        QElapsedTimer playing;
        playing.start();
        while (playing.elapsed() < 12000)
            mpv_wait_event(mpv, 0.1);
        for (int round = 0; round < rounds; ++round) {
            // Precise, as the player's own seeks are.
            const char *back[] = {"seek", "-10", "relative+exact", nullptr};
            QElapsedTimer clock;
            clock.start();
            mpv_command(mpv, back);
            if (!waitRestart(5000))
                break;
            times.push_back(clock.nsecsElapsed() / 1e6);
            const char *forward[] = {"seek", "10", "relative+exact", nullptr};
            mpv_command(mpv, forward);
            waitRestart(5000);
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 500)
                mpv_wait_event(mpv, 0.05);
        }
    }
    mpv_terminate_destroy(mpv);
    return times;
}

int run(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOption({"rounds", "Seeks back per side.", "n", "7"});
    parser.addOption({"minutes", "The time shift window in minutes.", "m", "1"});
    parser.process(QStringList{"timeshift"} + arguments);
    const int rounds = std::max(1, parser.value("rounds").toInt());
    const int minutes = std::max(1, parser.value("minutes").toInt());

    // A 5 Mbit/s channel somewhat longer than the window: noise keeps the encoder at its rate.
    QTemporaryDir media;
    const int seconds = minutes * 60 + 40;
    QProcess ffmpeg;
    const QString encode =
        QStringLiteral(
            "-hide_banner -loglevel error -nostdin -y -f lavfi -i testsrc2=size=640x360:rate=25:duration=%1 "
            "-f lavfi -i sine=frequency=440:sample_rate=48000:duration=%1 -vf noise=alls=40:allf=t+u "
            "-c:v libx264 -preset ultrafast -b:v 5M -minrate 5M -maxrate 5M -bufsize 2M -g 50 "
            "-pix_fmt yuv420p -c:a aac -b:a 128k -f mpegts")
            .arg(seconds);
    ffmpeg.start(QStringLiteral("ffmpeg"), encode.split(QLatin1Char(' ')) << media.filePath("live.ts"));
    if (!ffmpeg.waitForStarted(5000) || !ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0) {
        std::fprintf(stderr, "ffmpeg could not make the channel\n");
        return 1;
    }
    const double megabits = QFileInfo(media.filePath("live.ts")).size() * 8.0 / seconds / 1e6;

    QProcess provider;
    const QString base = startDemoProvider(
        provider, {"--user", "demo", "--password", "demo", "--generate", "50", "--media", media.path()});
    if (base.isEmpty()) {
        std::fprintf(stderr, "the demo provider did not start\n");
        return 1;
    }
    const QString url = base + QStringLiteral("/live/demo/demo/3.ts");

    qputenv("ORVINA_AUDIO_OUTPUT", "null");
    const qint64 rssBefore = statusKiB("VmRSS");
    VideoPlayer player(VideoPlayer::Output::none);
    player.setLiveWindowMinutes(minutes);
    player.openMedia({url, 0, true});
    if (!spinUntil([&] { return player.lastOpenToFirstFrameMs() >= 0; }, 10000)) {
        std::fprintf(stderr, "the channel did not start\n");
        return 1;
    }
    const qint64 configured = player.liveBufferBytes();
    // libmpv's own start (threads, decoders) is not the window's.
    const qint64 rssPlaying = statusKiB("VmRSS");
    // The window fills: the provider's file is read ahead up to the window, then plays into the back buffer.
    qint64 peakRss = 0;
    spinUntil(
        [&] {
            peakRss = std::max(peakRss, statusKiB("VmRSS"));
            return cachedSeconds(player) >= minutes * 60 - 5;
        },
        120000);
    const double filledSecs = cachedSeconds(player);
    spinUntil([&] { return player.positionSeconds() >= 12; }, 30000);

    std::vector<double> ours;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        bool restarted = false;
        auto connection =
            QObject::connect(&player, &VideoPlayer::playbackRestarted, [&] { restarted = true; });
        clock.start();
        player.seekBy(-10000);
        const bool ok = spinUntil([&] { return restarted; }, 5000);
        QObject::disconnect(connection);
        if (!ok)
            break;
        ours.push_back(clock.nsecsElapsed() / 1e6);
        restarted = false;
        connection = QObject::connect(&player, &VideoPlayer::playbackRestarted, [&] { restarted = true; });
        player.jumpToLive();
        spinUntil([&] { return restarted; }, 5000);
        QObject::disconnect(connection);
        spinUntil([] { return false; }, 500);
        peakRss = std::max(peakRss, statusKiB("VmRSS"));
    }
    const qint64 peakHwm = statusKiB("VmHWM");
    const qint64 bytesAtEnd = player.liveBufferBytes();
    const qint64 backAtEnd = player.backBufferBytes();

    const QString options = QStringLiteral("cache=yes,cache-on-disk=no,demuxer-seekable-cache=yes,"
                                           "demuxer-max-bytes=%1,demuxer-max-back-bytes=%1,cache-secs=%2")
                                .arg(configured)
                                .arg(minutes * 60);
    const std::vector<double> floor = bareSeekBackMs(url, options, rounds);
    provider.terminate();
    provider.waitForFinished(3000);

    std::printf("channel: %.2f Mbit/s MPEG-TS, window %d min; demuxer cache %.0f s when filled\n", megabits,
                minutes, filledSecs);
    std::printf("seek back 10 s to playback restart (median of %zu): ours %.1f ms, bare libmpv %.1f ms "
                "(goal: under 150 ms)\n",
                ours.size(), median(ours), median(floor));
    std::printf(
        "memory: resident %.1f MiB before opening, %.1f MiB at the first picture, peak %.1f MiB while "
        "filling and seeking (process high-water mark %.1f MiB); the window's growth %.1f MiB\n",
        rssBefore / 1024.0, rssPlaying / 1024.0, peakRss / 1024.0, peakHwm / 1024.0,
        (peakRss - rssPlaying) / 1024.0);
    std::printf(
        "bound as configured: the window's bytes %.1f MiB at opening, %.1f MiB once the rate was "
        "measured, shared by what is ahead of the picture and the back buffer (%.1f MiB of it at the end)\n",
        configured / 1048576.0, bytesAtEnd / 1048576.0, backAtEnd / 1048576.0);
    return ours.empty() || floor.empty() ? 1 : 0;
}
} // namespace

ORVINA_BENCH_COMMAND("timeshift", run);
