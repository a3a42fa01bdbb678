// The loopback Xtream provider that the demo and the client tests run against.
#include "epg/gzipdevice.h"
#include "support/providerprocess.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <map>

using testsupport::ProviderProcess;

namespace {
// What a test can learn from one HTTP exchange. The status stays 0 when no HTTP answer arrived,
// which is how the timeout tests recognise silence.
struct Answer {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    qint64 elapsedMs = 0;
};

// Sends a GET and blocks in a local event loop until the reply finishes, so tests can be written
// as straight sequences. When timeoutMs passes without data, Qt aborts the reply; it still
// finishes, the loop ends, and the caller sees an error with status 0 if no headers had come.
Answer fetch(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers = {},
             int timeoutMs = 10000) {
    // A manager for each call means that no request reuses a connection left open by an earlier
    // one, so a dropped or silent connection in one test cannot disturb the next.
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    // The reply finishes through the event loop, which has not run since get(), so connecting at
    // this point cannot miss the signal.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    Answer answer;
    answer.elapsedMs = clock.elapsed();
    // A reply without an HTTP status yields an invalid variant, and toInt() turns that into 0.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.error = reply->error();
    answer.body = reply->readAll();
    for (const auto &[name, value] : reply->rawHeaderPairs())
        answer.headers.insert(name.toLower(), value);
    reply->deleteLater();
    return answer;
}

// Bytes that are not valid JSON give a null document, whose object() and array() are empty.
// Callers that must tell broken JSON from an empty answer pass ok.
QJsonDocument parse(const QByteArray &bytes, bool *ok = nullptr) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (ok)
        *ok = error.error == QJsonParseError::NoError;
    return document;
}

// The account's answer carries the panel's clock, which may tick between two requests.
QByteArray withoutClock(const QByteArray &body) {
    // The value may be quoted text or bare digits, and both become 0 while the key is kept through
    // the first group: "timestamp_now":1767297600 turns into "timestamp_now":0. Two answers that
    // differ just in the clock then compare equal.
    static const QRegularExpression clock(QStringLiteral("\"(timestamp_now|time_now)\":(\"[^\"]*\"|[0-9]+)"));
    return QString::fromUtf8(body).replace(clock, QStringLiteral("\"\\1\":0")).toUtf8();
}

// Makes repeatable bytes in which a wrong offset shows. With salt 1 they begin 1, 32, 63, and the
// sequence repeats after 251 bytes, a prime, so a shift by a power-of-two block size does not line
// up by chance. A different salt gives each media file its own content.
QByteArray pattern(int size, int salt) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + salt) % 251);
    return bytes;
}

// Replaces an existing file. The result is true only if the file opened and took the full number
// of bytes, so callers can wrap it in QVERIFY.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Identifiers come as numbers in some answers and as text in others. Bringing both to text lets 51
// and "51" compare equal; a value that is neither becomes "0".
QString idText(const QJsonValue &value) {
    return value.isString() ? value.toString() : QString::number(value.toInteger());
}

// 1, "1", 7, "7"; anything else counts as 0, as a lenient client reads the archive fields.
int leniently(const QJsonValue &value) {
    // A JSON number is taken directly. Anything else goes through toString(), which is empty for
    // non-text values, and text that is no number, such as "n/A", converts to 0.
    return value.isDouble() ? value.toInt() : value.toString().toInt();
}

// Days of archive a channel really offers, which needs both fields. Flag "1" with "3" gives 3;
// flag 0 with 7 gives 0; flag 1 with "n/A" also gives 0.
int archiveDays(const QJsonObject &channel) {
    return leniently(channel.value("tv_archive")) == 1 ? leniently(channel.value("tv_archive_duration")) : 0;
}

// The archive start as panels write it, a wall-clock minute in the given zone.
QString archiveStart(qint64 seconds, const QTimeZone &zone) {
    // The format has no seconds, so the time is cut down to its minute: 20:00:59 is written as
    // 20-00. Expected values have to be rounded down in the same way.
    return QDateTime::fromSecsSinceEpoch(seconds, zone).toString("yyyy-MM-dd:HH-mm");
}

// One programme of a guide, with times in epoch seconds. The memberwise comparison lets shortGuide
// check times and both texts in a single step.
struct Slot {
    qint64 start = 0;
    qint64 stop = 0;
    QString title;
    QString description;
    bool operator==(const Slot &) const = default;
};

// The channels an XMLTV guide declares and its programmes per channel, in the order sent.
struct Guide {
    QSet<QString> declared;
    QHash<QString, QList<Slot>> programmes;
    // Empty when the document was read to its end without an XML error.
    QString error;
};

// Reads times such as "20260101200000 +0000": eight digits of date, six of time, then the offset.
// That example gives 1767297600.
qint64 xmltvTime(QStringView text) {
    // An offset other than +0000 gives -1, which cannot match the start times the tests expect.
    if (!text.endsWith(u" +0000"))
        return -1;
    return QDateTime(QDate::fromString(text.left(8).toString(), "yyyyMMdd"),
                     QTime::fromString(text.mid(8, 6).toString(), "HHmmss"), Qt::UTC)
        .toSecsSinceEpoch();
}

// Walks the document once as a stream and collects channels and programmes as they come.
// Programmes are kept in document order, since guide checks that they follow one another and
// shortGuide counts on from a position in the list.
Guide readGuide(const QByteArray &bytes) {
    Guide guide;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        // The root element passes through here too; it matches neither name below, and reading
        // simply goes on to its children.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("channel")) {
            guide.declared << a.value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("programme")) {
            Slot slot;
            slot.start = xmltvTime(a.value(QLatin1String("start")));
            slot.stop = xmltvTime(a.value(QLatin1String("stop")));
            const QString channel = a.value(QLatin1String("channel")).toString();
            // This visits the direct children of the programme and stops at its end tag. Each
            // branch has to consume its child completely, or the next call would descend into that
            // child instead of moving to its sibling.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("title"))
                    slot.title = xml.readElementText();
                else if (xml.name() == QLatin1String("desc"))
                    slot.description = xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
            // A programme of an undeclared channel still gets an entry, so comparing the keys with
            // the expected guide ids reveals it.
            guide.programmes[channel] << slot;
        }
    }
    // The loop above also ends at the first XML error, for example in a document that breaks off,
    // so a normal end has to be told from a failure here.
    if (xml.hasError())
        guide.error = xml.errorString();
    return guide;
}
} // namespace

// Tests the provider from outside, as a separate process reached over HTTP. Most tests share
// m_provider, started in initTestCase, and Qt Test runs the slots in the order declared. A test
// that changes the shared process through control() has to undo it, or later tests see the changed
// provider.
class TestDemoProvider : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void account();
    void wrongCredentials_data();
    void wrongCredentials();
    void credentialsAreReadAsPanelsReadThem();
    void catalogueLists_data();
    void catalogueLists();
    void catalogueIsSeededAndDeterministic();
    void seriesInfo_data();
    void seriesInfo();
    void vodInfo();
    void guide_data();
    void guide();
    void shortGuide_data();
    void shortGuide();
    void rangeRequests_data();
    void rangeRequests();
    void streamAddresses();
    void posters();
    void faultSwitches_data();
    void faultSwitches();
    void faultSwitchesFromCommandLine();
    void silentServer();
    void bodyLength_data();
    void bodyLength();
    void requestLog();
    void fixturesServeARealPanel();
    void archive_data();
    void archive();
    void archiveFaults_data();
    void archiveFaults();
    void timeZoneSetting();

private:
    // Asks the shared provider's player API with its valid login. An empty list sends no action,
    // which is the account request.
    QByteArray api(const QList<QPair<QString, QString>> &params, int *status = nullptr) {
        return ProviderProcess::get(m_provider->apiUrl(params), status);
    }

    // The shared provider for "", a generated one in that time zone for a zone name, or one serving
    // hand-written rows with the archive fields in their several shapes for "fixture".
    ProviderProcess &providerFor(const QString &label);
    QString archiveUrl(ProviderProcess &provider, const QString &form, const QString &stream,
                       const QString &start, const QString &duration) const;

    // Declared first and therefore destroyed last: the provider processes held below end before
    // the folder they serve is removed.
    QTemporaryDir m_root;
    QString m_media;
    // Further providers by label, filled by providerFor on first use and kept for later rows, so a
    // generated catalogue is not started again for each one.
    std::map<QString, std::unique_ptr<ProviderProcess>> m_others;
    // The exact bytes expected from film and episode addresses. The next member holds the same for
    // live and archive streams.
    QByteArray m_film;
    QByteArray m_transport;
    std::unique_ptr<ProviderProcess> m_provider;
};

// Prepares the media folder and starts the shared provider. The files must exist before the
// process starts with that folder, and a failure here makes Qt Test skip the remaining tests.
void TestDemoProvider::initTestCase() {
    // Hand-made media: the provider only moves bytes, so known bytes show exactly what it sent.
    QVERIFY(m_root.isValid());
    m_media = m_root.filePath("media");
    QVERIFY(QDir().mkpath(m_media));
    const QDir dir(m_media);
    // The size is repeated as 300000 in the range tests, both in their table and in the expected
    // Content-Range texts, so the numbers have to change together.
    m_film = pattern(300000, 1);
    m_transport = pattern(50000, 2);
    QVERIFY(writeFile(dir.filePath("film.mkv"), m_film));
    QVERIFY(writeFile(dir.filePath("live.ts"), m_transport));
    QVERIFY(dir.mkpath("hls"));
    QVERIFY(writeFile(dir.filePath("hls/seg0.ts"), pattern(1000, 3)));
    QVERIFY(writeFile(dir.filePath("hls/seg1.ts"), pattern(1200, 4)));
    // This file lies beside the media folder, not in it. From media/hls the playlist entry
    // ../../outside.ts climbs twice and lands here, which gives streamAddresses a real file that
    // must not be offered.
    QVERIFY(writeFile(m_root.filePath("outside.ts"), "secret"));
    QVERIFY(writeFile(dir.filePath("hls/live.m3u8"),
                      "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\nseg0.ts\n"
                      "#EXTINF:2.0,\nseg1.ts\n#EXTINF:2.0,\n../../outside.ts\n"
                      "#EXT-X-ENDLIST\n"));

    // The number is the size of the whole catalogue; catalogueLists expects it to split into 600
    // channels, 200 films and 200 series.
    m_provider = std::make_unique<ProviderProcess>(QStringList{"--generate", "1000", "--media", m_media});
    QVERIFY2(m_provider->isRunning(), qPrintable(m_provider->errorString()));
    QVERIFY(m_provider->port() != 0);
}

