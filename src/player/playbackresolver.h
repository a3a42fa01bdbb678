#pragma once

#include "core/contentitem.h"
#include "core/playlist.h"
#include "playbackrequest.h"

#include <QList>
#include <optional>
#include <qcorotask.h>

class PlaybackStore;

// What the player opens for a request: the item (a live channel becomes its queue's own entry), the
// queue or none, where the item stands in it, and where each entry starts.
struct ResolvedPlayback {
    ContentItem item;
    std::optional<QList<ContentItem>> queue;
    int index = 0;
    // One per queue entry, or one for the item alone; zero for live channels.
    QList<qint64> startMs;
};

// Turns a request into what to open, with at most one store read: a live channel reads its
// category's channels unless the request carries them, and never a position; a film or episode
// reads the positions of its queue (or of itself) once. An empty queue plays the item alone; an item
// missing from its queue is put first in it, so that it is what plays.
namespace PlaybackResolver {
QCoro::Task<ResolvedPlayback> resolve(PlaybackRequest request, std::optional<Playlist> playlist,
                                      PlaybackStore &store);
// Where the item with this id stands in the list, or -1.
int indexOfId(const QList<ContentItem> &items, const QString &id);
// The watch-history key of an item: its M3U entry's id in an M3U playlist, else its own id.
QString watchHistoryKey(const ContentItem &item, bool m3uPlaylist);
// The live category an item belongs to: its live record's, else its M3U entry's.
std::optional<QString> liveCategoryOf(const ContentItem &item);
} // namespace PlaybackResolver
