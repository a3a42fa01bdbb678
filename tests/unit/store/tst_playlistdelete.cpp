/*
 * Checks playlist deletion on real database files: which rows go, what a failed delete leaves and
 * when the file shrinks. The tables to check are read from the schema by perPlaylistTables, filled
 * by fill with made-up values that suit each column type, and counted again with rowsOf after the
 * delete. Database work runs as jobs that return futures, and await turns each into a blocking
 * call, so the steps of a test happen in order. Every test uses a file of its own.
 */
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Blocks until the job is done and rethrows an exception the job ended with, which the failed
// delete test relies on. For void there is no result to fetch, and if constexpr keeps that call
// from being compiled.
template <typename T> T await(QFuture<T> future) {
    future.waitForFinished();
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

// Playlists made here differ only in id and name, so a delete that went by any other field would
// hit the wrong ones too.
Playlist playlist(const QString &id) {
    return Playlist{id,           QStringLiteral("List ") + id, PlaylistType::xtream, QString("http://h"),
                    QString("u"), std::nullopt, QDateTime::fromSecsSinceEpoch(1700000000)};
}

struct Column {
    QString name;
    QString type;
    bool rowId = false; // the INTEGER PRIMARY KEY that numbers itself
};

// The tables of the file that keep rows per playlist: every one with a playlist_id column, read from
// the file itself, so that a table added to the schema is checked without being named here.
QHash<QString, QList<Column>> perPlaylistTables(AppDatabase &db) {
    return await(db.run([](SqliteConnection &c) {
        QStringList tables;
        // Names beginning with sqlite_ belong to SQLite's own tables and are left out.
        SqliteStatement list = c.prepare(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
        while (list.step())
            tables << list.text(0);
        QHash<QString, QList<Column>> result;
        for (const QString &table : tables) {
            QList<Column> columns;
            // In each row of table_info, column 1 is the name, 2 the declared type and 5 the
            // position in the primary key, counted from 1, with 0 for a column outside the key.
            SqliteStatement info = c.prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
            int keyColumns = 0;
            while (info.step()) {
                columns << Column{info.text(1), info.text(2).toUpper(), info.int64(5) > 0};
                keyColumns += info.int64(5) > 0;
            }
            // Needs a second pass, because the number of key columns is known only after the last
            // row. A lone INTEGER key is an alias of the rowid and fills itself; an INTEGER that
            // is one part of a larger key does not, and must be given a value.
            for (Column &column : columns)
                column.rowId = column.rowId && keyColumns == 1 && column.type == u"INTEGER";
            if (std::any_of(columns.cbegin(), columns.cend(),
                            [](const Column &column) { return column.name == u"playlist_id"; }))
                result.insert(table, columns);
        }
        return result;
    }));
}

// Rows of one playlist in a table, every column given a value of its type.
void fill(AppDatabase &db, const QString &table, const QList<Column> &columns, const QString &playlistId,
          int rows) {
    await(db.transaction([=](SqliteConnection &c) {
        QStringList names, marks;
        // Skips the same columns as the binding loop below. The two must stay in step, because
        // index counts only the columns that were given a mark.
        for (const Column &column : columns)
            if (!column.rowId) {
                names << QLatin1Char('"') + column.name + QLatin1Char('"');
                marks << QStringLiteral("?");
            }
        SqliteStatement insert = c.prepare(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                               .arg(table, names.join(u','), marks.join(u',')));
        for (int n = 0; n < rows; ++n) {
            int index = 0;
            for (const Column &column : columns) {
                if (column.rowId)
                    continue;
                ++index;
                // Comes before the type checks, or the column would get a made-up value and the
                // row would belong to no playlist under test.
                if (column.name == u"playlist_id")
                    insert.bind(index, playlistId);
                else if (column.type == u"INTEGER")
                    insert.bind(index, qint64(n + 1));
                else if (column.type == u"REAL")
                    insert.bind(index, n + 0.5);
                else
                    insert.bind(index, QStringLiteral("%1-%2-%3").arg(column.name, playlistId).arg(n));
            }
            insert.exec();
        }
    }));
}

// Returns the first column of the first row, or -1 when there is no row, which no count can be. A
// null bound means the statement has no parameter.
qint64 scalar(AppDatabase &db, const QString &sql, const QString &bound = {}) {
    return await(db.run([=](SqliteConnection &c) {
        SqliteStatement stmt = c.prepare(sql);
        if (!bound.isNull())
            stmt.bind(1, bound);
        return stmt.step() ? stmt.int64(0) : qint64(-1);
    }));
}

qint64 rowsOf(AppDatabase &db, const QString &table, const QString &playlistId) {
    return scalar(db, QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE playlist_id = ?").arg(table), playlistId);
}

} // namespace

// Deleting a playlist takes every row kept under its id and nothing of another playlist; a delete
// that frees much of the file gives the space back.
class TestPlaylistDelete : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void everyTableOfThePlaylistIsEmptied() {
        AppDatabase db(m_dir.filePath(QStringLiteral("two.sqlite")));
        await(db.playlists().insertPlaylist(playlist("gone")));
        await(db.playlists().insertPlaylist(playlist("kept")));
        const QHash<QString, QList<Column>> tables = perPlaylistTables(db);
        // Guards the discovery itself: if it returned no tables, the loops below would check
        // nothing and still pass.
        for (const char *known : {"categories", "live_streams", "vod_streams", "series_streams", "series_infos",
                                  "seasons", "episodes", "user_infos", "server_infos", "watch_histories",
                                  "m3u_items", "m3u_series", "m3u_episodes", "favorites"})
            QVERIFY2(tables.contains(QLatin1String(known)), known);
        // Three rows against two, so the playlists differ in count as well as in id.
        for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
            fill(db, it.key(), it.value(), QStringLiteral("gone"), 3);
            fill(db, it.key(), it.value(), QStringLiteral("kept"), 2);
        }

        await(db.playlists().deletePlaylistById(QStringLiteral("gone")));
        for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
            QVERIFY2(rowsOf(db, it.key(), QStringLiteral("gone")) == 0, qPrintable(it.key()));
            QVERIFY2(rowsOf(db, it.key(), QStringLiteral("kept")) == 2, qPrintable(it.key()));
        }
        // The playlist's own record is asked for by id, in addition to the rows counted above.
        QCOMPARE(await(db.playlists().getPlaylistById(QStringLiteral("gone"))), std::nullopt);
        QVERIFY(await(db.playlists().getPlaylistById(QStringLiteral("kept"))));
    }

    // One transaction: a delete that fails halfway keeps every row.
    void failedDeleteKeepsEverything() {
        AppDatabase db(m_dir.filePath(QStringLiteral("fault.sqlite")));
        await(db.playlists().insertPlaylist(playlist("p")));
        const QHash<QString, QList<Column>> tables = perPlaylistTables(db);
        for (auto it = tables.cbegin(); it != tables.cend(); ++it)
            fill(db, it.key(), it.value(), QStringLiteral("p"), 1);
        // The trigger aborts the statement that removes the playlist's own record, so rows the
        // same delete has already taken from other tables must come back.
        await(db.run([](SqliteConnection &c) {
            c.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON playlists "
                                  "BEGIN SELECT RAISE(ABORT, 'forced failure'); END"));
        }));
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 await(db.playlists().deletePlaylistById(QStringLiteral("p"))));
        for (auto it = tables.cbegin(); it != tables.cend(); ++it)
            QVERIFY2(rowsOf(db, it.key(), QStringLiteral("p")) == 1, qPrintable(it.key()));
    }

    // A small playlist's pages stay for reuse; a large one's go back to the file system, and the
    // write-ahead log the rewrite filled does not keep them either.
    void largeDeleteShrinksTheFile() {
        const QString path = m_dir.filePath(QStringLiteral("large.sqlite"));
        AppDatabase db(path);
        for (const char *id : {"small", "large", "kept"})
            await(db.playlists().insertPlaylist(playlist(QLatin1String(id))));
        auto entries = [&](const QString &playlistId, int count) {
            await(db.run([=](SqliteConnection &c) {
                // One statement makes all the rows: n counts from 1 up to the first parameter, and
                // the second parameter, used several times, is the playlist id. The random part
                // adds 120 hex characters to each url, so the rows take up real space.
                SqliteStatement insert = c.prepare(QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                    "INSERT INTO m3u_items (id, playlist_id, url, name, content_type) SELECT "
                    "?2 || '-' || i, ?2, 'http://h/' || ?2 || '/' || i || '/' || hex(randomblob(60)), "
                    "'Channel ' || i, 0 FROM n"));
                insert.bind(1, qint64(count)).bind(2, playlistId).exec();
            }));
        };
        entries(QStringLiteral("small"), 2000);
        entries(QStringLiteral("large"), 120000);
        entries(QStringLiteral("kept"), 2000);
        // Taken with all three playlists in place; both deletes are measured against it.
        const qint64 pages = scalar(db, QStringLiteral("PRAGMA page_count"));

        await(db.playlists().deletePlaylistById(QStringLiteral("small")));
        // About 2000 of 124000 rows go, so the file keeps its length and the freed pages wait on
        // the free list.
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA page_count")), pages);
        QVERIFY(scalar(db, QStringLiteral("PRAGMA freelist_count")) > 0);

        await(db.playlists().deletePlaylistById(QStringLiteral("large")));
        await(db.run([](SqliteConnection &) {})); // the rewrite is the job after the delete
        const qint64 after = scalar(db, QStringLiteral("PRAGMA page_count"));
        // Only 2000 of the 124000 rows are left, so falling below a tenth of the old page count
        // leaves ample margin.
        QVERIFY2(after * 10 < pages, qPrintable(QStringLiteral("%1 of %2 pages").arg(after).arg(pages)));
        // An empty free list shows that the space really left the file and was not just set aside
        // for reuse.
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA freelist_count")), 0);
        QCOMPARE(rowsOf(db, QStringLiteral("m3u_items"), QStringLiteral("kept")), 2000);
        // Measured while the database is still open, since closing the last connection would
        // normally remove the log anyway. A log that does not exist has size 0 and passes.
        QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() < 1024 * 1024);
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestPlaylistDelete)
#include "tst_playlistdelete.moc"
