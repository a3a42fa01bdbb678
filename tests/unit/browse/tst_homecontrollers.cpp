/*
 * Exercises the home screen logic against a SQLite file in a temporary directory: sections, card
 * badges, navigation routes, the live channel cache and the guide's category list. initTestCase
 * seeds one Xtream playlist, "x", and later tests count on exactly those rows. Database, current
 * playlist and current repositories are process-wide, so a test that switches playlist puts "x"
 * back at its end. Expected counts follow from three kinds of seeded trouble: separator rows, a
 * hidden category and a category without channels. Badge and route checks build their items in
 * memory instead.
 */
#include "browse/contentcardinfo.h"
#include "browse/contentnavigation.h"
#include "browse/guidecategories.h"
#include "browse/homestate.h"
#include "browse/m3uhomecontroller.h"
#include "browse/playlistcontentstate.h"
#include "browse/xtreamcodehomecontroller.h"
#include "core/appstate.h"
#include "core/servicelocator.h"
#include "prefs/userpreferences.h"
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// The fixed "x" ties the row to the playlist from xtreamPlaylist(); a category of another playlist
// has to be built by hand, as liveChannelCache does for "m2".
Category category(const QString &id, const QString &name, CategoryType type) {
    return Category{id, name, 0, "x", type, std::nullopt, std::nullopt};
}
LiveStream live(const QString &id, const QString &name, const QString &categoryId) {
    return LiveStream{id, name, "http://img/" + id + ".png", categoryId, "", "x"};
}
VodStream film(const QString &id, const QString &name, const QString &categoryId, const QString &rating = "7") {
    VodStream v;
    v.streamId = id;
    v.name = name;
    v.categoryId = categoryId;
    v.rating = rating;
    v.containerExtension = "mkv";
    v.playlistId = "x";
    return v;
}
// Without a releaseDate the optional stays unset, which is a different input from the empty string
// that newSeriesBadge passes.
SeriesStream series(const QString &id, const QString &name, const QString &categoryId,
                    std::optional<QString> releaseDate = std::nullopt) {
    SeriesStream s;
    s.seriesId = id;
    s.name = name;
    s.categoryId = categoryId;
    s.playlistId = "x";
    s.releaseDate = std::move(releaseDate);
    return s;
}
// Keeps the section's order, so comparing the result with a list checks the sorting as well as the
// content.
QStringList names(const CategoryViewModel &section) {
    QStringList out;
    for (const ContentItem &item : section.contentItems)
        out << item.name();
    return out;
}
// The id must match the "x" in the seeded rows. Address, user and password reappear in the stream
// address that xtreamSections expects.
Playlist xtreamPlaylist() {
    return Playlist{"x", "X", PlaylistType::xtream, QString("http://h:1"), QString("u"), QString("p"),
                    QDateTime::currentDateTime()};
}
} // namespace

class TestHomeControllers : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Set in initTestCase, which Qt Test runs before the other slots, so the tests use it without
    // a null check.
    AppDatabase *m_db = nullptr;

