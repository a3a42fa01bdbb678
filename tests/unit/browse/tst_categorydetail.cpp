/*
 * Checks CategoryDetailController from the outside, together with GenreText, ContentService and
 * ContentNavigation. The list tests hand the controller fixed items through loaded(), call a
 * filter, sort or search method and compare the names it then shows, so the order of the expected
 * names is part of each check. The store tests give it a reader over an IptvRepository instead, on
 * the one database that initTestCase opens for the whole class. Qt Test runs the functions in
 * declaration order, and failedLoadAndRetry counts on the two films that loadsThroughTheStore
 * inserted before it.
 */
#include "support/catalogue.h"
#include "browse/categorydetailcontroller.h"
#include "browse/contentnavigation.h"
#include "browse/contentservice.h"
#include "browse/genretext.h"
#include "core/appstate.h"
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

// The category page's controller: genres, the genre filter, the four sorts, the in-category search,
// loading through the store with its failure texts, and where its items open.
using namespace Qt::Literals::StringLiterals;

namespace {
// The id "x" has to agree with the playlistId that film() and series() set and with the id the
// repositories below are built with. The address and the credentials are placeholders.
Playlist xtreamPlaylist() {
    return Playlist{"x",          "X",          PlaylistType::xtream,        QString("http://h:1"),
                    QString("u"), QString("p"), QDateTime::currentDateTime()};
}
// The name doubles as the stream id, so films in one list need different names. The defaults
// describe a film about which the provider sent nothing: no genre, an empty rating, no store time.
// The field added is never set here; filmsByProviderAddedTime sets it itself.
VodStream film(const QString &name, std::optional<QString> genre = std::nullopt, const QString &rating = "",
               std::optional<QDateTime> createdAt = std::nullopt) {
    VodStream v;
    v.streamId = name;
    v.name = name;
    v.categoryId = "c";
    v.rating = rating;
    v.genre = std::move(genre);
    v.createdAt = std::move(createdAt);
    v.containerExtension = "mkv";
    v.playlistId = "x";
    return v;
}
// As with film(), the name is also the id. The release date has no default, so each caller says
// whether it is missing (std::nullopt), unreadable or a real date.
SeriesStream series(const QString &name, std::optional<QString> releaseDate,
                    std::optional<QString> rating = {}) {
    SeriesStream s;
    s.playlistId = "x";
    s.seriesId = name;
    s.name = name;
    s.categoryId = "c";
    s.releaseDate = std::move(releaseDate);
    s.rating = std::move(rating);
    return s;
}
// Keeps the order of the items, so comparing the result with a list checks both which items are
// shown and how they are sorted.
QStringList names(const QList<ContentItem> &items) {
    QStringList out;
    for (const ContentItem &item : items)
        out << item.name();
    return out;
}
// The id decides which rows a store read returns: "c" is what film() and series() set, while the
// store tests pass ids of their own. The second member stays empty, so the items a test sees come
// from the reader.
CategoryViewModel viewModel(CategoryType type, const QString &id = "c") {
    return {Category{id, "Category " + id, 0, "x", type, std::nullopt, std::nullopt}, {}};
}
// A controller over fixed items, loaded at once (the reader completes without suspending).
std::unique_ptr<CategoryDetailController> loaded(QList<ContentItem> items) {
    // The reader is a coroutine lambda, and its captured list lives in the lambda object, not in
    // the coroutine frame. That is enough here because it reaches co_return without suspending.
    // Callers depend on this too: they read genres() or displayItems() right after the call, with
    // no wait for the load.
    auto controller = std::make_unique<CategoryDetailController>(
        viewModel(CategoryType::vod),
        [items](CategoryViewModel) -> QCoro::Task<QList<ContentItem>> { co_return items; });
    return controller;
}
// The splitting rule as first written, the oracle of the scanner in GenreText::split.
QStringList splitByExpression(const QString &genre) {
    // One match takes a run of adjacent separators with the white space around it, so "Horror ;&
    // Sci-Fi" splits once. A space inside the run ends the match: "a, ,b" matches twice and leaves
    // an empty part between.
    static const QRegularExpression separators(QStringLiteral("\\s*[,/\\\\|&;\u060C]+\\s*"));
    QStringList parts;
    for (const QString &part : genre.split(separators)) {
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    }
    return parts;
}
} // namespace

