#pragma once

#include "favoritesrepository.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The favourites of the current playlist as a screen sees them. Failures are swallowed: listeners are
// notified and the answer is false.
class FavoritesController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool watchedFavorite READ watchedFavorite NOTIFY watchedFavoriteChanged)

public:
    explicit FavoritesController(QObject *parent = nullptr);
    FavoritesController(FavoritesRepository repository, QObject *parent);

    bool isLoading() const { return m_isLoading; }
    int count() const { return int(m_favorites.size()); }
    const QList<Favorite> &favorites() const { return m_favorites; }

    QCoro::Task<> loadFavorites();
    QCoro::Task<bool> toggleFavorite(ContentItem item);
    QCoro::Task<bool> removeFavorite(QString streamId, ContentType contentType,
                                     std::optional<QString> episodeId = std::nullopt);
    QCoro::Task<bool> isFavorite(QString streamId, ContentType contentType);

    // One item's mark, for a button that shows it (the player's heart). Only the newest answer counts:
    // a question still on its way when the item changes, or when the mark is toggled, cannot put back
    // an older state. Anything but a ContentItem clears it.
    Q_INVOKABLE void watch(const QVariant &item);
    // Toggles the watched item; a second press while the first is on its way is ignored.
    Q_INVOKABLE void toggleWatched();
    bool watchedFavorite() const { return m_watchedFavorite; }

signals:
    void changed();
    void watchedFavoriteChanged();

private:
    FavoritesRepository m_repository;
    QList<Favorite> m_favorites;
    bool m_isLoading = false;
    void setWatchedFavorite(bool favorite);
    std::optional<ContentItem> m_watched;
    bool m_watchedFavorite = false;
    int m_watchRound = 0; // raised by every question and finished toggle: older answers are dropped
    bool m_toggling = false;
};
