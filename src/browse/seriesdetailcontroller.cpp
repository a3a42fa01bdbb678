/*
 * Drives a series detail page: loads the details, works out which episode to continue with, tracks
 * watched marks and the favourite state, and builds the maps the page displays or opens. start()
 * launches the details and favourite requests; once details arrive, the watch history is read and
 * applyProgress() picks the episode. History changes and manual marks lead back to the same step.
 * Coroutines guard themselves with a QPointer after an await, and the progress and sheet requests
 * also carry a number so that an outdated answer is dropped. Texts prefer the loaded details and
 * fall back to the list item.
 */
#include "seriesdetailcontroller.h"

#include "contentnavigation.h"
#include "core/appstate.h"
#include "core/diagnostics.h"
#include "detailrules.h"
#include "homestate.h"
#include "imageurl.h"
#include "library/watchhistoryevents.h"
#include "library/watchprogress.h"
#include "player/playbackqueue.h"
#include "xtream/iptvrepository.h"

#include <QDesktopServices>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <qcorofuture.h>

namespace {
// An empty first text counts as missing, so "" and "Drama" give "Drama". The second is returned as
// it is, and the result is empty when neither has text.
QString nonEmpty(const std::optional<QString> &first, const std::optional<QString> &second) {
    if (first && !first->isEmpty())
        return *first;
    return second.value_or(QString());
}

// With fallback set, the row is kept although its value is empty, and notFound tells the page so.
QVariantMap row(const QString &icon, const QString &labelId, const QString &value, bool fallback = false) {
    return {{QStringLiteral("icon"), icon},
            {QStringLiteral("labelId"), labelId},
            {QStringLiteral("value"), value},
            {QStringLiteral("notFound"), fallback}};
}

} // namespace

SeriesDetailController::SeriesDetailController(QObject *parent)
    : SeriesDetailController(HomeState::xtreamRepositoryForCurrentPlaylist(), WatchHistoryService(),
                             FavoritesRepository(), parent) {}

