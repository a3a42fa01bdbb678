#include "watchhistorystore.h"

#include "recordrows.h"
#include "statements_p.h"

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

} // namespace

QFuture<void> WatchHistoryStore::save(const WatchHistory &history) {
    return m_database->run([record = toRow(history)](SqliteConnection &db) {
        insertRecord(db, record, QStringLiteral("INSERT OR REPLACE"));
    });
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
    return m_database->run([=](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM watch_histories WHERE playlist_id = ?"), {playlistId});
    });
}
