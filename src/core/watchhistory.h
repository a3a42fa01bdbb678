/*
 * Holds playback progress as a plain value, compared field by field and registered for QVariant;
 * optional durations keep "not known" apart from zero.
 */
#pragma once

#include "enums.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <chrono>
#include <optional>

// How far an item of a playlist was watched, and when.
struct WatchHistory {
    QString playlistId{};
    ContentType contentType = ContentType::liveStream;
    QString streamId{};
    std::optional<QString> seriesId{};
    std::optional<std::chrono::milliseconds> watchDuration{};
    std::optional<std::chrono::milliseconds> totalDuration{};
    // Invalid until set, since a default QDateTime holds no date.
    QDateTime lastWatched{};
    std::optional<QString> imagePath{};
    QString title{};

    bool operator==(const WatchHistory &) const = default;
};
Q_DECLARE_METATYPE(WatchHistory)
