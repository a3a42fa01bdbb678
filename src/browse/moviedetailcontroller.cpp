/*
 * Gathers what a film page shows and turns it into display values. start() launches independent
 * coroutines for history, provider details, category films and favourite state; each stores its
 * own result and emits changed, so the getters work from whatever has arrived so far. The
 * coroutines check a QPointer after waiting, before they touch members again, since the page can
 * close meanwhile. The item must be set before start(), which QML reaches through
 * componentComplete().
 */
#include "moviedetailcontroller.h"

#include "core/appstate.h"
#include "core/diagnostics.h"
#include "detailrules.h"
#include "homestate.h"
#include "imageurl.h"
#include "library/watchhistoryevents.h"
#include "xtream/iptvrepository.h"

#include <QDesktopServices>
#include <QPointer>
#include <qcorofuture.h>

namespace {
// Null without a playlist or for an M3U one, which makes the loaders below skip the provider.
std::shared_ptr<IptvRepository> repositoryForFilms() {
    const auto &playlist = AppState::instance().currentPlaylist();
    if (!playlist || playlist->isM3u())
        return nullptr;
    return HomeState::xtreamRepositoryForCurrentPlaylist();
}

bool currentIsM3u() {
    return AppState::instance().hasCurrentPlaylist() && isM3u();
}

QVariantMap chip(const QString &icon, const QString &text) {
    return {{QStringLiteral("icon"), icon}, {QStringLiteral("text"), text}};
}
} // namespace

MovieDetailController::MovieDetailController(QObject *parent)
    : MovieDetailController(WatchHistoryService(), repositoryForFilms(), parent) {}

// The repository is fixed here for the controller's lifetime. With a null one, _loadVodInfo()
// returns early and the provider branch of _loadCategoryMovies() leaves the list empty.
MovieDetailController::MovieDetailController(WatchHistoryService service,
                                             std::shared_ptr<IptvRepository> repository, QObject *parent)
    : QObject(parent), m_watchHistoryService(std::move(service)), m_repository(std::move(repository)) {
    // The page waits below the player: where the film was left shows when the user comes back.
    connect(&WatchHistoryEvents::instance(), &WatchHistoryEvents::changed, this, [this](const QString &playlistId) {
        // Before start() the item may not be set, so there is no key to look up yet. Changes in
        // other playlists are ignored because history is stored per playlist.
        if (m_started && AppState::instance().hasCurrentPlaylist() &&
            playlistId == AppState::instance().currentPlaylistId())
            _loadWatchHistory();
    });
}

MovieDetailController::~MovieDetailController() = default;

void MovieDetailController::start() {
    // Set before the loads, so a history event that arrives while they wait already causes a
    // reload.
    m_started = true;
    _loadWatchHistory();
    _loadVodInfo();
    _loadCategoryMovies();
    _checkFavoriteStatus();
}

QCoro::Task<> MovieDetailController::_checkFavoriteStatus() {
    QPointer<MovieDetailController> self(this);
    const bool favorite = co_await m_favoritesController.isFavorite(m_item.id(), m_item.contentType());
    if (!self)
        co_return;
    m_isFavorite = favorite;
    emit changed();
}

void MovieDetailController::toggleFavorite() {
    // The pointer is a parameter and not a capture: parameters are copied into the coroutine
    // frame, while the lambda object dies at the end of this statement.
    [](QPointer<MovieDetailController> self) -> QCoro::Task<> {
        // The flag follows the awaited answer and is not flipped in advance, unlike the watched
        // mark in _setWatched().
        const bool favorite = co_await self->m_favoritesController.toggleFavorite(self->m_item);
        if (!self)
            co_return;
        self->m_isFavorite = favorite;
        emit self->changed();
        emit self->favoriteToggled(favorite);
    }(this);
}

// Reading and writing share this key, so a mark stored by _setWatched() is found again by
// _loadWatchHistory(). An M3U item without an entry falls back to the item id.
QString MovieDetailController::historyKey() const {
    const auto &playlist = AppState::instance().currentPlaylist();
    return playlist && playlist->isM3u() && m_item.m3uItem() ? m_item.m3uItem()->id : m_item.id();
}

// Raises the loading flag at once, which keeps canResume() false until the read ends, also on a
// reload. The results gather in locals and reach the members together, so the page does not see a
// new history entry beside an old mark.
QCoro::Task<> MovieDetailController::_loadWatchHistory() {
    QPointer<MovieDetailController> self(this);
    m_isLoadingHistory = true;
    emit changed();
    std::optional<WatchHistory> found;
    std::optional<WatchedMark> mark;
    try {
        const auto &playlist = AppState::instance().currentPlaylist();
        if (playlist) {
            const QString key = historyKey();
            // Both reads are requested before the first wait, so they can overlap. The playlist
            // reference is not used after that wait, because the current playlist may change
            // meanwhile.
            auto historyRead = m_watchHistoryService.getWatchHistory(playlist->id, key);
            auto markRead = m_watchHistoryService.getWatchedMarks(playlist->id, {key});
            found = co_await historyRead;
            const QHash<QString, WatchedMark> marks = co_await markRead;
            // No mark under the key leaves the optional empty, which isWatched() reports as false.
            if (marks.contains(key))
                mark = marks.value(key);
        }
    } catch (const std::exception &) {
        found.reset(); // a failed lookup counts as no history
        mark.reset();
    }
    if (!self)
        co_return;
    m_watchHistory = found;
    m_watchedMark = mark;
    m_isLoadingHistory = false;
    emit changed();
}

