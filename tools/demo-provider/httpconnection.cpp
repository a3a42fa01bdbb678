/*
 * Serves one client socket: incoming bytes gather in a buffer, are cut into one HTTP/1.x request
 * at a time and passed to the handler, and the answer is streamed back from memory or from a file.
 * A busy flag spans each exchange from parsing until the socket's write queue is empty, so
 * pipelined requests wait in the buffer and are answered in order. The socket's bytesWritten
 * signal drives the sending, which keeps large files out of memory. A silent answer leaves the
 * connection open and drops whatever arrives afterwards.
 */
#include "httpconnection.h"

#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {
constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
constexpr qint64 kSliceBytes = 256 * 1024;
// Tested before each slice, so the queue peaks just under 1.25 MiB: one byte below this mark still
// lets a full 256 KiB slice in.
constexpr qint64 kHighWater = 1024 * 1024;
// Bodies are read and dropped (panels answer GET and POST alike); a larger one is no client of ours.
constexpr qint64 kMaxBodyBytes = 1024 * 1024;
} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, HttpServer::Handler handler, QObject *parent)
    : QObject(parent), m_socket(socket), m_handler(std::move(handler)) {
    // Makes the socket a child, so the deleteLater on disconnect frees both.
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::readRequests);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &HttpConnection::pumpBody);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // Bytes that came in before the connect above raise no new readyRead; without this call such a
    // request could wait forever.
    if (m_socket->bytesAvailable() > 0)
        QTimer::singleShot(0, this, &HttpConnection::readRequests);
}

void HttpConnection::readRequests() {
    m_buffer += m_socket->readAll();
    if (m_silent) {
        m_buffer.clear();
        return;
    }
    while (!m_busy && parseOneRequest()) {
    }
}

// Returns true only when a request was taken from the buffer and answered. False means either that
// more bytes are needed, with the buffer untouched, or that the request was refused.
bool HttpConnection::parseOneRequest() {
    const qsizetype headerEnd = m_buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (m_buffer.size() > kMaxHeaderBytes)
            failRequest(431);
        return false;
    }
    const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        failRequest(400);
        return false;
    }

    HttpRequest request;
    request.method = requestLine[0];
    request.target = requestLine[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    if (request.headers.contains("transfer-encoding")) {
        failRequest(501); // nobody sends us chunked bodies; refusing keeps the parser honest
        return false;
    }
    bool lengthOk = false;
    const qint64 bodyLength = request.headers.value("content-length", "0").toLongLong(&lengthOk);
    if (!lengthOk || bodyLength < 0 || bodyLength > kMaxBodyBytes) {
        failRequest(400);
        return false;
    }
    // The 4 is the blank line's "\r\n\r\n": with headerEnd 120 and a 10-byte body, 134 bytes must
    // be here. Until then the header is parsed again on each arrival.
    if (m_buffer.size() < headerEnd + 4 + bodyLength)
        return false; // the body (ignored) has not arrived yet
    m_buffer.remove(0, headerEnd + 4 + bodyLength);

    const qsizetype question = request.target.indexOf('?');
    const QByteArray rawPath = question < 0 ? request.target : request.target.left(question);
    request.rawQuery = question < 0 ? QByteArray() : request.target.mid(question + 1);
    request.path = QUrl::fromPercentEncoding(rawPath);
    // Splitting comes before decoding so that an escaped slash stays inside its segment:
    // "/a%2Fb/c" gives "", "a/b" and "c", while path reads "/a/b/c".
    for (const QByteArray &segment : rawPath.split('/'))
        request.pathSegments.append(QUrl::fromPercentEncoding(segment));
    // PHP reads "+" in a query as a space, and so does every panel.
    QByteArray query = request.rawQuery;
    // replace() edits the local copy, so rawQuery keeps its "+". An escaped plus survives:
    // "a+b%2B" decodes to "a b+".
    const QUrlQuery decoded(QString::fromLatin1(query.replace('+', "%20")));
    for (const auto &[key, value] : decoded.queryItems(QUrl::FullyDecoded))
        request.params.append({key, value});

    const QByteArray connection = request.headers.value("connection").toLower();
    m_keepAlive = requestLine[2] == "HTTP/1.1" ? connection != "close" : connection == "keep-alive";
    m_headOnly = request.method == "HEAD";
    // Must be set before respond(), because pumpBody() does nothing while the connection is idle.
    m_busy = true;
    respond(m_handler(request));
    return true;
}

