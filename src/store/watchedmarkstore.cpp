/*
 * Turns playback positions into watched marks and keeps those marks in the watched_marks table.
 * The percentage test touches no database, while write needs a connection from a job that is
 * already running, so a caller can make the mark part of its own transaction. The other operations
 * queue their work through the database object and return a future.
 */
#include "watchedmarkstore.h"

#include "statements_p.h"

#include <QJsonArray>
#include <QJsonDocument>

bool WatchedMarkStore::isWatched(ContentType type, std::optional<std::chrono::milliseconds> position,
                                 std::optional<std::chrono::milliseconds> length) {
    // The length must be above zero: with position 0 and length 0 the comparison below would be 0
    // >= 0 and count an unplayed item as watched.
    if (type == ContentType::liveStream || !position || !length || length->count() <= 0)
        return false;
    // Whole numbers: 90 % of 30,021 ms is reached at 27,019 ms, not by rounding.
    return position->count() * 100 >= length->count() * kWatchedPercent;
}

void WatchedMarkStore::write(SqliteConnection &db, const WatchedMark &mark) {
    // REPLACE swaps the whole row, so a mark without a series id also clears one stored earlier.
    // An empty id is stored as NULL, which findMany reads back as no series.
    execBound(db,
              QStringLiteral("INSERT OR REPLACE INTO watched_marks (playlist_id, stream_id, content_type, "
                             "series_id, watched_at) VALUES (?, ?, ?, ?, ?)"),
              {mark.playlistId, mark.streamId, contentTypeIndex(mark.contentType),
               mark.seriesId && !mark.seriesId->isEmpty() ? QVariant(*mark.seriesId) : QVariant(),
               mark.watchedAt.toSecsSinceEpoch()});
}

QFuture<void> WatchedMarkStore::mark(const WatchedMark &mark) {
    // The mark is captured by value because the job may run after the caller's reference has gone.
    return m_database->run([mark](SqliteConnection &db) { write(db, mark); });
}

QFuture<void> WatchedMarkStore::unmark(const QString &playlistId, const QString &streamId) {
    return m_database->run([=](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM watched_marks WHERE playlist_id = ? AND stream_id = ?"),
                  {playlistId, streamId});
    });
}

QFuture<QHash<QString, WatchedMark>> WatchedMarkStore::findMany(const QString &playlistId,
                                                                const QStringList &streamIds) {
    return m_database->run([=](SqliteConnection &db) {
        // The ids travel as one bound JSON array: a series of hundreds of episodes is one statement.
        const QString ids = QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(streamIds)).toJson(QJsonDocument::Compact));
        // An empty id list becomes [] and matches no row; a repeated id still yields its row once.
        SqliteStatement stmt = prepareBound(
            db,
            QStringLiteral("SELECT stream_id, content_type, series_id, watched_at FROM watched_marks "
                           "WHERE playlist_id = ? AND stream_id IN (SELECT value FROM json_each(?))"),
            {playlistId, ids});
        QHash<QString, WatchedMark> byStream;
        while (stmt.step()) {
            WatchedMark mark;
            mark.playlistId = playlistId;
            mark.streamId = stmt.text(0);
            const auto type = contentTypeFromIndex(stmt.int64(1));
            // One unknown index fails the whole lookup, not just its own entry.
            if (!type)
                throw DatabaseError(
                    QStringLiteral("Unknown content type index %1 in watched_marks").arg(stmt.int64(1)));
            mark.contentType = *type;
            if (!stmt.isNull(2))
                mark.seriesId = stmt.text(2);
            // Stored in whole seconds, so a time saved with milliseconds comes back without them.
            mark.watchedAt = QDateTime::fromSecsSinceEpoch(stmt.int64(3));
            byStream.insert(mark.streamId, std::move(mark));
        }
        return byStream;
    });
}
