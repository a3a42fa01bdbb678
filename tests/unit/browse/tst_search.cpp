#include "browse/contentservice.h"
#include "browse/searchcontroller.h"
#include "core/appstate.h"
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QPromise>
#include <QTemporaryDir>
#include <memory>
#include <qcorofuture.h>
#include <qcorotimer.h>
#include <stdexcept>

using namespace std::chrono_literals;

// The catalogue search: the store's answers by kind, the body states and the rule that only the
// latest text's answer is ever shown.
namespace {
Playlist xtreamPlaylist() {
    return Playlist{"x",          "X",          PlaylistType::xtream,        QString("http://h:1"),
                    QString("u"), QString("p"), QDateTime::currentDateTime()};
}
QStringList names(const QList<ContentItem> &items) {
    QStringList out;
    for (const ContentItem &item : items)
        out << item.name();
    return out;
}
// Answers with one film named after the text, after a delay that the test chooses per text; a text
// starting with "!" fails.
struct SlowStore {
    QMap<QString, int> delays;
    QStringList asked;
    SearchController::SearchFunction function() {
        return [this](ContentType, QString text) -> QCoro::Task<QList<ContentItem>> {
            asked << text;
            co_await QCoro::sleepFor(std::chrono::milliseconds(delays.value(text, 0)));
            if (text.startsWith('!'))
                throw std::runtime_error("disk I/O error");
            VodStream film;
            film.streamId = film.name = "found " + text;
            film.playlistId = "x";
            co_return ContentService::filmItems({film});
        };
    }
};
// Holds each answer until the test releases it, so the order in which answers arrive is the test's
// and not the machine's speed.
struct GatedStore {
    QStringList asked;
    QStringList answered;
    QMap<QString, std::shared_ptr<QPromise<void>>> gates;
    SearchController::SearchFunction function() {
        return [this](ContentType, QString text) -> QCoro::Task<QList<ContentItem>> {
            asked << text;
            auto gate = std::make_shared<QPromise<void>>();
            gate->start();
            gates.insert(text, gate);
            co_await gate->future();
            answered << text;
            VodStream film;
            film.streamId = film.name = "found " + text;
            film.playlistId = "x";
            co_return ContentService::filmItems({film});
        };
    }
    // Lets the answer to `text` arrive and waits until the controller has had it.
    bool release(const QString &text) {
        const auto gate = gates.take(text);
        if (!gate)
            return false;
        const qsizetype before = answered.count(text);
        gate->finish();
        return QTest::qWaitFor([&] { return answered.count(text) > before; }, 5000);
    }
};
} // namespace

class TestSearch : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    AppDatabase *m_db = nullptr;

