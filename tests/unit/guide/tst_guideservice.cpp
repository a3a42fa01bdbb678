#include "core/appstate.h"
#include "core/contentitem.h"
#include "core/servicelocator.h"
#include "guide/guideservice.h"
#include "i18n/apptranslations.h"
#include "store/appdatabase.h"
#include "store/guidedatabase.h"
#include "support/cannedserver.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <zlib.h>

namespace {
// A fixed "now" on a half hour, so programme bounds are round.
constexpr qint64 kNow = 1765800000;

QByteArray stamp(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("yyyyMMddHHmmss").toLatin1() + " +0000";
}

QByteArray guide(const QByteArray &title) {
    QByteArray xml =
        "<?xml version=\"1.0\"?><tv><channel id=\"news.uk\"><display-name>News 24</display-name></channel>";
    const auto programme = [&](qint64 start, qint64 stop, const QByteArray &name) {
        xml += "<programme channel=\"news.uk\" start=\"" + stamp(start) + "\" stop=\"" + stamp(stop) +
               "\"><title>" + name + "</title><desc>About " + name + "</desc></programme>";
    };
    programme(kNow - 1800, kNow + 1800, title);
    programme(kNow + 1800, kNow + 3600, "Weather");
    return xml + "</tv>";
}

// The bytes of a gzip file, as many panels send xmltv.php.
QByteArray gzipped(const QByteArray &data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QByteArray ok(const QByteArray &body) {
    return CannedServer::answer(200, "OK", body, "application/xml");
}
} // namespace

class TestGuideService : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    GuideService &service() { return GuideService::instance(); }

    // Runs a refresh to its end; true when it stored a guide.
    bool refreshed() {
        bool done = false, result = false;
        [](GuideService &guide, bool &done, bool &result) -> QCoro::Task<> {
            result = co_await guide.refreshNow(false);
            done = true;
        }(service(), done, result);
        if (!QTest::qWaitFor([&] { return done; }, 20000))
            return false;
        return result;
    }

    // What the cache answers once its batched query came back.
    QVariantMap onAir(const QStringList &keys) {
        QVariantMap now = service().nowOnAir(keys);
        if (now.isEmpty())
            (void)QTest::qWaitFor([&] { return !(now = service().nowOnAir(keys)).isEmpty(); }, 5000);
        return now;
    }

private slots:
    void initTestCase() {
        AppTranslations::apply("en");
        ServiceLocator::registerSingleton<AppDatabase>(new AppDatabase(m_dir.filePath("catalogue.sqlite")));
        service().setDatabase(std::make_shared<GuideDatabase>(m_dir.filePath("epg.sqlite")));
        service().setFixedNow(kNow);
    }

    void xtreamGuideThenFailedRefresh() {
        CannedServer server(ok(guide("Headlines")));
        AppState::instance().setCurrentPlaylist(
            Playlist{"x1", "X", PlaylistType::xtream, server.url(""), "u", "secret", {}});
        QSignalSpy state(&service(), &GuideService::stateChanged);
        QVERIFY(refreshed());
        QVERIFY(!state.isEmpty()); // progress was shown
        QVERIFY(service().errorText().isEmpty());
        QVERIFY(!service().refreshing());

        const QVariantMap now = onAir({"news.uk"});
        QCOMPARE(now.value("title").toString(), "Headlines");
        QCOMPARE(now.value("description").toString(), "About Headlines");
        QCOMPARE(service().progressOf(now), 0.5);
        QCOMPARE(service().upNext({"news.uk"}).value("title").toString(), "Weather");
        QCOMPARE(service().channelFor({"News 24"}), QString()); // Xtream matches by guide id only

        // A refresh that fails keeps the stored guide and says why.
        server.reply = CannedServer::answer(404, "Not Found", "", "text/plain");
        QVERIFY(!refreshed());
        QVERIFY(service().errorText().contains("404"));
        QVERIFY(!service().errorText().contains("secret"));
        QCOMPARE(onAir({"news.uk"}).value("title").toString(), "Headlines");

        // So does one cut in the middle of the document.
        QByteArray cut = guide("Changed");
        cut.chop(40);
        server.reply = ok(cut);
        QVERIFY(!refreshed());
        QVERIFY(!service().errorText().isEmpty());
        QCOMPARE(onAir({"news.uk"}).value("title").toString(), "Headlines");

        // A gzip answer is inflated as it is read, and replaces the guide.
        server.reply = CannedServer::answer(200, "OK", gzipped(guide("Zipped news")), "application/gzip");
        QVERIFY(refreshed());
        QVERIFY(service().errorText().isEmpty());
        QCOMPARE(onAir({"news.uk"}).value("title").toString(), "Zipped news");
    }

