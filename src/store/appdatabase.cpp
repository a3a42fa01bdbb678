#include "appdatabase.h"

#include "watchhistorystore.h"

#include <QDir>
#include <QStandardPaths>
#include <chrono>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace {

// Once per process: SQLite's temporary files go to the platform's temporary folder.
void configureTemporaryDirectory() {
    static std::once_flag once;
    std::call_once(once, [] {
        const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        if (!temp.isEmpty())
            sqlite3_temp_directory = sqlite3_mprintf("%s", QFile::encodeName(temp).constData());
    });
}

// A damaged file is refused before anything is written to it (not even the journal mode), so that the
// user's data stays recoverable. The check reads every page once: about 0.1 s for a 40 MB catalogue.
void requireSoundFile(SqliteConnection &db) {
    // A file that is not a database at all throws "file is not a database" here already.
    SqliteStatement check = db.prepare(QStringLiteral("PRAGMA quick_check(1)"));
    const QString answer = check.step() ? check.text(0) : QString();
    if (answer != QLatin1String("ok"))
        throw DatabaseError(QStringLiteral("database disk image is malformed (%1)").arg(answer),
                            SQLITE_CORRUPT);
}

#if defined(__x86_64__) && defined(__GNUC__)
// A worker thread starts with the vector register state of the thread that created it. When that
// state has dirty upper AVX halves, every SSE instruction of SQLite's string scanning (LIKE, memmove)
// pays a merge penalty on many Intel cores: searches measured twice as slow. Clearing the state at
// the start of each job costs one instruction.
__attribute__((target("avx"))) void clearUpperVectorState() {
    __builtin_ia32_vzeroupper();
}
void prepareWorkerThread() {
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        clearUpperVectorState();
}
#else
void prepareWorkerThread() {}
#endif

} // namespace

AppDatabase::AppDatabase(QString filePath)
    : m_filePath(std::move(filePath)), m_playlists(*this), m_catalogue(*this), m_favorites(*this),
      m_m3u(*this) {}

AppDatabase::~AppDatabase() {
    // The worker finishes its queue first; only then is the connection closed, after the background
    // copy of the log has stopped, so that closing copies what is left.
    m_worker.post([this] {
        m_checkpointer.reset();
        m_db.close();
    });
}

QString AppDatabase::defaultFilePath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dir).filePath(QString::fromLatin1(schema::kFileName));
}

SqliteConnection &AppDatabase::connection() {
    prepareWorkerThread();
    if (!m_openAttempted) {
        m_openAttempted = true;
        try {
            openOnWorker();
        } catch (const DatabaseError &e) {
            m_openError = e;
        } catch (const std::exception &e) {
            m_openError = DatabaseError(QString::fromUtf8(e.what()));
        }
        if (m_openError && m_db.isOpen()) {
            // Closing would copy a pending WAL into a file that may be damaged: leave both as they are.
            sqlite3_db_config(m_db.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            m_db.close();
        }
    }
    if (m_openError)
        throw *m_openError; // the first failure is reported to every later statement
    return m_db;
}

void AppDatabase::openOnWorker() {
    configureTemporaryDirectory();
    if (m_filePath.isEmpty())
        m_filePath = defaultFilePath();
    createPrivateDatabaseFile(m_filePath);
    m_db.open(m_filePath);
    requireSoundFile(m_db);
    m_db.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    m_db.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    // Catalogue lists and name scans touch tens of megabytes: keep them in memory instead of going
    // back to the file for every page (the default cache is 2 MB).
    m_db.exec(QStringLiteral("PRAGMA cache_size = -65536"));

    const int version = m_db.userVersion();
    if (version != schema::kVersion) {
        // Creation or upgrade and the new version commit together, so a failed upgrade keeps the old
        // version and is tried again at the next start.
        SqliteTransaction tx(m_db);
        if (version == 0)
            createAllTables(m_db);
        else
            upgrade(m_db, version);
        m_db.setUserVersion(schema::kVersion);
        tx.commit();
    }
    // Also on files made before the indexes existed; they change no result, only speed.
    createIndexes(m_db);
    m_checkpointer = std::make_unique<WalCheckpointer>(m_filePath);
    m_checkpointer->attach(m_db.handle());
}

void AppDatabase::createIndexes(SqliteConnection &db) {
    // Searches scan names with a leading-% LIKE, which no index can seek; an index on
    // (playlist_id, name) lets the scan read small index entries in name order and stop at 20 rows.
    for (const char *table : {"live_streams", "vod_streams", "series_streams"}) {
        const QString name = QString::fromLatin1(table);
        if (db.tableExists(name))
            db.exec(QStringLiteral(
                        "CREATE INDEX IF NOT EXISTS \"%1_playlist_name\" ON \"%1\" (playlist_id, name)")
                        .arg(name));
    }
    // Home sections read the first rows of each category: seek to them instead of scanning the
    // playlist. Reads that promise storage order say ORDER BY rowid, which these indexes serve for
    // free inside one category.
    for (const char *table : {"live_streams", "vod_streams", "series_streams", "m3u_items"}) {
        const QString name = QString::fromLatin1(table);
        if (db.tableExists(name))
            db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1_playlist_category\" ON \"%1\" "
                                   "(playlist_id, category_id)")
                        .arg(name));
    }
}

