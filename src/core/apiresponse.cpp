/*
 * Turns the account answer into user and server records that both carry the playlist id; the text
 * form parses first, then hands over the root element.
 */
#include "apiresponse.h"

#include "valueconverters.h"

ApiResponse ApiResponse::fromJson(const simdjson::dom::element &json, const QString &playlistId) {
    const simdjson::dom::object object = requireObject(json);
    ApiResponse response;
    simdjson::dom::element part;
    // get() returns an error code that is zero on success, so the negated test means the key was
    // found.
    if (!object["user_info"].get(part))
        response.userInfo = UserInfo::fromJson(part, playlistId);
    else
        response.userInfo.playlistId = playlistId.trimmed();
    if (!object["server_info"].get(part))
        response.serverInfo = ServerInfo::fromJson(part, playlistId);
    else
        response.serverInfo.playlistId = playlistId.trimmed();
    return response;
}

ApiResponse ApiResponse::fromJsonText(const QByteArray &text, const QString &playlistId) {
    simdjson::dom::parser parser;
    return fromJson(parseJson(parser, text), playlistId);
}
