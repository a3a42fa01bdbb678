/*
 * Runs one player from the first request to its close. The request is held until start(), which
 * resolves it through the store, opens the media and then connects the handlers for position,
 * completion and index. A live queue is stepped through here, one address at a time, while films
 * and episodes are handed to the player as a list whose index is followed. Changes of item are
 * published to PlayerState and announced on the event bus. After a failure the controller notes
 * what to try next, and the recovery's reopen request opens it. Handlers test m_closed because
 * close() deletes the player.
 */
#include "playercontroller.h"

#include "channelselector.h"
#include "channelvariants.h"
#include "connectivitymonitor.h"
#include "core/appstate.h"
#include "core/diagnostics.h"
#include "core/servicelocator.h"
#include "databaseplaybackstore.h"
#include "mediasessionqueue.h"
#include "myaudiohandler.h"
#include "playbackresolver.h"
#include "playerstate.h"
#include "playertracks.h"
#include "prefs/userpreferences.h"
#include "streamaddress.h"
#include "subtitleconfiguration.h"

#include <QCoreApplication>
#include <QUrl>

namespace {
constexpr int kNetworkMessageMs = 4000;
constexpr int kCatchupMessageMs = 4000;
constexpr int kVariantMessageMs = 4000;

std::optional<Playlist> currentPlaylist() {
    return AppState::instance().currentPlaylist();
}

} // namespace

// Without a monitor passed in, subscribeToPlayer() makes one once the media has been opened.
PlayerController::PlayerController(QObject *parent)
    : PlayerController(VideoPlayer::Output::video, nullptr, parent) {}

PlayerController::PlayerController(VideoPlayer::Output output, ConnectivityMonitor *connectivity,
                                   QObject *parent)
    : QObject(parent), m_player(VideoPlayer::make(output, this)), m_connectivity(connectivity) {
    // The handler stays optional: every use of m_audioHandler is behind a null test.
    if (ServiceLocator::isRegistered<MyAudioHandler>())
        m_audioHandler = &ServiceLocator::get<MyAudioHandler>();
    m_ownStore = std::make_unique<DatabasePlaybackStore>(ServiceLocator::get<AppDatabase>());
    // The rest of the class reads through the PlaybackStore interface; m_ownStore keeps the object
    // behind it alive.
    m_store = m_ownStore.get();
    // A monitor passed in becomes a child of this object and is deleted with it.
    if (m_connectivity)
        m_connectivity->setParent(this);
    m_positions = new WatchPositionRecorder(WatchHistoryService(), this);
    // The process may end with the player open: its position is saved like on any other close.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &PlayerController::close);
    m_recovery = new StreamRecovery(m_player, this);
    m_nextUp = new NextUp(this);
    m_tracks = new PlayerTracks(m_player, this);
    connect(m_recovery, &StreamRecovery::failed, this, &PlayerController::onStreamFailed);
    connect(m_recovery, &StreamRecovery::reopenRequested, this, &PlayerController::onReopenRequested);
    // A stream that plays again ends the round of variants, so a later failure may try each
    // address anew.
    connect(m_recovery, &StreamRecovery::recovered, this, [this] { m_triedVariants.clear(); });
    connect(m_player, &VideoPlayer::playRequestedWhileIdle, m_recovery, &StreamRecovery::retryNow);
    connect(m_nextUp, &NextUp::advanceRequested, this, [this] {
        // The last entry has no successor, and a late request after close() would reach a deleted
        // player.
        if (!m_closed && m_queue && m_currentItemIndex + 1 < m_queue->size())
            m_player->jump(m_currentItemIndex + 1);
    });
}

PlayerController::~PlayerController() {
    close();
}

// Takes effect only before start(); after that play() is the way to change what plays.
void PlayerController::setRequest(const PlaybackRequest &request) {
    if (m_started)
        return;
    m_request = request;
    m_inputItem = request.item;
    m_contentItem = request.item;
    emit requestChanged();
    emit contentItemChanged();
}

// Goes through setRequest(), so the other parts of the request are kept and the call is ignored
// after start().
void PlayerController::setInputContentItem(const ContentItem &item) {
    PlaybackRequest request = m_request;
    request.item = item;
    setRequest(request);
}

