/*
 * Turns the playing item and the user's browsing choice into the rows of the player's selection
 * panel. Opening, choosing a row and going back first set the choice fields (category or season,
 * and whether their list is shown); rebuild() then derives the body, the rows and the selected row
 * from them inside one model reset, and the model calls read that result. A chosen item leaves
 * through the playRequested signal and the queue is not altered here. Separately, and also while
 * the panel is closed, changes of the player's state are filtered into variantsChanged, backed by
 * a cached grouping of the queue.
 */
#include "channelselector.h"

#include "core/appstate.h"
#include "guide/guidesources.h"
#include "livecatalogue.h"
#include "playbackresolver.h"
#include "playerstate.h"
#include "videoinfo.h"

#include <QPointer>
#include <QQmlEngine>
#include <algorithm>

namespace {
// Heard while the panel is open. The event that requestQueuePosition() sends has the suffix
// "_changed" and is a different one, so the two must not be swapped.
const QString kIndexAnnouncement = QStringLiteral("player_content_item_index");

// Compares where the shared data lies, not the entries, so the cost does not grow with the queue.
// Lists with equal entries in separate buffers count as different, which costs a regrouping but
// gives no wrong result. Equal addresses prove equal content because the cache holds its own copy:
// a writer on the other side must detach first.
bool sameList(const QList<ContentItem> &a, const QList<ContentItem> &b) {
    return a.size() == b.size() && (a.isEmpty() || a.constData() == b.constData());
}

} // namespace

// Connected from the start rather than on opening, because currentVariants and queueRows serve
// panels that may show while this one is closed.
ChannelSelector::ChannelSelector(PlayerState &state, AppState &app, QObject *parent)
    : QAbstractListModel(parent), m_state(state), m_app(app) {
    connect(&m_state, &PlayerState::changed, this, &ChannelSelector::onPlayerStateChanged);
}

// Made at the first call and never deleted, so references to it hold until the process ends and no
// destructor runs among the other singletons at exit.
ChannelSelector &ChannelSelector::instance() {
    static ChannelSelector *selector = new ChannelSelector(PlayerState::instance(), AppState::instance());
    return *selector;
}

ChannelSelector *ChannelSelector::create(QQmlEngine *, QJSEngine *) {
    ChannelSelector *selector = &instance();
    // Without this the QML engine would take the object as its own and delete it with itself,
    // while instance() would go on handing out the dead pointer.
    QQmlEngine::setObjectOwnership(selector, QQmlEngine::CppOwnership);
    return selector;
}

// The copy shares its data with the player's queue, which is what lets sameList() recognise it. A
// missing queue reads as an empty one.
QList<ContentItem> ChannelSelector::playerQueue() const {
    return m_state.currentQueue.value_or(QList<ContentItem>());
}

// Keeps the bare pointer and does not own it: the catalogue must live as long as it is set here.
// Null is allowed. Rows already made stay as they are until the next rebuild().
void ChannelSelector::setCatalogue(LiveCatalogue *catalogue) {
    m_catalogue = catalogue;
}

QList<Category> ChannelSelector::liveCategories() const {
    return m_catalogue ? m_catalogue->liveCategories() : QList<Category>();
}

bool ChannelSelector::availableFor(int queueLength) const {
    const auto &playlist = m_app.currentPlaylist();
    return playlist && !playlist->isM3u() && queueLength >= 2;
}

// False when nothing plays. A true answer, here or from currentIsEpisode(), therefore also
// promises that currentContent is set, which rebuild() and showAsync() rely on when they
// dereference it.
bool ChannelSelector::currentIsLive() const {
    const auto &current = m_state.currentContent;
    return current && current->contentType() == ContentType::liveStream;
}

bool ChannelSelector::currentIsEpisode() const {
    const auto &current = m_state.currentContent;
    return current && current->contentType() == ContentType::series;
}

// A live stream's category is returned as it stands, an M3U entry's when it is set. Having none
// makes showAsync() open at the category list.
std::optional<QString> ChannelSelector::currentCategoryId() const {
    const auto &current = m_state.currentContent;
    if (!current)
        return std::nullopt;
    if (current->liveStream())
        return current->liveStream()->categoryId;
    if (current->m3uItem() && current->m3uItem()->categoryId)
        return current->m3uItem()->categoryId;
    return std::nullopt;
}

