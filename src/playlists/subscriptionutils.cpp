#include "subscriptionutils.h"

#include <QRegularExpression>

const QColor SubscriptionUtils::green = QColor(0x4C, 0xAF, 0x50);
const QColor SubscriptionUtils::orange = QColor(0xFF, 0x98, 0x00);
const QColor SubscriptionUtils::red = QColor(0xF4, 0x43, 0x36);
const QColor SubscriptionUtils::grey = QColor(0x9E, 0x9E, 0x9E);

QString SubscriptionUtils::getRemainingDays(const std::optional<QString> &expDate, const QDateTime &now) {
    const QString notFound = qtTrId("not_found_in_category");
    if (!expDate)
        return notFound;
    bool ok = false;
    const qint64 seconds = expDate->trimmed().toLongLong(&ok);
    if (!ok)
        return notFound;
    const QDateTime expiry = QDateTime::fromSecsSinceEpoch(seconds);
    const qint64 remaining = now.msecsTo(expiry) / 86'400'000LL + 1; // whole days, toward zero, plus one
    if (remaining <= 0)
        return qtTrId("expired");
    return qtTrId("remaining_day").arg(remaining);
}

QColor SubscriptionUtils::statusColorForText(bool hasAccount, const QString &text) {
    if (!hasAccount)
        return grey;
    if (text == qtTrId("expired"))
        return red;
    if (!text.contains(qtTrId("day")))
        return grey;
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = digits.match(text);
    if (!match.hasMatch())
        return grey;
    return match.captured(0).toLongLong() > 7 ? green : orange;
}

QColor SubscriptionUtils::getStatusColor(const std::optional<QString> &expDate, const QDateTime &now) {
    return statusColorForText(expDate.has_value(), getRemainingDays(expDate, now));
}
