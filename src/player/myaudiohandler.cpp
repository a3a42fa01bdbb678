#include "myaudiohandler.h"

MyAudioHandler::MyAudioHandler(QObject *parent) : QObject(parent) {}

void MyAudioHandler::publishIdle() {
    const bool changed = m_state != PlaybackState::idle || m_playing;
    m_state = PlaybackState::idle;
    m_playing = false;
    if (changed)
        emit playbackStateChanged();
}

MyAudioHandler *initAudioService(QObject *parent) {
    auto *handler = new MyAudioHandler(parent);
    handler->publishIdle();
    return handler;
}
