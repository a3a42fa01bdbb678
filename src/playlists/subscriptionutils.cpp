#include "subscriptionutils.h"


const QColor SubscriptionUtils::green = QColor(0x4C, 0xAF, 0x50);
const QColor SubscriptionUtils::orange = QColor(0xFF, 0x98, 0x00);
const QColor SubscriptionUtils::red = QColor(0xF4, 0x43, 0x36);
const QColor SubscriptionUtils::grey = QColor(0x9E, 0x9E, 0x9E);

namespace {
// Whole days left (toward zero, plus one), or none for a missing or unreadable date.
std::optional<qint64> remainingDayCount(const std::optional<QString> &expDate, const QDateTime &now) {
    if (!expDate)
        return std::nullopt;
    bool ok = false;
    const qint64 seconds = expDate->trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return now.msecsTo(QDateTime::fromSecsSinceEpoch(seconds)) / 86'400'000LL + 1;
}
} // namespace

QString SubscriptionUtils::getRemainingDays(const std::optional<QString> &expDate, const QDateTime &now) {
    const std::optional<qint64> remaining = remainingDayCount(expDate, now);
    if (!remaining)
        return qtTrId("not_found_in_category");
    if (*remaining <= 0)
        return qtTrId("expired");
    return qtTrId("remaining_day").arg(*remaining);
}

// Decided on the count itself: the composed text reads differently in every language (the word for
// "day" is not inside every language's "%1 days"), and the card must show the same state in all.
QColor SubscriptionUtils::getStatusColor(const std::optional<QString> &expDate, const QDateTime &now) {
    const std::optional<qint64> remaining = remainingDayCount(expDate, now);
    if (!remaining)
        return grey;
    if (*remaining <= 0)
        return red;
    return *remaining > 7 ? green : orange;
}
