/*
 * Loads the playlist's entries through a coroutine started by the constructor, then hands them to
 * both HomeState and the list model.
 */
#include "m3uhomecontroller.h"

#include "homestate.h"

#include <QPointer>

M3UHomeController::M3UHomeController(QObject *parent)
    : M3UHomeController(std::make_shared<M3uRepository>(), parent) {
    // Runs after the delegated constructor, so the load has already begun by now.
    HomeState::setCurrentM3uRepository(m_repository);
}

M3UHomeController::M3UHomeController(std::shared_ptr<M3uRepository> repository, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)) {
    _loadM3uItems();
}

void M3UHomeController::onNavigationTap(int index) {
    m_pageIndex = index;
    emit pageIndexChanged();
}

QCoro::Task<> M3UHomeController::_loadM3uItems() {
    // The controller may be destroyed during the wait; the guarded pointer tells, and the local
    // copy keeps the repository alive.
    QPointer<M3UHomeController> self(this);
    const auto repository = m_repository;
    m_isLoading = true;
    emit isLoadingChanged();
    QList<M3uItem> items;
    try {
        auto stored = co_await repository->getM3uItems();
        items = stored.value_or(QList<M3uItem>());
    } catch (const std::exception &e) {
        qInfo().noquote() << "M3U items load failed:" << e.what();
    }
    if (!self)
        co_return;
    // Reached after a failure too, with an empty list. The copy here must precede the move below.
    HomeState::setCurrentM3uItems(items);
    m_items.setItems(std::move(items));
    m_isLoading = false;
    emit isLoadingChanged();
}