void MovieDetailController::setWatched(bool watched) {
    _setWatched(watched);
}

// Shows the new state first and stores it afterwards; if storing fails, the earlier mark comes
// back. The playlist id and key are copied up front, so the write goes to the playlist that was
// current at the click even if another is opened during the wait.
QCoro::Task<> MovieDetailController::_setWatched(bool watched) {
    QPointer<MovieDetailController> self(this);
    const auto &playlist = AppState::instance().currentPlaylist();
    if (!playlist)
        co_return;
    const QString playlistId = playlist->id;
    const QString key = historyKey();
    const WatchedMark mark{playlistId, key, ContentType::vod, std::nullopt, QDateTime::currentDateTime()};
    const std::optional<WatchedMark> before = m_watchedMark;
    m_watchedMark = watched ? std::optional<WatchedMark>(mark) : std::nullopt; // shown at once
    emit changed();
    try {
        if (watched)
            co_await m_watchHistoryService.markWatched(mark);
        else
            co_await m_watchHistoryService.unmarkWatched(playlistId, key);
    } catch (const std::exception &e) {
        printDiagnostic(QStringLiteral("Watched mark not stored: %1").arg(QString::fromUtf8(e.what())));
        // The failure is printed even when the page is gone; only the rollback needs the object.
        if (!self)
            co_return;
        m_watchedMark = before;
        emit changed();
    }
}

QCoro::Task<> MovieDetailController::_loadVodInfo() {
    QPointer<MovieDetailController> self(this);
    // This shared copy keeps the repository alive through the wait, even if the controller is
    // destroyed.
    const auto repository = m_repository;
    if (!repository || currentIsM3u())
        co_return;
    // The repository prints its own failure line and answers none.
    const auto answer = co_await repository->getVodInfo(m_item.id());
    if (!self)
        co_return;
    m_vodInfo = answer;
    emit changed();
}

// Fills the list that playRequest() uses as the queue. The opened film is not filtered out, and a
// missing category, repository or answer gives an empty list.
QCoro::Task<> MovieDetailController::_loadCategoryMovies() {
    QPointer<MovieDetailController> self(this);
    QList<ContentItem> movies;
    try {
        if (currentIsM3u()) {
            const auto &entry = m_item.m3uItem();
            const auto repository = HomeState::currentM3uRepository();
            if (entry && entry->categoryId && repository) {
                const auto entries =
                    co_await repository->getM3uItemsByCategoryId(*entry->categoryId, ContentType::vod);
                // An absent answer is treated as an empty list, and an entry without a name is
                // listed as "NO NAME".
                for (const M3uItem &e : entries.value_or(QList<M3uItem>{}))
                    movies.append(ContentItem(e.id, e.name.value_or(QStringLiteral("NO NAME")),
                                              e.tvgLogo.value_or(QString()), ContentType::vod,
                                              {.m3uItem = e}));
            }
        } else if (const auto repository = m_repository;
                   repository && m_item.vodStream() && !m_item.vodStream()->categoryId.isEmpty()) {
            const auto films = co_await repository->getMovies(m_item.vodStream()->categoryId);
            const QList<VodStream> list = films.value_or(QList<VodStream>{});
            movies.reserve(list.size());
            for (const VodStream &film : list)
                movies.append(
                    ContentItem(film.streamId, film.name, film.streamIcon, ContentType::vod,
                                {.containerExtension = film.containerExtension, .vodStream = film}));
        }
    } catch (const std::exception &e) {
        printDiagnostic(QStringLiteral("Error loading category movies: ") + QString::fromUtf8(e.what()));
        // Drops anything already appended, so a failure ends in an empty list and not a partial
        // queue.
        movies.clear();
    }
    if (!self)
        co_return;
    m_categoryMovies = std::move(movies);
    emit changed();
}

// An empty map stands for details that have not arrived, so the getters can look up keys without a
// check of their own.
QVariantMap MovieDetailController::details() const {
    return m_vodInfo ? DetailRules::filmDetails(*m_vodInfo) : QVariantMap{};
}

// Takes cover_big, or cover when cover_big is missing or null, then the item's own image, then the
// stream's icon. A cover_big that is present but empty goes straight to the item's image.
QString MovieDetailController::posterAddress() const {
    const QVariantMap info = details();
    if (!info.value(QStringLiteral("cover_big")).isNull()) { // a null counts as absent
        if (const auto cover = DetailRules::nonEmptyText(info, QStringLiteral("cover_big")))
            return *cover;
    } else if (const auto cover = DetailRules::nonEmptyText(info, QStringLiteral("cover"))) {
        return *cover;
    }
    if (!m_item.imagePath().isEmpty())
        return m_item.imagePath();
    if (m_item.vodStream())
        return m_item.vodStream()->streamIcon;
    return {};
}

