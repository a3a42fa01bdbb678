#pragma once

#include <QList>
#include <QPair>
#include <QString>

using QueryParams = QList<QPair<QString, QString>>;

// Server address and credentials of one Xtream account.
struct ApiConfig {
    QString baseUrl;
    QString username;
    QString password;

    // The query parameters every request starts with, in this order.
    QueryParams baseParams() const {
        return {{QStringLiteral("username"), username}, {QStringLiteral("password"), password}};
    }
};
