#include "videoplayer.h"

#include "mpvnode.h"
#include "subtitleconfiguration.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QVariantMap>
#include <QtGlobal>
#include <algorithm>
#include <clocale>
#include <cmath>

namespace {
// Network protocols a stream, and the playlists inside it, may use.
const char *const kProtocolWhitelist = "udp,rtp,tcp,tls,data,file,http,https,crypto";

void setOptionString(mpv_handle *mpv, const char *name, const QByteArray &value) {
    if (mpv_set_option_string(mpv, name, value.constData()) < 0)
        qWarning("mpv refused option %s", name);
}

// A live stream lags its source by a second or two of network buffer anyway: only more than this
// counts as watching behind live.
constexpr double kShiftedAfterSecs = 3.0;
// Back to live lands this far before the newest packet received, so playback does not starve at once.
constexpr double kLiveEdgeMarginSecs = 1.0;
// The rate the back buffer is sized for until the channel's own rate is measured (5 Mbit/s).
constexpr double kPlanningBytesPerSecond = 5e6 / 8;
// Seconds of buffered media before the measured rate is trusted.
constexpr double kRateSampleSecs = 10.0;
// A very rich channel gets a shorter window rather than more of the machine's memory.
constexpr qint64 kMaxLiveBufferBytes = qint64(1536) << 20;
constexpr qint64 kMinLiveBufferBytes = qint64(16) << 20;
constexpr int kLiveTickMs = 250;

qint64 bufferBytesFor(double windowSecs, double bytesPerSecond) {
    // A tenth more than the window: packet overhead, and a rate that varies.
    return std::clamp(qint64(windowSecs * bytesPerSecond * 1.1), kMinLiveBufferBytes, kMaxLiveBufferBytes);
}

QString mpvColor(const QColor &color) {
    // mpv reads #AARRGGBB.
    return QStringLiteral("#%1%2%3%4")
        .arg(color.alpha(), 2, 16, QLatin1Char('0'))
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'));
}
bool g_keepSpare = false;
QPointer<VideoPlayer> g_spare;
// Long enough for the window's first frames at start, and for a closed player's threads to wind down.
constexpr int kSpareDelayMs = 500;

void makeSpareLater() {
    if (!QCoreApplication::instance() || QCoreApplication::closingDown())
        return;
    QTimer::singleShot(kSpareDelayMs, QCoreApplication::instance(), [] {
        if (g_keepSpare && !g_spare)
            g_spare = new VideoPlayer(VideoPlayer::Output::video, QCoreApplication::instance());
    });
}
} // namespace

void VideoPlayer::keepSpare(bool keep) {
    g_keepSpare = keep;
    if (keep)
        makeSpareLater();
    else
        delete g_spare;
}

VideoPlayer *VideoPlayer::make(Output output, QObject *parent) {
    if (output != Output::video || !g_spare)
        return new VideoPlayer(output, parent);
    VideoPlayer *player = g_spare;
    g_spare = nullptr;
    player->setParent(parent);
    return player;
}