// Checks the answer to a login without an action, including the JSON types: the expiry date and
// port come as text, while the panel's clock comes as a number.
void TestDemoProvider::account() {
    int status = 0;
    const QJsonObject answer = parse(api({}, &status)).object();
    QCOMPARE(status, 200);
    const QJsonObject user = answer.value("user_info").toObject();
    QCOMPARE(user.value("auth").toInt(), 1);
    QCOMPARE(user.value("username").toString(), m_provider->user());
    QCOMPARE(user.value("status").toString(), QString("Active"));
    QCOMPARE(user.value("allowed_output_formats").toArray(), QJsonArray({"m3u8", "ts", "rtmp"}));
    // An expiry date that is missing or unreadable converts to 0 and fails this comparison as
    // well.
    QVERIFY(user.value("exp_date").toString().toLongLong() > QDateTime::currentSecsSinceEpoch());
    const QJsonObject server = answer.value("server_info").toObject();
    QCOMPARE(server.value("port").toString(), QString::number(m_provider->port()));
    QVERIFY(server.value("timestamp_now").isDouble());

    // The output formats can be changed at run time for the live address rule.
    QVERIFY(m_provider->control({{"formats", "ts"}}));
    QCOMPARE(parse(api({})).object().value("user_info").toObject().value("allowed_output_formats").toArray(),
             QJsonArray({"ts"}));
    // Puts the shared process back to the formats that the start of this test expects, since later
    // tests talk to the same one.
    QVERIFY(m_provider->control({{"formats", "m3u8,ts,rtmp"}}));
}

// Each path carries one wrong part of the login or none at all. An empty body column means that
// just the status is checked, as in the rows answered with 401.
void TestDemoProvider::wrongCredentials_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // Panels report a failed login inside a normal answer; actions and streams are refused.
    QTest::newRow("account") << "player_api.php?username=demo&password=wrong" << 200
                             << QByteArray(R"({"user_info":{"auth":0}})");
    QTest::newRow("unknown user") << "player_api.php?username=nobody&password=demo" << 200
                                  << QByteArray(R"({"user_info":{"auth":0}})");
    QTest::newRow("no credentials") << "player_api.php" << 200 << QByteArray(R"({"user_info":{"auth":0}})");
    QTest::newRow("action") << "player_api.php?username=demo&password=wrong&action=get_live_streams" << 401
                            << QByteArray();
    QTest::newRow("film stream") << "movie/demo/wrong/201.mkv" << 401 << QByteArray();
    QTest::newRow("live stream") << "live/nobody/demo/1.ts" << 401 << QByteArray();
    QTest::newRow("guide") << "xmltv.php?username=demo&password=wrong" << 401 << QByteArray();
    QTest::newRow("archive, path form")
        << "timeshift/demo/wrong/60/2026-01-01:20-00/1.ts" << 401 << QByteArray();
    QTest::newRow("archive, php form")
        << "streaming/timeshift.php?username=nobody&password=demo&stream=1&start=2026-01-01:20-00&duration=60"
        << 401 << QByteArray();
}

void TestDemoProvider::wrongCredentials() {
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    const Answer answer = fetch(QUrl(m_provider->baseUrl() + "/" + path));
    QCOMPARE(answer.status, status);
    if (!body.isEmpty())
        QCOMPARE(answer.body, body);
}

// Uses a login full of characters with a meaning in addresses, so that a wrong step in encoding or
// splitting changes the password the provider sees. It needs its own process because the shared
// one has a fixed login.
void TestDemoProvider::credentialsAreReadAsPanelsReadThem() {
    const QString user = "u s";
    const QString password = "p+ss&w=rd #1/é";
    ProviderProcess provider({"--generate", "10", "--media", m_media}, user, password);
    QVERIFY2(provider.isRunning(), qPrintable(provider.errorString()));
    const QByteArray encodedUser = QUrl::toPercentEncoding(user);
    const QByteArray encodedPassword = QUrl::toPercentEncoding(password);
    // The query is passed as finished bytes through fromEncoded, so a "+" put there deliberately
    // is sent as it stands. The default of -1 keeps a missing auth field apart from a refused
    // login, which is 0.
    const auto auth = [&](const QByteArray &query) {
        const QUrl url = QUrl::fromEncoded(provider.baseUrl().toLatin1() + "/player_api.php?" + query);
        return parse(ProviderProcess::get(url))
            .object()
            .value("user_info")
            .toObject()
            .value("auth")
            .toInt(-1);
    };
    QCOMPARE(auth("username=" + encodedUser + "&password=" + encodedPassword), 1);
    QCOMPARE(auth("username=u+s&password=" + encodedPassword), 1); // "+" is a space to PHP
    // The encoded password starts with "p%2Bss", which is six characters; they are swapped for
    // "p+ss". The bare plus is read as a space, the password becomes "p ss" and so on, and the
    // login must fail.
    QCOMPARE(auth("username=" + encodedUser + "&password=p+ss" + encodedPassword.mid(6)), 0);

    // In a stream address an encoded "/" stays inside the password segment.
    const QUrl stream = QUrl::fromEncoded(provider.baseUrl().toLatin1() + "/movie/" + encodedUser + "/" +
                                          encodedPassword + "/7.mkv");
    const Answer answer = fetch(stream);
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.body, m_film);
}

// One row for each kind of content. The counts add up to the 1000 entries the shared provider was
// asked for, and the key lists name fields that have to be present in each item, whatever their
// value.
void TestDemoProvider::catalogueLists_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("categoriesAction");
    QTest::addColumn<QString>("idKey");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("live") << "get_live_streams"
                          << "get_live_categories"
                          << "stream_id" << 600
                          << QStringList{"num",         "name",           "stream_type",
                                         "stream_icon", "epg_channel_id", "added",
                                         "category_id", "tv_archive",     "tv_archive_duration"};
    QTest::newRow("films") << "get_vod_streams"
                           << "get_vod_categories"
                           << "stream_id" << 200
                           << QStringList{"name",  "stream_icon",         "rating", "rating_5based",
                                          "added", "container_extension", "genre",  "youtube_trailer"};
    QTest::newRow("series") << "get_series"
                            << "get_series_categories"
                            << "series_id" << 200
                            << QStringList{"name",     "cover",         "plot",          "cast",
                                           "director", "genre",         "releaseDate",   "last_modified",
                                           "rating",   "rating_5based", "backdrop_path", "episode_run_time"};
}

// Fetches the categories first and then the items, and checks the two against each other, so that
// no item points to a category the provider does not list.
void TestDemoProvider::catalogueLists() {
    QFETCH(QString, action);
    QFETCH(QString, categoriesAction);
    QFETCH(QString, idKey);
    QFETCH(int, count);
    QFETCH(QStringList, keys);

    int status = 0;
    bool ok = false;
    const QJsonArray categories = parse(api({{"action", categoriesAction}}, &status), &ok).array();
    QVERIFY(ok);
    QCOMPARE(status, 200);
    QCOMPARE(categories.size(), 100);
    QSet<QString> categoryIds;
    for (const QJsonValue &category : categories) {
        const QJsonObject object = category.toObject();
        QVERIFY(object.value("category_id").isString());
        QVERIFY(!object.value("category_name").toString().isEmpty());
        // The default of -1 makes a missing parent_id fail instead of passing as 0.
        QCOMPARE(object.value("parent_id").toInt(-1), 0);
        categoryIds.insert(object.value("category_id").toString());
    }
    QCOMPARE(categoryIds.size(), 100);

    // The raw bytes are kept because the escaped slashes can be seen only there; parsing turns
    // them back into plain ones.
    const QByteArray bytes = api({{"action", action}}, &status);
    QCOMPARE(status, 200);
    QVERIFY(bytes.contains("http:\\/\\/")); // written as PHP panels write slashes
    const QJsonArray items = parse(bytes, &ok).array();
    QVERIFY(ok);
    QCOMPARE(items.size(), count);

    QSet<QString> ids;
    QSet<QString> usedCategories;
    // Panels mix numbers and text for ratings. Both flags have to be set by the end of the loop,
    // so a client tested with this list meets both shapes.
    bool textRating = false;
    bool numberRating = false;
    for (const QJsonValue &item : items) {
        const QJsonObject object = item.toObject();
        for (const QString &key : keys)
            QVERIFY2(object.contains(key), qPrintable(key + " missing in " + action));
        QVERIFY(object.value(idKey).isDouble()); // integers in listings, as panels send them
        ids.insert(idText(object.value(idKey)));
        QVERIFY(!object.value("name").toString().isEmpty());
        const QString category = object.value("category_id").toString();
        QVERIFY2(categoryIds.contains(category), qPrintable(category));
        usedCategories.insert(category);
        textRating |= object.value("rating").isString();
        numberRating |= object.value("rating").isDouble();
    }
    // A repeated identifier would collapse in the set and make it smaller than the list.
    QCOMPARE(ids.size(), count);
    // The items have to spread over more than half of the 100 categories, not gather in a few.
    QVERIFY(usedCategories.size() > 50);
    // Live channels have no rating among their keys, so the check on mixed types applies to films
    // and series.
    if (keys.contains("rating")) {
        QVERIFY(textRating);
        QVERIFY(numberRating);
    }
}

