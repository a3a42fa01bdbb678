#pragma once

#include "jsonforward.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

// A film of an Xtream playlist.
struct VodStream {
    QString streamId{};
    QString name{};
    QString streamIcon{};
    QString categoryId{};
    QString rating{};
    double rating5based = 0;
    QString containerExtension{};
    QString playlistId{};
    std::optional<QDateTime> createdAt; // set by the store when the film first appears
    std::optional<QDateTime> added;     // when the provider added it (its "added" field), when given
    std::optional<QString> youtubeTrailer{};
    std::optional<QString> genre{};

    bool operator==(const VodStream &) const = default;

    // When the user's provider added the film; the store time for films stored without it.
    QDateTime addedOrStored() const;

    // One element of the film list; throws JsonError when it is not an object.
    static VodStream fromJson(const simdjson::dom::element &json, const QString &playlistId);
    // The whole get_vod_streams answer (a JSON array); throws JsonError for anything else.
    static QList<VodStream> listFromJson(const QByteArray &text, const QString &playlistId);
};
Q_DECLARE_METATYPE(VodStream)
