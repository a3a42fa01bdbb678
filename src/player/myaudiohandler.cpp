/*
 * Keeps the published play state, queue and current item in step with the attached player. Player
 * signals and index announcements from the event bus each produce a changed copy, which
 * publishState() or publishMediaItem() stores and signals only if it differs. Play, pause, seek
 * and volume go straight to the player, whereas a skip is only a request on the bus and changes
 * nothing here until an index comes back. The queue has to be set before an index is announced,
 * because indexes outside it are ignored.
 */
#include "myaudiohandler.h"

#include "prefs/userpreferences.h"

#include <algorithm>

namespace {
const QString indexAnnouncement = QStringLiteral("player_content_item_index");
const QString indexRequest = QStringLiteral("player_content_item_index_changed");
} // namespace

MyAudioHandler::MyAudioHandler(QObject *parent) : QObject(parent) {
    // A live channel plays as a single media, so the player's own playlist index stays 0 whatever
    // the channel; the player core's announcement says which queue entry really plays.
    m_indexAnnouncements =
        EventBus::instance().on<int>(indexAnnouncement, [this](const int &index) { makeCurrent(index); });
}

// The play state and the current item are not reset here; they keep their last values until
// something publishes new ones.
void MyAudioHandler::setPlayer(MediaSessionPlayer *player) {
    clearPlayerListeners();
    m_player = player;
    if (m_player)
        setupPlayerListeners();
    emit playerChanged();
}

void MyAudioHandler::setQueue(const QList<MediaSessionEntry> &entries, int initialIndex) {
    m_queue = entries;
    // Forgetting the index makes makeCurrent() look at the new entry even when the new queue
    // starts at the same position as the old one.
    m_currentIndex.reset();
    emit queueChanged();
    if (!m_queue.isEmpty())
        makeCurrent(initialIndex);
    // Needed when the queue is empty or initialIndex lies outside it; after a successful
    // makeCurrent() the state is already equal and nothing is sent.
    publishQueueIndex();
}

void MyAudioHandler::stop() {
    if (m_player)
        m_player->stop();
    // Copied after the player's stop(), so changes signalled during that call are not overwritten
    // with older values.
    PlaybackState state = m_state;
    state.processingState = AudioProcessingState::idle;
    state.playing = false;
    publishState(state);
}

// The stored index outlives a detached player but is reported only while one is attached: with
// index 2 stored, the answer is none without a player and 2 again once one is set.
std::optional<int> MyAudioHandler::currentQueueIndex() const {
    if (!m_player || !m_currentIndex || *m_currentIndex < 0 || *m_currentIndex >= m_queue.size())
        return std::nullopt;
    return m_currentIndex;
}

void MyAudioHandler::play() {
    if (m_player)
        m_player->play();
}

void MyAudioHandler::pause() {
    if (m_player)
        m_player->pause();
}

void MyAudioHandler::playPause() {
    if (!m_player)
        return;
    if (m_player->isPlaying())
        m_player->pause();
    else
        m_player->play();
}

void MyAudioHandler::seekBy(qint64 offsetMs) {
    if (!canSeek())
        return;
    // With a duration of 60000, going back 8000 from 5000 gives 0, and going forward 10000 from
    // 55000 gives 65000, which becomes a skip. On the last entry that skip does nothing and the
    // position stays. A duration of 0 counts as unknown and disables the end test.
    const qint64 target = std::max<qint64>(0, m_player->positionMs() + offsetMs);
    const qint64 duration = m_player->durationMs();
    if (duration > 0 && target > duration) {
        skipToNext();
        return;
    }
    m_player->seekTo(target);
    emit seeked(target);
}

void MyAudioHandler::seekTo(qint64 positionMs) {
    if (!canSeek() || positionMs < 0)
        return;
    // Out-of-range targets are dropped here, not clamped as in seekBy(): with a duration of 60000,
    // 60000 is accepted, while 60001 causes neither a seek nor a seeked signal.
    const qint64 duration = m_player->durationMs();
    if (duration > 0 && positionMs > duration)
        return;
    m_player->seekTo(positionMs);
    emit seeked(positionMs);
}

void MyAudioHandler::skipToNext() {
    if (const auto target = neighbourIndex(1))
        EventBus::instance().emitEvent(indexRequest, *target);
}

void MyAudioHandler::skipToPrevious() {
    if (const auto target = neighbourIndex(-1))
        EventBus::instance().emitEvent(indexRequest, *target);
}

bool MyAudioHandler::canSeek() const {
    return m_player && m_player->isSeekable();
}

double MyAudioHandler::volume() const {
    return m_player ? m_player->volume() : UserPreferences::getVolume();
}

// Without a player the call has no effect, and volume() goes on returning the stored preference.
void MyAudioHandler::setVolume(double volume) {
    if (m_player)
        m_player->setVolume(std::clamp(volume, 0.0, 100.0));
}

