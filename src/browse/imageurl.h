#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Catalogue picture addresses come in many forms, often without a scheme; these turn one into the
// addresses worth trying, in order.
class ImageUrl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    static QStringList resolveWebImageUrlCandidates(const QString &raw);
    static QString resolveWebImageUrl(const QString &raw);

    Q_INVOKABLE QStringList candidates(const QString &raw) const { return resolveWebImageUrlCandidates(raw); }
    Q_INVOKABLE QString resolve(const QString &raw) const { return resolveWebImageUrl(raw); }
};
