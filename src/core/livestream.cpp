/*
 * Turns the JSON list of live channels into records: the whole text is parsed as an array and
 * fromJson reads one element at a time. A missing key leaves an empty text or zero, while an
 * element that is not an object throws and ends the whole list.
 */
#include "livestream.h"

#include "valueconverters.h"

#include <algorithm>
#include <limits>

namespace {
// Panels send the archive fields as numbers or as texts; anything else, or a negative value, means none.
int nonNegativeInt(const JsonValue &value) {
    // Clamped as 64 bits before narrowing, so 5000000000 gives 2147483647 and -3 gives 0.
    return int(std::clamp<qint64>(safeInt(value), 0, std::numeric_limits<int>::max()));
}
} // namespace

LiveStream LiveStream::fromJson(const simdjson::dom::element &json, const QString &playlistId) {
    const simdjson::dom::object object = requireObject(json);
    LiveStream s;
    s.streamId = safeString(object["stream_id"]);
    s.name = safeString(object["name"]);
    s.streamIcon = safeString(object["stream_icon"]);
    s.categoryId = safeString(object["category_id"]);
    s.epgChannelId = safeString(object["epg_channel_id"]);
    s.playlistId = playlistId.trimmed();
    s.tvArchive = nonNegativeInt(object["tv_archive"]) > 0;
    s.tvArchiveDuration = nonNegativeInt(object["tv_archive_duration"]);
    return s;
}

QList<LiveStream> LiveStream::listFromJson(const QByteArray &text, const QString &playlistId) {
    const QString owner = playlistId.trimmed();
    return recordsFromJsonArray<LiveStream>(text, [&owner](const simdjson::dom::element &element) {
        return fromJson(element, owner);
    });
}