void PlayerController::setInputQueue(const std::optional<QList<ContentItem>> &queue) {
    PlaybackRequest request = m_request;
    request.queue = queue;
    // With the source `alone` the resolver reads no category, so a missing queue here means the
    // item plays by itself.
    request.source = queue ? PlaybackRequest::Source::category : PlaybackRequest::Source::alone;
    setRequest(request);
}

// Publishes the requested item at once, so the title is there while the store is still being read.
// The index 0 is provisional; publishCurrent() replaces it with the resolved one.
void PlayerController::start() {
    if (m_started)
        return;
    m_started = true;
    PlayerState &state = PlayerState::instance();
    state.currentContent = m_contentItem;
    state.currentQueue = m_request.queue;
    state.currentIndex = 0;
    state.title = m_contentItem.name();
    state.notify();
    m_recovery->setLive(isLive());

    m_tracks->listenToChoices();

    _initializePlayer();
}

// Resolves the request, publishes the result and opens it in one of four ways: archive programme,
// single item, live channel or list of films and episodes. The signal handlers are connected last,
// so they find the item, queue and index already set.
QCoro::Task<> PlayerController::_initializePlayer() {
    // The object may be deleted while the read is suspended. The guarded pointer is null then,
    // while m_closed covers a close that leaves the object alive.
    QPointer<PlayerController> self(this);
    PlayerState &state = PlayerState::instance();
    state.subtitleConfiguration = getSubtitleConfiguration();
    state.backgroundPlay = UserPreferences::getBackgroundPlay();
    state.notify();
    m_player->applySubtitleConfiguration(state.subtitleConfiguration);
    m_player->setLiveWindowMinutes(UserPreferences::getLiveTimeshiftMinutes());
    if (m_audioHandler)
        m_audioHandler->setPlayer(m_player);

    const auto playlist = currentPlaylist();
    // The store is read on its worker: a live channel's category when the request does not carry
    // it, else the positions, never both. Nothing of this object is touched before the guard below.
    const ResolvedPlayback resolved = co_await PlaybackResolver::resolve(m_request, playlist, *m_store);
    if (!self || m_closed)
        co_return;
    m_contentItem = resolved.item;
    m_queue = resolved.queue;
    m_currentItemIndex = resolved.index;
    emit queueChanged();
    publishCurrent();
    // Other items are announced from onPlaylistIndex(), when the player reports which entry it is
    // on.
    if (isLive() && m_queue)
        announceCurrent();

    // The session presents the entry that actually plays, for live channels too.
    const QList<MediaSessionEntry> entries = MediaSessionQueue::entries(resolved, playlist);
    if (m_audioHandler)
        m_audioHandler->setQueue(entries, m_currentItemIndex);
    if (m_request.isCatchup()) {
        startCatchup(m_request.programmes);
    } else if (!m_queue) {
        // Without a queue the resolver gives exactly one start position, at index 0.
        m_player->open({{m_contentItem.url(), resolved.startMs.value(0), isLive()}}, 0);
    } else if (isLive()) {
        // The player gets just this one address; the live queue stays in m_queue, and stepping
        // opens the next address from here.
        m_player->openMedia({m_contentItem.url(), 0, true});
    } else {
        // Each entry carries its own start position, so moving to another episode resumes that one
        // where it was left.
        QList<VideoPlayer::Media> media;
        media.reserve(entries.size());
        for (const MediaSessionEntry &entry : entries)
            media.append({entry.url, entry.startPositionMs});
        m_player->open(media, m_currentItemIndex);
    }

    prepareNextUp();
    subscribeToPlayer();
    subscribeToEvents();
    // Tested again because the calls since the first guard could have closed the player.
    if (self && !m_closed) {
        m_isLoading = false;
        emit isLoadingChanged();
        emit contentItemChanged();
    }
}

// Called after the media is opened. The monitor is connected before it starts, so its first event
// is not missed.
void PlayerController::subscribeToPlayer() {
    if (!m_connectivity)
        m_connectivity = new ConnectivityMonitor(this);
    connect(m_connectivity, &ConnectivityMonitor::connectivityChanged, this,
            &PlayerController::onConnectivity);
    m_connectivity->start();

    connect(m_player, &VideoPlayer::positionChanged, this, &PlayerController::onPosition);
    connect(m_player, &VideoPlayer::errorMessage, this, &PlayerController::onErrorMessage);
    connect(m_player, &VideoPlayer::playlistChanged, this, &PlayerController::onPlaylistIndex);
    connect(m_player, &VideoPlayer::completedChanged, this, &PlayerController::onCompleted);
    // m_nextUp is the context object, so the connection ends with it as well as with the player.
    connect(m_player, &VideoPlayer::positionChanged, m_nextUp,
            [this](qint64 position) { m_nextUp->update(position, m_player->durationMs()); });
    m_tracks->follow();
}

