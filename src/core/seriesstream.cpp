/*
 * Reads series records from server JSON and converts their backdrop lists to and from the single
 * text kept in storage. The list reader parses the whole answer and hands each element to
 * fromJson, where one non-object element throws and abandons the list. Backdrops have two readers,
 * because the server's value is a parsed element of varying type while the stored one is text in
 * either of two formats. Only the JSON format is written.
 */
#include "seriesstream.h"

#include "valueconverters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

SeriesStream SeriesStream::fromJson(const simdjson::dom::element &json, const QString &playlistId) {
    const simdjson::dom::object object = requireObject(json);
    SeriesStream s;
    s.playlistId = playlistId.trimmed();
    s.seriesId = safeString(object["series_id"]);
    s.name = safeString(object["name"]);
    s.cover = safeString(object["cover"]);
    s.plot = safeString(object["plot"]);
    s.cast = safeString(object["cast"]);
    s.director = safeString(object["director"]);
    s.genre = safeString(object["genre"]);
    s.releaseDate = safeString(object["releaseDate"]);
    s.lastModified = safeString(object["last_modified"]);
    s.rating = safeString(object["rating"]);
    // An absent or unreadable rating becomes 0 here, so the optional is set after fromJson.
    s.rating5based = safeDouble(object["rating_5based"]).value_or(0);
    s.youtubeTrailer = safeString(object["youtube_trailer"]);
    s.episodeRunTime = safeString(object["episode_run_time"]);
    s.categoryId = safeString(object["category_id"]);
    simdjson::dom::element backdrop;
    // get() returns an error code, so the negation means the key was found; otherwise backdropPath
    // stays empty.
    if (!object["backdrop_path"].get(backdrop))
        s.backdropPath = backdropPathFromJson(backdrop);
    return s;
}

QList<SeriesStream> SeriesStream::listFromJson(const QByteArray &text, const QString &playlistId) {
    const QString owner = playlistId.trimmed();
    return recordsFromJsonArray<SeriesStream>(text, [&owner](const simdjson::dom::element &element) {
        return fromJson(element, owner);
    });
}

QStringList SeriesStream::backdropPathFromJson(const simdjson::dom::element &value) {
    QStringList paths;
    if (value.type() == simdjson::dom::element_type::ARRAY) {
        const simdjson::dom::array list = value.get_array().value_unsafe();
        // Null elements become empty texts and still take a place, so a list of three gives three
        // paths.
        for (simdjson::dom::element element : list)
            paths << safeString(element);
    } else if (value.type() == simdjson::dom::element_type::STRING) {
        const QString text = safeString(value);
        if (!text.isEmpty())
            paths << text;
    }
    return paths;
}

QStringList SeriesStream::backdropPathFromStored(const std::optional<QString> &stored) {
    if (!stored || stored->isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8(), &error);
    if (error.error == QJsonParseError::NoError) {
        QStringList paths;
        // A stored object parses without error yet gives no paths; it must not reach the comma
        // split below, which would cut up its JSON text.
        if (!document.isArray())
            return paths;
        // Elements that are not texts take their JSON form: [1.5,null,true] gives "1.5", "null"
        // and "true".
        for (const QJsonValue &element : document.array()) {
            if (element.isString())
                paths << element.toString();
            else if (element.isNull())
                paths << QStringLiteral("null");
            else if (element.isBool())
                paths << (element.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
            else if (element.isDouble())
                paths << QString::number(element.toDouble(), 'g', QLocale::FloatingPointShortest);
            else // nested lists and objects keep their JSON text
                paths << QString::fromUtf8(
                    element.isArray() ? QJsonDocument(element.toArray()).toJson(QJsonDocument::Compact)
                                      : QJsonDocument(element.toObject()).toJson(QJsonDocument::Compact));
        }
        return paths;
    }
    // Not JSON: rows of old versions held the addresses separated by commas.
    QStringList paths;
    // Trimming only decides whether a piece is blank; kept pieces hold their own white space, so
    // "a,, b" gives "a" and " b".
    for (const QString &piece : stored->split(QLatin1Char(',')))
        if (!piece.trimmed().isEmpty())
            paths << piece;
    return paths;
}

QString SeriesStream::backdropPathToStored(const QStringList &paths) {
    if (paths.isEmpty())
        return QString(QLatin1String(""));
    // JSON quoting keeps a comma inside an address from splitting it: the single path "a,b" is
    // read back as one path.
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(paths)).toJson(QJsonDocument::Compact));
}
