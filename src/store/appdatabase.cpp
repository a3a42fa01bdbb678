#include "appdatabase.h"

#include "namesearchindex.h"

#include "batchwriter.h"
#include "recordrows.h"
#include "statements_p.h"
#include "watchhistorystore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringEncoder>
#include <array>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <unistd.h>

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

// Creates the file readable and writable by its owner only; SQLite gives its journal the same mode.
void createPrivateFile(const QString &path) {
    if (QFileInfo::exists(path))
        return;
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0)
        throw DatabaseError(QStringLiteral("Cannot create database file %1").arg(path));
    ::close(fd);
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

AppDatabase::AppDatabase(QString filePath) : m_filePath(std::move(filePath)) {}

AppDatabase::~AppDatabase() {
    // The worker finishes its queue first; only then is the connection closed.
    m_worker.post([this] { m_db.close(); });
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
    if (m_filePath != QLatin1String(":memory:")) {
        QDir().mkpath(QFileInfo(m_filePath).absolutePath());
        createPrivateFile(m_filePath);
    }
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
}

// ---------------------------------------------------------------------------------------------
// Helpers for the named operations (worker thread only).

namespace {

template <typename Record> void writeAll(SqliteConnection &db, const QList<Record> &records, WriteMode mode) {
    BatchWriter writer(db, mode);
    for (const Record &record : records)
        writer.write(toRow(record));
}

void writeAll(SqliteConnection &db, const QList<Category> &categories) {
    const QDateTime now = QDateTime::currentDateTime(); // one write time for the whole list
    BatchWriter writer(db, WriteMode::Upsert);
    for (const Category &category : categories)
        writer.write(toRow(category, now));
}

// M3U lists are the largest single writes (150,000 rows and more): bound field by field through one
// statement, each row's texts converted into one reused buffer, instead of through insert records.
// Every column is written; the two dates take the time of the write, as their defaults would.
void writeM3uItems(SqliteConnection &db, const QList<M3uItem> &items) {
    SqliteStatement &statement = db.cached(QStringLiteral(
        "INSERT INTO \"m3u_items\" (\"id\",\"playlist_id\",\"url\",\"name\",\"tvg_id\",\"tvg_name\","
        "\"tvg_logo\",\"tvg_url\",\"tvg_rec\",\"tvg_shift\",\"group_title\",\"group_name\",\"user_agent\","
        "\"referrer\",\"category_id\",\"content_type\",\"created_at\",\"updated_at\") "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    // The columns' default, the time of the write, computed once instead of twice per row.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray buffer;
    for (const M3uItem &item : items) {
        const std::array<const QString *, 15> texts{
            &item.id,
            &item.playlistId,
            &item.url,
            item.name ? &*item.name : nullptr,
            item.tvgId ? &*item.tvgId : nullptr,
            item.tvgName ? &*item.tvgName : nullptr,
            item.tvgLogo ? &*item.tvgLogo : nullptr,
            item.tvgUrl ? &*item.tvgUrl : nullptr,
            item.tvgRec ? &*item.tvgRec : nullptr,
            item.tvgShift ? &*item.tvgShift : nullptr,
            item.groupTitle ? &*item.groupTitle : nullptr,
            item.groupName ? &*item.groupName : nullptr,
            item.userAgent ? &*item.userAgent : nullptr,
            item.referrer ? &*item.referrer : nullptr,
            item.categoryId ? &*item.categoryId : nullptr,
        };
        qsizetype room = 0;
        for (const QString *text : texts)
            if (text)
                room += text->size() * 3; // the most UTF-8 bytes a UTF-16 unit can take
        if (buffer.size() < room)
            buffer.resize(std::max(room, buffer.size() * 2));
        char *out = buffer.data();
        for (int i = 0; i < int(texts.size()); ++i) {
            if (!texts[size_t(i)]) {
                statement.bindNull(i + 1);
                continue;
            }
            char *end = encoder.appendToBuffer(out, *texts[size_t(i)]);
            statement.bindStaticUtf8(i + 1, out, end - out);
            out = end;
        }
        statement.bind(16, qint64(contentTypeIndex(item.contentType)));
        statement.bind(17, now);
        statement.bind(18, now);
        statement.exec();
    }
}

// A replacement must not write rows it will not delete next time.
template <typename Record, typename Owner>
void requireOwner(const QList<Record> &records, const QString &playlistId, const char *what, Owner owner) {
    for (const Record &record : records)
        if (owner(record) != playlistId)
            throw DatabaseError(
                QStringLiteral("Cannot replace %1 of playlist %2 with a record of playlist %3")
                    .arg(QLatin1String(what), playlistId, owner(record)));
}

template <typename Record>
void requirePlaylist(const QList<Record> &records, const QString &playlistId, const char *what) {
    requireOwner(records, playlistId, what, [](const Record &r) { return r.playlistId; });
}

QString searchSql(const QString &table) {
    // The query is bound, so it cannot change the statement; % and _ inside it keep their LIKE
    // meaning, as users of the search expect, and no ESCAPE clause is added.
    // The inner query reads only the (playlist_id, name) index; the table is visited for the 20
    // rows found, not for every name tested. Same rows, same order as the plain form.
    return QStringLiteral("SELECT * FROM %1 WHERE rowid IN (SELECT rowid FROM %1 WHERE playlist_id = ? AND "
                          "name LIKE ? ORDER BY name LIMIT 20) ORDER BY name")
        .arg(table);
}

QVariantList searchBinds(const QString &playlistId, const QString &query) {
    return {playlistId, QStringLiteral("%") + query + QStringLiteral("%")};
}

// name LIKE '%query%' ORDER BY name LIMIT 20 of a playlist: the rows are found in the names kept in
// memory, then read by row id in that order; texts with LIKE wildcards go to SQLite itself.
template <typename Convert>
auto searchByName(SqliteConnection &db, NameSearchIndex &names, const TableDef &table,
                  const QString &playlistId, const QString &query, Convert convert) {
    using Record = std::decay_t<decltype(convert(RowData()))>;
    const auto rowids = names.find(db, table.name, playlistId, query, 20);
    if (!rowids)
        return selectList(db, table, searchSql(table.name), searchBinds(playlistId, query), convert);
    QList<Record> result;
    SqliteStatement &stmt = db.cached(QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = ?").arg(table.name));
    for (const qint64 rowid : *rowids) {
        stmt.bind(1, rowid);
        const bool found = stmt.step();
        if (found)
            result << convert(RowData::read(table, stmt));
        stmt.reset();
        if (!found)
            throw DatabaseError(QStringLiteral("A searched row of %1 went missing").arg(table.name));
    }
    return result;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Playlists.

QFuture<void> AppDatabase::insertPlaylist(const Playlist &playlist) {
    PlaylistsInsert record = toRow(playlist);
    record.validateForInsert();
    return run([record](SqliteConnection &db) { insertRecord(db, record); });
}

QFuture<QList<Playlist>> AppDatabase::getAllPlaylists() {
    return run([](SqliteConnection &db) {
        return selectList(db, schema::playlists(), QStringLiteral("SELECT * FROM playlists"), {},
                          playlistFromRow);
    });
}

QFuture<std::optional<Playlist>> AppDatabase::getPlaylistById(const QString &id) {
    return run([id](SqliteConnection &db) {
        return selectOne(db, schema::playlists(), QStringLiteral("SELECT * FROM playlists WHERE id = ?"),
                         {id}, playlistFromRow);
    });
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
    db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

QFuture<void> AppDatabase::deletePlaylistById(const QString &id) {
    QFuture<void> deleted = transaction([id](SqliteConnection &db) {
        // Every table that keeps rows per playlist, so that a table added later is covered too.
        for (const TableDef *table : schema::allTables())
            if (table->columnIndex(u"playlist_id") >= 0)
                execBound(db, QStringLiteral("DELETE FROM \"%1\" WHERE playlist_id = ?").arg(table->name),
                          {id});
        execBound(db, QStringLiteral("DELETE FROM playlists WHERE id = ?"), {id});
    });
    // A job of its own after the delete: its answer does not wait for the rewrite, and a failed
    // rewrite only leaves the file as large as it was.
    run([](SqliteConnection &db) { reclaimFreeSpace(db); });
    return deleted;
}

QFuture<void> AppDatabase::updatePlaylistPassword(const QString &id, const std::optional<QString> &password) {
    const QVariant value = password ? QVariant(*password) : QVariant();
    return run([id, value](SqliteConnection &db) {
        execBound(db, QStringLiteral("UPDATE playlists SET password = ? WHERE id = ?"), {value, id});
    });
}

// ---------------------------------------------------------------------------------------------
// Categories.

QFuture<void> AppDatabase::insertCategories(const QList<Category> &categories) {
    return transaction([categories](SqliteConnection &db) { writeAll(db, categories); });
}

QFuture<QList<Category>> AppDatabase::getCategoriesByPlaylist(const QString &playlistId) {
    return run([playlistId](SqliteConnection &db) {
        return selectList(db, schema::categories(),
                          QStringLiteral("SELECT * FROM categories WHERE playlist_id = ?"), {playlistId},
                          categoryFromRow);
    });
}

QFuture<QList<Category>> AppDatabase::getCategoriesByTypeAndPlaylist(const QString &playlistId,
                                                                     CategoryType type) {
    return run([playlistId, type](SqliteConnection &db) {
        return selectList(db, schema::categories(),
                          QStringLiteral("SELECT * FROM categories WHERE playlist_id = ? AND type = ?"),
                          {playlistId, categoryTypeToString(type)}, categoryFromRow);
    });
}

QFuture<QMap<CategoryType, QList<Category>>>
AppDatabase::getAllCategoriesByPlaylist(const QString &playlistId) {
    return run([playlistId](SqliteConnection &db) {
        QMap<CategoryType, QList<Category>> byType{
            {CategoryType::live, {}}, {CategoryType::vod, {}}, {CategoryType::series, {}}};
        const QList<Category> all = selectList(
            db, schema::categories(),
            QStringLiteral("SELECT * FROM categories WHERE playlist_id = ? ORDER BY category_name ASC"),
            {playlistId}, categoryFromRow);
        for (const Category &category : all)
            byType[category.type] << category;
        return byType;
    });
}

QFuture<void> AppDatabase::deleteCategoriesByTypeAndPlaylist(const QString &playlistId, CategoryType type) {
    return run([playlistId, type](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM categories WHERE playlist_id = ? AND type = ?"),
                  {playlistId, categoryTypeToString(type)});
    });
}

QFuture<void> AppDatabase::deleteAllCategoriesByPlaylist(const QString &playlistId) {
    return run([playlistId](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM categories WHERE playlist_id = ?"), {playlistId});
    });
}

// ---------------------------------------------------------------------------------------------
// Live channels, films, series.

QFuture<void> AppDatabase::insertLiveStreams(const QList<LiveStream> &streams) {
    return transaction([streams](SqliteConnection &db) { writeAll(db, streams, WriteMode::Upsert); });
}

QFuture<QList<LiveStream>> AppDatabase::getLiveStreamsByCategoryId(const QString &playlistId,
                                                                   const QString &categoryId,
                                                                   std::optional<int> top) {
    return run([=](SqliteConnection &db) {
        QVariantList binds{playlistId, categoryId};
        const QString sql =
            QStringLiteral(
                "SELECT * FROM live_streams WHERE playlist_id = ? AND category_id = ? ORDER BY rowid") +
            limitClause(top, binds);
        return selectList(db, schema::liveStreams(), sql, binds, liveStreamFromRow);
    });
}

QFuture<std::optional<LiveStream>> AppDatabase::findLiveStreamById(const QString &streamId,
                                                                   const QString &playlistId) {
    return run([=](SqliteConnection &db) {
        return selectOne(db, schema::liveStreams(),
                         QStringLiteral("SELECT * FROM live_streams WHERE playlist_id = ? AND stream_id = ?"),
                         {playlistId, streamId}, liveStreamFromRow);
    });
}

QFuture<QList<LiveStream>> AppDatabase::searchLiveStreams(const QString &playlistId, const QString &query) {
    return run([=, this](SqliteConnection &db) {
        return searchByName(db, m_nameSearch, schema::liveStreams(), playlistId, query, liveStreamFromRow);
    });
}

QFuture<void> AppDatabase::prepareNameSearch(ContentType type, const QString &playlistId) {
    const TableDef &table = type == ContentType::liveStream ? schema::liveStreams()
                            : type == ContentType::vod      ? schema::vodStreams()
                                                            : schema::seriesStreams();
    return run(
        [=, this, name = table.name](SqliteConnection &db) { m_nameSearch.prepare(db, name, playlistId); });
}

QFuture<void> AppDatabase::deleteLiveStreamsByPlaylistId(const QString &playlistId) {
    return run([playlistId](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM live_streams WHERE playlist_id = ?"), {playlistId});
    });
}

QFuture<void> AppDatabase::insertVodStreams(const QList<VodStream> &streams) {
    return transaction([streams](SqliteConnection &db) { writeAll(db, streams, WriteMode::Upsert); });
}

QFuture<QList<VodStream>> AppDatabase::getVodStreamsByCategoryAndPlaylistId(const QString &categoryId,
                                                                            const QString &playlistId,
                                                                            std::optional<int> top) {
    return run([=](SqliteConnection &db) {
        QVariantList binds{categoryId, playlistId};
        const QString sql =
            QStringLiteral(
                "SELECT * FROM vod_streams WHERE category_id = ? AND playlist_id = ? ORDER BY rowid") +
            limitClause(top, binds);
        SqliteStatement stmt = prepareBound(db, sql, binds);
        QList<VodStream> result;
        while (stmt.step())
            result << vodStreamFromStatement(stmt);
        return result;
    });
}

QFuture<std::optional<VodStream>> AppDatabase::findMovieById(const QString &streamId,
                                                             const QString &playlistId) {
    return run([=](SqliteConnection &db) {
        return selectOne(db, schema::vodStreams(),
                         QStringLiteral("SELECT * FROM vod_streams WHERE playlist_id = ? AND stream_id = ?"),
                         {playlistId, streamId}, vodStreamFromRow);
    });
}

QFuture<QList<VodStream>> AppDatabase::searchMovie(const QString &playlistId, const QString &query) {
    return run([=, this](SqliteConnection &db) {
        return searchByName(db, m_nameSearch, schema::vodStreams(), playlistId, query, vodStreamFromRow);
    });
}

QFuture<void> AppDatabase::deleteVodStreamsByPlaylistId(const QString &playlistId) {
    return run([playlistId](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM vod_streams WHERE playlist_id = ?"), {playlistId});
    });
}

QFuture<void> AppDatabase::insertSeriesStreams(const QList<SeriesStream> &series) {
    return transaction([series](SqliteConnection &db) { writeAll(db, series, WriteMode::Upsert); });
}

QFuture<QList<SeriesStream>> AppDatabase::getSeriesStreamsByCategoryAndPlaylistId(const QString &categoryId,
                                                                                  const QString &playlistId,
                                                                                  std::optional<int> top) {
    return run([=](SqliteConnection &db) {
        QVariantList binds{categoryId, playlistId};
        const QString sql =
            QStringLiteral(
                "SELECT * FROM series_streams WHERE category_id = ? AND playlist_id = ? ORDER BY rowid") +
            limitClause(top, binds);
        return selectList(db, schema::seriesStreams(), sql, binds, seriesStreamFromRow);
    });
}

QFuture<QList<SeriesStream>> AppDatabase::getSeriesStreamsByPlaylistId(const QString &playlistId) {
    return run([playlistId](SqliteConnection &db) {
        return selectList(db, schema::seriesStreams(),
                          QStringLiteral("SELECT * FROM series_streams WHERE playlist_id = ? ORDER BY rowid"),
                          {playlistId}, seriesStreamFromRow);
    });
}

QFuture<QList<SeriesStream>> AppDatabase::searchSeries(const QString &playlistId, const QString &query) {
    return run([=, this](SqliteConnection &db) {
        return searchByName(db, m_nameSearch, schema::seriesStreams(), playlistId, query,
                            seriesStreamFromRow);
    });
}

QFuture<void> AppDatabase::deleteSeriesStreamsByPlaylistId(const QString &playlistId) {
    return run([playlistId](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM series_streams WHERE playlist_id = ?"), {playlistId});
    });
}

// ---------------------------------------------------------------------------------------------
// Replacements in one transaction.

QFuture<void> AppDatabase::replaceCategories(const QString &playlistId, CategoryType type,
                                             const QList<Category> &categories) {
    return transaction([=](SqliteConnection &db) {
        requirePlaylist(categories, playlistId, "categories");
        for (const Category &category : categories)
            if (category.type != type)
                throw DatabaseError(
                    QStringLiteral("Cannot replace %1 categories with a %2 category")
                        .arg(categoryTypeToString(type), categoryTypeToString(category.type)));
        execBound(db, QStringLiteral("DELETE FROM categories WHERE playlist_id = ? AND type = ?"),
                  {playlistId, categoryTypeToString(type)});
        writeAll(db, categories);
    });
}

QFuture<void> AppDatabase::replaceLiveStreams(const QString &playlistId, const QList<LiveStream> &streams) {
    return transaction([=](SqliteConnection &db) {
        requirePlaylist(streams, playlistId, "live channels");
        execBound(db, QStringLiteral("DELETE FROM live_streams WHERE playlist_id = ?"), {playlistId});
        writeAll(db, streams, WriteMode::Upsert);
    });
}

QFuture<void> AppDatabase::replaceVodStreams(const QString &playlistId, const QList<VodStream> &streams) {
    return transaction([=](SqliteConnection &db) {
        requirePlaylist(streams, playlistId, "films");
        execBound(db, QStringLiteral("DELETE FROM vod_streams WHERE playlist_id = ?"), {playlistId});
        writeAll(db, streams, WriteMode::Upsert);
    });
}

QFuture<void> AppDatabase::replaceSeriesStreams(const QString &playlistId,
                                                const QList<SeriesStream> &series) {
    return transaction([=](SqliteConnection &db) {
        requirePlaylist(series, playlistId, "series");
        execBound(db, QStringLiteral("DELETE FROM series_streams WHERE playlist_id = ?"), {playlistId});
        writeAll(db, series, WriteMode::Upsert);
    });
}

QFuture<void> AppDatabase::replaceM3uCatalogue(const QString &playlistId, const QList<M3uItem> &items,
                                               const QList<Category> &categories,
                                               const QList<M3uSerie> &series,
                                               const QList<M3uEpisode> &episodes) {
    return transaction([=](SqliteConnection &db) {
        requirePlaylist(items, playlistId, "M3U entries");
        requirePlaylist(categories, playlistId, "categories");
        requirePlaylist(series, playlistId, "M3U series");
        requirePlaylist(episodes, playlistId, "M3U episodes");
        for (const char *table : {"m3u_items", "categories", "m3u_series", "m3u_episodes"})
            execBound(db, QStringLiteral("DELETE FROM %1 WHERE playlist_id = ?").arg(QLatin1String(table)),
                      {playlistId});
        writeM3uItems(db, items);
        writeAll(db, categories);
        writeAll(db, series, WriteMode::InsertOrReplace);
        writeAll(db, episodes, WriteMode::InsertOrReplace);
    });
}

// ---------------------------------------------------------------------------------------------
// Series details.

QFuture<qint64> AppDatabase::insertSeriesInfo(const SeriesInfosInsert &record) {
    return run([record](SqliteConnection &db) { return insertRecord(db, record); });
}

QFuture<qint64> AppDatabase::insertSeason(const SeasonsInsert &record) {
    return run([record](SqliteConnection &db) { return insertRecord(db, record); });
}

QFuture<qint64> AppDatabase::insertEpisode(const EpisodesInsert &record) {
    return run([record](SqliteConnection &db) { return insertRecord(db, record); });
}

QFuture<std::optional<SeriesInfosData>> AppDatabase::getSeriesInfo(const QString &seriesId,
                                                                   const QString &playlistId) {
    return run([=](SqliteConnection &db) {
        return selectOne(db, schema::seriesInfos(),
                         QStringLiteral("SELECT * FROM series_infos WHERE series_id = ? AND playlist_id = ?"),
                         {seriesId, playlistId}, [](RowData row) { return SeriesInfosData(std::move(row)); });
    });
}

QFuture<QList<SeasonsData>> AppDatabase::getSeasonsBySeriesId(const QString &seriesId,
                                                              const QString &playlistId) {
    return run([=](SqliteConnection &db) {
        return selectList(db, schema::seasons(),
                          QStringLiteral("SELECT * FROM seasons WHERE series_id = ? AND playlist_id = ?"),
                          {seriesId, playlistId}, [](RowData row) { return SeasonsData(std::move(row)); });
    });
}

QFuture<QList<EpisodesData>> AppDatabase::getEpisodesBySeriesId(const QString &seriesId,
                                                                const QString &playlistId) {
    return run([=](SqliteConnection &db) {
        return selectList(db, schema::episodes(),
                          QStringLiteral("SELECT * FROM episodes WHERE series_id = ? AND playlist_id = ?"),
                          {seriesId, playlistId}, [](RowData row) { return EpisodesData(std::move(row)); });
    });
}

QFuture<QList<EpisodesData>> AppDatabase::getEpisodesBySeason(const QString &seriesId, qint64 season,
                                                              const QString &playlistId) {
    return run([=](SqliteConnection &db) {
        return selectList(
            db, schema::episodes(),
            QStringLiteral("SELECT * FROM episodes WHERE series_id = ? AND season = ? AND playlist_id = ?"),
            {seriesId, season, playlistId}, [](RowData row) { return EpisodesData(std::move(row)); });
    });
}

QFuture<std::optional<EpisodesData>> AppDatabase::findEpisodesById(const QString &episodeId,
                                                                   const QString &playlistId) {
    return run([=](SqliteConnection &db) {
        return selectOne(db, schema::episodes(),
                         QStringLiteral("SELECT * FROM episodes WHERE playlist_id = ? AND episode_id = ?"),
                         {playlistId, episodeId}, [](RowData row) { return EpisodesData(std::move(row)); });
    });
}

int AppDatabase::deleteSeriesDetails(SqliteConnection &db, const QString &seriesId,
                                     const QString &playlistId) {
    for (const char *table : {"episodes", "seasons", "series_infos"})
        execBound(db,
                  QStringLiteral("DELETE FROM %1 WHERE series_id = ? AND playlist_id = ?")
                      .arg(QLatin1String(table)),
                  {seriesId, playlistId});
    return db.changes(); // of the last statement: the information rows
}

QFuture<int> AppDatabase::clearSeriesData(const QString &seriesId, const QString &playlistId) {
    return run([=](SqliteConnection &db) { return deleteSeriesDetails(db, seriesId, playlistId); });
}

// ---------------------------------------------------------------------------------------------
// Account information.

namespace {

// Inserts the record, or updates every column but id and playlist_id of the playlist's row.
qint64 insertOrUpdateByPlaylist(SqliteConnection &db, const InsertRecord &record, const QString &playlistId) {
    const TableDef &table = record.table();
    SqliteStatement existing =
        prepareBound(db, QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE playlist_id = ?").arg(table.name),
                     {playlistId});
    existing.step();
    const qint64 count = existing.int64(0);
    if (count > 1)
        throw DatabaseError(
            QStringLiteral("More than one row of %1 matches a single-row lookup").arg(table.name));
    if (count == 0)
        return insertRecord(db, record);
    QStringList assignments;
    QVariantList binds;
    for (const auto &[index, value] : record.values()) {
        const QString &column = table.columns[size_t(index)].name;
        if (column == QLatin1String("playlist_id") || column == QLatin1String("id"))
            continue;
        assignments << QStringLiteral("\"%1\" = ?").arg(column);
        binds << value;
    }
    binds << playlistId;
    execBound(db,
              QStringLiteral("UPDATE \"%1\" SET %2 WHERE playlist_id = ?")
                  .arg(table.name, assignments.join(QStringLiteral(", "))),
              binds);
    return db.changes();
}

} // namespace

QFuture<std::optional<UserInfo>> AppDatabase::getUserInfoByPlaylistId(const QString &playlistId) {
    return run([playlistId](SqliteConnection &db) {
        return selectOne(db, schema::userInfos(),
                         QStringLiteral("SELECT * FROM user_infos WHERE playlist_id = ?"), {playlistId},
                         userInfoFromRow);
    });
}

QFuture<std::optional<ServerInfo>> AppDatabase::getServerInfoByPlaylistId(const QString &playlistId) {
    return run([playlistId](SqliteConnection &db) {
        return selectOne(db, schema::serverInfos(),
                         QStringLiteral("SELECT * FROM server_infos WHERE playlist_id = ?"), {playlistId},
                         serverInfoFromRow);
    });
}

QFuture<qint64> AppDatabase::insertOrUpdateUserInfo(const UserInfo &userInfo) {
    UserInfo withoutPassword = userInfo;
    // The account password is the playlist's password again; the playlist (or the secret store)
    // keeps it, so the account row never holds it in clear.
    withoutPassword.password = QString(QLatin1String(""));
    UserInfosInsert record = toRow(withoutPassword);
    record.validateForInsert();
    return run([record, playlistId = userInfo.playlistId](SqliteConnection &db) {
        return insertOrUpdateByPlaylist(db, record, playlistId);
    });
}

QFuture<qint64> AppDatabase::insertOrUpdateServerInfo(const ServerInfo &serverInfo) {
    ServerInfosInsert record = toRow(serverInfo);
    record.validateForInsert();
    return run([record, playlistId = serverInfo.playlistId](SqliteConnection &db) {
        return insertOrUpdateByPlaylist(db, record, playlistId);
    });
}

// ---------------------------------------------------------------------------------------------
// M3U entries, series and episodes.

QFuture<void> AppDatabase::insertM3uItems(const QList<M3uItem> &items) {
    return transaction([items](SqliteConnection &db) { writeM3uItems(db, items); });
}

QFuture<void> AppDatabase::insertM3uSeries(const QList<M3uSerie> &series) {
    return transaction([series](SqliteConnection &db) { writeAll(db, series, WriteMode::InsertOrReplace); });
}

QFuture<void> AppDatabase::insertM3uEpisodes(const QList<M3uEpisode> &episodes) {
    return transaction(
        [episodes](SqliteConnection &db) { writeAll(db, episodes, WriteMode::InsertOrReplace); });
}

QFuture<QList<M3uItem>> AppDatabase::getM3uItemsByPlaylist(const QString &playlistId) {
    return run([playlistId](SqliteConnection &db) {
        return selectList(db, schema::m3uItems(),
                          QStringLiteral("SELECT * FROM m3u_items WHERE playlist_id = ? ORDER BY rowid"),
                          {playlistId}, m3uItemFromRow);
    });
}

QFuture<QList<M3uItem>> AppDatabase::getM3uItemsByCategoryId(const QString &playlistId,
                                                             const QString &categoryId,
                                                             std::optional<ContentType> contentType,
                                                             std::optional<int> top) {
    return run([=](SqliteConnection &db) {
        QVariantList binds{playlistId, categoryId};
        QString sql = QStringLiteral("SELECT * FROM m3u_items WHERE playlist_id = ? AND category_id = ?");
        if (contentType) {
            sql += QStringLiteral(" AND content_type = ?");
            binds << contentTypeIndex(*contentType);
        }
        sql += QStringLiteral(" ORDER BY rowid");
        sql += limitClause(top, binds);
        return selectList(db, schema::m3uItems(), sql, binds, m3uItemFromRow);
    });
}

QFuture<std::optional<M3uItem>> AppDatabase::getM3uItemsByUrlAndPlaylist(const QString &playlistId,
                                                                         const QString &url) {
    return run([=](SqliteConnection &db) {
        return selectFirst(
            db, schema::m3uItems(),
            QStringLiteral("SELECT * FROM m3u_items WHERE url = ? AND playlist_id = ? LIMIT 1"),
            {url, playlistId}, m3uItemFromRow);
    });
}

QFuture<std::optional<M3uItem>> AppDatabase::getM3uItemsByIdAndPlaylist(const QString &playlistId,
                                                                        const QString &id) {
    return run([=](SqliteConnection &db) {
        return selectOne(db, schema::m3uItems(),
                         QStringLiteral("SELECT * FROM m3u_items WHERE id = ? AND playlist_id = ?"),
                         {id, playlistId}, m3uItemFromRow);
    });
}

QFuture<QList<M3uSerie>> AppDatabase::getM3uSeriesByCategoryId(const QString &playlistId,
                                                               const QString &categoryId,
                                                               std::optional<int> top) {
    return run([=](SqliteConnection &db) {
        QVariantList binds{playlistId, categoryId};
        const QString sql =
            QStringLiteral("SELECT * FROM m3u_series WHERE playlist_id = ? AND category_id = ?") +
            limitClause(top, binds);
        return selectList(db, schema::m3uSeries(), sql, binds, m3uSerieFromRow);
    });
}

QFuture<QList<M3uEpisode>> AppDatabase::getM3uEpisodesBySeriesId(const QString &playlistId,
                                                                 const QString &seriesId) {
    return run([=](SqliteConnection &db) {
        return selectList(
            db, schema::m3uEpisodes(),
            QStringLiteral("SELECT * FROM m3u_episodes WHERE playlist_id = ? AND series_id = ?"),
            {playlistId, seriesId}, m3uEpisodeFromRow);
    });
}

QFuture<int> AppDatabase::deleteAllM3uItems(const QString &playlistId) {
    return run([playlistId](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM m3u_items WHERE playlist_id = ?"), {playlistId});
        return db.changes();
    });
}

// ---------------------------------------------------------------------------------------------
// Favourites.

QFuture<QList<Favorite>> AppDatabase::getFavoritesByPlaylist(const QString &playlistId) {
    return run([playlistId](SqliteConnection &db) {
        return selectList(
            db, schema::favorites(),
            QStringLiteral("SELECT * FROM favorites WHERE playlist_id = ? ORDER BY created_at DESC"),
            {playlistId}, favoriteFromRow);
    });
}

QFuture<void> AppDatabase::insertFavorite(const Favorite &favorite) {
    FavoritesInsert record = toRow(favorite);
    record.validateForInsert();
    return run([record](SqliteConnection &db) { insertRecord(db, record); });
}

QFuture<void> AppDatabase::deleteFavorite(const QString &id) {
    return run([id](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM favorites WHERE id = ?"), {id});
    });
}

QFuture<bool> AppDatabase::isFavorite(const QString &playlistId, const QString &streamId,
                                      ContentType contentType, const std::optional<QString> &episodeId) {
    return run([=](SqliteConnection &db) {
        QVariantList binds{playlistId, streamId, contentTypeIndex(contentType)};
        QString sql = QStringLiteral("SELECT 1 FROM favorites WHERE playlist_id = ? AND stream_id = ? "
                                     "AND content_type = ? AND ");
        if (episodeId) {
            sql += QStringLiteral("episode_id = ?");
            binds << *episodeId;
        } else {
            sql += QStringLiteral("episode_id IS NULL");
        }
        // Favourites carry no uniqueness on their stream: any match will do.
        SqliteStatement stmt = prepareBound(db, sql + QStringLiteral(" LIMIT 1"), binds);
        return stmt.step();
    });
}

namespace {
QList<FavoriteSource> readFavoriteSources(SqliteConnection &db, const QList<Favorite> &favorites, bool m3u) {
    // Keyed lookups only: a page of favourites never scans a catalogue.
    const auto lookup = [&db](const TableDef &table, const QString &where, const QVariantList &binds,
                              auto convert) {
        return selectFirst(db, table,
                           QStringLiteral("SELECT * FROM \"%1\" WHERE %2 LIMIT 1").arg(table.name, where), binds,
                           convert);
    };
    QList<FavoriteSource> sources;
    sources.reserve(favorites.size());
    for (const Favorite &favorite : favorites) {
        FavoriteSource source;
        if (m3u)
            source.entry = lookup(schema::m3uItems(), QStringLiteral("playlist_id = ? AND id = ?"),
                                  {favorite.playlistId, favorite.m3uItemId.value_or(QString())}, m3uItemFromRow);
        else if (favorite.contentType == ContentType::vod)
            source.film = lookup(schema::vodStreams(), QStringLiteral("playlist_id = ? AND stream_id = ?"),
                                 {favorite.playlistId, favorite.streamId}, vodStreamFromRow);
        else if (favorite.contentType == ContentType::liveStream)
            source.channel = lookup(schema::liveStreams(), QStringLiteral("playlist_id = ? AND stream_id = ?"),
                                    {favorite.playlistId, favorite.streamId}, liveStreamFromRow);
        else
            source.series = lookup(schema::seriesStreams(), QStringLiteral("playlist_id = ? AND series_id = ?"),
                                   {favorite.playlistId, favorite.streamId}, seriesStreamFromRow);
        sources << source;
    }
    return sources;
}
} // namespace

QFuture<QList<FavoriteSource>> AppDatabase::getFavoriteSources(const QList<Favorite> &favorites, bool m3u) {
    return run([favorites, m3u](SqliteConnection &db) { return readFavoriteSources(db, favorites, m3u); });
}

QFuture<std::pair<QList<Favorite>, QList<FavoriteSource>>>
AppDatabase::getFavoritesWithSources(const QString &playlistId, bool m3u, int resolve) {
    return run([playlistId, m3u, resolve](SqliteConnection &db) {
        QList<Favorite> favorites = selectList(
            db, schema::favorites(),
            QStringLiteral("SELECT * FROM favorites WHERE playlist_id = ? ORDER BY created_at DESC"), {playlistId},
            favoriteFromRow);
        QList<FavoriteSource> sources =
            readFavoriteSources(db, resolve < 0 ? favorites : favorites.mid(0, resolve), m3u);
        return std::make_pair(std::move(favorites), std::move(sources));
    });
}

// ---------------------------------------------------------------------------------------------
// Hidden categories.

QFuture<QStringList> AppDatabase::getHiddenCategories(const QString &playlistId) {
    return run([playlistId](SqliteConnection &db) {
        SqliteStatement stmt = prepareBound(
            db, QStringLiteral("SELECT category_id FROM hidden_categories WHERE playlist_id = ? ORDER BY rowid"),
            {playlistId});
        QStringList ids;
        while (stmt.step())
            ids << stmt.text(0);
        return ids;
    });
}

QFuture<void> AppDatabase::setHiddenCategories(const QString &playlistId, const QStringList &categoryIds) {
    return transaction([playlistId, categoryIds](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM hidden_categories WHERE playlist_id = ?"), {playlistId});
        SqliteStatement &insert = db.cached(
            QStringLiteral("INSERT OR IGNORE INTO hidden_categories (playlist_id, category_id) VALUES (?, ?)"));
        for (const QString &id : categoryIds) {
            insert.bindVariant(1, playlistId);
            insert.bindVariant(2, id);
            insert.exec();
        }
    });
}
