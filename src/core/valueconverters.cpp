/*
 * Converts loosely typed server JSON into Qt values and guards the parsing of whole answers. The
 * tolerant readers first pass through present(), which folds errors and nulls into one "no value"
 * case, and then choose by JSON type, using jsonText wherever a text form is needed. Overloads
 * taking a bare element wrap it and forward, so the rules exist once. The parse and require
 * functions are the strict side: they throw JsonError. Elements, objects and arrays are views into
 * the parser that made them and must not outlive it.
 */
#include "valueconverters.h"

#include "diagnostics.h"
#include "jsonerror.h"

#include <QLocale>
#include <cmath>
#include <limits>

using simdjson::dom::element;
using simdjson::dom::element_type;

namespace {

// The error check must come first, since value_unsafe() is only meaningful on success.
std::optional<element> present(const JsonValue &value) {
    if (value.error())
        return std::nullopt;
    element e = value.value_unsafe();
    if (e.type() == element_type::NULL_VALUE)
        return std::nullopt;
    return e;
}

// Copies the bytes, so the resulting text stays valid after the parser that owns the view is gone.
QString fromView(std::string_view view) {
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

// Drops the fraction toward zero: 7.9 gives 7 and -7.9 gives -7. NaN and the infinities give 0.
qint64 truncateToInt(double value) {
    if (!std::isfinite(value))
        return 0;
    // Saturated because converting an out-of-range real to an integer is undefined.
    constexpr double twoTo63 = 9223372036854775808.0;
    // Compared with 2^63 itself because the largest qint64, 2^63 - 1, has no exact double and
    // would round up to it.
    if (value >= twoTo63)
        return std::numeric_limits<qint64>::max();
    if (value <= -twoTo63)
        return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(value));
}

std::optional<double> parseReal(const QString &text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) // a NaN would be stored as NULL and break NOT NULL columns
        return std::nullopt;
    return value;
}

} // namespace

QString jsonText(const element &value) {
    switch (value.type()) {
    case element_type::STRING:
        // Returned without quotes or trimming; callers that need trimmed text do it themselves.
        return fromView(value.get_string().value_unsafe());
    case element_type::INT64:
        return QString::number(value.get_int64().value_unsafe());
    case element_type::UINT64:
        return QString::number(value.get_uint64().value_unsafe());
    case element_type::DOUBLE:
        // The shortest form that reads back as the same double, so 7.5 gives "7.5" without
        // trailing digits.
        return QString::number(value.get_double().value_unsafe(), 'g', QLocale::FloatingPointShortest);
    case element_type::BOOL:
        return value.get_bool().value_unsafe() ? QStringLiteral("true") : QStringLiteral("false");
    case element_type::NULL_VALUE:
        return QStringLiteral("null");
    case element_type::ARRAY:
    case element_type::OBJECT:
        break;
    }
    // Only arrays and objects get here; they are written as JSON without optional white space.
    return QString::fromStdString(simdjson::minify(value));
}

QString safeString(const JsonValue &value) {
    const auto e = present(value);
    // A null gives an empty text here, whereas jsonText alone would give the word "null".
    return e ? jsonText(*e).trimmed() : QString();
}

