#pragma once

#include "m3u/m3urepository.h"
#include "m3uitemsmodel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcorotask.h>

// The M3U home: the selected page and every entry of the playlist for the "All" page.
class M3UHomeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY pageIndexChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(M3uItemsModel *items READ items CONSTANT)

public:
    // Publishes the repository of the current playlist and starts reading its entries at once.
    explicit M3UHomeController(QObject *parent = nullptr);
    explicit M3UHomeController(std::shared_ptr<M3uRepository> repository, QObject *parent = nullptr);

    int pageIndex() const { return m_pageIndex; }
    bool isLoading() const { return m_isLoading; }
    M3uItemsModel *items() { return &m_items; }
    Q_INVOKABLE void onNavigationTap(int index);

    QCoro::Task<> _loadM3uItems();

signals:
    void pageIndexChanged();
    void isLoadingChanged();

private:
    std::shared_ptr<M3uRepository> m_repository;
    M3uItemsModel m_items;
    int m_pageIndex = 0;
    bool m_isLoading = true;
};
