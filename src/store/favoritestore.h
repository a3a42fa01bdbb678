#pragma once

#include "core/enums.h"
#include "core/favorite.h"
#include "core/livestream.h"
#include "core/m3uitem.h"
#include "core/seriesstream.h"
#include "core/vodstream.h"

#include <QFuture>
#include <QList>
#include <optional>
#include <utility>

class AppDatabase;

// What a favourite points at, as stored now; every record absent when it is gone.
struct FavoriteSource {
    std::optional<VodStream> film;
    std::optional<LiveStream> channel;
    std::optional<SeriesStream> series;
    std::optional<M3uItem> entry;
};

// The statements of the favorites table and of the records the favourites point at. Runs on the
// database's worker; failures arrive as DatabaseError in the futures.
class FavoriteStore {
public:
    explicit FavoriteStore(AppDatabase &database) : m_database(&database) {}

    // Newest first.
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

private:
    AppDatabase *m_database;
};
