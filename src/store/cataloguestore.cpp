/*
 * Stores and reads live channels, films, series and the details of a series by queueing jobs on
 * the database worker. Each public method returns a future at once, so its job holds copies of the
 * arguments, which may be gone when the job runs. Reads go through run(), while bulk inserts and
 * replacements go through transaction() and take effect as a whole. The name searches share one
 * in-memory index, m_nameSearch, which is touched inside jobs only and therefore needs no lock.
 * Inserting merges rows into what is stored; replacing first removes the old rows of the playlist
 * or series.
 */
#include "cataloguestore.h"

#include "appdatabase.h"
#include "core/diagnostics.h"
#include "recordrows.h"
#include "statements_p.h"
#include "storewrites_p.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The ordering is given twice on purpose: the inner one decides which 20 names are kept, and the
// outer one sorts the rows read, since IN does not carry an order over. Both places of %1 are
// filled by the single arg() call.
QString searchSql(const QString &table) {
    // The query is bound, so it cannot change the statement; % and _ inside it keep their LIKE
    // meaning, as users of the search expect, and no ESCAPE clause is added.
    // The inner query reads only the (playlist_id, name) index; the table is visited for the 20
    // rows found, not for every name tested. Same rows, same order as the plain form.
    return QStringLiteral("SELECT * FROM %1 WHERE rowid IN (SELECT rowid FROM %1 WHERE playlist_id = ? AND "
                          "name LIKE ? ORDER BY name LIMIT 20) ORDER BY name")
        .arg(table);
}

// The order follows the two placeholders of searchSql: the playlist first, then the pattern. A
// query of news is bound as %news%, so it matches anywhere in the name.
QVariantList searchBinds(const QString &playlistId, const QString &query) {
    return {playlistId, QStringLiteral("%") + query + QStringLiteral("%")};
}

