#pragma once

#include "core/apiresponse.h"
#include "core/category.h"
#include "core/playlist.h"

#include <QFuture>
#include <QMap>
#include <QStringList>
#include <optional>

class AppDatabase;

// The statements of the playlists, their categories (and the ones kept off the home screen) and
// their account rows. Runs on the database's worker; failures arrive as DatabaseError in the futures.
class PlaylistStore {
public:
    explicit PlaylistStore(AppDatabase &database) : m_database(&database) {}

    // Playlists. The password column is written as given; DatabaseService keeps it in the secret store.
    QFuture<void> insertPlaylist(const Playlist &playlist);
    QFuture<QList<Playlist>> getAllPlaylists();
    QFuture<std::optional<Playlist>> getPlaylistById(const QString &id);
    // Deletes the playlist's row and every row kept under its id (catalogue, entries, series details,
    // history, favourites, marks) in one transaction; then, in a job of its own, gives a large freed
    // space back to the file system.
    QFuture<void> deletePlaylistById(const QString &id);
    // Moves a password into or out of the row (used when the secret store cannot take it).
    QFuture<void> updatePlaylistPassword(const QString &id, const std::optional<QString> &password);

    // Categories.
    QFuture<void> insertCategories(const QList<Category> &categories);
    QFuture<QList<Category>> getCategoriesByPlaylist(const QString &playlistId);
    QFuture<QList<Category>> getCategoriesByTypeAndPlaylist(const QString &playlistId, CategoryType type);
    // All three kinds are keys of the map, each list in name order.
    QFuture<QMap<CategoryType, QList<Category>>> getAllCategoriesByPlaylist(const QString &playlistId);
    QFuture<void> deleteCategoriesByTypeAndPlaylist(const QString &playlistId, CategoryType type);
    QFuture<void> deleteAllCategoriesByPlaylist(const QString &playlistId);
    // The old categories of the kind are deleted and the new list written in ONE transaction. Every
    // category must belong to playlistId and be of the given kind; otherwise nothing is written.
    QFuture<void> replaceCategories(const QString &playlistId, CategoryType type,
                                    const QList<Category> &categories);

    // Categories kept off the home screen, per playlist, in the order they were hidden.
    QFuture<QStringList> getHiddenCategories(const QString &playlistId);
    // Replaces the playlist's whole list in one transaction.
    QFuture<void> setHiddenCategories(const QString &playlistId, const QStringList &categoryIds);

    // Account information, one row per playlist.
    QFuture<std::optional<UserInfo>> getUserInfoByPlaylistId(const QString &playlistId);
    QFuture<std::optional<ServerInfo>> getServerInfoByPlaylistId(const QString &playlistId);
    // Insert (returns the new row id) or update the playlist's row (returns the rows updated). The
    // account password is never written: the playlist keeps it.
    QFuture<qint64> insertOrUpdateUserInfo(const UserInfo &userInfo);
    QFuture<qint64> insertOrUpdateServerInfo(const ServerInfo &serverInfo);

private:
    AppDatabase *m_database;
};