// The task is dropped on purpose: the coroutine starts running at the call and goes on by itself
// after a wait, so the caller must not expect the panel to be open on return.
void ChannelSelector::show() {
    showAsync();
}

QCoro::Task<> ChannelSelector::showAsync() {
    if (m_open || m_opening)
        co_return;
    // Set before the wait below: a second call while the catalogue loads returns at once instead
    // of opening the panel twice.
    m_opening = true;
    const auto finishOpening = qScopeGuard([this] { m_opening = false; });
    QPointer<ChannelSelector> self(this);

    if (currentIsLive()) {
        if (m_catalogue && !m_catalogue->holdsOpenPlaylist()) {
            co_await m_catalogue->load();
            if (!self)
                co_return;
        }
        // Read after the wait, so that it is the category of what plays now and not of what played
        // when the panel was asked for.
        const auto category = currentCategoryId();
        const QList<Category> categories = liveCategories();
        const bool listed =
            category && std::any_of(categories.begin(), categories.end(),
                                    [&](const Category &c) { return c.categoryId == *category; });
        // A category that the catalogue does not list would open as an empty channel list without
        // a title, so the choice is dropped and the categories are shown instead. Exactly one of
        // the two fields is in force afterwards.
        m_selectedCategoryId = listed ? category : std::nullopt;
        m_showCategories = !listed;
        m_selectedSeason.reset();
        m_showSeasons = false;
    } else if (currentIsEpisode()) {
        // An empty queue has no episodes to list: the panel stays closed and no signal is sent.
        if (playerQueue().isEmpty())
            co_return;
        m_selectedSeason = m_state.currentContent->season();
        // An episode without a season number opens the list of seasons, since there is no season
        // to filter by.
        m_showSeasons = !m_selectedSeason;
        m_selectedCategoryId.reset();
        m_showCategories = false;
    } else {
        if (playerQueue().isEmpty())
            co_return;
        m_selectedCategoryId.reset();
        m_showCategories = false;
        m_selectedSeason.reset();
        m_showSeasons = false;
    }
    // The player may have closed the panel's reason away while the catalogue loaded.
    if (m_open)
        co_return;
    m_open = true;
    m_state.showChannelList = true;
    m_state.notify();
    // Held while the panel is open and cancelled by hide(). It moves the selected row along when
    // the player steps to another entry by itself.
    m_indexSubscription =
        EventBus::instance().on<int>(kIndexAnnouncement, [this](const int &) { rebuild(); });
    rebuild();
    emit scrollToSelected();
}

// The browsing choice and the rows survive; hideOverlay() is the one that drops them. On a closed
// panel nothing happens, not even a signal.
void ChannelSelector::hide() {
    if (!m_open)
        return;
    m_open = false;
    m_indexSubscription.cancel();
    m_state.showChannelList = false;
    m_state.notify();
    emit changed();
}

void ChannelSelector::toggle() {
    if (m_open)
        hide();
    else
        show();
}

void ChannelSelector::hideOverlay() {
    hide();
    // The clearing also runs when the panel was already closed, because hide() then returns early
    // and would leave the old choice and rows behind.
    m_selectedCategoryId.reset();
    m_showCategories = false;
    m_selectedSeason.reset();
    m_showSeasons = false;
    beginResetModel();
    m_items.clear();
    m_rows.clear();
    m_groups.clear();
    endResetModel();
}

