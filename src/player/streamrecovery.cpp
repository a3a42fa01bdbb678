/*
 * Watches the player through its signals and three single-shot timers, and reports the trouble it
 * sees to fail(). That plans a reopening after a growing wait; when the retry timer fires,
 * reopenRequested() asks the owner to open the stream, as this class opens nothing itself. A
 * loading player starts the open timer, and the first frame shown resets the count through
 * onHealthy(). restart() clears the state for a new item, while stop() is final.
 */
#include "streamrecovery.h"

#include "core/diagnostics.h"
#include "videoplayer.h"

#include <algorithm>

namespace {
// Seconds without data before a stream counts as stalled; the library's own read time-out is longer.
constexpr int kStallTimeoutMs = 6000;
// An open that neither plays nor fails in this time is given up (the library's network time-out
// usually answers first).
constexpr int kOpenTimeoutMs = 12000;
// Within this much of its end, a film that stops has ended rather than broken off.
constexpr qint64 kEndToleranceMs = 3000;

const char *failureName(StreamRecovery::Failure failure) {
    switch (failure) {
    case StreamRecovery::Failure::unreachable:
        return "unreachable";
    case StreamRecovery::Failure::refused:
        return "refused";
    case StreamRecovery::Failure::unsupported:
        return "unsupported";
    case StreamRecovery::Failure::ended:
        return "ended";
    case StreamRecovery::Failure::stalled:
        return "stalled";
    case StreamRecovery::Failure::none:
        break;
    }
    return "none";
}
} // namespace

StreamRecovery::StreamRecovery(VideoPlayer *player, QObject *parent) : QObject(parent), m_player(player) {
    m_retryTimer.setSingleShot(true);
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(kStallTimeoutMs);
    m_openTimer.setSingleShot(true);
    m_openTimer.setInterval(kOpenTimeoutMs);
    connect(&m_retryTimer, &QTimer::timeout, this, [this] { emit reopenRequested(m_attempt); });
    connect(&m_stallTimer, &QTimer::timeout, this, [this] {
        // Checked again at the time-out, so a player that has since recovered or been paused is
        // left alone.
        if (m_player->buffering() && !m_player->paused()) {
            m_player->stop(); // nothing hangs on to the account's connection while we wait
            fail(Failure::stalled);
        }
    });
    connect(&m_openTimer, &QTimer::timeout, this, [this] {
        if (m_player->loadInFlight()) {
            m_player->stop();
            fail(Failure::unreachable);
        }
    });
    connect(player, &VideoPlayer::fileFailed, this, &StreamRecovery::onFileFailed);
    connect(player, &VideoPlayer::completedChanged, this, &StreamRecovery::onCompleted);
    connect(player, &VideoPlayer::bufferingChanged, this, &StreamRecovery::onBuffering);
    connect(player, &VideoPlayer::pausedChanged, this, &StreamRecovery::onBuffering);
    connect(player, &VideoPlayer::mediaLoading, this, &StreamRecovery::onLoading);
    // Playback starting ends only the open time-out; the attempt count stays until a frame is
    // shown.
    connect(player, &VideoPlayer::playbackRestarted, &m_openTimer, &QTimer::stop);
    connect(player, &VideoPlayer::firstFrameShown, this, &StreamRecovery::onHealthy);
}

int StreamRecovery::delayFor(int attempt) {
    if (attempt <= 1)
        return 500;
    // Attempt 2 gives 500 << 1 = 1000 and attempt 5 gives 500 << 4 = 8000; the inner min holds the
    // shift at 4, so a high attempt number can't overflow.
    return std::min(8000, 500 << std::min(attempt - 1, 4));
}

void StreamRecovery::restart() {
    m_retryTimer.stop();
    m_stallTimer.stop();
    m_openTimer.stop();
    m_attempt = 0;
    m_failure = Failure::none;
    if (m_recovering) {
        m_recovering = false;
        emit stateChanged();
    }
}

void StreamRecovery::stop() {
    restart();
    // restart() does not clear this flag, so no later call brings the object back to work.
    m_stopped = true;
}

void StreamRecovery::retryNow() {
    if (m_stopped)
        return;
    // Cancels the planned reopening so that the timer doesn't ask for a second one; the attempt
    // number stays as it is.
    m_retryTimer.stop();
    emit reopenRequested(m_attempt);
}

QString StreamRecovery::reasonText() const {
    switch (m_failure) {
    case Failure::unreachable:
        return qtTrId("player_error_unreachable");
    case Failure::refused:
        return qtTrId("player_error_refused");
    case Failure::unsupported:
        return qtTrId("player_error_unsupported");
    case Failure::ended:
    case Failure::stalled:
        return qtTrId("player_error_interrupted");
    case Failure::none:
        break;
    }
    return {};
}

void StreamRecovery::onFileFailed(int mpvError, bool played) {
    Failure failure = Failure::unreachable;
    const int status = m_player->lastHttpStatus();
    // The order decides: an unreadable format wins over the HTTP status, and a 4xx status wins
    // over a live stream's end. A 404 gives refused, a 503 on a film leaves unreachable.
    if (mpvError == MPV_ERROR_UNKNOWN_FORMAT)
        failure = Failure::unsupported;
    else if (status >= 400 && status < 500)
        failure = Failure::refused;
    else if (played && m_live)
        failure = Failure::ended;
    fail(failure);
}

void StreamRecovery::onCompleted(bool completed) {
    if (!completed)
        return;
    if (m_live) {
        fail(Failure::ended);
        return;
    }
    // A film that stops well before its end lost its connection.
    const qint64 duration = m_player->durationMs();
    // With a duration of 60000, stopping at 56000 is a failure and at 57000 a normal end. A
    // duration of 0 gives no end to compare with, so nothing is reported.
    if (duration > 0 && m_player->positionMs() < duration - kEndToleranceMs)
        fail(Failure::unreachable);
}

// A running timer is left alone, so repeated signals don't push the time-out back.
void StreamRecovery::onBuffering() {
    if (m_stopped || !m_player->buffering() || m_player->paused())
        m_stallTimer.stop();
    else if (!m_stallTimer.isActive())
        m_stallTimer.start();
}

void StreamRecovery::onLoading() {
    if (!m_stopped)
        m_openTimer.start();
}

void StreamRecovery::onHealthy() {
    m_openTimer.stop();
    if (!m_recovering)
        return;
    printDiagnostic(QStringLiteral("PLAYER RECOVERED after %1 attempt(s)").arg(m_attempt));
    m_recovering = false;
    m_attempt = 0;
    m_failure = Failure::none;
    emit stateChanged();
    emit recovered();
}

void StreamRecovery::fail(Failure failure) {
    // One attempt at a time: a failure reported while the next attempt is planned changes nothing.
    if (m_stopped || m_retryTimer.isActive())
        return;
    m_stallTimer.stop();
    m_openTimer.stop();
    ++m_attempt;
    m_failure = failure;
    m_recovering = true;
    const int delay = delayFor(m_attempt);
    printDiagnostic(QStringLiteral("PLAYER RETRY -> %1, attempt %2 in %3ms")
                        .arg(QLatin1String(failureName(failure)))
                        .arg(m_attempt)
                        .arg(delay));
    // Started before the signals, so a listener sees retryPending() as true and may call
    // retryNow() from its handler, which stops this timer.
    m_retryTimer.start(delay);
    emit stateChanged();
    emit failed(failure, m_attempt);
}
