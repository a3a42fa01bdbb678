#pragma once

#include "browse/xtreamcodehomecontroller.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcorotask.h>

// The category visibility screen: every live, film and series category of the current Xtream
// playlist that has items, hidden ones included, and the playlist's stored list of hidden identifiers.
// Each screen makes its own instance over the playlist current when it opens, so a playlist opened
// later in the same run lists its own categories.
class CategorySettingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList liveSections READ liveSections NOTIFY sectionsChanged)
    Q_PROPERTY(QVariantList movieSections READ movieSections NOTIFY sectionsChanged)
    Q_PROPERTY(QVariantList seriesSections READ seriesSections NOTIFY sectionsChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY sectionsChanged)
    Q_PROPERTY(bool changed READ changed NOTIFY changedChanged)

public:
    explicit CategorySettingsController(QObject *parent = nullptr);
    // Over a given repository (tests).
    explicit CategorySettingsController(std::shared_ptr<IptvRepository> repository,
                                        QObject *parent = nullptr);

    // Each section: categoryId, categoryName and visible (not hidden).
    QVariantList liveSections() const { return sectionsOf(0); }
    QVariantList movieSections() const { return sectionsOf(1); }
    QVariantList seriesSections() const { return sectionsOf(2); }
    // The sections and the hidden list are both read.
    bool loaded() const { return m_hiddenLoaded && (!m_home || m_home->loaded()); }
    // True after the first switch or bulk action, and never reset: the screen closes with it.
    bool changed() const { return m_changed; }
    // In insertion order, as stored.
    const QStringList &hiddenIds() const { return m_hiddenIds; }

    // One switch: its new state and its category.
    Q_INVOKABLE void toggleHidden(bool visible, const QString &categoryId);
    // The bulk buttons of one kind (0 live, 1 films, 2 series).
    Q_INVOKABLE void setAllCategoriesVisible(int kind, bool visible);

signals:
    void sectionsChanged();
    void changedChanged();

private:
    QCoro::Task<> _loadHiddenCategories();
    void markChanged();
    void storeHiddenIds();
    QVariantList sectionsOf(int kind) const;

    std::shared_ptr<IptvRepository> m_repository;
    XtreamCodeHomeController *m_home = nullptr;
    QStringList m_hiddenIds;
    QSet<QString> m_touched; // switched by the user, so a late read does not undo them
    bool m_hiddenLoaded = false;
    bool m_changed = false;
};
