#pragma once

#include "jsonforward.h"

#include <QList>
#include <QMetaType>
#include <QString>

// A live channel of an Xtream playlist.
struct LiveStream {
    QString streamId{};
    QString name{};
    QString streamIcon{};
    QString categoryId{};
    QString epgChannelId{};
    QString playlistId{};
    // The panel keeps past programmes of this channel for tvArchiveDuration days (0 when unknown).
    bool tvArchive = false;
    int tvArchiveDuration = 0;

    bool operator==(const LiveStream &) const = default;

    // One element of the live channel list; throws JsonError when it is not an object.
    static LiveStream fromJson(const simdjson::dom::element &json, const QString &playlistId);
    // The whole get_live_streams answer (a JSON array); throws JsonError for anything else.
    static QList<LiveStream> listFromJson(const QByteArray &text, const QString &playlistId);
};
Q_DECLARE_METATYPE(LiveStream)
