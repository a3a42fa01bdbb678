/*
 * Drives an M3U catalogue from parsed entries through M3uController into a real SQLite store and
 * reads it back, so what is checked is the stored rows as well as the controller's own lists. Each
 * test starts on a new database holding one playlist, "p1", and the controllers and repositories
 * in a test share that database through a raw pointer. The refresh tests add the step before: a
 * new list is read from a file or a local canned server, earlier identifiers are carried over, and
 * the result goes to a controller. Failure tests first load a good catalogue, then compare the
 * store with it after the failed attempt.
 */
#include "support/catalogue.h"
#include "support/cannedserver.h"
#include "core/appstate.h"
#include "m3u/m3ucontroller.h"
#include "m3u/m3uparser.h"
#include "m3u/m3urefresh.h"
#include "m3u/m3urepository.h"
#include "prefs/userpreferences.h"
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <qcorotask.h>

namespace {

// The path is fixed at build time from the source directory, so the tests run from any working
// directory. The tests rely on the file's six entries by position: 0, 1 and 5 are live, 2 is a
// film, 3 and 4 are two episodes of one series.
const QString kFixture = QStringLiteral(ORVINA_SOURCE_DIR "/tests/fixtures/m3u/mixed.m3u");

// The creation time is constant, so two calls with the same arguments give equal playlists;
// startOpensThePlaylistOnlyOnSuccess compares against a second call. The default address is a
// local path, which a refresh without a chosen file does not read.
Playlist m3uPlaylist(const QString &id, const QString &url = QStringLiteral("/home/user/list.m3u")) {
    Playlist p;
    p.id = id;
    p.name = QStringLiteral("List ") + id;
    p.type = PlaylistType::m3u;
    p.url = url;
    p.createdAt = QDateTime::fromSecsSinceEpoch(1700000000);
    return p;
}

M3uItem entry(const QString &url, const std::optional<QString> &name,
              const std::optional<QString> &group = {}, const QString &playlistId = QStringLiteral("p1")) {
    // The counter runs on through the whole process, so no two entries made here share an
    // identifier, even across lists and tests. The store refuses duplicates, and
    // identifierCarryOver needs old and new identifiers to differ.
    static int counter = 0;
    M3uItem item;
    item.id = QStringLiteral("id-%1").arg(++counter);
    item.playlistId = playlistId;
    item.url = url;
    item.contentType = M3uParser::contentTypeOf(url);
    item.name = name;
    item.groupTitle = group;
    return item;
}

// Runs an event loop until the coroutine ends, so network replies and signals are still delivered
// while the test waits. The task is moved because it cannot be copied.
template <typename T> T await(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}
// Blocks the thread without running its event loop, so it suits only futures that are completed
// elsewhere. The compile-time branch lets writes that return nothing use the same helper.
template <typename T> T await(QFuture<T> future) {
    future.waitForFinished();
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

// Joins name and kind as in "Mixed/vod", since one group name can occur under two kinds. List
// order is kept, so a comparison also checks the sorting.
QStringList names(const QList<Category> &categories) {
    QStringList out;
    for (const Category &c : categories)
        out << c.categoryName + QLatin1Char('/') + categoryTypeToString(c.type);
    return out;
}

// Keeps the order of the items, so comparing two results checks position as well as identity.
QStringList ids(const QList<M3uItem> &items) {
    QStringList out;
    for (const M3uItem &item : items)
        out << item.id;
    return out;
}

} // namespace

// The database is declared after the directory that holds its file and is therefore destroyed
// first, so the file is closed before the directory is removed.
class TestM3uController : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<AppDatabase> m_db;
    // Gives each database its own file name. It must keep counting between tests, because the
    // directory is shared and a reused name would bring back the previous test's rows.
    int m_counter = 0;

    // Loads items as the loader does and returns whether all steps succeeded.
    bool load(M3uController &controller) { return await(controller.loadAllData()); }

    // Reads the file anew on each call, so a test may change the returned entries without touching
    // another list. The playlist identifier is written into every entry.
    QList<M3uItem> fixtureItems(const QString &playlistId = QStringLiteral("p1")) {
        return M3uParser::readFile(playlistId, kFixture);
    }

private slots:
    // The controllers' texts as the Turkish interface shows them.
    void initTestCase() { testsupport::installCatalogue(QStringLiteral("tr")); }

    // Qt Test calls this before every test function and before every data row, so rows never see
    // each other's catalogue. Only "p1" gets a playlist row; tests that use "p2" work without one.
    void init() {
        m_db = std::make_unique<AppDatabase>(m_dir.filePath(QStringLiteral("db%1.sqlite").arg(m_counter++)));
        await(m_db->playlists().insertPlaylist(m3uPlaylist(QStringLiteral("p1"))));
    }

    // The controllers and repositories are locals of the tests, so those pointing into the
    // database are gone by the time it is closed here.
    void cleanup() { m_db.reset(); }

