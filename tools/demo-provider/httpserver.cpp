/*
 * Listens on a TCP port and wraps each waiting socket in its own HttpConnection, handing it the
 * handler and the server as its parent.
 */
#include "httpserver.h"

#include "httpconnection.h"

HttpServer::HttpServer(Handler handler, QObject *parent) : QObject(parent), m_handler(std::move(handler)) {
    connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::acceptConnections);
}

bool HttpServer::listen(const QHostAddress &address, quint16 port) {
    return m_server.listen(address, port);
}

void HttpServer::acceptConnections() {
    while (QTcpSocket *socket = m_server.nextPendingConnection())
        new HttpConnection(socket, m_handler, this);
}
