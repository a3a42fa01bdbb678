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
    explicit FavoriteError(const QString &message) : std::runtime_error(message.toStdString()) {}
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
    // Fails with already_in_favorites when the item is already one.
    QCoro::Task<> addFavorite(ContentItem item) const;
    // Fails with favorite_not_found when nothing matches.
    QCoro::Task<> removeFavorite(QString streamId, ContentType contentType,
                                 std::optional<QString> episodeId = std::nullopt) const;
    // Never fails: an item built from the favourite's own values, with a record made of them, when
    // its record is gone.
    QCoro::Task<ContentItem> getContentItemFromFavorite(Favorite favorite) const;
    // The same for many, in order, with one store job for all of them.
    QCoro::Task<QList<ContentItem>> getContentItemsFromFavorites(QList<Favorite> favorites) const;
    // The playlist's favourites (newest first) and the items of the first `resolve` of them (all when
    // negative), in one store job. Fails with the store's error.
    struct Resolved {
        QList<Favorite> favorites;
        QList<ContentItem> items;
    };
    QCoro::Task<Resolved> getFavoritesWithItems(int resolve) const;

private:
    AppDatabase &database() const;
    AppDatabase *m_database;
};