VideoPlayer::VideoPlayer(Output output, QObject *parent) : MediaSessionPlayer(parent), m_output(output) {
    // libmpv refuses to start, or misreads numbers, unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");
    m_mpv = mpv_create();
    if (!m_mpv)
        qFatal("The video library could not be created");
    m_handle = std::shared_ptr<mpv_handle>(m_mpv, [](mpv_handle *h) { mpv_terminate_destroy(h); });

    const bool video = output == Output::video;
    setOptionString(m_mpv, "vo", video ? "libmpv" : "null");
    setOptionString(m_mpv, "hwdec", video ? "auto-safe" : "no");
    const QByteArray audioOutput = qgetenv("ORVINA_AUDIO_OUTPUT");
    if (!audioOutput.isEmpty())
        setOptionString(m_mpv, "ao", audioOutput);
    setOptionString(m_mpv, "ytdl", "no");
    setOptionString(m_mpv, "idle", "yes");
    // The last file stays open at its end, so the end of a live stream shows as eof-reached.
    setOptionString(m_mpv, "keep-open", "yes");
    setOptionString(m_mpv, "demuxer-max-bytes", "32MiB");
    // A provider that stops answering is noticed in seconds, not after the library's minute.
    setOptionString(m_mpv, "network-timeout", "10");
    // Half a second of a live stream tells its tracks; the library's default of five seconds costs an
    // HLS channel two more segments before its first picture on every zap. Streams that show up later
    // in MPEG-TS or HLS are still added when they appear.
    setOptionString(m_mpv, "demuxer-lavf-analyzeduration", "0.5");
    setOptionString(m_mpv, "audio-client-name", "Orvina");
    setOptionString(m_mpv, "input-default-bindings", "no");
    setOptionString(m_mpv, "osc", "no");
    {
        MpvNodeBuilder whitelist(
            QVariantMap{{QStringLiteral("protocol_whitelist"), QString::fromLatin1(kProtocolWhitelist)}});
        if (mpv_set_option(m_mpv, "demuxer-lavf-o", MPV_FORMAT_NODE, whitelist.node()) < 0)
            qWarning("mpv refused the protocol whitelist");
    }
    if (mpv_initialize(m_mpv) < 0)
        qFatal("The video library could not be initialised");
    // Warnings too: they carry the HTTP status of a refused stream.
    mpv_request_log_messages(m_mpv, "warn");

    const std::pair<const char *, mpv_format> observed[] = {
        {"time-pos", MPV_FORMAT_DOUBLE},  {"duration", MPV_FORMAT_DOUBLE},
        {"pause", MPV_FORMAT_FLAG},       {"idle-active", MPV_FORMAT_FLAG},
        {"volume", MPV_FORMAT_DOUBLE},    {"mute", MPV_FORMAT_FLAG},
        {"seekable", MPV_FORMAT_FLAG},    {"paused-for-cache", MPV_FORMAT_FLAG},
        {"eof-reached", MPV_FORMAT_FLAG},
        {"speed", MPV_FORMAT_DOUBLE},     {"track-list", MPV_FORMAT_NODE},
        {"vid", MPV_FORMAT_STRING},       {"aid", MPV_FORMAT_STRING},
        {"sid", MPV_FORMAT_STRING},       {"demuxer-cache-state", MPV_FORMAT_NODE},
    };
    for (const auto &[name, format] : observed)
        mpv_observe_property(m_mpv, 0, name, format);
    mpv_set_wakeup_callback(m_mpv, &VideoPlayer::onWakeup, this);
    if (!video)
        m_renderReady = true;
    m_link->player = this;
    // While paused nothing else reports: the edge still moves on.
    m_liveTicker = new QTimer(this);
    m_liveTicker->setInterval(kLiveTickMs);
    connect(m_liveTicker, &QTimer::timeout, this, &VideoPlayer::updateLiveTimeline);
}

VideoPlayer::~VideoPlayer() {
    {
        std::lock_guard lock(m_link->mutex);
        m_link->player = nullptr;
    }
    mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
    m_mpv = nullptr;
    m_handle.reset(); // the view's renderer may keep the handle until it frees its context
    if (g_keepSpare && this != g_spare)
        makeSpareLater();
}

void VideoPlayer::onWakeup(void *context) {
    // An mpv thread: no mpv calls here, only a hop to the owner's thread.
    QMetaObject::invokeMethod(static_cast<VideoPlayer *>(context), &VideoPlayer::drainEvents,
                              Qt::QueuedConnection);
}

// Commands and property changes go out without waiting for the core: a call that waits can stall
// the video thread, which waits for this thread to draw its frame, until libmpv's timeout gives up
// (200 ms, several times on a channel change). mpv runs them in the order they were sent.
void VideoPlayer::command(const QVariantList &args) {
    MpvNodeBuilder node(args);
    const uint64_t request = ++m_lastRequest;
    const int error = mpv_command_node_async(m_mpv, request, node.node());
    if (error < 0)
        qWarning("mpv command %s failed: %s", qPrintable(args.value(0).toString()), mpv_error_string(error));
    else
        m_requests.insert(request, args.value(0).toString().toUtf8());
}

