/*
 * Runs one refresh of the current M3U playlist at a time, as a detached coroutine. start() checks
 * the preconditions, raises the running flag and passes copies into the coroutine, which collects
 * the old entries, awaits the refresh and reports through failed or ready.
 */
#include "m3urefreshaction.h"

#include "homestate.h"

#include "core/appstate.h"
#include "core/servicelocator.h"
#include "m3u/m3ucontroller.h"
#include "m3u/m3urefresh.h"
#include "store/appdatabase.h"

#include <QPointer>
#include <QQmlEngine>
#include <qcorofuture.h>

bool M3uRefreshAction::needsFile() const {
    const auto &playlist = AppState::instance().currentPlaylist();
    // A playlist without an address counts as a file playlist; the prefix also matches "https".
    return playlist && playlist->isM3u() && !playlist->url.value_or(QString()).startsWith(QLatin1String("http"));
}

void M3uRefreshAction::setRunning(bool running) {
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
}

bool M3uRefreshAction::start(const QString &chosenFilePath) {
    const auto &current = AppState::instance().currentPlaylist();
    if (m_running || !current || !current->isM3u())
        return false;
    std::optional<QString> chosen;
    if (needsFile()) {
        if (chosenFilePath.isEmpty())
            return false; // the user cancelled the file choice: nothing changes
        chosen = chosenFilePath;
    }
    setRunning(true);
    // The lambda captures nothing: its parameters are copied into the coroutine frame, which
    // outlives both the lambda object and this call.
    [](QPointer<M3uRefreshAction> self, Playlist playlist, std::optional<QString> chosen,
       AppDatabase *database) -> QCoro::Task<> {
        QList<M3uItem> oldItems;
        if (const auto &read = HomeState::currentM3uItems()) {
            oldItems = *read;
        } else {
            // The home has not read the entries yet: take the stored ones, so that history and
            // favourites stay attached all the same.
            try {
                const QFuture<QList<M3uItem>> stored = database->m3u().getM3uItemsByPlaylist(playlist.id);
                oldItems = co_await stored;
            } catch (const std::exception &) {
                // Without the old list every entry gets a fresh identifier; the refresh still works.
            }
        }
        const M3uRefreshOutcome outcome = co_await M3uRefresh::refreshM3uPlaylist(playlist, oldItems, chosen);
        // The home screen may have gone during the wait; then nothing is reported.
        if (!self)
            co_return;
        // Lowered before the signals, so that a handler may call start() again.
        self->setRunning(false);
        if (outcome.status == M3uRefreshOutcome::Status::failed) {
            emit self->failed(outcome.error);
        } else if (outcome.isReady()) {
            auto *controller = new M3uController(playlist, outcome.items, database, self);
            // Keeps the QML garbage collector away from the controller, which is deleted with its
            // parent, this object.
            QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
            emit self->ready(controller);
        }
    }(this, *current, chosen, m_database ? m_database : &ServiceLocator::get<AppDatabase>());
    return true;
}
