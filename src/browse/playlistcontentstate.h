#pragma once

#include "core/category.h"
#include "core/contentitem.h"

#include <QHash>
#include <QList>
#include <qcorotask.h>

// The live channels of the open playlist, by category, for the player's channel lists. Loaded on
// demand; each load replaces the whole cache.
class PlaylistContentState {
public:
    static const QList<Category> &liveCategories();
    static const QHash<QString, QList<ContentItem>> &liveStreamsByCategory();
    static const QList<ContentItem> &allLiveStreams();
    // Forgets the cached channels: a home screen made over a freshly loaded catalogue calls it, so the
    // next reader loads again.
    static void invalidate();
    // The playlist whose channels the cache holds ("" before the first load).
    static const QString &loadedPlaylistId();

    // Refills the cache from the current playlist's repository (Xtream or M3U); stays empty when
    // that repository has not been published yet.
    static QCoro::Task<> loadLiveStreams();
    // The channels stored for a category, or an empty list.
    static QList<ContentItem> getLiveStreamsByCategory(const QString &categoryId);
};
