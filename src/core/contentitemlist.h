#pragma once

#include "contentitem.h"

#include <QList>
#include <QVariantList>

// Queues cross into QML as lists of variants.
inline QVariantList contentItemsToVariant(const QList<ContentItem> &items) {
    QVariantList list;
    list.reserve(items.size());
    for (const ContentItem &item : items)
        list.append(QVariant::fromValue(item));
    return list;
}
