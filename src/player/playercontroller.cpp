#include "playercontroller.h"

#include "channelvariants.h"
#include "connectivitymonitor.h"
#include "core/appstate.h"
#include "core/contentitemlist.h"
#include "core/diagnostics.h"
#include "core/servicelocator.h"
#include "myaudiohandler.h"
#include "playerstate.h"
#include "prefs/userpreferences.h"
#include "streamaddress.h"
#include "subtitleconfiguration.h"

#include <QCoreApplication>
#include <QUrl>
#include <qcorofuture.h>

namespace {
constexpr int kSaveDelayMs = 5000;
constexpr int kNetworkMessageMs = 4000;
constexpr int kVariantMessageMs = 4000;

std::optional<Playlist> currentPlaylist() { return AppState::instance().currentPlaylist(); }
bool currentIsM3u() {
    const auto playlist = currentPlaylist();
    return playlist && playlist->isM3u();
}

QVariantMap tracksPayload(const MediaTracks &tracks) {
    return {{QStringLiteral("video"), tracksToVariant(tracks.video)},
            {QStringLiteral("audio"), tracksToVariant(tracks.audio)},
            {QStringLiteral("subtitle"), tracksToVariant(tracks.subtitle)}};
}

MediaTrack trackWithId(const QList<MediaTrack> &tracks, const QString &id) {
    for (const MediaTrack &track : tracks) {
        if (track.id == id)
            return track;
    }
    return id == QLatin1String("no") ? MediaTrack::none() : MediaTrack::automatic();
}

// A payload of the track events: a MediaTrack, or its map from QML.
std::optional<MediaTrack> trackFromPayload(const QVariant &data) {
    if (data.metaType() == QMetaType::fromType<MediaTrack>())
        return data.value<MediaTrack>();
    const QVariantMap map = data.toMap();
    if (!map.contains(QStringLiteral("id")))
        return std::nullopt;
    MediaTrack track;
    track.id = map.value(QStringLiteral("id")).toString();
    track.language = map.value(QStringLiteral("language")).toString();
    track.title = map.value(QStringLiteral("title")).toString();
    return track;
}

// Writes a position that must not be lost even when its player is already gone.
QCoro::Task<> saveDetached(WatchHistoryService service, WatchHistory history) {
    try {
        co_await service.saveWatchHistory(history);
    } catch (const std::exception &e) {
        printDiagnostic(QStringLiteral("Error saving watch history: %1").arg(QString::fromUtf8(e.what())));
    }
}
} // namespace

PlayerController::PlayerController(QObject *parent)
    : PlayerController(VideoPlayer::Output::video, nullptr, parent) {}

PlayerController::PlayerController(VideoPlayer::Output output, ConnectivityMonitor *connectivity, QObject *parent)
    : QObject(parent), m_player(new VideoPlayer(output, this)), m_connectivity(connectivity) {
    if (ServiceLocator::isRegistered<MyAudioHandler>())
        m_audioHandler = &ServiceLocator::get<MyAudioHandler>();
    if (m_connectivity)
        m_connectivity->setParent(this);
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { _saveWatchHistory(); });
    // The process may end with the player open: its position is saved like on any other close.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &PlayerController::close);
    m_recovery = new StreamRecovery(m_player, this);
    m_nextUp = new NextUp(this);
    connect(m_recovery, &StreamRecovery::failed, this, &PlayerController::onStreamFailed);
    connect(m_recovery, &StreamRecovery::reopenRequested, this, &PlayerController::onReopenRequested);
    connect(m_recovery, &StreamRecovery::recovered, this, [this] { m_triedVariants.clear(); });
    connect(m_player, &VideoPlayer::playRequestedWhileIdle, m_recovery, &StreamRecovery::retryNow);
    connect(m_nextUp, &NextUp::advanceRequested, this, [this] {
        if (!m_closed && m_queue && m_currentItemIndex + 1 < m_queue->size())
            m_player->jump(m_currentItemIndex + 1);
    });
}