QString MovieDetailController::backdropAddress() const {
    return DetailRules::filmBackdrop(details()).value_or(QString());
}

QStringList MovieDetailController::posterCandidates() const {
    return ImageUrl::resolveWebImageUrlCandidates(posterAddress());
}

QStringList MovieDetailController::backdropCandidates() const {
    const QString backdrop = backdropAddress();
    return ImageUrl::resolveWebImageUrlCandidates(backdrop.isEmpty() ? posterAddress() : backdrop);
}

// True exactly when backdropCandidates() falls back to the poster; both test the same address and
// must stay in step.
bool MovieDetailController::backdropIsPoster() const {
    return backdropAddress().isEmpty();
}

QString MovieDetailController::ratingText() const {
    return m_item.vodStream() ? DetailRules::filmRatingText(*m_item.vodStream()) : QString();
}

// The order is fixed: duration, genre, container, release. A chip without a value is left out, so
// the list can be empty.
QVariantList MovieDetailController::chips() const {
    const QVariantMap info = details();
    QVariantList list;
    if (const auto seconds = DetailRules::filmDurationSeconds(info); seconds && *seconds > 0)
        list << chip(QStringLiteral("schedule"),
                     DetailRules::_formatDuration(std::chrono::seconds(*seconds)));
    // The stream's own genre wins; the provider details only fill a gap.
    QString genre = m_item.vodStream() ? m_item.vodStream()->genre.value_or(QString()) : QString();
    if (genre.isEmpty())
        genre = DetailRules::nonEmptyText(info, QStringLiteral("genre")).value_or(QString());
    if (!genre.trimmed().isEmpty())
        list << chip(QStringLiteral("movie"), genre.trimmed());
    // The item's extension comes first, then the stream's. " mp4 " is shown as "MP4".
    QString container = m_item.containerExtension().value_or(QString());
    if (container.isEmpty() && m_item.vodStream())
        container = m_item.vodStream()->containerExtension;
    if (!container.trimmed().isEmpty())
        list << chip(QStringLiteral("save"), container.trimmed().toUpper());
    if (const auto release = DetailRules::filmRelease(info))
        list << chip(QStringLiteral("event"), release->trimmed());
    return list;
}

QString MovieDetailController::plot() const {
    return DetailRules::nonEmptyText(details(), QStringLiteral("plot")).value_or(QString()).trimmed();
}

QString MovieDetailController::director() const {
    return DetailRules::nonEmptyText(details(), QStringLiteral("director")).value_or(QString()).trimmed();
}

QString MovieDetailController::cast() const {
    return DetailRules::nonEmptyText(details(), QStringLiteral("cast")).value_or(QString()).trimmed();
}

// Without a stream the date is invalid and the text stays empty. Local time is applied before the
// day is taken: 23:30 UTC is already 01:30 on the next day at UTC+2.
QString MovieDetailController::addedDate() const {
    const QDateTime added = m_item.vodStream() ? m_item.vodStream()->addedOrStored() : QDateTime();
    if (!added.isValid())
        return {};
    return DetailRules::longDate(added.toLocalTime().date(), m_languageCode);
}

// The name is required because trailerUrl() builds its search text from it.
bool MovieDetailController::showTrailer() const {
    return m_item.vodStream() && !m_item.name().isEmpty();
}

bool MovieDetailController::canResume() const {
    return !m_isLoadingHistory && DetailRules::canResume(m_watchHistory);
}

std::optional<double> MovieDetailController::progress() const {
    return DetailRules::progress(m_watchHistory);
}

// The canResume() guard must stay ahead of the dereferences of the history entry and its two
// durations.
QString MovieDetailController::positionText() const {
    if (!canResume())
        return {};
    return DetailRules::_formatDuration(*m_watchHistory->watchDuration) + QStringLiteral(" / ") +
           DetailRules::_formatDuration(*m_watchHistory->totalDuration);
}

// While the category is still loading, or after it failed, the list is empty and the film queues
// alone.
PlaybackRequest MovieDetailController::playRequest() const {
    return PlaybackRequest(m_item, PlaybackRequest::Source::category,
                           m_categoryMovies.isEmpty() ? QList<ContentItem>{m_item} : m_categoryMovies);
}

// A film named "Heat" with language "en" passes the text "Heat trailer en" along with the stream's
// trailer value, which may be absent.
QUrl MovieDetailController::trailerUrl() const {
    const auto trailer = m_item.vodStream() ? m_item.vodStream()->youtubeTrailer : std::nullopt;
    return DetailRules::trailerUrl(trailer, m_item.name() + QStringLiteral(" trailer ") + m_languageCode);
}

bool MovieDetailController::openTrailer() const {
    return QDesktopServices::openUrl(trailerUrl());
}
