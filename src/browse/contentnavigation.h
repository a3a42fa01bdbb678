#pragma once

#include "core/contentitem.h"
#include "player/playbackrequest.h"

#include <QVariantMap>

// Which screen an item opens. The M3U rule comes first: an M3U entry without a group title, or any
// M3U series entry, plays directly in the M3U player.
namespace ContentNavigation {
enum class Route { m3uPlayer, liveStream, movie, series };

struct Decision {
    Route route;
    ContentItem item; // what the screen is opened with
};

// Reads whether the current playlist is an M3U playlist.
Decision navigateByContentType(const ContentItem &item);
Decision navigateByContentType(const ContentItem &item, bool currentIsM3u);

// The "All" list of an M3U playlist: entries with a group title that are not series open like
// catalogue items (by their address); the others play in the M3U player (by their identifier).
Decision routeForM3uEntry(const M3uItem &entry);

// What the interface opens: {"route": "m3uPlayer" | "liveStream" | "movie" | "series", "item": the
// item, and for the routes that play at once "request": the playback request, made here, whose
// queue comes from `source` (an M3U entry of the player route plays alone)}.
QVariantMap toVariant(const Decision &decision, PlaybackRequest::Source source);
// An episode with the episodes of its series as queue: {"route": "episode", "item", "request"}.
QVariantMap episodeVariant(const ContentItem &episode, const QList<ContentItem> &episodes,
                           PlaybackRequest::Source source);
} // namespace ContentNavigation