PlayerController::~PlayerController() { close(); }

void PlayerController::setInputContentItem(const ContentItem &item) {
    m_inputItem = item;
    m_contentItem = item;
    emit contentItemChanged();
}

void PlayerController::setInputQueue(const QVariantList &queue) {
    if (queue.isEmpty()) {
        setInputQueue(std::optional<QList<ContentItem>>());
        return;
    }
    QList<ContentItem> items;
    items.reserve(queue.size());
    for (const QVariant &value : queue)
        items.append(value.value<ContentItem>());
    setInputQueue(std::optional<QList<ContentItem>>(std::move(items)));
}

void PlayerController::setInputQueue(const std::optional<QList<ContentItem>> &queue) {
    m_queue = queue;
    emit queueChanged();
}

void PlayerController::start() {
    if (m_started)
        return;
    m_started = true;
    PlayerState &state = PlayerState::instance();
    state.currentContent = m_contentItem;
    state.currentQueue = m_queue;
    state.currentIndex = 0;
    state.title = m_contentItem.name();
    state.notify();
    m_recovery->setLive(isLive());

    const auto onTrackChosen = [this](const char *kind) {
        return [this, kind](const QVariant &data) {
            const auto track = trackFromPayload(data);
            if (!track || m_closed)
                return;
            const QString stored = track->language.isEmpty() ? QStringLiteral("null") : track->language;
            try {
                if (qstrcmp(kind, "video") == 0) {
                    m_player->setVideoTrack(track->id);
                    UserPreferences::setVideoTrack(track->id);
                } else if (qstrcmp(kind, "audio") == 0) {
                    m_player->setAudioTrack(track->id);
                    UserPreferences::setAudioTrack(stored);
                } else {
                    m_player->setSubtitleTrack(track->id);
                    UserPreferences::setSubtitleTrack(stored);
                }
            } catch (const PreferencesError &e) {
                printDiagnostic(QStringLiteral("Track choice not stored: %1").arg(QString::fromUtf8(e.what())));
            }
        };
    };
    EventBus &bus = EventBus::instance();
    m_videoTrackSubscription = bus.on<QVariant>(QStringLiteral("video_track_changed"), onTrackChosen("video"));
    m_audioTrackSubscription = bus.on<QVariant>(QStringLiteral("audio_track_changed"), onTrackChosen("audio"));
    m_subtitleTrackSubscription = bus.on<QVariant>(QStringLiteral("subtitle_track_changed"), onTrackChosen("subtitle"));

    _initializePlayer();
}

QString PlayerController::watchHistoryKey(const ContentItem &item, bool m3uPlaylist) {
    if (m3uPlaylist && item.m3uItem())
        return item.m3uItem()->id;
    return item.id();
}

QString PlayerController::sessionArtist(ContentType type) {
    switch (type) {
    case ContentType::series:
        return QStringLiteral("Dizi");
    case ContentType::vod:
        return QStringLiteral("Film");
    case ContentType::liveStream:
        break;
    }
    return QStringLiteral("Canlı Yayın");
}

