#include "keepawake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

namespace {
const char *const kService = "org.freedesktop.ScreenSaver";
const char *const kPath = "/org/freedesktop/ScreenSaver";
const char *const kInterface = "org.freedesktop.ScreenSaver";
void sendUnInhibit(uint cookie) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
    call << cookie;
    QDBusConnection::sessionBus().asyncCall(call);
}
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
    // Asynchronous: a slow or absent screen saver must never hold up the interface. The answer may
    // come after we are gone: the watcher outlives us so that its cookie is handed back all the same.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    m_waiting = true;
    QPointer<KeepAwake> self(this);
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [self](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (self)
            self->m_waiting = false;
        if (reply.isError())
            return;
        if (!self || !self->m_active) { // released, or gone, while we waited
            sendUnInhibit(reply.value());
            return;
        }
        self->m_cookie = reply.value();
        emit self->inhibitingChanged();
    });
}

void KeepAwake::release() {
    if (m_cookie == 0)
        return;
    sendUnInhibit(m_cookie);
    m_cookie = 0;
    emit inhibitingChanged();
}
