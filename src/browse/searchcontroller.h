#pragma once

#include "contentitemsmodel.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <qcorotask.h>

// The catalogue search of one content kind of the open Xtream playlist. Every keystroke searches the
// store at once; only the answer to the latest text is ever shown.
class SearchController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY changed)
    Q_PROPERTY(bool hasSearched READ hasSearched NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    // "loading", "error", "notFound", "initial" or "results": the body the screen shows.
    Q_PROPERTY(QString bodyState READ bodyState NOTIFY changed)
    Q_PROPERTY(ContentItemsModel *results READ results CONSTANT)

public:
    using SearchFunction = std::function<QCoro::Task<QList<ContentItem>>(ContentType, QString)>;

    // Searches the repository of the open Xtream playlist, taken now.
    explicit SearchController(QObject *parent = nullptr);
    SearchController(ContentType contentType, SearchFunction search, QObject *parent = nullptr);

    int contentType() const { return int(m_contentType); }
    void setContentType(int type);
    bool isSearching() const { return m_isSearching; }
    bool hasSearched() const { return m_hasSearched; }
    bool isLoading() const { return m_isLoading; }
    bool hasError() const { return m_errorMessage.has_value(); }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    QString bodyState() const;
    ContentItemsModel *results() { return &m_results; }

    Q_INVOKABLE void startSearch();
    Q_INVOKABLE void stopSearch();
    // Called with the field's whole text on every change; searched as typed, not trimmed.
    Q_INVOKABLE void performSearch(const QString &text);
    Q_INVOKABLE QVariantMap openItem(int row) const;

signals:
    void contentTypeChanged();
    void changed();

private:
    QCoro::Task<> search(QString text);
    void setResults(const QList<ContentItem> &items);

    ContentType m_contentType = ContentType::vod;
    SearchFunction m_search;
    std::function<void(ContentType)> m_prepare; // reads the names ahead of the first keystroke
    bool m_isSearching = false;
    bool m_hasSearched = false;
    bool m_isLoading = false;
    std::optional<QString> m_errorMessage;
    QString m_text;
    // Bumped by every new text: an answer for an older one is dropped when it arrives.
    quint64 m_generation = 0;
    ContentItemsModel m_results;
};
