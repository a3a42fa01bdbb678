#pragma once

#include "core/contentitem.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

// The cards of a grid: chosen rows of a list of content items. The card data is made when a cell asks
// for it, so a grid over a whole category only pays for the cells on screen.
class ContentItemsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the category and search controllers")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { CardRole = Qt::UserRole + 1, NameRole, ItemRole };

    using QAbstractListModel::QAbstractListModel;

    // Shows items[rows[0]], items[rows[1]], ... The list is shared, not copied.
    void setRows(const QList<ContentItem> &items, std::vector<int> rows);
    void setItems(const QList<ContentItem> &items);

    const ContentItem &itemAt(int row) const { return m_items.at(m_rows.at(size_t(row))); }
    QList<ContentItem> shownItems() const;

    int count() const { return int(m_rows.size()); }
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<ContentItem> m_items;
    std::vector<int> m_rows;
};
