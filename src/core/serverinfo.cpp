/*
 * Reads the server details into text fields, apart from the integer timestamp, and never throws
 * for a wrong JSON type: the caller then gets a record with only playlistId filled.
 */
#include "serverinfo.h"

#include "valueconverters.h"

ServerInfo ServerInfo::fromJson(const simdjson::dom::element &json, const QString &playlistId) {
    ServerInfo s;
    s.playlistId = playlistId.trimmed();
    if (json.type() != simdjson::dom::element_type::OBJECT) // [] for an empty PHP array
        return s;
    // The type check above is what makes the unchecked access valid.
    const simdjson::dom::object object = json.get_object().value_unsafe();
    s.url = safeString(object["url"]);
    s.port = safeString(object["port"]);
    s.httpsPort = safeString(object["https_port"]);
    s.serverProtocol = safeString(object["server_protocol"]);
    s.rtmpPort = safeString(object["rtmp_port"]);
    s.timezone = safeString(object["timezone"]);
    s.timestampNow = safeInt(object["timestamp_now"]);
    s.timeNow = safeString(object["time_now"]);
    return s;
}
