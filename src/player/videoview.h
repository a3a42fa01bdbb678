#pragma once

#include <QPointer>
#include <QQuickFramebufferObject>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <memory>
#include <mutex>

class VideoPlayer;

// Lets mpv's render-update callback (an mpv thread) ask for a repaint of an item that may be gone.
// `pending` says mpv has a picture to draw: whichever comes first draws it, the render thread in a
// frame it is drawing anyway, or a repaint the interface thread asks for.
struct VideoViewRelay {
    std::mutex mutex;
    QQuickItem *item = nullptr;
    std::atomic<bool> pending{false};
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
    Q_INVOKABLE void repaintIfPending();

    QPointer<VideoPlayer> m_player;
    std::shared_ptr<VideoViewRelay> m_relay = std::make_shared<VideoViewRelay>();
};