// The subscriptions are kept as members because their callbacks capture this; close() cancels
// them.
void PlayerController::subscribeToEvents() {
    EventBus &bus = EventBus::instance();
    m_contentItemIndexChangedSubscription =
        bus.on<int>(QStringLiteral("player_content_item_index_changed"),
                    [this](const int &index) { onIndexChangeRequest(index); });
    // The selector inside the player hands its requests straight to it.
    connect(&ChannelSelector::instance(), &ChannelSelector::playRequested, this, &PlayerController::play,
            Qt::UniqueConnection);
    m_toggleChannelListSubscription = bus.on<bool>(QStringLiteral("toggle_channel_list"),
                                                   [this](const bool &show) { setShowChannelList(show); });
    m_toggleVideoInfoSubscription = bus.on<bool>(QStringLiteral("toggle_video_info"), [](const bool &show) {
        PlayerState::instance().showVideoInfo = show;
        PlayerState::instance().notify();
    });
}

void PlayerController::onPosition(qint64 positionMs) {
    // A position above zero shows that the archive address delivered. onStreamFailed() and
    // onCompleted() use this to tell a programme that stalled or ended from one that did not
    // start.
    if (m_catchup && positionMs > 0)
        m_catchupPlayed = true;
    m_positions->report(m_contentItem, positionMs, m_player->durationMs());
}

void PlayerController::onErrorMessage(const QString &rawMessage) {
    if (m_closed)
        return;
    // Stream addresses carry the account's password: never print them whole. The viewer is told in
    // a sentence of their own language by the recovery, not with the library's text.
    printDiagnostic(QStringLiteral("PLAYER ERROR -> %1").arg(redactStreamAddresses(rawMessage)));
}

// Chooses what the next reopening will open, but opens nothing for a variant or fallback itself:
// it leaves a mark and asks the recovery to retry, and onReopenRequested() reads the mark.
// Returning without a mark leaves the stream to the recovery's own waiting.
void PlayerController::onStreamFailed(StreamRecovery::Failure, int) {
    if (m_closed)
        return;
    if (m_catchup) {
        // A programme that played and then stalled is reopened where it stopped, like a film. One that
        // never started is not asked for again and again: the other address form once on a 404, then
        // the channel live with a word why.
        if (m_catchupPlayed)
            return;
        // The fallback is emptied when it is used, so a second 404 passes this test and ends in
        // goLive().
        if (m_player->lastHttpStatus() == 404 && !m_catchupFallback.isEmpty()) {
            m_catchupFallbackPending = true;
            m_recovery->retryNow();
            return;
        }
        emit snackMessage(qtTrId("catchup_failed"), QStringLiteral("error"), kCatchupMessageMs);
        goLive();
        return;
    }
    if (!isLive() || !m_queue)
        return;
    // A channel listed more than once is tried under its other addresses before waiting: each once
    // per round, in list order; after the whole round the wait comes as for any stream.
    const int next = ChannelVariants::nextVariant(*m_queue, m_currentItemIndex, m_triedVariants);
    // An emptied set lets the next failure begin a new round.
    if (next < 0) {
        m_triedVariants.clear();
        return;
    }
    // With one channel at 2, 5 and 9, a failure of 2 marks 2 and makes 5 pending; a failure of 5
    // marks it too and makes 9 pending; when 9 fails the round is over.
    m_triedVariants.insert(m_currentItemIndex);
    m_pendingVariant = next;
    m_recovery->retryNow();
}

