#include "watchhistoryservice.h"

#include "core/servicelocator.h"
#include "store/appdatabase.h"

WatchHistoryService::WatchHistoryService() : WatchHistoryService(ServiceLocator::get<AppDatabase>()) {}

WatchHistoryService::WatchHistoryService(AppDatabase &database) : m_store(database) {}

QFuture<void> WatchHistoryService::saveWatchHistory(const WatchHistory &history) {
    return m_store.save(history);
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
    return m_store.remove(playlistId, streamId);
}

QFuture<void> WatchHistoryService::clearPlaylistHistory(const QString &playlistId) {
    return m_store.removeByPlaylist(playlistId);
}
