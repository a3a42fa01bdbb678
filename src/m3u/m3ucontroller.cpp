/*
 * Turns a flat list of M3U entries into categories, ordered entries, series and episodes, then
 * writes them in one go. loadAllData runs the steps in a fixed order and stops at the first that
 * fails: the first step sets m_taken, which the others require; grouping gives the category
 * numbers; selecting each kind extends m_storedOrder; series are built from the range selected
 * last. The steps share state by list position, so the entries themselves are not moved or
 * changed. After the write the controller may be gone, which is why the coroutines that wait for
 * it hold a QPointer.
 */
#include "m3ucontroller.h"

#include "seriesparser.h"
#include "uuidgenerator.h"

#include "core/appstate.h"
#include "core/diagnostics.h"
#include "core/servicelocator.h"
#include "prefs/userpreferences.h"
#include "store/appdatabase.h"
#include "store/m3ustore.h"

#include <QPointer>
#include <algorithm>
#include <numeric>
#include <qcorofuture.h>
#include <stdexcept>

namespace {
QString exceptionText(const std::exception &e) {
    return QString::fromUtf8(e.what());
}

// These keys serve both as exception text and as the error key: loadM3uData finds them again by
// searching the caught text.
const QString kEmptyKey = QStringLiteral("preparing_m3u_exception_empty");
const QString kNoSourceKey = QStringLiteral("preparing_m3u_exception_no_source");
} // namespace

// Leaves m_compact false, so the accessors below read m_records and m_entries stays unused.
M3uController::M3uController(Playlist playlist, QList<M3uItem> items, AppDatabase *database, QObject *parent)
    : QObject(parent), m_playlist(std::move(playlist)), m_database(database), m_records(std::move(items)) {}

M3uController::M3uController(Playlist playlist, M3uEntries entries, AppDatabase *database, QObject *parent)
    : QObject(parent), m_playlist(std::move(playlist)), m_database(database), m_entries(std::move(entries)),
      m_compact(true) {}

// This and the next three functions are where the two list forms are told apart for most steps;
// both forms use the same positions.
qsizetype M3uController::sourceSize() const {
    return m_compact ? m_entries.size() : m_records.size();
}

ContentType M3uController::kindAt(qsizetype i) const {
    return m_compact ? m_entries.contentType(i) : m_records[i].contentType;
}

M3uItem M3uController::sourceAt(qsizetype i) const {
    return m_compact ? m_entries.at(i) : m_records[i];
}

QList<M3uItem> M3uController::sourceItems() const {
    return m_compact ? m_entries.toList() : m_records;
}

qsizetype M3uController::entryCount() const {
    return sourceSize();
}

std::optional<QList<M3uItem>> M3uController::m3uItems() const {
    if (!m_taken)
        return std::nullopt;
    return sourceItems();
}

M3uItem M3uController::storedAt(qsizetype p) const {
    // Two numberings meet here: p counts stored entries, position is the entry's place in the
    // source list. The category is reached in hops, from position to group to category, and -1 at
    // either hop means none. m_groupOf is empty until loadCategories has run, so before that no
    // record gets a category. The result replaces whatever category id the source entry carried.
    const qint32 position = m_storedOrder[size_t(p)];
    M3uItem item = sourceAt(position);
    const qint32 group = m_groupOf.empty() ? -1 : m_groupOf[size_t(position)];
    const qint32 category = group < 0 ? -1 : m_categoryOfGroup[size_t(group)];
    item.categoryId = category < 0 ? std::nullopt : std::optional(m_categories[category].categoryId);
    return item;
}

QList<M3uItem> M3uController::kindRange(int kind) const {
    QList<M3uItem> items;
    // The range is half open: with starts {0, 3, 5, 5}, kind 1 covers stored entries 3 and 4 and
    // kind 2 is empty.
    items.reserve(m_kindStart[kind + 1] - m_kindStart[kind]);
    for (qsizetype p = m_kindStart[kind]; p < m_kindStart[kind + 1]; ++p)
        items.append(storedAt(p));
    return items;
}

QList<M3uItem> M3uController::storedItems() const {
    QList<M3uItem> items;
    items.reserve(qsizetype(m_storedOrder.size()));
    for (qsizetype p = 0; p < qsizetype(m_storedOrder.size()); ++p)
        items.append(storedAt(p));
    return items;
}

AppDatabase &M3uController::database() const {
    // The registry is asked only when no database was given, so a controller with its own store
    // works without a registered one.
    return m_database ? *m_database : ServiceLocator::get<AppDatabase>();
}