SeriesDetailController::SeriesDetailController(std::shared_ptr<IptvRepository> repository,
                                               WatchHistoryService service, FavoritesRepository favorites,
                                               QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_watchHistoryService(std::move(service)),
      m_favoritesController(std::move(favorites), nullptr) {
    // The page waits below the player: what was watched there shows when the user comes back.
    connect(&WatchHistoryEvents::instance(), &WatchHistoryEvents::changed, this,
            [this](const QString &playlistId) {
                // Changes to another playlist's history do not concern this page and must not
                // trigger a read.
                if (AppState::instance().hasCurrentPlaylist() &&
                    playlistId == AppState::instance().currentPlaylistId())
                    refreshProgressSoon();
            });
}

SeriesDetailController::~SeriesDetailController() = default;

// Both coroutines read m_item at once, so it must be set before this call. Neither waits for the
// other, and each emits its own change signal.
void SeriesDetailController::start() {
    _loadSeriesDetails();
    _checkFavoriteStatus();
}

QCoro::Task<> SeriesDetailController::_loadSeriesDetails() {
    QPointer<SeriesDetailController> self(this);
    m_isLoading = true;
    m_errorMessage.reset();
    emit changed();
    // The local copy keeps the repository reachable for the whole request, even if this controller
    // is destroyed while it is suspended.
    const auto repository = m_repository;
    std::optional<SeriesDetailResponse> answer;
    std::optional<QString> failure;
    try {
        answer = co_await repository->getSeriesInfo(m_item.id());
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    // There are three outcomes: an exception with its text, no answer without one, or the details.
    // In the first two, the details from an earlier load are left untouched.
    if (failure) {
        m_errorMessage = qtTrId("preparing_series_exception_2").arg(*failure);
    } else if (!answer) {
        m_errorMessage = qtTrId("preparing_series_exception_1");
    } else {
        m_seriesInfo = answer->seriesInfo;
        m_seasons = answer->seasons;
        m_episodes = answer->episodes;
    }
    // The page is released before the watch history is read, so a slow history does not delay the
    // details.
    m_isLoading = false;
    emit changed();
    if (answer)
        co_await _loadLastOpenedEpisodeFromHistory();
}

// viewingOrder() gets one season and episode pair for each episode, in the order of m_episodes,
// and returns indexes into that list. If it returned 2, 0, 1, the result would be the third, first
// and second episode. The pairs must therefore be appended without skipping an episode.
QList<EpisodesData> SeriesDetailController::episodesInViewingOrder() const {
    QList<WatchProgress::EpisodePlace> places;
    places.reserve(m_episodes.size());
    for (const EpisodesData &episode : m_episodes)
        places.append({episode.integer(u"season"), episode.integer(u"episode_num")});
    QList<EpisodesData> ordered;
    ordered.reserve(m_episodes.size());
    for (const qsizetype index : WatchProgress::viewingOrder(places))
        ordered.append(m_episodes.at(index));
    return ordered;
}

// Recomputes the episode to continue with from m_histories and m_marks, without reading the store.
// The ids are built from the ordered list, so the index that comes back fits both lists; a
// negative index means there is no such episode and clears the old one.
void SeriesDetailController::applyProgress() {
    const QList<EpisodesData> ordered = episodesInViewingOrder();
    QStringList ids;
    ids.reserve(ordered.size());
    for (const EpisodesData &episode : ordered)
        ids.append(episode.text(u"episode_id"));
    const int index = WatchProgress::continueIndex(ids, m_histories, m_marks);
    if (index >= 0)
        m_lastOpenedEpisode = ordered.at(index);
    else
        m_lastOpenedEpisode.reset();
    emit progressChanged();
}

// Reads histories and marks for all episodes of the series and then applies them together. Without
// episodes or an open playlist there is nothing to ask for, and the current progress stays.
QCoro::Task<> SeriesDetailController::_loadLastOpenedEpisodeFromHistory() {
    QPointer<SeriesDetailController> self(this);
    if (m_episodes.isEmpty() || !AppState::instance().hasCurrentPlaylist())
        co_return;
    // Numbers this read. If read 3 is still waiting when read 4 starts, the answer to 3 is dropped
    // below, whichever finishes first.
    const int request = ++m_progressRequest;
    const QString playlistId = AppState::instance().currentPlaylistId();
    QStringList ids;
    ids.reserve(m_episodes.size());
    for (const EpisodesData &episode : std::as_const(m_episodes))
        ids.append(episode.text(u"episode_id"));
    QHash<QString, WatchHistory> histories;
    QHash<QString, WatchedMark> marks;
    try {
        // Both queued before the first is awaited: one round on the database worker.
        auto historiesRead = m_watchHistoryService.getWatchHistories(playlistId, ids);
        auto marksRead = m_watchHistoryService.getWatchedMarks(playlistId, ids);
        histories = co_await historiesRead;
        marks = co_await marksRead;
    } catch (const std::exception &e) {
        // Without a readable history the page keeps what it showed.
        printDiagnostic(QStringLiteral("Watch history not read: %1").arg(QString::fromUtf8(e.what())));
        co_return;
    }
    if (!self || request != m_progressRequest)
        co_return;
    // Both maps are replaced without an await between them, so applyProgress() does not see new
    // histories beside old marks.
    m_histories = std::move(histories);
    m_marks = std::move(marks);
    applyProgress();
}

void SeriesDetailController::refreshProgressSoon() {
    // Several writes in a row (a save, then a mark) read the store once.
    if (m_progressRefreshQueued)
        return;
    m_progressRefreshQueued = true;
    // A zero timer runs after control returns to the event loop, by which time further notices of
    // the same burst have found the flag set. Passing this as context cancels the callback if the
    // controller is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the read starts, so a change that arrives during the read queues another
        // one.
        m_progressRefreshQueued = false;
        _loadLastOpenedEpisodeFromHistory();
    });
}

// The index refers to the season sheet as it is now; one that no longer fits is ignored.
void SeriesDetailController::setSheetEpisodeWatched(int index, bool watched) {
    if (index >= 0 && index < m_sheetEpisodes.size())
        _setEpisodeWatched(m_sheetEpisodes.at(index), watched);
}

