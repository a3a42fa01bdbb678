/*
 * Builds content items and works out their stream address and archive length. The short
 * constructor and the short buildMediaUrl fetch playlist and formats from AppState, then call the
 * full forms, so a current playlist must be set before either is used. The address is stored at
 * construction, so a later playlist change does not alter existing items.
 */
#include "contentitem.h"

#include "appstate.h"

#include <algorithm>
#include <stdexcept>

namespace {
const Playlist &requireCurrentPlaylist() {
    const auto &playlist = AppState::instance().currentPlaylist();
    if (!playlist)
        throw std::logic_error("A content item needs a current playlist");
    return *playlist;
}
} // namespace

ContentItem::ContentItem(QString id, QString name, QString imagePath, ContentType contentType, Extras extras)
    : ContentItem(std::move(id), std::move(name), std::move(imagePath), contentType, std::move(extras),
                  requireCurrentPlaylist(), AppState::instance().currentAllowedOutputFormats()) {}

ContentItem::ContentItem(QString id, QString name, QString imagePath, ContentType contentType, Extras extras,
                         const Playlist &playlist, const QStringList &allowedOutputFormats)
    : m_id(std::move(id)), m_name(std::move(name)), m_imagePath(std::move(imagePath)),
      m_contentType(contentType), m_extras(std::move(extras)) {
    // Each has_value() counts as 0 or 1, so a film with both vodStream and m3uItem gives 2 and is
    // refused. Zero is allowed.
    const int sources = int(m_extras.liveStream.has_value()) + int(m_extras.vodStream.has_value()) +
                        int(m_extras.seriesStream.has_value()) + int(m_extras.m3uItem.has_value());
    if (sources > 1)
        throw std::invalid_argument("A content item carries at most one source record");
    // Passing *this is possible here because id, content type and extras were set in the
    // initializer list; m_url is still empty, so buildMediaUrl must not read it.
    if (playlist.type == PlaylistType::xtream)
        m_url = buildMediaUrl(*this, playlist, allowedOutputFormats);
    else
        m_url = m_extras.m3uItem ? m_extras.m3uItem->url : m_id;
}

// ContentItemExtras has no operator== of its own, so its fields are compared one by one; a new
// field must be added here to count.
bool ContentItem::operator==(const ContentItem &other) const {
    return m_id == other.m_id && m_url == other.m_url && m_name == other.m_name &&
           m_imagePath == other.m_imagePath && m_contentType == other.m_contentType &&
           m_extras.containerExtension == other.m_extras.containerExtension &&
           m_extras.liveStream == other.m_extras.liveStream &&
           m_extras.vodStream == other.m_extras.vodStream &&
           m_extras.seriesStream == other.m_extras.seriesStream && m_extras.season == other.m_extras.season &&
           m_extras.m3uItem == other.m_extras.m3uItem;
}

QString buildMediaUrl(const ContentItem &item, const Playlist &playlist,
                      const QStringList &allowedOutputFormats) {
    const QString base = playlist.url.value_or(QString());
    const QString user = playlist.username.value_or(QString());
    const QString pass = playlist.password.value_or(QString());
    const QString credentials = user + QLatin1Char('/') + pass + QLatin1Char('/');
    const QString extension = item.containerExtension().value_or(QString());
    // Series and films return at once, giving for example /movie/user/pass/42.mkv; live channels
    // leave the switch because their extension comes from the allowed formats instead.
    switch (item.contentType()) {
    case ContentType::series:
        return base + QLatin1String("/series/") + credentials + item.id() + QLatin1Char('.') + extension;
    case ContentType::vod:
        return base + QLatin1String("/movie/") + credentials + item.id() + QLatin1Char('.') + extension;
    case ContentType::liveStream:
        break;
    }
    // One match in any position and any letter case is enough: "ts", "M3U8" gives .m3u8, while an
    // empty list gives .ts.
    bool hls = false;
    for (const QString &format : allowedOutputFormats) {
        const QString lower = format.toLower();
        hls = hls || lower == QLatin1String("m3u8") || lower == QLatin1String("hls");
    }
    return base + QLatin1String("/live/") + credentials + item.id() +
           (hls ? QLatin1String(".m3u8") : QLatin1String(".ts"));
}

QString buildMediaUrl(const ContentItem &item) {
    return buildMediaUrl(item, requireCurrentPlaylist(), AppState::instance().currentAllowedOutputFormats());
}

std::optional<int> ContentItem::archiveDays() const {
    if (m_contentType != ContentType::liveStream)
        return std::nullopt;
    if (const auto &live = m_extras.liveStream) {
        if (!live->tvArchive)
            return std::nullopt;
        return std::max(0, live->tvArchiveDuration);
    }
    if (const auto &entry = m_extras.m3uItem) {
        // Either field counts only when it holds more than white space, so an empty attribute does
        // not declare an archive.
        const bool declared = (entry->catchup && !entry->catchup->trimmed().isEmpty()) ||
                              (entry->catchupSource && !entry->catchupSource->trimmed().isEmpty());
        if (!declared)
            return std::nullopt;
        bool ok = false;
        const int days = entry->catchupDays ? entry->catchupDays->trimmed().toInt(&ok) : 0;
        // ok stays false when the day count is absent or not a number, which yields 0. So " 7 "
        // gives 7, "-3" gives 0 and "week" gives 0.
        return ok ? std::max(0, days) : 0;
    }
    return std::nullopt;
}