QCoro::Task<> PlayerController::_initializePlayer() {
    QPointer<PlayerController> self(this);
    PlayerState &state = PlayerState::instance();
    state.subtitleConfiguration = getSubtitleConfiguration();
    state.backgroundPlay = UserPreferences::getBackgroundPlay();
    state.notify();
    m_player->applySubtitleConfiguration(state.subtitleConfiguration);
    if (m_audioHandler)
        m_audioHandler->setPlayer(m_player);

    const auto playlist = currentPlaylist();
    const QString playlistId = playlist ? playlist->id : QString();
    const bool m3u = currentIsM3u();
    const ContentType openedType = m_contentItem.contentType();
    auto entryFor = [&](const ContentItem &item, qint64 startMs, bool withAlbum) {
        MediaSessionEntry entry;
        entry.id = item.id();
        entry.title = item.name();
        entry.album = withAlbum && playlist ? playlist->name : QString();
        entry.artist = sessionArtist(openedType);
        entry.artUri = QUrl(item.imagePath());
        entry.url = item.url();
        entry.startPositionMs = startMs;
        return entry;
    };

    if (!m_queue) {
        std::optional<WatchHistory> history;
        try {
            history = co_await m_watchHistoryService.getWatchHistory(playlistId, watchHistoryKey(m_contentItem, m3u));
        } catch (const std::exception &e) {
            printDiagnostic(QStringLiteral("Watch history not read: %1").arg(QString::fromUtf8(e.what())));
        }
        if (!self || m_closed)
            co_return;
        const qint64 startMs = history && history->watchDuration ? history->watchDuration->count() : 0;
        if (m_audioHandler)
            m_audioHandler->setQueue({entryFor(m_contentItem, startMs, false)}, 0);
        m_player->open({{m_contentItem.url(), startMs}}, 0);
    } else {
        // One query for the whole queue: a category of thousands of channels opens as fast as a small one.
        QStringList keys;
        keys.reserve(m_queue->size());
        for (const ContentItem &item : *m_queue)
            keys.append(watchHistoryKey(item, m3u));
        QHash<QString, WatchHistory> histories;
        try {
            histories = co_await m_watchHistoryService.getWatchHistories(playlistId, keys);
        } catch (const std::exception &e) {
            printDiagnostic(QStringLiteral("Watch history not read: %1").arg(QString::fromUtf8(e.what())));
        }
        if (!self || m_closed)
            co_return;
        QList<MediaSessionEntry> entries;
        entries.reserve(m_queue->size());
        int found = -1;
        for (qsizetype i = 0; i < m_queue->size(); ++i) {
            const ContentItem &item = m_queue->at(i);
            const auto history = histories.constFind(keys[i]);
            const qint64 startMs = history != histories.cend() && history->watchDuration
                                       ? history->watchDuration->count()
                                       : 0;
            entries.append(entryFor(item, startMs, true));
            if (found < 0 && item.id() == m_contentItem.id())
                found = int(i);
        }
        m_currentItemIndex = std::max(found, 0);
        if (isLive() && found >= 0) {
            m_contentItem = m_queue->at(found);
            announceCurrent();
        }
        // The session presents the entry that actually plays, for live channels too.
        if (m_audioHandler)
            m_audioHandler->setQueue(entries, m_currentItemIndex);
        if (isLive()) {
            m_player->openMedia({m_contentItem.url(), 0});
        } else {
            QList<VideoPlayer::Media> media;
            media.reserve(entries.size());
            for (const MediaSessionEntry &entry : entries)
                media.append({entry.url, entry.startPositionMs});
            m_player->open(media, m_currentItemIndex);
        }
    }

    prepareNextUp();
    subscribeToPlayer();
    subscribeToEvents();
    if (self && !m_closed) {
        m_isLoading = false;
        emit isLoadingChanged();
        emit contentItemChanged();
    }
}

void PlayerController::subscribeToPlayer() {
    if (!m_connectivity)
        m_connectivity = new ConnectivityMonitor(this);
    connect(m_connectivity, &ConnectivityMonitor::connectivityChanged, this, &PlayerController::onConnectivity);
    m_connectivity->start();

    connect(m_player, &VideoPlayer::tracksChanged, this, &PlayerController::onTracks);
    connect(m_player, &VideoPlayer::selectedTracksChanged, this, &PlayerController::onSelectedTracks);
    connect(m_player, &VideoPlayer::volumeChanged, this, [](double volume) {
        try {
            UserPreferences::setVolume(volume);
        } catch (const PreferencesError &e) {
            printDiagnostic(QStringLiteral("Volume not stored: %1").arg(QString::fromUtf8(e.what())));
        }
    });
    connect(m_player, &VideoPlayer::positionChanged, this, &PlayerController::onPosition);
    connect(m_player, &VideoPlayer::errorMessage, this, &PlayerController::onErrorMessage);
    connect(m_player, &VideoPlayer::playlistChanged, this, &PlayerController::onPlaylistIndex);
    connect(m_player, &VideoPlayer::completedChanged, this, &PlayerController::onCompleted);
    connect(m_player, &VideoPlayer::positionChanged, m_nextUp,
            [this](qint64 position) { m_nextUp->update(position, m_player->durationMs()); });
    // What the player already knows was reported before these connections.
    onTracks(m_player->tracks());
}

