#pragma once

#include "core/contentitem.h"
#include "library/favoritescontroller.h"
#include "library/watchhistoryservice.h"
#include "store/rowrecords.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <qcorotask.h>

class IptvRepository;

// The series page: the series details (information, seasons, every episode), the favourite
// state, the episode the continue button offers, the watched marks of the episodes, and one
// season's episodes for the sheet. History and marks are read again whenever the playlist's
// history changes (a player's save below which the page waited, a mark set by hand).
class SeriesDetailController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ContentItem contentItem MEMBER m_item)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString genre READ genre NOTIFY changed)
    Q_PROPERTY(QStringList coverCandidates READ coverCandidates NOTIFY changed)
    Q_PROPERTY(int ratingStars READ ratingStars NOTIFY changed)
    Q_PROPERTY(QString ratingLabel READ ratingLabel NOTIFY changed)
    Q_PROPERTY(QVariantList seasons READ seasons NOTIFY changed)
    Q_PROPERTY(QVariantList detailRows READ detailRows NOTIFY changed)
    // The continue button's episode. Its own signal: the season row keeps its place when it changes.
    Q_PROPERTY(bool hasLastOpenedEpisode READ hasLastOpenedEpisode NOTIFY progressChanged)
    Q_PROPERTY(QString lastOpenedSeason READ lastOpenedSeason NOTIFY progressChanged)
    Q_PROPERTY(QString lastOpenedEpisodeNumber READ lastOpenedEpisodeNumber NOTIFY progressChanged)
    // Ids of the series' episodes marked watched, and per season number (as text) how many.
    Q_PROPERTY(QStringList watchedEpisodeIds READ watchedEpisodeIds NOTIFY progressChanged)
    Q_PROPERTY(QVariantMap seasonWatchedCounts READ seasonWatchedCounts NOTIFY progressChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY changed)
    Q_PROPERTY(bool sheetLoading READ sheetLoading NOTIFY sheetChanged)
    Q_PROPERTY(QVariantList sheetEpisodes READ sheetEpisodes NOTIFY sheetChanged)

public:
    explicit SeriesDetailController(QObject *parent = nullptr);
    SeriesDetailController(std::shared_ptr<IptvRepository> repository, WatchHistoryService service,
                           FavoritesRepository favorites, QObject *parent = nullptr);
    ~SeriesDetailController() override;

    void classBegin() override {}
    void componentComplete() override { start(); }
    void start();
    void setContentItem(const ContentItem &item) { m_item = item; }

    bool isLoading() const { return m_isLoading; }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    QString name() const;
    QString genre() const;
    QStringList coverCandidates() const;
    int ratingStars() const;
    QString ratingLabel() const;
    QVariantList seasons() const;
    QVariantList detailRows() const;
    bool hasLastOpenedEpisode() const { return m_lastOpenedEpisode.has_value(); }
    QString lastOpenedSeason() const;
    QString lastOpenedEpisodeNumber() const;
    bool isFavorite() const { return m_isFavorite; }
    bool sheetLoading() const { return m_sheetLoading; }
    QVariantList sheetEpisodes() const;
    const QList<EpisodesData> &episodes() const { return m_episodes; }
    const std::optional<EpisodesData> &lastOpenedEpisode() const { return m_lastOpenedEpisode; }
    QStringList watchedEpisodeIds() const;
    QVariantMap seasonWatchedCounts() const;
    const QHash<QString, WatchedMark> &watchedMarks() const { return m_marks; }

    // The season's episodes for the sheet, in the order the store gives them.
    Q_INVOKABLE void showSeasonEpisodes(int seasonNumber);
    // {"episodes": every episode of the series, "item": the episode's item}; the episode becomes
    // the one the continue button names.
    Q_INVOKABLE QVariantMap openSheetEpisode(int index);
    Q_INVOKABLE QVariantMap openLastOpenedEpisode();
    // Marks or unmarks an episode of the sheet by hand.
    Q_INVOKABLE void setSheetEpisodeWatched(int index, bool watched);
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void reload() { _loadSeriesDetails(); }
    Q_INVOKABLE QUrl trailerUrl(const QString &trailerLabel, const QString &languageCode) const;
    Q_INVOKABLE bool openTrailer(const QString &trailerLabel, const QString &languageCode) const;

    QCoro::Task<> _loadSeriesDetails();
    // Reads the history entries and watched marks of the series' episodes and chooses the
    // episode to continue with (WatchProgress::continueIndex).
    QCoro::Task<> _loadLastOpenedEpisodeFromHistory();
    QCoro::Task<> _setEpisodeWatched(EpisodesData episode, bool watched);
    QCoro::Task<> _checkFavoriteStatus();
    QCoro::Task<> _loadSeasonEpisodes(int seasonNumber);
    QVariantMap _openEpisodeFromSeries(const EpisodesData &episode);

signals:
    void changed();
    void sheetChanged();
    void progressChanged();
    // After a toggle: true when the series is now a favourite.
    void favoriteToggled(bool favorite);

private:
    std::optional<QString> infoText(QStringView column) const;
    QString seriesId() const;
    void refreshProgressSoon();
    // Chooses the continue episode from the history and marks held, and tells the page.
    void applyProgress();
    // The series' episodes in viewing order.
    QList<EpisodesData> episodesInViewingOrder() const;

    ContentItem m_item;
    std::shared_ptr<IptvRepository> m_repository;
    WatchHistoryService m_watchHistoryService;
    FavoritesController m_favoritesController;
    std::optional<SeriesInfosData> m_seriesInfo;
    QList<SeasonsData> m_seasons;
    QList<EpisodesData> m_episodes;
    bool m_isLoading = true;
    std::optional<QString> m_errorMessage;
    bool m_isFavorite = false;
    std::optional<EpisodesData> m_lastOpenedEpisode;
    QHash<QString, WatchHistory> m_histories; // of this series' episodes, by episode id
    QHash<QString, WatchedMark> m_marks;      // the same
    int m_progressRequest = 0;
    bool m_progressRefreshQueued = false;
    bool m_sheetLoading = false;
    int m_sheetRequest = 0;
    QList<EpisodesData> m_sheetEpisodes;
};
