/*
 * Derives what a card displays from a content item: toVariant collects the item's own fields,
 * image candidates and guide keys, and adds the rating text and the "New" flag worked out by the
 * helpers above it. Absent or unreadable values lead to an empty text or false, never to an
 * exception raised here. The date reader also serves the category page's sort by release date.
 */
#include "contentcardinfo.h"

#include "guide/guidesources.h"

#include "imageurl.h"

namespace ContentCardInfo {

std::optional<double> parseRating(const ContentItem &item) {
    std::optional<QString> text;
    if (item.contentType() == ContentType::series) {
        if (item.seriesStream())
            text = item.seriesStream()->rating;
    } else if (item.vodStream()) {
        text = item.vodStream()->rating;
    }
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = QString(*text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // rejected along with zero and negative values.
    if (!ok || !(value > 0))
        return std::nullopt;
    return value;
}

QString ratingLabel(double rating) {
    // A value that survives the trip through an integer is whole: 8.0 gives "8". Others are
    // rounded to one decimal, so 7.96 gives "8.0".
    if (rating == double(qint64(rating)))
        return QString::number(qint64(rating));
    return QString::number(rating, 'f', 1);
}

QDateTime parseIsoDate(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QDateTime dt = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!dt.isValid()) {
        // The last attempt reads a date alone and takes the start of that day in local time.
        const QDate date = QDate::fromString(trimmed, Qt::ISODate);
        if (date.isValid())
            dt = date.startOfDay();
    }
    return dt;
}

bool isNewSeries(const ContentItem &item, const QDateTime &now) {
    if (item.contentType() != ContentType::series || !item.seriesStream() ||
        !item.seriesStream()->releaseDate)
        return false;
    const QDateTime released = parseIsoDate(*item.seriesStream()->releaseDate);
    if (!released.isValid())
        return false;
    // Integer division drops the part day: 15 days and 23 hours count as 15 and are still new, 16
    // full days are not. A future release gives zero or a negative number and passes.
    return released.msecsTo(now) / 86'400'000LL <= 15;
}

QVariantMap toVariant(const ContentItem &item) {
    const auto rating = parseRating(item);
    return {
        {QStringLiteral("id"), item.id()},
        {QStringLiteral("name"), item.name()},
        {QStringLiteral("imagePath"), item.imagePath()},
        {QStringLiteral("imageCandidates"), ImageUrl::resolveWebImageUrlCandidates(item.imagePath())},
        {QStringLiteral("contentType"), int(item.contentType())},
        {QStringLiteral("ratingText"), rating ? ratingLabel(*rating) : QString()},
        {QStringLiteral("isNew"), isNewSeries(item)},
        // What the programme guide knows the channel by; empty for films and series.
        {QStringLiteral("guideKeys"),
         item.contentType() == ContentType::liveStream ? guidesources::keysOf(item) : QStringList()},
    };
}

} // namespace ContentCardInfo
