/*
 * Runs the watch history service against a real SQLite file and checks what it stores, lists,
 * deletes and announces, and when it marks an item as watched. Each test, and each row of a
 * table-driven one, gets a new database and service, so no rows carry over. Service calls return
 * futures, which the tests block on before the next step, so the order of saves is the order
 * written. Where the service offers no way in, tests run SQL on the same database to plant rows,
 * count statements or drop a table. Many tests store the same ids under a second playlist to show
 * that the two stay apart.
 */
#include "core/servicelocator.h"
#include "library/watchhistoryevents.h"
#include "library/watchhistoryservice.h"
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <sqlite3.h>

using namespace std::chrono_literals;

namespace {
// Blocks without running the event loop and throws again, in the test's thread, an exception
// stored in the future. The failure tests rely on that.
template <typename T> T await(QFuture<T> f) {
    return f.result();
}
// Waiting on a void future throws a stored exception too, so a failed save or delete does not pass
// unnoticed.
void await(QFuture<void> f) {
    f.waitForFinished();
}

// episodesLearnTheirSeries writes these two ids out in its SQL, so they have to change together.
const QString P = QStringLiteral("playlist_1");
const QString Other = QStringLiteral("playlist_2");
const QDateTime Base = QDateTime::fromSecsSinceEpoch(1'700'000'000); // stored in whole seconds

// The default position is about 14 % of the length (754,321 of 5,400,000 ms), so saving such an
// entry leaves no watched mark. Tests that want a mark set the durations themselves. The offset in
// seconds decides the place in lists sorted by time.
WatchHistory entry(const QString &streamId, qint64 secondsAfterBase = 0, ContentType type = ContentType::vod,
                   const QString &playlist = P) {
    return WatchHistory{playlist,
                        type,
                        streamId,
                        std::nullopt,
                        754'321ms,
                        5'400'000ms,
                        Base.addSecs(secondsAfterBase),
                        QString("http://i/" + streamId + ".jpg"),
                        "Title " + streamId};
}

// Keeps the order of the entries, so comparing the result checks sorting as well as content.
QStringList streamIds(const QList<WatchHistory> &entries) {
    QStringList ids;
    for (const WatchHistory &h : entries)
        ids << h.streamId;
    return ids;
}

// Ids that would break a statement built by splicing, or a list encoded by hand.
QStringList unusualIds() {
    return {"it's", "say \"hi\"", "Ünïcödé 🎬", "back\\slash", "[1,\"x\"]", "%_"};
}

// For comparing hash keys, which come in no fixed order.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// Stands for "no value" in the qint64 columns of a test table. Zero or a small negative number
// would not do, since 0 and -200 are real inputs there.
constexpr qint64 None = std::numeric_limits<qint64>::min();
std::optional<std::chrono::milliseconds> millis(qint64 value) {
    return value == None ? std::nullopt : std::optional(std::chrono::milliseconds(value));
}

// Called by SQLite on the thread that runs the statement, while the test reads the total from its
// own, hence the atomic. SQLite asks trace callbacks to return zero.
int countStatement(unsigned, void *counter, void *, void *) {
    ++*static_cast<std::atomic<int> *>(counter);
    return 0;
}
} // namespace

// Members are destroyed in reverse order: the service before the database it was given by
// reference, and the directory last, once the database file is closed.
class TestWatchHistoryService : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<AppDatabase> m_db;
    std::unique_ptr<WatchHistoryService> m_service;
    // Numbers the database files (h0, h1 and so on), so that each run of init opens an empty one.
    int m_counter = 0;

    WatchHistoryService &service() { return *m_service; }
    void save(const WatchHistory &history) { await(service().saveWatchHistory(history)); }
    QHash<QString, WatchedMark> marks(const QStringList &ids, const QString &playlist = P) {
        return await(service().getWatchedMarks(playlist, ids));
    }
    // For rows that other parts of the application would write, such as episodes.
    void exec(const QString &sql) {
        await(m_db->run([sql](SqliteConnection &c) { c.exec(sql); }));
    }
    // Counts over all playlists and types, so a second row left behind by a save would show.
    qint64 rowCount() {
        return await(m_db->run([](SqliteConnection &c) {
            SqliteStatement s = c.prepare(QStringLiteral("SELECT COUNT(*) FROM watch_histories"));
            s.step();
            return s.int64(0);
        }));
    }

