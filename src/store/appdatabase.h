#pragma once

#include "core/playlist.h"
#include "rowrecords.h"
#include "sqlite.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

// The catalogue database. The only SQLite connection lives on one worker thread that runs submitted
// jobs one at a time in arrival order; the file is opened, created or upgraded by the first job.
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
        using R = std::invoke_result_t<F &, SqliteConnection &>;
        return QtConcurrent::run(&m_pool, [this, job = std::move(job)]() mutable -> R {
            SqliteConnection &db = connection();
            try {
                return job(db);
            } catch (const DatabaseError &) {
                throw;
            } catch (const std::exception &e) {
                throw DatabaseError(QString::fromUtf8(e.what()));
            }
        });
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

    // Playlists.
    QFuture<void> insertPlaylist(const Playlist &playlist);
    QFuture<QList<Playlist>> getAllPlaylists();
    QFuture<std::optional<Playlist>> getPlaylistById(const QString &id);
    QFuture<void> deletePlaylistById(const QString &id);

    // Schema work, exposed for tests: upgrade a connection from the stored version.
    static void createAllTables(SqliteConnection &db);
    static void upgrade(SqliteConnection &db, int from);

    static Playlist playlistFromRow(const RowData &row);
    static PlaylistsCompanion playlistToCompanion(const Playlist &playlist);

private:
    SqliteConnection &connection(); // worker thread only
    void openOnWorker();

    QString m_filePath;
    QThreadPool m_pool;
    SqliteConnection m_db;
    bool m_openAttempted = false;
    std::optional<DatabaseError> m_openError;
};
