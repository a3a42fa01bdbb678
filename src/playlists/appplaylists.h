#pragma once

#include "playlistcontroller.h"

#include <QtQml/qqml.h>

class QQmlEngine;
class QJSEngine;

// The process-wide PlaylistController, one of the state holders above the root object. Created the
// first time it is asked for and kept for the life of the process.
PlaylistController &appPlaylistController();

// Exposes that instance to QML as the singleton AppPlaylists.
struct AppPlaylists {
    Q_GADGET
    QML_FOREIGN(PlaylistController)
    QML_SINGLETON
    QML_NAMED_ELEMENT(AppPlaylists)

public:
    static PlaylistController *create(QQmlEngine *, QJSEngine *);
};
