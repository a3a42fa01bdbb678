#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// Retries of streams that fail to open: after 1, 2, 4, 8 and 16 seconds; the sixth failure is
// reported. Only a channel switch or closing the player starts the count again.
class PlayerErrorHandler : public QObject {
    Q_OBJECT

public:
    static constexpr int maxRetries = 5;

    explicit PlayerErrorHandler(QObject *parent = nullptr);

    // The wait before the next retry: 1000 x 2^retryCount ms, within 1 to 30 seconds.
    static int delayFor(int retryCount);

    void handleError(const QString &message, std::function<void()> onRetry,
                     std::function<void(const QString &)> onError);
    void reset();

    int retryCount() const { return m_retryCount; }
    bool retryPending() const { return m_retryTimer.isActive(); }
    int pendingDelayMs() const { return m_pendingDelayMs; } // unscaled
    // Shortens every wait by this factor; for tests, which cannot wait 31 seconds.
    void setTimeScale(double scale) { m_timeScale = scale; }

private:
    QTimer m_retryTimer;
    int m_retryCount = 0;
    int m_pendingDelayMs = 0;
    double m_timeScale = 1.0;
    std::function<void()> m_onRetry;
};
