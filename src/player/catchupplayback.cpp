/*
 * Steps through a list of archive programmes on one channel and asks CatchupAddress for the
 * address of the current one. addresses picks the Xtream or M3U route from the kind of item the
 * channel holds, and next moves the index on. The caller passes now each time, so the same object
 * can give different answers as time goes on.
 */
#include "catchupplayback.h"

namespace {

bool prefersHls(const QStringList &formats) {
    for (const QString &format : formats) {
        const QString lower = format.trimmed().toLower();
        if (lower == QLatin1String("m3u8") || lower == QLatin1String("hls"))
            return true;
    }
    return false;
}

} // namespace

std::optional<int> CatchupPlayback::archiveDaysOf(const ContentItem &channel) {
    return channel.archiveDays();
}

bool CatchupPlayback::playable(const ContentItem &channel, const QDateTime &start, const QDateTime &end,
                               const QDateTime &now) {
    const auto days = archiveDaysOf(channel);
    // No value means no archive, while a value of 0 still counts as one, with no window limit. A
    // true result does not promise that addresses can build something.
    return days && CatchupAddress::withinArchive({start, end}, now, *days);
}

CatchupPlayback::CatchupPlayback(ContentItem channel, QList<ArchiveProgramme> programmes, Playlist playlist,
                                 QStringList allowedOutputFormats, QString panelTimeZone)
    : m_channel(std::move(channel)), m_programmes(std::move(programmes)), m_playlist(std::move(playlist)),
      m_formats(std::move(allowedOutputFormats)), m_zone(std::move(panelTimeZone)) {
    // Keeps the list from being empty, so there is an entry for the current programme even when
    // the caller passed none.
    if (m_programmes.isEmpty())
        m_programmes.append(ArchiveProgramme{});
}

std::optional<CatchupAddress::Addresses> CatchupPlayback::addresses(const QDateTime &now) const {
    const ArchiveProgramme &programme = current();
    const CatchupAddress::Programme times{programme.start, programme.end};
    const auto days = archiveDaysOf(m_channel);
    if (!days)
        return std::nullopt;
    if (const auto &live = m_channel.liveStream()) {
        CatchupAddress::XtreamChannel xtream;
        // Missing account fields become empty strings, which forXtream refuses, so an incomplete
        // playlist ends as no address.
        xtream.server = m_playlist.url.value_or(QString());
        xtream.username = m_playlist.username.value_or(QString());
        xtream.password = m_playlist.password.value_or(QString());
        xtream.streamId = live->streamId;
        xtream.container = prefersHls(m_formats) ? CatchupAddress::XtreamChannel::Container::m3u8
                                                 : CatchupAddress::XtreamChannel::Container::ts;
        xtream.timeZone = m_zone;
        xtream.archiveDays = *days;
        return CatchupAddress::forXtream(xtream, times, now);
    }
    if (const auto &entry = m_channel.m3uItem()) {
        CatchupAddress::M3uChannel m3u;
        m3u.url = entry->url;
        m3u.mode = entry->catchup.value_or(QString());
        m3u.source = entry->catchupSource.value_or(QString());
        m3u.archiveDays = *days;
        m3u.panelTimeZone = m_zone;
        return CatchupAddress::forM3u(m3u, times, now);
    }
    return std::nullopt;
}

bool CatchupPlayback::next(const QDateTime &now) {
    // The last entry and a following programme that has not begun both leave the index where it
    // is. One starting exactly now is accepted.
    if (m_index + 1 >= m_programmes.size() || m_programmes.at(m_index + 1).start > now)
        return false;
    ++m_index;
    return true;
}
