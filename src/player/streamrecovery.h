#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class VideoPlayer;

// Keeps a stream going. Reads libmpv's own reports (an entry that ends in error, a live stream's
// end, the cache running dry, an open that never starts) and asks its owner to open the stream
// again after 0.5, 1, 2 and 4 seconds, then every 8 seconds for as long as the player is open. One
// attempt at a time: the next is only planned once the last one has failed. A picture on screen
// again ends the recovery; a new item or closing the player cancels it.
class StreamRecovery : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A recovery belongs to its player controller")
    Q_PROPERTY(bool recovering READ recovering NOTIFY stateChanged)
    Q_PROPERTY(int attempt READ attempt NOTIFY stateChanged)
    Q_PROPERTY(QString reason READ reasonText NOTIFY stateChanged)

public:
    enum class Failure {
        none,
        unreachable, // no answer, a dropped connection, a server error
        refused,     // the server answered 4xx
        unsupported, // the library could not read what came
        ended,       // a live stream came to its end
        stalled,     // no data for a while
    };
    Q_ENUM(Failure)

    StreamRecovery(VideoPlayer *player, QObject *parent = nullptr);

    // The wait before attempt n (1 for the first reopening).
    static int delayFor(int attempt);

    // Live streams have no end of their own: reaching it is a failure.
    void setLive(bool live) { m_live = live; }
    // A new item (first open, zap): the count starts over.
    void restart();
    // The player is going away: nothing more is planned.
    void stop();
    // Reopens at once (the user pressed play, the network came back, a variant is waiting).
    void retryNow();

    bool recovering() const { return m_recovering; }
    int attempt() const { return m_attempt; }
    Failure lastFailure() const { return m_failure; }
    QString reasonText() const;
    bool retryPending() const { return m_retryTimer.isActive(); }

    // For tests, which cannot wait for the real spacing.
    void setStallTimeoutMs(int ms) { m_stallTimer.setInterval(ms); }
    void setOpenTimeoutMs(int ms) { m_openTimer.setInterval(ms); }

signals:
    // A failure was noticed; `attempt` is the reopening it will lead to.
    void failed(StreamRecovery::Failure failure, int attempt);
    // Time to open the stream again.
    void reopenRequested(int attempt);
    // A picture again after a failure.
    void recovered();
    void stateChanged();

private:
    void onFileFailed(int mpvError, bool played);
    void onCompleted(bool completed);
    void onBuffering();
    void onLoading();
    void onHealthy();
    void fail(Failure failure);

    VideoPlayer *m_player;
    QTimer m_retryTimer;
    QTimer m_stallTimer;
    QTimer m_openTimer;
    bool m_live = false;
    bool m_stopped = false;
    bool m_recovering = false;
    int m_attempt = 0;
    Failure m_failure = Failure::none;
};
