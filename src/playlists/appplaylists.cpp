/*
 * Hands C++ and QML the same playlist controller, built on first use.
 */
#include "appplaylists.h"

#include <QJSEngine>

PlaylistController &appPlaylistController() {
    static PlaylistController *controller = new PlaylistController; // lives for the whole process
    return *controller;
}

PlaylistController *AppPlaylists::create(QQmlEngine *, QJSEngine *) {
    // Keeps the QML engine from deleting an object that C++ still uses.
    QJSEngine::setObjectOwnership(&appPlaylistController(), QJSEngine::CppOwnership);
    return &appPlaylistController();
}