void PlayerController::subscribeToEvents() {
    EventBus &bus = EventBus::instance();
    m_contentItemIndexChangedSubscription = bus.on<int>(QStringLiteral("player_content_item_index_changed"),
                                                        [this](const int &index) { onIndexChangeRequest(index); });
    m_toggleChannelListSubscription =
        bus.on<bool>(QStringLiteral("toggle_channel_list"), [this](const bool &show) { setShowChannelList(show); });
    m_toggleVideoInfoSubscription = bus.on<bool>(QStringLiteral("toggle_video_info"), [](const bool &show) {
        PlayerState::instance().showVideoInfo = show;
        PlayerState::instance().notify();
    });
}

void PlayerController::onTracks(const MediaTracks &tracks) {
    if (m_closed)
        return;
    PlayerState &state = PlayerState::instance();
    state.videos = tracks.video;
    state.audios = tracks.audio;
    state.subtitles = tracks.subtitle;
    state.notify();
    EventBus::instance().emitEvent(QStringLiteral("player_tracks"), tracksPayload(tracks));
    const auto onlyChoices = [](const QList<MediaTrack> &list) { return list.size() <= 2; }; // "auto" and "no"
    if (onlyChoices(tracks.video) && onlyChoices(tracks.audio) && onlyChoices(tracks.subtitle))
        return; // nothing loaded yet
    const TrackChoice choice = choosePreferredTracks(tracks, UserPreferences::getVideoTrack(),
                                                     UserPreferences::getAudioTrack(), UserPreferences::getSubtitleTrack());
    m_player->setVideoTrack(choice.video);
    m_player->setAudioTrack(choice.audio);
    m_player->setSubtitleTrack(choice.subtitle);
}

void PlayerController::onSelectedTracks() {
    if (m_closed)
        return;
    PlayerState &state = PlayerState::instance();
    state.selectedVideo = trackWithId(state.videos, m_player->selectedVideoTrack());
    state.selectedAudio = trackWithId(state.audios, m_player->selectedAudioTrack());
    state.selectedSubtitle = trackWithId(state.subtitles, m_player->selectedSubtitleTrack());
    state.notify();
    EventBus::instance().emitEvent(QStringLiteral("player_track_changed"));
    // How the stored volume comes back after every opening.
    m_player->setVolume(UserPreferences::getVolume());
}

void PlayerController::onPosition(qint64 positionMs) {
    m_lastPosition = Clock(positionMs);
    m_lastDuration = Clock(m_player->durationMs());
    // Written once reports stop for a while (paused, stalled, ended), never at their rate.
    m_saveTimer.start();
}

std::optional<WatchHistory> PlayerController::pendingHistory() const {
    const auto playlist = currentPlaylist();
    if (!m_lastPosition || !playlist)
        return std::nullopt;
    WatchHistory history;
    history.playlistId = playlist->id;
    history.contentType = m_contentItem.contentType();
    history.streamId = watchHistoryKey(m_contentItem, playlist->isM3u());
    if (m_contentItem.seriesStream())
        history.seriesId = m_contentItem.seriesStream()->seriesId;
    history.watchDuration = m_lastPosition;
    history.totalDuration = m_lastDuration.value_or(Clock(0));
    history.lastWatched = QDateTime::currentDateTime();
    history.imagePath = m_contentItem.imagePath();
    history.title = m_contentItem.name();
    return history;
}

