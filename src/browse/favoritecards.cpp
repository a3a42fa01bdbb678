/*
 * Loads the favourites with their items and serves them to the interface as cards that can be
 * opened or removed. loadFavorites fills m_all, m_shown and m_items together; the kind filter is
 * applied later, each time visibleRows is called. Callers pass positions among the visible cards,
 * which itemAt and remove translate to rows of m_shown. Row i of m_shown and row i of m_items must
 * describe the same favourite, so a change to one list needs the same change to the other.
 */
#include "favoritecards.h"

#include "contentcardinfo.h"
#include "contentnavigation.h"
#include "core/diagnostics.h"
#include "imageurl.h"

#include <QPointer>

FavoriteCards::FavoriteCards(QObject *parent) : FavoriteCards(FavoritesRepository(), parent) {}

FavoriteCards::FavoriteCards(FavoritesRepository repository, QObject *parent)
    : QObject(parent), m_repository(repository), m_controller(repository, nullptr) {}

// Each call takes a new generation number, and after the read a call with an older number leaves
// without touching anything. With overlapping loads the newest one therefore sets the lists and
// clears m_loading.
QCoro::Task<> FavoriteCards::loadFavorites() {
    QPointer<FavoriteCards> self(this);
    const int generation = ++m_generation;
    m_loading = true;
    emit changed();
    // The list and the records of the cards shown, in one store job, off the interface thread.
    std::optional<FavoritesRepository::Resolved> read;
    try {
        read = co_await m_repository.getFavoritesWithItems(m_limit > 0 ? m_limit : -1);
    } catch (const std::exception &e) {
        printDiagnostic(QStringLiteral("FavoriteCards: error: %1").arg(QString::fromUtf8(e.what())));
    }
    // The object may have been destroyed during the read, so self is tested before any member is
    // used.
    if (!self || generation != m_generation)
        co_return;
    // After a failed read the previous cards stay; only the loading flag changes.
    if (read) {
        m_all = read->favorites;
        m_shown = m_limit > 0 ? m_all.mid(0, m_limit) : m_all;
        m_items.clear();
        for (const ContentItem &item : std::as_const(read->items))
            m_items << item;
    }
    m_loading = false;
    emit changed();
}

void FavoriteCards::setLimit(int limit) {
    if (limit == m_limit)
        return;
    // Stored and announced only: the lists keep their rows until the next loadFavorites applies
    // the new limit.
    m_limit = limit;
    emit changed();
}

void FavoriteCards::setKind(int kind) {
    if (kind == m_kind)
        return;
    m_kind = kind; // a view of what is resolved already: no read
    emit changed();
}

// With kinds 0, 2, 0 in m_shown and m_kind 0 the result is {0, 2}, so the second visible card is
// row 2. A negative kind lets every row through.
QList<int> FavoriteCards::visibleRows() const {
    QList<int> rows;
    for (int i = 0; i < int(m_shown.size()); ++i)
        if (m_kind < 0 || int(m_shown.at(i).contentType) == m_kind)
            rows << i;
    return rows;
}

std::optional<ContentItem> FavoriteCards::itemAt(int index) const {
    const QList<int> rows = visibleRows();
    if (index < 0 || index >= rows.size())
        return std::nullopt;
    return m_items.at(rows.at(index));
}

QVariantList FavoriteCards::cards() const {
    QVariantList list;
    for (const int i : visibleRows()) {
        const Favorite &favorite = m_shown.at(i);
        QVariantMap card;
        if (m_items.at(i)) {
            card = ContentCardInfo::toVariant(*m_items.at(i));
        } else {
            card = {{QStringLiteral("name"), favorite.name},
                    {QStringLiteral("contentType"), int(favorite.contentType)},
                    {QStringLiteral("imageCandidates"),
                     ImageUrl::resolveWebImageUrlCandidates(favorite.imagePath.value_or(QString()))}};
        }
        list << QVariantMap{{QStringLiteral("card"), card},
                            {QStringLiteral("resolved"), m_items.at(i).has_value()}};
    }
    return list;
}

// An index outside the visible cards gives an empty map, without a route.
QVariantMap FavoriteCards::open(int index) const {
    const auto item = itemAt(index);
    if (!item)
        return {};
    return ContentNavigation::toVariant(ContentNavigation::navigateByContentType(*item),
                                        PlaybackRequest::Source::favorites);
}

void FavoriteCards::remove(int index) {
    const QList<int> rows = visibleRows();
    if (index < 0 || index >= rows.size())
        return;
    index = rows.at(index);
    // A coroutine lambda with parameters instead of captures: parameters are kept in the coroutine
    // frame, while captures would die with the temporary lambda at the first suspension. The
    // favourite is passed by value because the lists may change during the removal.
    [](QPointer<FavoriteCards> self, Favorite favorite) -> QCoro::Task<> {
        const bool ok = co_await self->m_controller.removeFavorite(favorite.streamId, favorite.contentType,
                                                                   favorite.episodeId);
        if (!self)
            co_return;
        // Rows may have shifted while the removal ran, so the favourite is found again by its id.
        const auto rowOf = [&favorite](const QList<Favorite> &list) {
            for (qsizetype i = 0; i < list.size(); ++i)
                if (list.at(i).id == favorite.id)
                    return i;
            return qsizetype(-1);
        };
        const qsizetype row = rowOf(self->m_shown);
        // In-place removal needs every favourite to be on show already. With a limit of 10 and 10
        // favourites the card just goes; with 11 a reload brings the eleventh in. A load under way
        // also leads to a reload, whose newer generation discards the earlier result.
        if (ok && row >= 0 && !self->m_loading &&
            (self->m_limit <= 0 || self->m_all.size() <= self->m_limit)) {
            // Nothing moves in behind it: the other cards stay as they are, and keep the focus.
            self->m_all.removeAt(rowOf(self->m_all));
            self->m_shown.removeAt(row);
            self->m_items.removeAt(row);
            emit self->changed();
        } else {
            co_await self->loadFavorites();
        }
        // Tested again because the reload suspends too. The signal comes after the lists have been
        // dealt with, and also reports a failed removal.
        if (self)
            emit self->removed(ok);
    }(this, m_shown.at(index));
}
