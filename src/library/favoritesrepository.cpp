/*
 * Reads and writes the current playlist's favourites through AppDatabase and turns stored
 * favourites back into items that open. Toggling checks for the item first and then hands over to
 * addFavorite() or removeFavorite(), whose errors reach the caller. Items are built in itemsOf()
 * in three stages: from the record the store found, else from a record made of the favourite's own
 * values, else as a bare item without a record.
 */
#include "favoritesrepository.h"

#include "core/appstate.h"
#include "core/servicelocator.h"
#include "store/appdatabase.h"

#include <QUuid>
#include <qcorofuture.h>

namespace {
// Called inside the coroutines, so without a playlist the exception reaches whoever awaits the
// task, not the code that starts it.
QString currentPlaylistId() {
    const auto &playlist = AppState::instance().currentPlaylist();
    if (!playlist)
        throw std::logic_error("No current playlist");
    return playlist->id;
}
} // namespace

FavoritesRepository::FavoritesRepository(AppDatabase *database) : m_database(database) {}

// Resolved at each call, so a repository built without a database needs the registry's entry only
// once it is used.
AppDatabase &FavoritesRepository::database() const {
    return m_database ? *m_database : ServiceLocator::get<AppDatabase>();
}

QCoro::Task<QList<Favorite>> FavoritesRepository::getAllFavorites() const {
    co_return co_await database().favorites().getFavoritesByPlaylist(currentPlaylistId());
}

// The arguments are taken by value because the coroutine goes on after a suspension, when the
// caller's temporaries may be gone.
QCoro::Task<bool> FavoritesRepository::isFavorite(QString streamId, ContentType contentType) const {
    co_return co_await database().favorites().isFavorite(currentPlaylistId(), streamId, contentType);
}

QCoro::Task<bool> FavoritesRepository::toggleFavorite(ContentItem item) const {
    const bool present =
        co_await database().favorites().isFavorite(currentPlaylistId(), item.id(), item.contentType());
    if (present) {
        co_await removeFavorite(item.id(), item.contentType());
        co_return false;
    }
    co_await addFavorite(item);
    co_return true;
}

QCoro::Task<> FavoritesRepository::addFavorite(ContentItem item) const {
    // Read once before the first wait, so the duplicate check and the insert concern the same
    // playlist even if the current one changes in between.
    const QString playlistId = currentPlaylistId();
    // An item with a season is checked against its own id as episode; stored favourites carry none.
    const std::optional<QString> episodeId = item.season() ? std::optional<QString>(item.id()) : std::nullopt;
    const bool duplicate =
        co_await database().favorites().isFavorite(playlistId, item.id(), item.contentType(), episodeId);
    if (duplicate)
        throw FavoriteError(qtTrId("already_in_favorites"));
    Favorite favorite;
    favorite.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    favorite.playlistId = playlistId;
    favorite.contentType = item.contentType();
    favorite.streamId = item.id();
    // fromStoredValues() uses this id for the entry it rebuilds, and the stream id when there is
    // none.
    if (item.m3uItem())
        favorite.m3uItemId = item.m3uItem()->id;
    favorite.name = item.name();
    favorite.imagePath = item.imagePath();
    favorite.createdAt = favorite.updatedAt = QDateTime::currentDateTime();
    co_await database().favorites().insertFavorite(favorite);
}

QCoro::Task<> FavoritesRepository::removeFavorite(QString streamId, ContentType contentType,
                                                  std::optional<QString> episodeId) const {
    const QList<Favorite> favorites =
        co_await database().favorites().getFavoritesByPlaylist(currentPlaylistId());
    // A missing episode and an empty one are treated alike, on both sides of the comparison: a
    // call without an episode never removes a favourite that names one.
    const QString wantedEpisode = episodeId.value_or(QString());
    for (const Favorite &favorite : favorites) {
        if (favorite.streamId == streamId && favorite.contentType == contentType &&
            favorite.episodeId.value_or(QString()) == wantedEpisode) {
            // The store deletes by the favourite's own id, hence the search; only the first match
            // goes.
            co_await database().favorites().deleteFavorite(favorite.id);
            co_return;
        }
    }
    throw FavoriteError(qtTrId("favorite_not_found"));
}

