#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The date text under a playlist's name. Always Spanish, whatever the interface language.
class PlaylistUtils : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    static QString formatDate(const QDateTime &date, const QDateTime &now = QDateTime::currentDateTime());
    Q_INVOKABLE QString format(const QDateTime &date) const { return formatDate(date); }
};
