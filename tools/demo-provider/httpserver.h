#pragma once

#include "httpmessage.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <functional>

// A small HTTP/1.1 server over QTcpServer: keep-alive, streamed bodies, and the delivery faults
// (delay, dropped connection, silence) that client tests need and QHttpServer cannot express.
class HttpServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<HttpResponse(const HttpRequest &)>;

    explicit HttpServer(Handler handler, QObject *parent = nullptr);

    bool listen(const QHostAddress &address, quint16 port);
    quint16 serverPort() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

private:
    void acceptConnections();

    QTcpServer m_server;
    Handler m_handler;
};
