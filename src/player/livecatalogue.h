#pragma once

#include "core/category.h"
#include "core/contentitem.h"

#include <QList>
#include <QString>
#include <qcorotask.h>

// What the player's selector needs of the open playlist's live catalogue: its categories, their
// channels, and whether what is held belongs to the open playlist. The screens' floor keeps that
// catalogue and hands an implementation in at start-up, so the player never reaches above itself.
class LiveCatalogue {
public:
    virtual ~LiveCatalogue() = default;

    // True when the held channels are those of the open playlist and there are any.
    virtual bool holdsOpenPlaylist() const = 0;
    virtual const QList<Category> &liveCategories() const = 0;
    // The channels of a category in stored order, or an empty list.
    virtual QList<ContentItem> channelsOf(const QString &categoryId) const = 0;
    virtual int channelCount(const QString &categoryId) const = 0;
    // Reads the open playlist's channels again.
    virtual QCoro::Task<> load() = 0;
};
