/*
 * Runs whole playlist loads through IptvController against a provider process on the loopback,
 * then checks the step reached, the error key and the rows left in SQLite. A test takes a playlist
 * id of its own, so one provider and one database can serve many tests without mixing their rows.
 * runLoad turns the coroutine into a blocking call, count and snapshot read the store back, and
 * actions reads the requests the provider logged. Provider faults and shortened time-outs are
 * shared state: init clears the former before a test, and cleanup restores the latter after it.
 */
#include "core/servicelocator.h"
#include "i18n/apptranslations.h"
#include "store/appdatabase.h"
#include "support/providerprocess.h"
#include "support/testmain.h"
#include "xtream/httpclient.h"
#include "xtream/iptvcontroller.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {
// Blocks until loadAllData() has finished and returns its result. The optional tells "not finished
// yet" apart from a load that ended with false.
bool runLoad(IptvController &controller) {
    QEventLoop loop;
    std::optional<bool> result;
    // The references go in as parameters, not captures: the closure is a temporary that dies with
    // this statement, while parameters live on in the coroutine frame. The objects they name
    // outlive the load because runLoad waits for it.
    [](IptvController &c, std::optional<bool> &out, QEventLoop &l) -> QCoro::Task<> {
        const bool ok = co_await c.loadAllData();
        out = ok;
        l.quit();
    }(controller, result, loop);
    // A load that ends without suspending has already called quit(), which does nothing to a loop
    // that is not running. Entering exec() after that would hang the test.
    if (!result)
        loop.exec();
    return *result;
}

// The table and the extra condition are pasted into the SQL text, since a table name cannot be
// bound, so pass literals only. The condition must bring its own AND, as in "AND stream_id =
// 'old'". Taking result() blocks until the database job is done.
int count(AppDatabase &db, const QString &table, const QString &playlistId, const QString &where = {}) {
    return db.run([=](SqliteConnection &c) {
                 SqliteStatement s = c.prepare(QString("SELECT COUNT(*) FROM %1 WHERE playlist_id = ? %2").arg(table, where));
                 s.bind(1, playlistId);
                 // COUNT(*) without grouping yields exactly one row, 0 for a playlist without
                 // rows, so one step is enough.
                 s.step();
                 return int(s.int64(0));
             })
        .result();
}

// Every stored row of a playlist that a load writes, as text: equal snapshots mean nothing was lost.
QString snapshot(AppDatabase &db, const QString &playlistId) {
    // The queries sort by id, or by type and category, because a list that was deleted and
    // inserted again may come back in another order and must still compare equal.
    return db
        .run([playlistId](SqliteConnection &c) {
            QString out;
            for (const char *query :
                 {"SELECT type, category_id, category_name FROM categories WHERE playlist_id = ? ORDER BY 1, 2",
                  "SELECT stream_id, name, category_id FROM live_streams WHERE playlist_id = ? ORDER BY 1",
                  "SELECT stream_id, name, category_id FROM vod_streams WHERE playlist_id = ? ORDER BY 1",
                  "SELECT series_id, name, category_id FROM series_streams WHERE playlist_id = ? ORDER BY 1",
                  "SELECT username, status, exp_date FROM user_infos WHERE playlist_id = ?"}) {
                SqliteStatement s = c.prepare(QString::fromLatin1(query));
                s.bind(1, playlistId);
                int rows = 0;
                while (s.step()) {
                    for (int i = 0; i < s.columnCount(); ++i)
                        out += s.text(i) + QLatin1Char('|');
                    out += QLatin1Char('\n');
                    ++rows;
                }
                // The row count closes each query's part, so an empty table leaves a trace too,
                // and a row cannot pass for one of the next table.
                out += QStringLiteral("-- %1 rows\n").arg(rows);
            }
            return out;
        })
        .result();
}

// The actions the provider saw, in order; the account request shows as "account".
QStringList actions(testsupport::ProviderProcess &provider) {
    // Requests to other paths are skipped. Parameters are logged as [name, value] pairs, so a pair
    // ["action", "get_series"] gives "get_series", and a request without an action pair keeps the
    // default "account".
    QStringList out;
    for (const QJsonValue &request : provider.requests(true)) {
        const QJsonObject r = request.toObject();
        if (!r.value("path").toString().endsWith("player_api.php"))
            continue;
        QString action = "account";
        for (const QJsonValue &pair : r.value("params").toArray())
            if (pair.toArray().at(0).toString() == "action")
                action = pair.toArray().at(1).toString();
        out << action;
    }
    return out;
}
} // namespace

