/*
 * Settles the queue first, then the item's place in it, then a start position for every entry.
 * Live items may need their category's channels, other items their stored positions, so the two
 * reads exclude each other. An exception from either read is logged and resolving continues with
 * what is there: the item alone, or starts at zero.
 */
#include "playbackresolver.h"

#include "core/diagnostics.h"
#include "playbackstore.h"

namespace PlaybackResolver {

int indexOfId(const QList<ContentItem> &items, const QString &id) {
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i).id() == id)
            return int(i);
    return -1;
}

// In an M3U playlist an item without an M3U entry still falls back to its own id.
QString watchHistoryKey(const ContentItem &item, bool m3uPlaylist) {
    if (m3uPlaylist && item.m3uItem())
        return item.m3uItem()->id;
    return item.id();
}

std::optional<QString> liveCategoryOf(const ContentItem &item) {
    if (item.liveStream())
        return item.liveStream()->categoryId;
    if (item.m3uItem() && item.m3uItem()->categoryId)
        return item.m3uItem()->categoryId;
    return std::nullopt;
}

QCoro::Task<ResolvedPlayback> resolve(PlaybackRequest request, std::optional<Playlist> playlist,
                                      PlaybackStore &store) {
    ResolvedPlayback out;
    out.item = request.item;
    const bool live = request.isLive();

    QList<ContentItem> queue = request.queue.value_or(QList<ContentItem>());
    const auto category = liveCategoryOf(request.item);
    // The test is for a queue being present, not for its contents: an empty queue in the request
    // also prevents the read.
    if (!request.queue && live && request.source != PlaybackRequest::Source::alone && playlist && category) {
        // Without a readable category the channel still plays, on its own.
        try {
            queue = co_await store.liveChannels(*playlist, *category);
        } catch (const std::exception &e) {
            printDiagnostic(QStringLiteral("Channel list not read: %1").arg(QString::fromUtf8(e.what())));
        }
    }
    if (!queue.isEmpty()) {
        int found = indexOfId(queue, request.item.id());
        if (found < 0) {
            // With the queue [A, B] and the item C, the queue becomes [C, A, B] and the index 0.
            queue.prepend(request.item);
            found = 0;
        }
        out.index = found;
        // A live channel plays as its queue's own entry, which the selector and the guide know it by.
        if (live)
            out.item = queue.at(found);
        out.queue = std::move(queue);
    }

    const qsizetype entries = out.queue ? out.queue->size() : 1;
    // Filled before the early return, so live items and items without a playlist also get one zero
    // per entry.
    out.startMs.fill(0, entries);
    if (live || !playlist)
        co_return out;
    // One read for the whole queue: a long list opens as fast as a short one.
    const bool m3u = playlist->isM3u();
    QStringList keys;
    keys.reserve(entries);
    if (out.queue) {
        for (const ContentItem &item : std::as_const(*out.queue))
            keys.append(watchHistoryKey(item, m3u));
    } else {
        keys.append(watchHistoryKey(out.item, m3u));
    }
    QHash<QString, qint64> positions;
    try {
        positions = co_await store.positions(playlist->id, keys);
    } catch (const std::exception &e) {
        printDiagnostic(QStringLiteral("Watch history not read: %1").arg(QString::fromUtf8(e.what())));
    }
    // Keys were appended in queue order, so key i belongs to entry i; after a failed read every
    // lookup gives 0.
    for (qsizetype i = 0; i < entries; ++i)
        out.startMs[i] = positions.value(keys.at(i), 0);
    // Neighbouring entries keep their stored positions.
    if (request.start == PlaybackRequest::Start::beginning)
        out.startMs[out.index] = 0;
    co_return out;
}

} // namespace PlaybackResolver