QCoro::Task<> PlayerController::_saveWatchHistory() {
    const auto history = pendingHistory();
    if (!history || m_closed)
        co_return;
    QPointer<PlayerController> self(this);
    try {
        co_await m_watchHistoryService.saveWatchHistory(*history);
    } catch (const std::exception &e) {
        // The position stays pending for the next attempt.
        printDiagnostic(QStringLiteral("Error saving watch history: %1").arg(QString::fromUtf8(e.what())));
        co_return;
    }
    // A newer report that came in while writing is the next save's.
    if (self && m_lastPosition == history->watchDuration) {
        m_lastPosition.reset();
        m_lastDuration.reset();
    }
}

void PlayerController::onErrorMessage(const QString &rawMessage) {
    if (m_closed)
        return;
    // Stream addresses carry the account's password: never print them whole. The viewer is told in
    // a sentence of their own language by the recovery, not with the library's text.
    printDiagnostic(QStringLiteral("PLAYER ERROR -> %1").arg(redactStreamAddresses(rawMessage)));
}

void PlayerController::onStreamFailed(StreamRecovery::Failure, int) {
    if (m_closed || !isLive() || !m_queue)
        return;
    // A channel listed more than once is tried under its other addresses before waiting: each once
    // per round, in list order; after the whole round the wait comes as for any stream.
    const int next = ChannelVariants::nextVariant(*m_queue, m_currentItemIndex, m_triedVariants);
    if (next < 0) {
        m_triedVariants.clear();
        return;
    }
    m_triedVariants.insert(m_currentItemIndex);
    m_pendingVariant = next;
    m_recovery->retryNow();
}

void PlayerController::onReopenRequested() {
    if (m_closed)
        return;
    if (const int variant = std::exchange(m_pendingVariant, -1); variant >= 0 && m_queue &&
                                                                  variant < m_queue->size()) {
        playQueueEntry(variant);
        emit snackMessage(qtTrId("player_variant_playing").arg(m_contentItem.name()), QStringLiteral("online"),
                          kVariantMessageMs);
        return;
    }
    // A live channel starts again at its live edge, a film or episode where it stopped.
    m_player->reload(!isLive());
}

void PlayerController::onPlaylistIndex() {
    if (m_closed || isLive())
        return;
    const int index = m_player->playlistIndex();
    if (index < 0 || index == m_announcedIndex)
        return;
    m_announcedIndex = index;
    savePendingPosition();
    m_currentItemIndex = index;
    m_contentItem = m_queue && index < m_queue->size() ? m_queue->at(index) : m_inputItem;
    m_recovery->restart();
    prepareNextUp();
    publishCurrent();
    announceCurrent();
}

void PlayerController::prepareNextUp() {
    std::optional<ContentItem> next;
    if (m_queue && m_currentItemIndex + 1 < m_queue->size())
        next = m_queue->at(m_currentItemIndex + 1);
    m_nextUp->reset(m_contentItem.contentType(), next, NextUp::policyFromText(UserPreferences::getAutoPlayNext()));
}

void PlayerController::onCompleted(bool completed) {
    // The end of a live stream is the recovery's; the end of a film or episode may lead to the next.
    if (m_closed || !completed || isLive())
        return;
    const qint64 duration = m_player->durationMs();
    if (duration <= 0 || m_player->positionMs() >= duration - 3000)
        m_nextUp->completed();
}

