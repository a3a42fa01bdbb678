/*
 * Keeps two things for the interface: the loaded list of favourites and the mark of one watched
 * item. A successful change through toggleFavorite() or removeFavorite() ends in a fresh
 * loadFavorites(), while watch() and toggleWatched() update the mark on their own. The coroutines
 * can outlast the controller, so they hold a QPointer and test it before touching members after a
 * wait. Round numbers decide which answer may still set the mark.
 */
#include "favoritescontroller.h"

#include "core/diagnostics.h"

#include <QPointer>

FavoritesController::FavoritesController(QObject *parent) : FavoritesController(FavoritesRepository(), parent) {}

FavoritesController::FavoritesController(FavoritesRepository repository, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)) {}

// The list is emptied before the read, so count() is 0 while loading and stays 0 when the read
// fails, for instance without a current playlist.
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

// False means either that the item was removed or that the store failed; only success reloads the
// list.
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

namespace {
// Two empty values count as the same item, an empty and a filled one do not; only id and content
// type are compared.
bool sameItem(const std::optional<ContentItem> &a, const std::optional<ContentItem> &b) {
    if (!a || !b)
        return !a && !b;
    return a->id() == b->id() && a->contentType() == b->contentType();
}
} // namespace

void FavoritesController::setWatchedFavorite(bool favorite) {
    if (m_watchedFavorite == favorite)
        return;
    m_watchedFavorite = favorite;
    emit watchedFavoriteChanged();
}

void FavoritesController::watch(const QVariant &item) {
    std::optional<ContentItem> next;
    if (item.metaType() == QMetaType::fromType<ContentItem>())
        next = item.value<ContentItem>();
    // Another item loses the old mark at once; asking again about the same item keeps it until the
    // answer comes.
    if (!sameItem(next, m_watched))
        setWatchedFavorite(false);
    m_watched = next;
    // Raised even when nothing is watched, so pending answers are dropped: if A asked in round 1
    // and B in round 2, A's answer finds 1 != 2.
    const int round = ++m_watchRound;
    if (!m_watched)
        return;
    // The lambda captures nothing, because its closure is gone after the first suspension;
    // parameters live on in the coroutine's frame.
    [](QPointer<FavoritesController> self, ContentItem item, int round) -> QCoro::Task<> {
        const bool favorite = co_await self->isFavorite(item.id(), item.contentType());
        if (self && self->m_watchRound == round)
            self->setWatchedFavorite(favorite);
    }(this, *m_watched, round);
}

void FavoritesController::toggleWatched() {
    if (!m_watched || m_toggling)
        return;
    m_toggling = true;
    // The repository goes with the call: the toggle takes several steps of the store, and the button may
    // be gone (the player closed) before the last one.
    [](QPointer<FavoritesController> self, FavoritesRepository repository,
       ContentItem item) -> QCoro::Task<> {
        // Stays empty after a failure, which keeps that case apart from false, a finished removal.
        std::optional<bool> favorite;
        try {
            favorite = co_await repository.toggleFavorite(item);
        } catch (const std::exception &e) {
            printDiagnostic(
                QStringLiteral("FavoritesController: toggle failed: %1").arg(QString::fromUtf8(e.what())));
        }
        if (!self)
            co_return;
        // Released before the item check, or a change of item during the toggle would leave the
        // button blocked.
        self->m_toggling = false;
        if (!sameItem(item, self->m_watched))
            co_return;
        if (favorite) {
            // A question asked while the toggle was on its way may have read the store before it changed.
            ++self->m_watchRound;
            self->setWatchedFavorite(*favorite);
        } else {
            self->watch(QVariant::fromValue(item)); // the store says what the mark is after a failure
        }
    }(this, m_repository, *m_watched);
}
