#pragma once

#include <QObject>
#include <QString>

// The process-wide media-session handler. It always has a state to publish: idle and not playing
// until a player binds to it.
class MyAudioHandler : public QObject {
    Q_OBJECT
    Q_PROPERTY(PlaybackState playbackState READ playbackState NOTIFY playbackStateChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playbackStateChanged)

public:
    enum class PlaybackState { idle, loading, buffering, ready, completed };
    Q_ENUM(PlaybackState)

    explicit MyAudioHandler(QObject *parent = nullptr);

    PlaybackState playbackState() const { return m_state; }
    bool playing() const { return m_playing; }

    // Publishes the idle, not-playing state (also what a new handler starts with).
    void publishIdle();

signals:
    void playbackStateChanged();

private:
    PlaybackState m_state = PlaybackState::idle;
    bool m_playing = false;
};

// Creates the process-wide handler; the caller registers it in the service registry.
MyAudioHandler *initAudioService(QObject *parent = nullptr);