void PlayerController::onConnectivity(bool eventOnline) {
    if (m_closed)
        return;
    bool online = eventOnline;
    if (m_isFirstConnectivityEvent) {
        // The first event of a platform stream can be stale; ask again.
        m_isFirstConnectivityEvent = false;
        online = m_connectivity->queryOnline();
    }
    if (!online) {
        m_wasOffline = true;
        emit snackMessage(qtTrId("no_connection"), QStringLiteral("offline"), kNetworkMessageMs);
        return;
    }
    if (m_wasOffline && isLive() && !m_contentItem.url().isEmpty()) {
        emit clearSnackMessages();
        emit snackMessage(qtTrId("online"), QStringLiteral("online"), kNetworkMessageMs);
        m_recovery->retryNow();
    }
    m_wasOffline = false;
}

void PlayerController::onIndexChangeRequest(int index) {
    if (m_closed)
        return;
    if (isLive()) {
        PlayerState &state = PlayerState::instance();
        const std::optional<QList<ContentItem>> list = state.currentQueue ? state.currentQueue : m_queue;
        if (!list || index < 0 || index >= list->size())
            return;
        m_queue = list;
        m_triedVariants.clear();
        m_pendingVariant = -1;
        m_recovery->restart();
        playQueueEntry(index);
        emit queueChanged();
        return;
    }
    m_player->jump(index);
}

void PlayerController::playQueueEntry(int index) {
    savePendingPosition();
    m_contentItem = m_queue->at(index);
    m_currentItemIndex = index;
    publishCurrent();
    m_player->openMedia({m_contentItem.url(), 0});
    announceCurrent();
}

void PlayerController::publishCurrent() {
    PlayerState &state = PlayerState::instance();
    state.currentContent = m_contentItem;
    state.currentIndex = m_currentItemIndex;
    state.title = m_contentItem.name();
    state.notify();
    emit contentItemChanged();
}

void PlayerController::announceCurrent() {
    EventBus &bus = EventBus::instance();
    bus.emitEvent(QStringLiteral("player_content_item"), QVariant::fromValue(m_contentItem));
    bus.emitEvent(QStringLiteral("player_content_item_index"), m_currentItemIndex);
}

void PlayerController::changeChannel(int delta) {
    if (!m_queue || m_queue->size() <= 1)
        return;
    const int target = m_currentItemIndex + delta;
    if (target < 0 || target >= m_queue->size())
        return;
    EventBus::instance().emitEvent(QStringLiteral("player_content_item_index_changed"), target);
}

void PlayerController::selectQueueIndex(int index) {
    EventBus::instance().emitEvent(QStringLiteral("player_content_item_index_changed"), index);
}

QVariantList PlayerController::queueVariant() const {
    return m_queue ? contentItemsToVariant(*m_queue) : QVariantList();
}

QVariant PlayerController::queueItem(int index) const {
    if (!m_queue || index < 0 || index >= m_queue->size())
        return {};
    return QVariant::fromValue(m_queue->at(index));
}

void PlayerController::setShowChannelList(bool show) {
    PlayerState::instance().showChannelList = show;
    PlayerState::instance().notify();
    if (show == m_showChannelList)
        return;
    m_showChannelList = show;
    emit showChannelListChanged();
}

void PlayerController::savePendingPosition() {
    // The item that was playing keeps its position even when the next one reports at once.
    m_saveTimer.stop();
    if (const auto history = pendingHistory())
        saveDetached(m_watchHistoryService, *history);
    m_lastPosition.reset();
    m_lastDuration.reset();
}

void PlayerController::close() {
    if (m_closed)
        return;
    savePendingPosition();
    m_closed = true;
    m_recovery->stop();
    if (m_audioHandler) {
        m_audioHandler->setPlayer(nullptr);
        m_audioHandler->stop();
    }
    delete std::exchange(m_player, nullptr);
    m_videoTrackSubscription.cancel();
    m_audioTrackSubscription.cancel();
    m_subtitleTrackSubscription.cancel();
    m_contentItemIndexChangedSubscription.cancel();
    m_toggleChannelListSubscription.cancel();
    m_toggleVideoInfoSubscription.cancel();
    if (m_connectivity)
        m_connectivity->disconnect(this);
}