// Two processes with the same settings must produce the same film list byte for byte, and another
// seed a different one. The shared provider serves as the first of the pair; its media folder must
// make no difference.
void TestDemoProvider::catalogueIsSeededAndDeterministic() {
    const auto films = [](ProviderProcess &provider) {
        QByteArray bytes = ProviderProcess::get(provider.apiUrl({{"action", "get_vod_streams"}}));
        // Addresses inside the list contain the port, which differs between processes. Replacing
        // it with a fixed word leaves the content to compare; the trailing escaped slash is part
        // of the match, so other numbers are left alone.
        return bytes.replace(":" + QByteArray::number(provider.port()) + "\\/", ":PORT\\/");
    };
    ProviderProcess same({"--generate", "1000"});
    ProviderProcess otherSeed({"--generate", "1000", "--seed", "2"});
    QVERIFY(same.isRunning() && otherSeed.isRunning());
    const QByteArray mine = films(*m_provider);
    // Without this check, two failed requests with empty bodies would count as equal.
    QVERIFY(!mine.isEmpty());
    QCOMPARE(films(same), mine);
    QVERIFY(films(otherSeed) != mine);
}

// The columns say whether the answer has a filled season list and whether the episodes name their
// season. Each row picks a series whose identifier selects that shape, so changing the provider's
// rule means choosing new numbers here.
void TestDemoProvider::seriesInfo_data() {
    QTest::addColumn<int>("seriesId");
    QTest::addColumn<bool>("seasonList");
    QTest::addColumn<bool>("seasonKey");
    // Shapes taken from real panels, chosen by identifier.
    QTest::newRow("plain") << 1 << true << true;
    QTest::newRow("no season list") << 7 << false << true;
    QTest::newRow("episodes without season") << 13 << true << false;
    QTest::newRow("specials") << 14 << true << true;
}

// Compares the details of a series with its listing row, then checks seasons, episode identifiers
// and one episode stream. The listing row has to be found first, because the expected name and
// modification time come from it.
void TestDemoProvider::seriesInfo() {
    QFETCH(int, seriesId);
    QFETCH(bool, seasonList);
    QFETCH(bool, seasonKey);

    const QJsonArray list = parse(api({{"action", "get_series"}})).array();
    QJsonObject listed;
    for (const QJsonValue &item : list) {
        if (item.toObject().value("series_id").toInt() == seriesId)
            listed = item.toObject();
    }
    // A series that is not listed would leave an empty object, and two missing names would then
    // compare equal below.
    QVERIFY(!listed.isEmpty());

    bool ok = false;
    const QJsonObject details =
        parse(api({{"action", "get_series_info"}, {"series_id", QString::number(seriesId)}}), &ok).object();
    QVERIFY(ok);
    const QJsonObject info = details.value("info").toObject();
    QCOMPARE(info.value("name"), listed.value("name"));
    // Equal to the listing's value, or the client never trusts its stored details.
    QCOMPARE(info.value("last_modified"), listed.value("last_modified"));

    // The episodes are an object whose keys are season numbers as text and whose values are
    // arrays, so "2" holds the episodes of season 2.
    const QJsonObject episodes = details.value("episodes").toObject();
    QVERIFY(!episodes.isEmpty());
    QSet<QString> episodeIds;
    for (auto it = episodes.begin(); it != episodes.end(); ++it) {
        const QJsonArray season = it.value().toArray();
        QVERIFY(!season.isEmpty());
        for (const QJsonValue &episode : season) {
            const QJsonObject object = episode.toObject();
            QVERIFY(object.value("id").isString());
            episodeIds.insert(object.value("id").toString());
            QVERIFY(!object.value("title").toString().isEmpty());
            QVERIFY(!object.value("container_extension").toString().isEmpty());
            QVERIFY(object.value("info").toObject().value("duration_secs").toInt() > 0);
            // The comparison works in both directions: the field must be there in the rows that
            // expect it and absent in the row that does not. Where it is present, its number has
            // to match the key it was found under.
            QCOMPARE(object.contains("season"), seasonKey);
            if (seasonKey)
                QCOMPARE(QString::number(object.value("season").toInt()), it.key());
        }
    }
    const QJsonArray seasons = details.value("seasons").toArray();
    // A missing list and an empty one both read as an empty array, so either shape satisfies the
    // row without seasons.
    QCOMPARE(seasons.isEmpty(), !seasonList);
    if (seasonList) {
        QCOMPARE(seasons.size(), episodes.size());
        for (const QJsonValue &season : seasons) {
            const QJsonObject object = season.toObject();
            const QString number = QString::number(object.value("season_number").toInt());
            // The announced count is looked up by season number. A season without a matching key
            // gives an empty array, and so fails unless it announces zero episodes.
            QCOMPARE(object.value("episode_count").toInt(), episodes.value(number).toArray().size());
        }
    }
    // Specials live in season 0, a key that code counting from 1 would miss.
    if (QTest::currentDataTag() == QLatin1String("specials"))
        QVERIFY(episodes.contains("0"));

    // Episode identifiers are unique across series, and each one streams.
    const QJsonObject other =
        parse(api({{"action", "get_series_info"}, {"series_id", QString::number(seriesId + 1)}})).object();
    // The neighbouring series is the likeliest to collide if identifiers were derived from the
    // series number, so its episodes are compared with those collected above.
    for (const QJsonValue &season : other.value("episodes").toObject())
        for (const QJsonValue &episode : season.toArray())
            QVERIFY(!episodeIds.contains(episode.toObject().value("id").toString()));
    // A QSet has no fixed order, so this takes some episode of the series, not necessarily the
    // first. The loops above have ensured that there is one.
    const Answer stream = fetch(
        QUrl(QStringLiteral("%1/series/demo/demo/%2.mkv").arg(m_provider->baseUrl(), *episodeIds.cbegin())));
    QCOMPARE(stream.status, 200);
    QCOMPARE(stream.body, m_film);
}

// The four days of the default span are yesterday, today, tomorrow and the day after. The second
// row asks for nine days and for a compressed body.
void TestDemoProvider::guide_data() {
    QTest::addColumn<QStringList>("switches"); // none: the provider the other tests share
    QTest::addColumn<bool>("gzip");
    QTest::addColumn<int>("days");
    QTest::newRow("plain, yesterday to two days ahead") << QStringList() << false << 4;
    QTest::newRow("gzip bytes as the body, nine days")
        << QStringList{"--guide-gzip", "--guide-days", "9"} << true << 9;
}

// The guide declares every guide id of the channel list once, and each has programmes back to back
// over the whole span, one of them on air now.
void TestDemoProvider::guide() {
    // Reads the guide, unpacks it where needed, and compares it with the channel list of the same
    // provider. The expected set of guide ids and the expected first day both come from that list.
    QFETCH(QStringList, switches);
    QFETCH(bool, gzip);
    QFETCH(int, days);
    // Rows with switches start a process of their own, which ends with this function. The others
    // use the shared one.
    std::unique_ptr<ProviderProcess> own;
    if (!switches.isEmpty()) {
        own = std::make_unique<ProviderProcess>(QStringList{"--generate", "1000"} + switches);
        QVERIFY2(own->isRunning(), qPrintable(own->errorString()));
    }
    ProviderProcess &provider = own ? *own : *m_provider;
    const Answer answer = fetch(QUrl(provider.baseUrl() + "/xmltv.php?username=demo&password=demo"));
    QCOMPARE(answer.status, 200);
    // Panels send the compressed file as it is, not as a transfer encoding.
    QVERIFY(!answer.headers.contains("content-encoding"));
    // The signature is looked for in the received bytes, so the plain row also proves that nothing
    // was compressed.
    QCOMPARE(GzipDevice::hasGzipSignature(answer.body), gzip);
    QCOMPARE(answer.headers.value("content-type").startsWith("application/gzip"), gzip);
    QByteArray xml = answer.body;
    if (gzip) {
        QBuffer compressed(&xml);
        compressed.open(QIODevice::ReadOnly);
        GzipDevice inflated(&compressed);
        inflated.open(QIODevice::ReadOnly);
        xml = inflated.readAll();
        // Data that breaks off can still give readable output, so completeness is asked for
        // separately, after everything has been read.
        QVERIFY(!inflated.isTruncated());
    }

    const Guide guide = readGuide(xml);
    QVERIFY2(guide.error.isEmpty(), qPrintable(guide.error));
    QSet<QString> withGuide;
    QHash<QString, int> archiveWindow; // the longest among the channels that carry the guide id
    for (const QJsonValue &channel :
         parse(ProviderProcess::get(provider.apiUrl({{"action", "get_live_streams"}}))).array()) {
        const QString epg = channel.toObject().value("epg_channel_id").toString();
        if (epg.isEmpty())
            continue;
        withGuide << epg;
        // Several channels can share a guide id, and the guide has to satisfy the one with the
        // longest archive: windows of 0 and 3 days give 3.
        archiveWindow[epg] = std::max(archiveWindow.value(epg), archiveDays(channel.toObject()));
    }
    QVERIFY(!withGuide.isEmpty());
    QCOMPARE(guide.declared, withGuide);
    // Equal key sets mean that no listed channel is without programmes and that no programme
    // belongs to an unknown channel.
    QCOMPARE(QSet<QString>(guide.programmes.keyBegin(), guide.programmes.keyEnd()), withGuide);

    // From yesterday, or for an archive channel from the start of the day its window opens on.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Integer division cuts the time down to midnight UTC. For 1767297600, which is 20:00 on 1
    // January 2026, this gives 1767139200, the midnight that began 31 December.
    const qint64 yesterday = (now / 86400 - 1) * 86400;
    const qint64 end = yesterday + days * 86400;
    int reachingBack = 0;
    for (auto it = guide.programmes.cbegin(); it != guide.programmes.cend(); ++it) {
        const QList<Slot> &listed = it.value();
        const int window = archiveWindow.value(it.key());
        reachingBack += window > 1 ? 1 : 0;
        // Beyond one day the guide starts at the midnight that lies the window's days back, so a
        // three-day channel starts three midnights before today's. Windows of 0 and 1 are both
        // covered by starting yesterday.
        QCOMPARE(listed.first().start, window > 1 ? (now / 86400 - window) * 86400 : yesterday);
        QVERIFY(listed.first().start <= now - window * 86400);
        // The last programme may run past the end of the span but has to begin before it, so the
        // guide neither stops short nor adds a programme too many.
        QVERIFY(listed.last().start < end && listed.last().stop >= end);
        bool onAir = false;
        // Checks in one pass that each programme has a positive length, that it begins exactly
        // where the one before it ended, and that one of them covers the present moment.
        for (qsizetype i = 0; i < listed.size(); ++i) {
            QVERIFY(listed[i].stop > listed[i].start);
            QVERIFY2(i == 0 || listed[i].start == listed[i - 1].stop, qPrintable(it.key()));
            onAir = onAir || (listed[i].start <= now && now < listed[i].stop);
        }
        QVERIFY2(onAir, qPrintable(it.key()));
    }
    // The generated list must contain channels whose guide reaches further back, but fewer than a
    // quarter of the guide ids, so both starting rules above are really exercised.
    QVERIFY(reachingBack > 0);
    QVERIFY(reachingBack < withGuide.size() / 4);
}

