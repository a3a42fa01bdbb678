/*
 * Loads M3U playlists from memory, a local file or an HTTP address and returns them as compact
 * entries or as full records. File and address loads take the same path: fetch all the bytes,
 * refuse what is plainly no playlist, then move the bytes into M3uEntries::parse, whose entries
 * point into them. The record variants are the entry variants followed by toList, and the future
 * variants run the blocking ones on the global thread pool. On both load paths an M3uParseError is
 * printed, then thrown again inside a translated message; with a future, it reaches whoever reads
 * the result.
 */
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
#include <cctype>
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
    // Strict mode makes a malformed address invalid instead of letting QUrl repair it. The scheme
    // is tested as well because a relative address such as "list.m3u" is valid to QUrl.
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
    // The manager leaves deletion of the reply to its caller, hence the owning pointer. The
    // handlers below capture locals by reference, which holds because they run only while this
    // function does.
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    QEventLoop loop;
    QTimer connectTimer;
    QTimer inactivityTimer;
    connectTimer.setSingleShot(true);
    inactivityTimer.setSingleShot(true);
    QString failure;
    // The first reason wins. It is stored before abort(), which ends the reply with a general
    // "cancelled" error and emits finished, so that the loop quits and the stored text is reported
    // instead.
    auto abortWith = [&](const QString &text) {
        if (failure.isEmpty())
            failure = text;
        reply->abort();
    };
    // Exactly maxBytes is still accepted. The check runs on the announced length, to give up
    // before the body arrives, and again on the bytes received, since a server may announce no
    // length.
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
    // Headers end the connect phase: from here on only silence is timed. Starting a running timer
    // restarts it, so each sign of life grants the full inactivity time again.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        connectTimer.stop();
        inactivityTimer.start(limits.inactivityTimeoutMs);
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            checkSize(length.toLongLong());
    });
    // There is no limit on the total duration: a slow download goes on as long as data keeps
    // arriving within the inactivity time.
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        connectTimer.stop();
        inactivityTimer.start(limits.inactivityTimeoutMs);
        checkSize(received);
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connectTimer.start(limits.connectTimeoutMs);
    // If the reply has already finished, its quit() came before exec() and would have no effect,
    // leaving the loop to wait for a signal that is already past.
    if (!reply->isFinished())
        loop.exec();

    QByteArray body;
    // The order picks the clearest message: our own abort reason, then the HTTP status, then the
    // client's error text. A 404 sets both status and error, and is reported by its number. Any
    // status other than 200 counts as a failure, 204 and 206 included.
    if (failure.isEmpty()) {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && status.toInt() != 200)
            failure = qtTrId("m3u_http_error").arg(status.toInt());
        else if (reply->error() != QNetworkReply::NoError)
            failure = redacted(reply->errorString(), url);
        else
            body = reply->readAll();
    }
    // The reply has to go before the manager that made it; the body is already held in its own
    // byte array.
    reply.reset();
    // The client posts deferred deletions to this thread; run them before the pool reuses it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!failure.isEmpty())
        throw M3uParseError(failure);
    return body;
}

// A stream address: a scheme players stream from, or an absolute path (or file address) of a media
// file. Lines of a host name file, a web page or a text document are none of these.
bool looksLikeStreamAddress(QByteArrayView line) {
    static const QByteArrayView kSchemes[] = {"http",  "https", "rtmp", "rtmps", "rtmpe", "rtmpt",
                                              "rtsp",  "rtsps", "udp",  "rtp",   "mms",   "mmsh"};
    static const QByteArrayView kMediaExtensions[] = {
        ".ts",  ".m2ts", ".mts", ".m3u8", ".mp4", ".m4v", ".mkv", ".avi",  ".mov", ".flv", ".webm",
        ".wmv", ".mpg",  ".mpeg", ".mp3", ".aac", ".m4a", ".ogg", ".opus", ".flac", ".wav"};
    const qsizetype schemeEnd = line.indexOf("://");
    if (schemeEnd > 0) {
        const QByteArray scheme = line.first(schemeEnd).toByteArray().toLower();
        for (QByteArrayView known : kSchemes)
            if (scheme == known)
                return true;
        if (scheme != "file")
            return false;
    }
    // Only "file" still has schemeEnd > 0 here. The size test guards line[2] for drive paths such
    // as "C:\tv\a.ts", and the uchar cast keeps std::isalpha defined for bytes above 0x7F.
    const bool absolute = line.startsWith('/') || line.startsWith("\\\\") || schemeEnd > 0 ||
                          (line.size() > 2 && std::isalpha(uchar(line[0])) && line[1] == ':' &&
                           (line[2] == '\\' || line[2] == '/'));
    if (!absolute)
        return false;
    // The extension is looked for in front of any query, so "/tv/A.TS?x=1" is tested as "/tv/a.ts"
    // and accepted.
    qsizetype pathEnd = line.indexOf('?');
    if (pathEnd < 0)
        pathEnd = line.size();
    const QByteArray path = line.first(pathEnd).toByteArray().toLower();
    for (QByteArrayView extension : kMediaExtensions)
        if (path.endsWith(extension))
            return true;
    return false;
}