    // Statements SQLite starts while `call` runs.
    template <typename Call> int statementsRunBy(Call call) {
        // SQLite keeps only the bare pointer; this variable keeps the counter alive until tracing
        // is switched off again.
        auto counter = std::make_shared<std::atomic<int>>(0);
        await(m_db->run([counter](SqliteConnection &c) {
            sqlite3_trace_v2(c.handle(), SQLITE_TRACE_STMT, countStatement, counter.get());
        }));
        // The call has to wait for its own futures, or its statements might run after tracing has
        // stopped.
        call();
        // Must come before the counter is freed, or the next statement on this connection would
        // write to released memory.
        await(m_db->run([](SqliteConnection &c) { sqlite3_trace_v2(c.handle(), 0, nullptr, nullptr); }));
        return counter->load();
    }

private slots:
    void init() {
        m_db = std::make_unique<AppDatabase>(m_dir.filePath(QStringLiteral("h%1.sqlite").arg(m_counter++)));
        m_service = std::make_unique<WatchHistoryService>(*m_db);
    }
    // The service goes first because it was built on a reference to the database.
    void cleanup() {
        m_service.reset();
        m_db.reset();
    }

    // The odd milliseconds show that durations are not rounded to seconds, unlike the time of
    // watching.
    void saveReplacesTheWholeRow() {
        const WatchHistory first{P,          ContentType::series, "42", QString("s7"),
                                 61'234ms,   2'700'001ms,         Base, QString("http://i/e1.jpg"),
                                 "Episode 1"};
        save(first);
        QCOMPARE(await(service().getWatchHistory(P, "42")), std::optional<WatchHistory>(first));

        // Another type, no series, no length, no image: nothing of the first save may survive.
        const WatchHistory second{P,
                                  ContentType::vod,
                                  "42",
                                  std::nullopt,
                                  1'001ms,
                                  std::nullopt,
                                  Base.addSecs(30),
                                  std::nullopt,
                                  "Film"};
        save(second);
        // The type differs between the two saves and there is still one row: playlist and stream
        // id alone identify an entry.
        QCOMPARE(rowCount(), 1);
        QCOMPARE(await(service().getWatchHistory(P, "42")), std::optional<WatchHistory>(second));
        QCOMPARE(await(service().getWatchHistory(Other, "42")), std::nullopt);
    }