void AppDatabase::createAllTables(SqliteConnection &db) {
    for (const TableDef *table : schema::allTables())
        db.exec(table->createSql());
}

void AppDatabase::upgrade(SqliteConnection &db, int from) {
    auto create = [&db](const TableDef &t) { db.exec(t.createSql()); };
    if (from <= 2) {
        create(schema::categories());
        create(schema::userInfos());
        create(schema::serverInfos());
        create(schema::liveStreams());
        create(schema::vodStreams());
        create(schema::seriesStreams());
        db.exec(QStringLiteral("UPDATE series_streams SET last_modified = '0', backdrop_path = '[]' "
                               "WHERE last_modified IS NULL OR backdrop_path IS NULL"));
        create(schema::seriesInfos());
        create(schema::seasons());
        create(schema::episodes());
        create(schema::watchHistories());
    }
    if (from <= 3)
        db.exec(QStringLiteral("UPDATE playlists SET type = 'PlaylistType.xtream' "
                               "WHERE type = 'PlaylistType.xstream'"));
    if (from <= 4)
        create(schema::m3uItems());
    if (from <= 5) {
        create(schema::m3uSeries());
        create(schema::m3uEpisodes());
    }
    if (from <= 6) {
        db.exec(QStringLiteral("DROP TABLE IF EXISTS \"m3u_items\""));
        create(schema::m3uItems());
    }
    if (from <= 7)
        create(schema::favorites());
    if (from <= 8) {
        // A table created by an earlier step already has these columns.
        const QStringList existing = db.columnNames(QStringLiteral("vod_streams"));
        if (existing.isEmpty())
            throw DatabaseError(QStringLiteral("Upgrade failed: table vod_streams is missing"));
        for (const char *column : {"genre", "youtube_trailer"})
            if (!existing.contains(QLatin1String(column)))
                db.exec(QStringLiteral("ALTER TABLE vod_streams ADD COLUMN \"%1\" TEXT")
                            .arg(QLatin1String(column)));
    }
    if (from <= 8) {
        // Version 9: watched marks, and the history rows written before them brought under the same
        // rules (positions within the length, episodes with their series, finished items marked).
        create(schema::watchedMarks());
        // The tables the repair reads exist in every file by now; CREATE IF NOT EXISTS keeps a
        // hand-made file without them upgradable.
        for (const TableDef *read :
             {&schema::watchHistories(), &schema::episodes(), &schema::m3uItems(), &schema::m3uEpisodes()})
            create(*read);
        WatchHistoryStore::repairRows(db);
    }
    if (from <= 9) {
        // Version 10: the provider's time a film was added (rows stored before stay without it and
        // fall back to the store time), and hidden categories per playlist. The list the preferences
        // kept for every playlist at once is moved by its reader, which knows the playlist it meant.
        if (!db.columnNames(QStringLiteral("vod_streams")).contains(QLatin1String("added")))
            db.exec(QStringLiteral("ALTER TABLE vod_streams ADD COLUMN \"added\" INTEGER"));
        create(schema::hiddenCategories());
    }
    if (from <= 10) {
        // Version 11: the archive facts of live channels and the catch-up attributes of M3U entries.
        // Rows stored before get none (0 and NULL) until their playlist is refreshed.
        const std::pair<const TableDef *, QStringList> added[] = {
            {&schema::liveStreams(), {QStringLiteral("tv_archive"), QStringLiteral("tv_archive_duration")}},
            {&schema::m3uItems(),
             {QStringLiteral("catchup"), QStringLiteral("catchup_source"), QStringLiteral("catchup_days")}}};
        for (const auto &[table, columns] : added) {
            create(*table); // a hand-made file without the table stays upgradable
            const QStringList existing = db.columnNames(table->name);
            for (const QString &column : columns)
                if (!existing.contains(column))
                    db.exec(table->addColumnSql(column));
        }
    }
}

namespace {
qint64 pragmaValue(SqliteConnection &db, const char *name) {
    SqliteStatement stmt = db.prepare(QStringLiteral("PRAGMA %1").arg(QLatin1String(name)));
    return stmt.step() ? stmt.int64(0) : 0;
}

} // namespace

// The file keeps the pages of deleted rows for later rows (auto_vacuum is off, as the file was
// created). When a delete freed much of it, the file is rewritten without them and the write-ahead
// log that the rewrite filled is truncated, so the disk gets the space back. A few megabytes stay.
void AppDatabase::reclaimFreeSpace(SqliteConnection &db) {
    constexpr qint64 kWorthIt = qint64(8) * 1024 * 1024;
    const qint64 pageSize = pragmaValue(db, "page_size");
    const qint64 free = pragmaValue(db, "freelist_count") * pageSize;
    const qint64 total = pragmaValue(db, "page_count") * pageSize;
    if (free < kWorthIt || free * 4 < total)
        return;
    db.exec(QStringLiteral("VACUUM"));
    // A copy of the log running on another connection makes this one busy at once (SQLite does not
    // wait for it): try again until it has finished.
    for (int attempt = 0; attempt < 250; ++attempt) {
        SqliteStatement truncate = db.prepare(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        if (!truncate.step() || truncate.int64(0) == 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
