#include "favoritesrepository.h"

#include "core/appstate.h"
#include "core/servicelocator.h"
#include "store/appdatabase.h"

#include <QUuid>
#include <qcorofuture.h>

namespace {
QString currentPlaylistId() {
    const auto &playlist = AppState::instance().currentPlaylist();
    if (!playlist)
        throw std::logic_error("No current playlist");
    return playlist->id;
}
} // namespace

FavoritesRepository::FavoritesRepository(AppDatabase *database) : m_database(database) {}

AppDatabase &FavoritesRepository::database() const {
    return m_database ? *m_database : ServiceLocator::get<AppDatabase>();
}

QCoro::Task<QList<Favorite>> FavoritesRepository::getAllFavorites() const {
    co_return co_await database().getFavoritesByPlaylist(currentPlaylistId());
}

QCoro::Task<bool> FavoritesRepository::isFavorite(QString streamId, ContentType contentType) const {
    co_return co_await database().isFavorite(currentPlaylistId(), streamId, contentType);
}

QCoro::Task<bool> FavoritesRepository::toggleFavorite(ContentItem item) const {
    const bool present = co_await database().isFavorite(currentPlaylistId(), item.id(), item.contentType());
    if (present) {
        co_await removeFavorite(item.id(), item.contentType());
        co_return false;
    }
    co_await addFavorite(item);
    co_return true;
}

QCoro::Task<> FavoritesRepository::addFavorite(ContentItem item) const {
    const QString playlistId = currentPlaylistId();
    // An item with a season is checked against its own id as episode; stored favourites carry none.
    const std::optional<QString> episodeId = item.season() ? std::optional<QString>(item.id()) : std::nullopt;
    const bool duplicate = co_await database().isFavorite(playlistId, item.id(), item.contentType(), episodeId);
    if (duplicate)
        throw FavoriteError("Bu içerik zaten favorilerde");
    Favorite favorite;
    favorite.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    favorite.playlistId = playlistId;
    favorite.contentType = item.contentType();
    favorite.streamId = item.id();
    if (item.m3uItem())
        favorite.m3uItemId = item.m3uItem()->id;
    favorite.name = item.name();
    favorite.imagePath = item.imagePath();
    favorite.createdAt = favorite.updatedAt = QDateTime::currentDateTime();
    co_await database().insertFavorite(favorite);
}

QCoro::Task<> FavoritesRepository::removeFavorite(QString streamId, ContentType contentType,
                                                  std::optional<QString> episodeId) const {
    const QList<Favorite> favorites = co_await database().getFavoritesByPlaylist(currentPlaylistId());
    const QString wantedEpisode = episodeId.value_or(QString());
    for (const Favorite &favorite : favorites) {
        if (favorite.streamId == streamId && favorite.contentType == contentType &&
            favorite.episodeId.value_or(QString()) == wantedEpisode) {
            co_await database().deleteFavorite(favorite.id);
            co_return;
        }
    }
    throw FavoriteError("Favori bulunamadı");
}

QCoro::Task<ContentItem> FavoritesRepository::getContentItemFromFavorite(Favorite favorite) const {
    const QString image = favorite.imagePath.value_or(QString());
    std::optional<ContentItem> item;
    try {
        const auto &playlist = AppState::instance().currentPlaylist();
        if (playlist && playlist->isM3u()) {
            const auto entry =
                co_await database().getM3uItemsByIdAndPlaylist(favorite.playlistId, favorite.m3uItemId.value_or(QString()));
            if (entry) {
                if (favorite.contentType == ContentType::series)
                    item = ContentItem(entry->id, entry->name.value_or(QString()), entry->tvgLogo.value_or(QString()),
                                       ContentType::series, {.m3uItem = *entry});
                else
                    item = ContentItem(entry->url, entry->name.value_or(QStringLiteral("NO NAME")),
                                       entry->tvgLogo.value_or(QString()), favorite.contentType, {.m3uItem = *entry});
            }
        } else if (favorite.contentType == ContentType::vod) {
            if (const auto film = co_await database().findMovieById(favorite.streamId, favorite.playlistId))
                item = ContentItem(favorite.streamId, favorite.name, image, ContentType::vod,
                                   {.containerExtension = film->containerExtension, .vodStream = *film});
        } else if (favorite.contentType == ContentType::liveStream) {
            if (const auto channel = co_await database().findLiveStreamById(favorite.streamId, favorite.playlistId))
                item = ContentItem(channel->streamId, channel->name, channel->streamIcon, ContentType::liveStream,
                                   {.liveStream = *channel});
        } else {
            const QList<SeriesStream> series = co_await database().getSeriesStreamsByPlaylistId(favorite.playlistId);
            for (const SeriesStream &s : series) {
                if (s.seriesId == favorite.streamId) {
                    item = ContentItem(s.seriesId, s.name, s.cover.value_or(QString()), ContentType::series,
                                       {.seriesStream = s});
                    break;
                }
            }
        }
    } catch (const std::exception &) {
        item.reset(); // falls back to what the favourite itself remembers
    }
    if (item)
        co_return *item;
    co_return ContentItem(favorite.streamId, favorite.name, image, favorite.contentType);
}
