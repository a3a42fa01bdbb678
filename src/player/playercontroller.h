#pragma once

#include "core/contentitem.h"
#include "core/eventbus.h"
#include "library/watchhistoryservice.h"
#include "mediasessionentry.h"
#include "nextup.h"
#include "streamrecovery.h"
#include "videoplayer.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QQmlParserStatus>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <optional>
#include <qcorotask.h>

class ConnectivityMonitor;
class MyAudioHandler;

// The playback of one item and the queue it belongs to: opens it at its stored position, applies the
// preferred tracks and volume, follows the position into the watch history, keeps the stream going
// through its StreamRecovery (trying a channel's variants when it keeps failing), watches the network,
// switches items on request and, through NextUp, at the end of an item. Owns its VideoPlayer.
class PlayerController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ContentItem contentItem READ contentItem WRITE setInputContentItem NOTIFY contentItemChanged)
    Q_PROPERTY(QVariantList queue READ queueVariant WRITE setInputQueue NOTIFY queueChanged)
    Q_PROPERTY(VideoPlayer *player READ player CONSTANT)
    Q_PROPERTY(StreamRecovery *recovery READ recovery CONSTANT)
    Q_PROPERTY(NextUp *nextUp READ nextUp CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isLive READ isLive NOTIFY contentItemChanged)
    Q_PROPERTY(int currentItemIndex READ currentItemIndex NOTIFY contentItemChanged)
    Q_PROPERTY(int queueLength READ queueLength NOTIFY queueChanged)
    Q_PROPERTY(bool showChannelList READ showChannelList WRITE setShowChannelList NOTIFY showChannelListChanged)

public:
    using Clock = std::chrono::milliseconds;

    // A player with a picture, for the window.
    explicit PlayerController(QObject *parent = nullptr);
    // Tests: no picture, and optionally their own network-state source (the controller takes it).
    PlayerController(VideoPlayer::Output output, ConnectivityMonitor *connectivity, QObject *parent = nullptr);
    ~PlayerController() override;

    void classBegin() override {}
    void componentComplete() override { start(); }

    // Inputs, given before start().
    void setInputContentItem(const ContentItem &item);
    void setInputQueue(const QVariantList &queue);
    void setInputQueue(const std::optional<QList<ContentItem>> &queue);
    // Copies the inputs into the shared player state and starts opening.
    void start();
    // Saves a pending position and lets go of the player; also what the destructor does.
    Q_INVOKABLE void close();

    const ContentItem &contentItem() const { return m_contentItem; }
    const std::optional<QList<ContentItem>> &queue() const { return m_queue; }
    QVariantList queueVariant() const;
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
    std::optional<Clock> lastPosition() const { return m_lastPosition; }
    bool savePending() const { return m_saveTimer.isActive(); }
    // The wait after the last position report before it is written; five seconds unless a test says.
    void setSaveDelay(Clock delay) { m_saveTimer.setInterval(int(delay.count())); }

    // Next or previous entry of the queue; nothing past either end, nothing without a queue of two.
    Q_INVOKABLE void changeChannel(int delta);
    // A row of the channel list: asks for that queue entry.
    Q_INVOKABLE void selectQueueIndex(int index);
    Q_INVOKABLE QVariant queueItem(int index) const;

    // The watch-history key of an item: its M3U entry's id in an M3U playlist, else its own id.
    static QString watchHistoryKey(const ContentItem &item, bool m3uPlaylist);
    // The artist the media session shows for an item opened as this type.
    static QString sessionArtist(ContentType type);

    QCoro::Task<> _initializePlayer();
    QCoro::Task<> _saveWatchHistory();

signals:
    void contentItemChanged();
    void queueChanged();
    void isLoadingChanged();
    void showChannelListChanged();
    // A short message over the player: tone is "error", "offline" or "online".
    void snackMessage(const QString &text, const QString &tone, int durationMs);
    void clearSnackMessages();

private:
    void subscribeToPlayer();
    void subscribeToEvents();
    void onTracks(const MediaTracks &tracks);
    void onSelectedTracks();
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
    void openLive(const ContentItem &item);
    void announceCurrent();
    void publishCurrent();
    std::optional<WatchHistory> pendingHistory() const;
    void savePendingPosition();

    ContentItem m_inputItem;
    ContentItem m_contentItem;
    std::optional<QList<ContentItem>> m_queue;
    VideoPlayer *m_player = nullptr;
    WatchHistoryService m_watchHistoryService;
    QPointer<MyAudioHandler> m_audioHandler;
    ConnectivityMonitor *m_connectivity = nullptr;
    StreamRecovery *m_recovery = nullptr;
    NextUp *m_nextUp = nullptr;
    // Variants of the failing channel tried in this round, and the one to open next.
    QSet<int> m_triedVariants;
    int m_pendingVariant = -1;
    QTimer m_saveTimer;

    EventSubscription m_videoTrackSubscription;
    EventSubscription m_audioTrackSubscription;
    EventSubscription m_subtitleTrackSubscription;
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
    std::optional<Clock> m_lastPosition;
    std::optional<Clock> m_lastDuration;
};
