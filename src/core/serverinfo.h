#pragma once

#include "jsonforward.h"

#include <QMetaType>
#include <QString>

// The server information reported with the account information.
struct ServerInfo {
    QString playlistId{};
    QString url{};
    QString port{};
    QString httpsPort{};
    QString serverProtocol{};
    QString rtmpPort{};
    QString timezone{};
    qint64 timestampNow = 0;
    QString timeNow{};

    bool operator==(const ServerInfo &) const = default;

    // Reads a server_info object; anything that is not an object reads as an empty one.
    static ServerInfo fromJson(const simdjson::dom::element &json, const QString &playlistId);
};
Q_DECLARE_METATYPE(ServerInfo)