// A file or answer that is no playlist is refused rather than read: a host name file would become
// one nameless entry, a web page or a picture a list of garbage, and either would replace a good
// catalogue. A playlist starts with the M3U header or holds a stream address on a line of its own; a
// NUL byte in the first KiB marks a binary file whatever follows. Other binary files have no such
// line, or fail as malformed UTF-8 when read. An empty text is let through: it has no entries, which
// the callers report.
void refuseNonPlaylist(const QByteArray &bytes) {
    QByteArrayView rest(bytes);
    // A byte-order mark would otherwise hide the header or a leading '<', as trimmed() does not
    // remove it.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    // Each refusal falls through to the throw at the end: a NUL byte, a leading '<', or no stream
    // address in the whole text. The std::min is needed because first() must not be asked for more
    // bytes than the view has.
    if (!rest.first(std::min<qsizetype>(rest.size(), 1024)).contains('\0')) {
        rest = rest.trimmed();
        if (rest.isEmpty() ||
            rest.first(std::min<qsizetype>(rest.size(), 7)).compare("#EXTM3U", Qt::CaseInsensitive) == 0)
            return;
        // A web page is refused before its lines are searched, since it may well have an address
        // on a line of its own.
        if (!rest.startsWith('<')) {
            // Stops at the first stream address, so a headerless playlist is usually settled
            // within a few lines. Trimming also drops the '\r' of CRLF line ends. After a last
            // line without '\n', at becomes size + 1 and the loop ends.
            for (qsizetype at = 0; at < rest.size();) {
                qsizetype end = rest.indexOf('\n', at);
                if (end < 0)
                    end = rest.size();
                const QByteArrayView line = rest.sliced(at, end - at).trimmed();
                if (!line.startsWith('#') && looksLikeStreamAddress(line))
                    return;
                at = end + 1;
            }
        }
    }
    throw M3uParseError(qtTrId("m3u_not_a_playlist"));
}

} // namespace

// Has no way to report an error: when parsing gives nothing, the caller gets an empty list, just
// as for a text without entries.
QList<M3uItem> M3uParser::parseM3u(const QString &playlistId, QStringView text) {
    return M3uEntries::parse(playlistId, text.toUtf8()).value_or(M3uEntries()).toList();
}

std::optional<M3uEntries> M3uParser::parseEntries(const QString &playlistId, QByteArray utf8, QString *error) {
    return M3uEntries::parse(playlistId, std::move(utf8), error);
}

std::optional<QList<M3uItem>> M3uParser::parseUtf8(const QString &playlistId, QByteArrayView bytes,
                                                   QString *error) {
    // The entries keep their bytes, so the view is copied first; the caller's buffer need not
    // outlive the call.
    std::optional<M3uEntries> entries = M3uEntries::parse(playlistId, bytes.toByteArray(), error);
    if (!entries)
        return std::nullopt;
    return entries->toList();
}

ContentType M3uParser::contentTypeOf(QStringView url) {
    return m3uscan::contentTypeOf(url.utf16(), url.size());
}

std::optional<QString> M3uParser::decodeUtf8(QByteArrayView bytes, QString *error) {
    // Stateless means that a sequence cut off at the end counts as an error instead of being held
    // back for a next call. Without ConvertInitialBom a leading byte-order mark is dropped from
    // the text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (!decoder.hasError())
        return text;
    if (error)
        *error = m3uscan::invalidUtf8Message(bytes);
    return std::nullopt;
}

QList<M3uItem> M3uParser::readFile(const QString &playlistId, const QString &filePath) {
    return readFileEntries(playlistId, filePath).toList();
}

QList<M3uItem> M3uParser::fetchUrl(const QString &playlistId, const QString &url,
                                   const M3uFetchLimits &limits) {
    return fetchUrlEntries(playlistId, url, limits).toList();
}