// Disconnects by handle, so connections that other objects made to the same player are untouched.
void MyAudioHandler::clearPlayerListeners() {
    for (const auto &connection : std::as_const(m_playerConnections))
        disconnect(connection);
    m_playerConnections.clear();
}

void MyAudioHandler::setupPlayerListeners() {
    clearPlayerListeners();
    MediaSessionPlayer *p = m_player;
    m_playerConnections = {
        connect(p, &MediaSessionPlayer::positionChanged, this, &MyAudioHandler::onPosition),
        connect(p, &MediaSessionPlayer::playingChanged, this, &MyAudioHandler::onPlaying),
        connect(p, &MediaSessionPlayer::durationChanged, this, &MyAudioHandler::onDuration),
        connect(p, &MediaSessionPlayer::playlistChanged, this, &MyAudioHandler::onPlaylist),
        connect(p, &MediaSessionPlayer::volumeChanged, this, &MyAudioHandler::volumeChanged),
        // A player that goes away without being detached leaves the session without a player.
        connect(p, &QObject::destroyed, this, [this] { setPlayer(nullptr); }),
    };
}

void MyAudioHandler::onPosition(qint64 positionMs) {
    PlaybackState state = m_state;
    state.updatePositionMs = positionMs;
    state.bufferedPositionMs = positionMs;
    publishState(state);
}

void MyAudioHandler::onPlaying(bool playing) {
    const bool stepping = m_queue.size() > 1;
    // Starts from a default state, not from m_state, so whatever is not set below is reset. This
    // is also how the session leaves the idle state that stop() published.
    PlaybackState state;
    if (stepping)
        state.controls << MediaControl::skipToPrevious;
    // While playing, a queue of three gives skipToPrevious, pause, skipToNext, stop; a queue of
    // one gives pause, stop. Only the queue's size counts, so the step controls are listed at its
    // ends too.
    state.controls << (playing ? MediaControl::pause : MediaControl::play);
    if (stepping)
        state.controls << MediaControl::skipToNext;
    state.controls << MediaControl::stop;
    state.systemActions = {MediaAction::seek, MediaAction::seekForward, MediaAction::seekBackward,
                           MediaAction::skipToNext, MediaAction::skipToPrevious};
    state.processingState = AudioProcessingState::ready;
    state.playing = playing;
    state.updatePositionMs = m_player->positionMs();
    state.bufferedPositionMs = state.updatePositionMs;
    state.speed = m_player->rate();
    state.queueIndex = currentQueueIndex();
    publishState(state);
}

void MyAudioHandler::onDuration(qint64 durationMs) {
    if (!m_mediaItem)
        return;
    // Only the published copy receives the duration; the entry in m_queue keeps its own.
    MediaSessionEntry item = *m_mediaItem;
    item.durationMs = durationMs;
    publishMediaItem(item);
}

void MyAudioHandler::onPlaylist() {
    // The player's playlist index names a queue entry only when the player plays the queue as its
    // playlist; a live channel is a playlist of one whatever its place in the queue.
    if (m_player->playlistCount() != m_queue.size())
        return;
    // A queue of one also gets this far with a single live channel, and index 0 is then right
    // either way. A negative index leaves the current entry alone.
    const int index = m_player->playlistIndex();
    if (index >= 0)
        makeCurrent(index);
}

void MyAudioHandler::makeCurrent(int index) {
    if (index < 0 || index >= m_queue.size())
        return;
    const MediaSessionEntry &entry = m_queue.at(index);
    // The same entry reported again keeps the duration the player told us since.
    if (m_currentIndex != index || !m_mediaItem || m_mediaItem->id != entry.id) {
        // Set before the item is published, so a receiver of mediaItemChanged that asks for
        // currentQueueIndex() gets the new index.
        m_currentIndex = index;
        publishMediaItem(entry);
    }
    // Runs for a repeated entry too, because attaching a player changes what currentQueueIndex()
    // returns without any change of index.
    publishQueueIndex();
}

void MyAudioHandler::publishQueueIndex() {
    PlaybackState state = m_state;
    state.queueIndex = currentQueueIndex();
    publishState(state);
}

std::optional<int> MyAudioHandler::neighbourIndex(int step) const {
    const auto current = currentQueueIndex();
    if (m_queue.size() < 2 || !current)
        return std::nullopt;
    // In a queue of three at index 2, step 1 gives 3 and therefore none, while step -1 gives 1.
    const int target = *current + step;
    if (target < 0 || target >= m_queue.size())
        return std::nullopt;
    return target;
}

void MyAudioHandler::publishState(const PlaybackState &state) {
    if (state == m_state)
        return;
    // Stored before the signal, so receivers that read playbackState() see the new value.
    m_state = state;
    emit playbackStateChanged();
}

void MyAudioHandler::publishMediaItem(const std::optional<MediaSessionEntry> &item) {
    if (item == m_mediaItem)
        return;
    m_mediaItem = item;
    emit mediaItemChanged();
}
