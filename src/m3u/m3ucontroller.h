#pragma once

#include "core/category.h"
#include "core/categorywithcontenttype.h"
#include "core/m3uepisode.h"
#include "core/m3uitem.h"
#include "core/m3userie.h"
#include "core/m3utempseries.h"
#include "core/playlist.h"
#include "m3uentries.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <optional>
#include <qcorotask.h>
#include <vector>

class AppDatabase;
struct M3uItemRows;

// Builds the catalogue of an M3U playlist from its flat entry list: categories from group titles,
// entries per kind with their category, series and episodes from the names of series entries.
//
// The five steps build everything in memory and report progress and failures step by step; the
// store is written once at the end, in one transaction that replaces the playlist's entries,
// categories, series and episodes. A failed load or write therefore leaves the previous catalogue
// untouched, and reloading never leaves a second copy of the categories and series behind.
//
// The entries stay in the form they were handed over in (the parser's compact one for large lists):
// the steps keep positions and category numbers beside them, and the write reads the rows straight
// from them, so a load never holds the list a second time as records.
class M3uController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An M3uController is created in C++ with its playlist and entries")
    Q_PROPERTY(QString playlistId READ playlistId CONSTANT)
    Q_PROPERTY(int currentStep READ currentStepIndex NOTIFY currentStepChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QString errorKey READ errorKeyText NOTIFY errorChanged)

public:
    // Groups in key order; each holds the positions of its entries in the list, in list order.
    using GroupedChannels = QList<std::pair<CategoryWithContentType, QList<qsizetype>>>;
    using SeriesGroups = QList<std::pair<QString, QList<M3uTempSeries>>>;

    // database: the store to write; none means the one of the service registry.
    M3uController(Playlist playlist, QList<M3uItem> items, AppDatabase *database = nullptr,
                  QObject *parent = nullptr);
    M3uController(Playlist playlist, M3uEntries entries, AppDatabase *database = nullptr,
                  QObject *parent = nullptr);

    QString playlistId() const { return m_playlist.id; }
    ProgressStep currentStep() const { return m_currentStep; }
    const std::optional<QString> &error() const { return m_error; }
    const std::optional<QString> &errorKey() const { return m_errorKey; }
    // The records below are made on demand from the list as handed over (for tests and small lists).
    QList<M3uItem> sourceItems() const;
    qsizetype entryCount() const;
    // The list once the first step has taken it; none before or when it failed.
    std::optional<QList<M3uItem>> m3uItems() const;
    const GroupedChannels &groupedChannels() const { return m_groupedChannels; }
    const QList<Category> &categories() const { return m_categories; }
    // The entries of each kind with their categories, in list order; together, in this order, they are
    // the entries that are stored.
    QList<M3uItem> liveChannels() const { return kindRange(0); }
    QList<M3uItem> movies() const { return kindRange(1); }
    QList<M3uItem> seriesItems() const { return kindRange(2); }
    QList<M3uItem> storedItems() const;
    const QList<M3uSerie> &series() const { return m_series; }
    const QList<M3uEpisode> &episodes() const { return m_episodes; }

    // Runs the five steps, then stores the catalogue; true when all of it succeeded.
    QCoro::Task<bool> loadAllData();
    // The steps; each completes with true or false and never fails.
    QCoro::Task<bool> loadM3uData();
    QCoro::Task<bool> loadCategories();
    QCoro::Task<bool> loadLiveChannels();
    QCoro::Task<bool> loadMovies();
    QCoro::Task<bool> loadSeries();

    // For the loader screen: runs loadAllData and, on success, makes the playlist current and
    // remembers it for the next start, then emits loadFinished.
    Q_INVOKABLE void start();

    // Also numbers each entry's group (-1 without one) in groupOf.
    GroupedChannels _groupChannels(std::vector<qint32> *groupOf = nullptr) const;
    QList<Category> _generateCategories(CategoryType categoryType, ContentType contentType,
                                        const QString &playlistId) const;
    std::optional<QString> findCategoryId(const std::optional<QString> &groupTitle, CategoryType type) const;
    static SeriesGroups groupByName(const QList<M3uTempSeries> &entries);
    static QList<M3uSerie> convertToSeriesStreams(const QString &playlistId, const SeriesGroups &groups);
    void _setCurrentStep(ProgressStep step);
    void _setError(const std::optional<QString> &error, const std::optional<QString> &key = std::nullopt);

signals:
    void currentStepChanged();
    void errorChanged();
    // After every change of the built lists.
    void changed();
    void loadFinished(bool ok);

private:
    QCoro::Task<bool> storeCatalogue();
    QCoro::Task<bool> loadItemsOfKind(ProgressStep step, ContentType contentType, CategoryType categoryType,
                                      QString errorKey);
    // Replaces the entries of one kind (and of the kinds after it) in the stored order.
    void selectItemsOfKind(ContentType contentType);
    QList<M3uItem> kindRange(int kind) const;
    void indexCategories();
    qsizetype sourceSize() const;
    ContentType kindAt(qsizetype i) const;
    M3uItem sourceAt(qsizetype i) const;
    // The record of the p-th stored entry, with its category.
    M3uItem storedAt(qsizetype p) const;
    M3uItemRows storedRows() const;
    AppDatabase &database() const;

    int currentStepIndex() const { return int(m_currentStep); }
    QString errorText() const { return m_error.value_or(QString()); }
    QString errorKeyText() const { return m_errorKey.value_or(QString()); }

    Playlist m_playlist;
    AppDatabase *m_database;
    // The list as handed over: compact, or as records (then m_compact is false).
    M3uEntries m_entries;
    QList<M3uItem> m_records;
    bool m_compact = false;
    bool m_taken = false; // the first step has taken the list
    GroupedChannels m_groupedChannels;
    QList<Category> m_categories;
    // First category of each (name, kind), as its position in m_categories, for findCategoryId.
    QHash<std::pair<QString, int>, qsizetype> m_categoryIds;
    // Each entry's group in m_groupedChannels (-1: none) and each group's category (-1: none).
    std::vector<qint32> m_groupOf;
    std::vector<qint32> m_categoryOfGroup;
    // The stored order, one range per kind: kind k is [m_kindStart[k], m_kindStart[k + 1]) of the
    // entries' positions in the list.
    std::vector<qint32> m_storedOrder;
    std::array<qsizetype, 4> m_kindStart{};
    QList<M3uSerie> m_series;
    QList<M3uEpisode> m_episodes;
    std::optional<QString> m_error;
    std::optional<QString> m_errorKey;
    ProgressStep m_currentStep = ProgressStep::userInfo;
};
