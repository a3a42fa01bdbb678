/*
 * Keeps one process-wide cache of live channels and refills it from the M3U or the Xtream
 * repository of the current playlist. A load empties the cache, records the playlist id, stores
 * the live categories and then fetches channels category by category, adding each list both to the
 * per-category map and to the flat list. The getters hand out references into that same cache, so
 * a reader during a load sees the part stored so far.
 */
#include "playlistcontentstate.h"

#include "core/appstate.h"
#include "core/diagnostics.h"
#include "homestate.h"
#include "player/livechannelfilter.h"

namespace {
struct Cache {
    QList<Category> categories;
    QHash<QString, QList<ContentItem>> byCategory;
    QList<ContentItem> all;
    QString playlistId;
};
Cache &cache() {
    static Cache c;
    return c;
}
} // namespace

const QList<Category> &PlaylistContentState::liveCategories() {
    return cache().categories;
}
const QHash<QString, QList<ContentItem>> &PlaylistContentState::liveStreamsByCategory() {
    return cache().byCategory;
}
const QList<ContentItem> &PlaylistContentState::allLiveStreams() {
    return cache().all;
}
const QString &PlaylistContentState::loadedPlaylistId() {
    return cache().playlistId;
}

// Assigns over the static object instead of replacing it, so references already handed out stay
// valid and simply see empty contents.
void PlaylistContentState::invalidate() {
    cache() = Cache();
}

QList<ContentItem> PlaylistContentState::getLiveStreamsByCategory(const QString &categoryId) {
    return cache().byCategory.value(categoryId);
}

QCoro::Task<> PlaylistContentState::loadLiveStreams() {
    Cache &c = cache();
    c.byCategory.clear();
    c.all.clear();
    c.categories.clear();
    // Recorded before the repository check below, so a matching id alone does not prove that
    // channels were loaded.
    c.playlistId = AppState::instance().currentPlaylistId();
    try {
        const bool m3u = isM3u();
        const auto xtream = HomeState::currentXtreamRepository();
        const auto m3uRepository = HomeState::currentM3uRepository();
        if ((m3u && !m3uRepository) || (!m3u && !xtream))
            co_return;

        QList<Category> categories;
        if (m3u) {
            const QList<Category> all = co_await m3uRepository->getCategories();
            for (const Category &category : all)
                if (category.type == CategoryType::live)
                    categories << category;
        } else {
            auto live = co_await xtream->getLiveCategories();
            // No answer counts as no categories: the loop below does not run and the cache stays
            // empty.
            categories = live.value_or(QList<Category>());
        }
        c.categories = categories;

        // Walks the local copy, because invalidate() can empty the cached list while a request is
        // suspended.
        for (const Category &category : std::as_const(categories)) {
            QList<ContentItem> items;
            if (m3u) {
                auto entries = co_await m3uRepository->getM3uItemsByCategoryId(category.categoryId,
                                                                               ContentType::liveStream);
                for (const M3uItem &entry : entries.value_or(QList<M3uItem>())) {
                    if (LiveChannelFilter::isSeparatorName(entry.name.value_or(QString())))
                        continue;
                    items << ContentItem(entry.id, entry.name.value_or(QStringLiteral("NO NAME")),
                                         entry.tvgLogo.value_or(QString()), ContentType::liveStream,
                                         {.m3uItem = entry});
                }
            } else {
                auto streams = co_await xtream->getLiveChannelsByCategoryId(category.categoryId);
                for (const LiveStream &s : streams.value_or(QList<LiveStream>())) {
                    if (LiveChannelFilter::isSeparatorName(s.name))
                        continue;
                    items << ContentItem(s.streamId, s.name, s.streamIcon, ContentType::liveStream,
                                         {.liveStream = s});
                }
            }
            // A repeated category id replaces its earlier list here, while the flat list keeps the
            // items of both.
            c.byCategory.insert(category.categoryId, items);
            c.all += items;
        }
    } catch (const std::exception &e) {
        // What was stored before the failure stays in the cache.
        printDiagnostic(QStringLiteral("Error loading live streams: ") + QString::fromUtf8(e.what()));
    }
}
