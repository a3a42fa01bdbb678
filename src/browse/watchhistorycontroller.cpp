/*
 * Reads the current playlist's watch history into five lists, turns them into card maps for the
 * page, and removes or reopens entries. A load gathers its results in locals and moves them into
 * the members together, followed by changed(); a generation number lets a newer load overrule one
 * still reading. Removal and clearing go through the history service and then load again in full.
 * Playing looks the entry up, builds a navigation decision and sends it out as openRequested().
 * The work runs in coroutines, so members may be touched after a co_await only once the controller
 * is known to exist.
 */
#include "watchhistorycontroller.h"

#include "contentnavigation.h"
#include "core/appstate.h"
#include "core/diagnostics.h"
#include "core/servicelocator.h"
#include "detailrules.h"
#include "homestate.h"
#include "imageurl.h"
#include "library/watchhistoryevents.h"
#include "player/playbackqueue.h"
#include "store/appdatabase.h"
#include "xtream/iptvrepository.h"

#include <QPointer>
#include <QTimer>
#include <qcorofuture.h>
#include <stdexcept>

namespace {
// The message bytes are read as UTF-8, so causes with accents or other scripts reach the page
// intact.
QString errorText(const std::exception &e) {
    return QString::fromUtf8(e.what());
}
} // namespace

WatchHistoryController::WatchHistoryController(QObject *parent)
    : WatchHistoryController(ServiceLocator::get<AppDatabase>(), parent) {}

// Only the address of the database is kept, so the database must outlive the controller.
WatchHistoryController::WatchHistoryController(AppDatabase &database, QObject *parent)
    : QObject(parent), m_database(&database), m_historyService(database) {
    // A player closed over this page saves as it goes: the page reads the lists again, so the
    // entry just watched moves to the front of its row.
    connect(&WatchHistoryEvents::instance(), &WatchHistoryEvents::changed, this,
            [this](const QString &playlistId) {
                // Notices are dropped during the page's own removal, while a reload is already
                // queued, and when they concern another playlist. A burst of saves within one turn
                // of the event loop therefore costs one reload.
                if (m_ownWrites > 0 || m_reloadQueued || !AppState::instance().hasCurrentPlaylist() ||
                    playlistId != AppState::instance().currentPlaylistId())
                    return;
                m_reloadQueued = true;
                // The zero timer runs the reload from the event loop instead of inside the signal.
                // The flag falls before the load starts, so a change reported while the lists are
                // being read queues another load. With this as the context object, the timer does
                // nothing once the controller is gone.
                QTimer::singleShot(0, this, [this] {
                    m_reloadQueued = false;
                    loadWatchHistory(Reload::quiet);
                });
            });
}

// Also true during a full load, which empties the lists first, so it means "no history" only when
// isLoading is false and no error is set.
bool WatchHistoryController::isAllEmpty() const {
    return m_continueWatching.isEmpty() && m_recentlyWatched.isEmpty() && m_liveHistory.isEmpty() &&
           m_movieHistory.isEmpty() && m_seriesHistory.isEmpty();
}

