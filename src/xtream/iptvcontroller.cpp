#include "iptvcontroller.h"

#include "core/appstate.h"
#include "prefs/userpreferences.h"
#include "store/databaseservice.h"

#include <QPointer>
#include <qcorofuture.h>

namespace {
// A step that could not start or finish for an unexpected reason reports its own failure text.
QString describe(const std::exception &e) { return QString::fromUtf8(e.what()); }
} // namespace

IptvController::IptvController(QObject *parent) : QObject(parent) {}

IptvController::IptvController(std::shared_ptr<IptvRepository> repository, bool refreshAll, QObject *parent)
    : QObject(parent), m_repository(std::move(repository)), m_refreshAll(refreshAll) {}

void IptvController::setPlaylistId(const QString &id) {
    if (id == m_playlistId)
        return;
    m_playlistId = id;
    emit playlistIdChanged();
}

void IptvController::setRefreshAll(bool value) {
    if (value == m_refreshAll)
        return;
    m_refreshAll = value;
    emit refreshAllChanged();
}

void IptvController::setStep(ProgressStep step) {
    m_currentStep = step;
    emit changed();
}

void IptvController::clearError() {
    m_error.reset();
    m_errorKey.reset();
    emit changed();
}

void IptvController::_setError(const QString &error, const std::optional<QString> &key) {
    m_error = error;
    m_errorKey = key;
    emit changed();
}

QCoro::Task<bool> IptvController::loadAllData() {
    QPointer<IptvController> self(this);
    emit changed();
    bool ok = co_await loadUserInfo();
    ok = ok && self && co_await loadCategories();
    ok = ok && self && co_await loadLiveChannels();
    ok = ok && self && co_await loadMovies();
    ok = ok && self && co_await loadSeries();
    if (self)
        emit changed();
    co_return ok;
}

QCoro::Task<bool> IptvController::loadUserInfo() {
    QPointer<IptvController> self(this);
    const QString key1 = QStringLiteral("preparing_user_info_exception_1");
    try {
        setStep(ProgressStep::userInfo);
        clearError();
        auto result = co_await m_repository->getPlayerInfo(m_refreshAll);
        if (!self)
            co_return false; // the screen went away while we waited
        m_apiResponse = std::move(result);
        if (m_apiResponse)
            co_return true;
        _setError(key1, key1);
    } catch (const std::exception &e) {
        _setError(describe(e), QStringLiteral("preparing_user_info_exception_2"));
    }
    co_return false;
}

QCoro::Task<bool> IptvController::loadCategories() {
    QPointer<IptvController> self(this);
    try {
        setStep(ProgressStep::categories);
        const auto categories = co_await m_repository->getAllCategories(m_refreshAll);
        if (!self)
            co_return false;
        if (!categories)
            co_return false; // a silent failure: no error is recorded
        emit changed();
        co_return true;
    } catch (const std::exception &e) {
        _setError(describe(e), QStringLiteral("preparing_categories_exception"));
    }
    co_return false;
}

QCoro::Task<bool> IptvController::loadLiveChannels() {
    QPointer<IptvController> self(this);
    const QString key1 = QStringLiteral("preparing_live_streams_exception_1");
    try {
        setStep(ProgressStep::liveChannels);
        clearError();
        auto result = co_await m_repository->getLiveChannelsFromApi();
        if (!self)
            co_return false; // the screen went away while we waited
        m_liveChannels = std::move(result);
        if (m_liveChannels)
            co_return true;
        _setError(key1, key1);
    } catch (const std::exception &e) {
        _setError(describe(e), QStringLiteral("preparing_live_streams_exception_2"));
    }
    co_return false;
}

QCoro::Task<bool> IptvController::loadMovies() {
    QPointer<IptvController> self(this);
    const QString key1 = QStringLiteral("preparing_movies_exception_1");
    try {
        setStep(ProgressStep::movies);
        clearError();
        auto result = co_await m_repository->getMoviesFromApi();
        if (!self)
            co_return false; // the screen went away while we waited
        m_movies = std::move(result);
        if (m_movies)
            co_return true;
        _setError(key1, key1);
    } catch (const std::exception &e) {
        _setError(describe(e), QStringLiteral("preparing_movies_exception_2"));
    }
    co_return false;
}

QCoro::Task<bool> IptvController::loadSeries() {
    QPointer<IptvController> self(this);
    const QString key1 = QStringLiteral("preparing_series_exception_1");
    try {
        setStep(ProgressStep::series);
        clearError();
        auto result = co_await m_repository->getSeriesFromApi();
        if (!self)
            co_return false; // the screen went away while we waited
        m_series = std::move(result);
        if (m_series)
            co_return true;
        _setError(key1, key1);
    } catch (const std::exception &e) {
        _setError(describe(e), QStringLiteral("preparing_series_exception_2"));
    }
    co_return false;
}

void IptvController::start() {
    if (m_started)
        return;
    m_started = true;
    run();
}

QCoro::Task<> IptvController::run() {
    QPointer<IptvController> self(this);
    if (!m_repository) {
        std::optional<Playlist> playlist;
        QString failure;
        try {
            playlist = co_await DatabaseService::getPlaylistById(m_playlistId);
            if (!playlist)
                failure = QStringLiteral("Playlist %1 not found").arg(m_playlistId);
            else if (!playlist->url || !playlist->username || !playlist->password)
                failure = QStringLiteral("Playlist %1 has no server address or account").arg(m_playlistId);
        } catch (const std::exception &e) {
            failure = describe(e);
        }
        if (!self)
            co_return;
        if (!failure.isEmpty()) {
            _setError(failure, QStringLiteral("preparing_user_info_exception_2"));
            emit loadFinished(false);
            co_return;
        }
        m_playlist = playlist;
        m_repository = std::make_shared<IptvRepository>(
            ApiConfig{*playlist->url, *playlist->username, *playlist->password}, playlist->id);
    }
    // Keep the repository alive across the steps even if this controller goes away meanwhile.
    const auto repository = m_repository;
    const bool ok = co_await loadAllData();
    if (self)
        emit loadFinished(ok);
}

bool IptvController::openLoadedPlaylist() {
    if (!m_playlist)
        return false;
    try {
        AppState::instance().setCurrentPlaylist(*m_playlist);
        UserPreferences::setLastPlaylist(m_playlist->id);
        return true;
    } catch (const std::exception &e) {
        _setError(describe(e));
        return false;
    }
}
