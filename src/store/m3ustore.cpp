/*
 * Stores and reads a playlist's M3U entries, series and episodes through jobs handed to the
 * application database, each answering with a future. Entries take their own write path: a row
 * source fills one row of UTF-8 views at a time, and writeM3uRows binds that row to a cached
 * INSERT and executes it before asking for the next, because the views last only that long. Series
 * and episodes are written as records through writeAll. List writes run in a transaction, while
 * reads and the plain delete are ordinary jobs. Jobs capture their arguments by value, since they
 * may run after the caller has returned.
 */
#include "m3ustore.h"

#include "appdatabase.h"
#include "recordrows.h"
#include "statements_p.h"
#include "storewrites_p.h"

#include <QStringEncoder>
#include <array>

namespace {

// M3U lists are the largest single writes (150,000 rows and more): bound field by field through one
// statement straight from the rows' UTF-8 texts, instead of through insert records. Every column is
// written; the two dates take the time of the write, as their defaults would. owner: when given, every
// row must belong to that playlist (the caller's transaction then rolls back what went before).
void writeM3uRows(SqliteConnection &db, const M3uItemRows &rows, const QString *owner = nullptr) {
    // Parameter i + 1 belongs to entry i of M3uItemRow::Text, so id is 1 and catchup_days is 18. A
    // new text column has to be added at the same position in the enum, in this list and in the
    // array that M3uItemRows::of builds.
    SqliteStatement &statement = db.cached(QStringLiteral(
        "INSERT INTO \"m3u_items\" (\"id\",\"playlist_id\",\"url\",\"name\",\"tvg_id\",\"tvg_name\","
        "\"tvg_logo\",\"tvg_url\",\"tvg_rec\",\"tvg_shift\",\"group_title\",\"group_name\",\"user_agent\","
        "\"referrer\",\"category_id\",\"catchup\",\"catchup_source\",\"catchup_days\",\"content_type\","
        "\"created_at\",\"updated_at\") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    // The columns' default, the time of the write, computed once instead of twice per row.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Converted once, so that the check in the loop compares bytes with bytes and needs no
    // conversion per row.
    const QByteArray ownerUtf8 = owner ? owner->toUtf8() : QByteArray();
    M3uItemRow row;
    for (qsizetype r = 0; r < rows.count; ++r) {
        // fill may leave the view of an absent text untouched. Without this reset a row lacking a
        // logo would take over the previous row's view, whose bytes have been overwritten by then.
        row = M3uItemRow();
        rows.fill(r, row);
        if (owner && row.texts[M3uItemRow::playlistId] != QByteArrayView(ownerUtf8))
            throw DatabaseError(
                QStringLiteral("Cannot replace M3U entries of playlist %1 with a record of playlist %2")
                    .arg(*owner, QString::fromUtf8(row.texts[M3uItemRow::playlistId])));
        // The views are still good at exec below, because fill is not called again before the next
        // round.
        for (int i = 0; i < M3uItemRow::textCount; ++i) {
            const QByteArrayView text = row.texts[size_t(i)];
            if (text.isNull())
                statement.bindNull(i + 1);
            else
                statement.bindStaticUtf8(i + 1, text.data(), text.size());
        }
        // textCount is 18, so next is 19: the content type is parameter 19 and the two dates are
        // 20 and 21.
        const int next = M3uItemRow::textCount + 1;
        statement.bind(next, qint64(contentTypeIndex(row.contentType)));
        statement.bind(next + 1, now);
        statement.bind(next + 2, now);
        statement.exec();
    }
}

} // namespace

// Each record's texts converted into one reused buffer.
M3uItemRows M3uItemRows::of(QList<M3uItem> items) {
    // Read before the list is moved into the function below.
    const qsizetype count = items.size();
    // The function owns both the list and the buffer, so the rows outlive the caller's arguments.
    // It is mutable because each call writes into the same buffer, which ends the life of the
    // views given out by the call before.
    return {count, [items = std::move(items), buffer = QByteArray()](qsizetype i, M3uItemRow &row) mutable {
                const M3uItem &item = items[i];
                // The order is that of M3uItemRow::Text, as one index serves both arrays. A null
                // pointer stands for an absent optional, whose view then stays null.
                const std::array<const QString *, M3uItemRow::textCount> texts{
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
                // Starting at 1 keeps the buffer non-empty even when each text is empty, so their
                // views still have a non-null pointer and are not stored as NULL. Two texts of 4
                // and 10 units need 1 + 12 + 30 = 43 bytes. A surrogate pair takes 4 bytes for its
                // two units, within the 6 counted.
                qsizetype room = 1;
                for (const QString *text : texts)
                    if (text)
                        room += text->size() * 3; // the most UTF-8 bytes a UTF-16 unit can take
                // Growing at least twofold keeps reallocations rare over a long list: a buffer of
                // 43 bytes that needs 50 becomes 86. It must happen before the first view is
                // taken, since resizing may move the bytes.
                if (buffer.size() < room)
                    buffer.resize(std::max(room, buffer.size() * 2));
                // Stateless, so an unpaired surrogate at the end of one text is not carried over
                // into the next one.
                QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
                char *out = buffer.data();
                for (size_t t = 0; t < texts.size(); ++t) {
                    if (!texts[t])
                        continue;
                    // appendToBuffer does not check the space left; the room computed above is
                    // what keeps it within the buffer. The texts lie back to back without
                    // terminators, so each view's length is the only mark of its end.
                    char *end = encoder.appendToBuffer(out, *texts[t]);
                    row.texts[t] = QByteArrayView(out, end - out);
                    out = end;
                }
                row.contentType = item.contentType;
            }};
}

// No owner is passed, so the rows may belong to different playlists. The conversion to UTF-8
// happens inside the job, as the rows are asked for one by one.
QFuture<void> M3uStore::insertM3uItems(const QList<M3uItem> &items) {
    return m_database->transaction(
        [rows = M3uItemRows::of(items)](SqliteConnection &db) { writeM3uRows(db, rows); });
}

// A series that conflicts with a stored one on a unique key takes its place instead of failing the
// transaction.
QFuture<void> M3uStore::insertM3uSeries(const QList<M3uSerie> &series) {
    return m_database->transaction(
        [series](SqliteConnection &db) { writeAll(db, series, WriteMode::InsertOrReplace); });
}

QFuture<void> M3uStore::insertM3uEpisodes(const QList<M3uEpisode> &episodes) {
    return m_database->transaction(
        [episodes](SqliteConnection &db) { writeAll(db, episodes, WriteMode::InsertOrReplace); });
}

// Sorting by rowid keeps the order from depending on the index SQLite happens to use.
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
        // The values must stand in the order of the question marks: playlist, category, then the
        // type if given. limitClause therefore gets the list only after the type has been added.
        QVariantList binds{playlistId, categoryId};
        QString sql = QStringLiteral("SELECT * FROM m3u_items WHERE playlist_id = ? AND category_id = ?");
        if (contentType) {
            sql += QStringLiteral(" AND content_type = ?");
            binds << contentTypeIndex(*contentType);
        }
        sql += QStringLiteral(" ORDER BY rowid");
        // SQL wants LIMIT after ORDER BY, so top counts from the lowest rowid among the rows that
        // passed the filters.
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
        // Completed in a statement of its own, so that limitClause is done with binds before the
        // list is passed on.
        const QString sql =
            QStringLiteral("SELECT * FROM m3u_series WHERE playlist_id = ? AND category_id = ?") +
            limitClause(top, binds);
        return selectList(db, schema::m3uSeries(), sql, binds, m3uSerieFromRow);
    });
}