    // Follows the fixture through a whole load: steps reported, categories, entries, series and
    // episodes, each compared between the controller and the store.
    void buildsAndStoresTheCatalogue() {
        const QList<M3uItem> parsed = fixtureItems();
        M3uController controller(m3uPlaylist(QStringLiteral("p1")), parsed, m_db.get());
        // The spy has to exist before the load starts, as the step changes are emitted while it
        // runs.
        QSignalSpy steps(&controller, &M3uController::currentStepChanged);
        QVERIFY(load(controller));
        QCOMPARE(steps.count(), 5);
        QCOMPARE(controller.currentStep(), ProgressStep::series);
        QVERIFY(!controller.error() && !controller.errorKey());

        QCOMPARE(names(controller.categories()),
                 QStringList({"Haber/live", "Spor/live", "Bilim Kurgu/vod", "Diziler/series"}));
        const QList<Category> stored = await(m_db->playlists().getCategoriesByPlaylist(QStringLiteral("p1")));
        QCOMPARE(stored, controller.categories());
        QSet<QString> categoryIds;
        for (const Category &c : stored) {
            QCOMPARE(c.parentId, 0);
            // Every category gets a random identifier on each load, so no test can expect a fixed
            // value; only the UUID version and, through the set, the distinctness are checked.
            QCOMPARE(QUuid::fromString(c.categoryId).version(), QUuid::Random);
            categoryIds.insert(c.categoryId);
        }
        QCOMPARE(categoryIds.size(), 4);

        // Entries are stored per kind (live, films, series) with the category of their kind.
        const QList<M3uItem> items = await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1")));
        // Positions in the store differ from those in the file: the live entries 0, 1 and 5 come
        // first, then film 2, then episodes 3 and 4. The checks below use store positions, so
        // items[2] is parsed[5], the second channel of "Haber".
        QCOMPARE(ids(items), QStringList({parsed[0].id, parsed[1].id, parsed[5].id, parsed[2].id,
                                          parsed[3].id, parsed[4].id}));
        const QString haber = stored[0].categoryId;
        QCOMPARE(items[0].categoryId, haber);
        QCOMPARE(items[2].categoryId, haber);
        QCOMPARE(items[1].categoryId, stored[1].categoryId);
        QCOMPARE(items[3].categoryId, stored[2].categoryId);
        QCOMPARE(items[4].categoryId, stored[3].categoryId);
        // The category is the one field a load adds, so it is set on a copy of the parsed entry
        // before comparing all fields at once.
        M3uItem expected = parsed[1];
        expected.categoryId = stored[1].categoryId;
        QCOMPARE(items[1], expected); // every parsed field survives the store

        QCOMPARE(controller.series().size(), 1);
        const M3uSerie serie = controller.series().first();
        QCOMPARE(serie.name, QStringLiteral("Dark"));
        QCOMPARE(serie.categoryId, stored[3].categoryId);
        QCOMPARE(await(m_db->m3u().getM3uSeriesByCategoryId(QStringLiteral("p1"), stored[3].categoryId)),
                 controller.series());
        const QList<M3uEpisode> episodes =
            await(m_db->m3u().getM3uEpisodesBySeriesId(QStringLiteral("p1"), serie.seriesId));
        QCOMPARE(episodes.size(), 2);
        QCOMPARE(episodes[1].seasonNumber, 1);
        QCOMPARE(episodes[1].episodeNumber, 2);
        QCOMPARE(episodes[1].name, QStringLiteral("Dark S01 E02"));
        QCOMPARE(episodes[1].url, QStringLiteral("http://vod.example/series/dark/s01e02.mkv"));
        QVERIFY(!episodes[1].categoryId && !episodes[1].cover);
    }

    // Upper case sorts before lower case and "Ä" after both, because code units are compared and
    // no language's alphabet: A is 0x41, a is 0x61, b is 0x62 and Ä is 0xC4. Within one name, live
    // (0) precedes film (1).
    void groupsSortByCodeUnitsThenKind() {
        const QList<M3uItem> items{
            entry(QStringLiteral("http://h/1"), QStringLiteral("1"), QStringLiteral("b")),
            entry(QStringLiteral("http://h/movie/2"), QStringLiteral("2"), QStringLiteral("A")),
            entry(QStringLiteral("http://h/3"), QStringLiteral("3"), QStringLiteral("A")),
            entry(QStringLiteral("http://h/4"), QStringLiteral("4"), QStringLiteral("a")),
            entry(QStringLiteral("http://h/5"), QStringLiteral("5"), QStringLiteral("b")),
            entry(QStringLiteral("http://h/6"), QStringLiteral("6"), QStringLiteral("Ä"))};
        M3uController controller(m3uPlaylist(QStringLiteral("p1")), items, m_db.get());
        QVERIFY(load(controller));
        QStringList keys;
        // A group holds positions in the controller's item list instead of entries. "b/0:0,4"
        // means that the live group b consists of the first and the fifth entry, in list order.
        for (const auto &[key, positions] : controller.groupedChannels()) {
            QStringList members;
            for (qsizetype p : positions)
                members << QString::number(p);
            keys << key.name + QLatin1Char('/') + QString::number(int(key.contentType)) + QLatin1Char(':') +
                        members.join(QLatin1Char(','));
        }
        QCOMPARE(keys, QStringList({"A/0:2", "A/1:1", "a/0:3", "b/0:0,4", "Ä/0:5"}));
        // Categories are ordered by kind first and by name within a kind, unlike the groups above:
        // "A/1" is the second group, yet "A/vod" is the last category.
        QCOMPARE(names(controller.categories()),
                 QStringList({"A/live", "a/live", "b/live", "Ä/live", "A/vod"}));
    }