// name LIKE '%query%' ORDER BY name LIMIT 20 of a playlist: the rows are found in the names kept in
// memory, then read by row id in that order; texts with LIKE wildcards go to SQLite itself.
template <typename Convert>
auto searchByName(SqliteConnection &db, NameSearchIndex &names, const TableDef &table,
                  const QString &playlistId, const QString &query, Convert convert) {
    using Record = std::decay_t<decltype(convert(RowData()))>;
    // An empty optional means the index does not answer this text and the LIKE query has to. An
    // empty list is a real answer, no matches, and must not lead to the fallback. The limit of 20
    // has to stay equal to the one in searchSql, or the two paths would return different numbers
    // of rows.
    const auto rowids = names.find(db, table.name, playlistId, query, 20);
    if (!rowids)
        return selectList(db, table, searchSql(table.name), searchBinds(playlistId, query), convert);
    QList<Record> result;
    // One cached statement serves all the row ids, so the result keeps the order in which find()
    // gave them. A single query with an IN list would lose that order.
    SqliteStatement &stmt = db.cached(QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = ?").arg(table.name));
    for (const qint64 rowid : *rowids) {
        stmt.bind(1, rowid);
        const bool found = stmt.step();
        if (found)
            result << convert(RowData::read(table, stmt));
        // The reset comes before the throw, so the shared cached statement is not left in the
        // middle of a row when the search fails. It also has to come after RowData::read, which
        // still needs the current row.
        stmt.reset();
        if (!found)
            throw DatabaseError(QStringLiteral("A searched row of %1 went missing").arg(table.name));
    }
    return result;
}

// The details of one series inside a job that is already running.
int deleteSeriesDetails(SqliteConnection &db, const QString &seriesId, const QString &playlistId) {
    // The order of the tables matters to the result: series_infos must stay last, because
    // changes() reports the latest statement only. For a series with 24 episodes, 2 seasons and 1
    // information row the function returns 1, not 27.
    for (const char *table : {"episodes", "seasons", "series_infos"})
        execBound(db,
                  QStringLiteral("DELETE FROM %1 WHERE series_id = ? AND playlist_id = ?")
                      .arg(QLatin1String(table)),
                  {seriesId, playlistId});
    return db.changes(); // of the last statement: the information rows
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Live channels.

QFuture<void> CatalogueStore::insertLiveStreams(const QList<LiveStream> &streams) {
    // Upsert leaves stored channels that are missing from the list alone, and keeps the columns of
    // a stored row that the new record does not supply. Use replaceLiveStreams when channels that
    // are no longer listed have to disappear.
    return m_database->transaction(
        [streams](SqliteConnection &db) { writeAll(db, streams, WriteMode::Upsert); });
}

QFuture<QList<LiveStream>> CatalogueStore::getLiveStreamsByCategoryId(const QString &playlistId,
                                                                      const QString &categoryId,
                                                                      std::optional<int> top) {
    return m_database->run([=](SqliteConnection &db) {
        QVariantList binds{playlistId, categoryId};
        // The statement text is finished before binds is handed on, because limitClause works on
        // binds too and its placeholders and values must agree. Ordering by rowid gives a limited
        // list a fixed meaning: the first rows in stored order.
        const QString sql =
            QStringLiteral(
                "SELECT * FROM live_streams WHERE playlist_id = ? AND category_id = ? ORDER BY rowid") +
            limitClause(top, binds);
        return selectList(db, schema::liveStreams(), sql, binds, liveStreamFromRow);
    });
}

QFuture<std::optional<LiveStream>> CatalogueStore::findLiveStreamById(const QString &streamId,
                                                                      const QString &playlistId) {
    // The stream id is matched together with the playlist, so a channel with the same id in
    // another playlist is not returned. No match gives an empty optional rather than an error.
    return m_database->run([=](SqliteConnection &db) {
        return selectOne(db, schema::liveStreams(),
                         QStringLiteral("SELECT * FROM live_streams WHERE playlist_id = ? AND stream_id = ?"),
                         {playlistId, streamId}, liveStreamFromRow);
    });
}

QFuture<QList<LiveStream>> CatalogueStore::searchLiveStreams(const QString &playlistId,
                                                             const QString &query) {
    // The job uses this for m_nameSearch. That stays valid because the store is a member of
    // AppDatabase, whose worker is declared last and so finishes its queue before the stores are
    // destroyed.
    return m_database->run([=, this](SqliteConnection &db) {
        return searchByName(db, m_nameSearch, schema::liveStreams(), playlistId, query, liveStreamFromRow);
    });
}

// Has the index for one playlist and one kind of content prepared on the worker. Jobs run in
// arrival order, so a search submitted after this call starts once the preparation has ended. A
// type other than liveStream or vod selects the series table.
QFuture<void> CatalogueStore::prepareNameSearch(ContentType type, const QString &playlistId) {
    const TableDef &table = type == ContentType::liveStream ? schema::liveStreams()
                            : type == ContentType::vod      ? schema::vodStreams()
                                                            : schema::seriesStreams();
    return m_database->run(
        [=, this, name = table.name](SqliteConnection &db) { m_nameSearch.prepare(db, name, playlistId); });
}

QFuture<void> CatalogueStore::deleteLiveStreamsByPlaylistId(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM live_streams WHERE playlist_id = ?"), {playlistId});
    });
}

// Takes the largest number of archive days among the live channels with an archive and the M3U
// entries that have a catchup or catchup_source value. Both halves use ?1, so one bound playlist
// id serves the two.
QFuture<int> CatalogueStore::longestArchiveDays(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        // An M3U entry's days are text as the list gave them; what does not read as a number is 0.
        SqliteStatement stmt = prepareBound(
            db,
            QStringLiteral("SELECT MAX(days) FROM ("
                           "SELECT MAX(tv_archive_duration) AS days FROM live_streams "
                           "WHERE playlist_id = ?1 AND tv_archive > 0 "
                           "UNION ALL SELECT MAX(CAST(catchup_days AS INTEGER)) FROM m3u_items "
                           "WHERE playlist_id = ?1 AND (catchup IS NOT NULL OR catchup_source IS NOT NULL))"),
            {playlistId});
        // MAX over no rows is NULL, so a playlist without any archive gives 0. The clamp works on
        // 64 bits before the value is narrowed to int: 7 stays 7, 5000 becomes 3650 and a negative
        // number becomes 0.
        return stmt.step() && !stmt.isNull(0) ? int(std::clamp<qint64>(stmt.int64(0), 0, 3650)) : 0;
    });
}

// ---------------------------------------------------------------------------------------------
// Films.

QFuture<void> CatalogueStore::insertVodStreams(const QList<VodStream> &streams) {
    return m_database->transaction(
        [streams](SqliteConnection &db) { writeAll(db, streams, WriteMode::Upsert); });
}