QFuture<QList<M3uEpisode>> M3uStore::getM3uEpisodesBySeriesId(const QString &playlistId,
                                                              const QString &seriesId) {
    return m_database->run([=](SqliteConnection &db) {
        // No order is requested, so a caller that needs the episodes in sequence has to sort them.
        return selectList(
            db, schema::m3uEpisodes(),
            QStringLiteral("SELECT * FROM m3u_episodes WHERE playlist_id = ? AND series_id = ?"),
            {playlistId, seriesId}, m3uEpisodeFromRow);
    });
}

QFuture<int> M3uStore::deleteAllM3uItems(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM m3u_items WHERE playlist_id = ?"), {playlistId});
        // Read in the same job, right after the DELETE, because the next write on this connection
        // would replace the count. Series and episodes of the playlist are not touched.
        return db.changes();
    });
}

QFuture<void> M3uStore::replaceM3uCatalogue(const QString &playlistId, const QList<M3uItem> &items,
                                            const QList<Category> &categories, const QList<M3uSerie> &series,
                                            const QList<M3uEpisode> &episodes) {
    return replaceM3uCatalogue(playlistId, M3uItemRows::of(items), categories, series, episodes);
}

QFuture<void> M3uStore::replaceM3uCatalogue(const QString &playlistId, M3uItemRows items,
                                            const QList<Category> &categories, const QList<M3uSerie> &series,
                                            const QList<M3uEpisode> &episodes) {
    return m_database->transaction([=](SqliteConnection &db) {
        // These three lists can be checked before anything is deleted. The entries are seen only
        // as they are handed out, so writeM3uRows checks them after the deletes and relies on the
        // rollback. An empty list passes and leaves the playlist without rows of that kind.
        requirePlaylist(categories, playlistId, "categories");
        requirePlaylist(series, playlistId, "M3U series");
        requirePlaylist(episodes, playlistId, "M3U episodes");
        // A table name cannot be a bound parameter, so it is put into the text from this fixed
        // list; the playlist id is bound.
        for (const char *table : {"m3u_items", "categories", "m3u_series", "m3u_episodes"})
            execBound(db, QStringLiteral("DELETE FROM %1 WHERE playlist_id = ?").arg(QLatin1String(table)),
                      {playlistId});
        writeM3uRows(db, items, &playlistId);
        writeAll(db, categories);
        writeAll(db, series, WriteMode::InsertOrReplace);
        writeAll(db, episodes, WriteMode::InsertOrReplace);
    });
}
