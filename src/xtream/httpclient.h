#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <qcorotask.h>

class QIODevice;
struct HttpTransfer;
class QNetworkAccessManager;

struct HttpResponse {
    int statusCode = 0;
    QString reasonPhrase;
    QByteArray contentType; // the Content-Type header as sent
    // The raw body. Catalogue answers reach tens of megabytes, so it is read once into one buffer
    // with spare capacity behind the data, which the JSON parser needs as padding.
    QByteArray body;
};

// GET requests with the time limits the server API leaves open: a server that never accepts the
// connection, or accepts it and then stays silent, ends in a failure instead of a hanging screen.
class HttpClient {
public:
    struct Timeouts {
        std::chrono::milliseconds connect{15000};
        std::chrono::milliseconds inactivity{30000};
    };
    // Process-wide limits; tests shorten them.
    static Timeouts timeouts();
    static void setTimeouts(Timeouts timeouts);

    // Bytes kept free behind every body (at least what simdjson requires).
    static constexpr qsizetype bodyPadding = 64;

    // Follows redirects to equally safe schemes. Completes with any HTTP status; throws XtreamError
    // when no answer arrived (connection failure, time-out, cut-off answer). Error texts name the
    // address without its query.
    static QCoro::Task<HttpResponse> get(QUrl url);
    // The same, for answers too large to hold (a guide of a gigabyte): the body is written to `sink`
    // as it arrives and the response's body stays empty. `progress` gets the bytes received so far
    // and the announced length (-1 when the server gives none). A sink that refuses bytes fails it.
    static QCoro::Task<HttpResponse> download(QUrl url, QIODevice &sink,
                                              std::function<void(qint64, qint64)> progress = {});

    // The calling thread's network manager (one per thread, as the network module requires).
    static QNetworkAccessManager &networkManager();

private:
    static QCoro::Task<HttpResponse> fetch(QUrl url, std::shared_ptr<HttpTransfer> transfer);
};

// The address as it may appear in diagnostics: without query and user information.
QString redactedUrl(const QUrl &url);