QFuture<QList<VodStream>> CatalogueStore::getVodStreamsByCategoryAndPlaylistId(const QString &categoryId,
                                                                               const QString &playlistId,
                                                                               std::optional<int> top) {
    return m_database->run([=](SqliteConnection &db) {
        // The category comes before the playlist here, the reverse of the live channel query. The
        // binds follow the order of the placeholders, so changing one means changing the other;
        // both are text ids, and a swap would simply find nothing instead of failing.
        QVariantList binds{categoryId, playlistId};
        const QString sql =
            QStringLiteral(
                "SELECT * FROM vod_streams WHERE category_id = ? AND playlist_id = ? ORDER BY rowid") +
            limitClause(top, binds);
        // Films are converted straight from the statement, row by row, without the RowData step
        // that selectList uses for channels and series. A change in how a film is read therefore
        // concerns both vodStreamFromStatement and vodStreamFromRow, which findMovieById and
        // searchMovie use.
        SqliteStatement stmt = prepareBound(db, sql, binds);
        QList<VodStream> result;
        while (stmt.step())
            result << vodStreamFromStatement(stmt);
        return result;
    });
}

QFuture<std::optional<VodStream>> CatalogueStore::findMovieById(const QString &streamId,
                                                                const QString &playlistId) {
    return m_database->run([=](SqliteConnection &db) {
        return selectOne(db, schema::vodStreams(),
                         QStringLiteral("SELECT * FROM vod_streams WHERE playlist_id = ? AND stream_id = ?"),
                         {playlistId, streamId}, vodStreamFromRow);
    });
}

QFuture<QList<VodStream>> CatalogueStore::searchMovie(const QString &playlistId, const QString &query) {
    return m_database->run([=, this](SqliteConnection &db) {
        return searchByName(db, m_nameSearch, schema::vodStreams(), playlistId, query, vodStreamFromRow);
    });
}

QFuture<void> CatalogueStore::deleteVodStreamsByPlaylistId(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM vod_streams WHERE playlist_id = ?"), {playlistId});
    });
}

// ---------------------------------------------------------------------------------------------
// Series.

QFuture<void> CatalogueStore::insertSeriesStreams(const QList<SeriesStream> &series) {
    return m_database->transaction(
        [series](SqliteConnection &db) { writeAll(db, series, WriteMode::Upsert); });
}

QFuture<QList<SeriesStream>>
CatalogueStore::getSeriesStreamsByCategoryAndPlaylistId(const QString &categoryId, const QString &playlistId,
                                                        std::optional<int> top) {
    return m_database->run([=](SqliteConnection &db) {
        QVariantList binds{categoryId, playlistId};
        const QString sql =
            QStringLiteral(
                "SELECT * FROM series_streams WHERE category_id = ? AND playlist_id = ? ORDER BY rowid") +
            limitClause(top, binds);
        return selectList(db, schema::seriesStreams(), sql, binds, seriesStreamFromRow);
    });
}

QFuture<QList<SeriesStream>> CatalogueStore::getSeriesStreamsByPlaylistId(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        return selectList(db, schema::seriesStreams(),
                          QStringLiteral("SELECT * FROM series_streams WHERE playlist_id = ? ORDER BY rowid"),
                          {playlistId}, seriesStreamFromRow);
    });
}

QFuture<QList<SeriesStream>> CatalogueStore::searchSeries(const QString &playlistId, const QString &query) {
    return m_database->run([=, this](SqliteConnection &db) {
        return searchByName(db, m_nameSearch, schema::seriesStreams(), playlistId, query,
                            seriesStreamFromRow);
    });
}

// The statement names series_streams alone. Seasons, episodes and information rows are kept in
// their own tables and are removed per series by clearSeriesData.
QFuture<void> CatalogueStore::deleteSeriesStreamsByPlaylistId(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM series_streams WHERE playlist_id = ?"), {playlistId});
    });
}

QFuture<std::optional<QString>> CatalogueStore::getSeriesLastModified(const QString &seriesId,
                                                                      const QString &playlistId) {
    // Three outcomes have to stay distinct: no such series gives nullopt, a series whose
    // last_modified is NULL gives a null QString inside the optional, and otherwise the stored
    // text is returned. The explicit return type is needed because the branches return different
    // types.
    return m_database->run([seriesId, playlistId](SqliteConnection &db) -> std::optional<QString> {
        SqliteStatement stmt = db.prepare(QStringLiteral(
            "SELECT last_modified FROM series_streams WHERE series_id = ? AND playlist_id = ? LIMIT 1"));
        stmt.bind(1, seriesId).bind(2, playlistId);
        if (!stmt.step())
            return std::nullopt;
        return stmt.isNull(0) ? QString() : stmt.text(0);
    });
}

