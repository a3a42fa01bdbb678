#include "m3uparser.h"

#include "m3uscan_p.h"

#include "core/diagnostics.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

namespace {

// The address without query, user information or fragment, for messages that may be printed.
QString redactedAddress(const QUrl &url) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString();
}

QString redacted(QString text, const QUrl &url) {
    const QString safe = redactedAddress(url);
    for (const QString &form : {url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString()})
        if (!form.isEmpty())
            text.replace(form, safe);
    return text;
}

// Fetches the body of url on the calling worker thread, with its own HTTP client and event loop.
// Throws M3uParseError with the error's text.
QByteArray download(const QString &address, const M3uFetchLimits &limits) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        throw M3uParseError(QStringLiteral("Invalid URL"));
    // Only HTTP: the client would otherwise read local files for a file: address.
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        throw M3uParseError(QStringLiteral("Unsupported URL scheme: %1").arg(url.scheme()));
    if (url.host().isEmpty())
        throw M3uParseError(QStringLiteral("Invalid URL"));

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    QEventLoop loop;
    QTimer connectTimer;
    QTimer inactivityTimer;
    connectTimer.setSingleShot(true);
    inactivityTimer.setSingleShot(true);
    QString failure;
    auto abortWith = [&](const QString &text) {
        if (failure.isEmpty())
            failure = text;
        reply->abort();
    };
    auto checkSize = [&](qint64 bytes) {
        if (bytes > limits.maxBytes)
            abortWith(QStringLiteral("The answer is larger than %1 MB").arg(limits.maxBytes / (1024 * 1024)));
    };
    QObject::connect(&connectTimer, &QTimer::timeout, &loop, [&] {
        abortWith(QStringLiteral("No answer within %1 seconds").arg(limits.connectTimeoutMs / 1000.0));
    });
    QObject::connect(&inactivityTimer, &QTimer::timeout, &loop, [&] {
        abortWith(QStringLiteral("No data received for %1 seconds").arg(limits.inactivityTimeoutMs / 1000.0));
    });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        connectTimer.stop();
        inactivityTimer.start(limits.inactivityTimeoutMs);
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            checkSize(length.toLongLong());
    });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        connectTimer.stop();
        inactivityTimer.start(limits.inactivityTimeoutMs);
        checkSize(received);
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connectTimer.start(limits.connectTimeoutMs);
    if (!reply->isFinished())
        loop.exec();

    QByteArray body;
    if (failure.isEmpty()) {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && status.toInt() != 200)
            failure = QStringLiteral("HTTP %1: M3U URL'sine erişilemedi").arg(status.toInt());
        else if (reply->error() != QNetworkReply::NoError)
            failure = redacted(reply->errorString(), url);
        else
            body = reply->readAll();
    }
    reply.reset();
    // The client posts deferred deletions to this thread; run them before the pool reuses it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!failure.isEmpty())
        throw M3uParseError(failure);
    return body;
}

// A login or error page sent in place of the playlist: its lines would read as one address-less
// entry each and replace a good catalogue. No M3U text starts with a tag.
void refuseWebPage(const QByteArray &bytes) {
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    rest = rest.trimmed();
    if (rest.startsWith('<'))
        throw M3uParseError(QStringLiteral("Not an M3U playlist (a web page was sent instead)"));
}

} // namespace

QList<M3uItem> M3uParser::parseM3u(const QString &playlistId, QStringView text) {
    return M3uEntries::parse(playlistId, text.toUtf8()).value_or(M3uEntries()).toList();
}

std::optional<M3uEntries> M3uParser::parseEntries(const QString &playlistId, QByteArray utf8, QString *error) {
    return M3uEntries::parse(playlistId, std::move(utf8), error);
}

std::optional<QList<M3uItem>> M3uParser::parseUtf8(const QString &playlistId, QByteArrayView bytes,
                                                   QString *error) {
    std::optional<M3uEntries> entries = M3uEntries::parse(playlistId, bytes.toByteArray(), error);
    if (!entries)
        return std::nullopt;
    return entries->toList();
}