// The playlist and the database are set up once for the class, not per test, so rows one function
// stores are there for the functions after it. Tests that use loaded() do not touch the store.
class TestCategoryDetail : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Opened by initTestCase and closed by cleanupTestCase. The file lies in m_dir, whose
    // destructor removes the directory, so the database has to be closed before this object goes
    // away.
    AppDatabase *m_db = nullptr;

private slots:
    void initTestCase() {
        // The controllers' texts as the Turkish interface shows them.
        testsupport::installCatalogue(QStringLiteral("tr"));
        AppState::instance().setCurrentPlaylist(xtreamPlaylist());
        m_db = new AppDatabase(m_dir.filePath("category.sqlite"));
    }
    void cleanupTestCase() { delete m_db; }

    void genres_data() {
        QTest::addColumn<QStringList>("genreTexts");
        QTest::addColumn<QStringList>("chips");
        // Genres that occur in several films appear once: Drama comes from the first two texts and
        // Action from the first and the third. The chips are sorted and do not follow the order of
        // the films.
        QTest::newRow("mixed separators") << QStringList{"Action, Drama", "Drama / Thriller", "Action|Comedy"}
                                          << QStringList{"Action", "Comedy", "Drama", "Thriller"};
        // Duplicates are removed by exact spelling, so both stay. Upper case leads because the
        // order is by code unit: D is 0x44 and d is 0x64.
        QTest::newRow("case kept apart, upper first")
            << QStringList{"drama", "Drama"} << QStringList{"Drama", "drama"};
        // By code unit the Arabic genres follow all Latin ones, and the one starting with U+0623
        // precedes the one starting with U+062F, which reverses their order in the text.
        QTest::newRow("arabic comma and runs")
            << QStringList{u"دراما، أكشن"_s, "Horror ;& Sci-Fi\\Crime"}
            << QStringList{"Crime", "Horror", "Sci-Fi", u"أكشن"_s, u"دراما"_s};
        QTest::newRow("blank and separator-only texts") << QStringList{"", "  ", " , / "} << QStringList{};
        // White space is cut at the ends of a part only, so the space in "science fiction" does
        // not split or shorten it.
        QTest::newRow("inner spaces kept")
            << QStringList{" science fiction ,  war "} << QStringList{"science fiction", "war"};
    }
    void genres() {
        QFETCH(QStringList, genreTexts);
        QFETCH(QStringList, chips);
        QList<ContentItem> items;
        // The size of the growing list numbers the films f0, f1 and so on, which keeps their ids
        // apart.
        for (const QString &text : genreTexts)
            items << ContentService::filmItems({film("f" + QString::number(items.size()), text)});
        items << ContentService::filmItems({film("no genre")}); // absent genre: skipped
        // The same chips are expected from the plain function and from the controller that has
        // loaded these items, so a difference between the two results points at the controller.
        QCOMPARE(GenreText::extractGenres(items), chips);
        const auto controller = loaded(items);
        QCOMPARE(controller->genres(), chips);
    }

    void splitMatchesExpression() {
        // The scanner against the regular expression on random texts over the interesting characters.
        const QString alphabet = u"ab ,/\\|&;\u060C\t\u00A0x"_s;
        // The global generator is seeded anew for each run, so every run tries other texts. With 7
        // separators and 3 kinds of space among the 13 characters, runs and blank parts are
        // frequent.
        auto *random = QRandomGenerator::global();
        for (int round = 0; round < 5000; ++round) {
            QString text;
            // The bound is exclusive: lengths run from 0 to 11, and the empty text is among the
            // cases.
            const int length = random->bounded(12);
            for (int i = 0; i < length; ++i)
                text += alphabet.at(random->bounded(alphabet.size()));
            QCOMPARE(GenreText::split(text), splitByExpression(text));
        }
    }

    void capitalize_data() {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("label");
        // Each word gets an upper-case first letter, and a word ends at a space only. That is why
        // "sci-fi" below keeps its second part small.
        QTest::newRow("words") << "science fiction"
                               << "Science Fiction";
        QTest::newRow("hyphen is inside a word") << "sci-fi"
                                                 << "Sci-fi";
        // Only the first letter is touched; the others are not lowered, so "dRAMA" becomes "DRAMA"
        // and not "Drama".
        QTest::newRow("rest unchanged") << "dRAMA"
                                        << "DRAMA";
        QTest::newRow("double space kept") << "war  story"
                                           << "War  Story";
        // The letter and its accent U+0301 are two code units here. The e is raised and the mark
        // is left behind it, so the length stays the same.
        QTest::newRow("combining mark stays on its letter") << u"e\u0301popee"_s << u"E\u0301popee"_s;
        QTest::newRow("non-latin without case") << u"دراما"_s << u"دراما"_s;
    }
    void capitalize() {
        QFETCH(QString, genre);
        QFETCH(QString, label);
        QCOMPARE(GenreText::capitalize(genre), label);
    }

    void genreFilterAndRatingSort() {
        const auto controller =
            loaded(ContentService::filmItems({film("A", "drama", "5"), film("B", "Comedy", "9"),
                                              film("C", "Drama, War", "7"), film("D", {}, "8")}));
        QCOMPARE(controller->bodyState(), QString("grid"));
        // Either chip of 'drama' / 'Drama' shows both items.
        controller->filterByGenre(QString("drama"));
        // C qualifies through one part of its text: "Drama, War" splits into Drama and War, and
        // the comparison ignores case. The result keeps the load order until a sort is chosen.
        QCOMPARE(names(controller->displayItems()), (QStringList{"A", "C"}));
        controller->filterByGenre(QString("Drama"));
        QCOMPARE(names(controller->displayItems()), (QStringList{"A", "C"}));
        // Sorting while a genre is chosen sorts the filtered grid and the whole category beneath it.
        controller->sortItems("rating");
        QCOMPARE(names(controller->displayItems()), (QStringList{"C", "A"}));
        controller->filterByGenre(QString());
        // A null string means no genre, the "All" chip. D has no genre and was in neither filtered
        // list, yet it takes its place by rating: 9, 8, 7, 5.
        QCOMPARE(names(controller->displayItems()), (QStringList{"B", "D", "C", "A"}));
        QVERIFY(!controller->selectedGenre());
        // An option not listed reorders nothing but still notifies.
        QSignalSpy changed(controller.get(), &CategoryDetailController::changed);
        // The spy is made after the earlier sorts, so the count of one belongs to this call alone.
        controller->sortItems("popularity");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(controller->sortOption(), QString("rating")); // the sheet still marks the rating
        QCOMPARE(names(controller->allItems()), (QStringList{"B", "D", "C", "A"}));
    }

    void sorts_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("ofSeries");
        QTest::addColumn<QStringList>("order");
        // Films: B '7,5' reads as 0 (no comma conversion), E 'abc' as 0, F missing as 0.
        QTest::newRow("films by rating") << "rating" << false << QStringList{"C", "A", "D", "B", "E", "F"};
        // In the rating row above, B, E and F all count as 0 and appear in the order they were
        // loaded, so the sort must be stable.
        QTest::newRow("films by name, code units")
            << "ascending" << false << QStringList{"A", "B", "C", "D", "E", "F"};
        QTest::newRow("films by name, reversed")
            << "descending" << false << QStringList{"F", "E", "D", "C", "B", "A"};
        // Films by the time they were stored; missing counts as the epoch.
        QTest::newRow("films by release")
            << "release_date" << false << QStringList{"D", "A", "C", "B", "E", "F"};
        // Series: missing and unreadable dates count as 1970 and come after every dated series.
        QTest::newRow("series by release")
            << "release_date" << true << QStringList{"s2", "s1", "s3", "s4", "s5"};
        // "x" for s4 and the missing rating of s5 both count as 0 and keep their load order behind
        // 9, 8.5 and 6.
        QTest::newRow("series by rating") << "rating" << true << QStringList{"s3", "s1", "s2", "s4", "s5"};
        QTest::newRow("series by name") << "ascending" << true << QStringList{"s1", "s2", "s3", "s4", "s5"};
    }
    void sorts() {
        QFETCH(QString, option);
        QFETCH(bool, ofSeries);
        QFETCH(QStringList, order);
        const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1'700'000'000);
        // Both lists are given out of order on purpose: no row of sorts_data expects the load
        // order, so a sort that did nothing would fail every row.
        const QList<ContentItem> items =
            ofSeries ? ContentService::seriesItems(
                           {series("s4", std::nullopt, "x"), series("s2", "2024-05-01", "6"),
                            series("s5", "not a date"), series("s1", "2023-01-01T10:00:00", "8.5"),
                            series("s3", "2001-09-09", "9")})
                     : ContentService::filmItems({film("D", {}, "6", t0.addDays(3)), film("B", {}, "7,5", t0),
                                                  film("A", {}, "8", t0.addDays(2)), film("E", {}, "abc"),
                                                  film("C", {}, "9.1", t0.addDays(1)), film("F")});
        const auto controller = loaded(items);
        controller->sortItems(option);
        // No genre and no search is active, so the whole category and the shown list must agree.
        QCOMPARE(names(controller->allItems()), order);
        QCOMPARE(names(controller->displayItems()), order);
    }

    // "Release Date" on films: when the provider added them, newest first; a film without that time
    // takes the time it was stored (the same moment for a whole catalogue).
    void filmsByProviderAddedTime_data() {
        QTest::addColumn<QList<qint64>>("added"); // per film A..E, seconds; 0: not sent
        QTest::addColumn<QStringList>("order");
        const qint64 stored = 1'750'000'000; // the store time of every film here
        QTest::newRow("all sent")
            << QList<qint64>{1'400'000'000, 1'690'000'000, 1'300'000'000, 1'500'000'000, 1'200'000'000}
            << QStringList{"B", "D", "A", "C", "E"};
        // B has no time of its own and is treated as added at 1'750'000'000, later than the
        // others, so it still comes first.
        QTest::newRow("one missing takes the store time")
            << QList<qint64>{1'400'000'000, 0, 1'300'000'000, 1'500'000'000, 1'200'000'000}
            << QStringList{"B", "D", "A", "C", "E"};
        // A lies ten seconds after the store time and leads. B and D both fall back to the store
        // time, and this tie keeps their load order.
        QTest::newRow("newer than the store time")
            << QList<qint64>{stored + 10, 0, 1'300'000'000, 0, 1'200'000'000} << QStringList{"A", "B", "D", "C", "E"};
    }
    void filmsByProviderAddedTime() {
        QFETCH(QList<qint64>, added);
        QFETCH(QStringList, order);
        QList<VodStream> films;
        const QStringList names{"A", "B", "C", "D", "E"};
        for (qsizetype i = 0; i < names.size(); ++i) {
            // The store time must be the same number as "stored" in the data function; the third
            // row is built relative to it.
            VodStream v = film(names.at(i), {}, "", QDateTime::fromSecsSinceEpoch(1'750'000'000));
            if (added.at(i))
                v.added = QDateTime::fromSecsSinceEpoch(added.at(i));
            films << v;
        }
        const auto controller = loaded(ContentService::filmItems(films));
        controller->sortItems("release_date");
        // The local list of film names hides the helper of the same name, so the helper is called
        // with the global qualifier.
        QCOMPARE(::names(controller->allItems()), order);
    }

    void search() {
        const auto controller =
            loaded(ContentService::filmItems({film("The Matrix", "Action"), film("matrix reloaded", "Action"),
                                              film("Amélie", "Comedy"), film("Heat"),
                                              film("Matrix Comedy", "Comedy; Action")}));
        controller->startSearch();
        // Opening the search shows the empty state until a character is typed; spaces keep it empty.
        QCOMPARE(controller->bodyState(), QString("empty"));
        controller->searchContent("   ");
        QCOMPARE(controller->bodyState(), QString("empty"));
        // Trimmed, case-insensitive, beyond ASCII too.
        controller->searchContent("  MATRIX ");
        QCOMPARE(names(controller->displayItems()), (QStringList{"The Matrix", "matrix reloaded", "Matrix Comedy"}));
        controller->searchContent(u"AMÉ"_s);
        QCOMPARE(names(controller->displayItems()), (QStringList{u"Amélie"_s}));
        // A chip chosen during the search narrows the results at once, and "All" widens them again.
        controller->searchContent("matrix");
        controller->filterByGenre(QString("comedy"));
        QCOMPARE(names(controller->displayItems()), (QStringList{"Matrix Comedy"}));
        controller->filterByGenre(QString());
        // The search text outlives the genre change: the three matches for "matrix" return without
        // searchContent being called again.
        QCOMPARE(controller->displayItems().size(), 3);
        // A sort while searching reorders the results, and the category beneath them, and is kept.
        controller->sortItems("descending");
        QCOMPARE(controller->sortOption(), QString("descending"));
        // Descending by code unit puts the lower-case m (0x6D) before T (0x54) and M (0x4D), so
        // "matrix reloaded" leads although the other two start with capitals.
        QCOMPARE(names(controller->displayItems()), (QStringList{"matrix reloaded", "The Matrix", "Matrix Comedy"}));
        // Leaving the search shows the genre-filtered list again, in the chosen order.
        controller->filterByGenre(QString("Action"));
        QCOMPARE(names(controller->displayItems()), (QStringList{"matrix reloaded", "The Matrix", "Matrix Comedy"}));
        controller->stopSearch();
        QVERIFY(controller->searchResults().isEmpty());
        QCOMPARE(names(controller->displayItems()), (QStringList{"matrix reloaded", "The Matrix", "Matrix Comedy"}));
        controller->filterByGenre(QString());
        // The sort made during the search also reached films that were not among its results: Heat
        // and Amélie follow in descending order.
        QCOMPARE(names(controller->displayItems()),
                 (QStringList{"matrix reloaded", "The Matrix", "Matrix Comedy", "Heat", u"Amélie"_s}));
        // A chip chosen before the search applies to it as well.
        controller->filterByGenre(QString("Comedy"));
        controller->startSearch();
        controller->searchContent("a");
        // The name and the genre must both match. Heat and The Matrix contain an "a" too, but Heat
        // has no genre and The Matrix is Action only.
        QCOMPARE(names(controller->displayItems()), (QStringList{"Matrix Comedy", u"Amélie"_s}));
    }

    void loadsThroughTheStore_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("categoryId");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("films") << int(CategoryType::vod) << "v" << QStringList{"Film 1", "Film 2"};
        QTest::newRow("series") << int(CategoryType::series) << "s" << QStringList{"Show"};
        QTest::newRow("live, separators dropped")
            << int(CategoryType::live) << "l" << QStringList{"One", "Two"};
        QTest::newRow("empty category") << int(CategoryType::vod) << "none" << QStringList{};
    }
    void loadsThroughTheStore() {
        QFETCH(int, type);
        QFETCH(QString, categoryId);
        QFETCH(QStringList, shown);
        // Qt Test calls this function once for each of the four rows, and the database is shared,
        // so the inserts must happen only once.
        static bool filled = false;
        if (!filled) {
            filled = true;
            VodStream f1 = film("Film 1"), f2 = film("Film 2");
            // film() and series() put their items into category "c"; ids of their own let each row
            // read just its kind.
            f1.categoryId = f2.categoryId = "v";
            SeriesStream show = series("Show", "2020-01-01");
            show.categoryId = "s";
            // Each insert is waited for, so the rows are in the database before a controller
            // starts to read.
            m_db->catalogue().insertVodStreams({f1, f2}).waitForFinished();
            m_db->catalogue().insertSeriesStreams({show}).waitForFinished();
            m_db->catalogue()
                .insertLiveStreams({LiveStream{"1", "One", "", "l", "", "x"},
                                    LiveStream{"2", " ## SPORT ##", "", "l", "", "x"},
                                    LiveStream{"3", "Two", "", "l", "", "x"}})
                .waitForFinished();
        }
        // The provider address points at the local machine, where this test starts no server, so
        // the expected items have to come from the rows inserted above.
        auto repository =
            std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, "x", m_db);
        CategoryDetailController controller(
            viewModel(CategoryType(type), categoryId), [repository](CategoryViewModel category) {
                return ContentService::fetchContentByCategory(category, repository);
            });
        // Store reads can finish before they are awaited, so the load may already be complete here.
        QTRY_VERIFY(!controller.isLoading());
        QVERIFY(!controller.hasError());
        QCOMPARE(names(controller.displayItems()), shown);
        QCOMPARE(controller.bodyState(), shown.isEmpty() ? QString("empty") : QString("grid"));
    }

    void failedLoadAndRetry() {
        const auto store =
            std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, "x", m_db);
        // The outer pointer is shared by the test and the reader. Replacing the inner one changes
        // which repository the next load uses, without building a new controller.
        auto repository = std::make_shared<std::shared_ptr<IptvRepository>>(store);
        CategoryDetailController controller(
            viewModel(CategoryType::vod, "v"), [repository](CategoryViewModel category) {
                return ContentService::fetchContentByCategory(category, *repository);
            });
        QTRY_VERIFY(!controller.isLoading());
        // These are the two films of category "v" that loadsThroughTheStore inserted; this
        // function stores nothing itself.
        QCOMPARE(controller.allItems().size(), 2);
        // No Xtream playlist open: the kind's reader fails.
        *repository = nullptr;
        controller.loadContent();
        QTRY_VERIFY(!controller.isLoading());
        // The error decides what the body shows, even though items from the earlier load are still
        // held.
        QCOMPARE(controller.bodyState(), QString("error"));
        // The message is built in three layers: the page's text, the text for films, and the
        // untranslated cause.
        QCOMPARE(*controller.errorMessage(),
                 u"İçerik yüklenirken hata oluştu: Filmler yüklenirken hata: no Xtream playlist is open"_s);
        QCOMPARE(controller.allItems().size(), 2); // kept from the earlier load
        *repository = store;
        controller.retry();
        QTRY_COMPARE(controller.bodyState(), QString("grid"));
        QVERIFY(!controller.hasError());
    }

    void opensItems() {
        const auto controller = loaded(ContentService::filmItems({film("B"), film("A")}));
        controller->sortItems("ascending");
        // A film opens its page, which asks for playback with the queue it lists itself.
        const QVariantMap decision = controller->openItem(1);
        QCOMPARE(decision.value("route").toString(), QString("movie"));
        QCOMPARE(decision.value("item").value<ContentItem>().name(), QString("B"));
        QVERIFY(!decision.contains("request"));
        // Two items are listed, so 2 is the first index past the end; it yields an empty decision.
        QVERIFY(controller->openItem(2).isEmpty());
    }

    void m3uItemsOpenThePlayer_data() {
        QTest::addColumn<int>("contentType");
        QTest::addColumn<bool>("hasGroup");
        QTest::addColumn<int>("route");
        using R = ContentNavigation::Route;
        // For films the group decides between the film page and the plain player. A live entry
        // goes to the live player even with a group, and a series entry goes to the plain player
        // despite having one.
        QTest::newRow("series favourite with group") << int(ContentType::series) << true << int(R::m3uPlayer);
        QTest::newRow("film without group") << int(ContentType::vod) << false << int(R::m3uPlayer);
        QTest::newRow("film with group") << int(ContentType::vod) << true << int(R::movie);
        QTest::newRow("live with group") << int(ContentType::liveStream) << true << int(R::liveStream);
    }
    void m3uItemsOpenThePlayer() {
        QFETCH(int, contentType);
        QFETCH(bool, hasGroup);
        QFETCH(int, route);
        M3uItem entry;
        entry.id = "entry-id";
        entry.playlistId = "x";
        entry.url = "http://h/stream.mkv";
        entry.name = "Entry";
        entry.contentType = ContentType(contentType);
        if (hasGroup)
            entry.groupTitle = "Group";
        // A favourite keeps the address as its identifier; the player gets the entry's own.
        const ContentItem favourite(entry.url, "Entry", "", ContentType(contentType), {.m3uItem = entry});
        const auto decision = ContentNavigation::navigateByContentType(favourite, true);
        QCOMPARE(int(decision.route), route);
        if (route == int(ContentNavigation::Route::m3uPlayer)) {
            // The favourite was built with the address as its id, so this proves the item was
            // replaced on the way to the player while its content type was kept.
            QCOMPARE(decision.item.id(), entry.id);
            QCOMPARE(int(decision.item.contentType()), contentType);
        }
    }
};

// The class is declared in a source file, so the moc output with its meta-object code has to be
// included after it, below.
ORVINA_TEST_MAIN(QCoreApplication, TestCategoryDetail)
#include "tst_categorydetail.moc"
