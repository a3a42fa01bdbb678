#include "keepawake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const char *const kService = "org.freedesktop.ScreenSaver";
const char *const kPath = "/org/freedesktop/ScreenSaver";
const char *const kInterface = "org.freedesktop.ScreenSaver";
} // namespace

KeepAwake::~KeepAwake() {
    m_active = false;
    release();
}

void KeepAwake::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    if (active)
        inhibit();
    else
        release();
}

void KeepAwake::inhibit() {
    if (m_cookie != 0 || m_waiting)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    call << QStringLiteral("Orvina") << QStringLiteral("Playing video");
    // Asynchronous: a slow or absent screen saver must never hold up the interface.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    m_waiting = true;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        m_waiting = false;
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError())
            return;
        m_cookie = reply.value();
        emit inhibitingChanged();
        if (!m_active) // released while we waited
            release();
    });
}

void KeepAwake::release() {
    if (m_cookie == 0)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
    call << m_cookie;
    QDBusConnection::sessionBus().asyncCall(call);
    m_cookie = 0;
    emit inhibitingChanged();
}
