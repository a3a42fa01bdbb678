#include "shortepg.h"

#include "core/jsonerror.h"
#include "core/valueconverters.h"

#include <QDateTime>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <limits>

using simdjson::dom::element;
using simdjson::dom::element_type;

namespace {
std::optional<qint64> positive(qint64 value) {
    return value > 0 ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<qint64> timeOf(const element &value) {
    switch (value.type()) {
    case element_type::INT64:
        return positive(value.get_int64().value_unsafe());
    case element_type::UINT64: {
        const std::uint64_t number = value.get_uint64().value_unsafe();
        return number <= std::uint64_t(std::numeric_limits<qint64>::max()) ? positive(qint64(number))
                                                                           : std::nullopt;
    }
    case element_type::DOUBLE: {
        const double number = value.get_double().value_unsafe();
        return std::isfinite(number) && std::abs(number) < 1e15 ? positive(qint64(number)) : std::nullopt;
    }
    case element_type::STRING:
        return shortEpgTime(QString::fromUtf8(value.get_string().value_unsafe()));
    default:
        return std::nullopt;
    }
}

// The first of the fields that holds a readable time.
std::optional<qint64> firstTime(const simdjson::dom::object &entry,
                                std::initializer_list<const char *> keys) {
    for (const char *key : keys) {
        element value;
        if (entry[key].get(value) == simdjson::SUCCESS) {
            if (const auto time = timeOf(value))
                return time;
        }
    }
    return std::nullopt;
}

QString textOf(const simdjson::dom::object &entry, const char *key) {
    std::string_view text;
    if (entry[key].get_string().get(text) != simdjson::SUCCESS)
        return {};
    return shortEpgText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

std::optional<EpgProgramme> programmeOf(const element &value, const QString &channelId) {
    simdjson::dom::object entry;
    if (value.get_object().get(entry) != simdjson::SUCCESS)
        return std::nullopt;
    // The epoch fields are exact; the texts are in a zone the answer does not name.
    const auto start = firstTime(entry, {"start_timestamp", "start"});
    if (!start)
        return std::nullopt;
    EpgProgramme programme;
    programme.channelId = channelId;
    programme.start = *start;
    // "end" is a date text on some panels and epoch seconds as text on others.
    const auto stop = firstTime(entry, {"stop_timestamp", "end", "stop"});
    if (stop && *stop > *start)
        programme.stop = stop;
    programme.title = textOf(entry, "title");
    programme.description = textOf(entry, "description");
    return programme;
}
} // namespace

std::optional<qint64> shortEpgTime(QStringView text) {
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool numeric = false;
    const qint64 seconds = text.toLongLong(&numeric);
    if (numeric)
        return positive(seconds);
    const double real = text.toDouble(&numeric);
    if (numeric)
        return std::isfinite(real) && std::abs(real) < 1e15 ? positive(qint64(real)) : std::nullopt;
    // Read as UTC: panels write these in their own zone without naming it, and the captures we hold
    // match their epoch fields in UTC. Date and time apart, so no zone's gap can shift them.
    if (text.size() < 16 || (text[10] != u' ' && text[10] != u'T'))
        return std::nullopt;
    const QDate date = QDate::fromString(text.left(10).toString(), QStringLiteral("yyyy-MM-dd"));
    const QStringView clock = text.mid(11);
    const QTime time = QTime::fromString(clock.toString(), clock.size() == 5 ? QStringLiteral("HH:mm")
                                                                             : QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return positive(QDateTime(date, time, Qt::UTC).toSecsSinceEpoch());
}

QString shortEpgText(QStringView field) {
    const QString trimmed = field.trimmed().toString();
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(trimmed.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Panels encode with PHP's base64_encode, which always pads to whole groups of four. A plain word
    // such as "News" is valid base64 too, but rarely of valid UTF-8.
    if (!decoded || trimmed.isEmpty() || trimmed.size() % 4 != 0)
        return trimmed;
    QStringDecoder toUtf16(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = toUtf16(*decoded);
    if (toUtf16.hasError())
        return trimmed;
    // Control characters other than line breaks and tabs mean the text was not base64 after all.
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && c != u'\n' && c != u'\r' && c != u'\t')
            return trimmed;
    }
    return text.trimmed();
}

QList<EpgProgramme> shortEpgFromJson(const QByteArray &answer, const QString &channelId, QString *error) {
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return QList<EpgProgramme>();
    };
    if (error)
        error->clear();
    simdjson::dom::parser parser;
    element root;
    try {
        root = parseJson(parser, answer);
    } catch (const JsonError &e) {
        return fail(e.message());
    }
    // A panel with nothing to say may send PHP's empty array for the whole answer.
    simdjson::dom::array emptyAnswer;
    if (root.get_array().get(emptyAnswer) == simdjson::SUCCESS && emptyAnswer.size() == 0)
        return {};
    simdjson::dom::object object;
    if (root.get_object().get(object) != simdjson::SUCCESS)
        return fail(QStringLiteral("The guide answer is %1, not an object").arg(describeJsonType(root)));
    element listings;
    if (object["epg_listings"].get(listings) != simdjson::SUCCESS)
        return fail(QStringLiteral("The guide answer has no epg_listings"));

    QList<EpgProgramme> programmes;
    const auto take = [&](const element &value) {
        if (auto programme = programmeOf(value, channelId))
            programmes << std::move(*programme);
    };
    simdjson::dom::array entries;
    simdjson::dom::object keyedEntries;
    if (listings.get_array().get(entries) == simdjson::SUCCESS) {
        for (const element value : entries)
            take(value);
    } else if (listings.get_object().get(keyedEntries) == simdjson::SUCCESS) {
        // A PHP array whose keys are not 0..n-1 (a filtered list) is encoded as an object.
        for (const auto field : keyedEntries)
            take(field.value);
    } else if (!listings.is_null()) {
        return fail(QStringLiteral("The guide answer's epg_listings is %1").arg(describeJsonType(listings)));
    }
    std::stable_sort(programmes.begin(), programmes.end(),
                     [](const EpgProgramme &a, const EpgProgramme &b) { return a.start < b.start; });
    return programmes;
}
