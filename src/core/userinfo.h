#pragma once

#include "jsonforward.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

// The account information an Xtream server reports; values kept as the server's texts.
struct UserInfo {
    QString playlistId{};
    QString username{};
    QString password{};
    QString message{};
    qint64 auth = 0;
    QString status{};
    QString expDate{};
    QString isTrial{};
    QString activeCons{};
    QString createdAt{};
    QString maxConnections{};
    QStringList allowedOutputFormats{};

    bool operator==(const UserInfo &) const = default;

    // Reads a user_info object; anything that is not an object reads as an empty one.
    static UserInfo fromJson(const simdjson::dom::element &json, const QString &playlistId);
    // allowed_output_formats: a list (blank elements dropped) or a text split at runs of white
    // space, commas and vertical bars; anything else gives no formats.
    static QStringList allowedOutputFormatsFromJson(const simdjson::dom::element &value);
};
Q_DECLARE_METATYPE(UserInfo)
