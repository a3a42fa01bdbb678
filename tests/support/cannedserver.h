/*
 * Plays the remote end of an HTTP exchange through Qt signals, so the server's thread must run its
 * event loop for a reply to go out. A test builds the bytes with answer(), hands them to the
 * constructor and requests url().
 */
#pragma once

#include <QTcpServer>
#include <QTcpSocket>

// A loopback HTTP peer answering every request with one fixed reply; an empty reply leaves the
// connection open and silent.
class CannedServer : public QTcpServer {
public:
    // Read when request data arrives, so a change after construction still takes effect.
    QByteArray reply;
    bool closeAfterReply = true;

    explicit CannedServer(QByteArray answer) : reply(std::move(answer)) {
        // Port 0 lets the system pick a free port, which url() reads back.
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_received += socket->readAll();
                    // A request may arrive in pieces; the blank line marks the end of its headers.
                    if (!m_received.contains("\r\n\r\n") || reply.isEmpty())
                        return;
                    socket->write(reply);
                    // Pending bytes are still written before the socket closes.
                    if (closeAfterReply)
                        socket->disconnectFromHost();
                });
            }
        });
    }

    QString url(const QString &path = QStringLiteral("/list.m3u")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

    // An empty content type sends none.
    static QByteArray answer(int status, const QByteArray &reason, const QByteArray &body,
                             const QByteArray &contentType = "audio/x-mpegurl") {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
        if (!contentType.isEmpty())
            head += "Content-Type: " + contentType + "\r\n";
        return head + "Connection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

private:
    QByteArray m_received;
};
