#pragma once

#include "core/eventbus.h"
#include "mediasessionentry.h"
#include "mediasessionplayer.h"
#include "playbackstate.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <optional>

// The process-wide media session: publishes what the attached player plays (the play state, the
// queue, the current item) and carries the platform's media-control commands to that player. It
// knows nothing of D-Bus; MprisPublisher shows it to the desktop.
class MyAudioHandler : public QObject {
    Q_OBJECT

public:
    explicit MyAudioHandler(QObject *parent = nullptr);

    // Published values; each change is announced by the matching signal.
    const PlaybackState &playbackState() const { return m_state; }
    const QList<MediaSessionEntry> &queue() const { return m_queue; }
    const std::optional<MediaSessionEntry> &mediaItem() const { return m_mediaItem; }

    MediaSessionPlayer *player() const { return m_player; }
    // nullptr detaches. The previous player's signals stop reaching the session.
    void setPlayer(MediaSessionPlayer *player);
    // Publishes the queue and, when initialIndex lies inside it, makes that entry the current item.
    void setQueue(const QList<MediaSessionEntry> &entries, int initialIndex = 0);
    // Stops the attached player, if any, and publishes the idle, not-playing state.
    void stop();

    // The queue index the attached player plays; none without a player or outside the queue.
    std::optional<int> currentQueueIndex() const;

    // Commands of the platform's media controls. Positions in milliseconds, volume 0 .. 100.
    void play();
    void pause();
    void playPause();
    // Relative; before the start goes to 0, past the known end skips to the next entry.
    void seekBy(qint64 offsetMs);
    // Absolute; ignored outside 0 .. the known duration.
    void seekTo(qint64 positionMs);
    // Ask the player core to switch entries; nothing at the ends of the queue (no wrap-around).
    void skipToNext();
    void skipToPrevious();
    bool canSkipToNext() const { return neighbourIndex(1).has_value(); }
    bool canSkipToPrevious() const { return neighbourIndex(-1).has_value(); }
    bool canSeek() const;
    // Without a player, the stored volume the next player starts with.
    double volume() const;
    void setVolume(double volume);

signals:
    void playbackStateChanged();
    void queueChanged();
    void mediaItemChanged();
    void playerChanged();
    void volumeChanged();
    // After a seek command went to the player; the position it was sent to.
    void seeked(qint64 positionMs);

private:
    void clearPlayerListeners();
    void setupPlayerListeners();
    void onPosition(qint64 positionMs);
    void onPlaying(bool playing);
    void onDuration(qint64 durationMs);
    void onPlaylist();
    void makeCurrent(int index);
    void publishQueueIndex();
    std::optional<int> neighbourIndex(int step) const;
    void publishState(const PlaybackState &state);
    void publishMediaItem(const std::optional<MediaSessionEntry> &item);

    PlaybackState m_state;
    QList<MediaSessionEntry> m_queue;
    std::optional<MediaSessionEntry> m_mediaItem;
    std::optional<int> m_currentIndex;
    QPointer<MediaSessionPlayer> m_player;
    QList<QMetaObject::Connection> m_playerConnections;
    EventSubscription m_indexAnnouncements;
};

// Creates the process-wide handler and publishes it on the session bus; the caller registers it in
// the service registry.
MyAudioHandler *initAudioService(QObject *parent = nullptr);
