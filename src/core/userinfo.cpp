/*
 * Reads the account details of a playlist, keeping nearly all values as trimmed text whether the
 * server sent numbers or texts. A value that is not an object gives a record with only playlistId
 * set, so callers need no error path for it. The output formats go through their own reader, which
 * accepts a list or a delimited text and gives the same kind of list for both.
 */
#include "userinfo.h"

#include "valueconverters.h"

#include <QRegularExpression>

UserInfo UserInfo::fromJson(const simdjson::dom::element &json, const QString &playlistId) {
    UserInfo u;
    u.playlistId = playlistId.trimmed();
    // An empty PHP array arrives as [] where an object is expected: both mean "nothing known".
    if (json.type() != simdjson::dom::element_type::OBJECT)
        return u;
    const simdjson::dom::object object = json.get_object().value_unsafe();
    u.username = safeString(object["username"]);
    u.password = safeString(object["password"]);
    u.message = safeString(object["message"]);
    u.auth = safeInt(object["auth"]);
    u.status = safeString(object["status"]);
    u.expDate = safeString(object["exp_date"]);
    u.isTrial = safeString(object["is_trial"]);
    u.activeCons = safeString(object["active_cons"]);
    u.createdAt = safeString(object["created_at"]);
    u.maxConnections = safeString(object["max_connections"]);
    simdjson::dom::element formats;
    if (!object["allowed_output_formats"].get(formats))
        u.allowedOutputFormats = allowedOutputFormatsFromJson(formats);
    return u;
}

QStringList UserInfo::allowedOutputFormatsFromJson(const simdjson::dom::element &value) {
    QStringList formats;
    if (value.type() == simdjson::dom::element_type::ARRAY) {
        const simdjson::dom::array list = value.get_array().value_unsafe();
        for (simdjson::dom::element element : list) {
            const QString format = safeString(element);
            // Null elements read as empty text, so they are dropped here along with blank ones.
            if (!format.isEmpty())
                formats << format;
        }
    } else if (value.type() == simdjson::dom::element_type::STRING) {
        // Static, so the pattern is built once. "ts, m3u8|" splits into "ts", "m3u8" and an empty
        // last piece, which the check below removes.
        static const QRegularExpression separators(QStringLiteral("[\\s,|]+"));
        for (const QString &piece : jsonText(value).split(separators)) {
            const QString format = piece.trimmed();
            if (!format.isEmpty())
                formats << format;
        }
    }
    return formats;
}
