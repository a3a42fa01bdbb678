#pragma once

#include "catchupplayback.h"
#include "core/contentitem.h"
#include "core/eventbus.h"
#include "nextup.h"
#include "playbackrequest.h"
#include "streamrecovery.h"
#include "videoplayer.h"
#include "watchpositionrecorder.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSet>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcorotask.h>

class ConnectivityMonitor;
class MyAudioHandler;
class PlaybackStore;
class PlayerTracks;

// The playback of one request (an item and where its queue comes from): resolves the queue and the
// stored positions with one read on the database's worker, opens the item at its position, applies the
// preferred tracks and volume, follows the position into the watch history, keeps the stream going
// through its StreamRecovery (trying a channel's variants when it keeps failing), watches the network,
// switches items on request and, through NextUp, at the end of an item. Owns its VideoPlayer. The
// tracks (PlayerTracks), the watch positions (WatchPositionRecorder) and the media session's entries
// (MediaSessionQueue) are parts of their own.
class PlayerController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // What to play, given once before start (the playback pages pass the request they were opened with).
    Q_PROPERTY(PlaybackRequest request READ request WRITE setRequest NOTIFY requestChanged)
    Q_PROPERTY(ContentItem contentItem READ contentItem NOTIFY contentItemChanged)
    Q_PROPERTY(VideoPlayer *player READ player CONSTANT)
    Q_PROPERTY(StreamRecovery *recovery READ recovery CONSTANT)
    Q_PROPERTY(NextUp *nextUp READ nextUp CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isLive READ isLive NOTIFY contentItemChanged)
    Q_PROPERTY(int currentItemIndex READ currentItemIndex NOTIFY contentItemChanged)
    Q_PROPERTY(int queueLength READ queueLength NOTIFY queueChanged)
    Q_PROPERTY(
        bool showChannelList READ showChannelList WRITE setShowChannelList NOTIFY showChannelListChanged)
    // A past programme of the live channel playing from the provider's archive, and that programme:
    // {title, start, end} (epoch seconds).
    Q_PROPERTY(bool catchup READ isCatchup NOTIFY catchupChanged)
    Q_PROPERTY(QVariantMap catchupProgramme READ catchupProgramme NOTIFY catchupChanged)

public:
    using Clock = std::chrono::milliseconds;

    // A player with a picture, for the window.
    explicit PlayerController(QObject *parent = nullptr);
    // Tests: no picture, and optionally their own network-state source (the controller takes it).
    PlayerController(VideoPlayer::Output output, ConnectivityMonitor *connectivity,
                     QObject *parent = nullptr);
    ~PlayerController() override;

    void classBegin() override {}
    void componentComplete() override { start(); }

    // Inputs, given before start(). The item and queue setters fill the request: a given queue is used
    // as it is, without one the item plays alone.
    void setRequest(const PlaybackRequest &request);
    void setInputContentItem(const ContentItem &item);
    void setInputQueue(const std::optional<QList<ContentItem>> &queue);
    // Where the request's queue and positions are read; the database's unless a test gives its own
    // (the controller does not take it).
    void setPlaybackStore(PlaybackStore *store) { m_store = store; }
    // Copies the inputs into the shared player state and starts opening.
    void start();
    // Saves a pending position and lets go of the player; also what the destructor does.
    Q_INVOKABLE void close();

    const PlaybackRequest &request() const { return m_request; }
    const ContentItem &contentItem() const { return m_contentItem; }
    const std::optional<QList<ContentItem>> &queue() const { return m_queue; }
    VideoPlayer *player() const { return m_player; }
    bool isLoading() const { return m_isLoading; }
    bool isLive() const { return m_contentItem.contentType() == ContentType::liveStream; }
    int currentItemIndex() const { return m_currentItemIndex; }
    int queueLength() const { return m_queue ? int(m_queue->size()) : 0; }
    bool showChannelList() const { return m_showChannelList; }
    void setShowChannelList(bool show);
    StreamRecovery *recovery() const { return m_recovery; }
    NextUp *nextUp() const { return m_nextUp; }
    bool wasOffline() const { return m_wasOffline; }
    std::optional<Clock> lastPosition() const { return m_positions->lastPosition(); }
    bool savePending() const { return m_positions->savePending(); }
    // The wait after the last position report before it is written; five seconds unless a test says.
    void setSaveDelay(Clock delay) { m_positions->setSaveDelay(delay); }

    // A request while playing (the selector): a live channel with a list of channels plays from that
    // list, which becomes the queue; otherwise the item is looked up in the queue. Before start() it
    // is the request to open.
    Q_INVOKABLE void play(const PlaybackRequest &request);
    // Next or previous entry of the queue; nothing past either end, nothing without a queue of two.
    Q_INVOKABLE void changeChannel(int delta);
    // A row of the channel list: that queue entry.
    Q_INVOKABLE void selectQueueIndex(int index);
    Q_INVOKABLE QVariant queueItem(int index) const;
    // The live channel's programme on air, from its start, out of the provider's archive; a channel
    // without an archive says so. Times in epoch seconds.
    Q_INVOKABLE void watchFromStart(const QString &title, qint64 start, qint64 end);
    // Leaves the archive for the channel's live picture.
    Q_INVOKABLE void goLive();
    bool isCatchup() const { return m_catchup != nullptr; }
    QVariantMap catchupProgramme() const;
    // The clock catch-up measures "now" by; tests give their own.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    QCoro::Task<> _initializePlayer();