// Marks are consumed with std::exchange, so each causes one reopening and the next request falls
// through to a plain reload.
void PlayerController::onReopenRequested() {
    if (m_closed)
        return;
    if (m_catchup) {
        // The other address form starts at zero, since nothing of the programme has played;
        // otherwise the reload keeps the position.
        if (std::exchange(m_catchupFallbackPending, false))
            m_player->openMedia({std::exchange(m_catchupFallback, QString()), 0});
        else
            m_player->reload(true);
        return;
    }
    // The index is checked again because the queue may have been replaced since the variant was
    // chosen.
    if (const int variant = std::exchange(m_pendingVariant, -1);
        variant >= 0 && m_queue && variant < m_queue->size()) {
        playQueueEntry(variant);
        emit snackMessage(qtTrId("player_variant_playing").arg(m_contentItem.name()),
                          QStringLiteral("online"), kVariantMessageMs);
        return;
    }
    // A live channel starts again at its live edge, a film or episode where it stopped.
    m_player->reload(!isLive());
}

// Follows the player through a list of films or episodes, whether it moved on by itself or through
// jump(). Live channels are left out: they are opened one at a time, so the player's index says
// nothing about m_queue.
void PlayerController::onPlaylistIndex() {
    if (m_closed || isLive())
        return;
    const int index = m_player->playlistIndex();
    // The same index can be reported more than once; announcing it again would restart the
    // recovery and the next-up state for an entry that is already playing.
    if (index < 0 || index == m_announcedIndex)
        return;
    m_announcedIndex = index;
    // Flushed before m_contentItem changes, so the last position is stored while the old entry is
    // still the current one.
    savePendingPosition();
    m_currentItemIndex = index;
    // An item without a queue has no list to look in, so the input item is used.
    m_contentItem = m_queue && index < m_queue->size() ? m_queue->at(index) : m_inputItem;
    m_recovery->restart();
    prepareNextUp();
    publishCurrent();
    announceCurrent();
}

// Must run after m_currentItemIndex and m_contentItem are set. The preference is read on each
// call, so a changed setting applies from the next entry on; on the last entry `next` stays empty.
void PlayerController::prepareNextUp() {
    std::optional<ContentItem> next;
    if (m_queue && m_currentItemIndex + 1 < m_queue->size())
        next = m_queue->at(m_currentItemIndex + 1);
    m_nextUp->reset(m_contentItem.contentType(), next,
                    NextUp::policyFromText(UserPreferences::getAutoPlayNext()));
}

void PlayerController::onCompleted(bool completed) {
    if (m_closed || !completed)
        return;
    // A programme from the archive goes on with the channel's next one, and after the last, live.
    if (m_catchup && m_catchupPlayed) {
        if (m_catchup->next(m_clock()))
            openCatchup();
        else
            goLive();
        return;
    }
    // The end of a live stream is the recovery's; the end of a film or episode may lead to the next.
    if (isLive())
        return;
    const qint64 duration = m_player->durationMs();
    // With a duration of 60000 ms, an end at 57000 or later counts as finished and one at 40000
    // does not. When the duration is unknown, the end is taken as real.
    if (duration <= 0 || m_player->positionMs() >= duration - 3000)
        m_nextUp->completed();
}

// Coming back online retries a live channel at once instead of waiting for the recovery; films and
// episodes get no retry from here.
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
        // Remembered so that an online event with no outage before it shows no message and does
        // not disturb a working stream.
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

// For a live channel the switch happens here. For a film or episode it is only asked of the
// player, and onPlaylistIndex() updates the state when the index changes.
void PlayerController::onIndexChangeRequest(int index) {
    if (m_closed)
        return;
    if (isLive()) {
        if (!m_queue || index < 0 || index >= m_queue->size())
            return;
        // Comes before the restart, so the recovery is back to treating the stream as live when it
        // begins anew.
        leaveCatchup();
        // Marks refer to the channel being left; a pending variant kept here could pull the viewer
        // back to it.
        m_triedVariants.clear();
        m_pendingVariant = -1;
        m_recovery->restart();
        playQueueEntry(index);
        return;
    }
    m_player->jump(index);
}

