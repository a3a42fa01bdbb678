#pragma once

#include "jsonforward.h"
#include "serverinfo.h"
#include "userinfo.h"

#include <QByteArray>
#include <QMetaType>

// The answer to the Xtream account request.
struct ApiResponse {
    UserInfo userInfo{};
    ServerInfo serverInfo{};

    bool operator==(const ApiResponse &) const = default;

    // The answer must be an object; a missing or non-object user_info or server_info reads as empty.
    static ApiResponse fromJson(const simdjson::dom::element &json, const QString &playlistId);
    // The whole account answer text; throws JsonError when it is not JSON or not an object.
    static ApiResponse fromJsonText(const QByteArray &text, const QString &playlistId);
};
Q_DECLARE_METATYPE(ApiResponse)
