/*
 * Plans the reopening of a stream that failed to open on a single-shot timer, counting tries until
 * reset(), and passes other errors to the caller's onError at once.
 */
#include "playererrorhandler.h"

#include "core/diagnostics.h"

#include <algorithm>

PlayerErrorHandler::PlayerErrorHandler(QObject *parent) : QObject(parent) {
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] {
        // Counted when the wait ends, so the first failure computes its delay with 0.
        ++m_retryCount;
        if (m_onRetry)
            m_onRetry();
    });
}

int PlayerErrorHandler::delayFor(int retryCount) {
    // Clamping the count keeps the shift defined; a count of 5 gives 32000, which the next line
    // cuts to 30000.
    const qint64 delay = 1000LL << std::clamp(retryCount, 0, 15);
    return int(std::clamp<qint64>(delay, 1000, 30000));
}

void PlayerErrorHandler::handleError(const QString &message, std::function<void()> onRetry,
                                     std::function<void(const QString &)> onError) {
    m_retryTimer.stop();
    const int delay = delayFor(m_retryCount);
    printDiagnostic(QStringLiteral("PLAYER ERROR -> %1 (Retry: %2, Delay: %3ms)").arg(message).arg(m_retryCount).arg(delay));
    if (message.contains(QLatin1String("Failed to open")) && m_retryCount < maxRetries) {
        m_onRetry = std::move(onRetry);
        m_pendingDelayMs = delay;
        m_retryTimer.start(std::max(1, int(delay * m_timeScale)));
        return;
    }
    onError(message);
}

void PlayerErrorHandler::reset() {
    m_retryTimer.stop();
    m_retryCount = 0;
}