M3uEntries M3uParser::readFileEntries(const QString &playlistId, const QString &filePath) {
    try {
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly))
            throw M3uParseError(
                QStringLiteral("Cannot open file '%1': %2").arg(filePath, file.errorString()));
        QByteArray bytes = file.readAll();
        // readAll() returns what it got even when reading breaks off, so only error() tells a
        // partial file from a whole one.
        if (file.error() != QFileDevice::NoError)
            throw M3uParseError(
                QStringLiteral("Cannot read file '%1': %2").arg(filePath, file.errorString()));
        // Must come before parseEntries, which takes the bytes away.
        refuseNonPlaylist(bytes);
        QString error;
        const std::optional<M3uEntries> entries = parseEntries(playlistId, std::move(bytes), &error);
        if (!entries)
            throw M3uParseError(QStringLiteral("%1 in file '%2'").arg(error, filePath));
        // Copies only a shared pointer; the entries and their bytes are not duplicated.
        return *entries;
    } catch (const M3uParseError &e) {
        printDiagnostic(QStringLiteral("M3U file parse error: ") + e.message());
        throw M3uParseError(qtTrId("m3u_file_read_error").arg(e.message()));
    }
}

// Blocks the calling thread until the download ends or is given up, running an event loop on it
// meanwhile.
M3uEntries M3uParser::fetchUrlEntries(const QString &playlistId, const QString &url,
                                      const M3uFetchLimits &limits) {
    try {
        QByteArray bytes = download(url, limits);
        refuseNonPlaylist(bytes);
        QString error;
        const std::optional<M3uEntries> entries = parseEntries(playlistId, std::move(bytes), &error);
        if (!entries)
            throw M3uParseError(error);
        return *entries;
    } catch (const M3uParseError &e) {
        printDiagnostic(QStringLiteral("M3U URL parse error: ") + e.message());
        throw M3uParseError(qtTrId("m3u_url_read_error").arg(e.message()));
    }
}

// The arguments are captured by value because the task may run after the caller has returned.
QFuture<QList<M3uItem>> M3uParser::parseFile(const QString &playlistId, const QString &filePath) {
    return QtConcurrent::run(QThreadPool::globalInstance(),
                             [playlistId, filePath] { return readFile(playlistId, filePath); });
}

QFuture<QList<M3uItem>> M3uParser::parseUrl(const QString &playlistId, const QString &url,
                                            const M3uFetchLimits &limits) {
    return QtConcurrent::run(QThreadPool::globalInstance(),
                             [playlistId, url, limits] { return fetchUrl(playlistId, url, limits); });
}

QFuture<M3uEntries> M3uParser::parseFileEntries(const QString &playlistId, const QString &filePath) {
    return QtConcurrent::run(QThreadPool::globalInstance(),
                             [playlistId, filePath] { return readFileEntries(playlistId, filePath); });
}

QFuture<M3uEntries> M3uParser::parseUrlEntries(const QString &playlistId, const QString &url,
                                               const M3uFetchLimits &limits) {
    return QtConcurrent::run(QThreadPool::globalInstance(),
                             [playlistId, url, limits] { return fetchUrlEntries(playlistId, url, limits); });
}

namespace {
// Only a missing key throws; an empty value is passed on.
QString requiredArgument(const M3uParser::Arguments &arguments, const QString &key) {
    const auto it = arguments.constFind(key);
    if (it == arguments.constEnd())
        throw M3uParseError(QStringLiteral("Missing argument: %1").arg(key));
    return *it;
}

// Argument errors arise on the calling thread, before any task exists. They are turned into a
// future that has already failed, so callers handle them in the same place as errors from the
// worker.
template <typename F> QFuture<QList<M3uItem>> failedOr(F start) {
    try {
        return start();
    } catch (const M3uParseError &e) {
        QFutureInterface<QList<M3uItem>> failed(QFutureInterfaceBase::Started);
        failed.reportException(e);
        // Without this the future would stay unfinished and anyone waiting for it would block.
        failed.reportFinished();
        return failed.future();
    }
}
} // namespace

QFuture<QList<M3uItem>> M3uParser::parseM3uFile(const Arguments &arguments) {
    // Capturing by reference is enough, as failedOr calls the function before it returns. With
    // both arguments missing, the error names "id", which is read first.
    return failedOr([&] {
        const QString id = requiredArgument(arguments, QStringLiteral("id"));
        return parseFile(id, requiredArgument(arguments, QStringLiteral("filePath")));
    });
}

QFuture<QList<M3uItem>> M3uParser::parseM3uUrl(const Arguments &arguments) {
    return failedOr([&] {
        const QString id = requiredArgument(arguments, QStringLiteral("id"));
        // No limits are passed, so the defaults of parseUrl's declaration apply.
        return parseUrl(id, requiredArgument(arguments, QStringLiteral("url")));
    });
}
