/*
 * Keeps the list of playlists in memory in step with the store and reports each change by signal.
 * The QML entry points start coroutines and drop the returned task; results come back through
 * properties and signals. Creating, adding and deleting go to PlaylistService first and change
 * m_playlists only after that succeeded, so the list does not run ahead of the store. Each
 * coroutine that waits holds itself in a QPointer, because a screen can destroy its controller
 * meanwhile. Name checks and new ids both read m_playlists, so they depend on what has been loaded
 * so far.
 */
#include "playlistcontroller.h"

#include "core/appstate.h"
#include "core/futurewatch.h"
#include "playlistservice.h"
#include "prefs/userpreferences.h"
#include "providerserver.h"
#include "store/secretstore.h"

#include <QDateTime>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <qcorofuture.h>

namespace {

QString exceptionText(const std::exception &e) {
    return QString::fromUtf8(e.what());
}

void printLine(const QString &line) {
    std::fputs(line.toUtf8().append('\n').constData(), stdout);
    // Flushed at once, since stdout may be a pipe or file that would hold the line back.
    std::fflush(stdout);
}

// Identifiers made here are "<milliseconds>_<count>"; they order playlists created within the same
// stored second (the store keeps whole seconds).
std::optional<std::pair<qint64, qint64>> generatedIdKey(const QString &id) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)_(\\d+)$"));
    const auto match = pattern.match(id);
    if (!match.hasMatch())
        return std::nullopt;
    // Compared as numbers, not text: count 10 ranks above 9, while as text "10" would sort below
    // "9".
    return std::make_pair(match.captured(1).toLongLong(), match.captured(2).toLongLong());
}

} // namespace

PlaylistController::PlaylistController(QObject *parent) : QObject(parent) {}

// Disposing an instance empties its list.
PlaylistController::~PlaylistController() {
    m_playlists.clear();
}

void PlaylistController::checkPasswordStorage() {
    whenFinished(
        SecretStore::instance().isAvailable(), this,
        [this](bool available) {
            // The flag is the opposite of available: with available true and the flag false
            // nothing has changed, so no signal is sent. A query that fails leaves the flag as it
            // was.
            if (m_passwordKeptInDatabase == !available)
                return;
            m_passwordKeptInDatabase = !available;
            emit passwordStorageChanged();
        },
        [](const std::exception &) {});
}

QString PlaylistController::serverUrl() const {
    return providerServerUrl();
}

// Compares trimmed, lower-cased names, so " My TV " collides with "my tv". Only playlists already
// in m_playlists are considered; before loadPlaylists() has finished, a stored name may not be
// seen as taken.
std::optional<QString> PlaylistController::_validateName(const QString &name) const {
    const QString trimmedName = name.trimmed();
    if (trimmedName.size() < 2)
        return qtTrId("playlist_name_too_short");
    const QString lowerName = trimmedName.toLower();
    for (const Playlist &p : m_playlists)
        if (p.name.toLower() == lowerName)
            return qtTrId("playlist_name_exists");
    return std::nullopt;
}

// The first refusal wins, in the order name, address, user name, password; the address's form is
// tested last, once every field is filled in.
std::optional<QString> PlaylistController::_validateInput(const QString &name, const QString &url,
                                                          const QString &username,
                                                          const QString &password) const {
    if (auto refusal = _validateName(name))
        return refusal;
    const QString trimmedUrl = url.trimmed();
    if (trimmedUrl.isEmpty())
        return qtTrId("url_required");
    if (username.trimmed().isEmpty())
        return qtTrId("username_required");
    if (password.trimmed().isEmpty())
        return qtTrId("password_required");
    const QUrl parsed(trimmedUrl, QUrl::StrictMode);
    // "example.com/tv" parses as a bare path without scheme or host, so it is refused although
    // QUrl accepts it.
    if (!parsed.isValid() || parsed.scheme().isEmpty() || parsed.host().isEmpty())
        return qtTrId("url_invalid");
    return std::nullopt;
}

// At 1700000000000 ms with three playlists listed the id is "1700000000000_3". The form must keep
// matching generatedIdKey(), which reads the order of creation back from it.
QString PlaylistController::_generateUniqueId() const {
    return QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char('_') +
           QString::number(m_playlists.size());
}

