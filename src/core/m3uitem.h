#pragma once

#include "enums.h"

#include <QMetaType>
#include <QString>
#include <optional>

// One entry of an M3U playlist: a media address with its display name and attributes.
struct M3uItem {
    QString id{};
    QString playlistId{};
    QString url{};
    ContentType contentType = ContentType::liveStream;
    std::optional<QString> name{};
    std::optional<QString> tvgId{};
    std::optional<QString> tvgName{};
    std::optional<QString> tvgLogo{};
    std::optional<QString> tvgUrl{};
    std::optional<QString> tvgRec{};
    std::optional<QString> tvgShift{};
    std::optional<QString> groupTitle{};
    std::optional<QString> groupName{};
    std::optional<QString> userAgent{};
    std::optional<QString> referrer{};
    std::optional<QString> categoryId{};
    // Catch-up as the list states it, unchanged: the mode ("catchup", or "catchup-type"), the archive
    // address template ("catchup-source") and the days kept ("catchup-days", or "timeshift"). An entry
    // without its own takes the list header's.
    std::optional<QString> catchup{};
    std::optional<QString> catchupSource{};
    std::optional<QString> catchupDays{};

    bool operator==(const M3uItem &) const = default;
};
Q_DECLARE_METATYPE(M3uItem)