qint64 safeInt(const JsonValue &value) {
    const auto e = present(value);
    if (!e)
        return 0;
    switch (e->type()) {
    case element_type::INT64:
        return e->get_int64().value_unsafe();
    case element_type::UINT64: {
        const uint64_t v = e->get_uint64().value_unsafe();
        // Saturates instead of wrapping: 9223372036854775808 would otherwise turn negative.
        return v > uint64_t(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                : qint64(v);
    }
    case element_type::DOUBLE:
        return truncateToInt(e->get_double().value_unsafe());
    case element_type::STRING: {
        const QString text = jsonText(*e).trimmed();
        if (text.isEmpty())
            return 0;
        bool ok = false;
        const qint64 whole = text.toLongLong(&ok); // exact for long identifiers a double would round
        if (ok)
            return whole;
        // Reached by fractions, exponents and whole numbers too long for 64 bits: "12.9" gives 12,
        // "1e3" gives 1000 and "99999999999999999999" gives the largest qint64.
        const auto real = parseReal(text);
        return real ? truncateToInt(*real) : 0;
    }
    default: // booleans, lists and objects have no integer text form
        return 0;
    }
}

std::optional<double> safeDouble(const JsonValue &value) {
    const auto e = present(value);
    if (!e)
        return std::nullopt;
    QString text;
    switch (e->type()) {
    case element_type::DOUBLE:
        return e->get_double().value_unsafe();
    case element_type::INT64:
        return double(e->get_int64().value_unsafe());
    case element_type::UINT64:
        return double(e->get_uint64().value_unsafe());
    case element_type::STRING:
        text = jsonText(*e).trimmed();
        // An empty text counts as no value and returns before the diagnostic, which is kept for
        // texts that hold something unreadable.
        if (text.isEmpty())
            return std::nullopt;
        break;
    // Booleans, lists and objects have text forms that never parse as a number, so they end in the
    // diagnostic with no value.
    default:
        text = jsonText(*e);
        break;
    }
    if (const auto real = parseReal(text))
        return real;
    printDiagnostic(QStringLiteral("Double parsing error for value: \"%1\" - Invalid double").arg(text));
    return std::nullopt;
}

std::optional<QString> getFirstBackdropPath(const JsonValue &value) {
    const auto e = present(value);
    if (!e)
        return std::nullopt;
    if (e->type() == element_type::ARRAY) {
        simdjson::dom::array list = e->get_array().value_unsafe();
        if (list.size() == 0)
            return std::nullopt;
        // Only the first element counts: ["", "x"] gives no value, not "x".
        const QString first = safeString(list.at(0));
        return first.isEmpty() ? std::nullopt : std::optional<QString>(first);
    }
    if (e->type() == element_type::STRING) {
        const QString text = jsonText(*e).trimmed();
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    }
    return std::nullopt;
}

// The returned element points into the parser's memory. Keep the parser alive while using it, and
// do not parse another text with the same parser until done. Empty input is a parse error and
// throws.
simdjson::dom::element parseJson(simdjson::dom::parser &parser, const QByteArray &text) {
    element root;
    // The parser copies the text into a padded buffer of its own when needed.
    const auto error = parser.parse(text.constData(), size_t(text.size()), true).get(root);
    if (error)
        throw JsonError(QStringLiteral("Invalid JSON: ") + QString::fromUtf8(simdjson::error_message(error)));
    return root;
}

QString describeJsonType(const element &value) {
    switch (value.type()) {
    case element_type::ARRAY:
        return QStringLiteral("an array");
    case element_type::OBJECT:
        return QStringLiteral("an object");
    case element_type::STRING:
        return QStringLiteral("a text");
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE:
        return QStringLiteral("a number");
    case element_type::BOOL:
        return QStringLiteral("a boolean");
    case element_type::NULL_VALUE:
        return QStringLiteral("null");
    }
    return QStringLiteral("unknown");
}

// Checks the type before the unchecked access and names the actual type in the error. The object
// returned is still a view into the parser.
simdjson::dom::object requireObject(const element &value) {
    if (value.type() != element_type::OBJECT)
        throw JsonError(QStringLiteral("Expected a JSON object, got %1").arg(describeJsonType(value)));
    return value.get_object().value_unsafe();
}

simdjson::dom::array requireArray(const element &value) {
    if (value.type() != element_type::ARRAY)
        throw JsonError(QStringLiteral("Expected a JSON array, got %1").arg(describeJsonType(value)));
    return value.get_array().value_unsafe();
}

QString safeString(const element &value) {
    // The explicit JsonValue picks the other overload; passing the element itself would call this
    // function again without end. Copying an element copies a small handle, not the JSON beneath
    // it.
    return safeString(JsonValue(element(value)));
}
qint64 safeInt(const element &value) {
    return safeInt(JsonValue(element(value)));
}
std::optional<double> safeDouble(const element &value) {
    return safeDouble(JsonValue(element(value)));
}
std::optional<QString> getFirstBackdropPath(const element &value) {
    return getFirstBackdropPath(JsonValue(element(value)));
}

// Recurses through lists and objects and copies all texts, so the result does not depend on the
// parser.
QVariant jsonToVariant(const simdjson::dom::element &value) {
    using simdjson::dom::element_type;
    switch (value.type()) {
    case element_type::OBJECT: {
        QVariantMap map;
        const simdjson::dom::object object = value.get_object().value_unsafe();
        // The map sorts by key, so the server's order is lost, and a repeated key keeps its last
        // value.
        for (auto [key, item] : object)
            map.insert(QString::fromUtf8(key.data(), qsizetype(key.size())), jsonToVariant(item));
        return map;
    }
    case element_type::ARRAY: {
        QVariantList list;
        const simdjson::dom::array array = value.get_array().value_unsafe();
        for (simdjson::dom::element item : array)
            list.append(jsonToVariant(item));
        return list;
    }
    case element_type::STRING: {
        const std::string_view text = value.get_string().value_unsafe();
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    case element_type::INT64:
        // The cast fixes the stored type as qint64, whichever built-in type int64_t names on the
        // platform.
        return QVariant::fromValue(qint64(value.get_int64().value_unsafe()));
    case element_type::UINT64:
        return QVariant::fromValue(quint64(value.get_uint64().value_unsafe()));
    case element_type::DOUBLE:
        return value.get_double().value_unsafe();
    case element_type::BOOL:
        return value.get_bool().value_unsafe();
    case element_type::NULL_VALUE:
        break;
    }
    // Holds a typed null, so the variant is valid yet isNull(), unlike a default-constructed one,
    // which is invalid.
    return QVariant::fromValue(nullptr);
}