// ---------------------------------------------------------------------------------------------
// Replacements in one transaction.

QFuture<void> CatalogueStore::replaceLiveStreams(const QString &playlistId,
                                                 const QList<LiveStream> &streams) {
    // The playlist check precedes the delete, so a list refused there has not touched any row. The
    // delete and the writes share a transaction, so a failed write brings the old channels back.
    return m_database->transaction([=](SqliteConnection &db) {
        requirePlaylist(streams, playlistId, "live channels");
        execBound(db, QStringLiteral("DELETE FROM live_streams WHERE playlist_id = ?"), {playlistId});
        // Upsert is still useful after the delete: a channel that appears twice in the list
        // updates its first row, where a plain insert would fail on the key and undo the whole
        // replacement.
        writeAll(db, streams, WriteMode::Upsert);
    });
}

QFuture<void> CatalogueStore::replaceVodStreams(const QString &playlistId, const QList<VodStream> &streams) {
    return m_database->transaction([=](SqliteConnection &db) {
        requirePlaylist(streams, playlistId, "films");
        execBound(db, QStringLiteral("DELETE FROM vod_streams WHERE playlist_id = ?"), {playlistId});
        writeAll(db, streams, WriteMode::Upsert);
    });
}

QFuture<void> CatalogueStore::replaceSeriesStreams(const QString &playlistId,
                                                   const QList<SeriesStream> &series) {
    // Works as replaceLiveStreams does, on the series rows only. Since the old rows are deleted
    // first, columns that the new records do not supply do not survive, unlike with
    // insertSeriesStreams.
    return m_database->transaction([=](SqliteConnection &db) {
        requirePlaylist(series, playlistId, "series");
        execBound(db, QStringLiteral("DELETE FROM series_streams WHERE playlist_id = ?"), {playlistId});
        writeAll(db, series, WriteMode::Upsert);
    });
}

// ---------------------------------------------------------------------------------------------
// Series details.

QFuture<qint64> CatalogueStore::insertSeriesInfo(const SeriesInfosInsert &record) {
    // This insert and the two below are separate jobs, so other work can run between them. Rows
    // that have to appear together belong in replaceSeriesDetails.
    return m_database->run([record](SqliteConnection &db) { return insertRecord(db, record); });
}

QFuture<qint64> CatalogueStore::insertSeason(const SeasonsInsert &record) {
    return m_database->run([record](SqliteConnection &db) { return insertRecord(db, record); });
}

QFuture<qint64> CatalogueStore::insertEpisode(const EpisodesInsert &record) {
    return m_database->run([record](SqliteConnection &db) { return insertRecord(db, record); });
}

QFuture<std::optional<SeriesInfosData>> CatalogueStore::getSeriesInfo(const QString &seriesId,
                                                                      const QString &playlistId) {
    return m_database->run([=](SqliteConnection &db) {
        return selectOne(db, schema::seriesInfos(),
                         QStringLiteral("SELECT * FROM series_infos WHERE series_id = ? AND playlist_id = ?"),
                         {seriesId, playlistId}, [](RowData row) { return SeriesInfosData(std::move(row)); });
    });
}

QFuture<QList<SeasonsData>> CatalogueStore::getSeasonsBySeriesId(const QString &seriesId,
                                                                 const QString &playlistId) {
    // The query has no ORDER BY, so SQLite promises no particular order of seasons; the same holds
    // for the episode lists below. A caller that depends on the order has to sort.
    return m_database->run([=](SqliteConnection &db) {
        return selectList(db, schema::seasons(),
                          QStringLiteral("SELECT * FROM seasons WHERE series_id = ? AND playlist_id = ?"),
                          {seriesId, playlistId}, [](RowData row) { return SeasonsData(std::move(row)); });
    });
}

QFuture<QList<EpisodesData>> CatalogueStore::getEpisodesBySeriesId(const QString &seriesId,
                                                                   const QString &playlistId) {
    return m_database->run([=](SqliteConnection &db) {
        return selectList(db, schema::episodes(),
                          QStringLiteral("SELECT * FROM episodes WHERE series_id = ? AND playlist_id = ?"),
                          {seriesId, playlistId}, [](RowData row) { return EpisodesData(std::move(row)); });
    });
}

