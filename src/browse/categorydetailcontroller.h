#pragma once

#include "categoryviewmodel.h"
#include "contentitemsmodel.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <qcorotask.h>
#include <vector>

// One category page: the whole category held in memory once, narrowed by a genre chip or an
// in-category search, sorted in place. Sorting, filtering and searching never touch the store.
class CategoryDetailController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Set once by the page before loading starts.
    Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY changed)
    Q_PROPERTY(QString categoryName READ categoryName WRITE setCategoryName NOTIFY changed)
    Q_PROPERTY(int categoryType READ categoryType WRITE setCategoryType NOTIFY changed)
    // The programme guide lists its channels through this controller: what it plays comes from the guide.
    Q_PROPERTY(bool forGuide MEMBER m_forGuide)

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    Q_PROPERTY(QStringList genres READ genres NOTIFY changed)
    Q_PROPERTY(QStringList genreLabels READ genreLabels NOTIFY changed)
    Q_PROPERTY(QString selectedGenre READ selectedGenreText NOTIFY changed)
    // The sort in force ("ascending", "descending", "release_date", "rating"); empty for store order.
    Q_PROPERTY(QString sortOption READ sortOption NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    // "loading", "error", "empty" or "grid": the body the page shows.
    Q_PROPERTY(QString bodyState READ bodyState NOTIFY changed)
    Q_PROPERTY(ContentItemsModel *displayModel READ displayModel CONSTANT)

public:
    using Fetch = std::function<QCoro::Task<QList<ContentItem>>(CategoryViewModel)>;

    // For QML: loads from the open Xtream playlist once the properties are set.
    explicit CategoryDetailController(QObject *parent = nullptr);
    // Starts loading at once with the given reader.
    CategoryDetailController(CategoryViewModel category, Fetch fetch, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QString categoryId() const { return m_category.category.categoryId; }
    void setCategoryId(const QString &id);
    QString categoryName() const { return m_category.category.categoryName; }
    void setCategoryName(const QString &name);
    int categoryType() const { return int(m_category.category.type); }
    void setCategoryType(int type);

    bool isLoading() const { return m_isLoading; }
    bool isSearching() const { return m_isSearching; }
    bool hasError() const { return m_errorMessage.has_value(); }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    const QStringList &genres() const { return m_genres; }
    QStringList genreLabels() const;
    const std::optional<QString> &selectedGenre() const { return m_selectedGenre; }
    QString selectedGenreText() const { return m_selectedGenre.value_or(QString()); }
    QString sortOption() const { return m_sortOption; }
    bool isEmpty() const { return m_display.count() == 0 && !m_isLoading; }
    QString bodyState() const;
    ContentItemsModel *displayModel() { return &m_display; }

    QList<ContentItem> allItems() const;
    QList<ContentItem> searchResults() const;
    QList<ContentItem> displayItems() const { return m_display.shownItems(); }

    QCoro::Task<> loadContent();
    Q_INVOKABLE void retry() { loadContent(); }
    // An empty text means all genres.
    Q_INVOKABLE void filterByGenre(const QString &genre);
    void filterByGenre(std::optional<QString> genre);
    // "ascending", "descending", "release_date" or "rating"; anything else reorders nothing.
    Q_INVOKABLE void sortItems(const QString &option);
    Q_INVOKABLE void startSearch();
    Q_INVOKABLE void stopSearch();
    Q_INVOKABLE void searchContent(const QString &text);
    // Where the shown item of this row opens; a film gets the category, in its current order, as queue.
    Q_INVOKABLE QVariantMap openItem(int row) const;

signals:
    void changed();

private:
    void setLoaded(QList<ContentItem> items);
    void updateDisplay();
    std::vector<int> genreFiltered() const;
    // searchResults for the kept search text, within the chosen genre.
    void matchSearch();

    CategoryViewModel m_category;
    Fetch m_fetch;
    bool m_started = false;
    bool m_forGuide = false;

    bool m_isLoading = true;
    bool m_isSearching = false;
    std::optional<QString> m_errorMessage;
    QStringList m_genres;
    std::optional<QString> m_selectedGenre;
    QString m_sortOption;
    QString m_searchText;

    QList<ContentItem> m_items;                 // store order; never reordered, rows index it
    std::vector<QString> m_lowerNames;          // per item, for the search
    std::vector<QStringList> m_lowerGenreParts; // per item, for the genre filter
    std::vector<int> m_order;                   // allItems as rows of m_items
    std::vector<int> m_searchRows;              // searchResults as rows of m_items
    std::vector<qint64> m_releaseKeys;          // per item, made at the first sort by release date
    std::vector<double> m_ratingKeys;           // per item, made at the first sort by rating
    ContentItemsModel m_display;
};
