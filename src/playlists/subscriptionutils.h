#pragma once

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Remaining subscription days and their status colour, from the account's expiry (seconds since the
// epoch, as the server sends it). No account information is passed as std::nullopt.
class SubscriptionUtils : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static QString getRemainingDays(const std::optional<QString> &expDate,
                                    const QDateTime &now = QDateTime::currentDateTime());
    static QColor getStatusColor(const std::optional<QString> &expDate,
                                 const QDateTime &now = QDateTime::currentDateTime());

    static const QColor green;
    static const QColor orange;
    static const QColor red;
    static const QColor grey;

    Q_INVOKABLE QString remainingDays(bool hasAccount, const QString &expDate) const {
        return getRemainingDays(hasAccount ? std::optional<QString>(expDate) : std::nullopt);
    }
    Q_INVOKABLE QColor statusColor(bool hasAccount, const QString &expDate) const {
        return getStatusColor(hasAccount ? std::optional<QString>(expDate) : std::nullopt);
    }
};
