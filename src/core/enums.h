#pragma once

#include <QString>
#include <optional>

enum class PlaylistType { xtream = 0, m3u = 1 };
enum class ContentType { liveStream = 0, vod = 1, series = 2 };
enum class CategoryType { live = 0, vod = 1, series = 2 };
enum class ProgressStep { userInfo = 0, categories = 1, liveChannels = 2, movies = 3, series = 4 };

// Stored forms: playlist types by qualified name, category types by their short name.
QString playlistTypeToStored(PlaylistType type);
std::optional<PlaylistType> playlistTypeFromStored(const QString &stored);

// ContentType is stored and compared by its index; an index outside 0..2 gives no value.
inline int contentTypeIndex(ContentType type) {
    return int(type);
}
std::optional<ContentType> contentTypeFromIndex(qint64 index);

QString categoryTypeToString(CategoryType type);
// Throws std::invalid_argument "Invalid category type: <text>" for anything but live, vod, series.
CategoryType categoryTypeFromString(const QString &text);
