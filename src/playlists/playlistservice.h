#pragma once

#include "core/playlist.h"

#include <QFuture>
#include <optional>

// Playlist management's only way to the store. Stateless: each call forwards to DatabaseService and
// hands back its future unchanged, errors included; deleting also removes the playlist's guide.
class PlaylistService {
public:
    static QFuture<QList<Playlist>> getPlaylists();
    static QFuture<std::optional<Playlist>> getPlaylistById(const QString &id);
    static QFuture<void> savePlaylist(const Playlist &playlist);
    static QFuture<void> deletePlaylist(const QString &id);
};