signals:
    void requestChanged();
    void contentItemChanged();
    void queueChanged();
    void isLoadingChanged();
    void showChannelListChanged();
    void catchupChanged();
    // A short message over the player: tone is "error", "offline" or "online".
    void snackMessage(const QString &text, const QString &tone, int durationMs);
    void clearSnackMessages();

private:
    void subscribeToPlayer();
    void subscribeToEvents();
    void onPosition(qint64 positionMs);
    void onErrorMessage(const QString &message);
    void onStreamFailed(StreamRecovery::Failure failure, int attempt);
    void onReopenRequested();
    void playQueueEntry(int index);
    void prepareNextUp();
    void onPlaylistIndex();
    void onCompleted(bool completed);
    void onConnectivity(bool online);
    void onIndexChangeRequest(int index);
    void announceCurrent();
    void publishCurrent();
    void savePendingPosition();
    QCoro::Task<> startCatchup(QList<ArchiveProgramme> programmes);
    void openCatchup();
    void leaveCatchup();

    PlaybackRequest m_request;
    ContentItem m_inputItem;
    ContentItem m_contentItem;
    std::optional<QList<ContentItem>> m_queue;
    VideoPlayer *m_player = nullptr;
    std::unique_ptr<PlaybackStore> m_ownStore;
    PlaybackStore *m_store = nullptr;
    QPointer<MyAudioHandler> m_audioHandler;
    ConnectivityMonitor *m_connectivity = nullptr;
    StreamRecovery *m_recovery = nullptr;
    NextUp *m_nextUp = nullptr;
    PlayerTracks *m_tracks = nullptr;
    // Variants of the failing channel tried in this round, and the one to open next.
    QSet<int> m_triedVariants;
    int m_pendingVariant = -1;
    WatchPositionRecorder *m_positions = nullptr;
    std::unique_ptr<CatchupPlayback> m_catchup;
    QString m_catchupFallback;    // the archive's other address form, tried once on a 404
    bool m_catchupFallbackPending = false;
    bool m_catchupPlayed = false; // the current programme showed a position: later failures are hiccups
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTimeUtc(); };

    EventSubscription m_contentItemIndexChangedSubscription;
    EventSubscription m_toggleChannelListSubscription;
    EventSubscription m_toggleVideoInfoSubscription;

    bool m_started = false;
    bool m_closed = false;
    bool m_isLoading = true;
    bool m_wasOffline = false;
    bool m_isFirstConnectivityEvent = true;
    int m_currentItemIndex = 0;
    int m_announcedIndex = -1; // the playlist entry last announced
    bool m_showChannelList = false;
};
