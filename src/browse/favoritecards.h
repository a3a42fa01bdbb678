#pragma once

#include "core/contentitem.h"
#include "library/favoritescontroller.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

// The favourites row of the history page (the first ten) and the favourites page (all of them,
// filtered by kind): the current playlist's favourites turned back into items that open (or, when
// their record is gone, items made of their stored values), all read in one store job.
class FavoriteCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool showAll READ showAll NOTIFY changed)
    // How many favourites are shown: the row's ten, or 0 for all of them (the favourites page).
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY changed)
    // The kind shown: -1 every kind, else a ContentType index (0 live, 1 film, 2 series).
    Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY changed)
    // {card (a content card map), resolved}; placeholders until the items are resolved.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)

public:
    static constexpr int kRowCards = 10;

    explicit FavoriteCards(QObject *parent = nullptr);
    FavoriteCards(FavoritesRepository repository, QObject *parent = nullptr);

    bool isLoading() const { return m_loading; }
    int count() const { return int(m_all.size()); }
    bool showAll() const { return count() > kRowCards; }
    QVariantList cards() const;
    int limit() const { return m_limit; }
    void setLimit(int limit);
    int kind() const { return m_kind; }
    void setKind(int kind);

    QCoro::Task<> loadFavorites();
    Q_INVOKABLE void load() { loadFavorites(); }
    // The navigation decision of a card (an index into cards).
    Q_INVOKABLE QVariantMap open(int index) const;
    // Emits removed(true) when the favourite is gone.
    Q_INVOKABLE void remove(int index);
    // The item of a card (tests).
    std::optional<ContentItem> itemAt(int index) const;

signals:
    void changed();
    void removed(bool ok);

private:
    // Indexes into m_shown of the cards of the kind shown.
    QList<int> visibleRows() const;

    FavoritesRepository m_repository;
    FavoritesController m_controller; // removals
    QList<Favorite> m_all;
    QList<Favorite> m_shown; // the first `limit` of m_all
    QList<std::optional<ContentItem>> m_items;
    bool m_loading = false;
    int m_generation = 0;
    int m_limit = kRowCards;
    int m_kind = -1;
};