void M3uController::_setCurrentStep(ProgressStep step) {
    m_currentStep = step;
    emit currentStepChanged();
}

// Text and key are replaced together, so a call with no value clears both and a key from an
// earlier error cannot linger.
void M3uController::_setError(const std::optional<QString> &error, const std::optional<QString> &key) {
    m_error = error;
    m_errorKey = key;
    emit errorChanged();
}

QCoro::Task<bool> M3uController::loadAllData() {
    // Taken before the first wait, while the object surely exists; it turns null if the controller
    // is destroyed.
    QPointer<M3uController> self(this);
    emit changed();
    bool ok = co_await loadM3uData();
    // Each step relies on what the earlier ones left in the members, so the first false skips all
    // the rest, the write included.
    if (ok)
        ok = co_await loadCategories();
    if (ok)
        ok = co_await loadLiveChannels();
    if (ok)
        ok = co_await loadMovies();
    if (ok)
        ok = co_await loadSeries();
    if (ok)
        ok = co_await storeCatalogue();
    if (self) // the screen may have gone while the store was written
        emit changed();
    co_return ok;
}

QCoro::Task<bool> M3uController::loadM3uData() {
    _setCurrentStep(ProgressStep::userInfo);
    _setError(std::nullopt);
    try {
        // An empty list is thrown rather than returned, so it takes the same path to an error key
        // as other failures. m_taken then stays false and the later steps refuse to run.
        if (sourceSize() == 0)
            throw std::runtime_error(kEmptyKey.toStdString());
        m_taken = true;
        emit changed();
        co_return true;
    } catch (const std::exception &e) {
        // A text that holds neither known key is reported as a parse failure, with the original
        // text kept beside the general key.
        const QString text = exceptionText(e);
        if (text.contains(kNoSourceKey))
            _setError(text, kNoSourceKey);
        else if (text.contains(kEmptyKey))
            _setError(text, kEmptyKey);
        else
            _setError(text, QStringLiteral("preparing_m3u_exception_parse"));
    }
    co_return false;
}

// Groups are first numbered in order of appearance, then sorted, and the numbers in groupOf are
// translated to the sorted places at the end. The function changes no member, so it can be called
// apart from a load.
M3uController::GroupedChannels M3uController::_groupChannels(std::vector<qint32> *groupOf) const {
    GroupedChannels groups;
    QHash<CategoryWithContentType, qsizetype> groupByKey;
    const qsizetype count = sourceSize();
    if (groupOf)
        groupOf->assign(size_t(count), -1);
    for (qsizetype i = 0; i < count; ++i) {
        std::optional<QString> title = m_compact ? m_entries.groupTitle(i) : m_records[i].groupTitle;
        if (!title || title->isEmpty())
            continue; // no group, no category
        // The kind is part of the key, so the same title on a live channel and on a film makes two
        // groups.
        CategoryWithContentType key{std::move(*title), kindAt(i)};
        auto it = groupByKey.constFind(key);
        if (it == groupByKey.constEnd()) {
            // The new group's number is the size before the append, which is the index it is about
            // to get. The key is copied into the hash first and only then moved into the list; the
            // other way round the hash would store an emptied title.
            it = groupByKey.insert(key, groups.size());
            groups.append({std::move(key), {}});
        }
        groups[*it].second.append(i);
        if (groupOf)
            (*groupOf)[size_t(i)] = qint32(*it);
    }
    // Titles by UTF-16 code units (capitals before small letters), then by the kind's index.
    std::vector<qint32> order(size_t(groups.size()));
    // Sorts numbers instead of the groups, since the old numbers are still needed to fill rank.
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&groups](qint32 a, qint32 b) {
        const auto &x = groups[a].first;
        const auto &y = groups[b].first;
        const int byName = QString::compare(x.name, y.name, Qt::CaseSensitive);
        return byName != 0 ? byName < 0 : int(x.contentType) < int(y.contentType);
    });
    GroupedChannels sorted;
    sorted.reserve(groups.size());
    std::vector<qint32> rank(order.size());
    // order maps new place to old number and rank is its inverse. If Sport (0), Action (1) and
    // News (2) were found in that order, order is {1, 2, 0} and rank is {2, 0, 1}, so an entry
    // numbered 0 ends up with group 2.
    for (size_t r = 0; r < order.size(); ++r) {
        sorted.append(std::move(groups[order[r]]));
        rank[size_t(order[r])] = qint32(r);
    }
    // Entries without a group keep their -1; using it as an index into rank would read out of
    // bounds.
    if (groupOf)
        for (qint32 &group : *groupOf)
            if (group >= 0)
                group = rank[size_t(group)];
    return sorted;
}

