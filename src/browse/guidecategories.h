#pragma once

#include "core/category.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <qcorotask.h>

// The live categories the programme guide offers as its filter: those of the open playlist that its home
// shows (an M3U playlist's groups of live entries), and the category the viewer last chose in the guide,
// kept for the session.
class GuideCategories : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // [{categoryId, categoryName, categoryType}], in the playlist's order.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // A category listed even when the home hides it (the one of a channel played from a search); set
    // by the page before loading starts.
    Q_PROPERTY(QString keep MEMBER m_keep)
    // The category last chosen in the guide of the open playlist ("": none yet).
    Q_PROPERTY(QString remembered READ remembered NOTIFY changed)

public:
    // Live categories and the hidden category ids of the open playlist.
    using Read = std::function<QCoro::Task<QList<Category>>()>;
    using ReadHidden = std::function<QCoro::Task<QStringList>()>;

    // For QML: reads from the open playlist once its properties are set.
    explicit GuideCategories(QObject *parent = nullptr);
    // Starts reading at once with the given readers.
    GuideCategories(Read read, ReadHidden readHidden, QString keep = {}, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QVariantList categories() const;
    bool loaded() const { return m_loaded; }
    QString remembered() const;
    Q_INVOKABLE void remember(const QString &categoryId);
    // The place of a category in the list, or -1.
    Q_INVOKABLE int indexOf(const QString &categoryId) const;

    // The live category a channel is stored in ("" when it has none).
    Q_INVOKABLE static QString categoryOf(const QVariant &item);
    // The row of a channel (by id) in a list of channels with an "item" role, or -1.
    Q_INVOKABLE static int rowOf(QAbstractItemModel *channels, const QVariant &item);

signals:
    void changed();

private:
    QCoro::Task<> load();

    Read m_read;
    ReadHidden m_readHidden;
    QString m_keep;
    QList<Category> m_categories;
    bool m_loaded = false;
    bool m_started = false;
};