void VideoPlayer::setProperty(const char *name, const QVariant &value) {
    MpvNodeBuilder node(value);
    const uint64_t request = ++m_lastRequest;
    const int error = mpv_set_property_async(m_mpv, request, name, MPV_FORMAT_NODE, node.node());
    if (error < 0)
        qWarning("mpv property %s not set: %s", name, mpv_error_string(error));
    else
        m_requests.insert(request, QByteArray("property ") + name);
}

void VideoPlayer::onReply(const mpv_event &event) {
    const QByteArray what = m_requests.take(event.reply_userdata);
    if (event.error < 0)
        qWarning("mpv %s failed: %s", what.constData(), mpv_error_string(event.error));
}

void VideoPlayer::open(const QList<Media> &playlist, int startIndex) {
    m_list = playlist;
    m_index = playlist.isEmpty() ? -1 : qBound(0, startIndex, int(playlist.size()) - 1);
    // Opening something new is a request to watch it.
    m_userPaused = false;
    m_hasPending = true;
    if (m_renderReady)
        loadCurrent();
}

void VideoPlayer::jump(int index) {
    if (index < 0 || index >= m_list.size())
        return;
    m_index = index;
    m_userPaused = false;
    m_hasPending = true;
    if (m_renderReady)
        loadCurrent();
}

void VideoPlayer::reload(bool atLastPosition) {
    if (m_index < 0)
        return;
    if (!atLastPosition)
        m_list[m_index].startMs = 0;
    m_hasPending = true;
    if (m_renderReady)
        loadCurrent();
}

std::optional<VideoPlayer::Media> VideoPlayer::currentMedia() const {
    if (m_index < 0 || m_index >= m_list.size())
        return std::nullopt;
    return m_list[m_index];
}

void VideoPlayer::loadCurrent() {
    if (!m_hasPending)
        return;
    m_hasPending = false;
    m_openClock.start();
    m_openToFirstFrameMs = -1;
    m_drawnAtLoad = m_link->drawn.load();
    ++m_openGeneration;
    if (m_index < 0) {
        m_link->replacing.store(false);
        m_loadInFlight = false;
        command({QStringLiteral("stop")});
        return;
    }
    const Media &media = m_list[m_index];
    // mpv pauses by itself at the end of a kept-open file; only the user's pause may outlive a load.
    setProperty("pause", m_userPaused);
    m_liveEntry = media.live && m_liveWindowSecs > 0;
    resetLiveTimeline();
    QVariantList args{QStringLiteral("loadfile"), media.url, QStringLiteral("replace")};
    // Options given with the file are mpv's for that file only: the next film has today's cache again.
    QStringList options;
    if (media.startMs > 0)
        options.append(QStringLiteral("start=%1").arg(double(media.startMs) / 1000.0, 0, 'f', 3));
    if (m_liveEntry) {
        m_liveBufferBytes = bufferBytesFor(m_liveWindowSecs, kPlanningBytesPerSecond);
        m_backBufferBytes = m_liveBufferBytes;
        options.append(liveCacheOptions());
    }
    if (!options.isEmpty())
        args.append(options.join(QLatin1Char(',')));
    m_link->replacing.store(m_loads > 0);
    command(args);
    m_expectedEntry = ++m_loads;
    m_entryStarted = false;
    m_loadInFlight = true;
    m_restartedSinceLoad = false;
    m_lastHttpStatus = 0;
    m_position = 0;
    emit timelineChanged();
    emit playlistChanged();
    emit mediaLoading();
}

void VideoPlayer::renderContextReady() {
    m_renderReady = true;
    loadCurrent();
}

void VideoRenderLink::renderContextReady() {
    std::lock_guard lock(mutex);
    if (player)
        QMetaObject::invokeMethod(player, &VideoPlayer::renderContextReady, Qt::QueuedConnection);
}