QFuture<QList<EpisodesData>> CatalogueStore::getEpisodesBySeason(const QString &seriesId, qint64 season,
                                                                 const QString &playlistId) {
    return m_database->run([=](SqliteConnection &db) {
        return selectList(
            db, schema::episodes(),
            QStringLiteral("SELECT * FROM episodes WHERE series_id = ? AND season = ? AND playlist_id = ?"),
            {seriesId, season, playlistId}, [](RowData row) { return EpisodesData(std::move(row)); });
    });
}

// Returns one episode at most. The episode id is looked up within the playlist and needs no series
// id.
QFuture<std::optional<EpisodesData>> CatalogueStore::findEpisodesById(const QString &episodeId,
                                                                      const QString &playlistId) {
    return m_database->run([=](SqliteConnection &db) {
        return selectOne(db, schema::episodes(),
                         QStringLiteral("SELECT * FROM episodes WHERE playlist_id = ? AND episode_id = ?"),
                         {playlistId, episodeId}, [](RowData row) { return EpisodesData(std::move(row)); });
    });
}

// The number returned counts the deleted information rows, not seasons or episodes, so 0 does not
// mean that nothing was deleted.
QFuture<int> CatalogueStore::clearSeriesData(const QString &seriesId, const QString &playlistId) {
    return m_database->run(
        [=](SqliteConnection &db) { return deleteSeriesDetails(db, seriesId, playlistId); });
}

// Swaps all stored details of one series for the given rows in a single transaction: delete,
// information, seasons, episodes, then seasons that episodes refer to but nobody supplied. Readers
// see either the old details or the finished new ones.
QFuture<void> CatalogueStore::replaceSeriesDetails(const QString &seriesId, const QString &playlistId,
                                                   SeriesDetailRows rows) {
    return m_database->transaction([rows = std::move(rows), seriesId, playlistId](SqliteConnection &db) {
        try {
            deleteSeriesDetails(db, seriesId, playlistId);
            if (rows.info)
                insertRecord(db, *rows.info);
            for (const SeasonsInsert &season : rows.seasons)
                insertRecord(db, season);
            for (const SeriesDetailRows::Episode &episode : rows.episodes) {
                // A database error in one episode is logged and the loop goes on, so one bad row
                // does not cost the series its other episodes. Errors in the information or season
                // rows are not caught here and abort the whole replacement.
                try {
                    insertRecord(db, episode.row);
                } catch (const DatabaseError &e) {
                    printDiagnostic(u"Error inserting episode %1 for series %2: %3"_s.arg(
                        episode.id, seriesId, e.message()));
                }
            }
            // The season numbers are read back from the table, where this transaction already sees
            // its own inserts. The select runs to its end before any season is added, so the new
            // rows cannot mix with the ones being read.
            if (!rows.episodeSeasons.empty()) {
                std::set<qint64> storedSeasons;
                SqliteStatement stmt = db.prepare(
                    u"SELECT season_number FROM seasons WHERE series_id = ? AND playlist_id = ?"_s);
                stmt.bind(1, seriesId).bind(2, playlistId);
                while (stmt.step())
                    storedSeasons.insert(stmt.int64(0));
                // With episode seasons 1, 2 and 3 and stored seasons 1 and 2, only season 3 is
                // added, named "3" and with season_id 0.
                for (const qint64 number : rows.episodeSeasons) {
                    if (storedSeasons.count(number))
                        continue;
                    // The count comes from the rows handed in, not from the episodes table; a
                    // season number without an entry there counts as 0.
                    const int count = rows.episodesByOwnSeason.value(number, 0);
                    SeasonsInsert season;
                    season.set(u"series_id", seriesId);
                    season.set(u"season_number", number);
                    season.set(u"name", QString::number(number));
                    season.set(u"season_id", 0);
                    season.set(u"episode_count", count);
                    season.set(u"playlist_id", playlistId);
                    insertRecord(db, season);
                    printDiagnostic(u"Created missing season: %1 with %2 episodes"_s.arg(number).arg(count));
                }
            }
        } catch (const std::exception &e) {
            // The error is logged and thrown on unchanged. Swallowing it here would let
            // transaction() commit a half-written series and report success in the future.
            printDiagnostic(u"Save series data to database error: "_s + QString::fromUtf8(e.what()));
            throw;
        }
        printDiagnostic(u"Series data saved to database successfully"_s);
    });
}