// The order of the branches decides: a list of categories or seasons wins over a chosen category
// or season, and the player's whole queue is what remains. The rows may change only between
// beginResetModel() and endResetModel(), or attached views would read rows that are gone.
void ChannelSelector::rebuild() {
    const auto &current = m_state.currentContent;
    const QList<ContentItem> queue = playerQueue();
    beginResetModel();
    m_groups.clear();
    m_items.clear();
    m_rows.clear();
    m_selectedRow = -1;
    if (currentIsLive() && m_showCategories) {
        m_body = Body::categories;
        const auto category = currentCategoryId();
        // The catalogue is used without a null check in the loop because liveCategories() is empty
        // without one, so the loop body is not reached.
        for (const Category &c : liveCategories())
            m_groups << GroupRow{c.categoryId, c.categoryName,
                                 qtTrId("channel_count_format").arg(m_catalogue->channelCount(c.categoryId)),
                                 category && *category == c.categoryId};
    } else if (currentIsLive() && m_selectedCategoryId) {
        m_body = Body::items;
        m_items = m_catalogue ? m_catalogue->channelsOf(*m_selectedCategoryId) : QList<ContentItem>();
        m_selectedRow = PlaybackResolver::indexOfId(m_items, current->id());
    } else if (currentIsEpisode() && m_showSeasons) {
        m_body = Body::seasons;
        // A sorted map, so the seasons come in ascending order however the queue is ordered.
        // Episodes of seasons 2, 1, 2 give season 1 with one episode and season 2 with two.
        // Episodes without a season number are counted nowhere.
        QMap<int, int> episodesBySeason;
        for (const ContentItem &item : queue)
            if (item.season())
                ++episodesBySeason[*item.season()];
        for (auto it = episodesBySeason.cbegin(); it != episodesBySeason.cend(); ++it)
            m_groups << GroupRow{QString::number(it.key()), qtTrId("season_number_format").arg(it.key()),
                                 qtTrId("episode_count_format").arg(it.value()),
                                 current->season() == it.key()};
    } else if (currentIsEpisode() && m_selectedSeason) {
        m_body = Body::items;
        for (const ContentItem &item : queue)
            if (item.season() == m_selectedSeason)
                m_items << item;
        m_selectedRow = PlaybackResolver::indexOfId(m_items, current->id());
    } else {
        m_body = Body::items;
        m_items = queue;
        m_selectedRow = current ? PlaybackResolver::indexOfId(m_items, current->id()) : -1;
        // The playing item's id is not in the queue, or nothing plays: the player's own index
        // serves instead, provided it lies within the list.
        if (m_selectedRow < 0) {
            const int index = m_state.currentIndex.value_or(-1);
            m_selectedRow = index >= 0 && index < m_items.size() ? index : -1;
        }
    }
    if (m_body == Body::items) {
        // Each channel once: the row of a group stands where its first entry is and shows the
        // playing entry when that is one of its variants. m_selectedRow is a position until here.
        const ChannelVariants::Groups groups = ChannelVariants::group(m_items);
        // Has to come before m_selectedRow changes its meaning in the next statement. With entries
        // A HD, B, A FHD and the third one playing, the position is 2; the rows become positions 2
        // and 1, and the selected row becomes 0, the group of A.
        m_rows = ChannelVariants::collapsed(groups, m_selectedRow);
        m_selectedRow = m_selectedRow >= 0 ? groups.groupOf.at(m_selectedRow) : -1;
    }
    endResetModel();
    emit changed();
}

// In a list of categories or seasons a row narrows what is shown; in a list of items it asks for
// playback. The range check goes through rowCount(), which counts the rows of the body shown.
void ChannelSelector::activate(int row) {
    if (!m_open || row < 0 || row >= rowCount())
        return;
    if (m_body == Body::categories) {
        m_selectedCategoryId = m_groups.at(row).id;
        m_showCategories = false;
        rebuild();
        emit scrollToTop();
        return;
    }
    if (m_body == Body::seasons) {
        // Reverses the QString::number() with which rebuild() stored the season as a row id.
        m_selectedSeason = m_groups.at(row).id.toInt();
        m_showSeasons = false;
        rebuild();
        emit scrollToTop();
        return;
    }
    // A copy, not a reference: a receiver of playRequested that moves the player's index can set
    // off rebuild(), which clears m_items while the signal is still being delivered.
    const ContentItem item = m_items.at(m_rows.at(row).position);
    // Read before the signal, since a receiver may already have changed the current content by the
    // time it returns.
    const bool episode = currentIsEpisode();
    // Within the list of one season the two are equal. They differ when the whole queue was
    // listed, and the panel then narrows to the season of the chosen episode.
    if (episode && item.season() != m_selectedSeason) {
        m_selectedSeason = item.season();
        m_showSeasons = false;
    }
    // A channel of a listed category brings that category along: it becomes the player's queue, so
    // stepping stays in it. Anything else is an entry of the player's own queue.
    const bool fromCategory = m_selectedCategoryId && currentIsLive();
    // The queue sent along is m_items with its variants, not the collapsed rows, so the other
    // forms of a channel stay within the player's reach. Live channels start live; other items
    // resume.
    emit playRequested(
        PlaybackRequest(item, PlaybackRequest::Source::selector,
                        fromCategory ? std::optional<QList<ContentItem>>(m_items) : std::nullopt,
                        item.contentType() == ContentType::liveStream ? PlaybackRequest::Start::live
                                                                      : PlaybackRequest::Start::resume));
    if (episode)
        rebuild();
}

