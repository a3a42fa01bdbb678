#include "mprispublisher.h"
#include "myaudiohandler.h"

MyAudioHandler *initAudioService(QObject *parent) {
    // Audio-session settings are a mobile-platform concept; the desktop has nothing to configure.
    auto *handler = new MyAudioHandler(parent);
    auto *publisher = new MprisPublisher(handler, QDBusConnection::sessionBus(), handler);
    if (!publisher->publish())
        delete publisher; // the session works on unpublished; publish() said why
    return handler;
}
