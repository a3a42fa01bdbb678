#pragma once

#include "core/playlist.h"

#include <QFuture>
#include <optional>

// The small facade through which playlist management reaches the playlists table; each operation
// takes the database from the service registry.
class DatabaseService {
public:
    static QFuture<void> savePlaylist(const Playlist &playlist);
    static QFuture<QList<Playlist>> getPlaylists();
    static QFuture<std::optional<Playlist>> getPlaylistById(const QString &id);
    static QFuture<void> deletePlaylist(const QString &id);
};
