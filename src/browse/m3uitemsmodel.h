#pragma once

#include "core/m3uitem.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

// The entries of an M3U playlist as the "All" page lists them, narrowed by a group chip or a search text.
// Lower-cased names and groups are prepared once, so a keystroke only scans memory.
class M3uItemsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY itemsChanged)
    Q_PROPERTY(QString filterText READ filterText NOTIFY filterTextChanged)
    Q_PROPERTY(QStringList groups READ groups NOTIFY itemsChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        HasNameRole,
        GroupTitleRole,
        HasGroupRole,
        LogoRole,
        ContentTypeRole,
        UrlRole,
        GuideKeysRole,
    };

    explicit M3uItemsModel(QObject *parent = nullptr);

    void setItems(QList<M3uItem> items);
    const QList<M3uItem> &items() const { return m_items; }
    const M3uItem &shownItem(int row) const { return m_items.at(m_shown.at(size_t(row))); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_shown.size()); }
    int totalCount() const { return int(m_items.size()); }
    QString filterText() const { return m_filterText; }
    // The distinct genres of the group titles, split like film genres ("Animation;Classic" gives two),
    // code-unit order; an empty title is a group too.
    QStringList groups() const { return m_groups; }

    // Entries whose group title equals the group, or holds it as one of its genres (in any case).
    Q_INVOKABLE void filterByGroup(const QString &group);
    // Entries whose lower-cased name or group contains the lower-cased text; all entries for "".
    Q_INVOKABLE void filterItems(const QString &text);
    Q_INVOKABLE QVariantMap get(int row) const;
    // Where the shown entry of this row opens (the M3U list's channel tap).
    Q_INVOKABLE QVariantMap openEntry(int row) const;

signals:
    void countChanged();
    void itemsChanged();
    void filterTextChanged();

private:
    void setShown(std::vector<int> shown, const QString &filterText);

    QList<M3uItem> m_items;
    std::vector<QString> m_lowerNames;
    std::vector<QString> m_lowerGroups;
    std::vector<QStringList> m_lowerGroupParts; // per entry, for the group chips
    std::vector<int> m_shown;
    QStringList m_groups;
    QString m_filterText;
};
