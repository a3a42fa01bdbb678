#include "favoritescontroller.h"

#include "core/diagnostics.h"

#include <QPointer>

FavoritesController::FavoritesController(QObject *parent) : FavoritesController(FavoritesRepository(), parent) {}

FavoritesController::FavoritesController(FavoritesRepository repository, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)) {}

QCoro::Task<> FavoritesController::loadFavorites() {
    QPointer<FavoritesController> self(this);
    printDiagnostic(QStringLiteral("FavoritesController: loadFavorites started"));
    m_isLoading = true;
    m_favorites.clear();
    emit changed();
    QList<Favorite> loaded;
    bool ok = true;
    try {
        loaded = co_await m_repository.getAllFavorites();
    } catch (const std::exception &e) {
        ok = false;
        printDiagnostic(QStringLiteral("FavoritesController: error: %1").arg(QString::fromUtf8(e.what())));
    }
    if (!self)
        co_return;
    if (ok) {
        m_favorites = loaded;
        printDiagnostic(QStringLiteral("FavoritesController: %1 favorites loaded").arg(m_favorites.size()));
    }
    m_isLoading = false;
    emit changed();
}

QCoro::Task<bool> FavoritesController::toggleFavorite(ContentItem item) {
    QPointer<FavoritesController> self(this);
    emit changed();
    bool favorite = false;
    try {
        favorite = co_await m_repository.toggleFavorite(item);
    } catch (const std::exception &) {
        if (self)
            emit changed();
        co_return false;
    }
    if (self)
        co_await loadFavorites();
    co_return favorite;
}

QCoro::Task<bool> FavoritesController::removeFavorite(QString streamId, ContentType contentType,
                                                      std::optional<QString> episodeId) {
    QPointer<FavoritesController> self(this);
    emit changed();
    try {
        co_await m_repository.removeFavorite(streamId, contentType, episodeId);
    } catch (const std::exception &) {
        if (self)
            emit changed();
        co_return false;
    }
    if (self)
        co_await loadFavorites();
    co_return true;
}

QCoro::Task<bool> FavoritesController::isFavorite(QString streamId, ContentType contentType) {
    QPointer<FavoritesController> self(this);
    try {
        co_return co_await m_repository.isFavorite(streamId, contentType);
    } catch (const std::exception &) {
        if (self)
            emit changed();
        co_return false;
    }
}

void FavoritesController::checkFavorite(const ContentItem &item) {
    [](QPointer<FavoritesController> self, ContentItem item) -> QCoro::Task<> {
        const bool favorite = co_await self->isFavorite(item.id(), item.contentType());
        if (self)
            emit self->favoriteAnswered(item.id(), int(item.contentType()), favorite);
    }(this, item);
}

void FavoritesController::toggle(const ContentItem &item) {
    [](QPointer<FavoritesController> self, ContentItem item) -> QCoro::Task<> {
        const bool favorite = co_await self->toggleFavorite(item);
        if (self)
            emit self->favoriteAnswered(item.id(), int(item.contentType()), favorite);
    }(this, item);
}
