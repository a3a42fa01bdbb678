/*
 * Converts the enums to and from their stored text or index. Unknown input is answered in two
 * ways: playlist types and content indexes give an empty optional, category text throws.
 */
#include "enums.h"

#include <stdexcept>

QString playlistTypeToStored(PlaylistType type) {
    return type == PlaylistType::m3u ? QStringLiteral("PlaylistType.m3u")
                                     : QStringLiteral("PlaylistType.xtream");
}

std::optional<PlaylistType> playlistTypeFromStored(const QString &stored) {
    // The match is exact, including letter case and the prefix, so it must agree with what
    // playlistTypeToStored writes.
    if (stored == QLatin1String("PlaylistType.xtream"))
        return PlaylistType::xtream;
    if (stored == QLatin1String("PlaylistType.m3u"))
        return PlaylistType::m3u;
    return std::nullopt;
}

std::optional<ContentType> contentTypeFromIndex(qint64 index) {
    // Switching on the full 64-bit value matters: narrowed to int first, 4294967296 would become 0
    // and pass as a live stream.
    switch (index) {
    case 0:
        return ContentType::liveStream;
    case 1:
        return ContentType::vod;
    case 2:
        return ContentType::series;
    default:
        return std::nullopt;
    }
}

QString categoryTypeToString(CategoryType type) {
    switch (type) {
    case CategoryType::live:
        return QStringLiteral("live");
    case CategoryType::vod:
        return QStringLiteral("vod");
    case CategoryType::series:
        return QStringLiteral("series");
    }
    // Reached only by a value outside the enumerators; categoryTypeFromString would throw on the
    // empty result.
    return {};
}

CategoryType categoryTypeFromString(const QString &text) {
    if (text == QLatin1String("live"))
        return CategoryType::live;
    if (text == QLatin1String("vod"))
        return CategoryType::vod;
    if (text == QLatin1String("series"))
        return CategoryType::series;
    throw std::invalid_argument(("Invalid category type: " + text).toStdString());
}
