#pragma once

#include "core/contentitem.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One row of the information panel: an icon, a label and the value as shown.
struct VideoInfoRow {
    QString icon;
    QString label;
    QString value;
    bool multiline = false;
    bool copyable = false;
};

// What the player's information panel lists for an item: its name and type, then what its film,
// series, live or M3U record knows, each row only when it has a value.
class VideoInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    static QList<VideoInfoRow> infoRows(const ContentItem &item);
    // "Live Stream", "Movie" or "Series" in the interface language.
    static QString contentTypeText(ContentType type);
    // Digits are seconds since the epoch, shown in local time; any other text stays as it is.
    static QString formatTimestamp(const QString &text);

    Q_INVOKABLE QVariantList rows(const QVariant &item) const;
};
