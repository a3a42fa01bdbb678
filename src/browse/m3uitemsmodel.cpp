/*
 * Offers M3U entries as a flat list that can be filtered by group or by text. The full list stays
 * in m_items, and m_shown holds the positions in it that pass the filter, so filtering never
 * copies entries. Lower-case names, groups and genre parts are prepared once in setItems and share
 * the positions of m_items. Both filters build a new position list and pass it to setShown.
 */
#include "m3uitemsmodel.h"

#include "guide/guidesources.h"

#include "contentnavigation.h"
#include "genretext.h"
#include "imageurl.h"

#include <QSet>
#include <algorithm>

M3uItemsModel::M3uItemsModel(QObject *parent) : QAbstractListModel(parent) {}

// Replaces everything within one model reset: entries, search texts, groups and shown positions.
// Signals follow after the reset ends, when the model is consistent again.
void M3uItemsModel::setItems(QList<M3uItem> items) {
    beginResetModel();
    m_items = std::move(items);
    m_lowerNames.clear();
    m_lowerGroups.clear();
    m_lowerNames.reserve(size_t(m_items.size()));
    m_lowerGroups.reserve(size_t(m_items.size()));
    m_lowerGroupParts.clear();
    m_lowerGroupParts.reserve(size_t(m_items.size()));
    // A group title may hold several genres ("Animation;Classic"): each becomes a chip of its own,
    // split like film genres. Each distinct title is split once.
    QSet<QString> groups;
    // Keyed by the title as written, so two titles that differ only in case are split separately.
    QHash<QString, QStringList> lowerPartsOf;
    for (const M3uItem &item : std::as_const(m_items)) {
        m_lowerNames.push_back(item.name.value_or(QString()).toLower());
        m_lowerGroups.push_back(item.groupTitle.value_or(QString()).toLower());
        // The empty element keeps this vector in step with m_items; without it later entries would
        // be matched against the wrong genres.
        if (!item.groupTitle) {
            m_lowerGroupParts.emplace_back();
            continue;
        }
        auto known = lowerPartsOf.constFind(*item.groupTitle);
        if (known == lowerPartsOf.cend()) {
            const QStringList parts = GenreText::split(*item.groupTitle);
            QStringList lower;
            for (const QString &part : parts) {
                // The chip keeps the original case, while the lower-case twin is for matching.
                groups.insert(part);
                lower << part.toLower();
            }
            // An empty title is a group of its own, and so is one made of separators only.
            if (parts.isEmpty())
                groups.insert(*item.groupTitle);
            known = lowerPartsOf.insert(*item.groupTitle, lower);
        }
        m_lowerGroupParts.push_back(*known);
    }
    m_groups = QStringList(groups.begin(), groups.end());
    std::sort(m_groups.begin(), m_groups.end()); // QString's operator< compares UTF-16 code units
    // A new list starts unfiltered: position i shows entry i, and the filter text is emptied to
    // agree.
    m_shown.resize(size_t(m_items.size()));
    for (size_t i = 0; i < m_shown.size(); ++i)
        m_shown[i] = int(i);
    m_filterText.clear();
    endResetModel();
    emit itemsChanged();
    emit countChanged();
    emit filterTextChanged();
}

int M3uItemsModel::rowCount(const QModelIndex &parent) const {
    // A flat list has no rows below an entry, so a valid parent gives 0.
    return parent.isValid() ? 0 : count();
}

QVariant M3uItemsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const M3uItem &item = shownItem(index.row());
    switch (role) {
    case IdRole:
        return item.id;
    case NameRole:
        // A missing name reads as an empty string here; HasNameRole tells the two apart.
        return item.name.value_or(QString());
    case HasNameRole:
        return item.name.has_value();
    case GroupTitleRole:
        return item.groupTitle.value_or(QString());
    case HasGroupRole:
        return item.groupTitle.has_value();
    case LogoRole:
        return ImageUrl::resolveWebImageUrl(item.tvgLogo.value_or(QString()));
    case ContentTypeRole:
        return int(item.contentType);
    case UrlRole:
        return item.url;
    case GuideKeysRole:
        // Entries other than live streams get an empty list.
        return item.contentType == ContentType::liveStream ? guidesources::keysOf(item) : QStringList();
    default:
        return {};
    }
}

QHash<int, QByteArray> M3uItemsModel::roleNames() const {
    return {{IdRole, "itemId"},
            {NameRole, "name"},
            {HasNameRole, "hasName"},
            {GroupTitleRole, "groupTitle"},
            {HasGroupRole, "hasGroup"},
            {LogoRole, "logo"},
            {ContentTypeRole, "contentType"},
            {UrlRole, "url"},
            {GuideKeysRole, "guideKeys"}};
}

// Swaps the positions inside a reset, so views drop their old rows. The count is announced each
// time, the filter text only when it changed.
void M3uItemsModel::setShown(std::vector<int> shown, const QString &filterText) {
    beginResetModel();
    m_shown = std::move(shown);
    endResetModel();
    emit countChanged();
    if (filterText != m_filterText) {
        m_filterText = filterText;
        emit filterTextChanged();
    }
}

// For a title "Animation;Classic", the group "animation" matches as a part, and the full title
// matches only in its exact case. An entry without a title never matches. The group then becomes
// the filter text.
void M3uItemsModel::filterByGroup(const QString &group) {
    // The title itself, or one of its genres in any case, as the genre chips of a category match.
    const QString lower = group.toLower();
    std::vector<int> shown;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const auto &title = m_items.at(i).groupTitle;
        if (title && (*title == group || m_lowerGroupParts[size_t(i)].contains(lower)))
            shown.push_back(int(i));
    }
    setShown(std::move(shown), group);
}

void M3uItemsModel::filterItems(const QString &text) {
    std::vector<int> shown;
    // An empty text shows all entries again, in their original order.
    if (text.isEmpty()) {
        shown.resize(size_t(m_items.size()));
        for (size_t i = 0; i < shown.size(); ++i)
            shown[i] = int(i);
    } else {
        // With the space kept, "news " finds "News HD" but not "World News".
        const QString needle = text.toLower(); // not trimmed: a trailing space is part of the search
        // Missing names and groups are stored as empty strings, which cannot contain a non-empty
        // needle.
        for (size_t i = 0; i < m_lowerNames.size(); ++i)
            if (m_lowerNames[i].contains(needle) || m_lowerGroups[i].contains(needle))
                shown.push_back(int(i));
    }
    setShown(std::move(shown), text);
}

// The row counts shown entries, not positions in the full list; out of range it gives an empty
// map.
QVariantMap M3uItemsModel::openEntry(int row) const {
    if (row < 0 || row >= count())
        return {};
    return ContentNavigation::toVariant(ContentNavigation::routeForM3uEntry(shownItem(row)),
                                        PlaybackRequest::Source::category);
}

QVariantMap M3uItemsModel::get(int row) const {
    QVariantMap map;
    if (row < 0 || row >= count())
        return map;
    // Built from the role table, so a role added there and in data appears here as well.
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.begin(); it != roles.end(); ++it)
        map.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
    return map;
}
