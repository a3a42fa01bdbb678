/*
 * Turns one fetched category into the rows a grid shows. The item list keeps its order: sorting
 * reorders a vector of row numbers, the genre filter picks from that order, and a search picks
 * from the genre's rows, so the steps build on each other in that sequence. Loads, sorts, filters
 * and searches end in updateDisplay, which hands the rows to the model and signals the change.
 * Loading is a coroutine that replaces the items together with the tables indexed by their row
 * numbers.
 */
#include "categorydetailcontroller.h"

#include "contentcardinfo.h"
#include "contentnavigation.h"
#include "contentservice.h"
#include "core/appstate.h"
#include "genretext.h"
#include "homestate.h"
#include "player/livechannelfilter.h"

#include <QPointer>
#include <algorithm>
#include <numeric>

namespace {
// Sort keys, made once per sort instead of once per comparison.
double ratingKey(const ContentItem &item) {
    std::optional<QString> text;
    if (item.contentType() == ContentType::series)
        text = item.seriesStream() ? item.seriesStream()->rating : std::nullopt;
    else if (item.vodStream())
        text = item.vodStream()->rating;
    // No "," conversion here, unlike the badge: "7,5" sorts as 0.
    bool ok = false;
    // A missing rating counts as "0", so unrated items land with the unreadable ones at the end of
    // the descending order.
    const double value = text.value_or(QStringLiteral("0")).toDouble(&ok);
    return ok ? value : 0;
}

qint64 releaseKey(const ContentItem &item) {
    if (item.contentType() == ContentType::series) {
        // Series without a readable date get local midnight of 1 January 1970. A release before
        // 1970 has a smaller key and sorts after them.
        static const qint64 epochLocal = QDateTime(QDate(1970, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
        const auto &date = item.seriesStream() ? item.seriesStream()->releaseDate : std::nullopt;
        const QDateTime released = date ? ContentCardInfo::parseIsoDate(*date) : QDateTime();
        return released.isValid() ? released.toMSecsSinceEpoch() : epochLocal;
    }
    // Films: when the provider added them; the store time for films stored without it.
    const QDateTime added = item.vodStream() ? item.vodStream()->addedOrStored() : QDateTime();
    return added.isValid() ? added.toMSecsSinceEpoch() : 0;
}

// Keys of every item, made at the first sort by them and kept until the next load.
template <typename K, typename Key>
const std::vector<K> &keysOf(std::vector<K> &cache, const QList<ContentItem> &items, Key key) {
    // Size is the only test of freshness, so setLoaded has to clear the caches: a reload with the
    // same number of items would otherwise be sorted by the old keys.
    if (cache.size() != size_t(items.size())) {
        cache.resize(size_t(items.size()));
        for (qsizetype i = 0; i < items.size(); ++i)
            cache[size_t(i)] = key(items.at(i));
    }
    return cache;
}

// The live channels of an M3U playlist's group, as the player's queue holds them.
QCoro::Task<QList<ContentItem>> m3uLiveChannels(QString categoryId, std::shared_ptr<M3uRepository> repository) {
    // Both parameters are taken by value because the coroutine frame must keep them alive while
    // the repository call is suspended.
    QString failure;
    try {
        if (!repository)
            throw std::logic_error("no M3U playlist is open");
        const auto entries = co_await repository->getM3uItemsByCategoryId(categoryId, ContentType::liveStream);
        QList<ContentItem> items;
        // No result counts as an empty list, so the page ends up empty instead of in the error
        // state. Separator entries are dropped here and never get a row.
        for (const M3uItem &entry : entries.value_or(QList<M3uItem>())) {
            if (LiveChannelFilter::isSeparatorName(entry.name.value_or(QString())))
                continue;
            items << ContentItem(entry.id, entry.name.value_or(QStringLiteral("NO NAME")),
                                 entry.tvgLogo.value_or(QString()), ContentType::liveStream, {.m3uItem = entry});
        }
        co_return items;
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    throw std::runtime_error(qtTrId("content_live_load_error").arg(failure).toStdString());
}

template <typename K> void sortDescending(std::vector<int> &rows, const std::vector<K> &keys) {
    // Equal keys keep their current order: keys 5, 8, 5 for rows 0, 1, 2 give 1, 0, 2.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return keys[size_t(a)] > keys[size_t(b)]; });
}
} // namespace

CategoryDetailController::CategoryDetailController(QObject *parent) : QObject(parent) {
    // Nothing is fetched yet: QML still has to set the properties, and componentComplete starts
    // the load.
    m_category.category.type = CategoryType::vod;
}

CategoryDetailController::CategoryDetailController(CategoryViewModel category, Fetch fetch, QObject *parent)
    : QObject(parent), m_category(std::move(category)), m_fetch(std::move(fetch)) {
    // Set before loading so that a later componentComplete neither replaces the given reader nor
    // loads again.
    m_started = true;
    loadContent();
}

void CategoryDetailController::componentComplete() {
    if (m_started)
        return;
    m_started = true;
    // The open playlist's repository at each load, so a retry after a playlist was opened can succeed.
    const auto &playlist = AppState::instance().currentPlaylist();
    // The kind of reader is chosen once, here; a retry calls the same reader again.
    if (playlist && playlist->isM3u() && m_category.category.type == CategoryType::live) {
        // The guide of an M3U playlist lists the channels of one of its groups.
        m_fetch = [](CategoryViewModel category) {
            return m3uLiveChannels(category.category.categoryId, HomeState::currentM3uRepository());
        };
        loadContent();
        return;
    }
    m_fetch = [](CategoryViewModel category) {
        return ContentService::fetchContentByCategory(std::move(category),
                                                      HomeState::currentXtreamRepository());
    };
    loadContent();
}

void CategoryDetailController::setCategoryId(const QString &id) {
    m_category.category.categoryId = id;
    emit changed();
}

void CategoryDetailController::setCategoryName(const QString &name) {
    m_category.category.categoryName = name;
    emit changed();
}

void CategoryDetailController::setCategoryType(int type) {
    // Clamping keeps the cast within the values 0 to 2: -1 becomes 0 and 7 becomes 2.
    m_category.category.type = CategoryType(std::clamp(type, 0, 2));
    emit changed();
}

QStringList CategoryDetailController::genreLabels() const {
    QStringList labels;
    labels.reserve(m_genres.size());
    for (const QString &genre : m_genres)
        labels << GenreText::capitalize(genre);
    return labels;
}

QString CategoryDetailController::bodyState() const {
    // The order of the tests matters: loading comes before the rest, and an error comes before
    // empty because a failed first load also leaves no rows.
    if (m_isLoading)
        return QStringLiteral("loading");
    if (m_errorMessage)
        return QStringLiteral("error");
    if (isEmpty())
        return QStringLiteral("empty");
    return QStringLiteral("grid");
}

QList<ContentItem> CategoryDetailController::allItems() const {
    QList<ContentItem> out;
    out.reserve(qsizetype(m_order.size()));
    for (int row : m_order)
        out << m_items.at(row);
    return out;
}

QList<ContentItem> CategoryDetailController::searchResults() const {
    QList<ContentItem> out;
    for (int row : m_searchRows)
        out << m_items.at(row);
    return out;
}

QCoro::Task<> CategoryDetailController::loadContent() {
    // The page can be destroyed while the fetch is suspended. The guarded pointer lives in the
    // coroutine frame and is checked after the wait, before any member is touched.
    QPointer<CategoryDetailController> self(this);
    m_isLoading = true;
    m_errorMessage.reset();
    // Shows the loading state before the fetch begins; the rows of the previous load stay in the
    // model meanwhile.
    updateDisplay();

    std::optional<QList<ContentItem>> items;
    QString failure;
    try {
        items = co_await m_fetch(m_category);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    m_isLoading = false;
    if (items) {
        setLoaded(std::move(*items));
    } else {
        // The items shown before stay; the error state covers them until a retry.
        m_errorMessage = failure;
    }
    updateDisplay();
}

void CategoryDetailController::setLoaded(QList<ContentItem> items) {
    // From here the old row numbers no longer fit the list, so the tables below are rebuilt or
    // cleared before the next updateDisplay. The model keeps its own list and rows until then.
    m_items = std::move(items);
    const size_t n = size_t(m_items.size());
    m_lowerNames.resize(n);
    m_lowerGenreParts.resize(n);
    // A category repeats a handful of genre texts thousands of times: split each distinct text once.
    QSet<QString> genres;
    // Maps a full genre text to its lower-case parts: 5000 items sharing 40 texts cause 40 splits.
    QHash<QString, QStringList> lowerPartsOf;
    for (size_t i = 0; i < n; ++i) {
        const ContentItem &item = m_items.at(qsizetype(i));
        m_lowerNames[i] = item.name().toLower();
        const QString genre = GenreText::itemGenre(item);
        auto known = lowerPartsOf.constFind(genre);
        if (known == lowerPartsOf.cend()) {
            QStringList lower;
            for (const QString &part : GenreText::split(genre)) {
                // The set keeps the original spelling for the chips, while the lower-case copy
                // serves the comparison in genreFiltered.
                genres.insert(part);
                lower << part.toLower();
            }
            known = lowerPartsOf.insert(genre, lower);
        }
        m_lowerGenreParts[i] = *known; // shared, not copied
    }
    m_genres = QStringList(genres.begin(), genres.end());
    std::sort(m_genres.begin(), m_genres.end());
    // The new items may lack the genre chosen before, which would leave the grid empty.
    m_selectedGenre.reset();
    m_order.resize(n);
    std::iota(m_order.begin(), m_order.end(), 0);
    m_searchRows.clear();
    m_releaseKeys.clear();
    m_ratingKeys.clear();
    m_sortOption.clear(); // store order again
    // A retry during a search searches the new items.
    if (m_isSearching)
        matchSearch();
}

std::vector<int> CategoryDetailController::genreFiltered() const {
    if (!m_selectedGenre || m_selectedGenre->isEmpty())
        return m_order;
    const QString wanted = m_selectedGenre->toLower();
    std::vector<int> rows;
    for (int row : m_order) {
        // The list lookup compares whole parts, so "drama" does not match an item whose part is
        // "melodrama". Walking m_order keeps the current sort in the result.
        if (m_lowerGenreParts[size_t(row)].contains(wanted))
            rows.push_back(row);
    }
    return rows;
}

void CategoryDetailController::updateDisplay() {
    // During a search the search rows are shown even when there are none, so an empty search text
    // gives an empty grid and not the whole category.
    m_display.setRows(m_items, m_isSearching ? m_searchRows : genreFiltered());
    emit changed();
}

void CategoryDetailController::filterByGenre(const QString &genre) {
    // Passing an optional selects the other overload; an empty text becomes no genre.
    filterByGenre(genre.isEmpty() ? std::nullopt : std::optional<QString>(genre));
}

void CategoryDetailController::filterByGenre(std::optional<QString> genre) {
    m_selectedGenre = std::move(genre);
    // A search in progress narrows the newly chosen genre instead.
    if (m_isSearching)
        matchSearch();
    updateDisplay();
}

void CategoryDetailController::sortItems(const QString &option) {
    // The whole category is reordered even during a search, so the order marked in the sort sheet
    // still holds once the search closes; the results follow it.
    std::vector<int> &rows = m_order;
    // Names compare by character code, so case counts: "Zoo" comes before "apple".
    const auto byName = [this](int a, int b) { return m_items.at(a).name() < m_items.at(b).name(); };
    // Each sort starts from the current order and is stable, so sorting by name and then by rating
    // leaves equally rated items in name order.
    if (option == QLatin1String("ascending"))
        std::stable_sort(rows.begin(), rows.end(), byName);
    else if (option == QLatin1String("descending"))
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return byName(b, a); });
    else if (option == QLatin1String("release_date"))
        sortDescending(rows, keysOf(m_releaseKeys, m_items, releaseKey));
    else if (option == QLatin1String("rating"))
        sortDescending(rows, keysOf(m_ratingKeys, m_items, ratingKey));
    else {
        // An unknown option leaves both the order and the marked sort as they were.
        updateDisplay();
        return;
    }
    m_sortOption = option;
    // The search rows are a separate list in the old order, so they have to be collected again
    // from the reordered category.
    if (m_isSearching)
        matchSearch();
    updateDisplay();
}

void CategoryDetailController::startSearch() {
    m_isSearching = true;
    m_searchText.clear();
    m_searchRows.clear();
    updateDisplay();
}

void CategoryDetailController::stopSearch() {
    // The chosen genre and the sort outlive the search, so the grid returns to the genre's rows in
    // the current order.
    m_isSearching = false;
    m_searchText.clear();
    m_searchRows.clear();
    updateDisplay();
}

void CategoryDetailController::searchContent(const QString &text) {
    m_searchText = text;
    matchSearch();
    updateDisplay();
}

void CategoryDetailController::matchSearch() {
    m_searchRows.clear();
    // Surrounding blanks are ignored, and a text of blanks alone matches nothing.
    const QString wanted = m_searchText.trimmed().toLower();
    if (wanted.isEmpty())
        return;
    // Inside the chosen genre, in the order of allItems, so an earlier sort still holds.
    for (int row : genreFiltered()) {
        if (m_lowerNames[size_t(row)].contains(wanted))
            m_searchRows.push_back(row);
    }
}

QVariantMap CategoryDetailController::openItem(int row) const {
    // The row counts within the shown grid, not within m_items. A row that is out of range gives
    // an empty map.
    if (row < 0 || row >= m_display.count())
        return {};
    return ContentNavigation::toVariant(ContentNavigation::navigateByContentType(m_display.itemAt(row)),
                                        m_forGuide ? PlaybackRequest::Source::guide
                                                   : PlaybackRequest::Source::category);
}
