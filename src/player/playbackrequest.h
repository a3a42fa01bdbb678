#pragma once

#include "core/contentitem.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

// A programme of a channel, as catch-up plays it from the provider's archive.
struct ArchiveProgramme {
    QString title;
    QDateTime start;
    QDateTime end;

    bool operator==(const ArchiveProgramme &) const = default;
};

// One request to play, made in C++ by whatever starts playback (a card, a detail page, the history,
// the favourites, the search, the guide, the player's own selector) and handed to the player whole:
// what to play, where its queue comes from and where to start. The player resolves the queue and
// the start position itself (PlaybackResolver).
class PlaybackRequest {
    Q_GADGET
    QML_VALUE_TYPE(playbackRequest)
    Q_PROPERTY(ContentItem item MEMBER item)
    Q_PROPERTY(bool valid READ isValid)

public:
    // Where the queue comes from. A live channel's queue is the channels of its category, read by
    // the player, whichever of these it was started from; `alone` plays the item without a queue.
    enum class Source { alone, category, favorites, history, search, season, guide, selector };
    Q_ENUM(Source)
    // `resume` starts a film or episode at its stored position, `beginning` at zero; a live channel
    // starts at its live edge, or with `programme` at the start of its first programme, from the
    // provider's archive.
    enum class Start { resume, beginning, live, programme };
    Q_ENUM(Start)

    PlaybackRequest() = default;
    PlaybackRequest(ContentItem item, Source source, std::optional<QList<ContentItem>> queue = std::nullopt,
                    Start start = Start::resume)
        : item(std::move(item)), source(source), queue(std::move(queue)), start(start) {}

    bool isValid() const { return !item.url().isEmpty() || !item.id().isEmpty(); }
    bool isLive() const { return item.contentType() == ContentType::liveStream; }

    ContentItem item;
    Source source = Source::alone;
    // The queue when the one asking already holds it (a season's episodes, the films a film page
    // lists, the category the selector shows); without one the player reads what it needs.
    std::optional<QList<ContentItem>> queue;
    Start start = Start::resume;
    // With Start::programme: the programme to play and those of the same channel after it that have
    // begun, in order; after the last one the channel plays live.
    QList<ArchiveProgramme> programmes;

    bool isCatchup() const { return start == Start::programme && isLive() && !programmes.isEmpty(); }
};
Q_DECLARE_METATYPE(PlaybackRequest)
