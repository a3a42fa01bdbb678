#include "m3ustore.h"

#include "appdatabase.h"
#include "recordrows.h"
#include "statements_p.h"
#include "storewrites_p.h"

#include <QStringEncoder>
#include <array>

namespace {

// M3U lists are the largest single writes (150,000 rows and more): bound field by field through one
// statement, each row's texts converted into one reused buffer, instead of through insert records.
// Every column is written; the two dates take the time of the write, as their defaults would.
void writeM3uItems(SqliteConnection &db, const QList<M3uItem> &items) {
    SqliteStatement &statement = db.cached(QStringLiteral(
        "INSERT INTO \"m3u_items\" (\"id\",\"playlist_id\",\"url\",\"name\",\"tvg_id\",\"tvg_name\","
        "\"tvg_logo\",\"tvg_url\",\"tvg_rec\",\"tvg_shift\",\"group_title\",\"group_name\",\"user_agent\","
        "\"referrer\",\"category_id\",\"catchup\",\"catchup_source\",\"catchup_days\",\"content_type\","
        "\"created_at\",\"updated_at\") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    // The columns' default, the time of the write, computed once instead of twice per row.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray buffer;
    for (const M3uItem &item : items) {
        const std::array<const QString *, 18> texts{
            &item.id,
            &item.playlistId,
            &item.url,
            item.name ? &*item.name : nullptr,
            item.tvgId ? &*item.tvgId : nullptr,
            item.tvgName ? &*item.tvgName : nullptr,
            item.tvgLogo ? &*item.tvgLogo : nullptr,
            item.tvgUrl ? &*item.tvgUrl : nullptr,
            item.tvgRec ? &*item.tvgRec : nullptr,
            item.tvgShift ? &*item.tvgShift : nullptr,
            item.groupTitle ? &*item.groupTitle : nullptr,
            item.groupName ? &*item.groupName : nullptr,
            item.userAgent ? &*item.userAgent : nullptr,
            item.referrer ? &*item.referrer : nullptr,
            item.categoryId ? &*item.categoryId : nullptr,
            item.catchup ? &*item.catchup : nullptr,
            item.catchupSource ? &*item.catchupSource : nullptr,
            item.catchupDays ? &*item.catchupDays : nullptr,
        };
        qsizetype room = 0;
        for (const QString *text : texts)
            if (text)
                room += text->size() * 3; // the most UTF-8 bytes a UTF-16 unit can take
        if (buffer.size() < room)
            buffer.resize(std::max(room, buffer.size() * 2));
        char *out = buffer.data();
        for (int i = 0; i < int(texts.size()); ++i) {
            if (!texts[size_t(i)]) {
                statement.bindNull(i + 1);
                continue;
            }
            char *end = encoder.appendToBuffer(out, *texts[size_t(i)]);
            statement.bindStaticUtf8(i + 1, out, end - out);
            out = end;
        }
        const int next = int(texts.size()) + 1;
        statement.bind(next, qint64(contentTypeIndex(item.contentType)));
        statement.bind(next + 1, now);
        statement.bind(next + 2, now);
        statement.exec();
    }
}

} // namespace

QFuture<void> M3uStore::insertM3uItems(const QList<M3uItem> &items) {
    return m_database->transaction([items](SqliteConnection &db) { writeM3uItems(db, items); });
}

QFuture<void> M3uStore::insertM3uSeries(const QList<M3uSerie> &series) {
    return m_database->transaction(
        [series](SqliteConnection &db) { writeAll(db, series, WriteMode::InsertOrReplace); });
}

QFuture<void> M3uStore::insertM3uEpisodes(const QList<M3uEpisode> &episodes) {
    return m_database->transaction(
        [episodes](SqliteConnection &db) { writeAll(db, episodes, WriteMode::InsertOrReplace); });
}

QFuture<QList<M3uItem>> M3uStore::getM3uItemsByPlaylist(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        return selectList(db, schema::m3uItems(),
                          QStringLiteral("SELECT * FROM m3u_items WHERE playlist_id = ? ORDER BY rowid"),
                          {playlistId}, m3uItemFromRow);
    });
}