// The five loading steps of an Xtream playlist against the loopback provider.
class TestIptvController : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<testsupport::ProviderProcess> m_provider;
    // Members are destroyed in reverse order, so the database goes before m_dir removes the folder
    // that holds its file.
    std::unique_ptr<AppDatabase> m_db;
    int m_playlists = 0;
    // Read when the test object is built, before a test shortens the limits, so that cleanup has
    // the original values to put back.
    const HttpClient::Timeouts m_timeouts = HttpClient::timeouts();

    // An empty url means the running provider; a test passes another one to reach an address that
    // does not answer. The repository gets a plain pointer to the database, which m_db must keep
    // alive for as long as a controller uses it.
    std::shared_ptr<IptvRepository> repository(const QString &playlistId, const QString &url = {}) {
        return std::make_shared<IptvRepository>(
            ApiConfig{url.isEmpty() ? m_provider->baseUrl() : url, m_provider->user(), m_provider->password()},
            playlistId, m_db.get());
    }
    // Gives p_0, p_1 and so on, so each data row of a test also starts with a playlist the store
    // does not know.
    QString freshPlaylist() { return QString("p_%1").arg(m_playlists++); }

private slots:
    void initTestCase() {
        // accountFailureStopsTheLoad compares a translated message word for word, so the language
        // has to be fixed.
        AppTranslations::apply(QStringLiteral("en"));
        // The counts expected in the tests add up to this number: 180 live channels, 60 films and
        // 60 series.
        m_provider = std::make_unique<testsupport::ProviderProcess>(QStringList{"--generate", "300"});
        QVERIFY2(m_provider->isRunning(), qPrintable(m_provider->errorString()));
        m_db = std::make_unique<AppDatabase>(m_dir.filePath("loader.sqlite"));
        ServiceLocator::registerSingleton<AppDatabase>(m_db.get());
    }
    void init() { QVERIFY(m_provider->resetFaults()); }
    void cleanup() { HttpClient::setTimeouts(m_timeouts); }

    // Each fault of the provider at each of the five steps, on a new playlist and on a refresh of a
    // stored one: the step's message, nothing stored lost, and a retry that succeeds once it clears.
    void faultAtEveryStep_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value"); // %1 is the action
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("key"); // empty: the load goes on without the step's answer
        QTest::addColumn<bool>("refresh");
        struct Step {
            const char *name;
            QStringList actions;
            // The step the controller stands at when the load is over, which need not be the one
            // that failed. Failing categories do not end the load, so their row expects series,
            // the last step.
            ProgressStep step;
            const char *key;
        };
        const QList<Step> steps{
            {"account", {"account"}, ProgressStep::userInfo, "preparing_user_info_exception_1"},
            {"categories",
             {"get_live_categories", "get_vod_categories", "get_series_categories"},
             ProgressStep::series,
             ""},
            {"live", {"get_live_streams"}, ProgressStep::liveChannels, "preparing_live_streams_exception_1"},
            {"films", {"get_vod_streams"}, ProgressStep::movies, "preparing_movies_exception_1"},
            {"series", {"get_series"}, ProgressStep::series, "preparing_series_exception_1"},
        };
        // Each entry is a control option and its value. For the live step "%1=404" becomes
        // "get_live_streams=404". The delay of 2500 ms lies above both limits the test sets, 1000
        // and 800 ms.
        const QList<QPair<QString, QPair<QString, QString>>> faults{
            {"404", {"fail-action", "%1=404"}},       {"500", {"fail-action", "%1=500"}},
            {"past time-out", {"delay-ms", "%1=2500"}}, {"truncated", {"truncate-action", "%1"}},
            {"malformed", {"malformed-action", "%1"}}, {"dropped", {"drop-action", "%1"}},
            {"silent", {"silent-action", "%1"}},
        };
        // Makes 2 x 5 x 7 = 70 rows, named like "refresh, live, dropped".
        for (const bool refresh : {false, true})
            for (const Step &step : steps)
                for (const auto &[fault, control] : faults)
                    QTest::addRow("%s, %s, %s", refresh ? "refresh" : "new", step.name, qPrintable(fault))
                        << step.actions << control.first << control.second << int(step.step)
                        << QString::fromLatin1(step.key) << refresh;
    }
    void faultAtEveryStep() {
        QFETCH(QStringList, actions);
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(int, step);
        QFETCH(QString, key);
        QFETCH(bool, refresh);
        // A stalled answer must end within the test, long before the real limits.
        HttpClient::setTimeouts({std::chrono::milliseconds(1000), std::chrono::milliseconds(800)});
        const QString id = freshPlaylist();
        QString stored;
        // A refresh needs something to lose: a load without faults fills the playlist first, and
        // its snapshot is what later states are measured against.
        if (refresh) {
            IptvController first(repository(id), false);
            QVERIFY(runLoad(first));
            stored = snapshot(*m_db, id);
        }
        // The categories step asks for three lists, so its row sends one fault for each of them.
        for (const QString &action : actions)
            QVERIFY(m_provider->control({{option, value.arg(action)}}));

        IptvController faulty(repository(id), refresh);
        const bool ok = runLoad(faulty);
        QCOMPARE(faulty.currentStep(), ProgressStep(step));
        if (key.isEmpty()) {
            QVERIFY(ok);
            QVERIFY(!faulty.errorKey());
        } else {
            QVERIFY(!ok);
            QCOMPARE(faulty.errorKey().value_or(QString()), key);
        }
        // Holds for the categories row as well, where the load succeeds. Lists that were replaced
        // before the fault came from the same provider data, so their rows compare equal.
        if (refresh)
            QCOMPARE(snapshot(*m_db, id), stored);

        QVERIFY(m_provider->resetFaults());
        // The retry is a refresh in both cases, so it asks for the account and the categories
        // again instead of taking what the store may have.
        IptvController retry(repository(id), true);
        QVERIFY(runLoad(retry));
        QVERIFY(!retry.errorKey());
        QCOMPARE(count(*m_db, "live_streams", id), 180);
        QCOMPARE(count(*m_db, "vod_streams", id), 60);
        QCOMPARE(count(*m_db, "series_streams", id), 60);
        QVERIFY(count(*m_db, "categories", id) > 0);
        if (refresh)
            QCOMPARE(snapshot(*m_db, id), stored);
    }

    void allStepsSucceed() {
        const QString id = freshPlaylist();
        IptvController controller(repository(id), false);
        QVERIFY(runLoad(controller));
        QCOMPARE(controller.currentStep(), ProgressStep::series);
        QVERIFY(!controller.error());
        QCOMPARE(controller.liveChannels()->size(), 180);
        QCOMPARE(count(*m_db, "live_streams", id), 180);
        QCOMPARE(count(*m_db, "vod_streams", id), 60);
        QCOMPARE(count(*m_db, "series_streams", id), 60);
        QVERIFY(count(*m_db, "categories", id) > 0);
    }

    void accountFailureStopsTheLoad() {
        const QString id = freshPlaylist();
        // Nothing normally listens on port 1, so the account request fails without a provider
        // fault, and the load ends before categories are asked for.
        IptvController controller(repository(id, "http://127.0.0.1:1"), false);
        QVERIFY(!runLoad(controller));
        QCOMPARE(controller.currentStep(), ProgressStep::userInfo);
        QCOMPARE(controller.errorKey(), QString("preparing_user_info_exception_1"));
        QCOMPARE(controller.errorMessage(), QString("Could not get user information"));
        QCOMPARE(count(*m_db, "categories", id), 0);
    }

    // Lists load in the order live, films, series, and each kind is replaced by itself. A failure
    // at the films therefore leaves new channels, the old films and the old series.
    void listFailureKeepsLaterKindsAndReplacedEarlierOnes() {
        const QString id = freshPlaylist();
        {
            IptvController first(repository(id), false);
            QVERIFY(runLoad(first));
        }
        // Markers that only a replacement of their kind removes.
        m_db->run([id](SqliteConnection &c) {
                // The id is pasted into the text, which works because freshPlaylist makes ids
                // without quotes.
                c.exec(QString("INSERT INTO live_streams (stream_id, name, stream_icon, category_id, epg_channel_id, "
                               "playlist_id) VALUES ('old', 'Old', '', '1', '', '%1')").arg(id));
                c.exec(QString("INSERT INTO vod_streams (stream_id, name, stream_icon, category_id, rating, rating5based, "
                               "container_extension, playlist_id) VALUES ('old', 'Old', '', '1', '', 0, 'mkv', '%1')")
                           .arg(id));
                c.exec(QString("INSERT INTO series_streams (series_id, name, playlist_id) VALUES ('old', 'Old', '%1')")
                           .arg(id));
            })
            .waitForFinished();
        QVERIFY(m_provider->control({{"fail-action", "get_vod_streams=500"}}));
        // The three lists are fetched even without a refresh, so this load reaches the failing
        // films although the playlist is stored.
        IptvController controller(repository(id), false);
        QVERIFY(!runLoad(controller));
        QCOMPARE(controller.currentStep(), ProgressStep::movies);
        QCOMPARE(controller.errorKey(), QString("preparing_movies_exception_1"));
        QCOMPARE(count(*m_db, "live_streams", id, "AND stream_id = 'old'"), 0);   // replaced
        QCOMPARE(count(*m_db, "vod_streams", id, "AND stream_id = 'old'"), 1);    // kept whole
        // The 60 films of the first load and the marker.
        QCOMPARE(count(*m_db, "vod_streams", id), 61);
        QCOMPARE(count(*m_db, "series_streams", id, "AND series_id = 'old'"), 1); // never reached
    }

    void failingCategoriesDoNotStopTheLoad() {
        const QString id = freshPlaylist();
        for (const char *action : {"get_live_categories", "get_vod_categories", "get_series_categories"})
            QVERIFY(m_provider->control({{"fail-action", QString("%1=500").arg(action)}}));
        IptvController controller(repository(id), false);
        QVERIFY(runLoad(controller));
        QCOMPARE(count(*m_db, "categories", id), 0);
        QCOMPARE(count(*m_db, "live_streams", id), 180);
    }

    // The store runs out of space in the middle of a refresh: the user learns why, every stored row
    // stays, and once there is room again the same refresh goes through.
    void fullDiskKeepsTheStoredCatalogue() {
        // A database of its own, because the page limit set below would otherwise hit the
        // playlists of other tests.
        AppDatabase db(m_dir.filePath("full.sqlite"));
        const QString id = freshPlaylist();
        auto repo = [&] {
            return std::make_shared<IptvRepository>(
                ApiConfig{m_provider->baseUrl(), m_provider->user(), m_provider->password()}, id, &db);
        };
        {
            IptvController first(repo(), false);
            QVERIFY(runLoad(first));
        }
        // A smaller stored list, packed, so that the refreshed one needs pages the file may not grow by.
        db.run([id](SqliteConnection &c) {
              // Of 180 consecutive rowids, 30 are multiples of 6 and stay.
              SqliteStatement del = c.prepare("DELETE FROM live_streams WHERE playlist_id = ? AND rowid % 6 <> 0");
              del.bind(1, id);
              del.exec();
              // Deleted rows leave free pages that the refresh could fill again. VACUUM rewrites
              // the file without them, so the page count read next is what the small list really
              // needs.
              c.exec("VACUUM");
              SqliteStatement pages = c.prepare("PRAGMA page_count");
              pages.step();
              // With the limit at the present size the file cannot grow, and SQLite reports a full
              // database when a write needs another page.
              c.exec(QString("PRAGMA max_page_count = %1").arg(pages.int64(0)));
          })
            .waitForFinished();
        const QStringList tables{"categories", "live_streams", "vod_streams", "series_streams", "user_infos"};
        QMap<QString, int> before;
        for (const QString &table : tables)
            before[table] = count(db, table, id);
        QCOMPARE(before["live_streams"], 30);

        IptvController refresh(repo(), true);
        QVERIFY(!runLoad(refresh));
        QCOMPARE(refresh.currentStep(), ProgressStep::liveChannels);
        // The key ends in 2 here, while a failed request gives 1: the channels arrived, but
        // storing them failed.
        QCOMPARE(refresh.errorKey(), QString("preparing_live_streams_exception_2"));
        QVERIFY2(refresh.error()->contains("disk space"), qPrintable(*refresh.error()));
        QCOMPARE(refresh.errorMessage(), "Error loading live channels: " + *refresh.error());
        // The channels must still be the 30 old ones, so the removal of the old list has to be
        // undone together with the failed insert.
        for (const QString &table : tables)
            QCOMPARE(count(db, table, id), before[table]);

        // Lifts the limit far above the present size, so that the same refresh finds room.
        db.run([](SqliteConnection &c) { c.exec("PRAGMA max_page_count = 1073741823"); }).waitForFinished();
        IptvController retry(repo(), true);
        QVERIFY(runLoad(retry));
        QCOMPARE(count(db, "live_streams", id), 180);
    }

    void refreshAllAsksTheServerAgain() {
        const QString id = freshPlaylist();
        {
            IptvController first(repository(id), false);
            QVERIFY(runLoad(first));
        }
        m_provider->clearRequests();
        {
            // Account and categories are in the store by now, so a plain load asks for the three
            // lists only.
            IptvController stored(repository(id), false);
            QVERIFY(runLoad(stored));
        }
        QCOMPARE(actions(*m_provider), (QStringList{"get_live_streams", "get_vod_streams", "get_series"}));
        {
            IptvController refreshing(repository(id), true);
            QVERIFY(runLoad(refreshing));
        }
        // Starts with the refresh's own requests, since the actions() call above has already taken
        // those of the plain load out of the log.
        QStringList seen = actions(*m_provider);
        QCOMPARE(seen.takeFirst(), QString("account"));
        // takeFirst has removed the account, so the first three are the category requests. They
        // are compared as a set because their order among themselves does not matter; the lists
        // after them must keep theirs.
        QCOMPARE(QSet<QString>(seen.begin(), seen.begin() + 3),
                 (QSet<QString>{"get_live_categories", "get_vod_categories", "get_series_categories"}));
        QCOMPARE(seen.mid(3), (QStringList{"get_live_streams", "get_vod_streams", "get_series"}));
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestIptvController)
#include "tst_iptvcontroller.moc"
