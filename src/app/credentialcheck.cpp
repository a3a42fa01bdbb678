#include "credentialcheck.h"

#include "playlists/providerserver.h"
#include "xtream/iptvrepository.h"

#include <QPointer>

void CredentialCheck::run(const QString &playlistKey, const QString &username, const QString &password) {
    check(playlistKey, username, password);
}

QCoro::Task<> CredentialCheck::check(QString playlistKey, QString username, QString password) {
    QPointer<CredentialCheck> self(this);
    ++m_running;
    emit runningChanged();
    const IptvRepository repository(ApiConfig{providerServerUrl().trimmed(), username, password}, playlistKey);
    const auto answer = co_await repository.getPlayerInfo(true);
    if (!self)
        co_return;
    --m_running;
    emit runningChanged();
    // A panel answers a wrong password with an account object too, marked auth 0: that is a refusal.
    emit finished(answer.has_value() && answer->userInfo.auth == 1);
}
