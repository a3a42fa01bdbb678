/*
 * Answers the player's questions from the database: a category's live channels as queue items,
 * stored watch positions, and the time zone kept with a playlist's server data. Each method is a
 * coroutine that awaits one read and reshapes the result. The database is held by pointer, so it
 * must outlive the store and its running tasks.
 */
#include "databaseplaybackstore.h"

#include "core/appstate.h"
#include "playbackqueue.h"
#include "store/appdatabase.h"

#include <qcorofuture.h>

DatabasePlaybackStore::DatabasePlaybackStore(AppDatabase &database)
    : m_database(&database), m_history(database) {}

QCoro::Task<QList<ContentItem>> DatabasePlaybackStore::liveChannels(const Playlist &playlist,
                                                                    const QString &categoryId) {
    // Read before the first co_await, so the whole list is built with the formats as they stood
    // when the request began.
    const QStringList formats = AppState::instance().currentAllowedOutputFormats();
    if (playlist.isM3u()) {
        const QList<M3uItem> entries =
            co_await m_database->m3u().getM3uItemsByCategoryId(playlist.id, categoryId);
        co_return PlaybackQueue::liveQueue(entries, playlist, formats);
    }
    const QList<LiveStream> streams =
        co_await m_database->catalogue().getLiveStreamsByCategoryId(playlist.id, categoryId);
    co_return PlaybackQueue::liveQueue(streams, playlist, formats);
}

QCoro::Task<QHash<QString, qint64>> DatabasePlaybackStore::positions(const QString &playlistId,
                                                                     const QStringList &keys) {
    const QHash<QString, WatchHistory> histories = co_await m_history.getWatchHistories(playlistId, keys);
    QHash<QString, qint64> out;
    out.reserve(histories.size());
    // A history without a watch duration gets no key, so a missing key means no stored position
    // rather than position 0.
    for (auto it = histories.cbegin(); it != histories.cend(); ++it)
        if (it->watchDuration)
            out.insert(it.key(), it->watchDuration->count());
    co_return out;
}

QCoro::Task<QString> DatabasePlaybackStore::panelTimeZone(const QString &playlistId) {
    const std::optional<ServerInfo> info = co_await m_database->playlists().getServerInfoByPlaylistId(playlistId);
    co_return info ? info->timezone : QString();
}
