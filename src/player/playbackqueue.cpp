/*
 * Turns provider records into the ContentItem lists that the player steps through. The live
 * overloads share channels(), which drops separator rows and leaves the building of each item to
 * the function passed in. Episodes are converted one for one without a filter. Source order is
 * kept in both cases.
 */
#include "playbackqueue.h"

#include "livechannelfilter.h"

namespace PlaybackQueue {

namespace {
QString nameOf(const LiveStream &stream) {
    return stream.name;
}
// A missing name is tested as empty text; the "NO NAME" placeholder is added later, in
// liveChannelItem(), and never reaches the separator test.
QString nameOf(const M3uItem &entry) {
    return entry.name.value_or(QString());
}

template <typename Record, typename Make>
QList<ContentItem> channels(const QList<Record> &records, Make make) {
    QList<ContentItem> queue;
    // An upper bound, since dropped separators leave the queue shorter than the source.
    queue.reserve(records.size());
    for (const Record &record : records) {
        // Dropping rows shifts positions: from separator, A, B the queue becomes A at 0 and B at
        // 1, so an index into the source list cannot be used for the queue.
        if (!LiveChannelFilter::isSeparatorName(nameOf(record)))
            queue.append(make(record));
    }
    return queue;
}
} // namespace

ContentItem liveChannelItem(const LiveStream &stream) {
    return ContentItem(stream.streamId, stream.name, stream.streamIcon, ContentType::liveStream,
                       {.liveStream = stream});
}

ContentItem liveChannelItem(const LiveStream &stream, const Playlist &playlist, const QStringList &formats) {
    return ContentItem(stream.streamId, stream.name, stream.streamIcon, ContentType::liveStream,
                       {.liveStream = stream}, playlist, formats);
}

// The entry's url fills the place that streamId has for a LiveStream, so two entries with the same
// url get the same first argument.
ContentItem liveChannelItem(const M3uItem &entry) {
    return ContentItem(entry.url, entry.name.value_or(QStringLiteral("NO NAME")),
                       entry.tvgLogo.value_or(QString()), ContentType::liveStream, {.m3uItem = entry});
}

ContentItem liveChannelItem(const M3uItem &entry, const Playlist &playlist, const QStringList &formats) {
    return ContentItem(entry.url, entry.name.value_or(QStringLiteral("NO NAME")),
                       entry.tvgLogo.value_or(QString()), ContentType::liveStream, {.m3uItem = entry},
                       playlist, formats);
}

ContentItem episodeItem(const EpisodesData &episode) {
    // An absent season stays absent instead of turning into season 0. The container extension is
    // passed on as an optional too, while a missing image becomes an empty string.
    const auto season = episode.optionalInteger(u"season");
    return ContentItem(episode.text(u"episode_id"), episode.text(u"title"),
                       episode.optionalText(u"movie_image").value_or(QString()), ContentType::series,
                       {.containerExtension = episode.optionalText(u"container_extension"),
                        .season = season ? std::optional<int>(int(*season)) : std::nullopt});
}

QList<ContentItem> liveQueue(const QList<LiveStream> &streams) {
    return channels(streams, [](const LiveStream &stream) { return liveChannelItem(stream); });
}

QList<ContentItem> liveQueue(const QList<LiveStream> &streams, const Playlist &playlist,
                             const QStringList &formats) {
    // Capturing by reference is enough because channels() has finished calling the lambda before
    // it returns.
    return channels(streams,
                    [&](const LiveStream &stream) { return liveChannelItem(stream, playlist, formats); });
}

QList<ContentItem> liveQueue(const QList<M3uItem> &entries) {
    return channels(entries, [](const M3uItem &entry) { return liveChannelItem(entry); });
}

QList<ContentItem> liveQueue(const QList<M3uItem> &entries, const Playlist &playlist,
                             const QStringList &formats) {
    return channels(entries, [&](const M3uItem &entry) { return liveChannelItem(entry, playlist, formats); });
}

// Nothing is skipped, so an episode has the same index in the queue as in the source list.
QList<ContentItem> episodeQueue(const QList<EpisodesData> &episodes) {
    QList<ContentItem> queue;
    queue.reserve(episodes.size());
    for (const EpisodesData &episode : episodes)
        queue.append(episodeItem(episode));
    return queue;
}

} // namespace PlaybackQueue
