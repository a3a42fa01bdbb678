#pragma once

#include <QObject>

// What the media session observes and commands of the player that is attached to it. The video
// player implements it; tests give the session a fake.
class MediaSessionPlayer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isPlaying() const = 0;
    virtual qint64 positionMs() const = 0;
    virtual qint64 durationMs() const = 0; // 0 when unknown (live)
    virtual double volume() const = 0;     // 0 .. 100
    virtual double rate() const = 0;
    virtual int playlistIndex() const = 0; // -1 when nothing is loaded
    virtual int playlistCount() const = 0;
    virtual bool isSeekable() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seekTo(qint64 positionMs) = 0;
    virtual void setVolume(double volume) = 0;

signals:
    void positionChanged(qint64 positionMs);
    void playingChanged(bool playing);
    void durationChanged(qint64 durationMs);
    void playlistChanged();
    void volumeChanged(double volume);
};