private slots:
    void initTestCase() {
        AppState::instance().setCurrentPlaylist(xtreamPlaylist());
        m_db = new AppDatabase(m_dir.filePath("search.sqlite"));
        QList<LiveStream> channels;
        for (int i = 0; i < 25; ++i)
            channels << LiveStream{
                QString::number(i), QString("News %1").arg(i, 2, 10, QChar('0')), "", "c", "", "x"};
        // Separators sort first ("#" before letters) and take places of the 20.
        channels << LiveStream{"s1", "## News ##", "", "c", "", "x"}
                 << LiveStream{"s2", "  ### news", "", "c", "", "x"};
        channels << LiveStream{"r", "Newsroom", "", "c", "", "x"}
                 << LiveStream{"w", "World news", "", "c", "", "x"};
        m_db->catalogue().insertLiveStreams(channels).waitForFinished();
        VodStream film;
        film.streamId = "f";
        film.name = "The News Film";
        film.playlistId = "x";
        film.categoryId = "v";
        m_db->catalogue().insertVodStreams({film}).waitForFinished();
        SeriesStream show;
        show.playlistId = "x";
        show.seriesId = "s";
        show.name = "Newsreaders";
        m_db->catalogue().insertSeriesStreams({show}).waitForFinished();
    }
    void cleanupTestCase() { delete m_db; }

    void storeAnswers_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QStringList first20;
        for (int i = 0; i < 18; ++i)
            first20 << QString("News %1").arg(i, 2, 10, QChar('0'));
        QTest::newRow("live: 20 by name, separators dropped from them") << 0 << "news" << first20;
        QTest::newRow("as typed: a leading space") << 0 << " news" << QStringList{"World news"};
        QTest::newRow("films") << 1 << "NEWS" << QStringList{"The News Film"};
        QTest::newRow("series") << 2 << "news" << QStringList{"Newsreaders"};
        QTest::newRow("nothing") << 2 << "zzz" << QStringList{};
    }
    void storeAnswers() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        auto repository =
            std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, "x", m_db);
        SearchController controller(ContentType(kind), [repository](ContentType type, QString query) {
            return ContentService::search(type, std::move(query), repository);
        });
        controller.startSearch();
        controller.performSearch(text);
        QTRY_VERIFY(!controller.isLoading());
        QCOMPARE(names(controller.results()->shownItems()), found);
        QCOMPARE(controller.bodyState(), found.isEmpty() ? QString("notFound") : QString("results"));
        if (!found.isEmpty())
            QCOMPARE(int(controller.results()->itemAt(0).contentType()), kind);
    }

    void olderAnswersNeverReplaceNewer() {
        GatedStore store;
        SearchController controller(ContentType::vod, store.function());
        controller.startSearch();
        for (const QString text : {"n", "ne", "new"})
            controller.performSearch(text);
        QCOMPARE(store.asked, (QStringList{"n", "ne", "new"})); // every keystroke searches at once
        QVERIFY(store.release("new"));
        QCOMPARE(names(controller.results()->shownItems()), QStringList{"found new"});
        QVERIFY(!controller.isLoading());
        // The older answers arrive after the newest and are dropped.
        QVERIFY(store.release("ne"));
        QVERIFY(store.release("n"));
        QCOMPARE(names(controller.results()->shownItems()), QStringList{"found new"});

        // The newest answer may also be the last to come: the screen keeps loading until it does.
        controller.performSearch("a");
        controller.performSearch("ab");
        QVERIFY(store.release("a"));
        QCOMPARE(controller.bodyState(), QString("loading"));
        QVERIFY(controller.results()->shownItems().isEmpty());
        QVERIFY(store.release("ab"));
        QCOMPARE(names(controller.results()->shownItems()), QStringList{"found ab"});

        // Emptying the field or closing the search drops the answer still on its way.
        controller.performSearch("late");
        controller.performSearch("");
        QVERIFY(store.release("late"));
        QCOMPARE(controller.bodyState(), QString("initial"));
        controller.performSearch("late");
        controller.stopSearch();
        QVERIFY(store.release("late"));
        QCOMPARE(controller.bodyState(), QString("initial"));
        QVERIFY(!controller.isSearching());
        QVERIFY(controller.hasSearched());
    }

    void bodyStates() {
        SlowStore store;
        SearchController controller(ContentType::series, store.function());
        QCOMPARE(controller.bodyState(), QString("initial"));
        controller.startSearch();
        // Spaces only: nothing is searched, and the not-found message shows, not the search icon.
        controller.performSearch("   ");
        QVERIFY(store.asked.isEmpty());
        QCOMPARE(controller.bodyState(), QString("notFound"));
        controller.performSearch("");
        QCOMPARE(controller.bodyState(), QString("initial"));
        // A failure stays while the field is emptied; a new text clears it.
        controller.performSearch("!x");
        QTRY_COMPARE(controller.bodyState(), QString("error"));
        QCOMPARE(controller.errorMessageText(), QString("disk I/O error"));
        controller.performSearch("");
        QCOMPARE(controller.bodyState(), QString("error"));
        controller.performSearch("ok");
        QTRY_COMPARE(controller.bodyState(), QString("results"));
        QVERIFY(!controller.hasError());
    }

    void opensResults() {
        SlowStore store;
        SearchController controller(ContentType::vod, store.function());
        controller.startSearch();
        controller.performSearch("film");
        QTRY_COMPARE(controller.bodyState(), QString("results"));
        const QVariantMap decision = controller.openItem(0);
        QCOMPARE(decision.value("route").toString(), QString("movie"));
        QCOMPARE(decision.value("item").value<ContentItem>().name(), QString("found film"));
        QVERIFY(!decision.contains("request")); // the film's page asks for playback itself
        QVERIFY(controller.openItem(1).isEmpty());
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestSearch)
#include "tst_search.moc"
