#pragma once

#include "core/contentitem.h"
#include "core/watchhistory.h"
#include "library/favoritescontroller.h"
#include "library/watchhistoryservice.h"
#include "player/playbackrequest.h"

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

// The film page: the film's history entry, its details from the provider and the films of its
// category (the player's queue), loaded at once and independently once the item is set.
class MovieDetailController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ContentItem contentItem MEMBER m_item)
    Q_PROPERTY(QString languageCode MEMBER m_languageCode NOTIFY changed)
    Q_PROPERTY(bool isLoadingHistory READ isLoadingHistory NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QStringList posterCandidates READ posterCandidates NOTIFY changed)
    Q_PROPERTY(QStringList backdropCandidates READ backdropCandidates NOTIFY changed)
    Q_PROPERTY(bool backdropIsPoster READ backdropIsPoster NOTIFY changed)
    Q_PROPERTY(QString ratingText READ ratingText NOTIFY changed)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(QString plot READ plot NOTIFY changed)
    Q_PROPERTY(QString director READ director NOTIFY changed)
    Q_PROPERTY(QString cast READ cast NOTIFY changed)
    Q_PROPERTY(QString addedDate READ addedDate NOTIFY changed)
    Q_PROPERTY(bool showTrailer READ showTrailer NOTIFY changed)
    Q_PROPERTY(bool canResume READ canResume NOTIFY changed)
    Q_PROPERTY(double progress READ progressOrZero NOTIFY changed)
    Q_PROPERTY(QString positionText READ positionText NOTIFY changed)
    Q_PROPERTY(int queueSize READ queueSize NOTIFY changed)
    // Marked watched, by playback past the watched share or by hand.
    Q_PROPERTY(bool isWatched READ isWatched NOTIFY changed)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY changed)

public:
    explicit MovieDetailController(QObject *parent = nullptr);
    // Tests give their own history service and repository (none: the M3U case or no provider).
    MovieDetailController(WatchHistoryService service, std::shared_ptr<IptvRepository> repository,
                          QObject *parent = nullptr);
    ~MovieDetailController() override;

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Starts the three loads; each notifies when it ends.
    void start();
    void setContentItem(const ContentItem &item) { m_item = item; }

    bool isLoadingHistory() const { return m_isLoadingHistory; }
    QString title() const { return m_item.name(); }
    QString posterAddress() const;
    QString backdropAddress() const;
    QStringList posterCandidates() const;
    QStringList backdropCandidates() const;
    bool backdropIsPoster() const;
    QString ratingText() const;
    QVariantList chips() const;
    QString plot() const;
    QString director() const;
    QString cast() const;
    QString addedDate() const;
    bool showTrailer() const;
    bool canResume() const;
    std::optional<double> progress() const;
    double progressOrZero() const { return progress().value_or(0); }
    QString positionText() const;
    int queueSize() const { return int(m_categoryMovies.size()); }
    const std::optional<QVariantMap> &vodInfo() const { return m_vodInfo; }
    const std::optional<WatchHistory> &watchHistory() const { return m_watchHistory; }
    bool isWatched() const { return m_watchedMark.has_value(); }
    bool isFavorite() const { return m_isFavorite; }
    const QList<ContentItem> &categoryMovies() const { return m_categoryMovies; }

    // What the play button asks the player for: the film, with the category's films (already listed
    // by the page) as queue, or a queue of itself.
    Q_INVOKABLE PlaybackRequest playRequest() const;
    Q_INVOKABLE QUrl trailerUrl() const;
    // False when the system browser could not be asked to open the trailer.
    Q_INVOKABLE bool openTrailer() const;
    // Marks or unmarks the film by hand; the page shows the new state at once.
    Q_INVOKABLE void setWatched(bool watched);
    // The heart: adds or removes the film; the answer arrives as favoriteToggled.
    Q_INVOKABLE void toggleFavorite();

    QCoro::Task<> _loadWatchHistory();
    QCoro::Task<> _loadVodInfo();
    QCoro::Task<> _loadCategoryMovies();
    QCoro::Task<> _setWatched(bool watched);
    QCoro::Task<> _checkFavoriteStatus();

signals:
    void changed();
    void favoriteToggled(bool favorite);

private:
    QVariantMap details() const;
    // The film's history and mark key: its M3U entry's id, else the item id.
    QString historyKey() const;

    ContentItem m_item;
    QString m_languageCode = QStringLiteral("en");
    WatchHistoryService m_watchHistoryService;
    std::shared_ptr<IptvRepository> m_repository;
    std::optional<WatchHistory> m_watchHistory;
    std::optional<WatchedMark> m_watchedMark;
    std::optional<QVariantMap> m_vodInfo;
    bool m_isLoadingHistory = true;
    bool m_started = false;
    QList<ContentItem> m_categoryMovies;
    FavoritesController m_favoritesController{FavoritesRepository(), nullptr};
    bool m_isFavorite = false;
};
