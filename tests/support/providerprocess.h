#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

// Runs build/bin/orvina-demo-provider on a free loopback port for one test binary (or one test)
// and stops it when it goes out of scope. The tests link Qt6::Network for the helpers below.
//
//     ProviderProcess provider({"--generate", "1000"});
//     QVERIFY2(provider.isRunning(), qPrintable(provider.errorString()));
//     provider.control({{"fail-action", "get_vod_streams=404"}});
namespace testsupport {
class ProviderProcess {
public:
    static QString binaryPath() { return QStringLiteral(ORVINA_BINARY_DIR "/bin/orvina-demo-provider"); }
    static QString mediaDir() { return QStringLiteral(ORVINA_BINARY_DIR "/media"); }

    explicit ProviderProcess(const QStringList &arguments = {}, const QString &user = QStringLiteral("demo"),
                             const QString &password = QStringLiteral("demo"))
        : m_user(user), m_password(password) {
        start(arguments);
    }
    ~ProviderProcess() { stop(); }
    ProviderProcess(const ProviderProcess &) = delete;
    ProviderProcess &operator=(const ProviderProcess &) = delete;

    bool isRunning() const { return m_port != 0 && m_process.state() == QProcess::Running; }
    QString errorString() const { return m_error; }
    quint16 port() const { return m_port; }
    QString user() const { return m_user; }
    QString password() const { return m_password; }
    // "http://127.0.0.1:<port>", without a trailing slash.
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    // The player_api.php address with the account's credentials and the given extra parameters.
    QUrl apiUrl(const QList<QPair<QString, QString>> &extra = {}, const QString &user = {},
                const QString &password = {}) const {
        QUrl url(baseUrl() + QStringLiteral("/player_api.php"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("username"), user.isNull() ? m_user : user);
        query.addQueryItem(QStringLiteral("password"), password.isNull() ? m_password : password);
        for (const auto &[key, value] : extra)
            query.addQueryItem(key, value);
        url.setQuery(query);
        return url;
    }

    // Changes the fault switches at run time, e.g. {{"reset", "1"}, {"delay-ms", "get_series=300"}}.
    bool control(const QList<QPair<QString, QString>> &switches) {
        QUrlQuery query;
        for (const auto &[key, value] : switches)
            query.addQueryItem(key, value);
        QUrl url(baseUrl() + QStringLiteral("/__control"));
        url.setQuery(query);
        int status = 0;
        get(url, &status);
        return status == 200;
    }
    bool resetFaults() { return control({{QStringLiteral("reset"), QStringLiteral("1")}}); }

    // Every request since the last clear: objects with method, path, query (as sent), params
    // ([name, value] pairs in order) and headers.
    QJsonArray requests(bool clear = false) {
        QUrl url(baseUrl() + QStringLiteral("/__requests"));
        if (clear)
            url.setQuery(QStringLiteral("clear=1"));
        return QJsonDocument::fromJson(get(url)).array();
    }
    void clearRequests() { requests(true); }

    // A blocking GET for test set-up; not for the code under test, which has its own client.
    static QByteArray get(const QUrl &url, int *status = nullptr, int timeoutMs = 10000) {
        QNetworkAccessManager manager;
        QNetworkRequest request(url);
        request.setTransferTimeout(timeoutMs);
        QNetworkReply *reply = manager.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (status)
            *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return body;
    }

    void stop() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

private:
    void start(const QStringList &arguments) {
        QStringList all{QStringLiteral("--port"),     QStringLiteral("0"), QStringLiteral("--user"), m_user,
                        QStringLiteral("--password"), m_password};
        all += arguments;
        // The provider's own messages land in the test log; only its standard output is read here.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setReadChannel(QProcess::StandardOutput);
        m_process.start(binaryPath(), all);
        if (!m_process.waitForStarted(5000)) {
            m_error = QStringLiteral("cannot start %1: %2").arg(binaryPath(), m_process.errorString());
            return;
        }
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith("PORT ")) {
                    m_port = static_cast<quint16>(line.mid(5).toUInt());
                    return;
                }
            }
            if (m_process.state() != QProcess::Running)
                break;
            m_process.waitForReadyRead(200);
        }
        m_error =
            QStringLiteral("the provider did not report its port (exit code %1; its messages are above)")
                .arg(m_process.exitCode());
        stop();
    }

    QProcess m_process;
    QString m_user;
    QString m_password;
    QString m_error;
    quint16 m_port = 0;
};
} // namespace testsupport