void VideoRenderLink::frameRendered() {
    drawn.fetch_add(1);
    const quint64 generation = restarted.load();
    if (generation == 0 || shown.exchange(generation) == generation)
        return;
    std::lock_guard lock(mutex);
    if (player)
        QMetaObject::invokeMethod(
            player, [p = player, generation] { p->firstFrameRendered(generation); }, Qt::QueuedConnection);
}

void VideoPlayer::firstFrameRendered(quint64 generation) {
    if (generation != m_openGeneration)
        return; // a newer opening is on its way
    if (m_openToFirstFrameMs < 0)
        m_openToFirstFrameMs = m_openClock.elapsed();
    emit firstFrameShown();
}

void VideoPlayer::setTrack(const char *property, const QString &id) {
    setProperty(property, id);
}

void VideoPlayer::play() {
    m_userPaused = false;
    if (m_idle && !m_loadInFlight && m_index >= 0) {
        emit playRequestedWhileIdle();
        return;
    }
    // At the end of a kept-open file, playing starts it again (a live stream's end is the recovery's).
    if (m_completed && m_seekable && !m_liveEntry)
        seekTo(0);
    setProperty("pause", false);
}

void VideoPlayer::pause() {
    m_userPaused = true;
    setProperty("pause", true);
}

void VideoPlayer::playOrPause() {
    if (m_paused || (m_idle && m_index >= 0))
        play();
    else
        pause();
}

void VideoPlayer::stop() {
    m_loadInFlight = false;
    command({QStringLiteral("stop")});
}

void VideoPlayer::seekTo(qint64 positionMs) {
    const double target = double(std::max<qint64>(0, positionMs)) / 1000.0;
    if (m_liveEntry) {
        // Inside the kept window; at or past the edge is live.
        updateLiveTimeline();
        const double edge = liveEdge();
        if (target >= edge - kShiftedAfterSecs) {
            jumpToLive();
            return;
        }
        const double oldest = edge - m_liveWindow;
        command({QStringLiteral("seek"), std::max(target, oldest), QStringLiteral("absolute")});
        return;
    }
    command({QStringLiteral("seek"), target, QStringLiteral("absolute")});
}

void VideoPlayer::seekBy(qint64 offsetMs) {
    if (m_liveEntry) {
        seekTo(qint64(m_position * 1000.0) + offsetMs);
        return;
    }
    command({QStringLiteral("seek"), double(offsetMs) / 1000.0, QStringLiteral("relative")});
}

void VideoPlayer::setLiveWindowMinutes(int minutes) {
    m_liveWindowSecs = std::max(0, minutes) * 60;
}

QString VideoPlayer::liveCacheOptions() const {
    // In memory: mpv's file cache only grows (pruned packets keep their place in the file) and its
    // byte limits then count packet metadata alone, so on disk a channel watched all evening would
    // take its whole evening of disk space. In memory the window is what the limits say, and mpv
    // frees it with the file: nothing is left behind on a zap, a close or a crash.
    return QStringLiteral("cache=yes,cache-on-disk=no,demuxer-seekable-cache=yes,demuxer-donate-buffer=no,"
                          "demuxer-max-bytes=%1,demuxer-max-back-bytes=%1,cache-secs=%2")
        .arg(m_liveBufferBytes)
        .arg(m_liveWindowSecs);
}

void VideoPlayer::jumpToLive() {
    if (!m_liveEntry)
        return;
    double target = liveEdge();
    if (m_cacheEnd >= 0)
        target = std::min(target, m_cacheEnd - kLiveEdgeMarginSecs);
    if (target > m_position + kLiveEdgeMarginSecs)
        command({QStringLiteral("seek"), target, QStringLiteral("absolute")});
    play();
}

void VideoPlayer::resetLiveTimeline() {
    m_anchorPending = m_liveEntry;
    m_anchorPosition = -1;
    m_cacheStart = -1;
    m_cacheEnd = -1;
    m_liveBehind = 0;
    m_liveWindow = 0;
    m_timeShifted = false;
    if (m_liveEntry)
        m_liveTicker->start();
    else
        m_liveTicker->stop();
    emit liveTimelineChanged();
}