// Makes one category per group of the given kind, in the groups' sorted order. Each call creates
// new ids, so anything holding category ids has to be rebuilt after it.
QList<Category> M3uController::_generateCategories(CategoryType categoryType, ContentType contentType,
                                                   const QString &playlistId) const {
    QList<Category> categories;
    for (const auto &[key, positions] : m_groupedChannels) {
        if (key.contentType != contentType)
            continue;
        Category category;
        category.categoryId = UuidGenerator::create();
        category.categoryName = key.name;
        category.parentId = 0;
        category.playlistId = playlistId;
        category.type = categoryType;
        categories.append(std::move(category));
    }
    return categories;
}

// Must run whenever m_categories or m_groupedChannels is replaced: both tables hold positions in
// those lists, and stale ones would point at other categories.
void M3uController::indexCategories() {
    m_categoryIds.clear();
    m_categoryIds.reserve(m_categories.size());
    for (qsizetype c = 0; c < m_categories.size(); ++c) {
        const Category &category = m_categories[c];
        const std::pair key(category.categoryName, int(category.type));
        // QHash::insert replaces an existing value, so without this check the last of several
        // equal categories would win instead of the first.
        if (!m_categoryIds.contains(key))
            m_categoryIds.insert(key, c);
    }
    // A group of kind k takes the category of its title and k's category type.
    m_categoryOfGroup.assign(size_t(m_groupedChannels.size()), -1);
    for (qsizetype g = 0; g < m_groupedChannels.size(); ++g) {
        const CategoryWithContentType &key = m_groupedChannels[g].first;
        // The content type's number is looked up where the key holds a category type's number, so
        // the two enums must number live, films and series alike.
        const auto it = m_categoryIds.constFind(std::pair(key.name, int(key.contentType)));
        if (it != m_categoryIds.constEnd())
            m_categoryOfGroup[size_t(g)] = qint32(*it);
    }
}

std::optional<QString> M3uController::findCategoryId(const std::optional<QString> &groupTitle,
                                                     CategoryType type) const {
    // A missing title, an empty category list and an unknown title all give no id, so a caller
    // cannot tell them apart.
    if (!groupTitle || m_categories.isEmpty())
        return std::nullopt;
    const auto it = m_categoryIds.constFind(std::pair(*groupTitle, int(type)));
    if (it == m_categoryIds.constEnd())
        return std::nullopt;
    return m_categories[*it].categoryId;
}

QCoro::Task<bool> M3uController::loadCategories() {
    _setCurrentStep(ProgressStep::categories);
    if (!m_taken)
        co_return false;
    try {
        // Groups come first, categories are made from them, and the index joins the two.
        // Categories are added as live, films, series, and the numbers in m_categoryOfGroup refer
        // to this combined list.
        m_groupedChannels = _groupChannels(&m_groupOf);
        m_categories = _generateCategories(CategoryType::live, ContentType::liveStream, m_playlist.id);
        m_categories += _generateCategories(CategoryType::vod, ContentType::vod, m_playlist.id);
        m_categories += _generateCategories(CategoryType::series, ContentType::series, m_playlist.id);
        indexCategories();
        emit changed();
        co_return true;
    } catch (const std::exception &e) {
        _setError(exceptionText(e), QStringLiteral("preparing_categories_exception"));
    }
    co_return false;
}

// Appends the list positions of one kind to the stored order. The kinds must be selected in
// ascending order, because each range starts where the one before it ended.
void M3uController::selectItemsOfKind(ContentType contentType) {
    const int kind = int(contentType);
    // Room for the whole list is set aside once, as each entry is selected for at most one kind.
    if (kind == 0)
        m_storedOrder.reserve(size_t(sourceSize()));
    // Cuts off this kind and those after it, so running a step again does not add its entries
    // twice. Selecting live again also drops films and series, which then have to be selected
    // anew.
    m_storedOrder.resize(size_t(m_kindStart[kind]));
    const qsizetype count = sourceSize();
    for (qsizetype i = 0; i < count; ++i)
        if (kindAt(i) == contentType)
            m_storedOrder.push_back(qint32(i));
    // Moves the ends of this kind and the starts of later ones together, so kinds not yet selected
    // are empty ranges. With three live entries the starts become {0, 3, 3, 3}; two films then
    // make them {0, 3, 5, 5}.
    for (int k = kind + 1; k < int(m_kindStart.size()); ++k)
        m_kindStart[k] = qsizetype(m_storedOrder.size());
}