namespace {
// A favourite whose record is gone still opens: an item of its stored values, with a record made of
// them, so that every screen that reads the record (the film page, the player) has one.
ContentItem fromStoredValues(const Favorite &favorite, const Playlist &playlist) {
    const QString image = favorite.imagePath.value_or(QString());
    ContentItemExtras extras;
    // The playlist's kind is tested before the content type, since in an M3U playlist films,
    // channels and series all have an M3uItem as their record.
    if (playlist.isM3u()) {
        M3uItem entry;
        entry.id = favorite.m3uItemId.value_or(favorite.streamId);
        entry.playlistId = favorite.playlistId;
        entry.url = favorite.streamId;
        entry.contentType = favorite.contentType;
        entry.name = favorite.name;
        entry.tvgLogo = image;
        extras.m3uItem = entry;
    } else if (favorite.contentType == ContentType::series) {
        SeriesStream series;
        series.playlistId = favorite.playlistId;
        series.seriesId = favorite.streamId;
        series.name = favorite.name;
        series.cover = image;
        series.categoryId = QString();
        extras.seriesStream = series;
    } else if (favorite.contentType == ContentType::liveStream) {
        // Filled by position: id, name, image, two empty texts, playlist id. The order has to
        // follow LiveStream.
        extras.liveStream = LiveStream{favorite.streamId, favorite.name, image, QString(), QString(),
                                       favorite.playlistId};
    } else {
        // Takes every remaining content type, not just vod; the item below still keeps the
        // favourite's own type.
        VodStream film;
        film.streamId = favorite.streamId;
        film.name = favorite.name;
        film.streamIcon = image;
        film.playlistId = favorite.playlistId;
        film.createdAt = QDateTime::currentDateTime();
        extras.vodStream = film;
    }
    return ContentItem(favorite.streamId, favorite.name, image, favorite.contentType, extras);
}

// Gives nothing when the source holds no record, which sends itemsOf() on to the stored values.
std::optional<ContentItem> fromSource(const Favorite &favorite, const FavoriteSource &source) {
    const QString image = favorite.imagePath.value_or(QString());
    if (const auto &entry = source.entry) {
        // A series item is identified by the entry's id, the others by its url; a missing name
        // becomes an empty text here and "NO NAME" below.
        if (favorite.contentType == ContentType::series)
            return ContentItem(entry->id, entry->name.value_or(QString()), entry->tvgLogo.value_or(QString()),
                               ContentType::series, {.m3uItem = *entry});
        return ContentItem(entry->url, entry->name.value_or(QStringLiteral("NO NAME")),
                           entry->tvgLogo.value_or(QString()), favorite.contentType, {.m3uItem = *entry});
    }
    // A film keeps the name and image stored with the favourite, while channels and series show
    // those of their current record, so a renamed channel appears under its new name.
    if (const auto &film = source.film)
        return ContentItem(favorite.streamId, favorite.name, image, ContentType::vod,
                           {.containerExtension = film->containerExtension, .vodStream = *film});
    if (const auto &channel = source.channel)
        return ContentItem(channel->streamId, channel->name, channel->streamIcon, ContentType::liveStream,
                           {.liveStream = *channel});
    if (const auto &series = source.series)
        return ContentItem(series->seriesId, series->name, series->cover.value_or(QString()), ContentType::series,
                           {.seriesStream = *series});
    return std::nullopt;
}
} // namespace

QCoro::Task<ContentItem> FavoritesRepository::getContentItemFromFavorite(Favorite favorite) const {
    QList<Favorite> one;
    one << favorite;
    const QList<ContentItem> items = co_await getContentItemsFromFavorites(one);
    // first() has an element to return because itemsOf() gives exactly one item per favourite.
    co_return items.first();
}

namespace {
QList<ContentItem> itemsOf(const QList<Favorite> &favorites, const QList<FavoriteSource> &sources,
                           const std::optional<Playlist> &playlist) {
    QList<ContentItem> items;
    items.reserve(favorites.size());
    // Sources are matched by index, so they must be in the order of the favourites. With 3
    // favourites and an empty source list, all 3 are built from stored values.
    for (qsizetype i = 0; i < favorites.size(); ++i) {
        const Favorite &favorite = favorites.at(i);
        std::optional<ContentItem> item;
        // Caught per favourite, so one that cannot be built becomes a bare item and the rest of
        // the list is kept.
        try {
            if (i < sources.size())
                item = fromSource(favorite, sources.at(i));
            if (!item && playlist)
                item = fromStoredValues(favorite, *playlist);
        } catch (const std::exception &) {
            item.reset();
        }
        items << (item ? *item
                       : ContentItem(favorite.streamId, favorite.name, favorite.imagePath.value_or(QString()),
                                     favorite.contentType));
    }
    return items;
}
} // namespace

QCoro::Task<QList<ContentItem>> FavoritesRepository::getContentItemsFromFavorites(QList<Favorite> favorites) const {
    // A copy, so the read and the fallback after the wait use the same playlist. Having none is
    // allowed here and leads to bare items where no record is found.
    const auto playlist = AppState::instance().currentPlaylist();
    QList<FavoriteSource> sources;
    try {
        sources =
            co_await database().favorites().getFavoriteSources(favorites, playlist && playlist->isM3u());
    } catch (const std::exception &) {
        sources.clear(); // every favourite falls back to what it remembers
    }
    co_return itemsOf(favorites, sources, playlist);
}

QCoro::Task<FavoritesRepository::Resolved> FavoritesRepository::getFavoritesWithItems(int resolve) const {
    const auto playlist = AppState::instance().currentPlaylist();
    // Unlike getContentItemsFromFavorites(), this throws when there is no current playlist.
    const QString playlistId = currentPlaylistId();
    auto read = co_await database().favorites().getFavoritesWithSources(
        playlistId, playlist && playlist->isM3u(), resolve);
    Resolved resolved;
    // With 50 favourites and resolve 10, this gives 10 items beside the full list of 50; a resolve
    // of 0 gives none.
    resolved.items = itemsOf(resolve < 0 ? read.first : read.first.mid(0, resolve), read.second, playlist);
    // Moved only after itemsOf() has read the list; the other way round the items would be built
    // from a moved-from list.
    resolved.favorites = std::move(read.first);
    co_return resolved;
}