// The stream column holds either a kind of channel, which the test looks up in the list, or an
// identifier that is sent as written. A null limit leaves the parameter out, which is a different
// case from sending one that cannot be read, though both give four entries.
void TestDemoProvider::shortGuide_data() {
    QTest::addColumn<QString>(
        "stream"); // "guide", "shared guide", "no guide", "archive guide" pick from the list
    QTest::addColumn<QString>("limit"); // null: no limit parameter
    QTest::addColumn<int>("count");
    QTest::newRow("panel's default of four") << "guide" << QString() << 4;
    QTest::newRow("limit 1") << "guide"
                             << "1" << 1;
    QTest::newRow("limit 12") << "guide"
                              << "12" << 12;
    QTest::newRow("unreadable limit") << "guide"
                                      << "lots" << 4;
    // Its guide reaches back over the archive window; the programme on air must be the same one.
    QTest::newRow("an archive channel") << "archive guide"
                                        << "3" << 3;
    QTest::newRow("a guide id shared with an earlier channel") << "shared guide"
                                                               << "3" << 3;
    QTest::newRow("no guide id") << "no guide"
                                 << "4" << 0;
    QTest::newRow("unknown stream") << "999999"
                                    << "4" << 0;
    QTest::newRow("not a stream id") << "abc"
                                     << "4" << 0;
}

// get_short_epg gives the guide's own programmes of the channel, from the one on air now on.
void TestDemoProvider::shortGuide() {
    // Picks a channel, asks for its short guide, and then looks the same programmes up in the full
    // guide. Comparing the two answers of one provider avoids fixed programme data in the test.
    QFETCH(QString, stream);
    QFETCH(QString, limit);
    QFETCH(int, count);
    const QJsonArray channels = parse(api({{"action", "get_live_streams"}})).array();
    QHash<QString, QString> firstWithGuide;
    QString streamId = stream, guideId;
    for (const QJsonValue &value : channels) {
        const QJsonObject channel = value.toObject();
        const QString id = idText(channel.value("stream_id"));
        const QString epg = channel.value("epg_channel_id").toString();
        // A channel counts as shared only if an earlier one already used its guide id, which is
        // why the first user of each id is remembered while walking the list.
        const bool shared = !epg.isEmpty() && firstWithGuide.contains(epg);
        if (!epg.isEmpty() && !shared)
            firstWithGuide.insert(epg, id);
        if ((stream == "guide" && !epg.isEmpty()) || (stream == "shared guide" && shared) ||
            (stream == "no guide" && epg.isEmpty()) ||
            (stream == "archive guide" && !epg.isEmpty() && archiveDays(channel) > 0)) {
            streamId = id;
            guideId = epg;
            break;
        }
    }
    // The four kinds all end in "guide", while the literal identifiers "999999" and "abc" do not.
    // If no channel fitted, streamId still equals the label and the test stops here.
    const bool picked = stream.endsWith("guide");
    QVERIFY2(!picked || streamId != stream, "no such channel in the generated list");

    QList<QPair<QString, QString>> params{{"action", "get_short_epg"}, {"stream_id", streamId}};
    if (!limit.isNull())
        params.append({"limit", limit});
    bool ok = false;
    // The time is taken on both sides of the request. A programme may change in between, so the
    // first entry has to be on air at some moment from asked to answered, not at one exact second.
    const qint64 asked = QDateTime::currentSecsSinceEpoch();
    const QJsonObject answer = parse(api(params), &ok).object();
    const qint64 answered = QDateTime::currentSecsSinceEpoch();
    QVERIFY(ok);
    QVERIFY(answer.value("epg_listings").isArray());
    const QJsonArray listings = answer.value("epg_listings").toArray();
    QCOMPARE(listings.size(), count);
    // The rows without listings end here, since the code below reads the first entry.
    if (count == 0)
        return;

    const QList<Slot> listed =
        readGuide(fetch(QUrl(m_provider->baseUrl() + "/xmltv.php?username=demo&password=demo")).body)
            .programmes.value(guideId);
    // Finds the place of the first short entry in the full guide by its start time, which is
    // unique in a list of programmes that follow one another. The remaining entries are then
    // compared position by position from there.
    qsizetype first = 0;
    const qint64 firstStart = listings[0].toObject().value("start_timestamp").toString().toLongLong();
    while (first < listed.size() && listed[first].start != firstStart)
        ++first;
    QVERIFY(first < listed.size());
    QVERIFY(listed[first].start <= answered && asked < listed[first].stop); // on air when asked
    for (int i = 0; i < count; ++i) {
        const QJsonObject entry = listings[i].toObject();
        // Title and description travel as Base64 of UTF-8 text in this answer, unlike in the full
        // guide, so they are decoded before the comparison.
        const auto text = [&](const char *key) {
            return QString::fromUtf8(QByteArray::fromBase64(entry.value(key).toString().toLatin1()));
        };
        const Slot slot{entry.value("start_timestamp").toString().toLongLong(),
                        entry.value("stop_timestamp").toString().toLongLong(), text("title"),
                        text("description")};
        // value() returns an empty slot past the end of the list, so an answer that runs beyond
        // the full guide fails the comparison instead of reading out of range.
        QCOMPARE(slot, listed.value(first + i));
        QCOMPARE(entry.value("channel_id").toString(), guideId);
        // The date texts are the same times in UTC.
        QCOMPARE(entry.value("start").toString(),
                 QDateTime::fromSecsSinceEpoch(slot.start, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss"));
    }
}

// Takes a film from the listing and checks its details against that row, then asks for identifiers
// that belong to no film or series.
void TestDemoProvider::vodInfo() {
    const QJsonArray films = parse(api({{"action", "get_vod_streams"}})).array();
    const QJsonObject film = films.at(3).toObject();
    const QString id = idText(film.value("stream_id"));
    const QJsonObject details = parse(api({{"action", "get_vod_info"}, {"vod_id", id}})).object();
    const QJsonObject info = details.value("info").toObject();
    QVERIFY(!info.value("cover_big").toString().isEmpty());
    QVERIFY(!info.value("plot").toString().isEmpty());
    QVERIFY(info.value("duration_secs").toInt() > 0);
    QVERIFY(info.value("backdrop_path").isArray());
    const QJsonObject movieData = details.value("movie_data").toObject();
    // Compared as text, because the identifier may be a number in one answer and text in the
    // other.
    QCOMPARE(idText(movieData.value("stream_id")), id);
    QCOMPARE(movieData.value("container_extension"), film.value("container_extension"));

    // Unknown films and series answer in the shapes panels use.
    QCOMPARE(api({{"action", "get_vod_info"}, {"vod_id", "999999"}}), QByteArray(R"({"info":[]})"));
    QCOMPARE(api({{"action", "get_vod_info"}, {"vod_id", "1"}}), QByteArray(R"({"info":[]})")); // a channel
    const QJsonObject unknownSeries =
        parse(api({{"action", "get_series_info"}, {"series_id", "999999"}})).object();
    QCOMPARE(unknownSeries.value("seasons").toArray().size(), 0);
    // isNull() is true for an explicit JSON null and false for a missing key, so the answer has to
    // contain a name field set to null.
    QVERIFY(unknownSeries.value("info").toObject().value("name").isNull());
    QVERIFY(!unknownSeries.contains("episodes"));
}

// The first and length columns describe the piece of the film that has to come back. A range
// counted from the end is turned round: "bytes=-500" of 300000 bytes starts at 299500.
void TestDemoProvider::rangeRequests_data() {
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("length");
    const qint64 size = 300000;
    QTest::newRow("no range") << QByteArray() << 200 << qint64(0) << size;
    QTest::newRow("first bytes") << QByteArray("bytes=0-99") << 206 << qint64(0) << qint64(100);
    QTest::newRow("middle") << QByteArray("bytes=1000-1999") << 206 << qint64(1000) << qint64(1000);
    QTest::newRow("open end") << QByteArray("bytes=299000-") << 206 << qint64(299000) << qint64(1000);
    QTest::newRow("last bytes") << QByteArray("bytes=-500") << 206 << size - 500 << qint64(500);
    // An end beyond the file is cut to its last byte, 299999, which leaves ten bytes from 299990.
    QTest::newRow("end past the file")
        << QByteArray("bytes=299990-400000") << 206 << qint64(299990) << qint64(10);
    QTest::newRow("last byte") << QByteArray("bytes=299999-299999") << 206 << qint64(299999) << qint64(1);
    // Offsets count from 0, so 300000 is the first position that does not exist and the request
    // cannot be satisfied.
    QTest::newRow("start past the file") << QByteArray("bytes=300000-") << 416 << qint64(0) << qint64(0);
    // Several ranges are allowed to be ignored: the whole file comes back.
    QTest::newRow("two ranges") << QByteArray("bytes=0-9,20-29") << 200 << qint64(0) << size;
}

// Compares the answer with the same piece of m_film. Since neighbouring bytes of the pattern
// differ, a range shifted by one fails.
void TestDemoProvider::rangeRequests() {
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(qint64, first);
    QFETCH(qint64, length);
    QList<QPair<QByteArray, QByteArray>> headers;
    if (!range.isEmpty())
        headers.append({"Range", range});
    const Answer answer = fetch(QUrl(m_provider->baseUrl() + "/movie/demo/demo/201.mkv"), headers);
    QCOMPARE(answer.status, status);
    // An unsatisfiable range is answered with the full size in place of a range, and there is no
    // media body to compare, so the remaining checks are skipped.
    if (status == 416) {
        QCOMPARE(answer.headers.value("content-range"), QByteArray("bytes */300000"));
        return;
    }
    QCOMPARE(answer.headers.value("accept-ranges"), QByteArray("bytes"));
    QCOMPARE(answer.body, m_film.mid(first, length));
    if (status == 206) {
        // The end in Content-Range is inclusive: 1000 bytes from 1000 give "bytes
        // 1000-1999/300000".
        const QByteArray expected =
            "bytes " + QByteArray::number(first) + "-" + QByteArray::number(first + length - 1) + "/300000";
        QCOMPARE(answer.headers.value("content-range"), expected);
    }
}

// Covers the address forms for live streams and playlist segments, and paths that must end in 404.
void TestDemoProvider::streamAddresses() {
    const QString base = m_provider->baseUrl();
    Answer answer = fetch(QUrl(base + "/live/demo/demo/17.ts"));
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.headers.value("content-type"), QByteArray("video/mp2t"));
    QCOMPARE(answer.body, m_transport);

    answer = fetch(QUrl(base + "/live/demo/demo/17.m3u8"));
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.headers.value("content-type"), QByteArray("application/vnd.apple.mpegurl"));
    QVERIFY(answer.body.startsWith("#EXTM3U\n"));
    // The playlist on disk names the bare file seg0.ts. The provider has to rewrite it to an
    // address of its own that a player can request without a login in the path.
    QVERIFY(answer.body.contains("\n/hls/0/seg0.ts\n"));
    QVERIFY(answer.body.contains("\n/hls/0/seg1.ts\n"));
    QVERIFY(!answer.body.contains("outside")); // a playlist entry pointing out of the media folder is dropped
    answer = fetch(QUrl(base + "/hls/0/seg1.ts"));
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.body, pattern(1200, 4));
    // With its slashes encoded, the climb stays inside one path segment and reaches the provider
    // as written, so the provider itself has to refuse it. The file does exist at that place on
    // disk.
    QCOMPARE(fetch(QUrl(base + "/hls/0/..%2F..%2Foutside.ts")).status, 404);
    // The segment address gives out segments and not the playlist beside them.
    QCOMPARE(fetch(QUrl(base + "/hls/0/live.m3u8")).status, 404);

    QCOMPARE(fetch(QUrl(base + "/movie/demo/demo/abc.mkv")).status, 404);
    QCOMPARE(fetch(QUrl(base + "/movie/demo/demo/..%2Ffilm.mkv")).status, 404);
    QCOMPARE(fetch(QUrl(base + "/elsewhere")).status, 404);
}