// The shared body of the live and film steps. errorKey is taken by value so that the coroutine
// owns it and does not depend on the caller's temporary.
QCoro::Task<bool> M3uController::loadItemsOfKind(ProgressStep step, ContentType contentType,
                                                 CategoryType categoryType, QString errorKey) {
    Q_UNUSED(categoryType); // a group's kind already names its category type
    _setCurrentStep(step);
    _setError(std::nullopt);
    // Without a taken list the step returns false and sets no error of its own.
    if (!m_taken)
        co_return false;
    try {
        selectItemsOfKind(contentType);
        emit changed();
        co_return true;
    } catch (const std::exception &e) {
        _setError(exceptionText(e), errorKey);
    }
    co_return false;
}

QCoro::Task<bool> M3uController::loadLiveChannels() {
    return loadItemsOfKind(ProgressStep::liveChannels, ContentType::liveStream, CategoryType::live,
                           QStringLiteral("preparing_live_streams_exception_2"));
}

QCoro::Task<bool> M3uController::loadMovies() {
    return loadItemsOfKind(ProgressStep::movies, ContentType::vod, CategoryType::vod,
                           QStringLiteral("preparing_movies_exception_2"));
}

// Series keep the order in which their names first appear, and entries keep their list order
// within a series. Names are compared exactly, so a difference in case makes a separate series.
M3uController::SeriesGroups M3uController::groupByName(const QList<M3uTempSeries> &entries) {
    SeriesGroups groups;
    QHash<QString, qsizetype> groupOf;
    for (const M3uTempSeries &entry : entries) {
        auto it = groupOf.constFind(entry.name);
        if (it == groupOf.constEnd()) {
            it = groupOf.insert(entry.name, groups.size());
            groups.append({entry.name, {}});
        }
        groups[*it].second.append(entry);
    }
    return groups;
}

QList<M3uSerie> M3uController::convertToSeriesStreams(const QString &playlistId, const SeriesGroups &groups) {
    QList<M3uSerie> series;
    series.reserve(groups.size());
    for (const auto &[title, entries] : groups) {
        M3uSerie serie;
        serie.playlistId = playlistId;
        serie.seriesId = UuidGenerator::create();
        serie.name = title;
        // A series has one category, that of its first entry, even when later episodes sit under
        // other groups.
        serie.categoryId = entries.isEmpty() ? std::nullopt : entries.first().item.categoryId;
        series.append(std::move(serie));
    }
    return series;
}

QCoro::Task<bool> M3uController::loadSeries() {
    _setCurrentStep(ProgressStep::series);
    _setError(std::nullopt);
    if (!m_taken)
        co_return false;
    try {
        // Has to come before the loop below, which reads the range this call sets. storedAt also
        // adds the category that the series later takes from its first entry.
        selectItemsOfKind(ContentType::series);
        QList<M3uTempSeries> parsed;
        // An entry the parser gives nothing for makes no episode, but it stays in the stored order
        // and is still written as an entry.
        for (qsizetype p = m_kindStart[2]; p < m_kindStart[3]; ++p)
            if (std::optional<M3uTempSeries> entry = SeriesParser::parse(storedAt(p)))
                parsed.append(std::move(*entry));
        // Cleared even when nothing was parsed, so a repeated load does not keep series from the
        // run before.
        m_series.clear();
        m_episodes.clear();
        if (!parsed.isEmpty()) {
            m_series = convertToSeriesStreams(m_playlist.id, groupByName(parsed));
            // groupByName gives each name once, so no id is overwritten here and each parsed entry
            // finds its series.
            QHash<QString, QString> seriesIdByName;
            for (const M3uSerie &serie : std::as_const(m_series))
                seriesIdByName.insert(serie.name, serie.seriesId);
            m_episodes.reserve(parsed.size());
            // Episodes with the same series, season and number replace earlier ones when stored.
            for (const M3uTempSeries &entry : std::as_const(parsed)) {
                M3uEpisode episode;
                episode.playlistId = m_playlist.id;
                episode.seriesId = seriesIdByName.value(entry.name);
                episode.seasonNumber = entry.season;
                episode.episodeNumber = entry.episode;
                episode.name = entry.item.name.value_or(QString());
                episode.url = entry.item.url;
                episode.cover = entry.item.tvgLogo;
                m_episodes.append(std::move(episode));
            }
        }
        emit changed();
        co_return true;
    } catch (const std::exception &e) {
        _setError(exceptionText(e), QStringLiteral("preparing_series_exception_2"));
    }
    co_return false;
}