QFuture<QList<M3uItem>> M3uStore::getM3uItemsByCategoryId(const QString &playlistId,
                                                          const QString &categoryId,
                                                          std::optional<ContentType> contentType,
                                                          std::optional<int> top) {
    return m_database->run([=](SqliteConnection &db) {
        QVariantList binds{playlistId, categoryId};
        QString sql = QStringLiteral("SELECT * FROM m3u_items WHERE playlist_id = ? AND category_id = ?");
        if (contentType) {
            sql += QStringLiteral(" AND content_type = ?");
            binds << contentTypeIndex(*contentType);
        }
        sql += QStringLiteral(" ORDER BY rowid");
        sql += limitClause(top, binds);
        return selectList(db, schema::m3uItems(), sql, binds, m3uItemFromRow);
    });
}

QFuture<std::optional<M3uItem>> M3uStore::getM3uItemsByUrlAndPlaylist(const QString &playlistId,
                                                                      const QString &url) {
    return m_database->run([=](SqliteConnection &db) {
        return selectFirst(
            db, schema::m3uItems(),
            QStringLiteral("SELECT * FROM m3u_items WHERE url = ? AND playlist_id = ? LIMIT 1"),
            {url, playlistId}, m3uItemFromRow);
    });
}

QFuture<std::optional<M3uItem>> M3uStore::getM3uItemsByIdAndPlaylist(const QString &playlistId,
                                                                     const QString &id) {
    return m_database->run([=](SqliteConnection &db) {
        return selectOne(db, schema::m3uItems(),
                         QStringLiteral("SELECT * FROM m3u_items WHERE id = ? AND playlist_id = ?"),
                         {id, playlistId}, m3uItemFromRow);
    });
}

QFuture<QList<M3uSerie>> M3uStore::getM3uSeriesByCategoryId(const QString &playlistId,
                                                            const QString &categoryId,
                                                            std::optional<int> top) {
    return m_database->run([=](SqliteConnection &db) {
        QVariantList binds{playlistId, categoryId};
        const QString sql =
            QStringLiteral("SELECT * FROM m3u_series WHERE playlist_id = ? AND category_id = ?") +
            limitClause(top, binds);
        return selectList(db, schema::m3uSeries(), sql, binds, m3uSerieFromRow);
    });
}

QFuture<QList<M3uEpisode>> M3uStore::getM3uEpisodesBySeriesId(const QString &playlistId,
                                                              const QString &seriesId) {
    return m_database->run([=](SqliteConnection &db) {
        return selectList(
            db, schema::m3uEpisodes(),
            QStringLiteral("SELECT * FROM m3u_episodes WHERE playlist_id = ? AND series_id = ?"),
            {playlistId, seriesId}, m3uEpisodeFromRow);
    });
}

QFuture<int> M3uStore::deleteAllM3uItems(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM m3u_items WHERE playlist_id = ?"), {playlistId});
        return db.changes();
    });
}

QFuture<void> M3uStore::replaceM3uCatalogue(const QString &playlistId, const QList<M3uItem> &items,
                                            const QList<Category> &categories, const QList<M3uSerie> &series,
                                            const QList<M3uEpisode> &episodes) {
    return m_database->transaction([=](SqliteConnection &db) {
        requirePlaylist(items, playlistId, "M3U entries");
        requirePlaylist(categories, playlistId, "categories");
        requirePlaylist(series, playlistId, "M3U series");
        requirePlaylist(episodes, playlistId, "M3U episodes");
        for (const char *table : {"m3u_items", "categories", "m3u_series", "m3u_episodes"})
            execBound(db, QStringLiteral("DELETE FROM %1 WHERE playlist_id = ?").arg(QLatin1String(table)),
                      {playlistId});
        writeM3uItems(db, items);
        writeAll(db, categories);
        writeAll(db, series, WriteMode::InsertOrReplace);
        writeAll(db, episodes, WriteMode::InsertOrReplace);
    });
}