QCoro::Task<> WatchHistoryController::loadWatchHistory(Reload reload) {
    QPointer<WatchHistoryController> self(this);
    // A load whose number is no longer the latest drops its results. If load 4 is still waiting
    // when load 5 starts, load 4 later finds 5 in m_generation and returns without touching the
    // lists.
    const int generation = ++m_generation;
    const bool quiet = reload == Reload::quiet;
    printDiagnostic(QStringLiteral("WatchHistoryController: loadWatchHistory started"));
    if (!quiet) {
        m_isLoading = true;
        m_errorMessage.reset();
        m_continueWatching.clear();
        m_recentlyWatched.clear();
        m_liveHistory.clear();
        m_movieHistory.clear();
        m_seriesHistory.clear();
        m_watched.clear();
        emit changed();
    }
    const auto &playlist = AppState::instance().currentPlaylist();
    // Without a playlist a quiet reload leaves the page as it is, while a full one reports the
    // missing playlist below.
    if (quiet && !playlist)
        co_return;
    if (!playlist) {
        printDiagnostic(QStringLiteral("WatchHistoryController: no active playlist"));
        m_errorMessage = qtTrId("no_active_playlist");
        m_isLoading = false;
        emit changed();
        co_return;
    }
    // Copied before the first co_await, so the reads below stay with one playlist even if the
    // current one changes meanwhile.
    const QString playlistId = playlist->id;
    printDiagnostic(QStringLiteral("WatchHistoryController: Playlist ID: ") + playlistId);
    std::optional<QString> failure;
    // The index is the only link between a query and its member: 0 continue watching, 1 recently
    // watched, 2 live, 3 films, 4 series. The order of the futures and of the moves further down
    // must change together.
    QList<WatchHistory> lists[5];
    QHash<QString, WatchedMark> marks;
    try {
        // All five queries are queued before the first is awaited.
        QFuture<QList<WatchHistory>> futures[] = {
            m_historyService.getContinueWatching(playlistId), m_historyService.getRecentlyWatched(playlistId),
            m_historyService.getWatchHistoryByContentType(ContentType::liveStream, playlistId),
            m_historyService.getWatchHistoryByContentType(ContentType::vod, playlistId),
            m_historyService.getWatchHistoryByContentType(ContentType::series, playlistId)};
        // The first failing query throws out of the loop, so one failure discards all five results
        // instead of showing a partly filled page.
        for (int i = 0; i < 5; ++i)
            lists[i] = co_await futures[i];
        // Only films and episodes carry a watched mark here, so the live list is left out. When
        // both lists are empty the query for marks is skipped.
        QStringList watchable;
        for (const QList<WatchHistory> &list : {lists[3], lists[4]})
            for (const WatchHistory &history : list)
                watchable.append(history.streamId);
        if (!watchable.isEmpty())
            marks = co_await m_historyService.getWatchedMarks(playlistId, watchable);
    } catch (const std::exception &e) {
        failure = errorText(e);
    }
    // The controller may have been destroyed or a newer load started during the reads. The pointer
    // is tested first because reading m_generation needs a living object.
    if (!self || generation != m_generation)
        co_return;
    if (failure && quiet) {
        // A refresh nobody asked for keeps the lists on screen and says nothing.
        printDiagnostic(QStringLiteral("WatchHistoryController: ") + *failure);
        co_return;
    }
    if (failure) {
        m_errorMessage = qtTrId("history_load_error").arg(*failure);
    } else {
        // A quiet reload arrives here with the old marks still held. Without the clear, an entry
        // unmarked since the last load would keep its check.
        m_watched.clear();
        m_continueWatching = std::move(lists[0]);
        m_recentlyWatched = std::move(lists[1]);
        m_liveHistory = std::move(lists[2]);
        m_movieHistory = std::move(lists[3]);
        m_seriesHistory = std::move(lists[4]);
        for (auto it = marks.cbegin(); it != marks.cend(); ++it)
            m_watched.insert(it.key());
    }
    // Reached after success and after a failed full load, so the page leaves its loading state
    // either way.
    m_isLoading = false;
    emit changed();
    if (quiet)
        emit refreshed();
}

// After a removal: the lists read again, or the failure shown over the ones on screen.
QCoro::Task<> WatchHistoryController::reloadUnlessFailed(std::optional<QString> failure) {
    if (failure) {
        m_errorMessage = qtTrId("error_occurred_with_cause").arg(*failure);
        emit changed();
        co_return;
    }
    // A full reload, which also resets an error message left by an earlier failed removal.
    co_await loadWatchHistory();
}

// The entry is taken by value because the coroutine can outlive its caller: removeEntry passes a
// local that is gone once it returns.
QCoro::Task<> WatchHistoryController::removeHistory(WatchHistory history) {
    QPointer<WatchHistoryController> self(this);
    // Must be in place before the delete starts, since the change notice can arrive while that is
    // awaited. It raises a count, not a flag, so with two overlapping removals both must finish
    // before notices matter again.
    const OwnWrite own(this);
    std::optional<QString> failure;
    try {
        co_await m_historyService.deleteWatchHistory(history.playlistId, history.streamId);
    } catch (const std::exception &e) {
        failure = errorText(e);
    }
    // If the page was closed meanwhile, only the reload is skipped; the delete has already been
    // carried out or has failed.
    if (self)
        co_await reloadUnlessFailed(failure);
}

// Without a current playlist nothing is deleted, and the reload that follows shows the message
// about the missing playlist.
QCoro::Task<> WatchHistoryController::clearAllHistory() {
    QPointer<WatchHistoryController> self(this);
    const OwnWrite own(this);
    std::optional<QString> failure;
    try {
        // The page belongs to one playlist: the others keep what they watched.
        if (AppState::instance().hasCurrentPlaylist())
            co_await m_historyService.clearPlaylistHistory(AppState::instance().currentPlaylistId());
    } catch (const std::exception &e) {
        failure = errorText(e);
    }
    if (self)
        co_await reloadUnlessFailed(failure);
}

