#pragma once

#include "catchupaddress.h"
#include "core/contentitem.h"
#include "core/playlist.h"
#include "playbackrequest.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <optional>

// The archive side of a request that starts at a programme: which of the channel's programmes plays,
// its address with the one fallback form, and what follows it (the next programme that has begun,
// then the channel live).
class CatchupPlayback {
public:
    // Whether a channel keeps an archive: the days it keeps (0: the provider does not say how many),
    // or nothing for a channel without one.
    static std::optional<int> archiveDaysOf(const ContentItem &channel);
    // Whether a programme of the channel can be played from its archive now.
    static bool playable(const ContentItem &channel, const QDateTime &start, const QDateTime &end,
                         const QDateTime &now);

    CatchupPlayback(ContentItem channel, QList<ArchiveProgramme> programmes, Playlist playlist,
                    QStringList allowedOutputFormats, QString panelTimeZone);

    const ContentItem &channel() const { return m_channel; }
    const ArchiveProgramme &current() const { return m_programmes.at(m_index); }
    int index() const { return m_index; }
    // The addresses of the current programme, or nothing when the archive cannot have it.
    std::optional<CatchupAddress::Addresses> addresses(const QDateTime &now) const;
    // Moves to the next programme that has begun by now; false when live comes next.
    bool next(const QDateTime &now);

private:
    ContentItem m_channel;
    QList<ArchiveProgramme> m_programmes;
    Playlist m_playlist;
    QStringList m_formats;
    QString m_zone;
    int m_index = 0;
};
