#pragma once

#include "core/contentitem.h"
#include "core/playlist.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <qcorotask.h>

// What resolving a playback request reads from the store: each call is one job on the database's
// worker. Tests count the calls through a fake.
class PlaybackStore {
public:
    virtual ~PlaybackStore() = default;
    // The channels of a live category of the playlist in stored order, without separator entries.
    virtual QCoro::Task<QList<ContentItem>> liveChannels(const Playlist &playlist,
                                                         const QString &categoryId) = 0;
    // The stored positions, in milliseconds, of items of the playlist by watch-history key; keys
    // without a position are absent.
    virtual QCoro::Task<QHash<QString, qint64>> positions(const QString &playlistId,
                                                          const QStringList &keys) = 0;
    // The time zone an Xtream panel files its archive in (its server_info.timezone), "" when unknown.
    virtual QCoro::Task<QString> panelTimeZone(const QString &playlistId) = 0;
};
