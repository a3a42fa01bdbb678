#pragma once

#include "core/contentitem.h"
#include "core/favorite.h"

#include <QList>
#include <qcorotask.h>
#include <stdexcept>

class AppDatabase;

// A removal or addition the store refuses, with the message the user may see.
struct FavoriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The current playlist's favourites, and the way back from a favourite to an item that opens.
class FavoritesRepository {
public:
    // database: none means the registry's.
    explicit FavoritesRepository(AppDatabase *database = nullptr);

    QCoro::Task<QList<Favorite>> getAllFavorites() const;
    QCoro::Task<bool> isFavorite(QString streamId, ContentType contentType) const;
    // True when the item is a favourite afterwards.
    QCoro::Task<bool> toggleFavorite(ContentItem item) const;
    // Fails with "Bu içerik zaten favorilerde" when the item is already one.
    QCoro::Task<> addFavorite(ContentItem item) const;
    // Fails with "Favori bulunamadı" when nothing matches.
    QCoro::Task<> removeFavorite(QString streamId, ContentType contentType,
                                 std::optional<QString> episodeId = std::nullopt) const;
    // Never fails: an item built from the favourite's own values when its record is gone.
    QCoro::Task<ContentItem> getContentItemFromFavorite(Favorite favorite) const;

private:
    AppDatabase &database() const;
    AppDatabase *m_database;
};