// Before start() the request simply replaces the held one. Afterwards the cases are tried in
// order: a programme from the archive, a new list of live channels, then an entry of the queue in
// use. A request that matches none of them changes nothing.
void PlayerController::play(const PlaybackRequest &request) {
    if (!m_started) {
        setRequest(request);
        return;
    }
    if (m_closed || !request.isValid())
        return;
    if (request.isCatchup() && isLive()) {
        // A programme of a channel of the queue (or of the one playing): that channel, from the archive.
        const int index = m_queue ? PlaybackResolver::indexOfId(*m_queue, request.item.id()) : -1;
        // A channel that is neither in the queue nor playing is ignored.
        if (index < 0 && request.item.id() != m_contentItem.id())
            return;
        // The channel is switched without opening its live address, because startCatchup() opens
        // the archive instead. It reads m_contentItem as its channel, so the switch has to come
        // first.
        if (index >= 0 && index != m_currentItemIndex) {
            savePendingPosition();
            m_contentItem = m_queue->at(index);
            m_currentItemIndex = index;
            publishCurrent();
            announceCurrent();
        }
        startCatchup(request.programmes);
        return;
    }
    if (isLive() && request.isLive() && request.queue && !request.queue->isEmpty()) {
        // Another list of channels (the selector's category) becomes the queue, so stepping stays in it.
        QList<ContentItem> list = *request.queue;
        // A channel missing from its own list is put in front, as the resolver does, so the index
        // is valid for the list that becomes m_queue.
        int index = PlaybackResolver::indexOfId(list, request.item.id());
        if (index < 0) {
            list.prepend(request.item);
            index = 0;
        }
        // Replaced before the index request, which checks its bounds against m_queue and reads the
        // channel from it.
        m_queue = std::move(list);
        emit queueChanged();
        onIndexChangeRequest(index);
        return;
    }
    if (m_queue) {
        const int index = PlaybackResolver::indexOfId(*m_queue, request.item.id());
        if (index >= 0)
            onIndexChangeRequest(index);
    }
}

// Needs a queue and an index within it; both callers check this. The old channel's position is
// flushed before the item changes.
void PlayerController::playQueueEntry(int index) {
    savePendingPosition();
    m_contentItem = m_queue->at(index);
    m_currentItemIndex = index;
    // mpv first: the page's bindings that follow the new channel take a few milliseconds.
    m_player->openMedia({m_contentItem.url(), 0, true});
    publishCurrent();
    announceCurrent();
}