// Changes the mark in memory first, then in the store, and reads the store again if writing
// failed. The episode is taken by value because the sheet list it comes from may be cleared or
// replaced while this coroutine is suspended.
QCoro::Task<> SeriesDetailController::_setEpisodeWatched(EpisodesData episode, bool watched) {
    QPointer<SeriesDetailController> self(this);
    if (!AppState::instance().hasCurrentPlaylist())
        co_return;
    const QString playlistId = AppState::instance().currentPlaylistId();
    const QString id = episode.text(u"episode_id");
    const WatchedMark mark{playlistId, id, ContentType::series, seriesId(), QDateTime::currentDateTime()};
    // Shown at once; the store's change notice reads it back.
    ++m_progressRequest;
    if (watched)
        m_marks.insert(id, mark);
    else
        m_marks.remove(id);
    applyProgress();
    bool stored = true;
    try {
        if (watched)
            co_await m_watchHistoryService.markWatched(mark);
        else
            co_await m_watchHistoryService.unmarkWatched(playlistId, id);
    } catch (const std::exception &e) {
        printDiagnostic(QStringLiteral("Watched mark not stored: %1").arg(QString::fromUtf8(e.what())));
        // A coroutine cannot await inside a catch block, so the failure is remembered here and
        // handled after it.
        stored = false;
    }
    if (!stored && self)
        co_await _loadLastOpenedEpisodeFromHistory(); // back to what the store holds
}

QStringList SeriesDetailController::watchedEpisodeIds() const {
    QStringList ids = m_marks.keys();
    // Hash keys come in no fixed order; sorting gives the same list for the same marks.
    ids.sort();
    return ids;
}

// Counts only marked episodes, by season. Two marks in season 1 and one in season 3 give {"1": 2,
// "3": 1}. A season without marks has no entry, so a reader must treat a missing key as zero. The
// keys are strings because QVariantMap requires it.
QVariantMap SeriesDetailController::seasonWatchedCounts() const {
    QHash<qint64, int> counts;
    for (const EpisodesData &episode : m_episodes)
        if (m_marks.contains(episode.text(u"episode_id")))
            ++counts[episode.integer(u"season")];
    QVariantMap map;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        map.insert(QString::number(it.key()), it.value());
    return map;
}

QCoro::Task<> SeriesDetailController::_checkFavoriteStatus() {
    QPointer<SeriesDetailController> self(this);
    const bool favorite = co_await m_favoritesController.isFavorite(m_item.id(), m_item.contentType());
    if (!self)
        co_return;
    m_isFavorite = favorite;
    emit changed();
}

void SeriesDetailController::toggleFavorite() {
    // The lambda captures nothing, because its closure object is gone once this statement ends
    // while the coroutine may still be suspended. The pointer is a parameter instead, which is
    // copied into the coroutine frame and can be checked after the await.
    [](QPointer<SeriesDetailController> self) -> QCoro::Task<> {
        const bool favorite = co_await self->m_favoritesController.toggleFavorite(self->m_item);
        if (!self)
            co_return;
        self->m_isFavorite = favorite;
        emit self->changed();
        emit self->favoriteToggled(favorite);
    }(this);
}

