#include "favoritecards.h"

#include "contentcardinfo.h"
#include "contentnavigation.h"
#include "imageurl.h"

#include <QPointer>
#include <vector>

FavoriteCards::FavoriteCards(QObject *parent) : FavoriteCards(FavoritesRepository(), parent) {}

FavoriteCards::FavoriteCards(FavoritesRepository repository, QObject *parent)
    : QObject(parent), m_repository(repository), m_controller(repository, nullptr) {
    // The page shows its progress indicator while the list itself is read, too.
    connect(&m_controller, &FavoritesController::changed, this, &FavoriteCards::changed);
}

QCoro::Task<> FavoriteCards::loadFavorites() {
    QPointer<FavoriteCards> self(this);
    co_await m_controller.loadFavorites();
    if (self)
        co_await _resolve();
}

QCoro::Task<> FavoriteCards::_resolve() {
    QPointer<FavoriteCards> self(this);
    const int generation = ++m_generation;
    m_shown = m_controller.favorites().mid(0, kRowCards);
    m_items = QList<std::optional<ContentItem>>(m_shown.size());
    m_resolving = true;
    emit changed();
    // Each favourite resolves on its own; all lookups are queued before the first is awaited.
    std::vector<QCoro::Task<ContentItem>> lookups;
    for (const Favorite &favorite : std::as_const(m_shown))
        lookups.push_back(m_repository.getContentItemFromFavorite(favorite));
    QList<ContentItem> items;
    for (auto &lookup : lookups)
        items.append(co_await lookup);
    if (!self || generation != m_generation)
        co_return;
    for (qsizetype i = 0; i < items.size(); ++i)
        m_items[i] = items.at(i);
    m_resolving = false;
    emit changed();
}

QVariantList FavoriteCards::cards() const {
    QVariantList list;
    for (qsizetype i = 0; i < m_shown.size(); ++i) {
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

QVariantMap FavoriteCards::open(int index) const {
    if (index < 0 || index >= m_items.size() || !m_items.at(index))
        return {};
    return ContentNavigation::toVariant(ContentNavigation::navigateByContentType(*m_items.at(index)));
}

void FavoriteCards::remove(int index) {
    if (index < 0 || index >= m_shown.size())
        return;
    [](QPointer<FavoriteCards> self, Favorite favorite) -> QCoro::Task<> {
        const bool ok = co_await self->m_controller.removeFavorite(favorite.streamId, favorite.contentType,
                                                                   favorite.episodeId);
        if (!self)
            co_return;
        co_await self->_resolve();
        if (self)
            emit self->removed(ok);
    }(this, m_shown.at(index));
}
