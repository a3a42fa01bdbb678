/*
 * Carries a playlist's identity, kind and optional address and login; equality covers createdAt
 * too, so copies that differ only in creation time are unequal.
 */
#pragma once

#include "enums.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <optional>

struct Playlist {
    QString id{};
    QString name{};
    PlaylistType type = PlaylistType::xtream;
    std::optional<QString> url{};
    std::optional<QString> username{};
    std::optional<QString> password{};
    QDateTime createdAt{};

    bool isM3u() const { return type == PlaylistType::m3u; }
    bool operator==(const Playlist &) const = default;
};
Q_DECLARE_METATYPE(Playlist)