    void batchMatchesSingleLookups_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("present and absent") << QStringList{"1", "9", "2", "404"} << QStringList{"1", "2"};
        // "2" is stored in both playlists and "3" only in the other one, so just "2" may be found.
        QTest::newRow("another playlist's ids") << QStringList{"2", "3"} << QStringList{"2"};
        const QStringList odd = unusualIds();
        // The two extra ids are not stored. A match by prefix or by pattern would find something
        // for them.
        QTest::newRow("quotes and unicode") << (odd + QStringList{"Ünïcödé", "%"}) << odd;
        QTest::newRow("repeated id") << QStringList{"1", "1"} << QStringList{"1"};
        QTest::newRow("empty list") << QStringList{} << QStringList{};
        QStringList queue, stored;
        // Ids x7, x27 and so on up to x4987 are expected, 250 in all. The test body saves them
        // with a loop of its own, which must keep the same start and step.
        for (int i = 0; i < 5000; ++i) {
            queue << QStringLiteral("x%1").arg(i);
            if (i % 20 == 7)
                stored << queue.last();
        }
        QTest::newRow("5,000 ids") << queue << stored;
    }

    // Every row runs against the same stored entries; only the ids asked for differ.
    void batchMatchesSingleLookups() {
        QFETCH(QStringList, ids);
        QFETCH(QStringList, expected);
        for (const QString &id : QStringList{"1", "2"} + unusualIds())
            save(entry(id));
        for (int i = 7; i < 5000; i += 20)
            save(entry(QStringLiteral("x%1").arg(i)));
        // Same id as an entry of the first playlist, but newer and with another type and title, so
        // a lookup that ignores the playlist gives a visibly different result.
        WatchHistory foreign = entry("2", 5, ContentType::liveStream, Other);
        foreign.title = "Not this one";
        save(foreign);
        save(entry("3", 5, ContentType::vod, Other));

        QHash<QString, WatchHistory> batch;
        // The result is awaited inside the traced call, so that the query is counted.
        const int statements = statementsRunBy([&] { batch = await(service().getWatchHistories(P, ids)); });
        // One statement whatever the number of ids: this holds for the empty list as for 5,000.
        QCOMPARE(statements, 1);

        QHash<QString, WatchHistory> single;
        for (const QString &id : ids)
            if (const auto history = await(service().getWatchHistory(P, id)))
                single.insert(id, *history);
        // Checked against the table as well as against the single lookups, since both ways of
        // reading could agree on a wrong answer.
        QCOMPARE(sorted(batch.keys()), sorted(expected));
        QCOMPARE(batch, single);
    }

    void listsComeNewestFirst() {
        // Saved out of time order; every sixth is an episode, the others films.
        for (int n = 0; n < 30; ++n) {
            // 7 and 30 share no factor, so this visits each number from 0 to 29 once, in the order
            // 0, 7, 14, 21, 28, 5 and so on.
            const int i = n * 7 % 30;
            save(entry(QString::number(i), i * 60, i % 6 == 0 ? ContentType::series : ContentType::vod));
        }
        // Later than all the others (10,000 s against at most 1,740 s), so it would head the list
        // if playlists were mixed.
        save(entry("newer elsewhere", 10'000, ContentType::vod, Other));

        QStringList newestFirst, films;
        for (int i = 29; i >= 0; --i) {
            newestFirst << QString::number(i);
            if (i % 6 != 0)
                films << QString::number(i);
        }
        // Recently watched stops at 20 entries, here 29 down to 10, films and episodes together.
        // The lists by type below have no such limit: all 25 films come back.
        QCOMPARE(streamIds(await(service().getRecentlyWatched(P))), newestFirst.first(20));
        QCOMPARE(streamIds(await(service().getWatchHistoryByContentType(ContentType::vod, P))), films); // 25
        QCOMPARE(streamIds(await(service().getWatchHistoryByContentType(ContentType::series, P))),
                 (QStringList{"24", "18", "12", "6", "0"}));
        QCOMPARE(await(service().getWatchHistoryByContentType(ContentType::liveStream, P)).size(), 0);
    }

    // The times are equal, so the order of saving decides. Saving "a" again must move it to the
    // front, which an update that kept the row's old place would not do.
    void savesOfOneSecondComeLastSavedFirst() {
        save(entry("a", 100));
        save(entry("b", 100));
        QCOMPARE(streamIds(await(service().getRecentlyWatched(P))), (QStringList{"b", "a"}));
        save(entry("a", 100));
        QCOMPARE(streamIds(await(service().getRecentlyWatched(P))), (QStringList{"a", "b"}));
    }

    void continueWatchingNeedsBothDurationsOnly() {
        // Takes the entry by value, so it changes and returns its own copy.
        auto withDurations = [](WatchHistory h, std::optional<std::chrono::milliseconds> watched,
                                std::optional<std::chrono::milliseconds> total) {
            h.watchDuration = watched;
            h.totalDuration = total;
            return h;
        };
        QStringList expected;
        for (int i = 0; i < 25; ++i) { // more than the recently watched limit: no limit here
            // These keep both default durations and therefore belong in the list; prepending
            // builds it newest first, n24 down to n0.
            save(entry(QStringLiteral("n%1").arg(i), i));
            expected.prepend(QStringLiteral("n%1").arg(i));
        }
        save(withDurations(entry("half", 100), 2'700'000ms, 5'400'000ms));
        save(withDurations(entry("no length", 101), 1'000ms, std::nullopt));
        // Position equal to length: being finished does not take an item out of this list.
        const WatchHistory atEnd = withDurations(entry("at the end", 102), 5'399'999ms, 5'399'999ms);
        save(atEnd);
        save(withDurations(entry("no position", 103), std::nullopt, 1'000ms));
        // A length of zero is still a length; only a missing one excludes the entry.
        save(withDurations(entry("live", 104, ContentType::liveStream), 12'000ms, 0ms));
        save(withDurations(entry("neither", 105), std::nullopt, std::nullopt));
        save(withDurations(entry("elsewhere", 106, ContentType::vod, Other), 1'000ms, 2'000ms));

        // Of the later saves, 101, 103 and 105 lack a duration and 106 is in the other playlist.
        // That leaves 104, 102 and 100, all newer than the n entries.
        expected = QStringList{"live", "at the end", "half"} + expected;
        QCOMPARE(streamIds(await(service().getContinueWatching(P))), expected);
        // The finished item reopens at its last position.
        QCOMPARE(await(service().getWatchHistory(P, "at the end")), std::optional<WatchHistory>(atEnd));
    }

    // The same id stored in the other playlist must survive the delete.
    void deleteRemovesOneEntryOfOnePlaylist() {
        save(entry("a"));
        save(entry("b"));
        save(entry("a", 0, ContentType::vod, Other));
        await(service().deleteWatchHistory(P, "a"));
        QCOMPARE(await(service().getWatchHistory(P, "a")), std::nullopt);
        QVERIFY(await(service().getWatchHistory(P, "b")));
        QVERIFY(await(service().getWatchHistory(Other, "a")));
    }

    // Clearing takes the watched marks along with the entries, unlike deleting a single entry,
    // which keeps its mark.
    void clearEmptiesOnlyThatPlaylist() {
        save(entry("a"));
        save(entry("c", 0, ContentType::liveStream));
        save(entry("b", 0, ContentType::series, Other));
        save(entry("a", 0, ContentType::vod, Other));
        await(service().markWatched({P, "m", ContentType::vod, std::nullopt, Base}));
        await(service().markWatched({Other, "m", ContentType::vod, std::nullopt, Base}));
        await(service().clearPlaylistHistory(P));
        QCOMPARE(await(service().getRecentlyWatched(P)).size(), 0);
        // Both entries carry the same time; sorting keeps this check independent of how the tie is
        // broken.
        QCOMPARE(sorted(streamIds(await(service().getRecentlyWatched(Other)))), QStringList({"a", "b"}));
        QVERIFY(marks({"m"}).isEmpty());
        QVERIFY(marks({"m"}, Other).contains("m"));
    }

    // "stored" is the position expected back after the save, and "watched" whether the save also
    // left a mark.
    void saveHoldsThePositionAndMarksWatched_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<bool>("watched");
        // A position past the end is held at the length: 30,500 becomes 30,021.
        QTest::newRow("episode past its end")
            << int(ContentType::series) << 30'500LL << 30'021LL << 30'021LL << true;
        // 90 % of 30,021 is 27,018.9, so 27,019 is the first whole millisecond that counts as
        // watched and 27,018, in the next row, does not.
        QTest::newRow("episode at 90 %")
            << int(ContentType::series) << 27'019LL << 30'021LL << 27'019LL << true;
        QTest::newRow("episode just below")
            << int(ContentType::series) << 27'018LL << 30'021LL << 27'018LL << false;
        QTest::newRow("film at its end")
            << int(ContentType::vod) << 5'400'000LL << 5'400'000LL << 5'400'000LL << true;
        QTest::newRow("film early") << int(ContentType::vod) << 754'321LL << 5'400'000LL << 754'321LL
                                    << false;
        // Live channels get no mark, even with the position at the full length.
        QTest::newRow("live at its length")
            << int(ContentType::liveStream) << 60'000LL << 60'000LL << 60'000LL << false;
        // With a length of zero the position is neither cut down to it nor counted as finished.
        QTest::newRow("length unknown") << int(ContentType::vod) << 5'000LL << 0LL << 5'000LL << false;
        QTest::newRow("no length") << int(ContentType::vod) << 5'000LL << None << 5'000LL << false;
        // A missing position stays missing and does not turn into zero.
        QTest::newRow("no position") << int(ContentType::vod) << None << 30'000LL << None << false;
        // A negative position is raised to zero.
        QTest::newRow("before the start") << int(ContentType::vod) << -200LL << 30'000LL << 0LL << false;
    }
    void saveHoldsThePositionAndMarksWatched() {
        QFETCH(int, type);
        QFETCH(qint64, position);
        QFETCH(qint64, length);
        QFETCH(qint64, stored);
        QFETCH(bool, watched);
        WatchHistory history = entry("x", 0, ContentType(type));
        history.watchDuration = millis(position);
        history.totalDuration = millis(length);
        save(history);
        const auto read = await(service().getWatchHistory(P, "x"));
        QVERIFY(read);
        QCOMPARE(read->watchDuration, millis(stored));
        // Only the position is adjusted; the length comes back as given, zero or missing included.
        QCOMPARE(read->totalDuration, millis(length));
        const auto found = marks({"x"});
        QCOMPARE(found.contains("x"), watched);
        // The mark takes its time from the entry, not from the clock at the moment of saving.
        if (watched)
            QCOMPARE(found.value("x").watchedAt, history.lastWatched);
    }

    void aMarkStaysUntilRemovedByHand() {
        WatchHistory history = entry("f");
        // About 92.6 %.
        history.watchDuration = 5'000'000ms; // of 5,400,000: past 90 %
        save(history);
        QVERIFY(marks({"f"}).contains("f"));
        // Watching again from the start keeps it, and so does removing the entry from the history.
        save(entry("f", 60));
        // The second save is 60 seconds later and only about 14 % in. The mark stays and keeps its
        // first time.
        QCOMPARE(marks({"f"}).value("f").watchedAt, Base);
        await(service().deleteWatchHistory(P, "f"));
        QVERIFY(marks({"f"}).contains("f"));
        await(service().unmarkWatched(P, "f"));
        QVERIFY(marks({"f"}).isEmpty());
    }

    void markingByHandAddsNoHistoryEntry() {
        save(entry("e1", 0, ContentType::series));
        const WatchedMark mark{P, "e2", ContentType::series, QString("77"), Base.addSecs(5)};
        await(service().markWatched(mark));
        await(service().markWatched({Other, "e3", ContentType::vod, std::nullopt, Base}));
        // "e1" was saved far below 90 % and "e3" is marked in the other playlist, so neither
        // appears.
        QCOMPARE(marks({"e1", "e2", "e3"}).keys(), QStringList{"e2"});
        QCOMPARE(marks({"e2"}).value("e2"), mark);
        QCOMPARE(streamIds(await(service().getRecentlyWatched(P))), QStringList{"e1"});
        // Marking again moves the time; unmarking keeps the history entry of another item.
        await(service().markWatched({P, "e2", ContentType::series, QString("77"), Base.addSecs(9)}));
        // Marking by hand replaces the time, whereas the later save in
        // aMarkStaysUntilRemovedByHand leaves it alone.
        QCOMPARE(marks({"e2"}).value("e2").watchedAt, Base.addSecs(9));
        await(service().unmarkWatched(P, "e2"));
        QVERIFY(marks({"e2"}).isEmpty());
        QVERIFY(await(service().getWatchHistory(P, "e1")));
    }

    void episodesLearnTheirSeries() {
        // The same episode id belongs to series 77 in one playlist and 78 in the other, so the
        // lookup has to go by playlist too.
        exec("INSERT INTO episodes (series_id, episode_id, episode_num, title, season, playlist_id) VALUES "
             "('77', 'e201', 1, 'S02E01', 2, 'playlist_1'), ('78', 'e201', 1, 'S02E01', 2, 'playlist_2')");
        exec("INSERT INTO m3u_items (id, playlist_id, url, content_type) VALUES "
             "('m1', 'playlist_1', 'http://h/show.s01e01.mkv', 2)");
        // Only the playlist and the URL tie this row to item "m1". The history entry holds just
        // the item id, so its series is found through the item's URL.
        exec("INSERT INTO m3u_episodes (playlist_id, series_id, season_number, episode_number, name, url) "
             "VALUES ('playlist_1', 'show', 1, 1, 'Show S01E01', 'http://h/show.s01e01.mkv')");
        save(entry("e201", 0, ContentType::series));
        save(entry("e201", 0, ContentType::series, Other));
        save(entry("m1", 0, ContentType::series));
        // No table knows this episode: it is saved all the same, without a series.
        save(entry("e404", 0, ContentType::series));
        WatchHistory given = entry("e201x", 0, ContentType::series);
        given.seriesId = "given";
        save(given);
        save(entry("e201", 0, ContentType::vod, "playlist_3")); // a film never takes a series
        // value() throws when the entry is missing, so a lost entry is not mistaken for one
        // without a series.
        const auto seriesOf = [&](const QString &playlist, const QString &id) {
            return await(service().getWatchHistory(playlist, id)).value().seriesId;
        };
        QCOMPARE(seriesOf(P, "e201"), std::optional<QString>("77"));
        QCOMPARE(seriesOf(Other, "e201"), std::optional<QString>("78"));
        QCOMPARE(seriesOf(P, "m1"), std::optional<QString>("show"));
        QCOMPARE(seriesOf(P, "e404"), std::nullopt);
        QCOMPARE(seriesOf(P, "e201x"), std::optional<QString>("given"));
        QCOMPARE(seriesOf("playlist_3", "e201"), std::nullopt);
        // The mark of a finished episode carries the series too.
        WatchHistory finished = entry("e201", 10, ContentType::series);
        // Position equal to length is past 90 %, so this save creates a mark. The entry itself
        // names no series; "77" must come from the lookup.
        finished.watchDuration = finished.totalDuration;
        save(finished);
        QCOMPARE(marks({"e201"}).value("e201").seriesId, std::optional<QString>("77"));
    }

    void writesAreAnnouncedOnceFinished() {
        QCoreApplication::sendPostedEvents(); // the notices of earlier tests' writes
        // The events object is shared by the whole process, so the spy starts only after older
        // notices have been delivered.
        QSignalSpy spy(&WatchHistoryEvents::instance(), &WatchHistoryEvents::changed);
        save(entry("a"));
        // Notices arrive through the event loop, which await does not run; QTRY_COMPARE runs it
        // until the count fits. takeFirst then empties the spy for the next count.
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst().at(0).toString(), P);
        await(service().markWatched({Other, "a", ContentType::vod, std::nullopt, Base}));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst().at(0).toString(), Other);
        // Reads say nothing; a failed write says nothing.
        await(service().getWatchedMarks(P, {"a"}));
        // Without its table the next save fails inside the database.
        await(m_db->run([](SqliteConnection &c) { c.exec(QStringLiteral("DROP TABLE watch_histories")); }));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, await(service().saveWatchHistory(entry("b"))));
        // Gives a notice that should not exist time to arrive; checking at once would prove
        // nothing.
        QTest::qWait(50);
        QCOMPARE(spy.count(), 0);
    }

    // The registration is gone before the first save, so the service must have fetched the
    // database while it was being constructed. Unregistering leaves the object alive, since m_db
    // still owns it and the other service reads from it afterwards.
    void defaultServiceUsesTheRegisteredDatabase() {
        ServiceLocator::registerSingleton<AppDatabase>(m_db.get());
        WatchHistoryService registered;
        ServiceLocator::unregister<AppDatabase>();
        await(registered.saveWatchHistory(entry("a")));
        QCOMPARE(await(service().getWatchHistory(P, "a")), std::optional<WatchHistory>(entry("a")));
    }

    // Dropping the table makes the statements that use it fail. The calls cover a save, a lookup
    // of several ids, a list and a clear, through both forms of await.
    void failuresArriveInTheFutures() {
        await(m_db->run([](SqliteConnection &c) { c.exec(QStringLiteral("DROP TABLE watch_histories")); }));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, await(service().saveWatchHistory(entry("a"))));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, await(service().getWatchHistories(P, {"a"})));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, await(service().getContinueWatching(P)));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, await(service().clearPlaylistHistory(P)));
    }
};

// No window or font is needed, but the notices do need an application object with an event loop.
ORVINA_TEST_MAIN(QCoreApplication, TestWatchHistoryService)
#include "tst_watchhistoryservice.moc"