// Newest first. With equal times, "1700000000000_3" goes before "1700000000000_2"; if either id
// has another form, the pair counts as equal and the stable sort keeps its present order.
void PlaylistController::_sortPlaylists() {
    std::stable_sort(m_playlists.begin(), m_playlists.end(), [](const Playlist &a, const Playlist &b) {
        if (a.createdAt != b.createdAt)
            return a.createdAt > b.createdAt;
        const auto ka = generatedIdKey(a.id);
        const auto kb = generatedIdKey(b.id);
        return ka && kb && *ka > *kb;
    });
}

void PlaylistController::_setLoading(bool value) {
    if (m_isLoading == value)
        return;
    m_isLoading = value;
    emit isLoadingChanged();
}

void PlaylistController::_clearError() {
    if (!m_errorMessage)
        return;
    m_errorMessage.reset();
    emit errorMessageChanged();
}

// Also ends the loading state, as createPlaylist() relies on when it fails. The signal goes out
// even for an unchanged message, and an empty message still makes hasError() true; _clearError()
// is what resets it.
void PlaylistController::setError(const QString &message) {
    m_errorMessage = message;
    emit errorMessageChanged();
    _setLoading(false);
}

QCoro::Task<> PlaylistController::loadPlaylists() {
    QPointer<PlaylistController> self(this);
    _setLoading(true);
    _clearError();
    try {
        QList<Playlist> loaded = co_await PlaylistService::getPlaylists();
        // After a wait, members may be touched only once this test has passed.
        if (!self)
            co_return;
        m_playlists = std::move(loaded);
        _sortPlaylists();
        emit playlistsChanged();
    } catch (const std::exception &e) {
        // A failed load keeps the list shown before; only the error changes.
        if (!self)
            co_return;
        m_errorMessage = qtTrId("playlists_load_error").arg(exceptionText(e));
        emit errorMessageChanged();
    }
    _setLoading(false);
}

// The texts are taken by value because the coroutine outlives create(), whose references may be
// gone by the time the save finishes.
QCoro::Task<std::optional<Playlist>> PlaylistController::createPlaylist(QString name, QString username,
                                                                        QString password) {
    const QString url = providerServerUrl();
    // Nothing has been awaited yet, so a refusal is signalled before the call returns.
    if (const auto refusal = _validateInput(name, url, username, password)) {
        setError(*refusal);
        emit createRefused(*refusal);
        co_return std::nullopt;
    }
    QPointer<PlaylistController> self(this);
    _setLoading(true);
    _clearError();
    QString failure;
    try {
        Playlist playlist;
        playlist.id = _generateUniqueId();
        playlist.name = name.trimmed();
        playlist.type = PlaylistType::xtream;
        playlist.url = url.trimmed();
        playlist.username = username.trimmed();
        playlist.password = password.trimmed();
        playlist.createdAt = QDateTime::currentDateTime();
        co_await PlaylistService::savePlaylist(playlist);
        // The row is stored even though the controller is gone, so the caller still gets the
        // playlist.
        if (!self)
            co_return playlist;
        m_playlists.append(playlist);
        _sortPlaylists();
        emit playlistsChanged();
        // Loading ends before playlistCreated, so a handler that reads isLoading finds the work
        // done.
        _setLoading(false);
        emit playlistCreated(toVariantMap(playlist));
        co_return playlist;
    } catch (const std::exception &e) {
        failure = QStringLiteral("Playlist kaydedilemedi: ") + exceptionText(e);
    }
    if (self) {
        setError(failure);
        emit createRefused(failure);
    }
    co_return std::nullopt;
}

// Changes no state of the controller: a refusal goes back as the QString alternative, and
// errorMessage stays as it was. The name is not reserved while the catalogue loads, and
// addPlaylist() does not check it again.
std::variant<Playlist, QString> PlaylistController::newM3uPlaylist(const QString &name,
                                                                   const QString &source) const {
    if (auto refusal = _validateName(name))
        return *refusal;
    Playlist playlist;
    playlist.id = _generateUniqueId();
    playlist.name = name.trimmed();
    playlist.type = PlaylistType::m3u;
    playlist.url = source.trimmed();
    playlist.createdAt = QDateTime::currentDateTime();
    return playlist;
}