// Follows image addresses taken from the lists and decodes what arrives, which shows that the
// addresses lead back to this provider.
void TestDemoProvider::posters() {
    const QJsonArray films = parse(api({{"action", "get_vod_streams"}})).array();
    const QUrl poster(films.at(0).toObject().value("stream_icon").toString());
    QCOMPARE(poster.port(), int(m_provider->port()));
    Answer answer = fetch(poster);
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.headers.value("content-type"), QByteArray("image/jpeg"));
    // Data that cannot be decoded gives a null image with size 0 by 0, so comparing the size also
    // covers the decoding.
    QImage image = QImage::fromData(answer.body, "JPEG");
    QCOMPARE(image.size(), QSize(200, 300));

    const QJsonArray channels = parse(api({{"action", "get_live_streams"}})).array();
    answer = fetch(QUrl(channels.at(0).toObject().value("stream_icon").toString()));
    image = QImage::fromData(answer.body, "PNG");
    QCOMPARE(image.size(), QSize(128, 128));
    QCOMPARE(fetch(QUrl(m_provider->baseUrl() + "/images/unknown/1.png")).status, 404);
}

// The value is either an action alone or an action with a number after "=", which is a status for
// fail-action and milliseconds for delay-ms. The expected column names the branch of checks that
// faultSwitches takes.
void TestDemoProvider::faultSwitches_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    QTest::newRow("status") << "fail-action"
                            << "get_vod_streams=404"
                            << "get_vod_streams"
                            << "404";
    // The request without an action is addressed by the word "account", so the action column stays
    // empty.
    QTest::newRow("status on the account") << "fail-action"
                                           << "account=503"
                                           << ""
                                           << "503";
    QTest::newRow("truncated") << "truncate-action"
                               << "get_live_categories"
                               << "get_live_categories"
                               << "truncated";
    QTest::newRow("malformed") << "malformed-action"
                               << "get_series"
                               << "get_series"
                               << "malformed";
    QTest::newRow("dropped") << "drop-action"
                             << "get_live_streams"
                             << "get_live_streams"
                             << "dropped";
    QTest::newRow("delayed") << "delay-ms"
                             << "get_vod_categories=400"
                             << "get_vod_categories"
                             << "delayed";
    QTest::newRow("delay past the client's patience") << "delay-ms"
                                                      << "get_series_categories=3000"
                                                      << "get_series_categories"
                                                      << "timeout";
    QTest::newRow("silent") << "silent-action"
                            << "get_series_info"
                            << "get_series_info"
                            << "timeout";
}

