/*
 * Picks the first route once: start() lets a single load through, and the coroutine looks up the
 * remembered playlist, sets route and error, and clears loading before it emits one changed signal
 * for all three.
 */
#include "appinitializer.h"

#include "core/appstate.h"
#include "playlists/playlistservice.h"
#include "prefs/userpreferences.h"

#include <QPointer>
#include <qcorofuture.h>

void AppInitializer::start() {
    if (m_started)
        return;
    m_started = true;
    loadLastPlaylist();
}

QCoro::Task<> AppInitializer::loadLastPlaylist() {
    // Becomes null if this object is deleted during the co_await, so members may be used only
    // after the check below.
    QPointer<AppInitializer> self(this);
    std::optional<Playlist> playlist;
    QString error;
    try {
        if (const auto id = UserPreferences::getLastPlaylist())
            playlist = co_await PlaylistService::getPlaylistById(*id);
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    if (!self) // the screen went away while we waited
        co_return;
    if (playlist) {
        AppState::instance().setCurrentPlaylist(*playlist);
        m_route = playlist->isM3u() ? M3uHome : XtreamHome;
    } else {
        m_route = PlaylistList;
    }
    if (!error.isEmpty()) {
        m_errorMessage = error;
        qInfo().noquote() << "Last playlist could not be read:" << error;
    }
    m_loading = false;
    emit changed();
}
