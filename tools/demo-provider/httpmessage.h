#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One parsed HTTP/1.1 request. Header names are lower case.
struct HttpRequest {
    QByteArray method;
    QByteArray target;        // as sent: path and query, still percent-encoded
    QString path;             // decoded path
    QStringList pathSegments; // split before decoding, so an encoded "/" stays inside its segment
    QByteArray rawQuery;
    QList<QPair<QString, QString>> params; // decoded query parameters in the order sent
    QHash<QByteArray, QByteArray> headers;

    QString param(const QString &name) const;
    bool hasParam(const QString &name) const;
};

// What the server sends back. The body comes either from memory or from a byte range of a file.
struct HttpResponse {
    // How the answer leaves the server; anything but Normal is a fault switch for client tests.
    enum class Delivery {
        Normal,
        DropMidBody, // headers promise the whole body, half of it is sent, then the connection closes
        Silent,      // nothing is ever sent; the connection stays open
    };

    int status = 200;
    QByteArray contentType;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QString filePath;
    qint64 fileOffset = 0;
    qint64 fileLength = 0;
    int delayMs = 0;
    Delivery delivery = Delivery::Normal;

    static HttpResponse json(QByteArray body, int status = 200);
    static HttpResponse text(int status, const QByteArray &text);
    static QByteArray reasonPhrase(int status);
};