// Reads one text column of the loaded details. Details not loaded yet, a missing column and an
// empty text all become nullopt, so callers can fall back to the list item with a single check.
std::optional<QString> SeriesDetailController::infoText(QStringView column) const {
    if (!m_seriesInfo)
        return std::nullopt;
    auto text = m_seriesInfo->optionalText(column);
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

// Prefers the id in the details and uses the item's own id until they are loaded. Both the sheet
// request and new watched marks take their series id from here.
QString SeriesDetailController::seriesId() const {
    return nonEmpty(infoText(u"series_id"), m_item.id());
}

QString SeriesDetailController::name() const {
    return nonEmpty(infoText(u"name"), m_item.name());
}

QString SeriesDetailController::genre() const {
    return nonEmpty(infoText(u"genre"), m_item.seriesStream() ? m_item.seriesStream()->genre : std::nullopt);
}

// Looks for one address in a fixed order: the backdrop and then the cover from the details, next
// the first non-empty backdrop of the list item, and last its cover. Only that one address is
// expanded into candidates; the later sources are not added as extra choices.
QStringList SeriesDetailController::coverCandidates() const {
    const auto &stream = m_item.seriesStream();
    QString address = nonEmpty(infoText(u"backdrop_path"), infoText(u"cover"));
    if (address.isEmpty() && stream) {
        for (const QString &backdrop : stream->backdropPath) {
            if (!backdrop.isEmpty()) {
                address = backdrop;
                break;
            }
        }
        if (address.isEmpty())
            address = stream->cover.value_or(QString());
    }
    return ImageUrl::resolveWebImageUrlCandidates(address);
}

int SeriesDetailController::ratingStars() const {
    if (!m_seriesInfo)
        return 0;
    // A missing rating gives 0 stars, and a stored value outside the range is limited, so 7 gives
    // 5. Clamping happens in 64 bits, before the narrowing to int.
    return int(std::clamp<qint64>(m_seriesInfo->optionalInteger(u"rating5based").value_or(0), 0, 5));
}

// Uses the list item's rating rather than the details, so the label is available before they load.
// A rating of 4 reads "4.0/5", and a missing one "0.0/5".
QString SeriesDetailController::ratingLabel() const {
    const auto &stream = m_item.seriesStream();
    const double rating = stream && stream->rating5based ? *stream->rating5based : 0.0;
    return QString::number(rating, 'f', 1) + QStringLiteral("/5");
}

QVariantList SeriesDetailController::seasons() const {
    QHash<qint64, int> counts;
    // Counts the episodes actually received instead of relying on a count in the season record.
    // With 8 episodes of season 1 and none of season 2, only season 1 is listed, with episodeCount
    // 8.
    for (const EpisodesData &episode : m_episodes)
        ++counts[episode.integer(u"season")];
    QVariantList list;
    for (const SeasonsData &season : m_seasons) {
        const qint64 number = season.integer(u"season_number");
        const int count = counts.value(number);
        if (count == 0)
            continue; // a season the details list without episodes is not offered
        list << QVariantMap{
            {QStringLiteral("name"), season.text(u"name")},
            {QStringLiteral("seasonNumber"), number},
            {QStringLiteral("episodeCount"), count},
            {QStringLiteral("airDate"), season.optionalText(u"air_date").value_or(QString())}};
    }
    return list;
}

// Builds the information rows in display order. Plot, genre, cast and running time are left out
// when neither source has them. Release date and category id always get a row, flagged as not
// found when empty, and the series id row is always added.
QVariantList SeriesDetailController::detailRows() const {
    const auto &stream = m_item.seriesStream();
    // Takes a pointer to a member, so one helper can read different optional text fields of the
    // list item, and yields nullopt when the item carries no series data.
    const auto fromStream = [&](std::optional<QString> SeriesStream::*field) {
        return stream ? (*stream).*field : std::nullopt;
    };
    QVariantList rows;
    const QString plot = nonEmpty(infoText(u"plot"), fromStream(&SeriesStream::plot));
    if (!plot.isEmpty())
        rows << row(QStringLiteral("info"), QStringLiteral("description"), plot);
    const QString release = nonEmpty(infoText(u"release_date"), fromStream(&SeriesStream::releaseDate));
    rows << row(QStringLiteral("event"), QStringLiteral("release_date"), release, release.isEmpty());
    const QString genreText = genre();
    if (!genreText.isEmpty())
        rows << row(QStringLiteral("category"), QStringLiteral("genre"), genreText);
    const QString castText = nonEmpty(infoText(u"cast"), fromStream(&SeriesStream::cast));
    if (!castText.isEmpty())
        rows << row(QStringLiteral("person"), QStringLiteral("cast"), castText);
    const QString runTime =
        nonEmpty(infoText(u"episode_run_time"), fromStream(&SeriesStream::episodeRunTime));
    if (!runTime.isEmpty())
        rows << row(QStringLiteral("schedule"), QStringLiteral("episode_duration"),
                    runTime + QStringLiteral(" dakika"));
    const QString category = nonEmpty(infoText(u"category_id"), fromStream(&SeriesStream::categoryId));
    rows << row(QStringLiteral("category"), QStringLiteral("category_id"), category, category.isEmpty());
    rows << row(
        QStringLiteral("tv"), QStringLiteral("series_id"),
        nonEmpty(infoText(u"series_id"), stream ? std::optional<QString>(stream->seriesId) : m_item.id()));
    return rows;
}

// Empty when there is no episode to continue with, so the page can tell that apart from season 0.
QString SeriesDetailController::lastOpenedSeason() const {
    return m_lastOpenedEpisode ? QString::number(m_lastOpenedEpisode->integer(u"season")) : QString();
}

QString SeriesDetailController::lastOpenedEpisodeNumber() const {
    return m_lastOpenedEpisode ? QString::number(m_lastOpenedEpisode->integer(u"episode_num")) : QString();
}

void SeriesDetailController::showSeasonEpisodes(int seasonNumber) {
    _loadSeasonEpisodes(seasonNumber);
}

QCoro::Task<> SeriesDetailController::_loadSeasonEpisodes(int seasonNumber) {
    QPointer<SeriesDetailController> self(this);
    // Choosing another season while one is loading makes the earlier request outdated. With
    // requests 1 and 2 open, only the answer to 2 fills the sheet and ends its loading state.
    const int request = ++m_sheetRequest;
    m_sheetLoading = true;
    // Emptied before the await, so an index from the previous season cannot open or mark an
    // episode while the new one loads.
    m_sheetEpisodes.clear();
    emit sheetChanged();
    const auto repository = m_repository;
    // Empty on failure: the sheet then says nothing was found.
    QList<EpisodesData> episodes = co_await repository->getSeriesEpisodesBySeason(seriesId(), seasonNumber);
    if (!self || request != m_sheetRequest)
        co_return;
    m_sheetEpisodes = std::move(episodes);
    m_sheetLoading = false;
    emit sheetChanged();
}

QVariantList SeriesDetailController::sheetEpisodes() const {
    QVariantList list;
    // Taken once, so all episodes of the sheet are judged new or not against the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    for (const EpisodesData &episode : m_sheetEpisodes) {
        // A missing or zero rating leads to an empty text below, not to "0.0".
        const double rating = episode.optionalReal(u"rating").value_or(0);
        list << QVariantMap{
            {QStringLiteral("episodeId"), episode.text(u"episode_id")},
            {QStringLiteral("title"), episode.text(u"title")},
            {QStringLiteral("episodeNum"), episode.integer(u"episode_num")},
            {QStringLiteral("imageCandidates"),
             ImageUrl::resolveWebImageUrlCandidates(
                 episode.optionalText(u"movie_image").value_or(QString()))},
            {QStringLiteral("durationText"), episode.optionalText(u"duration").value_or(QString())},
            {QStringLiteral("plot"), episode.optionalText(u"plot").value_or(QString())},
            {QStringLiteral("ratingText"), rating > 0 ? QString::number(rating, 'f', 1) : QString()},
            {QStringLiteral("isNew"), DetailRules::isNewEpisode(episode.optionalText(u"added"),
                                                                episode.optionalText(u"releasedate"), now)}};
    }
    return list;
}

