#pragma once

#include "core/contentitem.h"
#include "library/favoritescontroller.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

// The favourites row of the history page: the current playlist's favourites, the first ten turned
// back into items that open (or, when their record is gone, items made of their stored values).
class FavoriteCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool showAll READ showAll NOTIFY changed)
    // {card (a content card map), resolved}; placeholders until the items are resolved.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)

public:
    static constexpr int kRowCards = 10;

    explicit FavoriteCards(QObject *parent = nullptr);
    FavoriteCards(FavoritesRepository repository, QObject *parent = nullptr);

    bool isLoading() const { return m_controller.isLoading() || m_resolving; }
    int count() const { return m_controller.count(); }
    bool showAll() const { return count() > kRowCards; }
    QVariantList cards() const;

    QCoro::Task<> loadFavorites();
    Q_INVOKABLE void load() { loadFavorites(); }
    // The navigation decision of a card.
    Q_INVOKABLE QVariantMap open(int index) const;
    // Emits removed(true) when the favourite is gone.
    Q_INVOKABLE void remove(int index);

signals:
    void changed();
    void removed(bool ok);

private:
    QCoro::Task<> _resolve();

    FavoritesRepository m_repository;
    FavoritesController m_controller;
    QList<Favorite> m_shown;
    QList<std::optional<ContentItem>> m_items;
    bool m_resolving = false;
    int m_generation = 0;
};
