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

    // Inserts the row, or replaces every column of the stored row with the same key.
    QFuture<void> save(const WatchHistory &history);
    QFuture<std::optional<WatchHistory>> find(const QString &playlistId, const QString &streamId);
    // One statement for any number of ids, keyed by stream id; ids without a row are absent.
    QFuture<QHash<QString, WatchHistory>> findMany(const QString &playlistId, const QStringList &streamIds);
    QFuture<QList<WatchHistory>> byContentType(const QString &playlistId, ContentType contentType);
    QFuture<QList<WatchHistory>> latest(const QString &playlistId, std::optional<int> limit);
    // Rows that carry both a position and a length.
    QFuture<QList<WatchHistory>> withBothDurations(const QString &playlistId);
    QFuture<void> remove(const QString &playlistId, const QString &streamId);
    // Every row of one playlist; the other playlists keep theirs.
    QFuture<void> removeByPlaylist(const QString &playlistId);

private:
    AppDatabase *m_database;
};
