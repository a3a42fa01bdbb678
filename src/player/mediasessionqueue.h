#pragma once

#include "core/playlist.h"
#include "mediasessionentry.h"
#include "playbackresolver.h"

#include <QList>
#include <optional>

// What the media session is given for an opening: one entry per queue entry, with the playlist's
// name as album, or the item alone without one; each starts where the player starts it.
namespace MediaSessionQueue {
QList<MediaSessionEntry> entries(const ResolvedPlayback &resolved, const std::optional<Playlist> &playlist);
// The artist shown: the type of the item the player was opened with.
QString artist(ContentType type);
} // namespace MediaSessionQueue
