/*
 * Copies the current playlist's name and login at construction, then fetches the Xtream account
 * figures on the first loadAccount() call and announces them with one accountChanged.
 */
#include "playlistsettingscontroller.h"

#include "core/appstate.h"
#include "homestate.h"

#include <QPointer>

PlaylistSettingsController::PlaylistSettingsController(QObject *parent) : QObject(parent) {
    if (const auto &playlist = AppState::instance().currentPlaylist()) {
        m_playlistName = playlist->name;
        m_username = playlist->username.value_or(QString());
        m_password = playlist->password.value_or(QString());
        m_isXtream = playlist->type == PlaylistType::xtream;
    }
}

void PlaylistSettingsController::loadAccount() {
    if (m_started)
        return;
    // Set before the request starts, so a second call cannot start another.
    m_started = true;
    fetchAccount();
}

QCoro::Task<> PlaylistSettingsController::fetchAccount() {
    // Turns null if this object is destroyed during the await, so it is checked before members are
    // written.
    QPointer<PlaylistSettingsController> self(this);
    const auto repository = HomeState::currentXtreamRepository();
    if (!repository)
        co_return;
    const auto response = co_await repository->getPlayerInfo();
    if (!self || !response)
        co_return;
    m_hasAccount = true;
    m_expDate = response->userInfo.expDate;
    m_activeConnections = response->userInfo.activeCons;
    m_maxConnections = response->userInfo.maxConnections;
    emit accountChanged();
}
