/*
 * Turns raw provider values and watch records into the texts, numbers and yes-or-no answers that
 * the pages show. The functions hold no changing state and mostly report unusable input as an
 * empty optional, an empty string or false. Film answers go through filmDetails first; the map it
 * returns is what filmDurationSeconds, filmBackdrop and filmRelease look their keys up in.
 * canResume builds on progress in the same way, and the text lookups share nonEmptyText.
 */
#include "detailrules.h"

#include "contentcardinfo.h"

#include <QLocale>
#include <QRegularExpression>

namespace DetailRules {

// Part seconds are cut off and negative durations count as zero. 3,725,000 ms is 3725 s: 1 hour,
// 62 % 60 = 2 minutes and 5 seconds, so "01:02:05". Two digits is a minimum width, so 100 hours
// keeps all three.
QString _formatDuration(std::chrono::milliseconds duration) {
    const qint64 totalSeconds = std::max<qint64>(0, duration.count() / 1000);
    const qint64 hours = totalSeconds / 3600;
    const QString minutesSeconds = QStringLiteral("%1:%2")
                                       .arg(totalSeconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                       .arg(totalSeconds % 60, 2, 10, QLatin1Char('0'));
    if (hours == 0)
        return minutesSeconds;
    return QStringLiteral("%1:").arg(hours, 2, 10, QLatin1Char('0')) + minutesSeconds;
}

QString filmRatingText(const VodStream &stream) {
    bool ok = false;
    const double rating = stream.rating.trimmed().toDouble(&ok);
    if (ok && rating > 0)
        return ContentCardInfo::ratingLabel(rating) + QStringLiteral("/10");
    if (stream.rating5based > 0)
        return ContentCardInfo::ratingLabel(stream.rating5based) + QStringLiteral("/5");
    return {};
}

std::optional<double> progress(const std::optional<WatchHistory> &history) {
    if (!history || !history->watchDuration || !history->totalDuration ||
        history->totalDuration->count() <= 0)
        return std::nullopt;
    // A position past the end, such as 110 of 100 minutes, is cut to 1.0.
    const double ratio = std::clamp(
        double(history->watchDuration->count()) / double(history->totalDuration->count()), 0.0, 1.0);
    if (ratio <= 0)
        return std::nullopt;
    return ratio;
}

bool canResume(const std::optional<WatchHistory> &history) {
    const auto value = progress(history);
    // A value from progress proves that history is set, so the dereference after it is valid. Both
    // limits are exclusive: 60 s of 7200 s is about 0.008 and starts over, as does 7100 s at about
    // 0.986.
    return value && *value > 0.01 && *value < 0.98 && history->totalDuration;
}

// An "info" that is missing or is not a map, such as a list, gives back the whole answer.
QVariantMap filmDetails(const QVariantMap &answer) {
    const QVariant info = answer.value(QStringLiteral("info"));
    if (info.typeId() == QMetaType::QVariantMap)
        return info.toMap();
    return answer;
}

namespace {
// The stored type decides, with no conversion: the text "120" and a double both give none, though
// QVariant could convert them.
std::optional<qint64> integerValue(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toLongLong();
    case QMetaType::ULongLong:
        // Capped before the cast, since a value above the signed maximum would otherwise turn
        // negative.
        return qint64(std::min<quint64>(value.toULongLong(), quint64(std::numeric_limits<qint64>::max())));
    default:
        return std::nullopt;
    }
}
} // namespace

std::optional<qint64> filmDurationSeconds(const QVariantMap &details) {
    // Tests for presence, not for a value above zero: an integer "duration" of 0 is returned and
    // "duration_secs" is not read.
    if (const auto seconds = integerValue(details.value(QStringLiteral("duration"))))
        return seconds;
    return integerValue(details.value(QStringLiteral("duration_secs")));
}

// Trimming serves only the blank test; the text comes back with its outer spaces. Numbers give
// none.
std::optional<QString> nonEmptyText(const QVariantMap &details, const QString &key) {
    const QVariant value = details.value(key);
    if (value.typeId() != QMetaType::QString || value.toString().trimmed().isEmpty())
        return std::nullopt;
    return value.toString();
}

std::optional<QString> filmBackdrop(const QVariantMap &details) {
    const QVariant value = details.value(QStringLiteral("backdrop_path"));
    if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        if (!list.isEmpty() && list.first().typeId() == QMetaType::QString &&
            !list.first().toString().isEmpty())
            return list.first().toString();
        // Just the first entry of a list is considered; if it is unusable, later ones are not
        // tried.
        return std::nullopt;
    }
    return nonEmptyText(details, QStringLiteral("backdrop_path"));
}

std::optional<QString> filmRelease(const QVariantMap &details) {
    // The first key that carries a value decides; a null counts as absent.
    for (const char *key : {"releaseDate", "release_date", "year"}) {
        // An empty "releaseDate" text is not null, so it ends the search with none even when
        // "year" is filled.
        if (!details.value(QLatin1String(key)).isNull())
            return nonEmptyText(details, QLatin1String(key));
    }
    return std::nullopt;
}

bool isNewEpisode(const std::optional<QString> &added, const std::optional<QString> &releaseDate,
                  const QDateTime &now) {
    const QString text = (added && !added->isEmpty() ? *added : releaseDate.value_or(QString())).trimmed();
    if (text.isEmpty())
        return false;
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    QDateTime when;
    // Ten digits such as 1700000000 are seconds and 1700000000000 is the same instant in
    // milliseconds. Digits too long for 64 bits fail the conversion and count as not new.
    if (digits.match(text).hasMatch()) {
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        if (!ok)
            return false;
        when =
            text.size() > 10 ? QDateTime::fromMSecsSinceEpoch(value) : QDateTime::fromSecsSinceEpoch(value);
    } else {
        when = ContentCardInfo::parseIsoDate(text);
    }
    if (!when.isValid())
        return false;
    // Division truncates toward zero, so an episode 15 days and 23 hours old gives 15 and is still
    // new, while a full 16 days is not. A future date gives a negative count.
    const qint64 days = when.msecsTo(now) / 86'400'000LL;
    return days >= -2 && days <= 15;
}

QUrl trailerUrl(const std::optional<QString> &youtubeId, const QString &searchQuery) {
    // Every reserved character of the value encoded, spaces as %20, so it stays one parameter.
    if (youtubeId && !youtubeId->trimmed().isEmpty())
        return QUrl::fromEncoded("https://www.youtube.com/watch?v=" +
                                 QUrl::toPercentEncoding(youtubeId->trimmed()));
    return QUrl::fromEncoded("https://www.youtube.com/results?search_query=" +
                             QUrl::toPercentEncoding(searchQuery));
}

QString longDate(const QDate &date, const QString &languageCode) {
    const QLocale locale(languageCode);
    QString format = locale.dateFormat(QLocale::LongFormat);
    // The long form names the weekday; the page shows day, month and year only.
    static const QRegularExpression weekday(QStringLiteral("\\s*dddd[,،]?\\s*"));
    // Takes the separator along with the weekday: "dddd, MMMM d, yyyy" becomes "MMMM d, yyyy",
    // with no leading comma or space.
    format.replace(weekday, QString());
    return locale.toString(date, format.trimmed());
}

} // namespace DetailRules
