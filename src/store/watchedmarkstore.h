#pragma once

#include "appdatabase.h"
#include "core/enums.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QStringList>
#include <chrono>
#include <optional>

// An item of a playlist the user has seen through, and since when.
struct WatchedMark {
    QString playlistId{};
    QString streamId{};
    ContentType contentType = ContentType::vod;
    std::optional<QString> seriesId{};
    QDateTime watchedAt{};

    bool operator==(const WatchedMark &) const = default;
};

// The statements of the watched_marks table: at most one mark per (playlist, stream id). Runs on
// the database's worker; failures arrive as DatabaseError in the futures.
class WatchedMarkStore {
public:
    // A film or episode counts as seen through from this share of its length on.
    static constexpr int kWatchedPercent = 90;
    // True when `position` reaches the watched share of a known, positive length (a position at
    // or beyond the end included). Live channels are never seen through.
    static bool isWatched(ContentType type, std::optional<std::chrono::milliseconds> position,
                          std::optional<std::chrono::milliseconds> length);

    explicit WatchedMarkStore(AppDatabase &database) : m_database(&database) {}

    // Sets the mark, or moves the time of an existing one to mark.watchedAt.
    QFuture<void> mark(const WatchedMark &mark);
    QFuture<void> unmark(const QString &playlistId, const QString &streamId);
    // One statement for any number of ids, keyed by stream id; ids without a mark are absent.
    QFuture<QHash<QString, WatchedMark>> findMany(const QString &playlistId, const QStringList &streamIds);

    // The same write inside a job that is already running (the history save).
    static void write(SqliteConnection &db, const WatchedMark &mark);

private:
    AppDatabase *m_database;
};
