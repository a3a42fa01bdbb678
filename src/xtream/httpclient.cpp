#include "httpclient.h"

#include "xtreamerror.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <coroutine>
#include <memory>

// One request in flight: where its body goes and why we ended it, if we did.
struct HttpTransfer {
    QByteArray body;
    QIODevice *sink = nullptr; // when set, the body goes there instead of into `body`
    std::function<void(qint64, qint64)> progress;
    qint64 received = 0;
    qint64 announced = -1;
    QString failure; // set when we aborted the reply ourselves
};

namespace {

HttpClient::Timeouts &currentTimeouts() {
    static HttpClient::Timeouts timeouts;
    return timeouts;
}

QString secondsText(std::chrono::milliseconds ms) {
    return QString::number(double(ms.count()) / 1000.0, 'g', 3) + QStringLiteral(" s");
}

// Qt's own error texts can quote the request address, query included; replace every form of it.
QString scrubbed(QString text, const QList<QUrl> &urls) {
    for (const QUrl &url : urls) {
        if (url.isEmpty())
            continue;
        const QString safe = redactedUrl(url);
        for (const QString &form :
             {QString::fromUtf8(url.toEncoded()), url.toString(), url.toDisplayString()})
            if (!form.isEmpty())
                text.replace(form, safe);
        if (!url.query().isEmpty()) {
            text.replace(url.query(QUrl::FullyEncoded), QStringLiteral("…"));
            text.replace(url.query(QUrl::PrettyDecoded), QStringLiteral("…"));
        }
    }
    return text;
}

// Moves what the reply holds into the transfer's sink; false when the sink refused it.
bool drainInto(QNetworkReply &reply, HttpTransfer &transfer) {
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = reply.read(buffer, sizeof buffer);
        if (got <= 0)
            break;
        if (transfer.sink->write(buffer, got) != got)
            return false;
        transfer.received += got;
    }
    if (transfer.progress)
        transfer.progress(transfer.received, transfer.announced);
    return true;
}

// Waits for a reply to finish, or to be destroyed unfinished: Qt deletes the network manager and its
// replies at exit, and a coroutine still waiting for a deleted reply would never be resumed nor freed.
// `await_resume` says whether the reply is still there.
class ReplyEnd {
public:
    explicit ReplyEnd(QNetworkReply *reply) : m_reply(reply) {}

    bool await_ready() const noexcept { return m_reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> waiting) {
        auto state = m_state;
        auto resume = [state, waiting](bool gone) {
            if (state->resumed)
                return;
            state->resumed = true;
            state->gone = gone;
            waiting.resume();
        };
        state->finished = QObject::connect(m_reply, &QNetworkReply::finished, [resume] { resume(false); });
        state->destroyed = QObject::connect(m_reply, &QObject::destroyed, [resume] { resume(true); });
    }
    bool await_resume() {
        if (m_state->gone)
            return false;
        QObject::disconnect(m_state->finished);
        QObject::disconnect(m_state->destroyed);
        return true;
    }

private:
    // Shared, as the awaiter may be copied into the coroutine's await machinery.
    struct State {
        bool resumed = false;
        bool gone = false;
        QMetaObject::Connection finished;
        QMetaObject::Connection destroyed;
    };
    QNetworkReply *m_reply;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace

HttpClient::Timeouts HttpClient::timeouts() {
    return currentTimeouts();
}

void HttpClient::setTimeouts(Timeouts timeouts) {
    currentTimeouts() = timeouts;
}

QString redactedUrl(const QUrl &url) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString();
}

QNetworkAccessManager &HttpClient::networkManager() {
    thread_local QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager;
        QThread *thread = QThread::currentThread();
        if (QCoreApplication::instance() && thread == QCoreApplication::instance()->thread()) {
            manager->setParent(QCoreApplication::instance());
        } else {
            QNetworkAccessManager *owned = manager;
            QObject::connect(
                thread, &QThread::finished, owned, [owned] { delete owned; }, Qt::DirectConnection);
        }
    }
    return *manager;
}

