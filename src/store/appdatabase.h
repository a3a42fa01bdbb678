#pragma once

#include "core/apiresponse.h"
#include "core/category.h"
#include "core/favorite.h"
#include "core/livestream.h"
#include "core/m3uepisode.h"
#include "core/m3uitem.h"
#include "core/m3userie.h"
#include "core/playlist.h"
#include "core/seriesstream.h"
#include "core/vodstream.h"
#include "namesearchindex.h"
#include "rowrecords.h"
#include "serialworker.h"
#include "sqlite.h"
#include "workerjob.h"

#include <QFuture>
#include <QMap>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

// What a favourite points at, as stored now; every record absent when it is gone.
struct FavoriteSource {
    std::optional<VodStream> film;
    std::optional<LiveStream> channel;
    std::optional<SeriesStream> series;
    std::optional<M3uItem> entry;
};

// The catalogue database. The only SQLite connection lives on one worker thread that runs submitted
// jobs one at a time in arrival order; the file is opened, created or upgraded by the first job.
// Every named operation returns a future that carries DatabaseError on failure.
class AppDatabase {
public:
    // An empty path means corvanta.sqlite in the application-data folder.
    explicit AppDatabase(QString filePath = {});
    ~AppDatabase();
    AppDatabase(const AppDatabase &) = delete;
    AppDatabase &operator=(const AppDatabase &) = delete;

    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }

    // Runs job(connection) on the database worker. Failures arrive as DatabaseError in the future.
    template <typename F> auto run(F job) -> QFuture<std::invoke_result_t<F &, SqliteConnection &>> {
        return runOnWorker<SqliteConnection>(
            m_worker, [this]() -> SqliteConnection & { return connection(); }, std::move(job));
    }

    // Runs job inside one transaction: applied entirely or not at all.
    template <typename F> auto transaction(F job) {
        return run([job = std::move(job)](SqliteConnection &db) mutable {
            SqliteTransaction tx(db);
            if constexpr (std::is_void_v<std::invoke_result_t<F &, SqliteConnection &>>) {
                job(db);
                tx.commit();
            } else {
                auto result = job(db);
                tx.commit();
                return result;
            }
        });
    }

    // Playlists. The password column is written as given; DatabaseService keeps it in the secret store.
    QFuture<void> insertPlaylist(const Playlist &playlist);
    QFuture<QList<Playlist>> getAllPlaylists();
    QFuture<std::optional<Playlist>> getPlaylistById(const QString &id);
    // Deletes the playlist's row and every row kept under its id (catalogue, entries, series details,
    // history, favourites, marks) in one transaction; then, in a job of its own, gives a large freed
    // space back to the file system.
    QFuture<void> deletePlaylistById(const QString &id);
    // After a large delete on this connection: rewrites the file without its free pages when they
    // are many (also used by the guide's own database).
    static void reclaimFreeSpace(SqliteConnection &db);
    // Moves a password into or out of the row (used when the secret store cannot take it).
    QFuture<void> updatePlaylistPassword(const QString &id, const std::optional<QString> &password);

    // Categories.
    QFuture<void> insertCategories(const QList<Category> &categories);
    QFuture<QList<Category>> getCategoriesByPlaylist(const QString &playlistId);
    QFuture<QList<Category>> getCategoriesByTypeAndPlaylist(const QString &playlistId, CategoryType type);
    // All three kinds are keys of the map, each list in name order.
    QFuture<QMap<CategoryType, QList<Category>>> getAllCategoriesByPlaylist(const QString &playlistId);
    QFuture<void> deleteCategoriesByTypeAndPlaylist(const QString &playlistId, CategoryType type);
    QFuture<void> deleteAllCategoriesByPlaylist(const QString &playlistId);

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

    // Replacing a whole kind of a playlist: the old rows are deleted and the new list written in ONE
    // transaction, so a failure halfway leaves the old rows in place. Every record must belong to
    // playlistId (and, for categories, be of the given kind); otherwise nothing is written.
    QFuture<void> replaceCategories(const QString &playlistId, CategoryType type,
                                    const QList<Category> &categories);
    QFuture<void> replaceLiveStreams(const QString &playlistId, const QList<LiveStream> &streams);
    QFuture<void> replaceVodStreams(const QString &playlistId, const QList<VodStream> &streams);
    QFuture<void> replaceSeriesStreams(const QString &playlistId, const QList<SeriesStream> &series);
    // An M3U playlist's entries, all its categories, its series and their episodes, together.
    QFuture<void> replaceM3uCatalogue(const QString &playlistId, const QList<M3uItem> &items,
                                      const QList<Category> &categories, const QList<M3uSerie> &series,
                                      const QList<M3uEpisode> &episodes);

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
    // The same inside a job that is already running (a transaction that stores new details).
    static int deleteSeriesDetails(SqliteConnection &db, const QString &seriesId, const QString &playlistId);

    // Account information, one row per playlist.
    QFuture<std::optional<UserInfo>> getUserInfoByPlaylistId(const QString &playlistId);
    QFuture<std::optional<ServerInfo>> getServerInfoByPlaylistId(const QString &playlistId);
    // Insert (returns the new row id) or update the playlist's row (returns the rows updated). The
    // account password is never written: the playlist keeps it.
    QFuture<qint64> insertOrUpdateUserInfo(const UserInfo &userInfo);
    QFuture<qint64> insertOrUpdateServerInfo(const ServerInfo &serverInfo);

    // M3U entries, series and episodes.
    QFuture<void> insertM3uItems(const QList<M3uItem> &items);
    QFuture<void> insertM3uSeries(const QList<M3uSerie> &series);
    QFuture<void> insertM3uEpisodes(const QList<M3uEpisode> &episodes);
    QFuture<QList<M3uItem>> getM3uItemsByPlaylist(const QString &playlistId);
    QFuture<QList<M3uItem>> getM3uItemsByCategoryId(const QString &playlistId, const QString &categoryId,
                                                    std::optional<ContentType> contentType = std::nullopt,
                                                    std::optional<int> top = std::nullopt);
    // A playlist may list one address twice: the first stored entry is returned.
    QFuture<std::optional<M3uItem>> getM3uItemsByUrlAndPlaylist(const QString &playlistId,
                                                                const QString &url);
    QFuture<std::optional<M3uItem>> getM3uItemsByIdAndPlaylist(const QString &playlistId, const QString &id);
    QFuture<QList<M3uSerie>> getM3uSeriesByCategoryId(const QString &playlistId, const QString &categoryId,
                                                      std::optional<int> top = std::nullopt);
    QFuture<QList<M3uEpisode>> getM3uEpisodesBySeriesId(const QString &playlistId, const QString &seriesId);
    QFuture<int> deleteAllM3uItems(const QString &playlistId);

    // Favourites.
    QFuture<QList<Favorite>> getFavoritesByPlaylist(const QString &playlistId);
    QFuture<void> insertFavorite(const Favorite &favorite);
    QFuture<void> deleteFavorite(const QString &id);
    // The record of each favourite, in order, in one job: the M3U entry by m3uItemId for an M3U
    // playlist, else the film, channel or series of its kind by streamId.
    QFuture<QList<FavoriteSource>> getFavoriteSources(const QList<Favorite> &favorites, bool m3u);
    // The playlist's favourites, newest first, and the records of the first `resolve` of them (all of
    // them when negative), in one job.
    QFuture<std::pair<QList<Favorite>, QList<FavoriteSource>>>
    getFavoritesWithSources(const QString &playlistId, bool m3u, int resolve);
    // Without an episode only favourites without one match.
    QFuture<bool> isFavorite(const QString &playlistId, const QString &streamId, ContentType contentType,
                             const std::optional<QString> &episodeId = std::nullopt);

    // Categories kept off the home screen, per playlist, in the order they were hidden.
    QFuture<QStringList> getHiddenCategories(const QString &playlistId);
    // Replaces the playlist's whole list in one transaction.
    QFuture<void> setHiddenCategories(const QString &playlistId, const QStringList &categoryIds);

    // Schema work, exposed for tests: upgrade a connection from the stored version.
    static void createAllTables(SqliteConnection &db);
    static void upgrade(SqliteConnection &db, int from);
    // Indexes that speed up searches and category previews without changing any result.
    static void createIndexes(SqliteConnection &db);

private:
    SqliteConnection &connection(); // worker thread only
    void openOnWorker();

    QString m_filePath;
    SqliteConnection m_db;
    NameSearchIndex m_nameSearch; // worker thread only
    bool m_openAttempted = false;
    std::optional<DatabaseError> m_openError;
    SerialWorker m_worker; // last: stops (after finishing its queue) before the members above go
};