    void oneGroupOfTwoKindsGivesTwoCategories() {
        // The last two entries differ only in their group: one has none, the other has an empty
        // text. Both must end up without a category, so neither may create one with an empty name.
        // "Movie" with a capital still counts as a film address.
        const QList<M3uItem> items{
            entry(QStringLiteral("http://h/live/1"), QStringLiteral("L"), QStringLiteral("Mixed")),
            entry(QStringLiteral("http://h/Movie/2"), QStringLiteral("M"), QStringLiteral("Mixed")),
            entry(QStringLiteral("http://h/3"), QStringLiteral("No group")),
            entry(QStringLiteral("http://h/4"), QStringLiteral("Empty group"), QString(""))};
        M3uController controller(m3uPlaylist(QStringLiteral("p1")), items, m_db.get());
        QVERIFY(load(controller));
        QCOMPARE(names(controller.categories()), QStringList({"Mixed/live", "Mixed/vod"}));
        const QString live = controller.categories()[0].categoryId;
        const QString vod = controller.categories()[1].categoryId;
        QVERIFY(live != vod);
        // A lookup needs the exact name and the kind together. A known name under an unused kind,
        // another letter case and a missing name all give no result, not a near match.
        QCOMPARE(controller.findCategoryId(QStringLiteral("Mixed"), CategoryType::live), live);
        QCOMPARE(controller.findCategoryId(QStringLiteral("Mixed"), CategoryType::vod), vod);
        QCOMPARE(controller.findCategoryId(QStringLiteral("Mixed"), CategoryType::series), std::nullopt);
        QCOMPARE(controller.findCategoryId(QStringLiteral("mixed"), CategoryType::live), std::nullopt);
        QCOMPARE(controller.findCategoryId(std::nullopt, CategoryType::live), std::nullopt);
        QCOMPARE(controller.liveChannels()[0].categoryId, live);
        QCOMPARE(controller.movies()[0].categoryId, vod);
        QCOMPARE(controller.liveChannels()[1].categoryId, std::nullopt);
        QCOMPARE(controller.liveChannels()[2].categoryId, std::nullopt);
        const QList<M3uItem> stored = await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1")));
        QCOMPARE(stored.size(), 4);
        // The store lists live entries first, so position 2 is the one whose group is an empty
        // text; it is stored with no category instead of an empty one.
        QCOMPARE(stored[2].categoryId, std::nullopt);
    }

    void seriesAndEpisodes() {
        // Entries 1 and 4 name the same episode in different groups, entry 3 differs from them
        // only in letter case, entry 2 uses the long spelling of season and episode, and entry 5
        // has no numbering. Together they cover merging, splitting and falling through.
        const QList<M3uItem> items{
            entry(QStringLiteral("http://h/series/1"), QStringLiteral("Show S01 E01"), QStringLiteral("X")),
            entry(QStringLiteral("http://h/series/2"), QStringLiteral("Other Season 2 Episode 3"),
                  QStringLiteral("Y")),
            entry(QStringLiteral("http://h/series/3"), QStringLiteral("show S01 E02"), QStringLiteral("Y")),
            entry(QStringLiteral("http://h/series/4"), QStringLiteral("Show S01 E01"), QStringLiteral("Y")),
            entry(QStringLiteral("http://h/series/5"), QStringLiteral("Not an episode"),
                  QStringLiteral("Y"))};
        M3uController controller(m3uPlaylist(QStringLiteral("p1")), items, m_db.get());
        QVERIFY(load(controller));
        QCOMPARE(names(controller.categories()), QStringList({"X/series", "Y/series"}));
        const QString x = controller.categories()[0].categoryId;
        const QString y = controller.categories()[1].categoryId;
        QStringList series;
        // A category that is neither X nor Y shows up as "?", so a wrong assignment is readable in
        // the failure message.
        for (const M3uSerie &s : controller.series())
            series << s.name + QLatin1Char('@') + (s.categoryId == x ? "X" : s.categoryId == y ? "Y" : "?");
        // Titles are exact texts in order of first appearance; a series takes its first episode's category.
        QCOMPARE(series, QStringList({"Show@X", "Other@Y", "show@Y"}));

        const QString showId = controller.series()[0].seriesId;
        const QList<M3uEpisode> episodes =
            await(m_db->m3u().getM3uEpisodesBySeriesId(QStringLiteral("p1"), showId));
        // Replacing an episode does not move its series: "Show" keeps category X from entry 1,
        // although the episode that remains came from entry 4 in group Y.
        QCOMPARE(episodes.size(), 1); // the later S01 E01 replaced the earlier one
        QCOMPARE(episodes[0].url, QStringLiteral("http://h/series/4"));
        const QList<M3uEpisode> other = await(
            m_db->m3u().getM3uEpisodesBySeriesId(QStringLiteral("p1"), controller.series()[1].seriesId));
        QCOMPARE(other.size(), 1);
        QCOMPARE(other[0].seasonNumber, 2);
        QCOMPARE(other[0].episodeNumber, 3);
        // The unrecognised entry stays an entry of kind series, with its category.
        const auto plain =
            await(m_db->m3u().getM3uItemsByUrlAndPlaylist(QStringLiteral("p1"), "http://h/series/5"));
        QVERIFY(plain);
        QCOMPARE(plain->contentType, ContentType::series);
        QCOMPARE(plain->categoryId, y);
    }

