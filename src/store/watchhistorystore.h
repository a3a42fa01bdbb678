#pragma once

#include "appdatabase.h"
#include "core/watchhistory.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

// The statements of the watch_histories table: one row per (playlist, stream id). Runs on the
// database's worker; failures arrive as DatabaseError in the futures. Lists come newest first; rows
// saved within the same second (the stored resolution) come in the order of their last save, newest
// first.
class WatchHistoryStore {
public:
    explicit WatchHistoryStore(AppDatabase &database) : m_database(&database) {}

    // Inserts the row, or replaces every column of the stored row with the same key. In the same
    // transaction: the position is held within the length, an episode without a series id gets the
    // one its episode row or M3U series entry names, and a film or episode that passes the watched
    // share is marked watched.
    QFuture<void> save(const WatchHistory &history);
    // The entry as it is written: a position never beyond a known length, never below zero.
    static WatchHistory sound(WatchHistory history);
    // The same rules applied to rows written before they existed (the upgrade to version 9).
    static void repairRows(SqliteConnection &db);
    QFuture<std::optional<WatchHistory>> find(const QString &playlistId, const QString &streamId);
    // One statement for any number of ids, keyed by stream id; ids without a row are absent.
    QFuture<QHash<QString, WatchHistory>> findMany(const QString &playlistId, const QStringList &streamIds);
    QFuture<QList<WatchHistory>> byContentType(const QString &playlistId, ContentType contentType);
    QFuture<QList<WatchHistory>> latest(const QString &playlistId, std::optional<int> limit);
    // Rows that carry both a position and a length.
    QFuture<QList<WatchHistory>> withBothDurations(const QString &playlistId);
    QFuture<void> remove(const QString &playlistId, const QString &streamId);
    // Every row and watched mark of one playlist, together; the other playlists keep theirs.
    QFuture<void> removeByPlaylist(const QString &playlistId);

private:
    AppDatabase *m_database;
};
