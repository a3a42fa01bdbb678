/*
 * Turns the provider's film list into VodStream values: listFromJson hands each array element to
 * fromJson with the owning playlist's id, and fromJson copies the fields one by one. The
 * provider's date is checked here; the store's date stays unset until something else fills it, and
 * addedOrStored chooses between them.
 */
#include "vodstream.h"

#include "valueconverters.h"


namespace {
// The provider's "added" is a Unix time, usually text of seconds; a longer number is milliseconds.
std::optional<QDateTime> providerTime(const QString &text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
    // Told apart by length: "1700000000" has 10 characters and counts as seconds, "1700000000000"
    // has 13 and counts as milliseconds.
    return text.size() > 10 ? QDateTime::fromMSecsSinceEpoch(value, Qt::UTC)
                            : QDateTime::fromSecsSinceEpoch(value, Qt::UTC);
}
} // namespace

QDateTime VodStream::addedOrStored() const {
    if (added && added->isValid())
        return *added;
    // With neither date the result is an invalid QDateTime, which callers must check for.
    return createdAt.value_or(QDateTime());
}

VodStream VodStream::fromJson(const simdjson::dom::element &json, const QString &playlistId) {
    const simdjson::dom::object object = requireObject(json);
    VodStream s;
    s.streamId = safeString(object["stream_id"]);
    s.name = safeString(object["name"]);
    s.streamIcon = safeString(object["stream_icon"]);
    s.categoryId = safeString(object["category_id"]);
    s.rating = safeString(object["rating"]);
    s.rating5based = safeDouble(object["rating_5based"]).value_or(0);
    s.containerExtension = safeString(object["container_extension"]);
    s.youtubeTrailer = safeString(object["youtube_trailer"]);
    s.genre = safeString(object["genre"]);
    s.added = providerTime(safeString(object["added"]));
    s.playlistId = playlistId.trimmed();
    return s;
}

QList<VodStream> VodStream::listFromJson(const QByteArray &text, const QString &playlistId) {
    const QString owner = playlistId.trimmed();
    return recordsFromJsonArray<VodStream>(text, [&owner](const simdjson::dom::element &element) {
        return fromJson(element, owner);
    });
}