double VideoPlayer::liveEdge() const {
    if (m_anchorPosition < 0)
        return m_position;
    double edge = m_anchorPosition + double(m_anchorClock.elapsed()) / 1000.0;
    if (m_cacheEnd >= 0)
        edge = std::min(edge, m_cacheEnd);
    return std::max(edge, m_position);
}

void VideoPlayer::updateLiveTimeline() {
    if (!m_liveEntry)
        return;
    const double edge = liveEdge();
    const double behind = std::max(0.0, edge - m_position);
    const double oldest = std::max(m_cacheStart >= 0 ? m_cacheStart : m_position, edge - m_liveWindowSecs);
    const double window = std::max(0.0, edge - oldest);
    const bool shifted = behind > kShiftedAfterSecs;
    if (std::abs(behind - m_liveBehind) < 0.05 && std::abs(window - m_liveWindow) < 0.05 &&
        shifted == m_timeShifted)
        return;
    m_liveBehind = behind;
    m_liveWindow = window;
    m_timeShifted = shifted;
    emit liveTimelineChanged();
}

void VideoPlayer::onCacheState(const QVariantMap &state) {
    // The range the picture is in; the oldest when it is in none.
    double containing = -1, oldest = -1, end = -1, span = 0;
    for (const QVariant &item : state.value(QStringLiteral("seekable-ranges")).toList()) {
        const QVariantMap range = item.toMap();
        const double from = range.value(QStringLiteral("start")).toDouble();
        const double to = range.value(QStringLiteral("end")).toDouble();
        if (to <= from)
            continue;
        span += to - from;
        end = std::max(end, to);
        if (from <= m_position && m_position <= to)
            containing = from;
        if (oldest < 0 || from < oldest)
            oldest = from;
    }
    const double start = containing >= 0 ? containing : oldest;
    if (end < 0 && state.contains(QStringLiteral("cache-end")))
        end = state.value(QStringLiteral("cache-end")).toDouble();
    m_cacheStart = start;
    m_cacheEnd = end;
    // The window is kept in minutes: once the channel's rate is known, the byte limits follow it.
    const qint64 bytes = state.value(QStringLiteral("total-bytes")).toLongLong();
    if (span >= kRateSampleSecs && bytes > 0) {
        const qint64 wanted = bufferBytesFor(m_liveWindowSecs, double(bytes) / span);
        if (std::abs(wanted - m_liveBufferBytes) > m_liveBufferBytes / 10) {
            m_liveBufferBytes = wanted;
            setProperty("demuxer-max-bytes", QString::number(wanted));
        }
    }
    // What is received while paused is behind live as much as what was watched: the two together hold
    // one window, so a long pause gives up the oldest minutes rather than taking twice the memory.
    const qint64 ahead = state.value(QStringLiteral("fw-bytes")).toLongLong();
    const qint64 back = std::max(kMinLiveBufferBytes, m_liveBufferBytes - ahead);
    if (std::abs(back - m_backBufferBytes) > m_liveBufferBytes / 20) {
        m_backBufferBytes = back;
        setProperty("demuxer-max-back-bytes", QString::number(back));
    }
    updateLiveTimeline();
}

void VideoPlayer::setVolume(double volume) {
    setProperty("volume", qBound(0.0, volume, 100.0));
}

void VideoPlayer::setMuted(bool muted) {
    setProperty("mute", muted);
}

void VideoPlayer::applySubtitleConfiguration(const SubtitleConfiguration &c) {
    // mpv measures subtitles in pixels of a 720-pixel-high window, close enough to our logical pixels.
    setProperty("sub-font-size", c.fontSize);
    setProperty("sub-color", mpvColor(c.textColor));
    setProperty("sub-back-color", mpvColor(c.backgroundColor));
    setProperty("sub-bold", c.fontWeight >= 600);
    setProperty("sub-spacing", c.letterSpacing);
    setProperty("sub-margin-x", int(c.padding.left()));
    m_subtitleMarginY = int(c.padding.bottom());
    setProperty("sub-margin-y", m_subtitleMarginY + m_subtitleLift);
    setProperty("sub-align-x", c.alignment == Qt::AlignLeft    ? QStringLiteral("left")
                               : c.alignment == Qt::AlignRight ? QStringLiteral("right")
                                                               : QStringLiteral("center"));
    setProperty("sub-visibility", c.visible);
}

