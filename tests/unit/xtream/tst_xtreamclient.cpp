// Requests and transport of the Xtream client against the loopback provider: exact addresses and
// parameters, every fault switch, time-outs and text decoding.
#include "core/appstate.h"
#include "support/cannedserver.h"
#include "support/stdoutcapture.h"
#include "store/appdatabase.h"
#include "storedrows.h"
#include "support/providerprocess.h"
#include "support/testmain.h"
#include "xtream/answertext.h"
#include "xtream/httpclient.h"
#include "xtream/iptvrepository.h"
#include "xtream/xtreamerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <qcorotask.h>

using namespace std::chrono_literals;
using testsupport::ProviderProcess;

namespace {

// Characters that mean something in a query, a space and a non-ASCII letter.
const QString kPassword = QStringLiteral("p+ss&w=rd #1/é");
// The plus sign must become %2B, since many servers read a bare + in a query as a space. The space
// itself is written as %20.
const QString kEncodedPassword = QStringLiteral("p%2Bss%26w%3Drd%20%231%2F%C3%A9");

// The provider reports parameters as an array of name and value pairs, not as an object, so their
// order and any duplicates survive and can be compared.
QStringList paramNames(const QJsonObject &request) {
    QStringList names;
    for (const QJsonValue &pair : request.value("params").toArray())
        names << pair.toArray().at(0).toString();
    return names;
}

// Returns the first match. An absent parameter gives a null string, which QCOMPARE treats as equal
// to an empty one, so presence is checked through paramNames().
QString paramValue(const QJsonObject &request, const QString &name) {
    for (const QJsonValue &pair : request.value("params").toArray())
        if (pair.toArray().at(0).toString() == name)
            return pair.toArray().at(1).toString();
    return {};
}

// Whether a request ended cancelled (QCoro's waitFor never returns when the task throws).
QCoro::Task<bool> endedCancelled(QCoro::Task<HttpResponse> request) {
    // Taking the task by value keeps it alive in this coroutine's frame until it has ended.
    // Cancellation has its own handler ahead of the general one, so another failure, like a normal
    // answer, ends in false.
    try {
        co_await request;
    } catch (const HttpCancelled &) {
        co_return true;
    } catch (const std::exception &) {
    }
    co_return false;
}

} // namespace

// One provider process serves the whole run, while the database is new for each test row. The
// tests follow one pattern: set a fault through control(), run a repository call to its end with
// waitFor(), then look at the result, the printed lines, the recorded requests and the stored
// rows.
class TestXtreamClient : public QObject {
    Q_OBJECT

    std::unique_ptr<ProviderProcess> m_provider;
    // Declared ahead of m_db on purpose: members are destroyed in reverse order, so the database
    // object goes before its directory is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<AppDatabase> m_db;

    // Only a null address selects the provider; an empty but non-null one is used as given. The
    // repository keeps working on the database of the current row, which init() replaces, so it
    // must not be used beyond its own test.
    IptvRepository repository(const QString &baseUrl = {}) {
        return IptvRepository(
            {baseUrl.isNull() ? m_provider->baseUrl() : baseUrl, QStringLiteral("demo"), kPassword},
            QStringLiteral("pl"), m_db.get());
    }

    // The leading :: is needed, because inside the class the plain name would find this method and
    // hide the free function.
    int storedRows(const QString &table, const QString &where = {}) {
        return ::storedRows(*m_db, table, where);
    }

    // Holds what the provider has recorded since the last clearRequests(), in order of arrival, so
    // tests that count requests clear the record first.
    QList<QJsonObject> apiRequests() {
        QList<QJsonObject> result;
        for (const QJsonValue &value : m_provider->requests())
            result << value.toObject();
        return result;
    }

private slots:
    // Runs once, ahead of the first init(). The second limit is the one for silence: 1000 ms is
    // the "No data received for 1 s" in the expected messages.
    void initTestCase() {
        // Short limits so that the silent-server cases end quickly.
        HttpClient::setTimeouts({3000ms, 1000ms});
        m_provider = std::make_unique<ProviderProcess>(QStringList{"--generate", "300"}, "demo", kPassword);
        QVERIFY2(m_provider->isRunning(), qPrintable(m_provider->errorString()));
    }

