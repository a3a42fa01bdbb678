/*
 * Converts store records to content items and runs the reads that supply them.
 * fetchContentByCategory awaits fetchKind, which picks the repository call by category type and
 * passes the records to one of the three converters. Errors gain a translated layer at each of
 * those two levels, the inner one naming the kind. search uses the same converters but adds no
 * layer. Nothing is cached, so each call reads again.
 */
#include "contentservice.h"

#include "player/livechannelfilter.h"

#include <stdexcept>

namespace ContentService {

// The reserved size is an upper bound: skipped separators make the result shorter, so a position
// in it need not match the same position in streams.
QList<ContentItem> liveItems(const QList<LiveStream> &streams) {
    QList<ContentItem> items;
    items.reserve(streams.size());
    for (const LiveStream &s : streams) {
        if (!LiveChannelFilter::isSeparatorName(s.name))
            items << ContentItem(s.streamId, s.name, s.streamIcon, ContentType::liveStream,
                                 {.liveStream = s});
    }
    return items;
}

QList<ContentItem> filmItems(const QList<VodStream> &films) {
    QList<ContentItem> items;
    items.reserve(films.size());
    for (const VodStream &v : films)
        items << ContentItem(v.streamId, v.name, v.streamIcon, ContentType::vod,
                             {.containerExtension = v.containerExtension, .vodStream = v});
    return items;
}

QList<ContentItem> seriesItems(const QList<SeriesStream> &series) {
    QList<ContentItem> items;
    items.reserve(series.size());
    for (const SeriesStream &s : series)
        items << ContentItem(s.seriesId, s.name, s.cover.value_or(QString()), ContentType::series,
                             {.seriesStream = s});
    return items;
}

namespace {
// An exception_ptr gives no direct access to its message, so it is rethrown and caught here. The
// pointer must not be null; both callers pass one that a catch block has set.
QString causeText(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        // The wrapping errors are built with toStdString, which writes UTF-8, so reading what() as
        // UTF-8 keeps translated text intact through both layers.
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// The parameters are taken by value and live in the coroutine frame, so the repository stays alive
// across a suspended read even if the caller lets go of its pointer.
QCoro::Task<QList<ContentItem>> fetchKind(Category category, std::shared_ptr<IptvRepository> repository) {
    const char *failureKey = category.type == CategoryType::series ? "content_series_load_error"
                             : category.type == CategoryType::vod  ? "content_movies_load_error"
                                                                   : "content_live_load_error";
    std::exception_ptr failure;
    try {
        // Inside the try, so this error is wrapped too: for a live category the caller gets
        // content_load_error around content_live_load_error around this text.
        if (!repository)
            throw std::logic_error("no Xtream playlist is open");
        // The repository answers none for an empty category and for store errors it absorbed.
        switch (category.type) {
        case CategoryType::series:
            co_return seriesItems(
                (co_await repository->getSeries(category.categoryId)).value_or(QList<SeriesStream>{}));
        case CategoryType::vod:
            co_return filmItems(
                (co_await repository->getMovies(category.categoryId)).value_or(QList<VodStream>{}));
        case CategoryType::live:
            co_return liveItems((co_await repository->getLiveChannelsByCategoryId(category.categoryId))
                                    .value_or(QList<LiveStream>{}));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // No failure at this point means the switch matched no category type, and the result is an
    // empty list.
    if (failure)
        throw std::runtime_error(qtTrId(failureKey).arg(causeText(failure)).toStdString());
    co_return {};
}
} // namespace

// Success returns from within the try, so the final throw runs only with failure set.
QCoro::Task<QList<ContentItem>> fetchContentByCategory(CategoryViewModel category,
                                                       std::shared_ptr<IptvRepository> repository) {
    std::exception_ptr failure;
    try {
        co_return co_await fetchKind(category.category, repository);
    } catch (...) {
        failure = std::current_exception();
    }
    throw std::runtime_error(qtTrId("content_load_error").arg(causeText(failure)).toStdString());
}

// A missing repository surfaces here as a plain std::logic_error, not as the translated
// std::runtime_error of fetchContentByCategory.
QCoro::Task<QList<ContentItem>> search(ContentType kind, QString text,
                                       std::shared_ptr<IptvRepository> repository) {
    if (!repository)
        throw std::logic_error("no Xtream playlist is open");
    switch (kind) {
    case ContentType::series:
        co_return seriesItems(co_await repository->searchSeries(text));
    case ContentType::vod:
        co_return filmItems(co_await repository->searchMovies(text));
    case ContentType::liveStream:
        co_return liveItems(co_await repository->searchLiveStreams(text));
    }
    co_return {};
}

} // namespace ContentService