    // A provider may answer with nothing at all. The load must then stop before it replaces
    // anything, so a good catalogue is stored first and compared with the store afterwards.
    void emptyListFailsAndKeepsTheStoredCatalogue() {
        M3uController first(m3uPlaylist(QStringLiteral("p1")), fixtureItems(), m_db.get());
        QVERIFY(load(first));
        const QList<M3uItem> before = await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1")));

        M3uController controller(m3uPlaylist(QStringLiteral("p1")), QList<M3uItem>{}, m_db.get());
        QSignalSpy errors(&controller, &M3uController::errorChanged);
        QVERIFY(!load(controller));
        QCOMPARE(controller.errorKey(), QStringLiteral("preparing_m3u_exception_empty"));
        QCOMPARE(controller.error(), QStringLiteral("preparing_m3u_exception_empty"));
        // The step never moves on, which shows that the list is refused before any category is
        // built.
        QCOMPARE(controller.currentStep(), ProgressStep::userInfo);
        QVERIFY(errors.count() >= 1);
        QVERIFY(!controller.m3uItems());
        QVERIFY(!await(controller.loadCategories())); // nothing to build from
        QCOMPARE(await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1"))), before);
        QCOMPARE(await(m_db->playlists().getCategoriesByPlaylist(QStringLiteral("p1"))), first.categories());
    }

    // A load that fails while writing must leave no trace, even though its categories and series
    // were valid.
    void failedWriteKeepsTheStoredCatalogue() {
        M3uController first(m3uPlaylist(QStringLiteral("p1")), fixtureItems(), m_db.get());
        QVERIFY(load(first));
        const QList<M3uItem> before = await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1")));

        QList<M3uItem> clashing = fixtureItems();
        clashing[1].id = clashing[0].id; // the store refuses two entries with one identifier
        M3uController controller(m3uPlaylist(QStringLiteral("p1")), clashing, m_db.get());
        QVERIFY(!load(controller));
        QCOMPARE(controller.errorKey(), QStringLiteral("preparing_series_exception_2"));
        QVERIFY(controller.error() && !controller.error()->isEmpty());
        QCOMPARE(await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1"))), before);
        // Categories get new identifiers on every load, so equality with those of the first
        // controller proves that the old rows are still there and were not rewritten with the same
        // names.
        QCOMPARE(await(m_db->playlists().getCategoriesByPlaylist(QStringLiteral("p1"))), first.categories());
        QCOMPARE(await(m_db->m3u().getM3uEpisodesBySeriesId(QStringLiteral("p1"), first.series()[0].seriesId))
                     .size(),
                 2);
    }

    // The loader given the reader's compact entries stores exactly what it stores for their records,
    // identifiers carried over in any text form included; a write that fails keeps what was stored.
    void compactEntriesStoreAsRecordsDo() {
        M3uEntries entries = M3uParser::readFileEntries(QStringLiteral("p1"), kFixture);
        QCOMPARE(entries.size(), 6);
        // Three forms are set: text that is no UUID, a UUID in capitals and a UUID in the usual
        // lower-case form. Each must come back letter for letter, because other stored data refers
        // to entries by this text. Entries 1, 4 and 5 keep what the reader gave them.
        entries.setId(0, QStringLiteral("id-from-an-older-list"));
        entries.setId(2, QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3")); // capitals stay as they are
        const QString canonical = QUuid::createUuid().toString(QUuid::WithoutBraces);
        entries.setId(3, canonical);
        QCOMPARE(entries.id(0), QStringLiteral("id-from-an-older-list"));
        QCOMPARE(entries.at(2).id, QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-8E9FA0B1C2D3"));
        QCOMPARE(entries.at(3).id, canonical);

        // Category identifiers are new on every load: compare entries by their category's name.
        auto byCategoryName = [this](QList<M3uItem> items) {
            const QList<Category> categories =
                await(m_db->playlists().getCategoriesByPlaylist(QStringLiteral("p1")));
            for (M3uItem &item : items)
                for (const Category &category : categories)
                    if (item.categoryId == category.categoryId)
                        item.categoryId =
                            category.categoryName + QLatin1Char('/') + categoryTypeToString(category.type);
            return items;
        };
        M3uController records(m3uPlaylist(QStringLiteral("p1")), entries.toList(), m_db.get());
        QVERIFY(load(records));
        const QList<M3uItem> expected =
            byCategoryName(await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1"))));
        QCOMPARE(expected.size(), 6);
        // Guards the comparison that follows: if no entry had a category, both sides would be
        // equal without proving anything about categories.
        QVERIFY(expected[0].categoryId && expected[5].categoryId);

        M3uController compact(m3uPlaylist(QStringLiteral("p1")), entries, m_db.get());
        QSignalSpy steps(&compact, &M3uController::currentStepChanged);
        QVERIFY(load(compact));
        QCOMPARE(steps.count(), 5);
        const QList<M3uItem> stored = await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1")));
        QCOMPARE(byCategoryName(stored), expected);
        // The controller's own view has the store's order and its category identifiers, so a
        // caller can use it without reading the database again.
        QCOMPARE(compact.storedItems(), stored);
        QCOMPARE(compact.liveChannels().size() + compact.movies().size() + compact.seriesItems().size(), 6);
        QCOMPARE(names(compact.categories()), names(records.categories()));
        QCOMPARE(compact.series().size(), 1);
        QCOMPARE(
            await(m_db->m3u().getM3uEpisodesBySeriesId(QStringLiteral("p1"), compact.series()[0].seriesId))
                .size(),
            2);

        // Entry 5 takes over the identifier of entry 1, the compact counterpart of the clash in
        // failedWriteKeepsTheStoredCatalogue. What was stored was read before this change, so it
        // still describes the good load.
        entries.setId(5, entries.id(1)); // the store refuses two entries with one identifier
        M3uController clashing(m3uPlaylist(QStringLiteral("p1")), entries, m_db.get());
        QVERIFY(!load(clashing));
        QCOMPARE(clashing.errorKey(), QStringLiteral("preparing_series_exception_2"));
        QCOMPARE(await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1"))), stored);
        QCOMPARE(await(m_db->playlists().getCategoriesByPlaylist(QStringLiteral("p1"))),
                 compact.categories());
    }

    // A load replaces all rows of its own playlist and no others: after three loads "p1" has 6
    // entries, not 18, and loading "p2" leaves those 6 in place.
    void reloadingReplacesInsteadOfAccumulating() {
        for (int i = 0; i < 3; ++i) {
            M3uController controller(m3uPlaylist(QStringLiteral("p1")), fixtureItems(), m_db.get());
            QVERIFY(load(controller));
        }
        M3uController other(m3uPlaylist(QStringLiteral("p2")), fixtureItems(QStringLiteral("p2")),
                            m_db.get());
        QVERIFY(load(other));
        QCOMPARE(await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1"))).size(), 6);
        const QList<Category> categories =
            await(m_db->playlists().getCategoriesByPlaylist(QStringLiteral("p1")));
        QCOMPARE(categories.size(), 4);
        QCOMPARE(await(m_db->m3u().getM3uSeriesByCategoryId(QStringLiteral("p1"), categories[3].categoryId))
                     .size(),
                 1);
        QCOMPARE(await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p2"))).size(), 6);
    }

    void startOpensThePlaylistOnlyOnSuccess() {
        // The last playlist and the current playlist are process-wide, so both get a known value
        // first; without it a leftover "p1" from elsewhere could hide a failure to set them.
        UserPreferences::setLastPlaylist(QStringLiteral("before"));
        AppState::instance().setCurrentPlaylist(m3uPlaylist(QStringLiteral("before")));
        {
            M3uController failing(m3uPlaylist(QStringLiteral("p1")), QList<M3uItem>{}, m_db.get());
            QSignalSpy finished(&failing, &M3uController::loadFinished);
            // start() reports its result through loadFinished, whose argument tells success. The
            // spy is attached before the call and the test then waits with the event loop running.
            failing.start();
            QTRY_COMPARE(finished.count(), 1);
            QCOMPARE(finished.first().first().toBool(), false);
            QCOMPARE(UserPreferences::getLastPlaylist(), QStringLiteral("before"));
            QCOMPARE(AppState::instance().currentPlaylistId(), QStringLiteral("before"));
        }
        M3uController controller(m3uPlaylist(QStringLiteral("p1")), fixtureItems(), m_db.get());
        QSignalSpy finished(&controller, &M3uController::loadFinished);
        controller.start();
        // A full load writes the whole catalogue, so it gets ten seconds instead of the shorter
        // default wait.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(UserPreferences::getLastPlaylist(), QStringLiteral("p1"));
        QCOMPARE(AppState::instance().currentPlaylist(), m3uPlaylist(QStringLiteral("p1")));
    }

    void identifierCarryOver_data() {
        QTest::addColumn<QStringList>("oldEntries"); // "url name" pairs, name "-" for none
        QTest::addColumn<QStringList>("newEntries");
        QTest::addColumn<QStringList>("expected"); // old position taken over, or "new"
        // Each expected value belongs to a new entry and names the old position whose identifier
        // it takes. Here "u3 C" is now first and was at old position 2, so the row begins with
        // "2".
        QTest::newRow("moved keeps its identifier")
            << QStringList{"u1 A", "u2 B", "u3 C"} << QStringList{"u3 C", "u1 A", "u2 B"}
            << QStringList{"2", "0", "1"};
        QTest::newRow("twice where once before")
            << QStringList{"u1 A"} << QStringList{"u1 A", "u1 A"} << QStringList{"0", "new"};
        // "u1 A" stood at old positions 0 and 2. The first new one takes 0, the second takes 2,
        // and the third finds none left and keeps its own identifier, so no identifier is given
        // out twice.
        QTest::newRow("k-th takes the k-th")
            << QStringList{"u1 A", "u2 B", "u1 A"} << QStringList{"u1 A", "u1 A", "u1 A"}
            << QStringList{"0", "2", "new"};
        // Address and name must both match: "u1" with another name and "B" at another address each
        // count as a new entry.
        QTest::newRow("renamed or moved address gets a new one")
            << QStringList{"u1 A", "u2 B"} << QStringList{"u1 A2", "u9 B"} << QStringList{"new", "new"};
        // A missing name is matched as the text "null", so old "u1 -" and new "u1 null" are the
        // same entry, in both directions.
        QTest::newRow("no name is written null")
            << QStringList{"u1 -", "u2 null"} << QStringList{"u2 -", "u1 null"} << QStringList{"1", "0"};
        QTest::newRow("no old list") << QStringList{} << QStringList{"u1 A"} << QStringList{"new"};
        // The key is one joined text: bars may move between address and name.
        QTest::newRow("joined text decides")
            << QStringList{"u1|x A", "a| b", "c|||d e"} << QStringList{"c d|||e", "a |b", "u1|x A", "u1|x A"}
            << QStringList{"2", "1", "0", "new"};
    }

    void identifierCarryOver() {
        QFETCH(QStringList, oldEntries);
        QFETCH(QStringList, newEntries);
        QFETCH(QStringList, expected);
        // Address and name are split at a space, so neither may contain one in the rows above. A
        // dash stands for a missing name, which is different from an empty one.
        auto build = [](const QStringList &entries) {
            QList<M3uItem> items;
            for (const QString &e : entries) {
                const QStringList parts = e.split(QLatin1Char(' '));
                items << entry(parts[0], parts[1] == u"-" ? std::nullopt : std::optional(parts[1]),
                               QStringLiteral("G"));
            }
            return items;
        };
        const QList<M3uItem> oldItems = build(oldEntries);
        const QList<M3uItem> newItems = build(newEntries);
        // Entries are matched by address and name joined with three bars. Old "c|||d" with "e" and
        // new "c" with "d|||e" both give "c|||d|||e", so the new one takes old position 2.
        const QList<M3uItem> result = M3uRefresh::updateM3UItemIdsByPosition(newItems, oldItems);
        QCOMPARE(result.size(), newItems.size());
        for (qsizetype i = 0; i < result.size(); ++i) {
            // Putting the entry's own identifier back makes a whole-record comparison possible,
            // which would reveal any other field changed by the carry-over.
            M3uItem withOwnId = result[i];
            withOwnId.id = newItems[i].id;
            QCOMPARE(withOwnId, newItems[i]); // nothing but the identifier changes
            QCOMPARE(result[i].id, expected[i] == u"new" ? newItems[i].id : oldItems[expected[i].toInt()].id);
        }

        // The same list in the reader's compact form takes the same identifiers.
        QByteArray text;
        // Writes the same entries as M3U text. An entry without a name gets a line without a
        // comma, so the reader also finds no name. The group is left out, as only identifiers are
        // compared here.
        for (const M3uItem &item : newItems)
            text += (item.name ? "#EXTINF:-1," + item.name->toUtf8() : QByteArray("#EXTINF:-1")) + '\n' +
                    item.url.toUtf8() + '\n';
        const M3uEntries parsed = *M3uParser::parseEntries(QStringLiteral("p1"), text);
        // The reader assigns its own identifiers, so they are noted before the carry-over: they
        // are the expected values for "new", and they show afterwards that the input list was not
        // altered.
        const QStringList fresh = ids(parsed.toList());
        const M3uEntries compact = M3uRefresh::updateM3UItemIdsByPosition(parsed, oldItems);
        QCOMPARE(compact.size(), newItems.size());
        QCOMPARE(ids(parsed.toList()), fresh); // the list it was given is left as it was
        for (qsizetype i = 0; i < compact.size(); ++i) {
            QCOMPARE(compact.id(i), expected[i] == u"new" ? fresh[i] : oldItems[expected[i].toInt()].id);
            QCOMPARE(compact.at(i).id, compact.id(i));
        }
    }

    // Entries stored when the first comma of a line ended its attribute part, also inside a quoted
    // value, carry the rest of their line as their name. The first refresh under the quote-aware
    // reading keeps their count and identifiers; a real rename still gets a new identifier.
    void refreshKeepsEntriesNamedInsideQuotes() {
        const QByteArray text =
            "#EXTM3U\n"
            "#EXTINF:-1 tvg-id=\"a\" user-agent=\"Mozilla/5.0 (KHTML, like Gecko) Safari/537.36\",Animax Asia\n"
            "http://h/animax\n"
            "#EXTINF:-1 tvg-name=\"A, B\" group-title=\"G\"\nhttp://h/ab\n"
            "#EXTINF:-1 group-title=\"News, Sport\", News 24\nhttp://h/news\n"
            "#EXTINF:-1 group-title=\"News, Sport\", News 24\nhttp://h/news\n"
            "#EXTINF:-1 group-title=\"Films, Old\",Renamed\nhttp://h/movie/1\n"
            "#EXTINF:-1,Plain\nhttp://h/plain\n";
        // What the first-comma reading stored (fresh identifiers, as a load gives them).
        QList<M3uItem> earlier = M3uParser::parseM3u(QStringLiteral("p1"), QString::fromUtf8(text));
        QCOMPARE(earlier.size(), 6);
        // Each name is what follows the first comma of its line. In the first line that comma sits
        // inside "(KHTML, like Gecko)", so the name starts at "like Gecko)". Position 4 says
        // "Original title" where the list now says "Renamed", which makes it the only true rename.
        const QStringList firstCommaNames{
            "like Gecko) Safari/537.36\",Animax Asia", "B\" group-title=\"G\"", "Sport\", News 24",
            "Sport\", News 24", "Old\",Original title", "Plain"};
        // With the attribute part cut short inside a quoted value, the group and user agent were
        // never recognised, so they are removed to match the shortened reading.
        for (qsizetype i = 0; i < earlier.size(); ++i) {
            earlier[i].name = firstCommaNames[i];
            earlier[i].groupTitle.reset();
            earlier[i].userAgent.reset();
        }
        CannedServer server(CannedServer::answer(200, "OK", text));
        const Playlist playlist = m3uPlaylist(QStringLiteral("p1"), server.url());
        M3uController first(playlist, earlier, m_db.get());
        QVERIFY(load(first));
        const QList<M3uItem> stored = await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1")));
        QCOMPARE(stored.size(), 6);

        // The stored entries go in by kind, with the film last, while the result follows the order
        // of the new list. Matching therefore cannot depend on equal positions.
        const M3uRefreshOutcome again = await(M3uRefresh::refreshM3uPlaylist(playlist, stored));
        QVERIFY(again.isReady());
        QCOMPARE(again.items.size(), 6);
        QCOMPARE(again.items.at(0).name, QStringLiteral("Animax Asia"));
        QCOMPARE(again.items.at(1).name, std::nullopt);
        QCOMPARE(again.items.at(2).groupTitle, QStringLiteral("News, Sport"));
        QStringList expected = ids(earlier); // the store keeps them by kind, films after channels
        expected[4] = again.items.at(4).id; // "Original title" became "Renamed": another entry
        QVERIFY(expected[4] != earlier[4].id);
        QCOMPARE(ids(again.items.toList()), expected);
        M3uController loader(playlist, again.items, m_db.get());
        QVERIFY(load(loader));
        // The store orders by kind and the expected list by file position, so both are sorted;
        // only the set of identifiers matters here.
        QStringList reread = ids(await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1"))));
        reread.sort();
        expected.sort();
        QCOMPARE(reread, expected);
    }

    void refreshFromAFile() {
        const QList<M3uItem> old = fixtureItems();
        const Playlist playlist = m3uPlaylist(QStringLiteral("p1"));
        // The playlist's address is a local path and no file was chosen, so there is nothing to
        // read. That counts as cancelled, not failed, and carries no error to show.
        const M3uRefreshOutcome cancelled = await(M3uRefresh::refreshM3uPlaylist(playlist, old));
        QCOMPARE(cancelled.status, M3uRefreshOutcome::Status::cancelled);

        // Reading the unchanged file again must return every earlier identifier in the same order.
        const M3uRefreshOutcome same = await(M3uRefresh::refreshM3uPlaylist(playlist, old, kFixture));
        QCOMPARE(same.status, M3uRefreshOutcome::Status::ready);
        QCOMPARE(ids(same.items.toList()), ids(old));

        const QString missing = m_dir.filePath(QStringLiteral("gone.m3u"));
        const M3uRefreshOutcome failed = await(M3uRefresh::refreshM3uPlaylist(playlist, old, missing));
        QCOMPARE(failed.status, M3uRefreshOutcome::Status::failed);
        QCOMPARE(failed.error,
                 QStringLiteral("M3U dosyası okunamadı: Cannot open file '%1': No such file or directory")
                     .arg(missing));
    }

    void refreshFromAnAddressKeepsOldEntriesWhenTheNewListIsEmpty() {
        CannedServer full(
            CannedServer::answer(200, "OK", "#EXTINF:-1,A\nhttp://h/a\n#EXTINF:-1,B\nhttp://h/b\n"));
        const Playlist playlist = m3uPlaylist(QStringLiteral("p1"), full.url());
        // With no old entries nothing can be carried over, so this first refresh supplies the
        // identifiers that the later ones must preserve.
        M3uRefreshOutcome first = await(M3uRefresh::refreshM3uPlaylist(playlist, {}));
        QVERIFY(first.isReady());
        M3uController loader(playlist, first.items, m_db.get());
        QVERIFY(load(loader));
        const QList<M3uItem> stored = await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1")));

        // Reordered: both keep their identifiers, so history and favourites stay attached.
        full.reply = CannedServer::answer(200, "OK", "#EXTINF:-1,B\nhttp://h/b\n#EXTINF:-1,A\nhttp://h/a\n");
        const M3uRefreshOutcome again = await(M3uRefresh::refreshM3uPlaylist(playlist, stored));
        QVERIFY(again.isReady());
        // The new list starts with B, which was stored second, so the identifiers come back
        // swapped: position 1, then position 0.
        QCOMPARE(ids(again.items.toList()), QStringList({stored[1].id, stored[0].id}));

        full.reply = CannedServer::answer(200, "OK", "#EXTM3U\n");
        const M3uRefreshOutcome empty = await(M3uRefresh::refreshM3uPlaylist(playlist, stored));
        // A readable list without entries is a successful refresh. It is the load that refuses it,
        // so both steps are needed to show that the stored entries survive.
        QVERIFY(empty.isReady());
        QVERIFY(empty.items.isEmpty());
        M3uController emptyLoader(playlist, empty.items, m_db.get());
        QVERIFY(!load(emptyLoader));
        QCOMPARE(await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1"))), stored);

        full.reply = CannedServer::answer(500, "Oops", "");
        const M3uRefreshOutcome failed = await(M3uRefresh::refreshM3uPlaylist(playlist, stored));
        QCOMPARE(failed.status, M3uRefreshOutcome::Status::failed);
        QCOMPARE(failed.error, QStringLiteral("M3U URL'si okunamadı: HTTP 500: M3U URL'sine erişilemedi"));
    }

    // A refresh from an address that fails in each way a server can: the reader's message, and the
    // stored catalogue stays whole; the same refresh succeeds once the server answers properly.
    void refreshFaultsKeepTheStoredCatalogue_data() {
        QTest::addColumn<QByteArray>("reply"); // empty: nothing listens at the address
        QTest::addColumn<QString>("error");    // empty: read, but nothing to store
        // Only the start of the message is expected, because the rest comes from the system's
        // network error and may vary.
        QTest::newRow("unreachable") << QByteArray() << "M3U URL'si okunamadı: ";
        QTest::newRow("404") << CannedServer::answer(404, "Not Found", "gone")
                             << "M3U URL'si okunamadı: HTTP 404";
        QTest::newRow("empty body") << CannedServer::answer(200, "OK", "") << "";
        // The byte 0xE9 opens a three-byte sequence in UTF-8, but a line break follows, so the
        // body cannot be decoded and the refresh fails as a whole.
        QTest::newRow("not utf-8") << CannedServer::answer(200, "OK",
                                                           "#EXTM3U\n#EXTINF:-1,Caf\xe9\nhttp://h/c\n")
                                   << "M3U URL'si okunamadı: ";
        // The translated text can be looked up here because initTestCase, which installs the
        // catalogue, runs before any data function.
        QTest::newRow("not an m3u file")
            << CannedServer::answer(200, "OK", "\n  <html><body>Login required</body></html>")
            << QString("M3U URL'si okunamadı: ") + qtTrId("m3u_not_a_playlist");
    }
    void refreshFaultsKeepTheStoredCatalogue() {
        QFETCH(QByteArray, reply);
        QFETCH(QString, error);
        const QByteArray good =
            CannedServer::answer(200, "OK", "#EXTINF:-1,A\nhttp://h/a\n#EXTINF:-1,B\nhttp://h/b\n");
        CannedServer server(good);
        const Playlist playlist = m3uPlaylist(QStringLiteral("p1"), server.url());
        M3uController first(playlist, await(M3uRefresh::refreshM3uPlaylist(playlist, {})).items, m_db.get());
        QVERIFY(load(first));
        const QList<M3uItem> stored = await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1")));
        QCOMPARE(stored.size(), 2);

        // The copy keeps the playlist's identifier and changes at most the address, so the faulty
        // refresh concerns the same stored catalogue, and the untouched original serves for the
        // retry.
        Playlist faulty = playlist;
        if (reply.isEmpty())
            faulty.url = QStringLiteral("http://127.0.0.1:1/list.m3u");
        else
            server.reply = reply;
        const M3uRefreshOutcome outcome = await(M3uRefresh::refreshM3uPlaylist(faulty, stored));
        // The two kinds of fault stop at different stages: an empty body is read successfully and
        // refused by the load, while the others already fail in the refresh and leave nothing to
        // load.
        if (error.isEmpty()) {
            QVERIFY(outcome.isReady());
            QVERIFY(outcome.items.isEmpty());
            M3uController loader(faulty, outcome.items, m_db.get());
            QVERIFY(!load(loader));
            QVERIFY(loader.error());
        } else {
            QCOMPARE(outcome.status, M3uRefreshOutcome::Status::failed);
            QVERIFY2(outcome.error.startsWith(error), qPrintable(outcome.error));
        }
        QCOMPARE(await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1"))), stored);

        server.reply = good;
        const M3uRefreshOutcome retry = await(M3uRefresh::refreshM3uPlaylist(playlist, stored));
        QVERIFY(retry.isReady());
        M3uController loader(playlist, retry.items, m_db.get());
        QVERIFY(load(loader));
        // Whole records can be compared although the catalogue was written again: the entries have
        // no group, hence no category identifier that would be new, and the refresh carried their
        // own identifiers over.
        QCOMPARE(await(m_db->m3u().getM3uItemsByPlaylist(QStringLiteral("p1"))), stored);
    }

    // Reads that find nothing return no value instead of an empty list, so callers must check
    // before using the result. Categories are the exception and come back as an empty list.
    void repositoryReads() {
        M3uController controller(m3uPlaylist(QStringLiteral("p1")), fixtureItems(), m_db.get());
        QVERIFY(load(controller));
        const M3uRepository repository(QStringLiteral("p1"), m_db.get());
        const QString haber = controller.categories()[0].categoryId;
        const QString diziler = controller.categories()[3].categoryId;

        QCOMPARE(await(repository.getM3uItems())->size(), 6);
        QCOMPARE(await(repository.getM3uItemsByCategoryId(haber))->size(), 2);
        // The optional arguments narrow by kind and limit the count: "Haber" has two live entries,
        // a limit of 1 returns one, and asking for films there gives no value.
        QCOMPARE(await(repository.getM3uItemsByCategoryId(haber, ContentType::liveStream, 1))->size(), 1);
        QCOMPARE(await(repository.getM3uItemsByCategoryId(haber, ContentType::vod)), std::nullopt);
        QCOMPARE(await(repository.getCategories()).size(), 4);
        const auto series = await(repository.getSeriesByCategoryId(diziler));
        QVERIFY(series && series->size() == 1);
        QCOMPARE(await(repository.getSeriesByCategoryId(haber)), std::nullopt);
        QCOMPARE(await(repository.getM3uEpisodesBySeriesId(series->first().seriesId))->size(), 2);
        QCOMPARE(await(repository.getM3uEpisodesBySeriesId(QStringLiteral("none"))), std::nullopt);
        const M3uItem first = controller.liveChannels().front();
        QCOMPARE(await(repository.getM3uItemById(first.id)), first);
        QCOMPARE(await(repository.getM3uItemByUrl(first.url)), first);
        QCOMPARE(await(repository.getM3uItemByUrl(QStringLiteral("http://nowhere/"))), std::nullopt);

        // Every read is bound to the repository's playlist. Even an entry's exact identifier gives
        // nothing when the entry belongs to "p1" and the repository to "p2".
        const M3uRepository other(QStringLiteral("p2"), m_db.get());
        QCOMPARE(await(other.getM3uItems()), std::nullopt);
        QCOMPARE(await(other.getM3uItemById(first.id)), std::nullopt);
        QVERIFY(await(other.getCategories()).isEmpty());

        // A repository made without an identifier takes that of the current playlist, so the
        // application state has to be set before it is constructed.
        AppState::instance().setCurrentPlaylist(m3uPlaylist(QStringLiteral("p1")));
        QCOMPARE(M3uRepository(std::nullopt, m_db.get()).playlistId(), QStringLiteral("p1"));
    }
};

// A core application is enough, as no window is shown, but one must exist for the event loops the
// tests wait in. The class is declared in a source file, so moc's code for it is included below.
ORVINA_TEST_MAIN(QCoreApplication, TestM3uController)
#include "tst_m3ucontroller.moc"
