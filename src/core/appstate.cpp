/*
 * Keeps one state object for C++ and QML alike, made on first use.
 */
#include "appstate.h"

#include <QJSEngine>
#include <stdexcept>

AppState &AppState::instance() {
    static AppState *state = new AppState; // lives for the whole process
    return *state;
}

AppState *AppState::create(QQmlEngine *, QJSEngine *) {
    // Without this the QML engine could take ownership and delete an object that C++ callers still
    // reference.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void AppState::setCurrentPlaylist(const Playlist &playlist) {
    m_currentPlaylist = playlist;
    emit currentPlaylistChanged();
}

bool AppState::isM3u() const {
    if (!m_currentPlaylist)
        throw std::logic_error("isM3u called without a current playlist");
    return m_currentPlaylist->isM3u();
}