private slots:
    // The database and the playlist are published globally first, because objects such as
    // M3UHomeController are later built without being handed either one. Each write is
    // asynchronous and is waited for, so the rows are in place before the first test reads them.
    void initTestCase() {
        m_db = new AppDatabase(m_dir.filePath("home.sqlite"));
        ServiceLocator::registerSingleton<AppDatabase>(m_db);
        AppState::instance().setCurrentPlaylist(xtreamPlaylist());

        // Each live category stands for one case: l1 is ordinary, l2 opens with separators, l3
        // gets hidden below and l4 receives no channels.
        m_db->playlists()
            .insertCategories(
                {category("l1", "News", CategoryType::live), category("l2", "Headers", CategoryType::live),
                 category("l3", "Hidden", CategoryType::live), category("l4", "Empty", CategoryType::live),
                 category("v1", "Action", CategoryType::vod), category("s1", "Drama", CategoryType::series)})
            .waitForFinished();
        // n0 is a separator with leading spaces and n1 to n11 are real, so l1 holds 12 rows but 11
        // channels.
        QList<LiveStream> channels;
        for (int i = 0; i < 12; ++i)
            channels << live(QString("n%1").arg(i), i == 0 ? "  ## NEWS ##" : QString("News %1").arg(i), "l1");
        // Ten separators first: the preview holds none, so the category gets no section.
        for (int i = 0; i < 10; ++i)
            channels << live(QString("h%1").arg(i), "##########", "l2");
        // Brings the store to 24 live rows, 13 of them real channels: 11 in l1, one in l2 and one
        // in l3. Adding a row here changes the totals in liveChannelCache.
        channels << live("h10", "Real channel", "l2") << live("hid", "Secret", "l3");
        m_db->catalogue().insertLiveStreams(channels).waitForFinished();
        m_db->catalogue()
            .insertVodStreams({film("f1", "Film One", "v1", "7,5"), film("f2", "Film Two", "v1", "0")})
            .waitForFinished();
        m_db->catalogue()
            .insertSeriesStreams({series("s1a", "Show", "s1", QDate::currentDate().toString(Qt::ISODate))})
            .waitForFinished();
        // Hiding affects the home sections and the guide, while the live channel cache still lists
        // l3.
        m_db->playlists().setHiddenCategories("x", {"l3"}).waitForFinished();
    }

    void xtreamSections() {
        auto repository = std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, "x", m_db);
        XtreamCodeHomeController controller(repository);
        // Store reads can finish before they are awaited, so the load may already be complete here.
        QTRY_VERIFY_WITH_TIMEOUT(controller.loaded(), 10000);

        // Only l1 is left: the preview of l2 is all separators, l3 is hidden and l4 is empty.
        QCOMPARE(controller.liveSections().size(), 1);
        const CategoryViewModel &news = controller.liveSections().first();
        QCOMPARE(news.category.categoryId, QString("l1"));
        // Ten items are read, then the separator among them is dropped.
        QCOMPARE(news.contentItems.size(), 9);
        QVERIFY(!names(news).contains("  ## NEWS ##"));
        // n0 is dropped, so n1 comes first. Its address is built from the current playlist, not
        // from the ApiConfig given to the repository, which names a different host.
        QCOMPARE(news.contentItems.first().url(), QString("http://h:1/live/u/p/n1.ts"));

        QCOMPARE(controller.movieSections().size(), 1);
        QCOMPARE(names(controller.movieSections().first()), (QStringList{"Film One", "Film Two"}));
        QCOMPARE(controller.seriesSections().size(), 1);
        // Reads the cards through the property, as QML would: a list of sections, each a map whose
        // "items" are maps again. This covers the conversion to variants, which the C++ accessors
        // above bypass.
        const QVariantList movieCards = controller.property("movieSections").toList();
        const QVariantList cards = movieCards.first().toMap().value("items").toList();
        QCOMPARE(cards.first().toMap().value("ratingText").toString(), QString("7.5"));
        QCOMPARE(cards.last().toMap().value("ratingText").toString(), QString()); // rating 0: no badge
    }

    void cardBadges_data() {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("label");
        QTest::newRow("comma decimal") << "7,5" << "7.5";
        QTest::newRow("whole") << "8" << "8";
        QTest::newRow("whole with decimals") << "8.0" << "8";
        QTest::newRow("zero") << "0" << "";
        QTest::newRow("text") << "abc" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("negative") << "-1" << "";
    }
    // Goes through both steps a card needs: parseRating may give nothing, and only a parsed value
    // reaches ratingLabel. "7,5" becomes "7.5", and "8.0" loses its decimals and becomes "8".
    void cardBadges() {
        QFETCH(QString, rating);
        QFETCH(QString, label);
        const ContentItem item("f", "F", "", ContentType::vod,
                               {.containerExtension = QString("mkv"), .vodStream = film("f", "F", "v", rating)});
        const auto parsed = ContentCardInfo::parseRating(item);
        QCOMPARE(parsed ? ContentCardInfo::ratingLabel(*parsed) : QString(), label);
    }

    void newSeriesBadge_data() {
        QTest::addColumn<QString>("releaseDate");
        QTest::addColumn<bool>("isNew");
        const QDateTime now(QDate(2026, 6, 30), QTime(12, 0));
        QTest::newRow("today") << "2026-06-30" << true;
        // Counted from noon on 30 June, midnight on 15 June lies 15.5 days back, so a strict limit
        // of 15 times 24 hours would fail this row. Together with the next row it places the
        // cutoff between 15 and 20 days.
        QTest::newRow("15 days ago") << "2026-06-15" << true;
        QTest::newRow("20 days ago") << "2026-06-10" << false;
        QTest::newRow("future") << "2026-08-01" << true;
        QTest::newRow("date-time") << "2026-06-29T20:00:00" << true;
        QTest::newRow("unreadable") << "June 2026" << false;
        QTest::newRow("empty") << "" << false;
    }
    void newSeriesBadge() {
        QFETCH(QString, releaseDate);
        QFETCH(bool, isNew);
        const ContentItem item("s", "S", "", ContentType::series, {.seriesStream = series("s", "S", "c", releaseDate)});
        // The current time is passed in, so the result does not depend on the day of the run. The
        // expected values in the data rows are worked out from this date; change them together.
        QCOMPARE(ContentCardInfo::isNewSeries(item, QDateTime(QDate(2026, 6, 30), QTime(12, 0))), isNew);
    }

    // Content types and routes travel as plain ints and are cast back in the test. Of the entries
    // with a group, live and film get their own screen, while a series still goes to the player;
    // without a group the player takes live and film too.
    void navigationRoutes_data() {
        QTest::addColumn<int>("contentType");
        QTest::addColumn<bool>("hasGroup");
        QTest::addColumn<int>("route");
        using R = ContentNavigation::Route;
        QTest::newRow("live with group") << 0 << true << int(R::liveStream);
        QTest::newRow("film with group") << 1 << true << int(R::movie);
        QTest::newRow("film without group") << 1 << false << int(R::m3uPlayer);
        QTest::newRow("series with group") << 2 << true << int(R::m3uPlayer);
        QTest::newRow("live without group") << 0 << false << int(R::m3uPlayer);
    }
    void navigationRoutes() {
        QFETCH(int, contentType);
        QFETCH(bool, hasGroup);
        QFETCH(int, route);
        AppState::instance().setCurrentPlaylist(
            Playlist{"m", "M", PlaylistType::m3u, QString("http://l"), {}, {}, QDateTime::currentDateTime()});
        M3uItem entry;
        entry.id = "entry-id";
        entry.playlistId = "m";
        entry.url = "http://h/stream.ts";
        entry.contentType = ContentType(contentType);
        entry.name = "Name";
        if (hasGroup)
            entry.groupTitle = "Group";
        const auto decision = ContentNavigation::routeForM3uEntry(entry);
        QCOMPARE(int(decision.route), route);
        // The player gets the entry's identifier; catalogue screens its address. Both play the address.
        QCOMPARE(decision.item.id(), route == int(ContentNavigation::Route::m3uPlayer) ? entry.id : entry.url);
        QCOMPARE(decision.item.url(), entry.url);
        // On an Xtream playlist a series always opens its series page.
        const ContentItem series("s", "S", "", ContentType::series, {});
        QCOMPARE(ContentNavigation::navigateByContentType(series, false).route, ContentNavigation::Route::series);
        // Restored only after navigateByContentType has been checked, so that call also runs with
        // the M3U playlist as the current one.
        AppState::instance().setCurrentPlaylist(xtreamPlaylist());
    }

    void liveChannelCache() {
        // Lets a plain test slot wait for a coroutine by spinning a local event loop until the
        // load has finished.
        auto runLoad = [] {
            QEventLoop loop;
            bool done = false;
            // The flag and the loop are parameters, not captures: captures live in this temporary
            // lambda, which is gone after the statement while the coroutine may still be
            // suspended. Both referenced objects outlive it, because runLoad does not return
            // before the load is done.
            [](bool &d, QEventLoop &l) -> QCoro::Task<> {
                co_await PlaylistContentState::loadLiveStreams();
                d = true;
                l.quit();
            }(done, loop);
            // A load that finishes without suspending has already called quit(), which does
            // nothing to a loop not yet running. Entering exec() then would wait forever.
            if (!done)
                loop.exec();
        };
        // Xtream: every live category, whole, separators dropped; hidden categories stay listed.
        AppState::instance().setCurrentPlaylist(xtreamPlaylist());
        HomeState::setCurrentXtreamRepository(
            std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, "x", m_db));
        runLoad();
        // l1 to l4, including the hidden l3 and the empty l4; the film and series categories are
        // left out.
        QCOMPARE(PlaylistContentState::liveCategories().size(), 4);
        // 12 rows less the separator n0. No preview limit applies here, so l2 also yields its one
        // real channel behind ten separators.
        QCOMPARE(PlaylistContentState::getLiveStreamsByCategory("l1").size(), 11);
        QCOMPARE(PlaylistContentState::getLiveStreamsByCategory("l2").size(), 1);
        QCOMPARE(PlaylistContentState::getLiveStreamsByCategory("l3").size(), 1);
        QCOMPARE(PlaylistContentState::getLiveStreamsByCategory("nowhere").size(), 0);
        QCOMPARE(PlaylistContentState::allLiveStreams().size(), 13);

        // An M3U playlist opened later gets its own channels, not the Xtream ones.
        const Playlist m3u{"m2", "M2", PlaylistType::m3u, QString("http://l"), {}, {}, QDateTime::currentDateTime()};
        // contentType keeps its default, which has to count as live for this entry to be the one
        // channel found below.
        M3uItem news;
        news.id = "e1";
        news.playlistId = "m2";
        news.url = "http://h/1.ts";
        news.name = "News";
        news.groupTitle = "G";
        news.categoryId = "g1";
        // Copies of the first entry, in the same group and category, so the film can be told apart
        // by its type or address and the separator by its name.
        M3uItem film = news;
        film.id = "e2";
        film.url = "http://h/2.mkv";
        film.contentType = ContentType::vod;
        M3uItem separator = news;
        separator.id = "e3";
        separator.url = "http://h/3.ts";
        separator.name = "## G ##";
        m_db->m3u()
            .replaceM3uCatalogue("m2", {news, film, separator},
                                 {Category{"g1", "G", 0, "m2", CategoryType::live, {}, {}}}, {}, {})
            .waitForFinished();
        // Nothing clears the cache by hand between the two loads; the second one must itself
        // replace the 13 Xtream channels.
        AppState::instance().setCurrentPlaylist(m3u);
        HomeState::setCurrentM3uRepository(std::make_shared<M3uRepository>(QString("m2"), m_db));
        runLoad();
        QCOMPARE(PlaylistContentState::liveCategories().size(), 1);
        QCOMPARE(PlaylistContentState::allLiveStreams().size(), 1);
        QCOMPARE(PlaylistContentState::allLiveStreams().first().url(), QString("http://h/1.ts"));
        AppState::instance().setCurrentPlaylist(xtreamPlaylist());
    }

    // The guide's filter: the live categories the home shows, plus a hidden one when it is the one shown.
    void guideCategories_data() {
        QTest::addColumn<QString>("keep");
        QTest::addColumn<QStringList>("expected");
        // l2 and l4 are listed although the home gives them no section: the guide goes by
        // category, not by what a preview contains.
        QTest::newRow("not hidden") << QString() << QStringList{"l1", "l2", "l4"};
        QTest::newRow("the shown hidden one") << QString("l3") << QStringList{"l1", "l2", "l3", "l4"};
    }
    void guideCategories() {
        QFETCH(QString, keep);
        QFETCH(QStringList, expected);
        HomeState::setCurrentXtreamRepository(
            std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, "x", m_db));
        // Follows the order QML uses: properties are set first, then componentComplete() is
        // called, so "keep" is known when the list is read.
        GuideCategories list;
        list.setProperty("keep", keep);
        list.componentComplete();
        QTRY_VERIFY_WITH_TIMEOUT(list.loaded(), 10000);
        QStringList ids;
        for (const QVariant &category : list.categories())
            ids << category.toMap().value("categoryId").toString();
        // Sorted to match the expected ids, so the order of the guide's list is not checked here.
        // The loop below checks that indexOf agrees with whatever order the list has.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, expected);
        for (qsizetype i = 0; i < list.categories().size(); ++i)
            QCOMPARE(list.indexOf(list.categories().at(i).toMap().value("categoryId").toString()), int(i));
    }

    // The category chosen last is kept per playlist for the session; a failed read lists none.
    void guideCategoryMemory() {
        // Stands in for the store. It has no co_await and so finishes at once, which is why
        // loaded() can be checked right after construction without waiting.
        const auto read = []() -> QCoro::Task<QList<Category>> {
            co_return QList<Category>{category("a", "A", CategoryType::live), category("b", "B", CategoryType::live),
                                      category("v", "V", CategoryType::vod)};
        };
        GuideCategories first(read, {});
        QVERIFY(first.loaded());
        QCOMPARE(first.categories().size(), 2); // films are no channels
        // Positions count the filtered list: "a" is 0, "b" is 1, and the film category "v" is not
        // found, giving -1.
        QCOMPARE(first.indexOf("b"), 1);
        QCOMPARE(first.indexOf("v"), -1);
        QCOMPARE(first.remembered(), QString());
        first.remember("b");
        // A fresh object gives the answer, so the memory must live outside the instance that
        // stored it.
        QCOMPARE(GuideCategories(read, {}).remembered(), QString("b"));
        // Has the same address and login as "x", so those cannot be what separates the two
        // memories.
        AppState::instance().setCurrentPlaylist(
            Playlist{"other", "O", PlaylistType::xtream, QString("http://h:1"), QString("u"), QString("p"), {}});
        QCOMPARE(GuideCategories(read, {}).remembered(), QString());
        AppState::instance().setCurrentPlaylist(xtreamPlaylist());
        QCOMPARE(GuideCategories(read, {}).remembered(), QString("b"));

        // The co_return is never reached, but it makes the lambda a coroutine. The exception is
        // therefore stored in the task and surfaces when the task is awaited, not at the call.
        GuideCategories failed([]() -> QCoro::Task<QList<Category>> {
            throw std::runtime_error("disk I/O error");
            co_return {};
        }, {});
        // A failed read still ends the loading state, leaving an empty list instead of an endless
        // wait.
        QVERIFY(failed.loaded());
        QVERIFY(failed.categories().isEmpty());

        // A channel's category, whichever kind of playlist it comes from.
        QCOMPARE(GuideCategories::categoryOf(QVariant::fromValue(
                     ContentItem("n1", "News 1", "", ContentType::liveStream, {.liveStream = live("n1", "N", "l1")}))),
                 QString("l1"));
        M3uItem entry;
        entry.id = "e1";
        entry.categoryId = "g7";
        QCOMPARE(GuideCategories::categoryOf(
                     QVariant::fromValue(ContentItem("e1", "E", "", ContentType::liveStream, {.m3uItem = entry}))),
                 QString("g7"));
        // The film does carry a category, "v1", yet the answer is empty because only channels have
        // a place in the guide.
        QCOMPARE(GuideCategories::categoryOf(QVariant::fromValue(
                     ContentItem("f1", "F", "", ContentType::vod, {.vodStream = film("f1", "F", "v1")}))),
                 QString());
    }

    // No test stores rows for playlist "m"; navigationRoutes uses the id only for an entry in
    // memory. The playlist must be current before the controller is built, since the constructor
    // takes no arguments.
    void emptyM3uPlaylist() {
        AppState::instance().setCurrentPlaylist(
            Playlist{"m", "M", PlaylistType::m3u, QString("http://l"), {}, {}, QDateTime::currentDateTime()});
        M3UHomeController controller;
        QTRY_VERIFY(!controller.isLoading());
        QCOMPARE(controller.items()->count(), 0);
        // An empty catalogue must still be published: a set but empty value says the load took
        // place, an unset one that there is no result.
        QVERIFY(HomeState::currentM3uItems().has_value());
        QVERIFY(HomeState::currentM3uRepository());
        AppState::instance().setCurrentPlaylist(xtreamPlaylist());
    }
};

// A QCoreApplication is enough, as no test opens a window. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
ORVINA_TEST_MAIN(QCoreApplication, TestHomeControllers)
#include "tst_homecontrollers.moc"
