#pragma once

#include "core/contentitem.h"

#include <QDateTime>
#include <QVariantMap>
#include <optional>

// What a content card shows besides the picture: the rating badge and the "New" badge of series.
namespace ContentCardInfo {
// The rating text of the series or film record, "," read as "."; none when absent, unreadable or <= 0.
std::optional<double> parseRating(const ContentItem &item);
// "7.5" for a fractional rating, "8" for a whole one.
QString ratingLabel(double rating);
// A series released at most 15 whole days ago (or in the future); an unreadable date is not new.
bool isNewSeries(const ContentItem &item, const QDateTime &now = QDateTime::currentDateTime());
// Reads an ISO 8601 date or date-time; invalid when it does not read.
QDateTime parseIsoDate(const QString &text);
// The card's data for QML.
QVariantMap toVariant(const ContentItem &item);
} // namespace ContentCardInfo
