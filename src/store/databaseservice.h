#pragma once

#include "core/playlist.h"

#include <QFuture>
#include <optional>

// The small facade through which playlist management reaches the playlists table; each operation
// takes the database (and the secret store) from the service registry.
//
// Passwords: where a secret service answers, a playlist's password is kept there under the
// playlist id and the row holds NULL; where none answers, the row keeps it. A password found in the
// row is always used. The work runs on the secret store's own thread, so the futures may be awaited
// or blocked on from any thread.
class DatabaseService {
public:
    static QFuture<void> savePlaylist(const Playlist &playlist);
    static QFuture<QList<Playlist>> getPlaylists();
    static QFuture<std::optional<Playlist>> getPlaylistById(const QString &id);
    // Also removes the playlist's secret.
    static QFuture<void> deletePlaylist(const QString &id);
};