// Each row goes through the same steps: a healthy answer as reference, the fault, another action
// that must still work, and a reset after which the first answer returns.
void TestDemoProvider::faultSwitches() {
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(QString, action);
    QFETCH(QString, expected);

    QList<QPair<QString, QString>> params;
    if (!action.isEmpty())
        params.append({"action", action});
    // Series details need an identifier, or the reference answer would not be that of an existing
    // series.
    if (action == "get_series_info")
        params.append({QStringLiteral("series_id"), QStringLiteral("1")});
    const Answer healthy = fetch(m_provider->apiUrl(params));
    QCOMPARE(healthy.status, 200);

    // The reset goes in the same call, so a fault left by a row that failed halfway does not add
    // to this one.
    QVERIFY(m_provider->control({{"reset", "1"}, {option, value}}));
    // A row that expects silence gives up after 300 ms, well before the 3000 ms delay ends. The
    // other rows wait long enough for a delay of 400 ms to pass.
    const int patience = expected == "timeout" ? 300 : 10000;
    const Answer faulty = fetch(m_provider->apiUrl(params), {}, patience);
    bool parses = false;
    parse(faulty.body, &parses);
    if (expected == "404" || expected == "503") {
        QCOMPARE(faulty.status, expected.toInt());
    } else if (expected == "truncated") {
        QCOMPARE(faulty.status, 200);
        QCOMPARE(faulty.error, QNetworkReply::NoError); // a complete answer, just cut short
        // The body is cut to half its length, rounded down, and the announced length fits the
        // shorter body, so the transfer itself succeeds and only the JSON is broken.
        QCOMPARE(faulty.body, healthy.body.left(healthy.body.size() / 2));
        QVERIFY(!parses);
    } else if (expected == "malformed") {
        QCOMPARE(faulty.status, 200);
        // The healthy body is still there at the end, so the fault lies in something put before it
        // that makes the whole unreadable.
        QVERIFY(faulty.body.endsWith(healthy.body));
        QVERIFY(!parses);
    } else if (expected == "dropped") {
        // Seen on the wire, since QNetworkAccessManager sometimes takes the early close for the end.
        QTcpSocket socket;
        // Repeats the request by hand to read the exact bytes. Removing scheme and authority from
        // the address leaves the path and query that belong in the request line.
        socket.connectToHost(QHostAddress::LocalHost, m_provider->port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write("GET " +
                     m_provider->apiUrl(params).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) +
                     " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray received;
        // Reads until the provider closes the connection or nothing comes for five seconds. Data
        // can arrive together with the close, so the buffer is read once more after the loop.
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
            received += socket.readAll();
        received += socket.readAll();
        const qsizetype headerEnd = received.indexOf("\r\n\r\n");
        QVERIFY(headerEnd > 0);
        QVERIFY(received.startsWith("HTTP/1.1 200 OK\r\n"));
        const QByteArray promised = "Content-Length: " + QByteArray::number(healthy.body.size()) + "\r\n";
        // Two bytes more than the header's end include the line break of the last header, so the
        // promised line is found even if it comes last.
        QVERIFY(received.left(headerEnd + 2).contains(promised));
        // The blank line takes four bytes, after which the body begins. The header promised the
        // full length, but half of it arrives.
        QCOMPARE(received.mid(headerEnd + 4), healthy.body.left(healthy.body.size() / 2));
        QVERIFY(faulty.error != QNetworkReply::NoError || faulty.body.size() < healthy.body.size());
    } else if (expected == "delayed") {
        QCOMPARE(faulty.status, 200);
        QCOMPARE(faulty.body, healthy.body);
        // The switch asks for 400 ms; ten are allowed for differences between the timers of the
        // two processes.
        QVERIFY2(faulty.elapsedMs >= 390, qPrintable(QString::number(faulty.elapsedMs)));
    } else if (expected == "timeout") {
        QCOMPARE(faulty.status, 0);
        QVERIFY(faulty.error == QNetworkReply::OperationCanceledError ||
                faulty.error == QNetworkReply::TimeoutError);
    }

    // Other actions are untouched, and a reset brings the action back.
    const QString other = action == "get_vod_categories" ? "get_live_categories" : "get_vod_categories";
    // One second is also a test of independence: after a 3000 ms delay that the client left at 300
    // ms, this answer is in time only if the provider did not stand still while delaying.
    QCOMPARE(fetch(m_provider->apiUrl({{"action", other}}), {}, 1000).status, 200);
    QVERIFY(m_provider->resetFaults());
    const Answer restored = fetch(m_provider->apiUrl(params));
    QCOMPARE(restored.status, 200);
    // The account answer contains the time, which has moved on since the reference was taken, so
    // the clock fields are blanked on both sides.
    QCOMPARE(withoutClock(restored.body), withoutClock(healthy.body));
}

// The same switches must work as start options, several at once and each on its own action. The
// separate process leaves the shared one untouched.
void TestDemoProvider::faultSwitchesFromCommandLine() {
    ProviderProcess provider({"--generate", "100", "--fail-action", "get_vod_streams=500",
                              "--truncate-action", "get_series", "--delay-ms", "get_live_categories=300"});
    QVERIFY2(provider.isRunning(), qPrintable(provider.errorString()));
    QCOMPARE(fetch(provider.apiUrl({{"action", "get_vod_streams"}})).status, 500);
    bool parses = true;
    parse(fetch(provider.apiUrl({{"action", "get_series"}})).body, &parses);
    QVERIFY(!parses);
    // Ten of the 300 ms are again left as a margin for the timers.
    QVERIFY(fetch(provider.apiUrl({{"action", "get_live_categories"}})).elapsedMs >= 290);
    QCOMPARE(fetch(provider.apiUrl({{"action", "get_live_streams"}})).status, 200);

    // A switch the provider does not know is refused, on the command line and at run time.
    ProviderProcess refused({"--fail-action", "get_series"});
    // fail-action needs a status after the action. The provider has to stop at start-up instead of
    // running without the fault that a test relies on.
    QVERIFY(!refused.isRunning());
    // The rejected value leaves the process running; control() reports the refusal through its
    // result.
    QVERIFY(!provider.control({{"fail-action", "get_series=abc"}}));
    QVERIFY(!provider.control({{"no-such-switch", "1"}}));
}

// Silences the whole server instead of one action: the request is accepted, no answer comes, and
// the client gives up after 300 ms with status 0.
void TestDemoProvider::silentServer() {
    ProviderProcess provider({"--generate", "10", "--silent"});
    QVERIFY2(provider.isRunning(), qPrintable(provider.errorString()));
    const Answer answer = fetch(provider.apiUrl(), {}, 300);
    QCOMPARE(answer.status, 0);
    QVERIFY(answer.error == QNetworkReply::OperationCanceledError ||
            answer.error == QNetworkReply::TimeoutError);
    // The control address still answers, so a test can wake the server up.
    QVERIFY(provider.control({{"silent", "0"}}));
    // Shows that the switch takes effect for new requests without a restart.
    QCOMPARE(fetch(provider.apiUrl()).status, 200);
}

// The length column is the text of the Content-Length header, and an empty one leaves the header
// out. The refused rows give just the start of the status line, so the wording after 400 is left
// open.
void TestDemoProvider::bodyLength_data() {
    QTest::addColumn<QByteArray>("length");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::newRow("none sent") << QByteArray() << QByteArray("HTTP/1.1 200 OK");
    QTest::newRow("small") << QByteArray("3") << QByteArray("HTTP/1.1 200 OK");
    QTest::newRow("negative") << QByteArray("-5") << QByteArray("HTTP/1.1 400");
    QTest::newRow("not a number") << QByteArray("12abc") << QByteArray("HTTP/1.1 400");
    QTest::newRow("huge") << QByteArray("99999999999999") << QByteArray("HTTP/1.1 400");
}

// A length the server would wait for forever, or read backwards, is refused at once.
void TestDemoProvider::bodyLength() {
    // Writes the request through a plain socket, which allows any text as the length.
    QFETCH(QByteArray, length);
    QFETCH(QByteArray, statusLine);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_provider->port());
    QVERIFY(socket.waitForConnected(5000));
    QByteArray request = "GET " + m_provider->apiUrl().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) +
                         " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!length.isEmpty())
        request += "Content-Length: " + length + "\r\n";
    // The first line break ends the headers and three bytes of body follow, so the length 3 is the
    // one that tells the truth.
    request += "\r\nabc";
    socket.write(request);
    QByteArray received;
    // Waits just for the first line. A server that kept waiting for the announced bytes would send
    // nothing within five seconds, and the empty text would fail the comparison.
    while (!received.contains("\r\n") && socket.waitForReadyRead(5000))
        received += socket.readAll();
    QVERIFY2(received.startsWith(statusLine), received.left(40).constData());
}

// The log is what client tests use to see which requests were made, so its form is fixed here:
// path, raw query, decoded parameters and headers.
void TestDemoProvider::requestLog() {
    // The shared provider has logged the requests of earlier tests, and the count below has to
    // start from none.
    m_provider->clearRequests();
    // The script is asked for below a folder and with an extra parameter. The provider has to
    // answer it, and the log has to keep both as they were sent.
    QUrl withPath(m_provider->baseUrl() +
                  "/panel/player_api.php?username=demo&password=demo&action=get_series_info"
                  "&series_id=5&_t=123");
    QCOMPARE(fetch(withPath).status, 200);
    QCOMPARE(fetch(QUrl(m_provider->baseUrl() + "/movie/demo/demo/201.mkv"), {{"Range", "bytes=0-0"}}).status,
             206);

    // Passing true also empties the log, as the last check of this test confirms.
    const QJsonArray log = m_provider->requests(true);
    QCOMPARE(log.size(), 2);
    const QJsonObject first = log.at(0).toObject();
    QCOMPARE(first.value("method").toString(), QString("GET"));
    QCOMPARE(first.value("path").toString(), QString("/panel/player_api.php"));
    QCOMPARE(first.value("query").toString(),
             QString("username=demo&password=demo&action=get_series_info&series_id=5&_t=123"));
    // Parameters are a list of pairs and not an object, which preserves their order and would keep
    // a repeated name.
    QCOMPARE(first.value("params").toArray(),
             QJsonArray({QJsonArray{"username", "demo"}, QJsonArray{"password", "demo"},
                         QJsonArray{"action", "get_series_info"}, QJsonArray{"series_id", "5"},
                         QJsonArray{"_t", "123"}}));
    // Header names are logged in lower case, so "Range" is found as "range".
    QCOMPARE(log.at(1).toObject().value("headers").toObject().value("range").toString(),
             QString("bytes=0-0"));
    QCOMPARE(m_provider->requests().size(), 0);
}

