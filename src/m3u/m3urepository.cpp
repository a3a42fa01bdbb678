/*
 * Forwards catalogue reads to the database's M3U and playlist queries, passing the playlist
 * identifier fixed at construction, and turns empty item, series and episode lists into nullopt on
 * the way back.
 */
#include "m3urepository.h"

#include "core/appstate.h"
#include "core/servicelocator.h"
#include "store/appdatabase.h"

#include <qcorofuture.h>

namespace {
// An engaged result holds at least one element, so callers need no second emptiness check.
template <typename T> std::optional<QList<T>> noneWhenEmpty(QList<T> list) {
    if (list.isEmpty())
        return std::nullopt;
    return list;
}
} // namespace

// The current playlist is looked up once, here; switching it later does not redirect this object.
// An empty but present identifier is kept.
M3uRepository::M3uRepository(std::optional<QString> playlistId, AppDatabase *database)
    : m_playlistId(playlistId ? *playlistId : AppState::instance().currentPlaylistId()),
      m_database(database) {}

// Resolved on every read, so the registry is not consulted during construction.
AppDatabase &M3uRepository::database() const {
    return m_database ? *m_database : ServiceLocator::get<AppDatabase>();
}

// The coroutine works through this, so keep the repository alive until the task finishes.
QCoro::Task<std::optional<QList<M3uItem>>> M3uRepository::getM3uItems() const {
    co_return noneWhenEmpty(co_await database().m3u().getM3uItemsByPlaylist(m_playlistId));
}

// Taken by value, categoryId lives in the coroutine frame across the suspension.
QCoro::Task<std::optional<QList<M3uItem>>>
M3uRepository::getM3uItemsByCategoryId(QString categoryId, std::optional<ContentType> contentType,
                                       std::optional<int> top) const {
    co_return noneWhenEmpty(
        co_await database().m3u().getM3uItemsByCategoryId(m_playlistId, categoryId, contentType, top));
}

// Here an empty list is returned as it is.
QCoro::Task<QList<Category>> M3uRepository::getCategories() const {
    co_return co_await database().playlists().getCategoriesByPlaylist(m_playlistId);
}

QCoro::Task<std::optional<QList<M3uSerie>>>
M3uRepository::getSeriesByCategoryId(QString categoryId, std::optional<int> top) const {
    co_return noneWhenEmpty(
        co_await database().m3u().getM3uSeriesByCategoryId(m_playlistId, categoryId, top));
}

QCoro::Task<std::optional<QList<M3uEpisode>>>
M3uRepository::getM3uEpisodesBySeriesId(QString seriesId) const {
    co_return noneWhenEmpty(co_await database().m3u().getM3uEpisodesBySeriesId(m_playlistId, seriesId));
}

QCoro::Task<std::optional<M3uItem>> M3uRepository::getM3uItemById(QString id) const {
    co_return co_await database().m3u().getM3uItemsByIdAndPlaylist(m_playlistId, id);
}

QCoro::Task<std::optional<M3uItem>> M3uRepository::getM3uItemByUrl(QString url) const {
    co_return co_await database().m3u().getM3uItemsByUrlAndPlaylist(m_playlistId, url);
}