// The helpers throw when a row they need is missing, and the catch turns that into the playback
// message; openRequested goes out only on success. They use members only before their first
// co_await, so a single test of self after the switch is enough. A helper that reads a member
// later needs its own test.
QCoro::Task<> WatchHistoryController::playContent(WatchHistory history) {
    QPointer<WatchHistoryController> self(this);
    const auto &playlist = AppState::instance().currentPlaylist();
    if (!playlist)
        co_return;
    const bool m3u = playlist->isM3u();
    QVariantMap decision;
    std::optional<QString> failure;
    try {
        switch (history.contentType) {
        case ContentType::series:
            decision = co_await _playSeries(history, m3u);
            break;
        case ContentType::vod:
            decision = co_await _playMovie(history, m3u);
            break;
        case ContentType::liveStream:
            decision = co_await _playLiveStream(history, m3u);
            break;
        }
    } catch (const std::exception &e) {
        failure = errorText(e);
    }
    if (!self)
        co_return;
    if (failure) {
        m_errorMessage = qtTrId("playback_error").arg(*failure);
        emit changed();
        co_return;
    }
    emit openRequested(decision);
}

// An M3U entry goes straight to the M3U player with the name and logo of its stored row. Otherwise
// the episode row gives the series id, the series info gives the episodes, and the queue built
// from them travels in the decision with the chosen episode.
QCoro::Task<QVariantMap> WatchHistoryController::_playSeries(WatchHistory history, bool m3u) {
    if (m3u) {
        const auto entry =
            co_await m_database->m3u().getM3uItemsByIdAndPlaylist(history.playlistId, history.streamId);
        if (!entry)
            throw std::runtime_error("M3U item not found");
        const ContentItem item(entry->id, entry->name.value_or(QString()), entry->tvgLogo.value_or(QString()),
                               entry->contentType, {.m3uItem = *entry});
        co_return ContentNavigation::toVariant({ContentNavigation::Route::m3uPlayer, item},
                                               PlaybackRequest::Source::history);
    }
    // The catalogue lookups take the id first and the playlist second, the reverse of the M3U
    // lookup above.
    const auto episode =
        co_await m_database->catalogue().findEpisodesById(history.streamId, history.playlistId);
    if (!episode)
        throw std::runtime_error("Episode not found");
    const auto repository = HomeState::xtreamRepositoryForCurrentPlaylist();
    const auto series = co_await repository->getSeriesInfo(episode->text(u"series_id"));
    if (!series)
        throw std::runtime_error("Series info not found");
    // An episode without a season keeps an empty value instead of becoming season 0.
    const auto season = episode->optionalInteger(u"season");
    const ContentItem item(episode->text(u"episode_id"), history.title, history.imagePath.value_or(QString()),
                           ContentType::series,
                           {.containerExtension = episode->optionalText(u"container_extension"),
                            .season = season ? std::optional<int>(int(*season)) : std::nullopt});
    co_return ContentNavigation::episodeVariant(item, PlaybackQueue::episodeQueue(series->episodes),
                                                PlaybackRequest::Source::history);
}

// Shared by films and live channels of M3U playlists. The item's id is the entry's url here,
// whereas _playSeries uses the row's id, and the title and image come from the history entry.
QCoro::Task<QVariantMap> WatchHistoryController::_m3uDecision(WatchHistory history) {
    const auto entry =
        co_await m_database->m3u().getM3uItemsByIdAndPlaylist(history.playlistId, history.streamId);
    if (!entry)
        throw std::runtime_error("M3U item not found");
    const ContentItem item(entry->url, history.title, history.imagePath.value_or(QString()),
                           history.contentType, {.m3uItem = *entry});
    co_return ContentNavigation::toVariant(ContentNavigation::navigateByContentType(item, true),
                                           PlaybackRequest::Source::history);
}

QCoro::Task<QVariantMap> WatchHistoryController::_playMovie(WatchHistory history, bool m3u) {
    if (m3u)
        co_return co_await _m3uDecision(history);
    const auto film = co_await m_database->catalogue().findMovieById(history.streamId, history.playlistId);
    // The film's row must still exist, because the container extension is taken from it.
    if (!film)
        throw std::runtime_error("Movie not found");
    const ContentItem item(history.streamId, history.title, history.imagePath.value_or(QString()),
                           history.contentType,
                           {.containerExtension = film->containerExtension, .vodStream = *film});
    co_return ContentNavigation::toVariant(ContentNavigation::navigateByContentType(item, false),
                                           PlaybackRequest::Source::history);
}

QCoro::Task<QVariantMap> WatchHistoryController::_playLiveStream(WatchHistory history, bool m3u) {
    if (m3u)
        co_return co_await _m3uDecision(history);
    // A channel gone from the catalogue still plays by its id, without a category queue.
    const auto channel =
        co_await m_database->catalogue().findLiveStreamById(history.streamId, history.playlistId);
    const ContentItem item(history.streamId, history.title, history.imagePath.value_or(QString()),
                           history.contentType, {.liveStream = channel});
    co_return ContentNavigation::toVariant(ContentNavigation::navigateByContentType(item, false),
                                           PlaybackRequest::Source::history);
}