QCoro::Task<bool> PlaylistController::addPlaylist(Playlist playlist) {
    QPointer<PlaylistController> self(this);
    QString failure;
    try {
        co_await PlaylistService::savePlaylist(playlist);
        // True because the row exists. M3uPlaylistCreator::load() takes false as "not stored" and
        // then goes on to clean up the catalogue.
        if (!self)
            co_return true;
        // A loadPlaylists() that finished during the save may already have brought this row in;
        // removing it first keeps it from being listed twice.
        m_playlists.removeIf([&playlist](const Playlist &p) { return p.id == playlist.id; });
        m_playlists.append(playlist);
        _sortPlaylists();
        emit playlistsChanged();
        co_return true;
    } catch (const std::exception &e) {
        failure = QStringLiteral("Playlist kaydedilemedi: ") + exceptionText(e);
    }
    if (self)
        setError(failure);
    co_return false;
}

QCoro::Task<bool> PlaylistController::deletePlaylist(QString id) {
    QPointer<PlaylistController> self(this);
    QString failure;
    try {
        co_await PlaylistService::deletePlaylist(id);
        if (!self)
            co_return true;
        m_playlists.removeIf([&id](const Playlist &p) { return p.id == id; });
        emit playlistsChanged();
        // Sent after the list has changed, so a handler already sees it without the playlist.
        emit playlistDeleted(id, true);
        co_return true;
    } catch (const std::exception &e) {
        failure = QStringLiteral("Playlist silinemedi: ") + exceptionText(e);
    }
    if (self) {
        // Set directly instead of through setError(), which would also switch off isLoading for a
        // load still in progress.
        m_errorMessage = failure;
        emit errorMessageChanged();
        emit playlistDeleted(id, false);
    }
    co_return false;
}

// Contains no wait, so it finishes within the call. The playlist is a copy, so a handler that
// changes m_playlists cannot pull it away.
QCoro::Task<> PlaylistController::openPlaylist(Playlist playlist) {
    try {
        UserPreferences::setLastPlaylist(playlist.id);
    } catch (const std::exception &e) {
        // Opening still works; only the next start will not come back to this playlist.
        printLine(QStringLiteral("Last playlist could not be saved: ") + exceptionText(e));
    }
    // Made current before playlistOpened, because the home screen that replaces the caller may ask
    // for the current playlist's type.
    AppState::instance().setCurrentPlaylist(playlist);
    emit playlistOpened(playlist.id, playlist.isM3u());
    co_return;
}

void PlaylistController::load() {
    // The task is dropped on purpose: a QCoro coroutine starts at once and runs to its end without
    // anyone holding its task.
    loadPlaylists();
}

void PlaylistController::create(const QString &name, const QString &username, const QString &password) {
    createPlaylist(name, username, password);
}

void PlaylistController::remove(const QString &id) {
    deletePlaylist(id);
}

void PlaylistController::open(const QString &id) {
    const auto it = std::find_if(m_playlists.cbegin(), m_playlists.cend(),
                                 [&id](const Playlist &p) { return p.id == id; });
    // An id that is not in the list is ignored, with no signal or error.
    if (it != m_playlists.cend())
        openPlaylist(*it);
}

// The form in which QML sees a playlist: the enum becomes an int, and a missing address or user
// name an empty text. The password is not included.
QVariantMap PlaylistController::toVariantMap(const Playlist &playlist) {
    return {{QStringLiteral("id"), playlist.id},
            {QStringLiteral("name"), playlist.name},
            {QStringLiteral("type"), int(playlist.type)},
            {QStringLiteral("isM3u"), playlist.isM3u()},
            {QStringLiteral("url"), playlist.url.value_or(QString())},
            {QStringLiteral("username"), playlist.username.value_or(QString())},
            {QStringLiteral("createdAt"), playlist.createdAt}};
}

QVariantList PlaylistController::playlistItems() const {
    // Built anew at each read, so QML holds a snapshot and reads again after playlistsChanged.
    QVariantList items;
    items.reserve(m_playlists.size());
    for (const Playlist &p : m_playlists)
        items.append(toVariantMap(p));
    return items;
}
