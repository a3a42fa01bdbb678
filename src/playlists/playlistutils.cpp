#include "playlistutils.h"

QString PlaylistUtils::formatDate(const QDateTime &date, const QDateTime &now) {
    // Whole days elapsed, truncated toward zero (a date in the future gives a negative count).
    const qint64 micros = date.msecsTo(now) * 1000;
    const qint64 days = micros / 86'400'000'000LL;
    if (days == 0)
        return qtTrId("today");
    if (days == 1)
        return qtTrId("yesterday");
    if (days < 7)
        return qtTrId("days_ago").arg(days);
    const QDate local = date.toLocalTime().date();
    return QStringLiteral("%1.%2.%3").arg(local.day()).arg(local.month()).arg(local.year());
}
