/*
 * Attaches two D-Bus adaptors to this object, exports them at the fixed path and then claims the
 * bus name, undoing the earlier steps when a later one fails. A single flag records complete
 * success: it turns a repeated publish() into a no-op and tells the destructor whether there is
 * anything to withdraw. The handler is only passed on to the player adaptor.
 */
#include "mprispublisher.h"

#include "core/diagnostics.h"
#include "mprisplayeradaptor.h"
#include "mprisrootadaptor.h"

const QString MprisPublisher::serviceName = QStringLiteral("org.mpris.MediaPlayer2.orvina");
const QString MprisPublisher::objectPath = QStringLiteral("/org/mpris/MediaPlayer2");

MprisPublisher::MprisPublisher(MyAudioHandler *handler, const QDBusConnection &connection, QObject *parent)
    : QObject(parent), m_handler(handler), m_connection(connection) {}

MprisPublisher::~MprisPublisher() {
    if (m_published && m_connection.isConnected()) {
        m_connection.unregisterService(serviceName);
        m_connection.unregisterObject(objectPath);
    }
}

bool MprisPublisher::publish() {
    if (m_published)
        return true;
    if (!m_connection.isConnected()) {
        printDiagnostic(QStringLiteral("Media session not published: no D-Bus session bus"));
        return false;
    }
    // The adaptors exist only while published, so an unpublished session sends nothing on the bus.
    auto *root = new MprisRootAdaptor(this);
    auto *player = new MprisPlayerAdaptor(this, m_handler, m_connection, objectPath);
    QString failure;
    // The object is exported before the name is claimed, so a client that reacts to the name
    // appearing already finds the interfaces.
    if (!m_connection.registerObject(objectPath, this, QDBusConnection::ExportAdaptors)) {
        failure = QStringLiteral("%1 is already registered on this connection").arg(objectPath);
    } else if (!m_connection.registerService(serviceName)) {
        m_connection.unregisterObject(objectPath);
        failure = QStringLiteral("%1 is owned by another process").arg(serviceName);
    }
    // Deleting the pair matters for a retry: left alive, they would stay children of this object
    // beside the pair that the next publish() creates.
    if (!failure.isEmpty()) {
        delete player;
        delete root;
        printDiagnostic(QStringLiteral("Media session not published: ") + failure);
        return false;
    }
    m_published = true;
    return true;
}