// Copies the current item, queue and index to PlayerState in one go. Call it after all three are
// set, or listeners see a mix of the old and new entry.
void PlayerController::publishCurrent() {
    PlayerState &state = PlayerState::instance();
    state.currentContent = m_contentItem;
    state.currentQueue = m_queue;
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

// Stops at both ends instead of wrapping: in a queue of 5, a step of 1 from index 4 gives 5 and
// does nothing, and so does a step of -1 from index 0.
void PlayerController::changeChannel(int delta) {
    if (!m_queue || m_queue->size() <= 1)
        return;
    const int target = m_currentItemIndex + delta;
    if (target < 0 || target >= m_queue->size())
        return;
    onIndexChangeRequest(target);
}

void PlayerController::selectQueueIndex(int index) {
    onIndexChangeRequest(index);
}

// Gives an invalid QVariant, undefined in QML, when there is no queue or the index is outside it.
QVariant PlayerController::queueItem(int index) const {
    if (!m_queue || index < 0 || index >= m_queue->size())
        return {};
    return QVariant::fromValue(m_queue->at(index));
}

// Reached from the page and from the toggle_channel_list event. PlayerState is written on every
// call, while the signal is kept for real changes.
void PlayerController::setShowChannelList(bool show) {
    PlayerState::instance().showChannelList = show;
    PlayerState::instance().notify();
    if (show == m_showChannelList)
        return;
    m_showChannelList = show;
    emit showChannelListChanged();
}

void PlayerController::savePendingPosition() {
    m_positions->flush();
}

// Empty while no programme is playing. Times are in seconds since the epoch, the same unit
// watchFromStart() takes.
QVariantMap PlayerController::catchupProgramme() const {
    if (!m_catchup)
        return {};
    const ArchiveProgramme &programme = m_catchup->current();
    return {{QStringLiteral("title"), programme.title},
            {QStringLiteral("start"), programme.start.toSecsSinceEpoch()},
            {QStringLiteral("end"), programme.end.toSecsSinceEpoch()}};
}

void PlayerController::watchFromStart(const QString &title, qint64 start, qint64 end) {
    if (!m_started || m_closed || !isLive())
        return;
    // The list holds just this programme, so the channel goes live when it ends.
    startCatchup({ArchiveProgramme{title, QDateTime::fromSecsSinceEpoch(start, Qt::UTC),
                                   QDateTime::fromSecsSinceEpoch(end, Qt::UTC)}});
}

// Starts the programmes on the channel that is current at the time of the call. The zone may have
// to be read first, so the channel is copied and compared again afterwards.
QCoro::Task<> PlayerController::startCatchup(QList<ArchiveProgramme> programmes) {
    QPointer<PlayerController> self(this);
    const ContentItem channel = m_contentItem;
    const auto playlist = currentPlaylist();
    if (!playlist || !CatchupPlayback::archiveDaysOf(channel)) {
        emit snackMessage(qtTrId("catchup_no_archive"), QStringLiteral("error"), kCatchupMessageMs);
        // When playback was opened for the programme, nothing is loaded yet, so the channel starts
        // live; otherwise whatever is playing goes on.
        if (!m_player->currentMedia())
            goLive();
        co_return;
    }
    // Only an Xtream panel writes the start in its own zone; it is read once per programme asked.
    QString zone;
    if (!playlist->isM3u()) {
        try {
            zone = co_await m_store->panelTimeZone(playlist->id);
        } catch (const std::exception &e) {
            printDiagnostic(QStringLiteral("Panel time zone not read: %1").arg(QString::fromUtf8(e.what())));
        }
    }
    // The viewer may have changed channel while the zone was read; the programme must not replace
    // the new channel. After a failed read the zone is empty and playback is still tried.
    if (!self || m_closed || !(m_contentItem == channel))
        co_return;
    m_catchup = std::make_unique<CatchupPlayback>(channel, std::move(programmes), *playlist,
                                                  AppState::instance().currentAllowedOutputFormats(), zone);
    openCatchup();
}

// Opens the current programme of m_catchup, both for the first one and when onCompleted() has
// moved to the next. Needs m_catchup to be set.
void PlayerController::openCatchup() {
    const auto addresses = m_catchup->addresses(m_clock());
    if (!addresses) {
        emit snackMessage(qtTrId("catchup_outside_window"), QStringLiteral("error"), kCatchupMessageMs);
        goLive();
        return;
    }
    // Fallback and flags belong to a single programme, so they are reset for each; a leftover
    // m_catchupPlayed would make a programme that fails to start look like one that stalled.
    m_catchupFallback = addresses->fallback;
    m_catchupFallbackPending = false;
    m_catchupPlayed = false;
    m_triedVariants.clear();
    m_pendingVariant = -1;
    // A programme has a beginning and an end, so the recovery handles it like a film until
    // leaveCatchup() sets it back.
    m_recovery->setLive(false);
    m_recovery->restart();
    m_player->openMedia({addresses->address, 0});
    emit catchupChanged();
}

// Ends the catch-up state but leaves the archive media open, so the caller has to open something
// else next. Does nothing when no programme is playing.
void PlayerController::leaveCatchup() {
    if (!m_catchup)
        return;
    m_catchup.reset();
    m_catchupFallback.clear();
    m_catchupFallbackPending = false;
    m_recovery->setLive(true);
    emit catchupChanged();
}

// Also serves when no programme was started, as after a refused first request: leaveCatchup() then
// does nothing and the channel simply opens.
void PlayerController::goLive() {
    if (m_closed || !isLive())
        return;
    leaveCatchup();
    m_recovery->restart();
    m_player->openMedia({m_contentItem.url(), 0, true});
}

// Runs once, whether called from the page, at application exit or from the destructor. The
// position is flushed first, while the player and recorder are still at work.
void PlayerController::close() {
    if (m_closed)
        return;
    savePendingPosition();
    m_positions->stop();
    // Set before the teardown, so signals raised by the steps below find the handlers already
    // closed.
    m_closed = true;
    m_recovery->stop();
    m_tracks->stop();
    if (m_audioHandler) {
        // The handler, the recovery and the tracks let go of the player before it is deleted.
        m_audioHandler->setPlayer(nullptr);
        m_audioHandler->stop();
    }
    // The member is null before the destructor runs, so nothing called during deletion can reach
    // the half-destroyed player through it.
    delete std::exchange(m_player, nullptr);
    m_contentItemIndexChangedSubscription.cancel();
    m_toggleChannelListSubscription.cancel();
    m_toggleVideoInfoSubscription.cancel();
    // The monitor lives on until this object is destroyed, so its events are cut off here.
    if (m_connectivity)
        m_connectivity->disconnect(this);
}
