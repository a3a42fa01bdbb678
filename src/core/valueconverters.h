#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <simdjson.h>

// Tolerant conversions of server JSON values. Providers send numbers as text, text as numbers and
// nulls anywhere, so none of these ever fails: a missing key (an error result) and a JSON null both
// count as "no value".
using JsonValue = simdjson::simdjson_result<simdjson::dom::element>;

// "" for no value; a text trimmed; anything else as its text form, trimmed.
QString safeString(const JsonValue &value);
// 0 for no value or anything unparsable; real numbers and numeric texts truncated toward zero.
qint64 safeInt(const JsonValue &value);
// No value for no value, an empty text or an unparsable one (the last prints a diagnostic line).
std::optional<double> safeDouble(const JsonValue &value);
// The first address of a backdrop list, or a non-empty text; no value otherwise.
std::optional<QString> getFirstBackdropPath(const JsonValue &value);

// The same for a value at hand (an array element, say).
QString safeString(const simdjson::dom::element &value);
qint64 safeInt(const simdjson::dom::element &value);
std::optional<double> safeDouble(const simdjson::dom::element &value);
std::optional<QString> getFirstBackdropPath(const simdjson::dom::element &value);

// The text form of any JSON value: texts as they are, everything else as compact JSON.
QString jsonText(const simdjson::dom::element &value);

// Any JSON value as plain Qt values (objects as QVariantMap, null as nullptr), for detail answers
// shown as they come.
QVariant jsonToVariant(const simdjson::dom::element &value);

// Parsing a whole answer. Failures throw JsonError with a short reason.
simdjson::dom::element parseJson(simdjson::dom::parser &parser, const QByteArray &text);
simdjson::dom::object requireObject(const simdjson::dom::element &value);
simdjson::dom::array requireArray(const simdjson::dom::element &value);

// Every element of an answer that must be a JSON array, each made into a record by `fromElement`.
template <typename Record, typename FromElement>
QList<Record> recordsFromJsonArray(const QByteArray &text, FromElement fromElement) {
    simdjson::dom::parser parser;
    const simdjson::dom::array array = requireArray(parseJson(parser, text));
    QList<Record> result;
    result.reserve(qsizetype(array.size()));
    for (simdjson::dom::element element : array)
        result << fromElement(element);
    return result;
}
// A name for the JSON type of a value, for error messages ("an object", "a text", ...).
QString describeJsonType(const simdjson::dom::element &value);
