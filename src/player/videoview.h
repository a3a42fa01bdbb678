#pragma once

#include <QPointer>
#include <QQuickFramebufferObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <mutex>

class VideoPlayer;

// Lets mpv's render-update callback (an mpv thread) ask for a repaint of an item that may be gone.
struct VideoViewRelay {
    std::mutex mutex;
    QQuickItem *item = nullptr;
};

// The picture of a VideoPlayer: black, fitted and centred by mpv. The renderer creates mpv's render
// context lazily on the render thread and frees it there; the player loads media once it exists.
class VideoView : public QQuickFramebufferObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoPlayer *player READ player WRITE setPlayer NOTIFY playerChanged)

public:
    explicit VideoView(QQuickItem *parent = nullptr);
    ~VideoView() override;

    Renderer *createRenderer() const override;

    VideoPlayer *player() const { return m_player; }
    void setPlayer(VideoPlayer *player);

signals:
    void playerChanged();

private:
    QPointer<VideoPlayer> m_player;
    std::shared_ptr<VideoViewRelay> m_relay = std::make_shared<VideoViewRelay>();
};
