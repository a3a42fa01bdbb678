#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Some providers put heading entries such as "##### SPORTS #####" between live channels; they are
// never shown as channels.
class LiveChannelFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // True when the name, after leading white space, starts with two or more '#'.
    static bool isSeparatorName(QStringView name);
    Q_INVOKABLE bool isSeparator(const QString &name) const { return isSeparatorName(name); }
};