ContentType M3uParser::contentTypeOf(QStringView url) {
    return m3uscan::contentTypeOf(url.utf16(), url.size());
}

std::optional<QString> M3uParser::decodeUtf8(QByteArrayView bytes, QString *error) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (!decoder.hasError())
        return text;
    if (error)
        *error = m3uscan::invalidUtf8Message(bytes);
    return std::nullopt;
}

QList<M3uItem> M3uParser::readFile(const QString &playlistId, const QString &filePath) {
    try {
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly))
            throw M3uParseError(
                QStringLiteral("Cannot open file '%1': %2").arg(filePath, file.errorString()));
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw M3uParseError(
                QStringLiteral("Cannot read file '%1': %2").arg(filePath, file.errorString()));
        refuseWebPage(bytes);
        QString error;
        const std::optional<M3uEntries> entries = parseEntries(playlistId, std::move(bytes), &error);
        if (!entries)
            throw M3uParseError(QStringLiteral("%1 in file '%2'").arg(error, filePath));
        return entries->toList();
    } catch (const M3uParseError &e) {
        printDiagnostic(QStringLiteral("M3U file parse error: ") + e.message());
        throw M3uParseError(QStringLiteral("M3U dosyası okunamadı: ") + e.message());
    }
}

QList<M3uItem> M3uParser::fetchUrl(const QString &playlistId, const QString &url,
                                   const M3uFetchLimits &limits) {
    try {
        QByteArray bytes = download(url, limits);
        refuseWebPage(bytes);
        QString error;
        const std::optional<M3uEntries> entries = parseEntries(playlistId, std::move(bytes), &error);
        if (!entries)
            throw M3uParseError(error);
        return entries->toList();
    } catch (const M3uParseError &e) {
        printDiagnostic(QStringLiteral("M3U URL parse error: ") + e.message());
        throw M3uParseError(QStringLiteral("M3U URL'si okunamadı: ") + e.message());
    }
}

QFuture<QList<M3uItem>> M3uParser::parseFile(const QString &playlistId, const QString &filePath) {
    return QtConcurrent::run(QThreadPool::globalInstance(),
                             [playlistId, filePath] { return readFile(playlistId, filePath); });
}

QFuture<QList<M3uItem>> M3uParser::parseUrl(const QString &playlistId, const QString &url,
                                            const M3uFetchLimits &limits) {
    return QtConcurrent::run(QThreadPool::globalInstance(),
                             [playlistId, url, limits] { return fetchUrl(playlistId, url, limits); });
}

namespace {
QString requiredArgument(const M3uParser::Arguments &arguments, const QString &key) {
    const auto it = arguments.constFind(key);
    if (it == arguments.constEnd())
        throw M3uParseError(QStringLiteral("Missing argument: %1").arg(key));
    return *it;
}

template <typename F> QFuture<QList<M3uItem>> failedOr(F start) {
    try {
        return start();
    } catch (const M3uParseError &e) {
        QFutureInterface<QList<M3uItem>> failed(QFutureInterfaceBase::Started);
        failed.reportException(e);
        failed.reportFinished();
        return failed.future();
    }
}
} // namespace

QFuture<QList<M3uItem>> M3uParser::parseM3uFile(const Arguments &arguments) {
    return failedOr([&] {
        const QString id = requiredArgument(arguments, QStringLiteral("id"));
        return parseFile(id, requiredArgument(arguments, QStringLiteral("filePath")));
    });
}

QFuture<QList<M3uItem>> M3uParser::parseM3uUrl(const Arguments &arguments) {
    return failedOr([&] {
        const QString id = requiredArgument(arguments, QStringLiteral("id"));
        return parseUrl(id, requiredArgument(arguments, QStringLiteral("url")));
    });
}
