#pragma once

#include "core/contentitem.h"
#include "core/watchhistory.h"
#include "library/watchhistoryservice.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>
#include <qcorotask.h>

// Follows the position of what plays into the watch history: written once reports stop for a while
// (paused, stalled, ended), never at their rate, and at once when the item changes or the player
// closes, so that the item that was playing keeps its position even when the next reports at once.
class WatchPositionRecorder : public QObject {
    Q_OBJECT

public:
    using Clock = std::chrono::milliseconds;

    explicit WatchPositionRecorder(WatchHistoryService service, QObject *parent = nullptr);

    // A position report of the item playing.
    void report(const ContentItem &item, qint64 positionMs, qint64 durationMs);
    // Writes a pending position now, without waiting for the write, and forgets it.
    void flush();
    // No timed write after this; flush() still writes.
    void stop() {
        m_stopped = true;
        m_saveTimer.stop();
    }

    std::optional<Clock> lastPosition() const { return m_lastPosition; }
    bool savePending() const { return m_saveTimer.isActive(); }
    // The wait after the last report before it is written; five seconds unless a test says.
    void setSaveDelay(Clock delay) { m_saveTimer.setInterval(int(delay.count())); }

    // The timed write: a position that fails to be written stays pending for the next attempt.
    QCoro::Task<> save();

private:
    std::optional<WatchHistory> pendingHistory() const;

    WatchHistoryService m_service;
    QTimer m_saveTimer;
    ContentItem m_item;
    std::optional<Clock> m_lastPosition;
    std::optional<Clock> m_lastDuration;
    bool m_stopped = false;
};
