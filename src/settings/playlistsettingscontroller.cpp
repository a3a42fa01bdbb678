/*
 * Holds what a settings page shows and passes its changes on to the preferences. Playlist details
 * are copied at construction, while the account and the switches are each read once, when the page
 * asks for them. The account arrives asynchronously and is announced by accountChanged; the
 * preferences are read and written synchronously, followed by settingsChanged. Exceptions from the
 * preference calls end here as diagnostics.
 */
#include "playlistsettingscontroller.h"

#include "core/appstate.h"
#include "core/diagnostics.h"
#include "browse/homestate.h"
#include "prefs/userpreferences.h"

#include <QCoreApplication>
#include <QPointer>

// The copies are not refreshed when another playlist becomes current, which fits their CONSTANT
// properties. Without a current playlist the strings stay empty and m_isXtream stays false.
PlaylistSettingsController::PlaylistSettingsController(QObject *parent) : QObject(parent) {
    if (const auto &playlist = AppState::instance().currentPlaylist()) {
        m_playlistId = playlist->id;
        m_playlistName = playlist->name;
        m_username = playlist->username.value_or(QString());
        m_password = playlist->password.value_or(QString());
        m_isXtream = playlist->type == PlaylistType::xtream;
    }
}

void PlaylistSettingsController::loadAccount() {
    if (m_started)
        return;
    // Set before the fetch starts, so a second call during the wait does not start another. It is
    // not reset, so a fetch that brought nothing is not repeated by this instance.
    m_started = true;
    fetchAccount();
}

QCoro::Task<> PlaylistSettingsController::fetchAccount() {
    QPointer<PlaylistSettingsController> self(this);
    // The local copy keeps the repository alive during the wait, even if the home showing it goes
    // away.
    const auto repository = HomeState::currentXtreamRepository();
    if (!repository)
        co_return;
    const auto response = co_await repository->getPlayerInfo();
    // The controller may have been destroyed during the wait, so self is tested before any member
    // is written. An empty answer leaves hasAccount false and sends no signal.
    if (!self || !response)
        co_return;
    m_hasAccount = true;
    m_expDate = response->userInfo.expDate;
    m_activeConnections = response->userInfo.activeCons;
    m_maxConnections = response->userInfo.maxConnections;
    emit accountChanged();
}

bool PlaylistSettingsController::touchPlatform() {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    // Decided when compiling, by operating system: a desktop with a touch screen still gets false.
    return true;
#else
    return false;
#endif
}

void PlaylistSettingsController::loadSettings() {
    if (m_settingsStarted)
        return;
    m_settingsStarted = true;
    try {
        // Everything is read into locals first, so a getter that throws halfway leaves all the
        // members at their initial values instead of a mixture.
        const bool backgroundPlay = UserPreferences::getBackgroundPlay();
        const QString autoPlayNext = UserPreferences::getAutoPlayNext();
        const int liveTimeshiftMinutes = UserPreferences::getLiveTimeshiftMinutes();
        const bool brightnessGesture = UserPreferences::getBrightnessGesture();
        const bool volumeGesture = UserPreferences::getVolumeGesture();
        const bool seekGesture = UserPreferences::getSeekGesture();
        const bool speedUpOnLongPress = UserPreferences::getSpeedUpOnLongPress();
        const bool seekOnDoubleTap = UserPreferences::getSeekOnDoubleTap();
        m_backgroundPlay = backgroundPlay;
        m_autoPlayNext = autoPlayNext;
        m_liveTimeshiftMinutes = liveTimeshiftMinutes;
        m_brightnessGesture = brightnessGesture;
        m_volumeGesture = volumeGesture;
        m_seekGesture = seekGesture;
        m_speedUpOnLongPress = speedUpOnLongPress;
        m_seekOnDoubleTap = seekOnDoubleTap;
        m_appVersion = QCoreApplication::applicationVersion();
    } catch (const std::exception &e) {
        printDiagnostic(QStringLiteral("Settings could not be read: ") + QString::fromUtf8(e.what()));
    }
    // Outside the try block, so the page stops loading after a failed read too.
    m_isLoading = false;
    emit settingsChanged();
}

void PlaylistSettingsController::saveBackgroundPlay(bool value) {
    try {
        UserPreferences::setBackgroundPlay(value);
        m_backgroundPlay = value;
    } catch (const std::exception &e) {
        printDiagnostic(QStringLiteral("Background play could not be saved: ") + QString::fromUtf8(e.what()));
        // The opposite of the requested value, not the previous member: a refused true shows false
        // whatever was shown before.
        m_backgroundPlay = !value;
    }
    emit settingsChanged();
}

void PlaylistSettingsController::saveAutoPlayNext(const QString &value) {
    try {
        UserPreferences::setAutoPlayNext(value);
        // Reached only when the setter did not throw, so a refused choice leaves the old one in
        // place; the signal below is sent either way.
        m_autoPlayNext = value;
    } catch (const std::exception &e) {
        printDiagnostic(QStringLiteral("Auto-play choice could not be saved: ") + QString::fromUtf8(e.what()));
    }
    emit settingsChanged();
}

void PlaylistSettingsController::saveLiveTimeshiftMinutes(int minutes) {
    try {
        UserPreferences::setLiveTimeshiftMinutes(minutes);
        // Read back instead of copying minutes, so the page shows the value the preferences now
        // report, even if it differs from the one passed in.
        m_liveTimeshiftMinutes = UserPreferences::getLiveTimeshiftMinutes();
    } catch (const std::exception &e) {
        printDiagnostic(QStringLiteral("Live pause window could not be saved: ") +
                        QString::fromUtf8(e.what()));
    }
    emit settingsChanged();
}

void PlaylistSettingsController::saveGesture(const QString &key, bool value) {
    struct Switch {
        const char *key;
        void (*write)(bool);
        bool PlaylistSettingsController::*field;
    };
    // Each row ties a key to its setter and to the member that mirrors it: "seek_gesture" with
    // true calls setSeekGesture(true), then sets m_seekGesture. A new switch needs a row here, or
    // its key matches nothing and the call ends without a write or a signal.
    static const Switch switches[] = {
        {"brightness_gesture", UserPreferences::setBrightnessGesture,
         &PlaylistSettingsController::m_brightnessGesture},
        {"volume_gesture", UserPreferences::setVolumeGesture, &PlaylistSettingsController::m_volumeGesture},
        {"seek_gesture", UserPreferences::setSeekGesture, &PlaylistSettingsController::m_seekGesture},
        {"speed_up_on_long_press", UserPreferences::setSpeedUpOnLongPress,
         &PlaylistSettingsController::m_speedUpOnLongPress},
        {"seek_on_double_tap", UserPreferences::setSeekOnDoubleTap,
         &PlaylistSettingsController::m_seekOnDoubleTap},
    };
    for (const Switch &s : switches) {
        if (key != QLatin1String(s.key))
            continue;
        try {
            s.write(value);
            // Must follow the write: a throwing setter skips it and the member keeps the old
            // value.
            this->*s.field = value;
        } catch (const std::exception &e) {
            printDiagnostic(QStringLiteral("Setting could not be saved: ") + QString::fromUtf8(e.what()));
        }
        // Sent after a refused write as well, so that the page reads the kept value again.
        emit settingsChanged();
        return;
    }
}

void PlaylistSettingsController::forgetLastPlaylist() {
    try {
        UserPreferences::removeLastPlaylist();
    } catch (const std::exception &e) {
        // The list still opens; only the next start comes back to this playlist.
        printDiagnostic(QStringLiteral("Last playlist could not be removed: ") + QString::fromUtf8(e.what()));
    }
}
