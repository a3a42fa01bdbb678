#include "vodstream.h"

#include "valueconverters.h"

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
    s.playlistId = playlistId.trimmed();
    return s;
}

QList<VodStream> VodStream::listFromJson(const QByteArray &text, const QString &playlistId) {
    simdjson::dom::parser parser;
    const simdjson::dom::array array = requireArray(parseJson(parser, text));
    const QString owner = playlistId.trimmed();
    QList<VodStream> result;
    result.reserve(qsizetype(array.size()));
    for (simdjson::dom::element element : array)
        result << fromJson(element, owner);
    return result;
}
