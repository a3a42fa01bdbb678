#pragma once

#include "core/apiresponse.h"
#include "core/livestream.h"
#include "core/playlist.h"
#include "core/seriesstream.h"
#include "core/vodstream.h"
#include "iptvrepository.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <qcorotask.h>

// Runs the five steps that fill the store with one Xtream playlist's catalogue, in order, stopping at
// the first failure, and exposes the current step and the failure for the loader screen.
class IptvController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString playlistId READ playlistId WRITE setPlaylistId NOTIFY playlistIdChanged)
    Q_PROPERTY(bool refreshAll READ refreshAll WRITE setRefreshAll NOTIFY refreshAllChanged)
    Q_PROPERTY(int currentStep READ currentStepIndex NOTIFY changed)
    Q_PROPERTY(QString error READ errorText NOTIFY changed)
    Q_PROPERTY(QString errorKey READ errorKeyText NOTIFY changed)
    // The failure as the loader screen shows it, in the user's language.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)

public:
    explicit IptvController(QObject *parent = nullptr);
    IptvController(std::shared_ptr<IptvRepository> repository, bool refreshAll, QObject *parent = nullptr);

    QString playlistId() const { return m_playlistId; }
    void setPlaylistId(const QString &id);
    bool refreshAll() const { return m_refreshAll; }
    void setRefreshAll(bool value);

    ProgressStep currentStep() const { return m_currentStep; }
    const std::optional<QString> &error() const { return m_error; }
    const std::optional<QString> &errorKey() const { return m_errorKey; }
    QString errorMessage() const;
    const std::optional<ApiResponse> &apiResponse() const { return m_apiResponse; }
    const std::optional<QList<LiveStream>> &liveChannels() const { return m_liveChannels; }
    const std::optional<QList<VodStream>> &movies() const { return m_movies; }
    const std::optional<QList<SeriesStream>> &series() const { return m_series; }

    QCoro::Task<bool> loadAllData();
    QCoro::Task<bool> loadUserInfo();
    QCoro::Task<bool> loadCategories();
    QCoro::Task<bool> loadLiveChannels();
    QCoro::Task<bool> loadMovies();
    QCoro::Task<bool> loadSeries();
    void _setError(const QString &error, const std::optional<QString> &key = std::nullopt);

    // Looks the playlist up, builds its repository and runs every step; emits loadFinished.
    Q_INVOKABLE void start();
    // After a successful load: the playlist becomes current and is remembered for the next start.
    // False when that could not be done (the error is then set).
    Q_INVOKABLE bool openLoadedPlaylist();

signals:
    void changed();
    void playlistIdChanged();
    void refreshAllChanged();
    void loadFinished(bool ok);

private:
    QCoro::Task<> run();
    void beginListStep(ProgressStep step);
    template <typename T>
    QCoro::Task<bool> finishListStep(QCoro::Task<std::optional<T>> request, std::optional<T> &target,
                                     QString keyPrefix);
    void setStep(ProgressStep step);
    void clearError();
    int currentStepIndex() const { return int(m_currentStep); }
    QString errorText() const { return m_error.value_or(QString()); }
    QString errorKeyText() const { return m_errorKey.value_or(QString()); }

    // Shared so that a step still running when the screen goes away keeps its repository alive.
    std::shared_ptr<IptvRepository> m_repository;
    std::optional<Playlist> m_playlist;
    QString m_playlistId;
    bool m_refreshAll = false;
    bool m_started = false;
    ProgressStep m_currentStep = ProgressStep::userInfo;
    std::optional<ApiResponse> m_apiResponse;
    std::optional<QList<LiveStream>> m_liveChannels;
    std::optional<QList<VodStream>> m_movies;
    std::optional<QList<SeriesStream>> m_series;
    std::optional<QString> m_error;
    std::optional<QString> m_errorKey;
};
