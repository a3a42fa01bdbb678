#pragma once

#include "categoryviewmodel.h"
#include "xtream/iptvrepository.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcorotask.h>

// The Xtream home: the selected page and the category sections of the Live, Movies and Series pages,
// each with up to ten preview items read from the store.
class XtreamCodeHomeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY pageIndexChanged)
    Q_PROPERTY(QVariantList liveSections READ liveSectionsVariant NOTIFY sectionsChanged)
    Q_PROPERTY(QVariantList movieSections READ movieSectionsVariant NOTIFY sectionsChanged)
    Q_PROPERTY(QVariantList seriesSections READ seriesSectionsVariant NOTIFY sectionsChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY sectionsChanged)

public:
    // Builds the repository of the current playlist, publishes it and starts loading at once.
    explicit XtreamCodeHomeController(QObject *parent = nullptr);
    // For a given repository (tests, benchmarks); loading starts at once too. keepHiddenCategories lists
    // the hidden categories as well (the category visibility screen).
    explicit XtreamCodeHomeController(std::shared_ptr<IptvRepository> repository, QObject *parent = nullptr,
                                      bool keepHiddenCategories = false);

    int pageIndex() const { return m_pageIndex; }
    Q_INVOKABLE void onNavigationTap(int index);
    bool loaded() const { return m_loaded; }

    const QList<CategoryViewModel> &liveSections() const { return m_liveSections; }
    const QList<CategoryViewModel> &movieSections() const { return m_movieSections; }
    const QList<CategoryViewModel> &seriesSections() const { return m_seriesSections; }

    // The preview item at a place of a page (0 live, 1 films, 2 series), for opening it.
    ContentItem itemAt(int kind, int section, int item) const;
    // Where a card opens, with the section's items as the queue of a film.
    Q_INVOKABLE QVariantMap openItem(int kind, int section, int item) const;
    const CategoryViewModel *sectionAt(int kind, int section) const;

    QCoro::Task<> _loadCategories();

signals:
    void pageIndexChanged();
    void sectionsChanged();

private:
    void startLoading();
    QVariantList liveSectionsVariant() const { return toVariant(m_liveSections); }
    QVariantList movieSectionsVariant() const { return toVariant(m_movieSections); }
    QVariantList seriesSectionsVariant() const { return toVariant(m_seriesSections); }
    static QVariantList toVariant(const QList<CategoryViewModel> &sections);

    std::shared_ptr<IptvRepository> m_repository;
    bool m_keepHiddenCategories = false;
    int m_pageIndex = 0;
    bool m_loaded = false;
    QList<CategoryViewModel> m_liveSections;
    QList<CategoryViewModel> m_movieSections;
    QList<CategoryViewModel> m_seriesSections;
};