// Drops the rest of the buffer and closes after the answer, since the start of a next request
// can't be told after a malformed one.
void HttpConnection::failRequest(int status) {
    m_keepAlive = false;
    m_buffer.clear();
    m_busy = true;
    respond(HttpResponse::text(status, HttpResponse::reasonPhrase(status) + "\n"));
}

void HttpConnection::respond(HttpResponse response) {
    m_response = std::move(response);
    // m_busy stays true here, so no further request is parsed on this connection.
    if (m_response.delivery == HttpResponse::Delivery::Silent) {
        m_silent = true;
        m_buffer.clear();
        return;
    }
    if (m_response.delayMs > 0)
        QTimer::singleShot(m_response.delayMs, this, &HttpConnection::sendHead);
    else
        sendHead();
}

void HttpConnection::sendHead() {
    m_bodySent = 0;
    // -1 means send everything. For a dropped 1000-byte body this becomes 500, while
    // Content-Length still says 1000.
    m_stopAfter = -1;
    m_file.reset();
    if (!m_response.filePath.isEmpty()) {
        m_file = std::make_unique<QFile>(m_response.filePath);
        // Opening and seeking happen before the head is written, while the status can still change
        // to 500.
        if (!m_file->open(QIODevice::ReadOnly) || !m_file->seek(m_response.fileOffset)) {
            m_file.reset();
            m_response = HttpResponse::text(500, "Cannot read the media file\n");
        }
    }
    m_bodySize = m_file ? m_response.fileLength : m_response.body.size();
    // A dropped answer looks like any other until it stops; "Connection: close" would let some
    // clients take the early end for the end of the body.
    if (m_response.delivery == HttpResponse::Delivery::DropMidBody)
        m_stopAfter = m_bodySize / 2;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(m_response.status) + ' ' +
                      HttpResponse::reasonPhrase(m_response.status) + "\r\n";
    head += "Server: orvina-demo-provider\r\n";
    if (!m_response.contentType.isEmpty())
        head += "Content-Type: " + m_response.contentType + "\r\n";
    for (const auto &[name, value] : m_response.headers)
        head += name + ": " + value + "\r\n";
    head += "Content-Length: " + QByteArray::number(m_bodySize) + "\r\n";
    head += m_keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    m_socket->write(head);
    // Only now is the size zeroed, so a HEAD answer still announces the full Content-Length.
    if (m_headOnly) {
        m_bodySize = 0;
        m_stopAfter = -1;
    }
    m_headSent = true;
    pumpBody();
}

void HttpConnection::pumpBody() {
    // bytesWritten also fires for the head and for late bytes, hence the check that an answer is
    // under way.
    if (!m_busy || m_silent || !m_headSent)
        return;
    const qint64 limit = m_stopAfter >= 0 ? m_stopAfter : m_bodySize;
    while (m_bodySent < limit && m_socket->bytesToWrite() < kHighWater) {
        const qint64 slice = std::min(kSliceBytes, limit - m_bodySent);
        QByteArray chunk;
        if (m_file) {
            chunk = m_file->read(slice);
            if (chunk.isEmpty()) { // the file shrank under us: end the connection rather than lie
                m_socket->abort();
                return;
            }
        } else {
            chunk = m_response.body.mid(m_bodySent, slice);
        }
        m_socket->write(chunk);
        m_bodySent += chunk.size();
    }
    // Waiting for an empty queue matters for dropped answers: abort() discards unsent bytes, which
    // would cut the promised half short.
    if (m_bodySent >= limit && m_socket->bytesToWrite() == 0)
        finishResponse();
}

void HttpConnection::finishResponse() {
    const bool dropped = m_stopAfter >= 0;
    m_busy = false;
    m_headSent = false;
    m_file.reset();
    m_response = {};
    if (dropped) {
        m_socket->abort();
        deleteLater();
        return;
    }
    if (!m_keepAlive) {
        m_socket->disconnectFromHost();
        return;
    }
    // Requests already buffered raise no readyRead, so parsing is restarted from the event loop,
    // which also avoids recursing once per pipelined request.
    if (!m_buffer.isEmpty())
        QTimer::singleShot(0, this, &HttpConnection::readRequests);
}
