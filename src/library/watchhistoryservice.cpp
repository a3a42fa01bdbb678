/*
 * Forwards each history and watched-mark request to one of two stores over the same database and
 * hands back the store's future. Calls that write pass through announced, which attaches a success
 * handler before returning the future, so open screens learn which playlist changed; calls that
 * read return the store's future as it is. The notice goes out through the shared
 * WatchHistoryEvents object, so a listener needs no link to the service instance that wrote.
 */
#include "watchhistoryservice.h"

#include "core/futurewatch.h"
#include "core/servicelocator.h"
#include "store/appdatabase.h"
#include "watchhistoryevents.h"

namespace {
// Listeners hear of a write once it has finished; a failed write stays silent. The future itself
// is handed back unchanged, so callers still see the failure.
QFuture<void> announced(QFuture<void> write, const QString &playlistId) {
    // The id is captured by value because the handler can run after this function has returned,
    // when the caller's string may be gone.
    whenFinished(
        write, &WatchHistoryEvents::instance(),
        [playlistId] { emit WatchHistoryEvents::instance().changed(playlistId); },
        [](const std::exception &) {});
    return write;
}
} // namespace

// Delegates so that both stores are built over the same registry database.
WatchHistoryService::WatchHistoryService() : WatchHistoryService(ServiceLocator::get<AppDatabase>()) {}

WatchHistoryService::WatchHistoryService(AppDatabase &database) : m_store(database), m_marks(database) {}

QFuture<void> WatchHistoryService::saveWatchHistory(const WatchHistory &history) {
    return announced(m_store.save(history), history.playlistId);
}

QFuture<std::optional<WatchHistory>> WatchHistoryService::getWatchHistory(const QString &playlistId,
                                                                          const QString &streamId) {
    return m_store.find(playlistId, streamId);
}

QFuture<QHash<QString, WatchHistory>> WatchHistoryService::getWatchHistories(const QString &playlistId,
                                                                             const QStringList &streamIds) {
    return m_store.findMany(playlistId, streamIds);
}

QFuture<QList<WatchHistory>> WatchHistoryService::getWatchHistoryByContentType(ContentType contentType,
                                                                               const QString &playlistId) {
    return m_store.byContentType(playlistId, contentType);
}

QFuture<QList<WatchHistory>> WatchHistoryService::getRecentlyWatched(const QString &playlistId) {
    return m_store.latest(playlistId, kRecentlyWatchedLimit);
}

QFuture<QList<WatchHistory>> WatchHistoryService::getContinueWatching(const QString &playlistId) {
    return m_store.withBothDurations(playlistId);
}

QFuture<void> WatchHistoryService::deleteWatchHistory(const QString &playlistId, const QString &streamId) {
    return announced(m_store.remove(playlistId, streamId), playlistId);
}

QFuture<void> WatchHistoryService::clearPlaylistHistory(const QString &playlistId) {
    // One notice stands for the whole clear, however many entries it removed.
    return announced(m_store.removeByPlaylist(playlistId), playlistId);
}

QFuture<void> WatchHistoryService::markWatched(const WatchedMark &mark) {
    // The mark names its own playlist, so the notice always matches the row that was written.
    return announced(m_marks.mark(mark), mark.playlistId);
}

QFuture<void> WatchHistoryService::unmarkWatched(const QString &playlistId, const QString &streamId) {
    return announced(m_marks.unmark(playlistId, streamId), playlistId);
}

QFuture<QHash<QString, WatchedMark>> WatchHistoryService::getWatchedMarks(const QString &playlistId,
                                                                          const QStringList &streamIds) {
    return m_marks.findMany(playlistId, streamIds);
}
