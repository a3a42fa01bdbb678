#pragma once

#include "httpmessage.h"
#include "httpserver.h"

#include <QFile>
#include <QObject>
#include <QTcpSocket>
#include <memory>

// One client connection: reads requests one after another, answers each through the handler, and
// streams the body in slices so that a 50 MB catalogue or a film never sits twice in memory.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    HttpConnection(QTcpSocket *socket, HttpServer::Handler handler, QObject *parent = nullptr);

private:
    void readRequests();
    bool parseOneRequest();
    void respond(HttpResponse response);
    void sendHead();
    void pumpBody();
    void finishResponse();
    void failRequest(int status);

    QTcpSocket *m_socket;
    HttpServer::Handler m_handler;
    QByteArray m_buffer;

    // The answer in flight.
    bool m_busy = false;
    bool m_silent = false;
    bool m_keepAlive = true;
    bool m_headOnly = false;
    bool m_headSent = false; // a delayed answer must not be taken for a finished one
    HttpResponse m_response;
    std::unique_ptr<QFile> m_file;
    qint64 m_bodySize = 0;
    qint64 m_bodySent = 0;
    qint64 m_stopAfter = -1; // drop the connection once this many body bytes are out
};
