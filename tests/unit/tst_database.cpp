/*
 * Exercises the SQLite store against real files in a temporary folder, from first creation through
 * schema upgrades to the order in which jobs run. A typical test lets AppDatabase create or
 * upgrade a file, waits for the returned futures with await, closes the store at the end of a
 * block, and then reads the result through RawDb, a connection that knows nothing of the store.
 * For upgrades the order is reversed first: RawDb builds the old file and stamps its version
 * before AppDatabase opens it. Nothing touches the disk until the first job, so tests that only
 * need the tables run a harmless query.
 */
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

namespace {
// Blocks until the job is done and rethrows in the test's own thread what the job threw. That is
// what lets the tests catch DatabaseError around an await although the SQL ran on another thread.
template <typename T> T await(QFuture<T> f) {
    return f.result();
}
// QFuture<void> has no result to return, so the template cannot serve it; overload resolution
// prefers this plain function for an exact match. waitForFinished also rethrows a stored
// exception, so a failing insert or delete still fails the test.
void await(QFuture<void> f) {
    f.waitForFinished();
}

// A raw connection for building old databases and inspecting results, outside AppDatabase.
struct RawDb {
    // The connection lives as long as the struct. Tests that hand the same path to AppDatabase
    // afterwards therefore keep the RawDb in a block of its own.
    SqliteConnection db;
    explicit RawDb(const QString &path) { db.open(path); }
    // Gives the first column of the first row, or an invalid QVariant when the query finds
    // nothing. toInt() turns that into 0 and toString() into an empty text, so a test that must
    // tell an absent row from a zero has to ask isValid().
    QVariant scalar(const QString &sql) {
        SqliteStatement s = db.prepare(sql);
        return s.step() ? s.value(0) : QVariant();
    }
    // "name TYPE [NN] [DEFAULT] [PK<n>]" per column.
    QStringList describe(const QString &table) {
        SqliteStatement s = db.prepare(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM "
                                                      "pragma_table_info('%1')")
                                           .arg(table));
        QStringList out;
        while (s.step()) {
            QString col = s.text(0) + QLatin1Char(' ') + s.text(1);
            // The parts are appended in a fixed order, NN, then the default, then the key
            // position, and the expected strings must follow it: a column of live_streams reads
            // "tv_archive INTEGER NN D=0".
            if (s.int64(2))
                col += QStringLiteral(" NN");
            // dflt_value is the default's SQL text, not its value, and is NULL for a column
            // without one.
            if (!s.isNull(3))
                col += QStringLiteral(" D=") + s.text(3);
            // pk is 0 outside the primary key and otherwise the 1-based place within it, so
            // playlist_id in a key of (stream_id, playlist_id) ends in PK2 wherever it stands
            // among the columns.
            if (s.int64(4))
                col += QStringLiteral(" PK%1").arg(s.int64(4));
            out << col;
        }
        return out;
    }
};

// The default of the date columns as SQLite reports it, compared letter by letter, so even a
// change of spacing in the schema shows up here. strftime returns text; the CAST is what makes the
// stored value an integer number of seconds.
const QString kNow = QStringLiteral("D=CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)");

// A column as RawDb::describe writes it, from one query on the file.
QString describeColumn(const char *table, const char *column) {
    // Returns the query, not the answer, so that it can stand in an Expectations list. Joining
    // with NULL gives NULL in SQL, hence a CASE around the default. A column that does not exist
    // gives no row, which reads as an empty text and fails the comparison. The format has to stay
    // in step with RawDb::describe.
    return QString("SELECT name || ' ' || type || CASE WHEN \"notnull\" THEN ' NN' ELSE '' END || "
                   "CASE WHEN dflt_value IS NOT NULL THEN ' D=' || dflt_value ELSE '' END || "
                   "CASE WHEN pk THEN ' PK' || pk ELSE '' END FROM pragma_table_info('%1') WHERE name = '%2'")
        .arg(QLatin1String(table), QLatin1String(column));
}

// What a row of the upgrade table reads through the store, and one-value queries on the upgraded
// file with the text each must give.
using StoreCheck = std::function<void(AppDatabase &)>;
using Expectations = QList<std::pair<QString, QString>>;
} // namespace

// Lets a std::function travel through a test data column and QFETCH. The macro has to stand at
// global scope, after the unnamed namespace is closed. Expectations needs no such line, because Qt
// handles a QList of string pairs by itself.
Q_DECLARE_METATYPE(StoreCheck)

class TestDatabase : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Qt Test runs all test functions and data rows on one object, so the count carries on between
    // them and no two tests share a file.
    int m_counter = 0;

    // Only makes up a name; the file appears when something opens it. Each call gives another name
    // (db0.sqlite, db1.sqlite), so a test that opens its file twice keeps the path in a variable.
    QString freshPath() { return m_dir.filePath(QStringLiteral("db%1.sqlite").arg(m_counter++)); }