    // A channel the guide does not know: the player asks the panel for that channel alone.
    void xtreamChannelWithoutGuideAsksThePanel() {
        // Texts in base64, times as numeric texts and as numbers: both shapes panels send.
        const QJsonArray listings{
            QJsonObject{{"title", QString::fromLatin1(QByteArray("Late show").toBase64())},
                        {"description", QString::fromLatin1(QByteArray("Talk").toBase64())},
                        {"start_timestamp", QString::number(kNow - 600)},
                        {"stop_timestamp", QString::number(kNow + 600)}},
            QJsonObject{{"title", QString::fromLatin1(QByteArray("Night news").toBase64())},
                        {"start_timestamp", kNow + 600},
                        {"stop_timestamp", kNow + 1200}}};
        const QByteArray answer = QJsonDocument(QJsonObject{{"epg_listings", listings}}).toJson();
        CannedServer server(CannedServer::answer(200, "OK", answer, "application/json"));
        AppState::instance().setCurrentPlaylist(
            Playlist{"x2", "X2", PlaylistType::xtream, server.url(""), "u", "pw", {}});
        LiveStream live;
        live.streamId = "77";
        live.epgChannelId = "not.in.any.guide";
        const ContentItem channel("77", "Channel", "", ContentType::liveStream, {.liveStream = live},
                                  *AppState::instance().currentPlaylist(), {"ts"});
        const QStringList keys = service().keysOfItem(QVariant::fromValue(channel));
        QCOMPARE(onAir(keys).value("title").toString(), "Late show");
        QCOMPARE(service().upNext(keys).value("title").toString(), "Night news");
        // Cards carry no stream key: they show only what the whole guide holds.
        QVERIFY(service().nowOnAir({"not.in.any.guide"}).isEmpty());
    }

    void m3uGuideFromHeaderMatchesByName() {
        CannedServer guideServer(ok(guide("Evening news")));
        CannedServer listServer(
            CannedServer::answer(200, "OK",
                                 "#EXTM3U url-tvg=\"" + guideServer.url("/guide.xml").toUtf8() +
                                     "\"\n#EXTINF:-1 tvg-name=\"News 24\",News\nhttp://h/1.ts\n"));
        AppState::instance().setCurrentPlaylist(
            Playlist{"m1", "M", PlaylistType::m3u, listServer.url(), {}, {}, {}});
        QVERIFY(refreshed());
        QCOMPARE(onAir({"", "news 24", "News"}).value("title").toString(), "Evening news");
        // The other playlist's guide is its own.
        AppState::instance().setCurrentPlaylist(
            Playlist{"x1", "X", PlaylistType::xtream, "http://127.0.0.1:1", "u", "secret", {}});
        QCOMPARE(onAir({"news.uk"}).value("title").toString(), "Zipped news");
    }

    void m3uWithoutGuide() {
        CannedServer listServer(CannedServer::answer(200, "OK", "#EXTM3U\n#EXTINF:-1,News\nhttp://h/1.ts\n"));
        AppState::instance().setCurrentPlaylist(
            Playlist{"m2", "M2", PlaylistType::m3u, listServer.url(), {}, {}, {}});
        QVERIFY(!refreshed());
        // Asked for by the user, the refresh says why there is nothing.
        QCOMPARE(service().errorText(), "This playlist names no programme guide");
        QVERIFY(!service().hasGuide());
        bool done = false;
        [](GuideService &guide, bool &done) -> QCoro::Task<> {
            co_await guide.refreshNow(true);
            done = true;
        }(service(), done);
        QTRY_VERIFY(done);
        // The daily refresh in the background stays quiet about it.
        QVERIFY(service().errorText().isEmpty());
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestGuideService)
#include "tst_guideservice.moc"
