#pragma once

#include "core/category.h"
#include "core/enums.h"
#include "core/m3uepisode.h"
#include "core/m3uitem.h"
#include "core/m3userie.h"

#include <QFuture>
#include <QList>
#include <optional>

class AppDatabase;

// The statements of an M3U playlist's entries, series and episodes. Runs on the database's worker;
// failures arrive as DatabaseError in the futures.
class M3uStore {
public:
    explicit M3uStore(AppDatabase &database) : m_database(&database) {}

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

    // The playlist's entries, all its categories, its series and their episodes replaced together in
    // ONE transaction, so a failure halfway leaves the old rows in place. Every record must belong to
    // playlistId; otherwise nothing is written.
    QFuture<void> replaceM3uCatalogue(const QString &playlistId, const QList<M3uItem> &items,
                                      const QList<Category> &categories, const QList<M3uSerie> &series,
                                      const QList<M3uEpisode> &episodes);

private:
    AppDatabase *m_database;
};
