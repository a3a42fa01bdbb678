#include "databaseservice.h"

#include "appdatabase.h"
#include "core/servicelocator.h"
#include "secretstore.h"

#include <qcorofuture.h>
#include <qcorotask.h>

// The steps below run as coroutines on the secret store's thread, which has an event loop of its
// own: callers may co_await the futures or block on them without starving the keychain jobs. Each
// co_await is a statement of its own (g++ 12 mishandles temporaries around co_await in conditions).

namespace {

QCoro::Task<> fillPassword(Playlist &playlist, SecretStore &secrets) {
    if (playlist.password) // a password kept in the row is always honoured
        co_return;
    std::optional<QString> password = co_await secrets.readPassword(playlist.id);
    playlist.password = std::move(password);
}

QCoro::Task<> savePlaylistTask(Playlist playlist, AppDatabase *db, SecretStore *secrets) {
    bool useSecretStore = playlist.password.has_value();
    if (useSecretStore)
        useSecretStore = co_await secrets->isAvailable();
    if (!useSecretStore) {
        co_await db->playlists().insertPlaylist(playlist);
        co_return;
    }
    Playlist row = playlist;
    row.password.reset();
    // The row first: a duplicate id fails here and never overwrites another playlist's secret.
    co_await db->playlists().insertPlaylist(row);
    const bool stored = co_await secrets->writePassword(playlist.id, *playlist.password);
    if (!stored)
        co_await db->playlists().updatePlaylistPassword(playlist.id,
                                                        playlist.password); // kept as without a secret store
}

QCoro::Task<QList<Playlist>> getPlaylistsTask(AppDatabase *db, SecretStore *secrets) {
    QList<Playlist> playlists = co_await db->playlists().getAllPlaylists();
    for (Playlist &playlist : playlists)
        co_await fillPassword(playlist, *secrets);
    co_return playlists;
}

QCoro::Task<std::optional<Playlist>> getPlaylistByIdTask(QString id, AppDatabase *db, SecretStore *secrets) {
    std::optional<Playlist> playlist = co_await db->playlists().getPlaylistById(id);
    if (playlist)
        co_await fillPassword(*playlist, *secrets);
    co_return playlist;
}

QCoro::Task<> deletePlaylistTask(QString id, AppDatabase *db, SecretStore *secrets) {
    co_await db->playlists().deletePlaylistById(id);
    // A failure is reported by the store; the playlist is gone either way.
    co_await secrets->deletePassword(id);
}

} // namespace

QFuture<void> DatabaseService::savePlaylist(const Playlist &playlist) {
    AppDatabase *db = &ServiceLocator::get<AppDatabase>();
    SecretStore &secrets = SecretStore::instance();
    return secrets.run([=, s = &secrets] { return savePlaylistTask(playlist, db, s); });
}

QFuture<QList<Playlist>> DatabaseService::getPlaylists() {
    AppDatabase *db = &ServiceLocator::get<AppDatabase>();
    SecretStore &secrets = SecretStore::instance();
    return secrets.run([=, s = &secrets] { return getPlaylistsTask(db, s); });
}

QFuture<std::optional<Playlist>> DatabaseService::getPlaylistById(const QString &id) {
    AppDatabase *db = &ServiceLocator::get<AppDatabase>();
    SecretStore &secrets = SecretStore::instance();
    return secrets.run([=, s = &secrets] { return getPlaylistByIdTask(id, db, s); });
}

QFuture<void> DatabaseService::deletePlaylist(const QString &id) {
    AppDatabase *db = &ServiceLocator::get<AppDatabase>();
    SecretStore &secrets = SecretStore::instance();
    return secrets.run([=, s = &secrets] { return deletePlaylistTask(id, db, s); });
}