void VideoPlayer::setSubtitleClearance(double barHeight, double viewHeight) {
    // mpv's subtitle pixels are those of a 720-pixel-high picture.
    m_subtitleLift = viewHeight > 0 ? std::max(0, int(barHeight * 720.0 / viewHeight)) : 0;
    setProperty("sub-margin-y", m_subtitleMarginY + m_subtitleLift);
}

void VideoPlayer::drainEvents() {
    // mpv hands out its queued events before the log lines waiting beside them, so the line with the
    // status a server refused with comes after the end of the file it refused: a failure is told once
    // everything mpv holds has been read.
    const auto tellFailure = qScopeGuard([this] {
        if (const auto failure = std::exchange(m_pendingFailure, std::nullopt))
            emit fileFailed(failure->first, failure->second);
    });
    while (m_mpv) {
        mpv_event *event = mpv_wait_event(m_mpv, 0);
        switch (event->event_id) {
        case MPV_EVENT_NONE:
            return;
        case MPV_EVENT_SHUTDOWN:
            return;
        case MPV_EVENT_COMMAND_REPLY:
        case MPV_EVENT_SET_PROPERTY_REPLY:
            onReply(*event);
            break;
        case MPV_EVENT_PROPERTY_CHANGE:
            onPropertyChange(*static_cast<mpv_event_property *>(event->data));
            break;
        case MPV_EVENT_LOG_MESSAGE:
            onLog(*static_cast<mpv_event_log_message *>(event->data));
            break;
        case MPV_EVENT_START_FILE: {
            const qint64 entry = static_cast<mpv_event_start_file *>(event->data)->playlist_entry_id;
            if (isCurrentEntry(entry)) {
                m_entryStarted = true;
                // The file this one replaced may have paused itself at its end (keep-open) after our
                // request to play went out, and that report may not be here yet: once it is gone, only
                // the user's pause counts.
                setProperty("pause", m_userPaused);
            }
            break;
        }
        case MPV_EVENT_FILE_LOADED:
            if (m_entryStarted)
                m_link->replacing.store(false);
            break;
        case MPV_EVENT_END_FILE:
            onEndFile(*static_cast<mpv_event_end_file *>(event->data));
            break;
        case MPV_EVENT_PLAYBACK_RESTART: {
            if (!m_entryStarted)
                break; // the file an earlier load replaced
            m_loadInFlight = false;
            m_restartedSinceLoad = true;
            const quint64 generation = m_openGeneration;
            const bool first = m_link->restarted.exchange(generation) != generation;
            if (first && m_output == Output::none && m_openToFirstFrameMs < 0) {
                m_openToFirstFrameMs = m_openClock.elapsed();
                emit firstFrameShown();
            } else if (first && m_link->drawn.load() != m_drawnAtLoad &&
                       m_link->shown.exchange(generation) != generation) {
                // mpv announces the restart only once the new file's first picture has been drawn, so
                // that picture went out before this event was read: waiting for the next one would
                // report it a frame late.
                firstFrameRendered(generation);
            }
            emit playbackRestarted();
            break;
        }
        default:
            break;
        }
    }
}

void VideoPlayer::onLog(const mpv_event_log_message &log) {
    const QString text = QString::fromUtf8(log.text).trimmed();
    // Warnings are read only for the status a server refused with ("HTTP error 404 Not Found").
    if (log.log_level > MPV_LOG_LEVEL_ERROR) {
        static const QLatin1String httpError("HTTP error ");
        if (const qsizetype at = text.indexOf(httpError); at >= 0)
            m_lastHttpStatus = text.mid(at + httpError.size(), 3).toInt();
        return;
    }
    emit errorMessage(QStringLiteral("[%1] %2").arg(QString::fromUtf8(log.prefix), text));
}

