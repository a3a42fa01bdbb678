#include "playlistservice.h"

#include "store/databaseservice.h"

QFuture<QList<Playlist>> PlaylistService::getPlaylists() {
    return DatabaseService::getPlaylists();
}

QFuture<std::optional<Playlist>> PlaylistService::getPlaylistById(const QString &id) {
    return DatabaseService::getPlaylistById(id);
}

QFuture<void> PlaylistService::savePlaylist(const Playlist &playlist) {
    return DatabaseService::savePlaylist(playlist);
}

QFuture<void> PlaylistService::deletePlaylist(const QString &id) {
    return DatabaseService::deletePlaylist(id);
}
