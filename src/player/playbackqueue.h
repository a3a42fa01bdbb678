#pragma once

#include "core/contentitem.h"
#include "store/rowrecords.h"

#include <QList>

// The queues the player plays, and the items they are made of. The forms with a playlist and its
// output formats read nothing of AppState: the player makes them for the playlist it resolved against.
namespace PlaybackQueue {
ContentItem liveChannelItem(const LiveStream &stream);
ContentItem liveChannelItem(const LiveStream &stream, const Playlist &playlist, const QStringList &formats);
// An M3U channel is known by its address; an entry without a name is listed as "NO NAME".
ContentItem liveChannelItem(const M3uItem &entry);
ContentItem liveChannelItem(const M3uItem &entry, const Playlist &playlist, const QStringList &formats);
ContentItem episodeItem(const EpisodesData &episode);

// Channels in their order, without the separator entries some providers put between them.
QList<ContentItem> liveQueue(const QList<LiveStream> &streams);
QList<ContentItem> liveQueue(const QList<LiveStream> &streams, const Playlist &playlist,
                             const QStringList &formats);
QList<ContentItem> liveQueue(const QList<M3uItem> &entries);
QList<ContentItem> liveQueue(const QList<M3uItem> &entries, const Playlist &playlist,
                             const QStringList &formats);
// Every episode in order.
QList<ContentItem> episodeQueue(const QList<EpisodesData> &episodes);
} // namespace PlaybackQueue