    // Runs before each test function and before each of its data rows, so no row sees the faults,
    // requests, limits or stored lists of the one before.
    void init() {
        static int n = 0;
        // The counter gives each row its own file. The new database is opened before the old one
        // is released, which a shared file name would turn into two open at once.
        m_db = std::make_unique<AppDatabase>(m_dir.filePath(QStringLiteral("db%1.sqlite").arg(n++)));
        QVERIFY(m_provider->resetFaults());
        m_provider->clearRequests();
        // Some tests raise the limits, and they are static, so they would otherwise carry over
        // into the next test.
        HttpClient::setTimeouts({3000ms, 1000ms});
    }

    void buildRequestUri_data() {
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<QString>("expected");
        // The user name "u s" and the password cover the encoding, while the fixed action and _t
        // keep the expected address constant.
        const QString query = "?username=u%20s&password=" + kEncodedPassword + "&action=get_series&_t=1";
        QTest::newRow("host and port") << "http://h:8080"
                                       << "http://h:8080/player_api.php" + query;
        QTest::newRow("trailing slash and spaces") << "  http://h:8080/ "
                                                   << "http://h:8080/player_api.php" + query;
        QTest::newRow("path kept") << "http://h:8080/panel"
                                   << "http://h:8080/panel/player_api.php" + query;
        QTest::newRow("deeper path") << "https://h/a/b/"
                                     << "https://h/a/b/player_api.php" + query;
        QTest::newRow("absolute path is a local file") << "/srv/panel"
                                                       << "file:///srv/panel/player_api.php" + query;
    }
    // Only builds the address, nothing is sent. That allows hosts such as "h" that need not exist.
    void buildRequestUri() {
        QFETCH(QString, baseUrl);
        QFETCH(QString, expected);
        const IptvRepository repo({baseUrl, "u s", kPassword}, "pl", m_db.get());
        QueryParams params = repo.config().baseParams();
        params << qMakePair(QStringLiteral("action"), QStringLiteral("get_series"))
               << qMakePair(QStringLiteral("_t"), QStringLiteral("1"));
        // An encoded address is plain ASCII, so reading it as Latin-1 loses nothing.
        QCOMPARE(QString::fromLatin1(repo._buildRequestUri(params).toEncoded()), expected);
    }

    // The calls run one after another, each waited for, so the recorded requests have the same
    // order as the calls and can be checked by index.
    void everyRequestCarriesExactlyItsParameters() {
        const IptvRepository repo = repository();
        // Taken before the first call and again after the last, these two times enclose each _t
        // value, which is in milliseconds.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(QCoro::waitFor(repo.getPlayerInfo(true)));
        QVERIFY(QCoro::waitFor(repo.getLiveCategories(true)));
        QVERIFY(QCoro::waitFor(repo.getVodCategories(true)));
        QVERIFY(QCoro::waitFor(repo.getSeriesCategories(true)));
        QVERIFY(QCoro::waitFor(repo.getLiveChannelsFromApi()));
        QVERIFY(QCoro::waitFor(repo.getMoviesFromApi()));
        const auto series = QCoro::waitFor(repo.getSeriesFromApi());
        QVERIFY(series && !series->isEmpty());
        // The id comes from the generated list, since the details call needs a series that the
        // provider knows.
        const QString seriesId = series->first().seriesId;
        QVERIFY(QCoro::waitFor(repo.getSeriesInfo(seriesId, true)));
        QVERIFY(QCoro::waitFor(repo.getVodInfo("42")));
        const qint64 after = QDateTime::currentMSecsSinceEpoch();

        const QList<QJsonObject> requests = apiRequests();
        // One account request and eight with an action. A repeated or additional request would
        // show here.
        QCOMPARE(requests.size(), 9);
        // The account request: credentials only, in this order, percent-encoded.
        QCOMPARE(requests[0].value("path").toString(), QStringLiteral("/player_api.php"));
        QCOMPARE(requests[0].value("query").toString(), "username=demo&password=" + kEncodedPassword);
        QCOMPARE(paramValue(requests[0], "password"), kPassword);

        const QList<QPair<QString, QStringList>> expected{{"get_live_categories", {}},
                                                          {"get_vod_categories", {}},
                                                          {"get_series_categories", {}},
                                                          {"get_live_streams", {}},
                                                          {"get_vod_streams", {}},
                                                          {"get_series", {}},
                                                          {"get_series_info", {"series_id", seriesId}},
                                                          {"get_vod_info", {"vod_id", "42"}}};
        // The account request sits at index 0, so the expected action i belongs to request i + 1.
        for (int i = 0; i < expected.size(); ++i) {
            const QJsonObject &request = requests[i + 1];
            const auto &[action, extra] = expected[i];
            QCOMPARE(request.value("method").toString(), QStringLiteral("GET"));
            QCOMPARE(request.value("path").toString(), QStringLiteral("/player_api.php"));
            // The whole list of names is compared, so order counts: the credentials, the action,
            // the id if there is one, and _t last. For get_vod_info that is username, password,
            // action, vod_id, _t.
            QStringList names{"username", "password", "action"};
            if (!extra.isEmpty())
                names << extra[0];
            names << "_t";
            QCOMPARE(paramNames(request), names);
            QCOMPARE(paramValue(request, "username"), QStringLiteral("demo"));
            QCOMPARE(paramValue(request, "password"), kPassword);
            QCOMPARE(paramValue(request, "action"), action);
            if (!extra.isEmpty())
                QCOMPARE(paramValue(request, extra[0]), extra[1]);
            // A value that is not a number becomes 0 here and fails the lower bound.
            const qint64 time = paramValue(request, "_t").toLongLong();
            QVERIFY2(time >= before && time <= after, qPrintable(paramValue(request, "_t")));
        }
    }

