#pragma once

#include "core/watchhistory.h"
#include "store/watchedmarkstore.h"
#include "store/watchhistorystore.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

// How far each item of a playlist was watched: what the player resumes from and the history screen
// lists. Positions and lengths are whole milliseconds. Failures arrive as DatabaseError in the
// futures; nothing is caught here, the callers decide what a failure means to them.
class WatchHistoryService {
public:
    static constexpr int kRecentlyWatchedLimit = 20;

    WatchHistoryService(); // over the registry's database
    explicit WatchHistoryService(AppDatabase &database);

    // Inserts the entry, or replaces the whole stored entry of the same playlist and stream id. The
    // position is held within a known length; an episode learns its series id from the stored
    // episode rows when it carries none; a film or episode that reaches the watched share (or its
    // end) is marked watched.
    QFuture<void> saveWatchHistory(const WatchHistory &history);
    QFuture<std::optional<WatchHistory>> getWatchHistory(const QString &playlistId, const QString &streamId);
    // The entries of many items of one playlist in one query, keyed by stream id; items without an
    // entry are absent.
    QFuture<QHash<QString, WatchHistory>> getWatchHistories(const QString &playlistId,
                                                            const QStringList &streamIds);
    // Newest first, no limit.
    QFuture<QList<WatchHistory>> getWatchHistoryByContentType(ContentType contentType,
                                                              const QString &playlistId);
    // Newest first, at most kRecentlyWatchedLimit.
    QFuture<QList<WatchHistory>> getRecentlyWatched(const QString &playlistId);
    // Entries with both a position and a length, newest first, no limit. No progress threshold: an
    // item watched to its end stays.
    QFuture<QList<WatchHistory>> getContinueWatching(const QString &playlistId);
    QFuture<void> deleteWatchHistory(const QString &playlistId, const QString &streamId);
    // Every entry and watched mark of one playlist. Clearing one playlist's history never touches
    // another's, so there is no clear of the whole table.
    QFuture<void> clearPlaylistHistory(const QString &playlistId);

    // Watched marks, set by playback or by hand; unmarking keeps the history entry.
    QFuture<void> markWatched(const WatchedMark &mark);
    QFuture<void> unmarkWatched(const QString &playlistId, const QString &streamId);
    // The marks of many items in one query, keyed by stream id; unmarked items are absent.
    QFuture<QHash<QString, WatchedMark>> getWatchedMarks(const QString &playlistId,
                                                         const QStringList &streamIds);

private:
    WatchHistoryStore m_store;
    WatchedMarkStore m_marks;
};
