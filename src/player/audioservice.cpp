#include "myaudiohandler.h"

MyAudioHandler *initAudioService(QObject *parent) {
    // Audio-session settings are a mobile-platform concept; the desktop has nothing to configure.
    return new MyAudioHandler(parent);
}
