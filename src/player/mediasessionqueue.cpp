/*
 * Turns a resolved opening into the list the media session shows and can reopen. One lambda builds
 * each entry, so a queue and a single item are filled alike, with album and artist worked out once
 * and shared.
 */
#include "mediasessionqueue.h"

namespace MediaSessionQueue {

// The desktop's media controls show the kind where a song would show its artist, in the user's language.
QString artist(ContentType type) {
    switch (type) {
    case ContentType::series:
        return qtTrId("series_content_type");
    case ContentType::vod:
        return qtTrId("movie_content_type");
    case ContentType::liveStream:
        // Live streams leave the switch for the last return, which also gives a result for a value
        // outside the enumeration.
        break;
    }
    return qtTrId("live_stream_content_type");
}

QList<MediaSessionEntry> entries(const ResolvedPlayback &resolved, const std::optional<Playlist> &playlist) {
    const QString shownArtist = artist(resolved.item.contentType());
    // The album stays empty for an item opened without a queue, even when a playlist is given.
    const QString album = resolved.queue && playlist ? playlist->name : QString();
    const auto entryFor = [&](const ContentItem &item, qint64 startMs) {
        MediaSessionEntry entry;
        entry.id = item.id();
        entry.title = item.name();
        entry.album = album;
        entry.artist = shownArtist;
        entry.artUri = QUrl(item.imagePath());
        entry.url = item.url();
        entry.startPositionMs = startMs;
        return entry;
    };
    if (!resolved.queue)
        return {entryFor(resolved.item, resolved.startMs.value(0))};
    QList<MediaSessionEntry> out;
    out.reserve(resolved.queue->size());
    // Start positions are matched to entries by queue index; an index without one starts at 0.
    for (qsizetype i = 0; i < resolved.queue->size(); ++i)
        out.append(entryFor(resolved.queue->at(i), resolved.startMs.value(i)));
    return out;
}

} // namespace MediaSessionQueue