void ChannelSelector::back() {
    if (!m_open || !showBack())
        return;
    if (currentIsLive()) {
        // Both fields must change: rebuild() looks at the flag first, but showBack() looks at the
        // chosen category, and a leftover one would keep the back arrow on the category list
        // itself.
        m_selectedCategoryId.reset();
        m_showCategories = true;
        rebuild();
        emit scrollToTop();
    } else {
        m_selectedSeason.reset();
        m_showSeasons = true;
        rebuild();
    }
}

bool ChannelSelector::showBack() const {
    return (currentIsLive() && m_selectedCategoryId) || (currentIsEpisode() && m_selectedSeason);
}

// Tests the choice fields in the same order as rebuild(), so that the heading matches the rows
// below it. A new kind of list has to be added in both places.
QString ChannelSelector::title() const {
    const auto &current = m_state.currentContent;
    if (currentIsLive() && m_showCategories)
        return qtTrId("categories");
    if (currentIsLive() && m_selectedCategoryId) {
        for (const Category &c : liveCategories())
            if (c.categoryId == *m_selectedCategoryId)
                return c.categoryName;
        // The chosen category is no longer in the catalogue: an empty title rather than the
        // general one at the end.
        return {};
    }
    if (currentIsEpisode() && m_showSeasons)
        return qtTrId("seasons_title");
    if (currentIsEpisode() && m_selectedSeason)
        return qtTrId("season_number_format").arg(*m_selectedSeason);
    if (current && current->contentType() == ContentType::vod)
        return qtTrId("movies");
    if (currentIsEpisode())
        return qtTrId("episodes");
    return qtTrId("select_channel");
}

// Gives 0 when nothing is selected or current, and also for an empty list, so the result is not
// proof that a row exists.
int ChannelSelector::focusRow() const {
    if (m_body == Body::items)
        return std::max(0, m_selectedRow);
    const auto current =
        std::find_if(m_groups.begin(), m_groups.end(), [](const GroupRow &g) { return g.current; });
    return current == m_groups.end() ? 0 : int(current - m_groups.begin());
}

// Counts rows, not entries: with A HD, B and A FHD listed and A playing, this reads "1 / 2".
QString ChannelSelector::counter() const {
    if (m_body != Body::items || m_selectedRow < 0)
        return {};
    return QStringLiteral("%1 / %2").arg(m_selectedRow + 1).arg(m_rows.size());
}

int ChannelSelector::rowCount(const QModelIndex &parent) const {
    if (parent.isValid())
        return 0;
    return int(m_body == Body::items ? m_rows.size() : m_groups.size());
}

QVariant ChannelSelector::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    // A group row answers the same roles as an item row, with neutral values where a role has no
    // meaning for it, so a delegate can bind them all without asking for the kind first.
    if (m_body != Body::items) {
        const GroupRow &group = m_groups.at(row);
        switch (role) {
        case KindRole:
            return m_body == Body::categories ? QStringLiteral("category") : QStringLiteral("season");
        case NameRole:
            return group.name;
        case DetailRole:
            return group.detail;
        case CurrentRole:
            return group.current;
        case ImagePathRole:
            return QString();
        case ContentTypeRole:
            return -1;
        case GuideKeysRole:
            return QStringList();
        case VariantCountRole:
            return 1;
        case ArchiveRole:
            return false;
        }
        return {};
    }
    // Rows and items are numbered differently once variants are collapsed, so the way to an item
    // always goes through the row's position. Indexing m_items by row would show the wrong
    // channel.
    const ContentItem &item = m_items.at(m_rows.at(row).position);
    switch (role) {
    case KindRole:
        return QStringLiteral("item");
    case NameRole:
        return item.name();
    case DetailRole:
        return VideoInfo::contentTypeText(item.contentType());
    case ImagePathRole:
        return item.imagePath();
    case ContentTypeRole:
        return int(item.contentType());
    case CurrentRole:
        return row == m_selectedRow;
    case GuideKeysRole:
        return item.contentType() == ContentType::liveStream ? guidesources::keysOf(item) : QStringList();
    case VariantCountRole:
        return m_rows.at(row).variants;
    case ArchiveRole:
        return item.hasArchive();
    }
    return {};
}

