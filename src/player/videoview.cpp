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
    std::lock_guard lock(relay->mutex);
    if (relay->item)
        QMetaObject::invokeMethod(relay->item, "update", Qt::QueuedConnection);
}

class VideoRenderer : public QQuickFramebufferObject::Renderer {
public:
    VideoRenderer(VideoPlayer *player, std::shared_ptr<VideoViewRelay> relay)
        : m_link(player->renderLink()), m_handle(player->sharedHandle()), m_relay(std::move(relay)) {}

    ~VideoRenderer() override {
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
        const uint64_t flags = mpv_render_context_update(m_context);
        QOpenGLFramebufferObject *fbo = framebufferObject();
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

private:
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
    return new VideoRenderer(m_player, m_relay);
}