    void serverAddressWithAPath() {
        const IptvRepository repo = repository(m_provider->baseUrl() + "/panel");
        // Only the path that was asked for matters in this test. The call's result is ignored, and
        // the capture keeps whatever it prints out of the test log.
        StdoutCapture out;
        QCoro::waitFor(repo.getPlayerInfo(true));
        out.take();
        const QList<QJsonObject> requests = apiRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].value("path").toString(), QStringLiteral("/panel/player_api.php"));
    }

    void accountIsStoredAndReadBack() {
        const IptvRepository repo = repository();
        // The formats live in a global object that outlasts the repository. Emptying them first
        // proves that the call below has set them.
        AppState::instance().setCurrentAllowedOutputFormats({});
        const auto fetched = QCoro::waitFor(repo.getPlayerInfo(true));
        QVERIFY(fetched);
        QCOMPARE(fetched->userInfo.auth, 1);
        QCOMPARE(fetched->userInfo.playlistId, QStringLiteral("pl"));
        QCOMPARE(AppState::instance().currentAllowedOutputFormats(), QStringList({"m3u8", "ts", "rtmp"}));
        // The provider runs on a port known only at run time, so the expected value is taken from
        // it.
        QCOMPARE(fetched->serverInfo.port, QString::number(m_provider->port()));

        // The store answers now, and the formats are set again from it.
        AppState::instance().setCurrentAllowedOutputFormats({});
        m_provider->clearRequests();
        // Without the argument the stored account is enough, and the request count of zero below
        // confirms that the server was not asked.
        const auto stored = QCoro::waitFor(repo.getPlayerInfo());
        QVERIFY(stored);
        QCOMPARE(apiRequests().size(), 0);
        QCOMPARE(stored->serverInfo, fetched->serverInfo);
        QCOMPARE(stored->userInfo.status, fetched->userInfo.status);
        QCOMPARE(AppState::instance().currentAllowedOutputFormats(), QStringList({"m3u8", "ts", "rtmp"}));
    }

    // A refused login is still a readable answer: the caller gets an account with auth 0, and none
    // is left for failed requests.
    void wrongCredentialsStillAnswerAnAccount() {
        const IptvRepository repo({m_provider->baseUrl(), "demo", "wrong"}, "pl", m_db.get());
        const auto answer = QCoro::waitFor(repo.getPlayerInfo(true));
        QVERIFY(answer);
        QCOMPARE(answer->userInfo.auth, 0);
    }

    // Every fault of a catalogue list ends in none with the kind's diagnostic, and the stored
    // list of that kind stays as it was.
    void faultsKeepTheStoredList_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expectedLine"); // the whole line, or a prefix ending in ": "

        // The kinds travel as int, a type that test columns handle without registration, and are
        // cast back in the switch.
        const int live = int(CategoryType::live), vod = int(CategoryType::vod),
                  series = int(CategoryType::series);
        QTest::newRow("404 on films") << "fail-action"
                                      << "get_vod_streams=404" << vod << "Movies Error: HTTP 404: Not Found";
        QTest::newRow("500 on live") << "fail-action"
                                     << "get_live_streams=500" << live
                                     << "Live Channels Error: HTTP 500: Internal Server Error";
        QTest::newRow("truncated series") << "truncate-action"
                                          << "get_series" << series << "Series Error: ";
        QTest::newRow("malformed films") << "malformed-action"
                                         << "get_vod_streams" << vod << "Movies Error: ";
        QTest::newRow("dropped live") << "drop-action"
                                      << "get_live_streams" << live << "Live Channels Error: ";
        QTest::newRow("silent films") << "silent-action"
                                      << "get_vod_streams" << vod << "Movies Error: No data received for 1 s";
        // The answer would come after 2.5 s, but the silence limit of 1 s ends the wait first,
        // with the same message as a server that never answers.
        QTest::newRow("too slow series")
            << "delay-ms"
            << "get_series=2500" << series << "Series Error: No data received for 1 s";
    }
    void faultsKeepTheStoredList() {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(int, kind);
        QFETCH(QString, expectedLine);
        const IptvRepository repo = repository();
        // The three lists are loaded while the provider still works, so that there is something to
        // lose. The check for more than zero rows keeps the later comparison from passing on empty
        // tables.
        QVERIFY(QCoro::waitFor(repo.getLiveChannelsFromApi()));
        QVERIFY(QCoro::waitFor(repo.getMoviesFromApi()));
        QVERIFY(QCoro::waitFor(repo.getSeriesFromApi()));
        const int liveRows = storedRows("live_streams"), vodRows = storedRows("vod_streams"),
                  seriesRows = storedRows("series_streams");
        QVERIFY(liveRows > 0 && vodRows > 0 && seriesRows > 0);

        QVERIFY(m_provider->control({{option, value}}));
        // Capturing starts after the loading, so the single line expected below can only come from
        // the failing call.
        StdoutCapture out;
        bool gotNone = false;
        switch (CategoryType(kind)) {
        case CategoryType::live:
            gotNone = !QCoro::waitFor(repo.getLiveChannelsFromApi());
            break;
        case CategoryType::vod:
            gotNone = !QCoro::waitFor(repo.getMoviesFromApi());
            break;
        case CategoryType::series:
            gotNone = !QCoro::waitFor(repo.getSeriesFromApi());
            break;
        }
        const QString printed = out.take();
        QVERIFY(gotNone);
        const QStringList lines = printed.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        // Where the reason comes from the parser or the network layer its wording is left open,
        // but some text must follow the prefix.
        if (expectedLine.endsWith(": "))
            QVERIFY2(lines[0].startsWith(expectedLine) && lines[0].size() > expectedLine.size(),
                     qPrintable(lines[0]));
        else
            QCOMPARE(lines[0], expectedLine);
        // Diagnostics must not give away the login. The password is looked for both in plain form,
        // by its start "p+ss", and percent-encoded, as an address would carry it.
        QVERIFY2(!printed.contains("p+ss") && !printed.contains(kEncodedPassword) &&
                     !printed.contains("username="),
                 qPrintable(printed));
        // The tables of the other two kinds are compared as well, so a failed load must not touch
        // them either.
        QCOMPARE(storedRows("live_streams"), liveRows);
        QCOMPARE(storedRows("vod_streams"), vodRows);
        QCOMPARE(storedRows("series_streams"), seriesRows);
    }

    void categoriesFallBackToTheStore() {
        const IptvRepository repo = repository();
        // Nothing stored yet: a failure gives none.
        QVERIFY(m_provider->control({{"fail-action", "get_live_categories=500"}}));
        // A non-forced call goes to the server when the store is empty, so the fault set above is
        // reached.
        StdoutCapture first;
        QVERIFY(!QCoro::waitFor(repo.getLiveCategories()));
        QCOMPARE(first.take(), QStringLiteral("live Categories Error: HTTP 500: Internal Server Error\n"));

        QVERIFY(m_provider->resetFaults());
        const auto fetched = QCoro::waitFor(repo.getLiveCategories());
        QVERIFY(fetched && !fetched->isEmpty());
        // Stored categories answer without a request unless a refresh is forced.
        m_provider->clearRequests();
        // The whole lists are compared, so storing and reading back must keep both the content and
        // the order of the categories.
        QCOMPARE(QCoro::waitFor(repo.getLiveCategories()), fetched);
        QCOMPARE(apiRequests().size(), 0);

        QVERIFY(m_provider->control({{"malformed-action", "get_live_categories"}}));
        StdoutCapture second;
        // Forcing skips the store at first. The unreadable answer is reported, and then the stored
        // list is handed out after all.
        const auto fallback = QCoro::waitFor(repo.getLiveCategories(true));
        QVERIFY(second.take().startsWith("live Categories Error: "));
        QVERIFY(fallback);
        QCOMPARE(fallback->size(), fetched->size());
        // Exactly one request shows that the server was really asked and that a bad answer is not
        // tried again.
        QCOMPARE(apiRequests().size(), 1);
    }

    void allCategoriesAreRequestedAtOnce() {
        // The answers are held back for 2.5 s, which the usual silence limit of 1 s would cut off.
        HttpClient::setTimeouts({3000ms, 10000ms});
        for (const char *action : {"get_live_categories", "get_vod_categories", "get_series_categories"})
            QVERIFY(m_provider->control({{"delay-ms", QString(action) + "=2500"}}));
        // One of the three fails on purpose, to show that it does not take the other two down with
        // it.
        QVERIFY(m_provider->control({{"fail-action", "get_vod_categories=404"}}));
        const IptvRepository repo = repository();
        std::optional<IptvRepository::CategoryMap> result;
        bool done = false;
        StdoutCapture out;
        // waitFor() would block until the end. Connecting a callback leaves the test free to look
        // at the requests while they are still waiting.
        QCoro::connect(repo.getAllCategories(true), this, [&](auto value) {
            result = std::move(value);
            done = true;
        });
        // All three are at the server before the first answer (2.5 s away) could have come back.
        QTRY_COMPARE_WITH_TIMEOUT(apiRequests().size(), 3, 2000);
        QVERIFY(!done);
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        QCOMPARE(out.take(), QStringLiteral("vod Categories Error: HTTP 404: Not Found\n"));
        QVERIFY(result);
        QCOMPARE(result->keys(),
                 QList<CategoryType>({CategoryType::live, CategoryType::vod, CategoryType::series}));
        QVERIFY(!result->value(CategoryType::live).isEmpty());
        // The failed kind keeps its key in the map, with an empty list, so callers find three
        // entries either way.
        QVERIFY(result->value(CategoryType::vod).isEmpty());
        QVERIFY(!result->value(CategoryType::series).isEmpty());
        for (const Category &c : result->value(CategoryType::series))
            QCOMPARE(c.type, CategoryType::series);
    }

    void silentServerEndsInFailure() {
        // This switch silences the provider for requests of any action, unlike silent-action,
        // which names one.
        QVERIFY(m_provider->control({{"silent", "1"}}));
        const IptvRepository repo = repository();
        StdoutCapture out;
        QVERIFY(!QCoro::waitFor(repo.getPlayerInfo(true)));
        QVERIFY(!QCoro::waitFor(repo.getVodInfo("1")));
        // Both calls give up by themselves after the limit, each with its own prefix and without a
        // result.
        QCOMPARE(out.take(), QStringLiteral("Player Info Error: No data received for 1 s\n"
                                            "VOD Info Error: No data received for 1 s\n"));
    }

    // Qt deletes the network manager and its replies at exit. Requests still waiting then end at once,
    // cancelled: no coroutine is left suspended for ever, nothing is reported, and nothing falls back on
    // the store.
    void requestsEndWhenTheManagerGoes() {
        // With limits of 10 s no time-out can end the requests during this short test, so only the
        // deletion can.
        HttpClient::setTimeouts({10000ms, 10000ms});
        const IptvRepository repo = repository();
        // Fills the store, so that a wrong fall-back on it would show as a list further down.
        QVERIFY(QCoro::waitFor(repo.getLiveCategories(true)));
        QVERIFY(m_provider->control({{"silent", "1"}}));
        auto bare = HttpClient::get(QUrl(m_provider->baseUrl()));
        auto categories = repo.getLiveCategories(true);
        auto account = repo.getPlayerInfo(true);
        // Runs the event loop for a moment so that the requests get under way. They must still be
        // open afterwards, or the deletion would prove nothing.
        QTest::qWait(200);
        QVERIFY(!bare.isReady() && !categories.isReady() && !account.isReady());
        StdoutCapture out;
        // The tasks are checked right after this line without returning to the event loop, so they
        // have to finish within the deletion itself. The tests that follow send requests again and
        // so depend on the client getting a new manager.
        delete &HttpClient::networkManager();
        QVERIFY(bare.isReady());
        QVERIFY(categories.isReady());
        QVERIFY(account.isReady());
        // Tasks can only be moved, not copied. The bare request passes its cancellation on as an
        // exception, while the two repository calls turn it into none.
        QVERIFY(QCoro::waitFor(endedCancelled(std::move(bare))));
        QVERIFY(!QCoro::waitFor(std::move(categories))); // not the stored list
        QVERIFY(!QCoro::waitFor(std::move(account)));
        // A cancelled request is no error to the user, so nothing may be printed, unlike after a
        // time-out.
        QCOMPARE(out.take(), QString());
    }

    void unreachableServer() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        // The port is read before close(), since a closed server reports port 0. Letting the
        // system choose one and then giving it back yields a port that refuses connections.
        const quint16 port = closed.serverPort();
        closed.close(); // nothing listens there any more
        const IptvRepository repo = repository(QStringLiteral("http://127.0.0.1:%1").arg(port));
        StdoutCapture out;
        QVERIFY(!QCoro::waitFor(repo.getMoviesFromApi()));
        const QString printed = out.take();
        // The wording of the network error is left open, but it must be one line and must not
        // contain the address with its parameters.
        QVERIFY2(printed.startsWith("Movies Error: ") && printed.count('\n') == 1, qPrintable(printed));
        QVERIFY2(!printed.contains("p+ss") && !printed.contains("password"), qPrintable(printed));
    }

    // The letter é is the single byte E9 in Latin-1 and the pair C3 A9 in UTF-8. The rows vary
    // what the header claims against what the body holds. A named, known charset is kept to: in
    // the last row the stray byte DC becomes U+FFFD, while the é before it stays intact.
    void answerTextDecoding_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const QString cafe = QStringLiteral("Café Ü");
        QTest::newRow("named latin-1")
            << QByteArray("application/json; charset=ISO-8859-1") << cafe.toLatin1() << cafe;
        QTest::newRow("named utf-8, quoted")
            << QByteArray("application/json; charset=\"UTF-8\"") << cafe.toUtf8() << cafe;
        QTest::newRow("none named, utf-8 body") << QByteArray("application/json") << cafe.toUtf8() << cafe;
        // A lone E9 followed by a space is not valid UTF-8, which is what marks this body as
        // Latin-1 when the header gives no charset.
        QTest::newRow("none named, latin-1 body")
            << QByteArray("application/json") << cafe.toLatin1() << cafe;
        QTest::newRow("no header at all") << QByteArray() << cafe.toLatin1() << cafe;
        // A charset name that is not known counts like none, so the body decides here too.
        QTest::newRow("unknown charset, latin-1 body")
            << QByteArray("text/html; charset=x-nonsense") << cafe.toLatin1() << cafe;
        // Found by fuzzing: a panel that names UTF-8 but sends one Latin-1 byte lost the whole list.
        QTest::newRow("named utf-8, one latin-1 byte")
            << QByteArray("application/json; charset=utf-8") << QByteArray("Caf\xc3\xa9 \xdc")
            << QStringLiteral("Café \uFFFD");
    }
    void answerTextDecoding() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        // The function returns UTF-8 bytes whatever came in, ready for a JSON parser, which
        // expects that encoding.
        QCOMPARE(QString::fromUtf8(answerTextAsUtf8(body, contentType)), expected);

        // The same through a whole request.
        CannedServer server(
            CannedServer::answer(200, "OK", "[{\"stream_id\":1,\"name\":\"" + body + "\"}]", contentType));
        // The body is placed inside a JSON string and sent with the same header, so the channel
        // name shows whether the client passes the content type on to the decoding.
        const IptvRepository repo = repository(server.url(QString()));
        const auto channels = QCoro::waitFor(repo.getLiveChannelsFromApi());
        QVERIFY(channels);
        QCOMPARE(channels->size(), 1);
        QCOMPARE(channels->first().name, expected);
    }

    // Ends the provider process after the last test instead of leaving it to the destruction of
    // the test object.
    void cleanupTestCase() { m_provider.reset(); }
};

ORVINA_TEST_MAIN(QCoreApplication, TestXtreamClient)
#include "tst_xtreamclient.moc"
