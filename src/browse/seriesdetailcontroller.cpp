#include "seriesdetailcontroller.h"

#include "core/appstate.h"
#include "detailrules.h"
#include "homestate.h"
#include "imageurl.h"
#include "playbackqueue.h"
#include "xtream/iptvrepository.h"

#include <QDesktopServices>
#include <QPointer>
#include <QSet>
#include <qcorofuture.h>

namespace {
QString nonEmpty(const std::optional<QString> &first, const std::optional<QString> &second) {
    if (first && !first->isEmpty())
        return *first;
    return second.value_or(QString());
}

QVariantMap row(const QString &icon, const QString &labelId, const QString &value, bool fallback = false) {
    return {{QStringLiteral("icon"), icon},
            {QStringLiteral("labelId"), labelId},
            {QStringLiteral("value"), value},
            {QStringLiteral("notFound"), fallback}};
}

QVariantList episodesToVariant(const QList<EpisodesData> &episodes) {
    QVariantList list;
    list.reserve(episodes.size());
    for (const EpisodesData &episode : episodes)
        list.append(QVariant::fromValue(episode));
    return list;
}
} // namespace

SeriesDetailController::SeriesDetailController(QObject *parent)
    : SeriesDetailController(HomeState::xtreamRepositoryForCurrentPlaylist(), WatchHistoryService(),
                             FavoritesRepository(), parent) {}

SeriesDetailController::SeriesDetailController(std::shared_ptr<IptvRepository> repository,
                                               WatchHistoryService service, FavoritesRepository favorites,
                                               QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_watchHistoryService(std::move(service)),
      m_favoritesController(std::move(favorites), nullptr) {}

SeriesDetailController::~SeriesDetailController() = default;

void SeriesDetailController::start() {
    _loadSeriesDetails();
    _checkFavoriteStatus();
}

QCoro::Task<> SeriesDetailController::_loadSeriesDetails() {
    QPointer<SeriesDetailController> self(this);
    m_isLoading = true;
    m_errorMessage.reset();
    emit changed();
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
    if (failure) {
        m_errorMessage = qtTrId("preparing_series_exception_2").arg(*failure);
    } else if (!answer) {
        m_errorMessage = qtTrId("preparing_series_exception_1");
    } else {
        m_seriesInfo = answer->seriesInfo;
        m_seasons = answer->seasons;
        m_episodes = answer->episodes;
    }
    m_isLoading = false;
    emit changed();
    if (answer)
        co_await _loadLastOpenedEpisodeFromHistory();
}

QCoro::Task<> SeriesDetailController::_loadLastOpenedEpisodeFromHistory() {
    QPointer<SeriesDetailController> self(this);
    if (m_episodes.isEmpty() || !AppState::instance().hasCurrentPlaylist())
        co_return;
    QList<WatchHistory> histories;
    try {
        histories = co_await m_watchHistoryService.getWatchHistoryByContentType(
            ContentType::series, AppState::instance().currentPlaylistId());
    } catch (const std::exception &) {
        co_return; // without a readable history there is simply no continue button
    }
    if (!self)
        co_return;
    QHash<QString, qsizetype> byId;
    for (qsizetype i = 0; i < m_episodes.size(); ++i)
        byId.insert(m_episodes.at(i).text(u"episode_id"), i);
    for (const WatchHistory &history : std::as_const(histories)) {
        if (const auto found = byId.constFind(history.streamId); found != byId.constEnd()) {
            m_lastOpenedEpisode = m_episodes.at(*found);
            emit changed();
            co_return;
        }
    }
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
    [](QPointer<SeriesDetailController> self) -> QCoro::Task<> {
        const bool favorite = co_await self->m_favoritesController.toggleFavorite(self->m_item);
        if (!self)
            co_return;
        self->m_isFavorite = favorite;
        emit self->changed();
        emit self->favoriteToggled(favorite);
    }(this);
}

std::optional<QString> SeriesDetailController::infoText(QStringView column) const {
    if (!m_seriesInfo)
        return std::nullopt;
    auto text = m_seriesInfo->optionalText(column);
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

QString SeriesDetailController::seriesId() const {
    return nonEmpty(infoText(u"series_id"), m_item.id());
}

QString SeriesDetailController::name() const {
    return nonEmpty(infoText(u"name"), m_item.name());
}

QString SeriesDetailController::genre() const {
    return nonEmpty(infoText(u"genre"), m_item.seriesStream() ? m_item.seriesStream()->genre : std::nullopt);
}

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
    return int(std::clamp<qint64>(m_seriesInfo->optionalInteger(u"rating5based").value_or(0), 0, 5));
}

QString SeriesDetailController::ratingLabel() const {
    const auto &stream = m_item.seriesStream();
    const double rating = stream && stream->rating5based ? *stream->rating5based : 0.0;
    return QString::number(rating, 'f', 1) + QStringLiteral("/5");
}

QVariantList SeriesDetailController::seasons() const {
    QHash<qint64, int> counts;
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

QVariantList SeriesDetailController::detailRows() const {
    const auto &stream = m_item.seriesStream();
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
    const int request = ++m_sheetRequest;
    m_sheetLoading = true;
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
    const QDateTime now = QDateTime::currentDateTime();
    for (const EpisodesData &episode : m_sheetEpisodes) {
        const double rating = episode.optionalReal(u"rating").value_or(0);
        list << QVariantMap{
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

QVariantMap SeriesDetailController::_openEpisodeFromSeries(const EpisodesData &episode) {
    m_lastOpenedEpisode = episode;
    emit changed();
    return {{QStringLiteral("route"), QStringLiteral("episode")},
            {QStringLiteral("episodes"), episodesToVariant(m_episodes)},
            {QStringLiteral("item"), QVariant::fromValue(PlaybackQueue::episodeItem(episode))}};
}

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

QUrl SeriesDetailController::trailerUrl(const QString &trailerLabel, const QString &languageCode) const {
    return DetailRules::trailerUrl(infoText(u"youtube_trailer"), m_item.name() + QLatin1Char(' ') +
                                                                     trailerLabel + QLatin1Char(' ') +
                                                                     languageCode);
}

bool SeriesDetailController::openTrailer(const QString &trailerLabel, const QString &languageCode) const {
    return QDesktopServices::openUrl(trailerUrl(trailerLabel, languageCode));
}
