/*
 * Reads and writes favourites and looks up the catalogue or M3U records they point at. Each method
 * copies its arguments into a job that the database runs with its connection, and the result comes
 * back through a future. Both methods that return sources share one helper, which keeps sources
 * and favourites aligned by index.
 */
#include "favoritestore.h"

#include "appdatabase.h"
#include "recordrows.h"
#include "statements_p.h"

QFuture<QList<Favorite>> FavoriteStore::getFavoritesByPlaylist(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        return selectList(
            db, schema::favorites(),
            QStringLiteral("SELECT * FROM favorites WHERE playlist_id = ? ORDER BY created_at DESC"),
            {playlistId}, favoriteFromRow);
    });
}

QFuture<void> FavoriteStore::insertFavorite(const Favorite &favorite) {
    // Conversion and validation happen on the calling thread, before the job is queued; the worker
    // receives a finished record.
    FavoritesInsert record = toRow(favorite);
    record.validateForInsert();
    return m_database->run([record](SqliteConnection &db) { insertRecord(db, record); });
}

QFuture<void> FavoriteStore::deleteFavorite(const QString &id) {
    // An id that matches no row deletes nothing and is not an error.
    return m_database->run([id](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM favorites WHERE id = ?"), {id});
    });
}

QFuture<bool> FavoriteStore::isFavorite(const QString &playlistId, const QString &streamId,
                                        ContentType contentType, const std::optional<QString> &episodeId) {
    return m_database->run([=](SqliteConnection &db) {
        QVariantList binds{playlistId, streamId, contentTypeIndex(contentType)};
        QString sql = QStringLiteral("SELECT 1 FROM favorites WHERE playlist_id = ? AND stream_id = ? "
                                     "AND content_type = ? AND ");
        // NULL needs its own clause because `episode_id = NULL` is never true in SQL. The value is
        // appended to the binds only in the first branch, keeping their number equal to the
        // placeholders.
        if (episodeId) {
            sql += QStringLiteral("episode_id = ?");
            binds << *episodeId;
        } else {
            sql += QStringLiteral("episode_id IS NULL");
        }
        // Favourites carry no uniqueness on their stream: any match will do.
        SqliteStatement stmt = prepareBound(db, sql + QStringLiteral(" LIMIT 1"), binds);
        return stmt.step();
    });
}

namespace {
// Returns exactly one source per favourite, in the same order, and must run inside a database job
// because it uses the connection directly.
QList<FavoriteSource> readFavoriteSources(SqliteConnection &db, const QList<Favorite> &favorites, bool m3u) {
    // Keyed lookups only: a page of favourites never scans a catalogue.
    const auto lookup = [&db](const TableDef &table, const QString &where, const QVariantList &binds,
                              auto convert) {
        // Only the table name and the fixed condition are put into the text; ids are always bound
        // as values.
        return selectFirst(db, table,
                           QStringLiteral("SELECT * FROM \"%1\" WHERE %2 LIMIT 1").arg(table.name, where),
                           binds, convert);
    };
    QList<FavoriteSource> sources;
    sources.reserve(favorites.size());
    for (const Favorite &favorite : favorites) {
        FavoriteSource source;
        // The playlist kind is tested before the content type, so for an M3U playlist even a film
        // favourite is looked up among the M3U entries. Otherwise any type other than vod or
        // liveStream is treated as a series.
        if (m3u)
            source.entry =
                lookup(schema::m3uItems(), QStringLiteral("playlist_id = ? AND id = ?"),
                       {favorite.playlistId, favorite.m3uItemId.value_or(QString())}, m3uItemFromRow);
        else if (favorite.contentType == ContentType::vod)
            source.film = lookup(schema::vodStreams(), QStringLiteral("playlist_id = ? AND stream_id = ?"),
                                 {favorite.playlistId, favorite.streamId}, vodStreamFromRow);
        else if (favorite.contentType == ContentType::liveStream)
            source.channel =
                lookup(schema::liveStreams(), QStringLiteral("playlist_id = ? AND stream_id = ?"),
                       {favorite.playlistId, favorite.streamId}, liveStreamFromRow);
        else
            source.series =
                lookup(schema::seriesStreams(), QStringLiteral("playlist_id = ? AND series_id = ?"),
                       {favorite.playlistId, favorite.streamId}, seriesStreamFromRow);
        // Added even when the lookup found nothing, since skipping it would shift later sources
        // onto the wrong favourites.
        sources << source;
    }
    return sources;
}
} // namespace

QFuture<QList<FavoriteSource>> FavoriteStore::getFavoriteSources(const QList<Favorite> &favorites, bool m3u) {
    return m_database->run(
        [favorites, m3u](SqliteConnection &db) { return readFavoriteSources(db, favorites, m3u); });
}

QFuture<std::pair<QList<Favorite>, QList<FavoriteSource>>>
FavoriteStore::getFavoritesWithSources(const QString &playlistId, bool m3u, int resolve) {
    return m_database->run([playlistId, m3u, resolve](SqliteConnection &db) {
        QList<Favorite> favorites = selectList(
            db, schema::favorites(),
            QStringLiteral("SELECT * FROM favorites WHERE playlist_id = ? ORDER BY created_at DESC"),
            {playlistId}, favoriteFromRow);
        // With five favourites, a `resolve` of 2 gives five favourites and two sources, 0 gives no
        // sources, and -1 or 10 gives all five, because mid stops at the end of the list. Callers
        // must therefore check the length of the sources before indexing by favourite.
        QList<FavoriteSource> sources =
            readFavoriteSources(db, resolve < 0 ? favorites : favorites.mid(0, resolve), m3u);
        return std::make_pair(std::move(favorites), std::move(sources));
    });
}
