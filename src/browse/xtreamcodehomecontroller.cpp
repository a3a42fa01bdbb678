/*
 * Fills the home page with rows of preview items, one row per category, for live channels, films
 * and series. Construction starts a single coroutine that reads the hidden categories, then the
 * categories of the three kinds and a few items of each one shown, and appends the results to
 * three section lists. sectionsChanged() goes out once at the end, also after a failed read. The
 * page gets the lists as variant maps and names an item by kind, section and position, which
 * openItem and itemAt resolve against the same lists.
 */
#include "xtreamcodehomecontroller.h"

#include "contentcardinfo.h"
#include "contentnavigation.h"
#include "core/appstate.h"
#include "core/diagnostics.h"
#include "hiddencategories.h"
#include "homestate.h"
#include "player/livechannelfilter.h"

#include <QPointer>

namespace {
// The count handed to each category read. Separators are dropped afterwards, so a live category
// that returns ten channels, two of them separators, shows eight.
constexpr int kPreviewItems = 10;
} // namespace

// The repository is also set as the current one in HomeState, which the other constructor leaves
// alone. Loading comes last because the coroutine begins to run inside the constructor and needs
// m_repository.
XtreamCodeHomeController::XtreamCodeHomeController(QObject *parent)
    : QObject(parent), m_repository(HomeState::xtreamRepositoryForCurrentPlaylist()) {
    HomeState::setCurrentXtreamRepository(m_repository);
    startLoading();
}

XtreamCodeHomeController::XtreamCodeHomeController(std::shared_ptr<IptvRepository> repository,
                                                   QObject *parent, bool keepHiddenCategories)
    : QObject(parent), m_repository(std::move(repository)), m_keepHiddenCategories(keepHiddenCategories) {
    startLoading();
}

void XtreamCodeHomeController::startLoading() {
    // Started without waiting: the pages show their sections when all three kinds are read.
    _loadCategories();
}

// The signal is sent even when the index is the one already held.
void XtreamCodeHomeController::onNavigationTap(int index) {
    m_pageIndex = index;
    emit pageIndexChanged();
}

// The section lists are appended to and not cleared first, so a second run on the same controller
// would add the rows again.
QCoro::Task<> XtreamCodeHomeController::_loadCategories() {
    QPointer<XtreamCodeHomeController> self(this);
    const auto repository = m_repository; // outlives this controller while a read is running
    // Stays empty when hidden categories are to be kept or could not be read, and then nothing is
    // filtered out.
    QStringList hidden;
    if (!m_keepHiddenCategories && repository) {
        try {
            hidden = co_await HiddenCategories::load(repository->database(), repository->playlistId());
        } catch (const std::exception &e) {
            // Every category shows rather than none.
            printDiagnostic(QStringLiteral("Hidden categories could not be read: ") + QString::fromUtf8(e.what()));
        }
        if (!self)
            co_return;
    }
    // An exception from any read ends the whole loop, while a read that returns no value skips
    // just its kind or category.
    try {
        // Live first, then films, then series; categories one after another in repository order.
        for (CategoryType kind : {CategoryType::live, CategoryType::vod, CategoryType::series}) {
            std::optional<QList<Category>> categories;
            if (kind == CategoryType::live)
                categories = co_await repository->getLiveCategories();
            else if (kind == CategoryType::vod)
                categories = co_await repository->getVodCategories();
            else
                categories = co_await repository->getSeriesCategories();
            if (!self)
                co_return;
            if (!categories || categories->isEmpty())
                continue;

            // Refers to a member list, so self must be tested after each co_await below before
            // anything is appended.
            QList<CategoryViewModel> &sections = kind == CategoryType::live  ? m_liveSections
                                                 : kind == CategoryType::vod ? m_movieSections
                                                                             : m_seriesSections;
            // std::as_const keeps the loop from detaching the list, which would copy it if its
            // data is shared.
            for (const Category &category : std::as_const(*categories)) {
                if (hidden.contains(category.categoryId))
                    continue; // not even read
                QList<ContentItem> items;
                if (kind == CategoryType::live) {
                    const auto streams = co_await repository->getLiveChannelsByCategoryId(category.categoryId,
                                                                                          kPreviewItems);
                    if (!self)
                        co_return;
                    if (!streams)
                        continue;
                    for (const LiveStream &s : *streams) {
                        // Separator entries only divide the channel list by name, so they get no
                        // card.
                        if (LiveChannelFilter::isSeparatorName(s.name))
                            continue;
                        items << ContentItem(s.streamId, s.name, s.streamIcon, ContentType::liveStream,
                                             {.liveStream = s});
                    }
                } else if (kind == CategoryType::vod) {
                    const auto films = co_await repository->getMovies(category.categoryId, kPreviewItems);
                    if (!self)
                        co_return;
                    if (!films)
                        continue;
                    for (const VodStream &v : *films)
                        items << ContentItem(v.streamId, v.name, v.streamIcon, ContentType::vod,
                                             {.containerExtension = v.containerExtension, .vodStream = v});
                } else {
                    const auto series = co_await repository->getSeries(category.categoryId, kPreviewItems);
                    if (!self)
                        co_return;
                    if (!series)
                        continue;
                    for (const SeriesStream &s : *series)
                        items << ContentItem(s.seriesId, s.name, s.cover.value_or(QString()), ContentType::series,
                                             {.seriesStream = s});
                }
                // A category with no items, or with nothing but separators, gets no row.
                if (items.isEmpty())
                    continue;
                // A section's index is its place among the rows shown, not among the categories.
                // With three filled categories and the second hidden, the third becomes section 1.
                sections.append(CategoryViewModel{category, items});
            }
        }
    } catch (const std::exception &e) {
        // What was gathered before the failure is still shown.
        qInfo().noquote() << "Home categories load failed:" << e.what();
    }
    if (!self)
        co_return;
    // Set after a failure too, so the page does not wait for rows that will not come.
    m_loaded = true;
    emit sectionsChanged();
}

