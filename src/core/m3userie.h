#pragma once

#include <QMetaType>
#include <QString>
#include <optional>

// A series recognised among the entries of an M3U playlist.
struct M3uSerie {
    QString playlistId{};
    QString seriesId{};
    QString name{};
    std::optional<QString> categoryId{};
    std::optional<QString> cover{};

    bool operator==(const M3uSerie &) const = default;
};
Q_DECLARE_METATYPE(M3uSerie)