private slots:
    void newFileInAppDataWithAllTables() {
        // This test uses the default constructor, so the path has to be worked out here in the
        // same way the store is expected to do it.
        const QString expected = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                     .filePath(QStringLiteral("corvanta.sqlite"));
        // Checked before the store is built, so that a default path outside the redirected data
        // folder ends the test before a database is created there.
        QVERIFY(expected.startsWith(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"))));
        {
            AppDatabase db;
            QVERIFY(!QFileInfo::exists(expected)); // constructing opens nothing
            // The first job is what opens the file and creates the tables; the empty result shows
            // that a new file starts without playlists.
            QCOMPARE(await(db.playlists().getAllPlaylists()).size(), 0);
        }
        QVERIFY(QFileInfo::exists(expected));
        // The mask drops the owner's bits and the comparison wants nothing left over. Mode 0600
        // passes; 0644 would leave ReadGroup and ReadOther and fail.
        QCOMPARE(QFileInfo(expected).permissions() &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        RawDb raw(expected);
        // The current schema version. The upgrade test expects the same number, so both change
        // together when a version is added.
        QCOMPARE(raw.scalar("PRAGMA user_version").toInt(), 11);
        // Names beginning with sqlite_ are left out because SQLite adds tables of its own, such as
        // sqlite_sequence as soon as a table uses AUTOINCREMENT. The 17 is repeated in the upgrade
        // expectations and matches the number of rows in tableDeclarations_data.
        QCOMPARE(
            raw.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'")
                .toInt(),
            17);
    }

    // One row for each table of the schema, with its columns in declaration order. A new or
    // changed column must be entered at its exact place, since the lists are compared position by
    // position.
    void tableDeclarations_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        // created_at is required and has no default, which the insert test relies on: a playlist
        // without it has to be refused.
        QTest::newRow("playlists") << "playlists" << QStringList{"id TEXT NN PK1",       "name TEXT NN",
                                                                 "type TEXT NN",         "url TEXT",
                                                                 "username TEXT",        "password TEXT",
                                                                 "created_at INTEGER NN"};
        // The key has three parts, so the same category id may occur in two playlists, and within
        // one playlist once for each type. The PK numbers follow the order in the key and skip the
        // columns between.
        QTest::newRow("categories") << "categories" << QStringList{"category_id TEXT NN PK1",
                                                                   "category_name TEXT NN",
                                                                   "parent_id INTEGER NN D=0",
                                                                   "playlist_id TEXT NN PK2",
                                                                   "type TEXT NN PK3",
                                                                   "created_at INTEGER NN " + kNow,
                                                                   "updated_at INTEGER NN " + kNow};
        // The text columns are NOT NULL, so a value that is not known has to be written as an
        // empty text. The key is the integer id alone; nothing in these columns stops two rows for
        // one playlist.
        QTest::newRow("user_infos") << "user_infos"
                                    << QStringList{"id INTEGER NN PK1",
                                                   "playlist_id TEXT NN",
                                                   "username TEXT NN",
                                                   "password TEXT NN",
                                                   "message TEXT NN",
                                                   "auth INTEGER NN",
                                                   "status TEXT NN",
                                                   "exp_date TEXT NN",
                                                   "is_trial TEXT NN",
                                                   "active_cons TEXT NN",
                                                   "created_at TEXT NN",
                                                   "max_connections TEXT NN",
                                                   "allowed_output_formats TEXT NN"};
        QTest::newRow("server_infos")
            << "server_infos"
            << QStringList{"id INTEGER NN PK1", "playlist_id TEXT NN", "url TEXT NN",
                           "port TEXT NN",      "https_port TEXT NN",  "server_protocol TEXT NN",
                           "rtmp_port TEXT NN", "timezone TEXT NN",    "timestamp_now INTEGER NN",
                           "time_now TEXT NN"};
        // The two archive columns are NOT NULL with a default of 0. SQLite accepts a NOT NULL
        // column added to an existing table only with a default that is not NULL, so the default
        // matters for older files as well as for new inserts.
        QTest::newRow("live_streams") << "live_streams"
                                      << QStringList{"stream_id TEXT NN PK1",
                                                     "name TEXT NN",
                                                     "stream_icon TEXT NN",
                                                     "category_id TEXT NN",
                                                     "epg_channel_id TEXT NN",
                                                     "playlist_id TEXT NN PK2",
                                                     "created_at INTEGER NN " + kNow,
                                                     "tv_archive INTEGER NN D=0",
                                                     "tv_archive_duration INTEGER NN D=0"};
        // The last three columns may be NULL and stand at the end. ALTER TABLE ADD COLUMN can only
        // append, so this order is the one an upgraded file can share with a new one.
        QTest::newRow("vod_streams") << "vod_streams"
                                     << QStringList{"stream_id TEXT NN PK1",
                                                    "name TEXT NN",
                                                    "stream_icon TEXT NN",
                                                    "category_id TEXT NN",
                                                    "rating TEXT NN",
                                                    "rating5based REAL NN",
                                                    "container_extension TEXT NN",
                                                    "playlist_id TEXT NN PK2",
                                                    "created_at INTEGER NN " + kNow,
                                                    "genre TEXT",
                                                    "youtube_trailer TEXT",
                                                    "added INTEGER"};
        QTest::newRow("series_streams") << "series_streams"
                                        << QStringList{"series_id TEXT NN PK1",
                                                       "name TEXT NN",
                                                       "cover TEXT",
                                                       "plot TEXT",
                                                       "cast TEXT",
                                                       "director TEXT",
                                                       "genre TEXT",
                                                       "release_date TEXT",
                                                       "rating TEXT",
                                                       "rating5based REAL",
                                                       "youtube_trailer TEXT",
                                                       "episode_run_time TEXT",
                                                       "category_id TEXT",
                                                       "playlist_id TEXT NN PK2",
                                                       "created_at INTEGER NN " + kNow,
                                                       "last_modified TEXT",
                                                       "backdrop_path TEXT"};
        // rating5based is INTEGER here but REAL in series_streams. SQLite still stores a fraction
        // such as 4.5 unchanged in an INTEGER column, so the difference lies in the declaration
        // and in how whole numbers are kept.
        QTest::newRow("series_infos") << "series_infos"
                                      << QStringList{"id INTEGER NN PK1",
                                                     "series_id TEXT NN",
                                                     "name TEXT NN",
                                                     "cover TEXT",
                                                     "plot TEXT",
                                                     "cast TEXT",
                                                     "director TEXT",
                                                     "genre TEXT",
                                                     "release_date TEXT",
                                                     "last_modified TEXT",
                                                     "rating TEXT",
                                                     "rating5based INTEGER",
                                                     "backdrop_path TEXT",
                                                     "youtube_trailer TEXT",
                                                     "episode_run_time TEXT",
                                                     "category_id TEXT",
                                                     "playlist_id TEXT NN"};
        QTest::newRow("seasons") << "seasons"
                                 << QStringList{"id INTEGER NN PK1",    "series_id TEXT NN",
                                                "air_date TEXT",        "episode_count INTEGER",
                                                "season_id INTEGER NN", "name TEXT NN",
                                                "overview TEXT",        "season_number INTEGER NN",
                                                "vote_average INTEGER", "cover TEXT",
                                                "cover_big TEXT",       "playlist_id TEXT NN"};
        // The key is a generated-style integer id, and episode_id is an ordinary column. The same
        // episode_id can thus appear in several playlists, which the history upgrade has to take
        // into account when it looks up a series.
        QTest::newRow("episodes") << "episodes"
                                  << QStringList{"id INTEGER NN PK1",
                                                 "series_id TEXT NN",
                                                 "episode_id TEXT NN",
                                                 "episode_num INTEGER NN",
                                                 "title TEXT NN",
                                                 "container_extension TEXT",
                                                 "season INTEGER NN",
                                                 "custom_sid TEXT",
                                                 "added TEXT",
                                                 "direct_source TEXT",
                                                 "playlist_id TEXT NN",
                                                 "tmdb_id INTEGER",
                                                 "releasedate TEXT",
                                                 "plot TEXT",
                                                 "duration_secs INTEGER",
                                                 "duration TEXT",
                                                 "movie_image TEXT",
                                                 "bitrate INTEGER",
                                                 "rating REAL"};
        // content_type is not part of the key: a playlist holds one position per stream id,
        // whatever the kind of content.
        QTest::newRow("watch_histories")
            << "watch_histories"
            << QStringList{"playlist_id TEXT NN PK1", "content_type INTEGER NN", "stream_id TEXT NN PK2",
                           "series_id TEXT",          "watch_duration INTEGER",  "total_duration INTEGER",
                           "last_watched INTEGER NN", "image_path TEXT",         "title TEXT NN"};
        // Here the id alone is the key, without the playlist, so two playlists cannot both hold an
        // entry with the same id. The three length checks of this table do not show in the column
        // list and are tested apart.
        QTest::newRow("m3u_items") << "m3u_items"
                                   << QStringList{"id TEXT NN PK1",
                                                  "playlist_id TEXT NN",
                                                  "url TEXT NN",
                                                  "name TEXT",
                                                  "tvg_id TEXT",
                                                  "tvg_name TEXT",
                                                  "tvg_logo TEXT",
                                                  "tvg_url TEXT",
                                                  "tvg_rec TEXT",
                                                  "tvg_shift TEXT",
                                                  "group_title TEXT",
                                                  "group_name TEXT",
                                                  "user_agent TEXT",
                                                  "referrer TEXT",
                                                  "category_id TEXT",
                                                  "content_type INTEGER NN",
                                                  "created_at INTEGER NN " + kNow,
                                                  "updated_at INTEGER NN " + kNow,
                                                  "catchup TEXT",
                                                  "catchup_source TEXT",
                                                  "catchup_days TEXT"};
        QTest::newRow("m3u_series") << "m3u_series"
                                    << QStringList{"playlist_id TEXT NN PK1", "series_id TEXT NN PK2",
                                                   "name TEXT NN", "category_id TEXT", "cover TEXT"};
        // All four parts are needed: season and episode numbers start again in each series, and
        // series ids are only distinct within a playlist.
        QTest::newRow("m3u_episodes") << "m3u_episodes"
                                      << QStringList{"playlist_id TEXT NN PK1",
                                                     "series_id TEXT NN PK2",
                                                     "season_number INTEGER NN PK3",
                                                     "episode_number INTEGER NN PK4",
                                                     "name TEXT NN",
                                                     "url TEXT NN",
                                                     "category_id TEXT",
                                                     "cover TEXT"};
        QTest::newRow("favorites") << "favorites"
                                   << QStringList{"id TEXT NN PK1",
                                                  "playlist_id TEXT NN",
                                                  "content_type INTEGER NN",
                                                  "stream_id TEXT NN",
                                                  "episode_id TEXT",
                                                  "m3u_item_id TEXT",
                                                  "name TEXT NN",
                                                  "image_path TEXT",
                                                  "created_at INTEGER NN " + kNow,
                                                  "updated_at INTEGER NN " + kNow};
        // Shares the key of watch_histories, so a history row and its mark are matched by playlist
        // and stream, and marking an item twice cannot make a second row.
        QTest::newRow("watched_marks")
            << "watched_marks"
            << QStringList{"playlist_id TEXT NN PK1", "stream_id TEXT NN PK2", "content_type INTEGER NN",
                           "series_id TEXT", "watched_at INTEGER NN"};
        // Both columns form the key and there is nothing else to store: a category is hidden
        // because its row exists.
        QTest::newRow("hidden_categories")
            << "hidden_categories" << QStringList{"playlist_id TEXT NN PK1", "category_id TEXT NN PK2"};
    }
    void tableDeclarations() {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        const QString path = freshPath();
        {
            AppDatabase db(path);
            // The result does not matter; the query is there to make the store open the file and
            // create its tables, and the block then closes it before the raw connection looks.
            await(db.playlists().getAllPlaylists());
        }
        RawDb raw(path);
        // Compares the whole list, so a missing, extra, moved or differently declared column fails
        // alike.
        QCOMPARE(raw.describe(table), columns);
        const QString sql = raw.scalar("SELECT sql FROM sqlite_master WHERE name='" + table + "'").toString();
        // SQLite allows AUTOINCREMENT only on an INTEGER primary key. The condition is an
        // implication: a table may do without the keyword, but one that has it must begin with an
        // integer id.
        QVERIFY2(!sql.contains("AUTOINCREMENT") || columns.first().startsWith("id INTEGER"), qPrintable(sql));
        // Matches the end of the statement exactly, so the order and spacing of the constraints
        // count too. The checks reject empty texts, which NOT NULL alone would let through.
        if (table == "m3u_items")
            QVERIFY2(sql.endsWith("PRIMARY KEY (\"id\"), CHECK (LENGTH(id) > 0), CHECK (LENGTH(url) > 0), "
                                  "CHECK (LENGTH(playlist_id) > 0))"),
                     qPrintable(sql));
    }

    // Covers both sides of leaving a column out: one that is required and has no default is
    // refused, while one with a default is filled in.
    void insertRecordsValidateBeforeSql() {
        AppDatabase db(freshPath());
        // Missing created_at is rejected before any SQL runs, naming the field.
        PlaylistsInsert playlist;
        playlist.set(u"id", "p").set(u"name", "n").set(u"type", "PlaylistType.xtream");
        // Only created_at is reported. url, username and password are unset as well, but they may
        // be NULL and so are not required.
        QCOMPARE(playlist.missingRequired(), QStringList{"created_at"});
        try {
            // The record is captured by value because the lambda runs on the store's thread. What
            // insertRecord throws there is kept in the future and comes out again at await.
            await(db.run([playlist](SqliteConnection &c) { insertRecord(c, playlist); }));
            QFAIL("insert without created_at succeeded");
        } catch (const DatabaseError &e) {
            QVERIFY2(e.message().contains("created_at"), qPrintable(e.message()));
        }
        // A category without parent_id and the dates gets 0 and the current time.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        CategoriesInsert category;
        category.set(u"category_id", "1")
            .set(u"category_name", "News")
            .set(u"playlist_id", "p")
            .set(u"type", "live");
        // Insert and read-back share one job, so no other work can come between them, and the row
        // is copied into a value before the statement and connection are left behind.
        const auto row = await(db.run([category](SqliteConnection &c) {
            insertRecord(c, category);
            SqliteStatement s = c.prepare("SELECT * FROM categories");
            s.step();
            return CategoriesData(RowData::read(schema::categories(), s));
        }));
        QCOMPARE(row.integer(u"parent_id"), 0);
        // Both sides count whole seconds. The start time was taken before the insert, so an
        // earlier value is wrong; the five seconds above it leave room for a slow machine.
        QVERIFY(row.integer(u"created_at") >= before && row.integer(u"created_at") <= before + 5);
        // SQLite keeps the current time fixed while one statement runs, so two defaults filled by
        // the same insert are equal even when the clock ticks over meanwhile.
        QCOMPARE(row.integer(u"updated_at"), row.integer(u"created_at"));
    }

    // Each refused row empties just one field and keeps the others valid, so a failure points to
    // one constraint.
    void m3uItemChecks_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("playlistId");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("valid") << "a"
                               << "http://x"
                               << "p" << true;
        QTest::newRow("empty id") << ""
                                  << "http://x"
                                  << "p" << false;
        QTest::newRow("empty url") << "a"
                                   << ""
                                   << "p" << false;
        QTest::newRow("empty playlist") << "a"
                                        << "http://x"
                                        << "" << false;
    }
    void m3uItemChecks() {
        QFETCH(QString, id);
        QFETCH(QString, url);
        QFETCH(QString, playlistId);
        QFETCH(bool, accepted);
        AppDatabase db(freshPath());
        M3uItemsInsert item;
        // content_type is set because it is required and has no default; without it the insert
        // would be refused before reaching SQLite and the table's checks would not be tested. An
        // empty text counts as set, so it passes that first test and meets the constraint.
        item.set(u"id", id).set(u"url", url).set(u"playlist_id", playlistId).set(u"content_type", 0);
        bool ok = true;
        try {
            await(db.run([item](SqliteConnection &c) { insertRecord(c, item); }));
        } catch (const DatabaseError &e) {
            // Noted before the message is examined, since QVERIFY2 leaves the function when it
            // fails.
            ok = false;
            // SQLite names the kind of constraint in its error. Looking for the word shows that
            // the table itself refused the row, not the earlier search for unset fields.
            QVERIFY2(e.message().contains("CHECK"), qPrintable(e.message()));
        }
        // Works in both directions: a valid entry that is refused fails, and so does an empty
        // field that gets in.
        QCOMPARE(ok, accepted);
    }

    void playlistRoundTripAndDelete() {
        AppDatabase db(freshPath());
        // The absent user name and password must come back absent, not as empty texts, for the
        // comparison below to hold. The date is a whole number of seconds, so nothing is lost by
        // storing it in an integer column.
        Playlist p{"abc_0",
                   "Mine",
                   PlaylistType::m3u,
                   QString("http://u"),
                   std::nullopt,
                   std::nullopt,
                   QDateTime::fromSecsSinceEpoch(1700000000)};
        await(db.playlists().insertPlaylist(p));
        QCOMPARE(await(db.playlists().getPlaylistById("abc_0")), std::optional<Playlist>(p));
        // An unknown id is an ordinary answer, an empty optional, and does not raise an error.
        QCOMPARE(await(db.playlists().getPlaylistById("missing")), std::nullopt);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, await(db.playlists().insertPlaylist(p))); // duplicate id
        await(db.playlists().deletePlaylistById("abc_0"));
        // Zero also shows that the refused duplicate above left no second row behind.
        QCOMPARE(await(db.playlists().getAllPlaylists()).size(), 0);
    }

    // Each row builds a file as an older version left it (from today's tables with what the version
    // lacked taken out, or by hand), opens it through the store, and checks the upgraded file.
    void upgrade_data() {
        // Decides how the old file begins: true starts from the complete current schema, from
        // which the statements take things away; false starts from an empty file, and the
        // statements create everything in it.
        QTest::addColumn<bool>("currentTables");
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<int>("version");
        QTest::addColumn<StoreCheck>("storeCheck");
        QTest::addColumn<Expectations>("expected");

        // Builds a check for the repaired type. The lambda keeps only the pointer, so pass a
        // string literal, which is still there when the row runs later. The QVERIFY inside returns
        // from the lambda alone; upgrade() has to notice the failure itself.
        const auto playlistIsXtream = [](const char *id) {
            return StoreCheck([id](AppDatabase &db) {
                const auto playlist = await(db.playlists().getPlaylistById(QString::fromLatin1(id)));
                QVERIFY(playlist);
                QCOMPARE(playlist->type, PlaylistType::xtream);
            });
        };
        // Used for a file that starts with only two tables, to show that the upgrade creates the
        // remaining ones and ends with the same count as a new file.
        const Expectations allTables{
            {"SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'", "17"}};

        // The two series rows show when the fill applies. s1 has no last_modified: it becomes 0
        // and its backdrop list is reset to [], although it held an entry. s2 has 123 and keeps
        // both values. The playlist's type is stored with the old spelling and must read as xtream
        // afterwards.
        QTest::newRow("2: series columns filled, later tables made, misspelt type repaired")
            << false
            << QStringList{"CREATE TABLE playlists (id TEXT NOT NULL, name TEXT NOT NULL, type TEXT NOT "
                           "NULL, url TEXT, username TEXT, password TEXT, created_at INTEGER NOT NULL, "
                           "PRIMARY KEY (id))",
                           "CREATE TABLE series_streams (series_id TEXT NOT NULL, name TEXT NOT NULL, cover "
                           "TEXT, plot TEXT, \"cast\" TEXT, director TEXT, genre TEXT, release_date TEXT, "
                           "rating TEXT, rating5based REAL, youtube_trailer TEXT, episode_run_time TEXT, "
                           "category_id TEXT, playlist_id TEXT NOT NULL, created_at INTEGER NOT NULL "
                           "DEFAULT 0, last_modified TEXT, backdrop_path TEXT, PRIMARY KEY (series_id, "
                           "playlist_id))",
                           "INSERT INTO series_streams (series_id, name, playlist_id, last_modified, "
                           "backdrop_path) VALUES ('s1', 'Show', 'p', NULL, '[\"http://b/1.jpg\"]'), ('s2', "
                           "'Kept', 'p', '123', '[\"x\"]')",
                           "INSERT INTO playlists VALUES ('p', 'Old', 'PlaylistType.xstream', 'http://h', "
                           "'u', 'pw', 1)"}
            << 2 << playlistIsXtream("p")
            << allTables +
                   Expectations{
                       {"SELECT last_modified || '|' || backdrop_path FROM series_streams WHERE "
                        "series_id='s1'",
                        "0|[]"},
                       {"SELECT last_modified || '|' || backdrop_path FROM series_streams WHERE "
                        "series_id='s2'",
                        "123|[\"x\"]"},
                       // vod_streams was created by the upgrade in its current form; the column step skips
                       // existing columns.
                       {"SELECT COUNT(*) FROM pragma_table_info('vod_streams') WHERE name LIKE '%genre%'",
                        "1"}};

        // The spelling repair has to run for a file of version 3 too, not only when coming from 2.
        // The dropped favorites table must exist again at the end.
        QTest::newRow("3: playlist type renamed, favourites made")
            << true
            << QStringList{"DROP TABLE favorites",
                           "INSERT INTO playlists VALUES ('x', 'Old', 'PlaylistType.xstream', 'http://h', "
                           "'u', NULL, 1)"}
            << 3 << playlistIsXtream("x")
            << Expectations{
                   {"SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name='favorites'", "1"}};

        // The two stored M3U entries are gone afterwards: the table is replaced by one with the
        // length checks, and its content is not carried over. The file also lacks tables that
        // later steps deal with, such as live_streams and watch_histories, and the upgrade has to
        // get through regardless. The empty StoreCheck means there is nothing to ask through the
        // store.
        QTest::newRow("6: M3U entries rebuilt, film columns added")
            << false
            << QStringList{"CREATE TABLE playlists (id TEXT NOT NULL PRIMARY KEY, name TEXT NOT NULL, type "
                           "TEXT NOT NULL, url TEXT, username TEXT, password TEXT, created_at INTEGER NOT "
                           "NULL)",
                           "CREATE TABLE vod_streams (stream_id TEXT NOT NULL, name TEXT NOT NULL, "
                           "stream_icon TEXT NOT NULL, category_id TEXT NOT NULL, rating TEXT NOT NULL, "
                           "rating5based REAL NOT NULL, container_extension TEXT NOT NULL, playlist_id TEXT "
                           "NOT NULL, created_at INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (stream_id, "
                           "playlist_id))",
                           "CREATE TABLE m3u_items (id TEXT NOT NULL PRIMARY KEY, playlist_id TEXT NOT "
                           "NULL, url TEXT NOT NULL, name TEXT)",
                           "INSERT INTO m3u_items VALUES ('1', 'p', 'http://a', 'A'), ('2', 'p', "
                           "'http://b', 'B')",
                           "CREATE TABLE m3u_series (playlist_id TEXT NOT NULL, series_id TEXT NOT NULL, "
                           "name TEXT NOT NULL, category_id TEXT, cover TEXT, PRIMARY KEY (playlist_id, "
                           "series_id))",
                           "CREATE TABLE m3u_episodes (playlist_id TEXT NOT NULL, series_id TEXT NOT NULL, "
                           "season_number INTEGER NOT NULL, episode_number INTEGER NOT NULL, name TEXT NOT "
                           "NULL, url TEXT NOT NULL, category_id TEXT, cover TEXT, PRIMARY KEY "
                           "(playlist_id, series_id, season_number, episode_number))"}
            << 6 << StoreCheck()
            << Expectations{{"SELECT COUNT(*) FROM m3u_items", "0"},
                            {"SELECT instr(sql, 'CHECK (LENGTH(url) > 0)') > 0 FROM sqlite_master WHERE "
                             "name='m3u_items'",
                             "1"},
                            {"SELECT 1 FROM sqlite_master WHERE name='m3u_series'", "1"},
                            {"SELECT 1 FROM sqlite_master WHERE name='m3u_episodes'", "1"},
                            {"SELECT 1 FROM sqlite_master WHERE name='favorites'", "1"},
                            {describeColumn("vod_streams", "genre"), "genre TEXT"},
                            {describeColumn("vod_streams", "youtube_trailer"), "youtube_trailer TEXT"},
                            {describeColumn("vod_streams", "added"), "added INTEGER"}};

        // Version 9 adds the watched marks and brings the history written before them under the same
        // rules: positions within the length, episodes with their series, finished items marked.
        const auto history = [](const char *playlist, const char *stream) {
            // Gives "series|position" as one text. IFNULL is needed because joining with NULL
            // would wipe out the whole result, and it keeps a NULL series, shown as "-", apart
            // from an empty one, which shows as nothing before the bar.
            return QString("SELECT IFNULL(series_id, '-') || '|' || watch_duration FROM watch_histories "
                           "WHERE playlist_id = '%1' AND stream_id = '%2'")
                .arg(playlist, stream);
        };
        // Ninety per cent of 30021 is 27018.9, so 27019 earns a mark and 27018 does not. In p,
        // e201 is cut from 30500 to 30021, marked, and given series 77; the same id in q gets 78,
        // so the lookup goes by playlist. An unknown episode is marked without a series, and an
        // existing series stays. f2 has length 0, so its position is neither cut nor counted as
        // finished. The live channel gets no mark even at full length. Marks take their time from
        // last_watched.
        QTest::newRow("8: watched marks made, history repaired")
            << true
            << QStringList{"DROP TABLE watched_marks",
                           "INSERT INTO episodes (series_id, episode_id, episode_num, title, season, "
                           "playlist_id) VALUES ('77', 'e201', 1, 'S02E01', 2, 'p'), ('78', 'e201', 1, "
                           "'Other list', 2, 'q')",
                           "INSERT INTO m3u_items (id, playlist_id, url, content_type) VALUES ('m1', 'm', "
                           "'http://h/show.s01e01.mkv', 2)",
                           "INSERT INTO m3u_episodes (playlist_id, series_id, season_number, "
                           "episode_number, name, url) VALUES ('m', 'show', 1, 1, 'Show S01E01', "
                           "'http://h/show.s01e01.mkv')",
                           // playlist, type, stream, series, position, length, last watched, title
                           "INSERT INTO watch_histories (playlist_id, content_type, stream_id, series_id, "
                           "watch_duration, total_duration, last_watched, title) VALUES ('p', 2, 'e201', "
                           "'', 30500, 30021, 1700000100, 'past its end'), ('q', 2, 'e201', NULL, 1000, "
                           "30021, 1700000200, 'same id, other playlist'), ('p', 2, 'e999', NULL, 27019, "
                           "30021, 1700000300, 'unknown episode at 90 %'), ('p', 2, 'e998', 'kept', 27018, "
                           "30021, 1700000400, 'just below 90 %'), ('m', 2, 'm1', NULL, 5000, 60000, "
                           "1700000500, 'M3U episode'), ('p', 1, 'f1', NULL, 95000, 100000, 1700000600, "
                           "'film at 95 %'), ('p', 1, 'f2', NULL, 5000, 0, 1700000700, 'film without "
                           "length'), ('p', 0, 'l1', NULL, 60000, 60000, 1700000800, 'live channel')"}
            << 8 << StoreCheck()
            << Expectations{
                   {history("p", "e201"), "77|30021"},
                   {history("q", "e201"), "78|1000"},
                   {history("p", "e999"), "-|27019"},
                   {history("p", "e998"), "kept|27018"},
                   {history("m", "m1"), "show|5000"},
                   {history("p", "f2"), "-|5000"},
                   {"SELECT group_concat(mark, ',') FROM (SELECT playlist_id || '/' || stream_id || '/' || "
                    "content_type || '/' || IFNULL(series_id, '-') || '/' || watched_at AS mark FROM "
                    "watched_marks ORDER BY playlist_id, stream_id)",
                    "p/e201/2/77/1700000100,p/e999/2/-/1700000300,p/f1/1/-/1700000600"}};

        // Version 10 keeps the provider's time a film was added, and hidden categories per playlist.
        QTest::newRow("9: film time and hidden categories")
            << true
            << QStringList{"DROP TABLE hidden_categories", "ALTER TABLE vod_streams DROP COLUMN added",
                           "INSERT INTO vod_streams (stream_id, name, stream_icon, category_id, rating, "
                           "rating5based, container_extension, playlist_id, created_at) VALUES ('1', 'Old "
                           "film', '', '7', '', 0, 'mkv', 'p', 1700000000)"}
            << 9 << StoreCheck([](AppDatabase &db) {
                   // The film was inserted before the upgrade, while the table had no added
                   // column, so this reads an old row through the current code.
                   const auto films = await(db.catalogue().getVodStreamsByCategoryAndPlaylistId("7", "p"));
                   QCOMPARE(films.size(), 1);
                   QVERIFY(!films.first().added); // unknown: readers fall back to the store time
                   // The provider's time is unknown, so the answer is the row's created_at,
                   // 1700000000.
                   QCOMPARE(films.first().addedOrStored(), QDateTime::fromSecsSinceEpoch(1700000000));
                   // The table was dropped from the old file, so this write works only if the
                   // upgrade has made it again.
                   await(db.playlists().setHiddenCategories("p", {"7", "2"}));
                   // The ids come back in the order given, 7 before 2; a sorted result would fail.
                   QCOMPARE(await(db.playlists().getHiddenCategories("p")), (QStringList{"7", "2"}));
               })
            << Expectations{{describeColumn("vod_streams", "added"), "added INTEGER"},
                            {"SELECT added IS NULL FROM vod_streams WHERE stream_id = '1'", "1"}};

        // Version 11 keeps the archive facts of live channels and the catch-up attributes of M3U entries;
        // rows stored before have no archive until their playlist is refreshed.
        QTest::newRow("10: archive facts")
            << true
            << QStringList{"ALTER TABLE live_streams DROP COLUMN tv_archive",
                           "ALTER TABLE live_streams DROP COLUMN tv_archive_duration",
                           "ALTER TABLE m3u_items DROP COLUMN catchup",
                           "ALTER TABLE m3u_items DROP COLUMN catchup_source",
                           "ALTER TABLE m3u_items DROP COLUMN catchup_days",
                           "INSERT INTO live_streams (stream_id, name, stream_icon, category_id, "
                           "epg_channel_id, playlist_id) VALUES ('1', 'Old channel', '', '4', '', 'p')",
                           "INSERT INTO m3u_items (id, playlist_id, url, name, category_id, content_type) "
                           "VALUES ('m1', 'm', 'http://h/1.ts', 'Old entry', 'c', 0)"}
            << 10 << StoreCheck([](AppDatabase &db) {
                   // Takes the stream id first and the playlist second, while the M3U lookup below
                   // takes the playlist first.
                   const auto channel = await(db.catalogue().findLiveStreamById("1", "p"));
                   QVERIFY(channel);
                   QCOMPARE(channel->name, "Old channel");
                   QCOMPARE(channel->tvArchive, false);
                   // The old row knew nothing of archives; it reads as false and 0 because the
                   // added columns default to 0.
                   QCOMPARE(channel->tvArchiveDuration, 0);
                   const auto item = await(db.m3u().getM3uItemsByIdAndPlaylist("m", "m1"));
                   QVERIFY(item);
                   QCOMPARE(item->name, "Old entry");
                   // The M3U attributes have no default, so for an old entry they are absent, not
                   // empty.
                   QVERIFY(!item->catchup && !item->catchupSource && !item->catchupDays);
                   // The new columns take writes at once.
                   LiveStream archived = *channel;
                   // Starts from the row just read, so the comparison at the end covers the
                   // untouched fields as well as the two changed ones.
                   archived.tvArchive = true;
                   archived.tvArchiveDuration = 3;
                   // Replaces the playlist's whole list of channels, here by a list of one.
                   await(db.catalogue().replaceLiveStreams("p", {archived}));
                   QCOMPARE(await(db.catalogue().findLiveStreamById("1", "p")), std::optional(archived));
               })
            << Expectations{{describeColumn("live_streams", "tv_archive"), "tv_archive INTEGER NN D=0"},
                            {describeColumn("live_streams", "tv_archive_duration"),
                             "tv_archive_duration INTEGER NN D=0"},
                            {describeColumn("m3u_items", "catchup"), "catchup TEXT"},
                            {describeColumn("m3u_items", "catchup_source"), "catchup_source TEXT"},
                            {describeColumn("m3u_items", "catchup_days"), "catchup_days TEXT"}};

        // A file with a higher version still opens and is stamped 11. It already has the current
        // tables and nothing is done to them beforehand, so the version number is the only thing
        // under test.
        QTest::newRow("12, above the current: set to the current")
            << true << QStringList() << 12 << StoreCheck() << Expectations();
    }

    // Runs one row in three stages: build the old file through a raw connection, open it through
    // the store, then inspect it raw again. Each stage closes its connection before the next
    // begins, so what is checked is what reached the file.
    void upgrade() {
        QFETCH(bool, currentTables);
        QFETCH(QStringList, statements);
        QFETCH(int, version);
        QFETCH(StoreCheck, storeCheck);
        QFETCH(Expectations, expected);
        const QString path = freshPath();
        {
            RawDb raw(path);
            if (currentTables)
                AppDatabase::createAllTables(raw.db);
            // Executed in the order listed, which matters where a table is created or altered
            // before rows are put into it.
            for (const QString &sql : std::as_const(statements))
                raw.db.exec(sql);
            // The stored number tells the store which steps the file still needs; it is written
            // once the tables look the way that version had them.
            raw.db.setUserVersion(version);
        }
        {
            AppDatabase db(path);
            await(db.playlists().getAllPlaylists()); // the first job opens and upgrades the file
            // Rows without a check carry an empty std::function, and calling one would throw.
            if (storeCheck) {
                storeCheck(db);
                // A failed check macro in the callback returns only from the callback. Without
                // this test the function would go on to the raw checks and bury the first failure
                // under others.
                if (QTest::currentTestFailed())
                    return;
            }
        }
        RawDb raw(path);
        QCOMPARE(raw.scalar("PRAGMA user_version").toInt(), 11);
        // Values are compared as text, so a count is written "1". A query that finds no row gives
        // an empty text and fails against the values used above.
        for (const auto &[query, value] : std::as_const(expected)) {
            const QString found = raw.scalar(query).toString();
            // Passing the three texts in one arg call replaces the markers in a single pass, so
            // percent signs inside a query, as in LIKE patterns, are not taken for markers.
            QVERIFY2(found == value,
                     qPrintable(QString("%1\n  gave \"%2\", expected \"%3\"").arg(query, found, value)));
        }
    }

    // Forces an error in a late step and checks that the work of the earlier steps is undone with
    // it.
    void failedUpgradeKeepsOldVersionAndReportsEveryStatement() {
        const QString path = freshPath();
        {
            RawDb raw(path);
            // Version 6 without vod_streams: the last step cannot add its columns.
            raw.db.exec(
                "CREATE TABLE m3u_items (id TEXT NOT NULL PRIMARY KEY, playlist_id TEXT NOT NULL, url TEXT "
                "NOT NULL)");
            // The row serves as a witness: rebuilding m3u_items on the way from version 6 empties
            // the table, so finding the row again proves that the rebuild was rolled back.
            raw.db.exec("INSERT INTO m3u_items VALUES ('1', 'p', 'http://a')");
            raw.db.setUserVersion(6);
        }
        {
            AppDatabase db(path);
            // The upgrade runs with the first job, so its error reaches the caller through that
            // job's future and not through the constructor.
            QVERIFY_THROWS_EXCEPTION(DatabaseError, await(db.playlists().getAllPlaylists()));
            // A second, different request must fail too; the store may not carry on with a
            // half-prepared file after the first error.
            QVERIFY_THROWS_EXCEPTION(DatabaseError, await(db.playlists().getPlaylistById("p")));
        }
        RawDb raw(path);
        QCOMPARE(raw.scalar("PRAGMA user_version").toInt(), 6);
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM m3u_items").toInt(), 1); // rolled back whole
        // favorites would have been created during the upgrade, so its absence shows that new
        // tables are rolled back as well as rows. No row means an invalid QVariant, hence
        // isValid().
        QVERIFY(!raw.scalar("SELECT 1 FROM sqlite_master WHERE name='favorites'").isValid());
    }

    // The log is copied into the file by a connection of its own: the file takes the rows of each
    // large write while open, and closing leaves no log.
    void largeWritesReachTheFileWhileOpen() {
        const QString path = freshPath();
        // SQLite puts the write-ahead log beside the database under the same name with -wal added.
        const QString wal = path + QStringLiteral("-wal");
        constexpr qint64 kWrite = 6 * 1024 * 1024; // about 1,500 pages: past the copy's threshold
        {
            AppDatabase db(path);
            await(
                db.run([](SqliteConnection &c) { c.exec(QStringLiteral("CREATE TABLE scratch (b BLOB)")); }));
            for (int write = 1; write <= 4; ++write) {
                // Each round is one transaction, so its 6 MiB enter the log as a single commit
                // before they can be copied into the file.
                await(db.transaction([](SqliteConnection &c) {
                    SqliteStatement insert =
                        c.prepare(QStringLiteral("INSERT INTO scratch VALUES (randomblob(?))"));
                    for (int i = 0; i < 64; ++i) {
                        // 6 MiB divided by 64 is 98,304 bytes per row, and 64 rows make up the
                        // full amount again. Random content is made by SQLite itself, so no large
                        // buffer crosses to the store's thread.
                        insert.bind(1, kWrite / 64);
                        insert.exec();
                    }
                }));
                // A commit only reaches the log, and the copy happens separately, so the size is
                // polled for a while and not tested once. A new QFileInfo is built on each try,
                // because an existing one may keep the old size. After the third write, for
                // instance, the file must have reached 18 MiB.
                QTRY_VERIFY2(QFileInfo(path).size() >= write * kWrite,
                             qPrintable(QStringLiteral("write %1: file %2 bytes, log %3 bytes")
                                            .arg(write)
                                            .arg(QFileInfo(path).size())
                                            .arg(QFileInfo(wal).size())));
            }
            // Asked through the store while it is still open: 4 writes of 64 rows make 256. The -1
            // stands for a query without a row and cannot be mistaken for a count.
            QCOMPARE(await(db.run([](SqliteConnection &c) {
                         SqliteStatement count = c.prepare(QStringLiteral("SELECT COUNT(*) FROM scratch"));
                         return count.step() ? count.int64(0) : -1;
                     })),
                     qint64(4 * 64));
        }
        // SQLite removes the log when the last connection closes cleanly, so a connection left
        // open by the store would show here. This must come before the raw connection below, since
        // opening a database in this mode can create the log again.
        QVERIFY(!QFileInfo::exists(wal));
        RawDb raw(path);
        // With the log gone, the rows can only come from the database file itself.
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM scratch").toInt(), 4 * 64);
    }

    void jobsRunInArrivalOrderOnOneThread() {
        AppDatabase db(freshPath());
        // Each job returns the id of the thread it ran on, so the futures carry the evidence for
        // the one-thread check.
        QList<QFuture<Qt::HANDLE>> futures;
        // Filled from the store's thread through a reference. The mutex keeps the list intact even
        // if jobs did run side by side, so a broken order would show as a failed comparison and
        // not as a crash.
        QList<int> order;
        QMutex mutex;
        for (int i = 0; i < 20; ++i)
            futures << db.run([i, &order, &mutex](SqliteConnection &) {
                QMutexLocker lock(&mutex);
                order << i;
                return QThread::currentThreadId();
            });
        QSet<Qt::HANDLE> threads;
        // Reading the results also waits for all twenty jobs. After this loop no job still uses
        // the captured list or mutex, and the list can be read without the lock.
        for (auto &f : futures)
            threads.insert(f.result());
        QCOMPARE(threads.size(), 1);
        // One thread alone would also be found if the jobs ran directly in the caller, so the
        // test's own thread is ruled out.
        QVERIFY(!threads.contains(QThread::currentThreadId()));
        QList<int> expected;
        for (int i = 0; i < 20; ++i)
            expected << i;
        // The jobs were queued in the order 0 to 19 from a single thread; any overtaking changes
        // the list.
        QCOMPARE(order, expected);
    }
};

// A QCoreApplication is enough, as nothing here needs a display. The .moc file is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
ORVINA_TEST_MAIN(QCoreApplication, TestDatabase)
#include "tst_database.moc"
