#pragma once

#include "library/watchhistoryservice.h"
#include "playbackstore.h"

class AppDatabase;

// The store's answers for playback: channel rows of a category and positions of the watch history.
class DatabasePlaybackStore : public PlaybackStore {
public:
    explicit DatabasePlaybackStore(AppDatabase &database);

    QCoro::Task<QList<ContentItem>> liveChannels(const Playlist &playlist,
                                                 const QString &categoryId) override;
    QCoro::Task<QHash<QString, qint64>> positions(const QString &playlistId,
                                                  const QStringList &keys) override;
    QCoro::Task<QString> panelTimeZone(const QString &playlistId) override;

private:
    AppDatabase *m_database;
    WatchHistoryService m_history;
};
