#pragma once

#include "categoryviewmodel.h"
#include "xtream/iptvrepository.h"

#include <QList>
#include <memory>
#include <qcorotask.h>

// Reads whole categories and catalogue searches from the Xtream store and turns the records into the
// content items that cards and screens work with.
namespace ContentService {
// Every item of the category, in store order. Throws std::runtime_error with content_load_error around
// the error of the kind that failed (content_*_load_error), in the interface language.
QCoro::Task<QList<ContentItem>> fetchContentByCategory(CategoryViewModel category,
                                                       std::shared_ptr<IptvRepository> repository);
// At most 20 items of the kind whose name contains the text as typed, by name; live separators
// dropped. Store errors reach the caller.
QCoro::Task<QList<ContentItem>> search(ContentType kind, QString text,
                                       std::shared_ptr<IptvRepository> repository);

QList<ContentItem> liveItems(const QList<LiveStream> &streams); // separators dropped
QList<ContentItem> filmItems(const QList<VodStream> &films);
QList<ContentItem> seriesItems(const QList<SeriesStream> &series);
} // namespace ContentService
