#pragma once

#include "core/watchhistory.h"
#include "library/watchhistoryservice.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

class AppDatabase;

// What the history page shows for the current playlist: continue watching, the 20 newest, and
// the live, film and episode entries; removal, clearing and reopening of an entry.
class WatchHistoryController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(bool isAllEmpty READ isAllEmpty NOTIFY changed)
    // The three rows of the page: {kind, titleId, entries (at most kRowCards), count, showAll,
    // showProgress}; a row without entries is left out.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)

public:
    static constexpr int kRowCards = 10;
    static constexpr int kShowAllAbove = 5;

    explicit WatchHistoryController(QObject *parent = nullptr);
    WatchHistoryController(AppDatabase &database, QObject *parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    bool isAllEmpty() const;
    QVariantList sections() const;
    const QList<WatchHistory> &continueWatching() const { return m_continueWatching; }
    const QList<WatchHistory> &recentlyWatched() const { return m_recentlyWatched; }
    const QList<WatchHistory> &liveHistory() const { return m_liveHistory; }
    const QList<WatchHistory> &movieHistory() const { return m_movieHistory; }
    const QList<WatchHistory> &seriesHistory() const { return m_seriesHistory; }

    // `full` empties the lists and shows the loading state first (the page's own loads); `quiet`
    // replaces the lists only once the new ones are read, and stays silent on failure (the
    // refresh after a change in the store, which may come while a dialog is open).
    enum class Reload { full, quiet };
    QCoro::Task<> loadWatchHistory(Reload reload = Reload::full);
    QCoro::Task<> removeHistory(WatchHistory history);
    // The current playlist's entries only.
    QCoro::Task<> clearAllHistory();
    // Completes when the screen to open is known; it arrives as openRequested.
    QCoro::Task<> playContent(WatchHistory history);

    // A card map of one entry, as the rows and grids show it; `watched` puts the check on it.
    static QVariantMap entryCard(const WatchHistory &history, bool watched = false);
    bool isWatched(const QString &streamId) const { return m_watched.contains(streamId); }

    // For QML; entries are named by content type and stream id.
    Q_INVOKABLE void reload() { loadWatchHistory(); }
    Q_INVOKABLE QVariantList entries(int contentType) const;
    Q_INVOKABLE void removeEntry(int contentType, const QString &streamId);
    Q_INVOKABLE void clearHistory() { clearAllHistory(); }
    Q_INVOKABLE void playEntry(int contentType, const QString &streamId);
    // The screen's own diagnostic lines, on standard output like every other.
    Q_INVOKABLE void print(const QString &line) const;

signals:
    void changed();
    // A navigation decision for Navigation.openContent.
    void openRequested(const QVariantMap &decision);
    // After a quiet reload: the rows were rebuilt.
    void refreshed();

private:
    // While the page's own removal runs, the store's change notice is not a reason to reload: the
    // removal reloads itself once. The guard lives across the whole coroutine.
    struct OwnWrite {
        explicit OwnWrite(WatchHistoryController *c) : controller(c) { ++controller->m_ownWrites; }
        ~OwnWrite() {
            if (controller)
                --controller->m_ownWrites;
        }
        OwnWrite(const OwnWrite &) = delete;
        OwnWrite &operator=(const OwnWrite &) = delete;
        QPointer<WatchHistoryController> controller;
    };

    QCoro::Task<> reloadUnlessFailed(std::optional<QString> failure);
    const QList<WatchHistory> &listOf(ContentType type) const;
    std::optional<WatchHistory> find(int contentType, const QString &streamId) const;
    QCoro::Task<QVariantMap> _playSeries(WatchHistory history, bool m3u);
    QCoro::Task<QVariantMap> _playMovie(WatchHistory history, bool m3u);
    QCoro::Task<QVariantMap> _playLiveStream(WatchHistory history, bool m3u);
    QCoro::Task<QVariantMap> _m3uDecision(WatchHistory history);

    AppDatabase *m_database;
    WatchHistoryService m_historyService;
    QList<WatchHistory> m_continueWatching;
    QList<WatchHistory> m_recentlyWatched;
    QList<WatchHistory> m_liveHistory;
    QList<WatchHistory> m_movieHistory;
    QList<WatchHistory> m_seriesHistory;
    QSet<QString> m_watched; // film and episode entries marked watched
    bool m_isLoading = true;
    int m_ownWrites = 0;
    bool m_reloadQueued = false;
    std::optional<QString> m_errorMessage;
    int m_generation = 0;
};
