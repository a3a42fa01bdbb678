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

    // For QML: each answer arrives as favoriteAnswered(streamId, contentType, isFavorite).
    Q_INVOKABLE void checkFavorite(const ContentItem &item);
    Q_INVOKABLE void toggle(const ContentItem &item);

signals:
    void changed();
    void favoriteAnswered(const QString &streamId, int contentType, bool favorite);

private:
    FavoritesRepository m_repository;
    QList<Favorite> m_favorites;
    bool m_isLoading = false;
};
