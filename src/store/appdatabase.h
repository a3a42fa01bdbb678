#pragma once

#include "cataloguestore.h"
#include "favoritestore.h"
#include "m3ustore.h"
#include "playliststore.h"
#include "serialworker.h"
#include "sqlite.h"
#include "walcheckpointer.h"
#include "workerjob.h"

#include <QFuture>
#include <QMap>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// The catalogue database: the file, its schema and upgrades, and the one worker. The only SQLite
// connection lives on one worker thread that runs submitted jobs one at a time in arrival order; the
// file is opened, created or upgraded by the first job. The named queries are kept by area, each
// store handed out here and running its jobs on this worker; every one returns a future that carries
// DatabaseError on failure. (The watch history and the watched marks are made with the database by
// their service.)
class AppDatabase {
public:
    // An empty path means corvanta.sqlite in the application-data folder.
    explicit AppDatabase(QString filePath = {});
    ~AppDatabase();
    AppDatabase(const AppDatabase &) = delete;
    AppDatabase &operator=(const AppDatabase &) = delete;

    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }

    // Runs job(connection) on the database worker. Failures arrive as DatabaseError in the future.
    template <typename F> auto run(F job) -> QFuture<std::invoke_result_t<F &, SqliteConnection &>> {
        return runOnWorker<SqliteConnection>(
            m_worker, [this]() -> SqliteConnection & { return connection(); }, std::move(job));
    }

    // Runs job inside one transaction: applied entirely or not at all.
    template <typename F> auto transaction(F job) {
        return run([job = std::move(job)](SqliteConnection &db) mutable {
            SqliteTransaction tx(db);
            if constexpr (std::is_void_v<std::invoke_result_t<F &, SqliteConnection &>>) {
                job(db);
                tx.commit();
            } else {
                auto result = job(db);
                tx.commit();
                return result;
            }
        });
    }

    // The named queries of each area.
    PlaylistStore &playlists() { return m_playlists; }
    CatalogueStore &catalogue() { return m_catalogue; }
    FavoriteStore &favorites() { return m_favorites; }
    M3uStore &m3u() { return m_m3u; }

    // After a large delete on this connection: rewrites the file without its free pages when they
    // are many (also used by the guide's own database).
    static void reclaimFreeSpace(SqliteConnection &db);

    // Schema work, exposed for tests: upgrade a connection from the stored version.
    static void createAllTables(SqliteConnection &db);
    static void upgrade(SqliteConnection &db, int from);
    // Indexes that speed up searches and category previews without changing any result.
    static void createIndexes(SqliteConnection &db);

private:
    SqliteConnection &connection(); // worker thread only
    void openOnWorker();

    QString m_filePath;
    SqliteConnection m_db;
    PlaylistStore m_playlists;
    CatalogueStore m_catalogue; // keeps the name search of the worker
    FavoriteStore m_favorites;
    M3uStore m_m3u;
    std::unique_ptr<WalCheckpointer> m_checkpointer; // made and dropped on the worker
    bool m_openAttempted = false;
    std::optional<DatabaseError> m_openError;
    SerialWorker m_worker; // last: stops (after finishing its queue) before the members above go
};
