#include "watchhistorystore.h"

#include "recordrows.h"
#include "statements_p.h"
#include "watchedmarkstore.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The rowid breaks ties between saves of the same second: a save replaces its row, so the row
// written last has the highest rowid.
const QString kNewestFirst = QStringLiteral(" ORDER BY last_watched DESC, rowid DESC");

QList<WatchHistory> selectHistories(SqliteConnection &db, const QString &where, QVariantList binds) {
    return selectList(db, schema::watchHistories(),
                      QStringLiteral("SELECT * FROM watch_histories WHERE ") + where, binds,
                      watchHistoryFromRow);
}

// The series of an episode by its key: an Xtream episode id, else the address of an M3U entry that
// the playlist's series list names. Episode items are built from episode rows, which carry no
// series record, so the history learns the series here.
const QString kSeriesOfEpisode = QStringLiteral(
    "SELECT series_id FROM episodes WHERE playlist_id = ?1 AND episode_id = ?2 AND series_id <> '' "
    "UNION ALL "
    "SELECT e.series_id FROM m3u_items i JOIN m3u_episodes e "
    "ON e.playlist_id = i.playlist_id AND e.url = i.url "
    "WHERE i.playlist_id = ?1 AND i.id = ?2 AND e.series_id <> '' LIMIT 1");

std::optional<QString> seriesOfEpisode(SqliteConnection &db, const QString &playlistId,
                                       const QString &streamId) {
    SqliteStatement stmt = prepareBound(db, kSeriesOfEpisode, {playlistId, streamId});
    if (stmt.step())
        return stmt.text(0);
    return std::nullopt;
}

} // namespace

WatchHistory WatchHistoryStore::sound(WatchHistory history) {
    // Players report a position a little past the end when a file finishes (30,500 ms of 30,021).
    if (history.watchDuration && history.totalDuration && history.totalDuration->count() > 0)
        history.watchDuration =
            std::clamp(*history.watchDuration, std::chrono::milliseconds(0), *history.totalDuration);
    return history;
}

QFuture<void> WatchHistoryStore::save(const WatchHistory &history) {
    return m_database->transaction([row = sound(history)](SqliteConnection &db) mutable {
        if (row.contentType == ContentType::series && (!row.seriesId || row.seriesId->isEmpty()))
            row.seriesId = seriesOfEpisode(db, row.playlistId, row.streamId);
        insertRecord(db, toRow(row), QStringLiteral("INSERT OR REPLACE"));
        // Passing the watched share marks the item; going back below it later keeps the mark.
        if (WatchedMarkStore::isWatched(row.contentType, row.watchDuration, row.totalDuration))
            WatchedMarkStore::write(
                db, {row.playlistId, row.streamId, row.contentType, row.seriesId, row.lastWatched});
    });
}

void WatchHistoryStore::repairRows(SqliteConnection &db) {
    db.exec(QStringLiteral("UPDATE watch_histories SET watch_duration = total_duration "
                           "WHERE total_duration > 0 AND watch_duration > total_duration"));
    db.exec(QStringLiteral("UPDATE watch_histories SET watch_duration = 0 WHERE watch_duration < 0"));
    // Episodes saved before their series was looked up.
    SqliteStatement missing =
        db.prepare(QStringLiteral("SELECT playlist_id, stream_id FROM watch_histories WHERE content_type = ? "
                                  "AND (series_id IS NULL OR series_id = '')"));
    missing.bind(1, contentTypeIndex(ContentType::series));
    QList<std::pair<QString, QString>> keys;
    while (missing.step())
        keys.append({missing.text(0), missing.text(1)});
    for (const auto &[playlistId, streamId] : std::as_const(keys)) {
        if (const auto seriesId = seriesOfEpisode(db, playlistId, streamId))
            execBound(db,
                      QStringLiteral("UPDATE watch_histories SET series_id = ? WHERE playlist_id = ? AND "
                                     "stream_id = ?"),
                      {*seriesId, playlistId, streamId});
    }
    // Films and episodes already watched through get their mark, dated by their last save.
    execBound(
        db,
        QStringLiteral("INSERT OR IGNORE INTO watched_marks (playlist_id, stream_id, content_type, "
                       "series_id, watched_at) SELECT playlist_id, stream_id, content_type, "
                       "NULLIF(series_id, ''), last_watched FROM watch_histories WHERE content_type <> ? "
                       "AND total_duration > 0 AND watch_duration * 100 >= total_duration * ?"),
        {contentTypeIndex(ContentType::liveStream), WatchedMarkStore::kWatchedPercent});
}

QFuture<std::optional<WatchHistory>> WatchHistoryStore::find(const QString &playlistId,
                                                             const QString &streamId) {
    return m_database->run([=](SqliteConnection &db) {
        return selectOne(
            db, schema::watchHistories(),
            QStringLiteral("SELECT * FROM watch_histories WHERE playlist_id = ? AND stream_id = ?"),
            {playlistId, streamId}, watchHistoryFromRow);
    });
}

QFuture<QHash<QString, WatchHistory>> WatchHistoryStore::findMany(const QString &playlistId,
                                                                  const QStringList &streamIds) {
    return m_database->run([=](SqliteConnection &db) {
        // The ids travel as one bound JSON array, so a queue of thousands of items is one statement
        // and no id is ever part of the SQL text.
        const QString ids = QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(streamIds)).toJson(QJsonDocument::Compact));
        QHash<QString, WatchHistory> byStream;
        for (WatchHistory &history : selectHistories(
                 db, QStringLiteral("playlist_id = ? AND stream_id IN (SELECT value FROM json_each(?))"),
                 {playlistId, ids}))
            byStream.insert(history.streamId, std::move(history));
        return byStream;
    });
}

QFuture<QList<WatchHistory>> WatchHistoryStore::byContentType(const QString &playlistId,
                                                              ContentType contentType) {
    return m_database->run([=](SqliteConnection &db) {
        return selectHistories(db, QStringLiteral("playlist_id = ? AND content_type = ?") + kNewestFirst,
                               {playlistId, contentTypeIndex(contentType)});
    });
}

QFuture<QList<WatchHistory>> WatchHistoryStore::latest(const QString &playlistId, std::optional<int> limit) {
    return m_database->run([=](SqliteConnection &db) {
        QVariantList binds{playlistId};
        const QString where = QStringLiteral("playlist_id = ?") + kNewestFirst + limitClause(limit, binds);
        return selectHistories(db, where, binds);
    });
}

QFuture<QList<WatchHistory>> WatchHistoryStore::withBothDurations(const QString &playlistId) {
    return m_database->run([=](SqliteConnection &db) {
        return selectHistories(
            db,
            QStringLiteral("playlist_id = ? AND watch_duration IS NOT NULL AND total_duration IS NOT NULL") +
                kNewestFirst,
            {playlistId});
    });
}

QFuture<void> WatchHistoryStore::remove(const QString &playlistId, const QString &streamId) {
    return m_database->run([=](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM watch_histories WHERE playlist_id = ? AND stream_id = ?"),
                  {playlistId, streamId});
    });
}

QFuture<void> WatchHistoryStore::removeByPlaylist(const QString &playlistId) {
    return m_database->transaction([=](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM watch_histories WHERE playlist_id = ?"), {playlistId});
        execBound(db, QStringLiteral("DELETE FROM watched_marks WHERE playlist_id = ?"), {playlistId});
    });
}
