#include "databaseservice.h"

#include "appdatabase.h"
#include "core/servicelocator.h"

QFuture<void> DatabaseService::savePlaylist(const Playlist &playlist) {
    return ServiceLocator::get<AppDatabase>().insertPlaylist(playlist);
}

QFuture<QList<Playlist>> DatabaseService::getPlaylists() { return ServiceLocator::get<AppDatabase>().getAllPlaylists(); }

QFuture<std::optional<Playlist>> DatabaseService::getPlaylistById(const QString &id) {
    return ServiceLocator::get<AppDatabase>().getPlaylistById(id);
}

QFuture<void> DatabaseService::deletePlaylist(const QString &id) {
    return ServiceLocator::get<AppDatabase>().deletePlaylistById(id);
}
