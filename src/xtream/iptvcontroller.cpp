/*
 * Drives the loading of one playlist's catalogue for the loader screen. start() leads to run(),
 * which looks the playlist up and builds a repository unless one was handed in; loadAllData() then
 * awaits user info, categories, live channels, movies and series in turn. Progress and failure are
 * held in the current step, the error text and its key, and one shared signal announces their
 * changes. The object can be deleted during an await, so the coroutines watch it through a
 * QPointer before touching members again. openLoadedPlaylist() comes last, once loadFinished has
 * reported success.
 */
#include "iptvcontroller.h"

#include "core/appstate.h"
#include "prefs/userpreferences.h"
#include "store/databaseservice.h"

#include <QPointer>
#include <qcorofuture.h>

namespace {
// A step that could not start or finish for an unexpected reason reports its own failure text.
QString describe(const std::exception &e) { return QString::fromUtf8(e.what()); }

// The steps' failure texts: the "_1" ones stand alone, the others name the cause.
struct StepFailure {
    const char *key;
    // True when the translated text has a place marker that errorMessage() fills with the error
    // text.
    bool withCause;
};
// QT_TRID_NOOP only marks the ids for the translation tools; qtTrId() fetches the text at run
// time. The keys of a new step must be added here, or its message falls back to the bare error
// text.
constexpr StepFailure kStepFailures[] = {
    {QT_TRID_NOOP("preparing_user_info_exception_1"), false},
    {QT_TRID_NOOP("preparing_user_info_exception_2"), true},
    {QT_TRID_NOOP("preparing_categories_exception"), true},
    {QT_TRID_NOOP("preparing_live_streams_exception_1"), false},
    {QT_TRID_NOOP("preparing_live_streams_exception_2"), true},
    {QT_TRID_NOOP("preparing_movies_exception_1"), false},
    {QT_TRID_NOOP("preparing_movies_exception_2"), true},
    {QT_TRID_NOOP("preparing_series_exception_1"), false},
    {QT_TRID_NOOP("preparing_series_exception_2"), true},
};
} // namespace

// With the error "disk full", the key preparing_movies_exception_2 gives its translated text with
// "disk full" filled in, while preparing_movies_exception_1 gives its text alone.
QString IptvController::errorMessage() const {
    const QString cause = m_error.value_or(QString());
    if (!m_errorKey)
        return cause;
    for (const StepFailure &failure : kStepFailures) {
        if (*m_errorKey == QLatin1String(failure.key))
            return failure.withCause ? qtTrId(failure.key).arg(cause) : qtTrId(failure.key);
    }
    return cause;
}

IptvController::IptvController(QObject *parent) : QObject(parent) {}

// With a ready repository run() skips the playlist lookup, so m_playlist stays empty and
// openLoadedPlaylist() returns false.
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
    // Each co_await stands alone: g++ 12 miscompiles one inside a larger expression.
    bool ok = co_await loadUserInfo();
    // A deleted controller ends the chain as a failure does; without the check the next step would
    // be called on a dead object.
    if (ok && self)
        ok = co_await loadCategories();
    if (ok && self)
        ok = co_await loadLiveChannels();
    if (ok && self)
        ok = co_await loadMovies();
    if (ok && self)
        ok = co_await loadSeries();
    ok = ok && self;
    if (self)
        emit changed();
    co_return ok;
}

void IptvController::beginListStep(ProgressStep step) {
    setStep(step);
    clearError();
}

// One list step after it started: none from the repository fails with the step's "_1" key, anything
// unexpected with its "_2" key and the failure's text.
template <typename T>
QCoro::Task<bool> IptvController::finishListStep(QCoro::Task<std::optional<T>> request, std::optional<T> &target,
                                                 QString keyPrefix) {
    // The target is a member of this controller, passed by reference, so it may be written only
    // after the check that the controller still exists.
    QPointer<IptvController> self(this);
    try {
        auto result = co_await request;
        if (!self)
            co_return false; // the screen went away while we waited
        // Assigned even when none came, so a list from an earlier load does not linger behind the
        // failure.
        target = std::move(result);
        if (target)
            co_return true;
        // The repository gave no cause, so the key doubles as the error text.
        _setError(keyPrefix + QStringLiteral("_1"), keyPrefix + QStringLiteral("_1"));
    } catch (const std::exception &e) {
        if (self)
            _setError(describe(e), keyPrefix + QStringLiteral("_2"));
    }
    co_return false;
}

QCoro::Task<bool> IptvController::loadUserInfo() {
    // Must come before the repository call, which already starts the request: the screen then
    // shows the new step, without the old error, while the request runs.
    beginListStep(ProgressStep::userInfo);
    return finishListStep(m_repository->getPlayerInfo(m_refreshAll), m_apiResponse,
                          QStringLiteral("preparing_user_info_exception"));
}

QCoro::Task<bool> IptvController::loadCategories() {
    QPointer<IptvController> self(this);
    try {
        setStep(ProgressStep::categories);
        const auto categories = co_await m_repository->getAllCategories(m_refreshAll);
        if (!self)
            co_return false;
        // The map is only tested, not kept. The repository puts an empty list in for a kind that
        // failed, so none here means that reading all stored categories failed as well.
        if (!categories)
            co_return false; // a silent failure: no error is recorded
        emit changed();
        co_return true;
    } catch (const std::exception &e) {
        if (self)
            _setError(describe(e), QStringLiteral("preparing_categories_exception"));
    }
    co_return false;
}

QCoro::Task<bool> IptvController::loadLiveChannels() {
    beginListStep(ProgressStep::liveChannels);
    return finishListStep(m_repository->getLiveChannelsFromApi(), m_liveChannels,
                          QStringLiteral("preparing_live_streams_exception"));
}

QCoro::Task<bool> IptvController::loadMovies() {
    beginListStep(ProgressStep::movies);
    return finishListStep(m_repository->getMoviesFromApi(), m_movies, QStringLiteral("preparing_movies_exception"));
}

QCoro::Task<bool> IptvController::loadSeries() {
    beginListStep(ProgressStep::series);
    return finishListStep(m_repository->getSeriesFromApi(), m_series, QStringLiteral("preparing_series_exception"));
}

void IptvController::start() {
    // The flag is not reset, so a second call does nothing, even after a failed load.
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
        // The lookup may have outlived the controller, so no member is touched before this check.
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
        // No key is passed, so errorMessage() shows this text as it is, untranslated.
        _setError(describe(e));
        return false;
    }
}
