/*
 * Presents selected rows of an item list to a view. Both ways of filling it meet in setRows, which
 * swaps list and row numbers inside one model reset; lookups then go from the view's row through
 * the row numbers to the item. Callers must pass row numbers that are valid for the list given
 * with them.
 */
#include "contentitemsmodel.h"

#include "contentcardinfo.h"

#include <numeric>

void ContentItemsModel::setRows(const QList<ContentItem> &items, std::vector<int> rows) {
    // Taken before the swap, since count() reads the rows being replaced.
    const int before = count();
    beginResetModel();
    m_items = items;
    m_rows = std::move(rows);
    endResetModel();
    if (count() != before)
        emit countChanged();
}

void ContentItemsModel::setItems(const QList<ContentItem> &items) {
    // Row i shows item i: three items give 0, 1, 2.
    std::vector<int> rows(size_t(items.size()));
    std::iota(rows.begin(), rows.end(), 0);
    setRows(items, std::move(rows));
}

QList<ContentItem> ContentItemsModel::shownItems() const {
    QList<ContentItem> out;
    out.reserve(count());
    for (int row : m_rows)
        out << m_items.at(row);
    return out;
}

int ContentItemsModel::rowCount(const QModelIndex &parent) const {
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant ContentItemsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    const ContentItem &item = itemAt(index.row());
    switch (role) {
    case CardRole:
        return ContentCardInfo::toVariant(item);
    case NameRole:
    case Qt::DisplayRole:
        return item.name();
    case ItemRole:
        return QVariant::fromValue(item);
    }
    return {};
}

QHash<int, QByteArray> ContentItemsModel::roleNames() const {
    return {{CardRole, "card"}, {NameRole, "name"}, {ItemRole, "item"}};
}
