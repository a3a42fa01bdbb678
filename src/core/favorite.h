#pragma once

#include "enums.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <optional>

// An item the user marked as a favourite in a playlist.
struct Favorite {
    QString id{};
    QString playlistId{};
    ContentType contentType = ContentType::liveStream;
    QString streamId{};
    std::optional<QString> episodeId{};
    std::optional<QString> m3uItemId{};
    QString name{};
    std::optional<QString> imagePath{};
    QDateTime createdAt{};
    QDateTime updatedAt{};

    // Identity is what the favourite points at; name, image and dates may change.
    bool operator==(const Favorite &other) const {
        return id == other.id && playlistId == other.playlistId && contentType == other.contentType &&
               streamId == other.streamId && episodeId == other.episodeId && m3uItemId == other.m3uItemId;
    }
};
Q_DECLARE_METATYPE(Favorite)