// Makes the episode the last opened one at once, without waiting for the player to write history.
// The queue is built from all episodes of the series, not just the season on the sheet.
QVariantMap SeriesDetailController::_openEpisodeFromSeries(const EpisodesData &episode) {
    m_lastOpenedEpisode = episode;
    emit progressChanged();
    return ContentNavigation::episodeVariant(PlaybackQueue::episodeItem(episode),
                                             PlaybackQueue::episodeQueue(m_episodes),
                                             PlaybackRequest::Source::season);
}

// An empty map tells the caller that there is nothing to open, as when the sheet was cleared after
// the index was taken.
QVariantMap SeriesDetailController::openSheetEpisode(int index) {
    if (index < 0 || index >= m_sheetEpisodes.size())
        return {};
    return _openEpisodeFromSeries(m_sheetEpisodes.at(index));
}

QVariantMap SeriesDetailController::openLastOpenedEpisode() {
    if (!m_lastOpenedEpisode)
        return {};
    return _openEpisodeFromSeries(*m_lastOpenedEpisode);
}

// Hands over the trailer text from the details, or nullopt when it is missing or empty, together
// with a phrase made of name, label and language. The name "Example" with "trailer" and "en" gives
// "Example trailer en".
QUrl SeriesDetailController::trailerUrl(const QString &trailerLabel, const QString &languageCode) const {
    return DetailRules::trailerUrl(infoText(u"youtube_trailer"), m_item.name() + QLatin1Char(' ') +
                                                                     trailerLabel + QLatin1Char(' ') +
                                                                     languageCode);
}

// The result says whether the desktop accepted the request to open the address, not whether the
// trailer plays.
bool SeriesDetailController::openTrailer(const QString &trailerLabel, const QString &languageCode) const {
    return QDesktopServices::openUrl(trailerUrl(trailerLabel, languageCode));
}
