/*
 * Turns a stream of position reports into few history writes. Each report overwrites the last one
 * and restarts a single-shot timer, so a write starts only after a quiet spell. The timed save and
 * the flush build their record from the same pending fields, which are emptied once written or
 * handed over. Flush before reporting another item, or the earlier item's pending position is
 * overwritten.
 */
#include "watchpositionrecorder.h"

#include "core/appstate.h"
#include "core/diagnostics.h"
#include "playbackresolver.h"

#include <QPointer>
#include <qcorofuture.h>

namespace {
constexpr int kSaveDelayMs = 5000;

// Writes a position that must not be lost even when its recorder is already gone.
QCoro::Task<> saveDetached(WatchHistoryService service, WatchHistory history) {
    // Nobody awaits this task, so a failure has to be caught and logged here.
    try {
        co_await service.saveWatchHistory(history);
    } catch (const std::exception &e) {
        printDiagnostic(QStringLiteral("Error saving watch history: %1").arg(QString::fromUtf8(e.what())));
    }
}
} // namespace

WatchPositionRecorder::WatchPositionRecorder(WatchHistoryService service, QObject *parent)
    : QObject(parent), m_service(std::move(service)) {
    // Starting a running timer restarts it: with reports at 0, 1 and 2 s, the default delay puts
    // the write at 7 s.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { save(); });
}

void WatchPositionRecorder::report(const ContentItem &item, qint64 positionMs, qint64 durationMs) {
    m_item = item;
    m_lastPosition = Clock(positionMs);
    m_lastDuration = Clock(durationMs);
    if (!m_stopped)
        m_saveTimer.start();
}

std::optional<WatchHistory> WatchPositionRecorder::pendingHistory() const {
    const auto &playlist = AppState::instance().currentPlaylist();
    if (!m_lastPosition || !playlist)
        return std::nullopt;
    WatchHistory history;
    history.playlistId = playlist->id;
    history.contentType = m_item.contentType();
    history.streamId = PlaybackResolver::watchHistoryKey(m_item, playlist->isM3u());
    if (m_item.seriesStream())
        history.seriesId = m_item.seriesStream()->seriesId;
    history.watchDuration = m_lastPosition;
    history.totalDuration = m_lastDuration.value_or(Clock(0));
    history.lastWatched = QDateTime::currentDateTime();
    history.imagePath = m_item.imagePath();
    history.title = m_item.name();
    return history;
}

QCoro::Task<> WatchPositionRecorder::save() {
    const auto history = pendingHistory();
    if (!history || m_stopped)
        co_return;
    // The recorder may be deleted while the write is suspended; the pointer then turns null and no
    // member is touched afterwards.
    QPointer<WatchPositionRecorder> self(this);
    try {
        co_await m_service.saveWatchHistory(*history);
    } catch (const std::exception &e) {
        printDiagnostic(QStringLiteral("Error saving watch history: %1").arg(QString::fromUtf8(e.what())));
        // The timer is not restarted here, so the retry waits for another report or a flush.
        co_return;
    }
    // A newer report that came in while writing is the next save's.
    if (self && m_lastPosition == history->watchDuration) {
        m_lastPosition.reset();
        m_lastDuration.reset();
    }
}

void WatchPositionRecorder::flush() {
    m_saveTimer.stop();
    if (const auto history = pendingHistory())
        saveDetached(m_service, *history);
    m_lastPosition.reset();
    m_lastDuration.reset();
}
