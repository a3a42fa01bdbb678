/*
 * Turns channels and episode rows into the items of a player queue. The converters keep the input
 * order, and the live ones leave out separator entries. PlaybackQueueLoader picks the source by
 * kind, builds the queue in a local and publishes it through readyChanged. Its properties must be
 * set before componentComplete(), since later changes do not start a rebuild.
 */
#include "playbackqueue.h"

#include "core/appstate.h"
#include "core/contentitemlist.h"
#include "core/diagnostics.h"
#include "homestate.h"
#include "livechannelfilter.h"

#include <QPointer>

namespace PlaybackQueue {

ContentItem liveChannelItem(const LiveStream &stream) {
    return ContentItem(stream.streamId, stream.name, stream.streamIcon, ContentType::liveStream, {.liveStream = stream});
}

ContentItem liveChannelItem(const M3uItem &entry) {
    return ContentItem(entry.url, entry.name.value_or(QStringLiteral("NO NAME")), entry.tvgLogo.value_or(QString()),
                       ContentType::liveStream, {.m3uItem = entry});
}

ContentItem episodeItem(const EpisodesData &episode) {
    // A missing season stays empty and does not turn into season 0.
    const auto season = episode.optionalInteger(u"season");
    return ContentItem(episode.text(u"episode_id"), episode.text(u"title"),
                       episode.optionalText(u"movie_image").value_or(QString()), ContentType::series,
                       {.containerExtension = episode.optionalText(u"container_extension"),
                        .season = season ? std::optional<int>(int(*season)) : std::nullopt});
}

QList<ContentItem> liveQueue(const QList<LiveStream> &streams) {
    QList<ContentItem> queue;
    queue.reserve(streams.size());
    for (const LiveStream &stream : streams) {
        // Skipped separators shift positions: with one at index 0, the channel at index 1 becomes
        // queue item 0. Do not use an index into the input for the queue.
        if (!LiveChannelFilter::isSeparatorName(stream.name))
            queue.append(liveChannelItem(stream));
    }
    return queue;
}

QList<ContentItem> liveQueue(const QList<M3uItem> &entries) {
    QList<ContentItem> queue;
    queue.reserve(entries.size());
    for (const M3uItem &entry : entries) {
        // The raw name is tested, with none as an empty string, and not the "NO NAME" shown later.
        if (!LiveChannelFilter::isSeparatorName(entry.name.value_or(QString())))
            queue.append(liveChannelItem(entry));
    }
    return queue;
}

// Nothing is filtered, so an episode keeps its index in the queue.
QList<ContentItem> episodeQueue(const QList<EpisodesData> &episodes) {
    QList<ContentItem> queue;
    queue.reserve(episodes.size());
    for (const EpisodesData &episode : episodes)
        queue.append(episodeItem(episode));
    return queue;
}

} // namespace PlaybackQueue

QCoro::Task<> PlaybackQueueLoader::_initializeQueue() {
    QPointer<PlaybackQueueLoader> self(this);
    QList<ContentItem> queue;
    // Any other kind takes the live branch.
    if (m_kind == QLatin1String("episodes")) {
        QList<EpisodesData> episodes;
        // as_const keeps the loop from detaching the shared list. A row of another type converts
        // to a default-constructed EpisodesData.
        for (const QVariant &row : std::as_const(m_episodes))
            episodes.append(row.value<EpisodesData>());
        queue = PlaybackQueue::episodeQueue(episodes);
    } else {
        // Without a readable category the channel still plays, on its own.
        try {
            if (AppState::instance().isM3u()) {
                const auto &entry = m_contentItem.m3uItem();
                const auto repository = HomeState::currentM3uRepository();
                if (entry && entry->categoryId && repository) {
                    if (const auto entries = co_await repository->getM3uItemsByCategoryId(*entry->categoryId))
                        queue = PlaybackQueue::liveQueue(*entries);
                }
            } else {
                const auto &stream = m_contentItem.liveStream();
                const auto repository = HomeState::currentXtreamRepository();
                if (stream && repository) {
                    if (const auto streams = co_await repository->getLiveChannelsByCategoryId(stream->categoryId))
                        queue = PlaybackQueue::liveQueue(*streams);
                }
            }
        } catch (const std::exception &e) {
            // The error ends here, so ready is still raised, with an empty queue.
            printDiagnostic(QStringLiteral("Channel list not read: %1").arg(QString::fromUtf8(e.what())));
        }
    }
    if (!self)
        co_return;
    // Both members are set before the signal, because queue and ready share it.
    m_queue = contentItemsToVariant(queue);
    m_ready = true;
    emit readyChanged();
}
