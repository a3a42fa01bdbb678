#pragma once

#include <QString>
#include <QUrl>

// What the media session shows and keeps for one queued item. The player builds one per queue
// entry; url and startPositionMs let it reopen the entry, durationMs is 0 until the player knows it.
struct MediaSessionEntry {
    QString id, title, album, artist;
    QUrl artUri;
    bool playable = true;
    QString url; // carries credentials: never print it
    qint64 startPositionMs = 0;
    qint64 durationMs = 0;

    bool operator==(const MediaSessionEntry &) const = default;
};