// Runs the provider on recorded answers instead of generated ones. The recordings are optional, so
// the test is skipped where they are not present.
void TestDemoProvider::fixturesServeARealPanel() {
    const QString folder = QStringLiteral(ORVINA_SHARED_DATA_DIR "/xtream/provider-tnt");
    if (!QFileInfo::exists(folder + "/get_series.json"))
        QSKIP("The shared provider captures are not present");
    ProviderProcess provider({"--fixtures", folder});
    QVERIFY2(provider.isRunning(), qPrintable(provider.errorString()));

    const auto fileBytes = [&](const QString &name) {
        QFile file(folder + "/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QCOMPARE(ProviderProcess::get(provider.apiUrl()), fileBytes("auth.json"));
    for (const QString action : {"get_live_categories", "get_vod_categories", "get_series_categories",
                                 "get_live_streams", "get_vod_streams", "get_series"}) {
        int status = 0;
        // Compared byte for byte and not as JSON, so the provider may not reformat or reorder what
        // was recorded.
        QCOMPARE(ProviderProcess::get(provider.apiUrl({{"action", action}}), &status),
                 fileBytes(action + ".json"));
        QCOMPARE(status, 200);
    }

    // Details are made up from the listing row.
    const QJsonObject series = parse(fileBytes("get_series.json")).array().at(0).toObject();
    const QJsonObject details =
        parse(ProviderProcess::get(provider.apiUrl(
                  {{"action", "get_series_info"}, {"series_id", idText(series.value("series_id"))}})))
            .object();
    QCOMPARE(details.value("info").toObject().value("name"), series.value("name"));
    QCOMPARE(details.value("info").toObject().value("last_modified"), series.value("last_modified"));
    QVERIFY(!details.value("episodes").toObject().isEmpty());
    const QJsonObject film = parse(fileBytes("get_vod_streams.json")).array().at(0).toObject();
    const QJsonObject filmDetails =
        parse(ProviderProcess::get(
                  provider.apiUrl({{"action", "get_vod_info"}, {"vod_id", idText(film.value("stream_id"))}})))
            .object();
    // Compares the JSON values themselves, so a number in the listing must stay a number in the
    // details.
    QCOMPARE(filmDetails.value("movie_data").toObject().value("stream_id"), film.value("stream_id"));

    ProviderProcess missing({"--fixtures", folder + "/no-such-folder"});
    // A folder that does not exist has to prevent the start, or a wrong path would look like an
    // empty catalogue.
    QVERIFY(!missing.isRunning());
}

ProviderProcess &TestDemoProvider::providerFor(const QString &label) {
    if (label.isEmpty())
        return *m_provider;
    // Looking up a new label creates an empty slot, and the reference lets the code below fill it.
    // A process that failed to start stays there as well, which is why callers check isRunning()
    // on what they receive.
    std::unique_ptr<ProviderProcess> &provider = m_others[label];
    if (provider)
        return *provider;
    if (label == "fixture") {
        const QString folder = m_root.filePath("fixture");
        QDir().mkpath(folder);
        // Each row pairs the two archive fields differently: text, numbers, days without the flag,
        // and the flag with unreadable days. The identifiers vary in type too. The first two give
        // windows of 3 and 7 days, the others none.
        writeFile(folder + "/get_live_streams.json", R"([
            {"stream_id": 50, "name": "Text fields", "tv_archive": "1", "tv_archive_duration": "3"},
            {"stream_id": "51", "name": "Number fields", "tv_archive": 1, "tv_archive_duration": 7},
            {"stream_id": 52, "name": "Days without the flag", "tv_archive": 0, "tv_archive_duration": 7},
            {"stream_id": 53, "name": "Flag without days", "tv_archive": 1, "tv_archive_duration": "n/A"}
        ])");
        // The fixture folder holds just the channel list, so the media folder is passed separately
        // for the archive streams.
        provider = std::make_unique<ProviderProcess>(QStringList{"--fixtures", folder, "--media", m_media});
    } else {
        provider = std::make_unique<ProviderProcess>(
            QStringList{"--generate", "1000", "--media", m_media, "--timezone", label});
    }
    return *provider;
}

// Builds the address as text, so that callers can send malformed starts and durations unchanged.
// For "path.ts" it looks like /timeshift/demo/demo/60/2026-01-01:20-00/17.ts, with the duration
// before the start; the php form carries the same values as parameters.
QString TestDemoProvider::archiveUrl(ProviderProcess &provider, const QString &form, const QString &stream,
                                     const QString &start, const QString &duration) const {
    if (form == "php") {
        QUrlQuery query;
        // Values are encoded before they are added, so "2026-12-15 20:00" travels as
        // 2026-12-15%2020%3A00 and arrives with its space and colon.
        for (const auto &[key, value] : QList<QPair<QString, QString>>{{"username", "demo"},
                                                                       {"password", "demo"},
                                                                       {"stream", stream},
                                                                       {"start", start},
                                                                       {"duration", duration}})
            query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
        return provider.baseUrl() + "/streaming/timeshift.php?" + query.query(QUrl::FullyEncoded);
    }
    // Takes what follows the first dot of the form: "path.m3u8" gives "m3u8".
    const QString extension = form.section('.', 1);
    return QStringLiteral("%1/timeshift/demo/demo/%2/%3/%4.%5")
        .arg(provider.baseUrl(), duration, start, stream, extension);
}

// Status 200 stands for a start inside the window, 404 for a well-formed request that has nothing
// to give, and 400 for a start or duration that cannot be read. Starts are minutes relative to
// now, so the rows do not age.
void TestDemoProvider::archive_data() {
    QTest::addColumn<QString>("provider");  // see providerFor
    QTest::addColumn<QString>("form");      // "path.ts", "path.m3u8" or "php"
    QTest::addColumn<QString>("stream");    // a kind of channel from the provider's list, else the id as sent
    QTest::addColumn<int>("startMinutes");  // from now
    QTest::addColumn<QString>("writtenIn"); // the zone the start is written in; empty: the provider's
    QTest::addColumn<QString>("rawStart");  // sent as it is instead, when not null
    QTest::addColumn<QString>("duration");
    QTest::addColumn<int>("status");
    // A null text, which the test tells apart from an empty one in the rawStart column: null means
    // that the start is computed.
    const QString none;
    const int day = 1440;
    // Three days are 4320 minutes, so this start, 4290 minutes ago, lies half an hour inside the
    // window. The row "before the window" lies half an hour outside it at 4350.
    QTest::newRow("inside the window, near its start")
        << ""
        << "path.ts"
        << "3 days" << -3 * day + 30 << none << none << "90" << 200;
    QTest::newRow("HLS") << ""
                         << "path.m3u8"
                         << "3 days" << -60 << none << none << "45" << 200;
    QTest::newRow("php form, a week's window") << ""
                                               << "php"
                                               << "7 days" << -6 * day << none << none << "120" << 200;
    // The start is cut down to the current minute, so it is at or just before now and not in the
    // future.
    QTest::newRow("programme on air now") << ""
                                          << "php"
                                          << "3 days" << 0 << none << none << "30" << 200;
    QTest::newRow("before the window") << ""
                                       << "path.ts"
                                       << "3 days" << -3 * day - 30 << none << none << "90" << 404;
    QTest::newRow("a week back on a three-day channel")
        << ""
        << "php"
        << "3 days" << -6 * day << none << none << "90" << 404;
    QTest::newRow("in the future") << ""
                                   << "path.ts"
                                   << "3 days" << 60 << none << none << "90" << 404;
    QTest::newRow("channel without archive") << ""
                                             << "path.ts"
                                             << "none" << -60 << none << none << "90" << 404;
    QTest::newRow("unknown stream") << ""
                                    << "path.ts"
                                    << "999999" << -60 << none << none << "90" << 404;
    QTest::newRow("not a stream id") << ""
                                     << "php"
                                     << "abc" << -60 << none << none << "90" << 404;
    // Only the form with a colon after the date and a dash in the time is understood. The year
    // makes no difference, as the text is refused before its time is considered.
    QTest::newRow("start with a space and a colon") << ""
                                                    << "php"
                                                    << "3 days" << 0 << none << "2026-12-15 20:00"
                                                    << "90" << 400;
    // The text has the right shape but names a day that February does not have, so matching the
    // pattern alone is not enough.
    QTest::newRow("impossible date") << ""
                                     << "path.ts"
                                     << "3 days" << 0 << none << "2026-02-30:20-00"
                                     << "90" << 400;
    QTest::newRow("start as epoch seconds") << ""
                                            << "php"
                                            << "3 days" << 0 << none << "1765830000"
                                            << "90" << 400;
    QTest::newRow("no duration") << ""
                                 << "php"
                                 << "3 days" << -60 << none << none << "" << 400;
    QTest::newRow("zero duration") << ""
                                   << "path.ts"
                                   << "3 days" << -60 << none << none << "0" << 400;
    QTest::newRow("duration in words") << ""
                                       << "php"
                                       << "3 days" << -60 << none << none << "two hours" << 400;
    // A panel five and a half hours ahead of UTC: the same wall-clock text is an earlier instant.
    QTest::newRow("zone: written in the panel's zone") << "Asia/Kolkata"
                                                       << "path.ts"
                                                       << "3 days" << -60 << none << none << "60" << 200;
    // Kolkata is 330 minutes ahead of UTC. A UTC text for 60 minutes ahead, read as Kolkata time,
    // means 60 - 330 = 270 minutes ago, which is inside the window.
    QTest::newRow("zone: a UTC text an hour ahead is in the panel's past")
        << "Asia/Kolkata"
        << "php"
        << "3 days" << 60 << "UTC" << none << "60" << 200;
    // The start is written for 4200 minutes ago, inside the three days. Read in the panel's zone
    // it becomes 4530 minutes ago, 210 before the window opens.
    QTest::newRow("zone: a UTC text near the window's start is before it")
        << "Asia/Kolkata"
        << "path.ts"
        << "3 days" << -3 * day + 120 << "UTC" << none << "60" << 404;
    QTest::newRow("fixture: flag and days as text") << "fixture"
                                                    << "php"
                                                    << "3 days" << -2 * day << none << none << "60" << 200;
    QTest::newRow("fixture: flag and days as numbers") << "fixture"
                                                       << "path.ts"
                                                       << "7 days" << -6 * day << none << none << "60" << 200;
    // Seven days are stated but the flag is 0, so the stated days must not open an archive.
    QTest::newRow("fixture: days without the flag")
        << "fixture"
        << "path.ts"
        << "days without flag" << -60 << none << none << "60" << 404;
    QTest::newRow("fixture: flag without days") << "fixture"
                                                << "php"
                                                << "flag without days" << -60 << none << none << "60" << 404;
}

// Both archive forms answer with the channel's media inside its window and refuse everything else; the
// request log keeps what was asked, with the start read in the panel's zone.
void TestDemoProvider::archive() {
    // Resolves the channel kind, writes the start in the wanted zone, sends one request, and then
    // checks first the answer and afterwards what the provider logged about it.
    QFETCH(QString, provider);
    QFETCH(QString, form);
    QFETCH(QString, stream);
    QFETCH(int, startMinutes);
    QFETCH(QString, writtenIn);
    QFETCH(QString, rawStart);
    QFETCH(QString, duration);
    QFETCH(int, status);
    ProviderProcess &panel = providerFor(provider);
    QVERIFY2(panel.isRunning(), qPrintable(panel.errorString()));

    QString streamId = stream;
    for (const QJsonValue &value :
         parse(ProviderProcess::get(panel.apiUrl({{"action", "get_live_streams"}}))).array()) {
        const QJsonObject channel = value.toObject();
        const int days = archiveDays(channel);
        const bool flag = leniently(channel.value("tv_archive")) == 1;
        // The last two kinds look at the raw fields as well, because archiveDays gives 0 for both
        // and could not tell a missing flag from missing days.
        if ((stream == "3 days" && days == 3) || (stream == "7 days" && days == 7) ||
            (stream == "none" && !flag) ||
            (stream == "days without flag" && !flag && days == 0 &&
             leniently(channel.value("tv_archive_duration")) > 0) ||
            (stream == "flag without days" && flag && days == 0)) {
            streamId = idText(channel.value("stream_id"));
            break;
        }
    }
    // The kinds contain a space or read "none"; literal identifiers do neither. A kind that
    // matched no channel is caught here instead of being sent as an identifier.
    const bool picked = stream.contains(' ') || stream == "none";
    QVERIFY2(!picked || streamId != stream, "no such channel in the list");

    const QTimeZone panelZone(provider.isEmpty() || provider == "fixture" ? "UTC" : provider.toLatin1());
    // The text may be written in another zone than the panel reads it in. Noon written in UTC and
    // read in Kolkata means 06:30 UTC, so the expected instant moves by 0 - 19800 seconds.
    const QTimeZone textZone = writtenIn.isEmpty() ? panelZone : QTimeZone(writtenIn.toLatin1());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 asked = now + startMinutes * 60;
    const QString start = rawStart.isNull() ? archiveStart(asked, textZone) : rawStart;
    // The instant the panel should read: the written minute, moved by the difference of the two zones.
    const qint64 expectedStart = asked / 60 * 60 +
                                 textZone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(asked)) -
                                 panelZone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(asked));

    // Cleared after the channel list was fetched, so the log holds the archive request alone.
    panel.clearRequests();
    const Answer answer =
        fetch(QUrl::fromEncoded(archiveUrl(panel, form, streamId, start, duration).toLatin1()));
    QCOMPARE(answer.status, status);
    if (status == 200 && form == "path.m3u8") {
        QCOMPARE(answer.headers.value("content-type"), QByteArray("application/vnd.apple.mpegurl"));
        QVERIFY(answer.body.startsWith("#EXTM3U\n"));
        QVERIFY(answer.body.contains("\n/hls/0/seg0.ts\n"));
    } else if (status == 200) {
        QCOMPARE(answer.headers.value("content-type"), QByteArray("video/mp2t"));
        QCOMPARE(answer.body, m_transport);
    }

    const QJsonArray log = panel.requests(true);
    QCOMPARE(log.size(), 1);
    const QJsonObject logged = log.at(0).toObject().value("archive").toObject();
    // The log names the form without the extension: "path" for both path addresses, "php" as it
    // is.
    QCOMPARE(logged.value("form").toString(), form.section('.', 0, 0));
    // An identifier that is no number is logged as JSON null, while the raw start and duration
    // below are kept as sent even when they were refused.
    bool numeric = false;
    const qint64 id = streamId.toLongLong(&numeric);
    QCOMPARE(logged.value("streamId"), numeric ? QJsonValue(id) : QJsonValue());
    QCOMPARE(logged.value("start").toString(), start);
    QCOMPARE(logged.value("duration").toString(), duration);
    QCOMPARE(logged.value("zone").toString(), QString::fromLatin1(panelZone.id()));
    // After a 400 at least one of the values could not be read, so the derived times are not
    // compared. A 404 does go on, because the request itself was understood.
    if (status == 400)
        return;
    QCOMPARE(logged.value("startEpoch").toInteger(), expectedStart);
    QCOMPARE(logged.value("startUtc").toString(),
             QDateTime::fromSecsSinceEpoch(expectedStart, Qt::UTC).toString(Qt::ISODate));
    QCOMPARE(logged.value("durationMinutes").toInt(), duration.toInt());
}