// Sections and items keep their order, since their positions are the indices that openItem and
// itemAt expect back.
QVariantList XtreamCodeHomeController::toVariant(const QList<CategoryViewModel> &sections) {
    QVariantList list;
    list.reserve(sections.size());
    for (const CategoryViewModel &section : sections) {
        QVariantList items;
        items.reserve(section.contentItems.size());
        for (const ContentItem &item : section.contentItems)
            items << ContentCardInfo::toVariant(item);
        list << QVariantMap{{QStringLiteral("categoryId"), section.category.categoryId},
                            {QStringLiteral("categoryName"), section.category.categoryName},
                            {QStringLiteral("categoryType"), int(section.category.type)},
                            {QStringLiteral("items"), items}};
    }
    return list;
}

// Kind 0 is live and 1 is films; any other number means series. The pointer leads into the list
// itself, so use it at once and do not hold it across a load, whose appends can move the elements.
const CategoryViewModel *XtreamCodeHomeController::sectionAt(int kind, int section) const {
    const QList<CategoryViewModel> &sections = kind == 0 ? m_liveSections : kind == 1 ? m_movieSections
                                                                                      : m_seriesSections;
    return section >= 0 && section < sections.size() ? &sections.at(section) : nullptr;
}

// A position outside the lists gives an empty map, so a caller must be ready for a decision
// without entries.
QVariantMap XtreamCodeHomeController::openItem(int kind, int section, int item) const {
    const CategoryViewModel *s = sectionAt(kind, section);
    if (!s || item < 0 || item >= s->contentItems.size())
        return {};
    return ContentNavigation::toVariant(ContentNavigation::navigateByContentType(s->contentItems.at(item)),
                                        PlaybackRequest::Source::category);
}

// Applies the same bounds as openItem but returns the item itself, or a default ContentItem when
// the position does not exist.
ContentItem XtreamCodeHomeController::itemAt(int kind, int section, int item) const {
    const CategoryViewModel *s = sectionAt(kind, section);
    if (!s || item < 0 || item >= s->contentItems.size())
        return {};
    return s->contentItems.at(item);
}