QVariantMap WatchHistoryController::entryCard(const WatchHistory &history, bool watched) {
    // Both durations are needed: with either missing, the card has hasProgress false, progress 0
    // and empty time texts.
    const bool hasBoth = history.watchDuration && history.totalDuration;
    double progress = 0;
    // A total of zero is kept out of the division and leaves progress at 0. Counts of 1800 out of
    // 7200 give 0.25, and 7500 out of 7200 is held at 1.0.
    if (hasBoth && history.totalDuration->count() > 0)
        progress = std::clamp(double(history.watchDuration->count()) / double(history.totalDuration->count()),
                              0.0, 1.0);
    return {{QStringLiteral("streamId"), history.streamId},
            {QStringLiteral("contentType"), int(history.contentType)},
            {QStringLiteral("title"), history.title},
            {QStringLiteral("imageCandidates"),
             ImageUrl::resolveWebImageUrlCandidates(history.imagePath.value_or(QString()))},
            {QStringLiteral("hasProgress"), hasBoth},
            {QStringLiteral("watched"), watched},
            {QStringLiteral("progress"), progress},
            {QStringLiteral("watchedText"),
             hasBoth ? DetailRules::_formatDuration(*history.watchDuration) : QString()},
            {QStringLiteral("totalText"),
             hasBoth ? DetailRules::_formatDuration(*history.totalDuration) : QString()}};
}

QVariantList WatchHistoryController::sections() const {
    struct Row {
        ContentType type;
        const char *titleId;
        bool showProgress;
    };
    // Live channels never show a bar on the main page; films and episodes do.
    static const Row rows[] = {{ContentType::liveStream, "live_streams", false},
                               {ContentType::vod, "movies", true},
                               {ContentType::series, "series_plural", true}};
    QVariantList list;
    for (const Row &row : rows) {
        const QList<WatchHistory> &entries = listOf(row.type);
        if (entries.isEmpty())
            continue;
        // Twelve entries give ten cards, a count of 12 and showAll true. Five entries give five
        // cards and showAll false, because kShowAllAbove must be exceeded.
        QVariantList cards;
        for (qsizetype i = 0; i < std::min<qsizetype>(entries.size(), kRowCards); ++i)
            cards << entryCard(entries.at(i), m_watched.contains(entries.at(i).streamId));
        list << QVariantMap{{QStringLiteral("contentType"), int(row.type)},
                            {QStringLiteral("titleId"), QString::fromLatin1(row.titleId)},
                            {QStringLiteral("entries"), cards},
                            {QStringLiteral("count"), entries.size()},
                            {QStringLiteral("showAll"), entries.size() > kShowAllAbove},
                            {QStringLiteral("showProgress"), row.showProgress}};
    }
    return list;
}

// Series leaves the switch for the last return, so a value outside the three types would also get
// the series list. Callers that start from a plain number check its range first.
const QList<WatchHistory> &WatchHistoryController::listOf(ContentType type) const {
    switch (type) {
    case ContentType::liveStream:
        return m_liveHistory;
    case ContentType::vod:
        return m_movieHistory;
    case ContentType::series:
        break;
    }
    return m_seriesHistory;
}

QVariantList WatchHistoryController::entries(int contentType) const {
    QVariantList list;
    // Checked before the cast, as listOf would answer a number such as 7 with the series list.
    if (contentType < 0 || contentType > 2)
        return list;
    const QList<WatchHistory> &entries = listOf(ContentType(contentType));
    list.reserve(entries.size());
    for (const WatchHistory &history : entries)
        list << entryCard(history, m_watched.contains(history.streamId));
    return list;
}

// Searches only the list of the given type and returns a copy, which stays valid when a reload
// replaces the lists.
std::optional<WatchHistory> WatchHistoryController::find(int contentType, const QString &streamId) const {
    if (contentType < 0 || contentType > 2)
        return std::nullopt;
    for (const WatchHistory &history : listOf(ContentType(contentType))) {
        if (history.streamId == streamId)
            return history;
    }
    return std::nullopt;
}

// An id that is no longer listed does nothing. The task is not awaited: it runs on by itself and
// reports failure through errorMessage.
void WatchHistoryController::removeEntry(int contentType, const QString &streamId) {
    if (const auto history = find(contentType, streamId))
        removeHistory(*history);
}

// Looks up the entry as removeEntry does; the outcome arrives later as openRequested or as an
// error message.
void WatchHistoryController::playEntry(int contentType, const QString &streamId) {
    if (const auto history = find(contentType, streamId))
        playContent(*history);
}

void WatchHistoryController::print(const QString &line) const {
    printDiagnostic(line);
}