void VideoPlayer::onEndFile(const mpv_event_end_file &end) {
    if (!isCurrentEntry(end.playlist_entry_id))
        return;
    m_link->replacing.store(false);
    m_loadInFlight = false;
    // A file that breaks off without keep-open's pause (an open that fails, a read error) ends here;
    // replacing or stopping it is ours and no failure.
    if (end.reason == MPV_END_FILE_REASON_ERROR || end.reason == MPV_END_FILE_REASON_EOF)
        m_pendingFailure = {end.reason == MPV_END_FILE_REASON_ERROR ? end.error : 0, m_restartedSinceLoad};
}

void VideoPlayer::onPropertyChange(const mpv_event_property &p) {
    const QByteArray name(p.name);
    const bool present = p.format != MPV_FORMAT_NONE && p.data;
    auto flag = [&] { return present && *static_cast<int *>(p.data) != 0; };
    auto real = [&] { return present ? *static_cast<double *>(p.data) : 0.0; };
    auto text = [&] {
        return present ? QString::fromUtf8(*static_cast<char **>(p.data)) : QStringLiteral("no");
    };

    if (name == "time-pos") {
        // Reports of the file a load replaces would count for the new one.
        if (!present || !m_entryStarted)
            return;
        m_position = real();
        // Coming back to this entry, or loading it again, starts where it was left.
        if (m_index >= 0 && m_index < m_list.size() && m_entryStarted)
            m_list[m_index].startMs = positionMs();
        if (m_anchorPending && m_restartedSinceLoad) {
            // The first picture of a live opening is live.
            m_anchorPending = false;
            m_anchorPosition = m_position;
            m_anchorClock.start();
        }
        emit positionChanged(positionMs());
        emit timelineChanged();
        updateLiveTimeline();
    } else if (name == "duration") {
        m_duration = real();
        emit durationChanged(durationMs());
        emit timelineChanged();
    } else if (name == "pause") {
        const bool wasPlaying = isPlaying();
        m_paused = flag();
        emit pausedChanged();
        if (wasPlaying != isPlaying()) {
            emit playingChanged(isPlaying());
            emit statusChanged();
        }
    } else if (name == "idle-active") {
        const bool wasPlaying = isPlaying();
        m_idle = flag();
        if (wasPlaying != isPlaying()) {
            emit playingChanged(isPlaying());
            emit statusChanged();
        }
    } else if (name == "volume") {
        m_volume = real();
        emit volumeChanged(m_volume);
        emit statusChanged();
    } else if (name == "mute") {
        m_muted = flag();
        emit mutedChanged();
    } else if (name == "seekable") {
        m_seekable = flag();
        emit seekableChanged();
    } else if (name == "paused-for-cache") {
        m_buffering = flag();
        emit bufferingChanged();
    } else if (name == "eof-reached") {
        // The end of the file an earlier load replaced is not this one's.
        const bool completed = flag() && m_entryStarted;
        if (completed != m_completed) {
            m_completed = completed;
            emit completedChanged(completed);
        }
    } else if (name == "demuxer-cache-state") {
        if (m_liveEntry && m_entryStarted && present)
            onCacheState(mpvNodeToVariant(static_cast<mpv_node *>(p.data)).toMap());
    } else if (name == "speed") {
        m_speed = present ? real() : 1.0;
    } else if (name == "track-list") {
        m_tracks = tracksFromTrackList(present ? mpvNodeToVariant(static_cast<mpv_node *>(p.data)).toList()
                                               : QVariantList{});
        emit tracksChanged(m_tracks);
    } else if (name == "vid" || name == "aid" || name == "sid") {
        QString &selected = name == "vid"   ? m_selectedVideo
                            : name == "aid" ? m_selectedAudio
                                            : m_selectedSubtitle;
        selected = text();
        emit selectedTracksChanged();
    }
}
