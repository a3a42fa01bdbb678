#pragma once

#include <QMetaType>
#include <QString>
#include <optional>

// One episode of an M3U series: a playable address at a season and episode number.
struct M3uEpisode {
    QString playlistId{};
    QString seriesId{};
    qint64 seasonNumber = 0;
    qint64 episodeNumber = 0;
    QString name{};
    QString url{};
    std::optional<QString> categoryId{};
    std::optional<QString> cover{};

    bool operator==(const M3uEpisode &) const = default;
};
Q_DECLARE_METATYPE(M3uEpisode)
