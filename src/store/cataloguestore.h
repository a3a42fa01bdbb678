#pragma once

#include "core/enums.h"
#include "core/livestream.h"
#include "core/seriesstream.h"
#include "core/vodstream.h"
#include "namesearchindex.h"
#include "rowrecords.h"
#include "seriesdetailrows.h"

#include <QFuture>
#include <QList>
#include <optional>

class AppDatabase;
class SqliteConnection;

// The statements of the three catalogues (live channels, films, series), their name search and the
// series' details. Runs on the database's worker; failures arrive as DatabaseError in the futures.
class CatalogueStore {
public:
    explicit CatalogueStore(AppDatabase &database) : m_database(&database) {}
    CatalogueStore(const CatalogueStore &) = delete;
    CatalogueStore &operator=(const CatalogueStore &) = delete;

    // Live channels.
    QFuture<void> insertLiveStreams(const QList<LiveStream> &streams);
    QFuture<QList<LiveStream>> getLiveStreamsByCategoryId(const QString &playlistId,
                                                          const QString &categoryId,
                                                          std::optional<int> top = std::nullopt);
    QFuture<std::optional<LiveStream>> findLiveStreamById(const QString &streamId, const QString &playlistId);
    QFuture<QList<LiveStream>> searchLiveStreams(const QString &playlistId, const QString &query);
    // Reads the names a search of this kind scans, so that the first keystroke does not wait for them.
    QFuture<void> prepareNameSearch(ContentType type, const QString &playlistId);
    QFuture<void> deleteLiveStreamsByPlaylistId(const QString &playlistId);
    // The most days any channel of the playlist keeps in its archive (Xtream channels and M3U entries
    // alike); 0 when none says.
    QFuture<int> longestArchiveDays(const QString &playlistId);

    // Films.
    QFuture<void> insertVodStreams(const QList<VodStream> &streams);
    QFuture<QList<VodStream>> getVodStreamsByCategoryAndPlaylistId(const QString &categoryId,
                                                                   const QString &playlistId,
                                                                   std::optional<int> top = std::nullopt);
    QFuture<std::optional<VodStream>> findMovieById(const QString &streamId, const QString &playlistId);
    QFuture<QList<VodStream>> searchMovie(const QString &playlistId, const QString &query);
    QFuture<void> deleteVodStreamsByPlaylistId(const QString &playlistId);

    // Series.
    QFuture<void> insertSeriesStreams(const QList<SeriesStream> &series);
    QFuture<QList<SeriesStream>>
    getSeriesStreamsByCategoryAndPlaylistId(const QString &categoryId, const QString &playlistId,
                                            std::optional<int> top = std::nullopt);
    QFuture<QList<SeriesStream>> getSeriesStreamsByPlaylistId(const QString &playlistId);
    QFuture<QList<SeriesStream>> searchSeries(const QString &playlistId, const QString &query);
    QFuture<void> deleteSeriesStreamsByPlaylistId(const QString &playlistId);
    // The listed series' last_modified (empty when NULL), or none when the series is not listed.
    QFuture<std::optional<QString>> getSeriesLastModified(const QString &seriesId, const QString &playlistId);

    // Replacing a whole kind of a playlist: the old rows are deleted and the new list written in ONE
    // transaction, so a failure halfway leaves the old rows in place. Every record must belong to
    // playlistId; otherwise nothing is written.
    QFuture<void> replaceLiveStreams(const QString &playlistId, const QList<LiveStream> &streams);
    QFuture<void> replaceVodStreams(const QString &playlistId, const QList<VodStream> &streams);
    QFuture<void> replaceSeriesStreams(const QString &playlistId, const QList<SeriesStream> &series);

    // Series details.
    QFuture<qint64> insertSeriesInfo(const SeriesInfosInsert &record);
    QFuture<qint64> insertSeason(const SeasonsInsert &record);
    QFuture<qint64> insertEpisode(const EpisodesInsert &record);
    QFuture<std::optional<SeriesInfosData>> getSeriesInfo(const QString &seriesId, const QString &playlistId);
    QFuture<QList<SeasonsData>> getSeasonsBySeriesId(const QString &seriesId, const QString &playlistId);
    QFuture<QList<EpisodesData>> getEpisodesBySeriesId(const QString &seriesId, const QString &playlistId);
    QFuture<QList<EpisodesData>> getEpisodesBySeason(const QString &seriesId, qint64 season,
                                                     const QString &playlistId);
    QFuture<std::optional<EpisodesData>> findEpisodesById(const QString &episodeId,
                                                          const QString &playlistId);
    // Deletes episodes, seasons, then the information; returns the number of information rows deleted.
    QFuture<int> clearSeriesData(const QString &seriesId, const QString &playlistId);
    // One transaction: the series' stored details are deleted and the rows written, an episode that
    // cannot be written skipped with a diagnostic, and a season that episodes fall into but the rows
    // lack made with their count. A failure leaves the previous details as they were. The
    // diagnostics are printed from the worker, in the order the rows are written.
    QFuture<void> replaceSeriesDetails(const QString &seriesId, const QString &playlistId,
                                       SeriesDetailRows rows);

private:
    AppDatabase *m_database;
    NameSearchIndex m_nameSearch; // worker thread only
};