// The stored entries as rows for the write, read on the store's worker from a copy of what they need
// (the list's data is shared, not copied), so the screen may go while they are written.
M3uItemRows M3uController::storedRows() const {
    struct Plan {
        M3uEntries entries;
        std::vector<qint32> order;
        std::vector<qint32> categoryOf; // per stored entry: its category's position, or -1
        QByteArray playlistId;
        QList<QByteArray> categoryIds;
    };
    if (!m_compact) // records go through the records' own rows, each with its category set
        return M3uItemRows::of(storedItems());
    // Held through a shared pointer, so copying the returned reader copies a pointer and not the
    // vectors. It refers to no member of the controller.
    auto plan = std::make_shared<Plan>();
    plan->order = m_storedOrder;
    plan->categoryOf.reserve(m_storedOrder.size());
    for (const qint32 position : m_storedOrder) {
        // The same hops as in storedAt, worked out now because the reader must not touch the
        // controller's members later.
        const qint32 group = m_groupOf.empty() ? -1 : m_groupOf[size_t(position)];
        plan->categoryOf.push_back(group < 0 ? -1 : m_categoryOfGroup[size_t(group)]);
    }
    // Converted once per category, so rows of the same category share the bytes instead of each
    // converting the id again.
    for (const Category &category : m_categories)
        plan->categoryIds.append(category.categoryId.toUtf8());
    plan->entries = m_entries;
    plan->playlistId = m_entries.playlistId().toUtf8();
    const qsizetype count = qsizetype(plan->order.size());
    // The lambda is mutable because it passes its own buffer to fillRow, the same one for each
    // row. fillRow gets the list position, while p counts rows in stored order. The playlist and
    // category ids are set after it, so they replace what it may have put there; a row without a
    // category keeps what fillRow left.
    return {count, [plan, idBuffer = std::array<char, 36>()](qsizetype p, M3uItemRow &row) mutable {
                plan->entries.fillRow(plan->order[size_t(p)], row, idBuffer.data());
                row.texts[M3uItemRow::playlistId] = plan->playlistId;
                if (const qint32 category = plan->categoryOf[size_t(p)]; category >= 0)
                    row.texts[M3uItemRow::categoryId] = plan->categoryIds[category];
            }};
}

// The one write of a load, while the last step is shown: the entries in the order of the kinds
// (live, films, series), the categories, the series and their episodes.
QCoro::Task<bool> M3uController::storeCatalogue() {
    QPointer<M3uController> self(this);
    // Kept in the coroutine and not in a member, since the controller may be destroyed during the
    // write and only a live one can take the error.
    QString failure;
    try {
        co_await database().m3u().replaceM3uCatalogue(m_playlist.id, storedRows(), m_categories, m_series,
                                                      m_episodes);
        co_return true;
    } catch (const std::exception &e) {
        failure = exceptionText(e);
    }
    // The step shown is still the series one, so a failed write reports under the same key as a
    // failure while building the series.
    if (self)
        _setError(failure, QStringLiteral("preparing_series_exception_2"));
    co_return false;
}

void M3uController::start() {
    // The lambda captures nothing and takes the pointer as a parameter: parameters are copied into
    // the coroutine's frame, while captures would vanish with the temporary lambda at the first
    // suspension.
    [](QPointer<M3uController> self) -> QCoro::Task<> {
        const bool ok = co_await self->loadAllData();
        // The load may outlive the controller; then neither the preference nor the current
        // playlist is changed and no signal is sent.
        if (!self)
            co_return;
        if (ok) {
            try {
                UserPreferences::setLastPlaylist(self->m_playlist.id);
            } catch (const std::exception &e) {
                // The catalogue is stored; only the next start will not come back to it.
                printDiagnostic(QStringLiteral("Last playlist could not be saved: ") + exceptionText(e));
            }
            // Set before loadFinished is emitted, so a handler of that signal already finds the
            // new playlist current.
            AppState::instance().setCurrentPlaylist(self->m_playlist);
        }
        emit self->loadFinished(ok);
    }(this);
}