// The key "timeshift" reaches the path form and "timeshift.php" the php form. The form column has
// to agree with the key, since the other form is used as the healthy one.
void TestDemoProvider::archiveFaults_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("form");     // the form the switch touches; the other one must stay healthy
    QTest::addColumn<QString>("expected"); // a status, "cut", "dropped" or "timeout"
    QTest::newRow("older panel without the path form") << "fail-action"
                                                       << "timeshift=404"
                                                       << "path.ts"
                                                       << "404";
    QTest::newRow("server error on the php form") << "fail-action"
                                                  << "timeshift.php=500"
                                                  << "php"
                                                  << "500";
    QTest::newRow("a stream that ends halfway") << "truncate-action"
                                                << "timeshift"
                                                << "path.ts"
                                                << "cut";
    QTest::newRow("connection dropped") << "drop-action"
                                        << "timeshift.php"
                                        << "php"
                                        << "dropped";
    QTest::newRow("silence") << "silent-action"
                             << "timeshift"
                             << "path.m3u8"
                             << "timeout";
}

// The fault switches reach each archive form by a key of its own, so a client's one fallback from the
// path form to the php form can be tested.
void TestDemoProvider::archiveFaults() {
    // Builds both addresses for the same channel, start and duration, breaks one form, and checks
    // that the other still delivers the stream. This is the situation in which a client changes
    // from one to the other.
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(QString, form);
    QFETCH(QString, expected);
    QString channel;
    for (const QJsonValue &item : parse(api({{"action", "get_live_streams"}})).array())
        if (archiveDays(item.toObject()) > 0 && channel.isEmpty())
            channel = idText(item.toObject().value("stream_id"));
    QVERIFY(!channel.isEmpty());
    // An hour ago is inside the window of a channel with at least one day of archive. The text is
    // in UTC, the zone of the shared provider.
    const QString start = archiveStart(QDateTime::currentSecsSinceEpoch() - 3600, QTimeZone::utc());
    const QString faulty = archiveUrl(*m_provider, form, channel, start, "60");
    const QString healthy = archiveUrl(*m_provider, form == "php" ? "path.ts" : "php", channel, start, "60");

    QVERIFY(m_provider->control({{"reset", "1"}, {option, value}}));
    const Answer answer =
        fetch(QUrl::fromEncoded(faulty.toLatin1()), {}, expected == "timeout" ? 300 : 10000);
    if (expected == "cut") {
        QCOMPARE(answer.status, 200);
        // Half of the 50000 bytes arrive, and the status gives no hint that the stream was cut.
        QCOMPARE(answer.body, m_transport.left(m_transport.size() / 2));
    } else if (expected == "dropped") {
        // The early close may be reported as an error or taken for the end of the data, so either
        // sign of it is accepted.
        QVERIFY(answer.error != QNetworkReply::NoError || answer.body.size() < m_transport.size());
    } else if (expected == "timeout") {
        QCOMPARE(answer.status, 0);
    } else {
        QCOMPARE(answer.status, expected.toInt());
    }
    // Removes the faulty request from the log, so that the entry at position 0 is the one to the
    // healthy form.
    m_provider->clearRequests();
    const Answer other = fetch(QUrl::fromEncoded(healthy.toLatin1()));
    QCOMPARE(other.status, 200);
    QCOMPARE(other.body, m_transport);
    // The fallback asks for the same programme.
    const QJsonObject logged = m_provider->requests(true).at(0).toObject().value("archive").toObject();
    QCOMPARE(logged.value("start").toString(), start);
    QCOMPARE(logged.value("durationMinutes").toInt(), 60);

    QVERIFY(m_provider->resetFaults());
    // The address that failed before must work again, which shows that the switch was the cause
    // and that the shared provider is usable for later tests.
    QCOMPARE(fetch(QUrl::fromEncoded(faulty.toLatin1())).status, 200);
}

// The panel's zone is told in server_info, with its wall clock, and can change at run time.
void TestDemoProvider::timeZoneSetting() {
    const QJsonObject utc = parse(api({})).object().value("server_info").toObject();
    QCOMPARE(utc.value("timezone").toString(), QString("UTC"));

    // The same process that the zone rows of archive use, so a change made to it here outlives
    // this test unless it is undone.
    ProviderProcess &kolkata = providerFor("Asia/Kolkata");
    QVERIFY2(kolkata.isRunning(), qPrintable(kolkata.errorString()));
    // Asks again at each call, so the checks after a change see the current setting.
    const auto serverInfo = [&] {
        return parse(ProviderProcess::get(kolkata.apiUrl())).object().value("server_info").toObject();
    };
    const QJsonObject server = serverInfo();
    QCOMPARE(server.value("timezone").toString(), QString("Asia/Kolkata"));
    const qint64 now = server.value("timestamp_now").toInteger();
    // Kolkata is 5.5 hours ahead, which is 19800 seconds. Adding them and formatting the sum as
    // UTC gives the local wall clock without asking the time zone data a second time. Both fields
    // come from one answer, so the clock cannot tick between them.
    QCOMPARE(server.value("time_now").toString(),
             QDateTime::fromSecsSinceEpoch(now + 19800, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss"));

    QVERIFY(kolkata.control({{"timezone", "America/New_York"}}));
    QCOMPARE(serverInfo().value("timezone").toString(), QString("America/New_York"));
    QVERIFY(!kolkata.control({{"timezone", "Mars/Olympus_Mons"}}));
    // A refused zone must leave the earlier setting in force instead of falling back to a default.
    QCOMPARE(serverInfo().value("timezone").toString(), QString("America/New_York"));
    // Returns the process to the zone that its label in m_others promises.
    QVERIFY(kolkata.control({{"timezone", "Asia/Kolkata"}}));

    // At start-up an unknown zone is refused outright, as the command line has no earlier setting
    // to keep.
    ProviderProcess refused({"--timezone", "Nowhere/Special"});
    QVERIFY(!refused.isRunning());
}

// A core application is enough, since the posters are decoded to check their size and not drawn on
// a screen.
ORVINA_TEST_MAIN(QCoreApplication, TestDemoProvider)
#include "tst_demoprovider.moc"
