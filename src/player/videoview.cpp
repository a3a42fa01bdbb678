#include "videoview.h"

#include "videoplayer.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <mpv/render_gl.h>

namespace {
void *getProcAddress(void *, const char *name) {
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(QByteArray(name))) : nullptr;
}

void onRenderUpdate(void *context) {
    auto *relay = static_cast<VideoViewRelay *>(context);
    relay->pending.store(true);
    std::lock_guard lock(relay->mutex);
    if (relay->item)
        QMetaObject::invokeMethod(relay->item, "repaintIfPending", Qt::QueuedConnection);
}

class VideoRenderer : public QQuickFramebufferObject::Renderer {
public:
    VideoRenderer(VideoPlayer *player, std::shared_ptr<VideoViewRelay> relay, QQuickWindow *window)
        : m_link(player->renderLink()), m_handle(player->sharedHandle()), m_relay(std::move(relay)) {
        // A picture mpv finished while the interface thread was busy (it waits for each frame's sync)
        // goes into the frame being drawn instead of one after it. Connected before the item's own
        // drawing, which follows within the same frame.
        if (window)
            m_beforeRendering = QObject::connect(
                window, &QQuickWindow::beforeRendering, window,
                [this, window] {
                    if (!m_context || !m_relay->pending.load())
                        return;
                    // Outside the item's own drawing, the scene graph's commands are set aside as it
                    // does for that.
                    window->beginExternalCommands();
                    QQuickOpenGLUtils::resetOpenGLState();
                    draw();
                    window->endExternalCommands();
                },
                Qt::DirectConnection);
    }

    ~VideoRenderer() override {
        QObject::disconnect(m_beforeRendering);
        // The render thread with the context current: the context must go before the handle.
        if (m_context)
            mpv_render_context_free(m_context);
        m_handle.reset();
    }

    QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
        return new QOpenGLFramebufferObject(size, format);
    }

    void render() override {
        if (!m_context && !createContext())
            return;
        draw();
    }

private:
    void draw() {
        m_relay->pending.store(false);
        const uint64_t flags = mpv_render_context_update(m_context);
        QOpenGLFramebufferObject *fbo = framebufferObject();
        if (!fbo)
            return;
        // The framebuffer keeps the last picture: drawn again only when mpv has a new one or the
        // framebuffer was made anew (a resize).
        const bool fresh = fbo->handle() != m_drawnFbo || fbo->size() != m_drawnSize;
        if (!(flags & MPV_RENDER_UPDATE_FRAME) && !fresh)
            return;
        if (!fresh && m_link->replacing.load()) {
            // Consumed without drawing (mpv waits for each picture it hands over): the screen keeps the
            // old file's picture until the new file's first, and the software rasteriser stays free for it.
            int skip = 1;
            mpv_render_param skipParams[] = {{MPV_RENDER_PARAM_SKIP_RENDERING, &skip},
                                             {MPV_RENDER_PARAM_INVALID, nullptr}};
            mpv_render_context_render(m_context, skipParams);
            return;
        }
        m_drawnFbo = fbo->handle();
        m_drawnSize = fbo->size();
        mpv_opengl_fbo target{int(fbo->handle()), fbo->width(), fbo->height(), 0};
        int flipY = 0;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                     {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_render(m_context, params);
        QQuickOpenGLUtils::resetOpenGLState();
        if (flags & MPV_RENDER_UPDATE_FRAME)
            m_link->frameRendered();
    }

    bool createContext() {
        mpv_opengl_init_params gl{&getProcAddress, nullptr};
        int advancedControl = 0;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
                                     {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
                                     {MPV_RENDER_PARAM_ADVANCED_CONTROL, &advancedControl},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_create(&m_context, m_handle.get(), params) < 0) {
            qWarning("The video picture could not be set up (no OpenGL render context)");
            m_context = nullptr;
            return false;
        }
        mpv_render_context_set_update_callback(m_context, &onRenderUpdate, m_relay.get());
        m_link->renderContextReady();
        return true;
    }

    std::shared_ptr<VideoRenderLink> m_link;
    std::shared_ptr<mpv_handle> m_handle;
    std::shared_ptr<VideoViewRelay> m_relay;
    mpv_render_context *m_context = nullptr;
    QMetaObject::Connection m_beforeRendering;
    GLuint m_drawnFbo = 0;
    QSize m_drawnSize;
};
class BlankRenderer : public QQuickFramebufferObject::Renderer {
    void render() override {
        QOpenGLContext::currentContext()->functions()->glClearColor(0, 0, 0, 1);
        QOpenGLContext::currentContext()->functions()->glClear(GL_COLOR_BUFFER_BIT);
    }
};
} // namespace

VideoView::VideoView(QQuickItem *parent) : QQuickFramebufferObject(parent) {
    m_relay->item = this;
}

VideoView::~VideoView() {
    std::lock_guard lock(m_relay->mutex);
    m_relay->item = nullptr;
}

void VideoView::setPlayer(VideoPlayer *player) {
    if (m_player == player)
        return;
    m_player = player;
    emit playerChanged();
    update();
}

QQuickFramebufferObject::Renderer *VideoView::createRenderer() const {
    // The render thread, while the interface thread waits. The player is bound before the view is
    // first drawn; without one the view stays black.
    if (!m_player)
        return new BlankRenderer;
    return new VideoRenderer(m_player, m_relay, window());
}

void VideoView::repaintIfPending() {
    // Nothing to do when the render thread drew the picture in a frame of its own first.
    if (m_relay->pending.load())
        update();
}