// These names are what QML delegates bind to; a role missing here cannot be read by name there.
QHash<int, QByteArray> ChannelSelector::roleNames() const {
    return {{KindRole, "kind"},
            {NameRole, "name"},
            {DetailRole, "detail"},
            {ImagePathRole, "imagePath"},
            {ContentTypeRole, "contentType"},
            {CurrentRole, "current"},
            {GuideKeysRole, "guideKeys"},
            {VariantCountRole, "variantCount"},
            {ArchiveRole, "archive"}};
}

// Refreshes the cache from a const getter, hence the mutable fields. The grouping is put off until
// someone asks, so a new queue costs nothing while no panel shows variants. The reference returned
// has its content replaced by a later call after the queue has changed.
const ChannelVariants::Groups &ChannelSelector::queueGroups() const {
    const QList<ContentItem> queue = playerQueue();
    if (!sameList(queue, m_groupedQueue)) {
        m_groupedQueue = queue;
        m_queueGrouped = false;
    }
    if (!m_queueGrouped) {
        m_queueGroups = ChannelVariants::group(m_groupedQueue);
        m_queueGrouped = true;
    }
    return m_queueGroups;
}

int ChannelSelector::playingPosition() const {
    const PlayerState &state = m_state;
    if (!state.currentContent || !state.currentQueue)
        return -1;
    const QList<ContentItem> &queue = *state.currentQueue;
    const int index = state.currentIndex.value_or(-1);
    // The player's index is taken only when the entry there carries the playing id. It is tried
    // first because, with the same id twice in a queue, a search by id could not tell which of
    // them plays.
    if (index >= 0 && index < queue.size() && queue.at(index).id() == state.currentContent->id())
        return index;
    return PlaybackResolver::indexOfId(queue, state.currentContent->id());
}

void ChannelSelector::onPlayerStateChanged() {
    const QList<ContentItem> queue = playerQueue();
    const bool sameQueue = sameList(queue, m_groupedQueue);
    const int position = playingPosition();
    // The player reports changes of other kinds too; without this filter each of them would make
    // the panels read their variant lists again.
    if (sameQueue && position == m_seenPosition)
        return;
    if (!sameQueue) {
        m_groupedQueue = queue;
        m_queueGrouped = false;
    }
    // Stored before the signal, so a further report during its delivery is compared with the new
    // position.
    m_seenPosition = position;
    emit variantsChanged();
}

QVariantList ChannelSelector::currentVariants() const {
    const int playing = playingPosition();
    if (playing < 0)
        return {};
    // queueGroups() also brings m_groupedQueue up to date, so these positions fit the names read
    // from it below.
    const QList<int> positions = ChannelVariants::variantsOf(queueGroups(), playing);
    if (positions.size() < 2)
        return {};
    // The entry's own name tells the variants apart when it is its own; else its number in the group.
    QHash<QString, int> nameUses;
    for (int p : positions)
        ++nameUses[m_groupedQueue.at(p).name().trimmed()];
    QVariantList out;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const int p = positions.at(i);
        const QString name = m_groupedQueue.at(p).name().trimmed();
        // For the entries "News HD", "News HD" and "News FHD" the first two are labelled by their
        // numbers 1 and 2, and the third by its own name. A blank name is numbered as well.
        const bool ownName = !name.isEmpty() && nameUses.value(name) == 1;
        out << QVariantMap{
            {QStringLiteral("position"), p},
            {QStringLiteral("label"), ownName ? name : qtTrId("variant_number_format").arg(i + 1)},
            {QStringLiteral("playing"), p == playing}};
    }
    return out;
}

// The playing channel's row carries the position of the variant that plays; the others carry that
// of their first entry.
QVariantList ChannelSelector::queueRows() const {
    const QList<ChannelVariants::Row> rows = ChannelVariants::collapsed(queueGroups(), playingPosition());
    QVariantList out;
    out.reserve(rows.size());
    for (const ChannelVariants::Row &row : rows)
        out << row.position;
    return out;
}

// A position outside the queue counts as a channel without other variants, so a view may ask with
// an outdated position.
int ChannelSelector::variantCount(int queuePosition) const {
    const ChannelVariants::Groups &groups = queueGroups();
    if (queuePosition < 0 || queuePosition >= groups.groupOf.size())
        return 1;
    return groups.sizeOf.at(groups.groupOf.at(queuePosition));
}

// Sends the wish and changes nothing here. The position is passed on without a range check.
void ChannelSelector::requestQueuePosition(int queuePosition) {
    EventBus::instance().emitEvent(QStringLiteral("player_content_item_index_changed"), queuePosition);
}