QCoro::Task<HttpResponse> HttpClient::get(QUrl url) {
    return fetch(std::move(url), std::make_shared<HttpTransfer>());
}

QCoro::Task<HttpResponse> HttpClient::download(QUrl url, QIODevice &sink,
                                               std::function<void(qint64, qint64)> progress) {
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->sink = &sink;
    transfer->progress = std::move(progress);
    return fetch(std::move(url), std::move(transfer));
}

QCoro::Task<HttpResponse> HttpClient::fetch(QUrl url, std::shared_ptr<HttpTransfer> transfer) {
    // The manager is going away with the application; a request now would outlive it.
    if (QCoreApplication::closingDown())
        throw HttpCancelled();
    const Timeouts limits = currentTimeouts();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = networkManager().get(request);

    // Until the request is on its way only the connect limit runs; afterwards every arrival of
    // data restarts the inactivity limit.
    auto *connectTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    auto *idleTimer = new QTimer(reply);
    idleTimer->setSingleShot(true);
    idleTimer->setInterval(limits.inactivity);
    QObject::connect(connectTimer, &QTimer::timeout, reply, [reply, transfer, limits] {
        transfer->failure = QStringLiteral("Connection timed out after ") + secondsText(limits.connect);
        reply->abort();
    });
    QObject::connect(idleTimer, &QTimer::timeout, reply, [reply, transfer, limits] {
        transfer->failure = QStringLiteral("No data received for ") + secondsText(limits.inactivity);
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::requestSent, connectTimer, [connectTimer, idleTimer] {
        connectTimer->stop();
        idleTimer->start();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, transfer, idleTimer] {
        idleTimer->start();
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length >= 0)
            transfer->announced = length;
        if (!transfer->sink && known && length > 0 && length < (qint64(1) << 32))
            transfer->body.reserve(qsizetype(length) + bodyPadding);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer, idleTimer] {
        idleTimer->start();
        const qint64 available = reply->bytesAvailable();
        if (available <= 0)
            return;
        if (transfer->sink) {
            if (!drainInto(*reply, *transfer)) {
                transfer->failure =
                    QStringLiteral("Cannot write the download: ") + transfer->sink->errorString();
                reply->abort();
            }
            return;
        }
        const qsizetype before = transfer->body.size();
        transfer->body.resize(before + qsizetype(available));
        const qint64 got = reply->read(transfer->body.data() + before, available);
        transfer->body.resize(before + qsizetype(qMax<qint64>(got, 0)));
    });
    connectTimer->start(limits.connect);

    ReplyEnd end(reply);
    if (!co_await end)
        throw HttpCancelled(); // the reply and its timers are gone with it

    connectTimer->stop();
    idleTimer->stop();
    // Anything still buffered when the finished signal came.
    if (reply->bytesAvailable() > 0 && transfer->failure.isEmpty()) {
        if (!transfer->sink)
            transfer->body.append(reply->readAll());
        else if (!drainInto(*reply, *transfer))
            transfer->failure = QStringLiteral("Cannot write the download: ") + transfer->sink->errorString();
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorString = reply->errorString();
    const QUrl finalUrl = reply->url();
    HttpResponse response;
    response.statusCode = status.isValid() ? status.toInt() : 0;
    response.reasonPhrase =
        QString::fromLatin1(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    response.contentType = reply->rawHeader("Content-Type");
    reply->deleteLater();

    if (!transfer->failure.isEmpty())
        throw XtreamError(transfer->failure);
    // A status other than 200 is an answer the caller reports with its code. A transport error with
    // no status, or one that cut a 200 answer short, is no answer at all.
    const bool otherStatus = response.statusCode != 0 && response.statusCode != 200;
    if (error != QNetworkReply::NoError && !otherStatus)
        throw XtreamError(scrubbed(errorString, {url, finalUrl}));

    response.body = std::move(transfer->body);
    if (response.body.capacity() - response.body.size() < bodyPadding)
        response.body.reserve(response.body.size() + bodyPadding);
    co_return response;
}
