#include "appdatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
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

} // namespace

AppDatabase::AppDatabase(QString filePath) : m_filePath(std::move(filePath)) {
    m_pool.setMaxThreadCount(1); // one connection, jobs in arrival order
    m_pool.setExpiryTimeout(-1);
}

AppDatabase::~AppDatabase() {
    m_pool.waitForDone();
    m_db.close();
}

QString AppDatabase::defaultFilePath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dir).filePath(QString::fromLatin1(schema::kFileName));
}

SqliteConnection &AppDatabase::connection() {
    if (!m_openAttempted) {
        m_openAttempted = true;
        try {
            openOnWorker();
        } catch (const DatabaseError &e) {
            m_openError = e;
            m_db.close();
        } catch (const std::exception &e) {
            m_openError = DatabaseError(QString::fromUtf8(e.what()));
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
    m_db.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    m_db.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));

    const int version = m_db.userVersion();
    if (version == schema::kVersion)
        return;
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
                db.exec(QStringLiteral("ALTER TABLE vod_streams ADD COLUMN \"%1\" TEXT").arg(QLatin1String(column)));
    }
}

Playlist AppDatabase::playlistFromRow(const RowData &row) {
    Playlist p;
    p.id = row.text(u"id");
    p.name = row.text(u"name");
    const QString storedType = row.text(u"type");
    const auto type = playlistTypeFromStored(storedType);
    if (!type)
        throw DatabaseError(QStringLiteral("Unknown playlist type: %1").arg(storedType));
    p.type = *type;
    p.url = row.optionalText(u"url");
    p.username = row.optionalText(u"username");
    p.password = row.optionalText(u"password");
    p.createdAt = row.dateTime(u"created_at");
    return p;
}

PlaylistsCompanion AppDatabase::playlistToCompanion(const Playlist &playlist) {
    PlaylistsCompanion c;
    auto optional = [](const std::optional<QString> &v) { return v ? QVariant(*v) : QVariant(); };
    c.set(u"id", playlist.id)
        .set(u"name", playlist.name)
        .set(u"type", playlistTypeToStored(playlist.type))
        .set(u"url", optional(playlist.url))
        .set(u"username", optional(playlist.username))
        .set(u"password", optional(playlist.password))
        .set(u"created_at", playlist.createdAt);
    return c;
}

QFuture<void> AppDatabase::insertPlaylist(const Playlist &playlist) {
    PlaylistsCompanion record = playlistToCompanion(playlist);
    record.validateForInsert();
    return run([record](SqliteConnection &db) { insertRecord(db, record); });
}

QFuture<QList<Playlist>> AppDatabase::getAllPlaylists() {
    return run([](SqliteConnection &db) {
        SqliteStatement stmt = db.prepare(QStringLiteral("SELECT * FROM playlists"));
        QList<Playlist> result;
        while (stmt.step())
            result << playlistFromRow(RowData::read(schema::playlists(), stmt));
        return result;
    });
}

QFuture<std::optional<Playlist>> AppDatabase::getPlaylistById(const QString &id) {
    return run([id](SqliteConnection &db) -> std::optional<Playlist> {
        SqliteStatement stmt = db.prepare(QStringLiteral("SELECT * FROM playlists WHERE id = ?"));
        stmt.bind(1, id);
        if (!stmt.step())
            return std::nullopt;
        return playlistFromRow(RowData::read(schema::playlists(), stmt));
    });
}

QFuture<void> AppDatabase::deletePlaylistById(const QString &id) {
    return run([id](SqliteConnection &db) {
        SqliteStatement categories = db.prepare(QStringLiteral("DELETE FROM categories WHERE playlist_id = ?"));
        categories.bind(1, id).exec();
        SqliteStatement playlist = db.prepare(QStringLiteral("DELETE FROM playlists WHERE id = ?"));
        playlist.bind(1, id).exec();
    });
}
