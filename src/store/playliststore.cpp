/*
 * Keeps playlists, their categories, the list of hidden categories and the account rows, through
 * jobs handed to the application database. Work that one statement can do is an ordinary job; work
 * that deletes and then inserts, or writes a list, is a transaction, so a failure brings the old
 * rows back. User and server information share insertOrUpdateByPlaylist, which holds each of their
 * tables to one row per playlist. Insert records are built and validated before the job is queued,
 * on the caller's thread.
 */
#include "playliststore.h"

#include "appdatabase.h"
#include "recordrows.h"
#include "statements_p.h"
#include "storewrites_p.h"

// ---------------------------------------------------------------------------------------------
// Playlists.

QFuture<void> PlaylistStore::insertPlaylist(const Playlist &playlist) {
    PlaylistsInsert record = toRow(playlist);
    // Whatever this throws reaches the caller directly and not through the future, and no job is
    // queued then.
    record.validateForInsert();
    return m_database->run([record](SqliteConnection &db) { insertRecord(db, record); });
}

QFuture<QList<Playlist>> PlaylistStore::getAllPlaylists() {
    return m_database->run([](SqliteConnection &db) {
        return selectList(db, schema::playlists(), QStringLiteral("SELECT * FROM playlists"), {},
                          playlistFromRow);
    });
}

QFuture<std::optional<Playlist>> PlaylistStore::getPlaylistById(const QString &id) {
    return m_database->run([id](SqliteConnection &db) {
        return selectOne(db, schema::playlists(), QStringLiteral("SELECT * FROM playlists WHERE id = ?"),
                         {id}, playlistFromRow);
    });
}

// Removes the playlist's rows from each table with a playlist_id column and then the playlist
// itself, all in one transaction. The future that is returned covers only this delete; the outcome
// of the clean-up job queued behind it is dropped.
QFuture<void> PlaylistStore::deletePlaylistById(const QString &id) {
    QFuture<void> deleted = m_database->transaction([id](SqliteConnection &db) {
        // Every table that keeps rows per playlist, so that a table added later is covered too.
        for (const TableDef *table : schema::allTables())
            if (table->columnIndex(u"playlist_id") >= 0)
                execBound(db, QStringLiteral("DELETE FROM \"%1\" WHERE playlist_id = ?").arg(table->name),
                          {id});
        // The playlist's own row is found by id instead of playlist_id, so it needs a statement of
        // its own, after the rows that refer to it.
        execBound(db, QStringLiteral("DELETE FROM playlists WHERE id = ?"), {id});
    });
    // A job of its own after the delete: its answer does not wait for the rewrite, and a failed
    // rewrite only leaves the file as large as it was.
    m_database->run([](SqliteConnection &db) { AppDatabase::reclaimFreeSpace(db); });
    return deleted;
}

QFuture<void> PlaylistStore::updatePlaylistPassword(const QString &id,
                                                    const std::optional<QString> &password) {
    // An absent password becomes an invalid QVariant, which keeps it apart from a password that is
    // present but empty. An UPDATE that matches no row is no error in SQL, so an unknown id goes
    // unnoticed.
    const QVariant value = password ? QVariant(*password) : QVariant();
    return m_database->run([id, value](SqliteConnection &db) {
        execBound(db, QStringLiteral("UPDATE playlists SET password = ? WHERE id = ?"), {value, id});
    });
}

// ---------------------------------------------------------------------------------------------
// Categories.

QFuture<void> PlaylistStore::insertCategories(const QList<Category> &categories) {
    // One transaction for the whole list: either all of the categories are stored or none.
    return m_database->transaction([categories](SqliteConnection &db) { writeAll(db, categories); });
}

QFuture<QList<Category>> PlaylistStore::getCategoriesByPlaylist(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        return selectList(db, schema::categories(),
                          QStringLiteral("SELECT * FROM categories WHERE playlist_id = ?"), {playlistId},
                          categoryFromRow);
    });
}

QFuture<QList<Category>> PlaylistStore::getCategoriesByTypeAndPlaylist(const QString &playlistId,
                                                                       CategoryType type) {
    return m_database->run([playlistId, type](SqliteConnection &db) {
        // The type is compared as text. The queries that filter by type all use
        // categoryTypeToString, so a change to its strings would stop them from finding rows
        // already stored.
        return selectList(db, schema::categories(),
                          QStringLiteral("SELECT * FROM categories WHERE playlist_id = ? AND type = ?"),
                          {playlistId, categoryTypeToString(type)}, categoryFromRow);
    });
}

QFuture<QMap<CategoryType, QList<Category>>>
PlaylistStore::getAllCategoriesByPlaylist(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        // The three types are entered with empty lists first, so a caller finds these keys even
        // when the playlist has no category of that type.
        QMap<CategoryType, QList<Category>> byType{
            {CategoryType::live, {}}, {CategoryType::vod, {}}, {CategoryType::series, {}}};
        const QList<Category> all = selectList(
            db, schema::categories(),
            QStringLiteral("SELECT * FROM categories WHERE playlist_id = ? ORDER BY category_name ASC"),
            {playlistId}, categoryFromRow);
        // Appending in query order keeps each type's list sorted by name, without a sort per type.
        for (const Category &category : all)
            byType[category.type] << category;
        return byType;
    });
}

// A single DELETE is atomic by itself, so an ordinary job is enough here.
QFuture<void> PlaylistStore::deleteCategoriesByTypeAndPlaylist(const QString &playlistId, CategoryType type) {
    return m_database->run([playlistId, type](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM categories WHERE playlist_id = ? AND type = ?"),
                  {playlistId, categoryTypeToString(type)});
    });
}

QFuture<void> PlaylistStore::deleteAllCategoriesByPlaylist(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM categories WHERE playlist_id = ?"), {playlistId});
    });
}

QFuture<void> PlaylistStore::replaceCategories(const QString &playlistId, CategoryType type,
                                               const QList<Category> &categories) {
    // Both checks come before the DELETE. The type check matters because the DELETE clears one
    // type only: a vod category in a live replacement would be added to the old vod rows instead
    // of replacing them. An empty list passes both checks and simply clears the type.
    return m_database->transaction([=](SqliteConnection &db) {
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

// ---------------------------------------------------------------------------------------------
// Hidden categories.

QFuture<QStringList> PlaylistStore::getHiddenCategories(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        SqliteStatement stmt = prepareBound(
            db,
            QStringLiteral("SELECT category_id FROM hidden_categories WHERE playlist_id = ? ORDER BY rowid"),
            {playlistId});
        // Sorted by rowid, so the ids come in a fixed order that does not depend on the index
        // used.
        QStringList ids;
        while (stmt.step())
            ids << stmt.text(0);
        return ids;
    });
}

QFuture<void> PlaylistStore::setHiddenCategories(const QString &playlistId, const QStringList &categoryIds) {
    // The new list replaces the old one as a whole, so an empty list makes all categories of the
    // playlist visible again. In one transaction, a failed insert also brings the old selection
    // back.
    return m_database->transaction([playlistId, categoryIds](SqliteConnection &db) {
        execBound(db, QStringLiteral("DELETE FROM hidden_categories WHERE playlist_id = ?"), {playlistId});
        // With OR IGNORE, an id that would break a uniqueness rule of the table, such as one given
        // twice, is skipped and does not undo the whole list.
        SqliteStatement &insert = db.cached(QStringLiteral(
            "INSERT OR IGNORE INTO hidden_categories (playlist_id, category_id) VALUES (?, ?)"));
        for (const QString &id : categoryIds) {
            insert.bindVariant(1, playlistId);
            insert.bindVariant(2, id);
            insert.exec();
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Account information.

namespace {

// Inserts the record, or updates every column but id and playlist_id of the playlist's row.
qint64 insertOrUpdateByPlaylist(SqliteConnection &db, const InsertRecord &record, const QString &playlistId) {
    // The result has two meanings: after an insert it is what insertRecord returns, after an
    // update the number of rows changed. A caller cannot take it for a row id in both cases.
    const TableDef &table = record.table();
    SqliteStatement existing =
        prepareBound(db, QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE playlist_id = ?").arg(table.name),
                     {playlistId});
    // COUNT(*) without grouping gives exactly one row, even for an empty table, so the result of
    // step needs no check.
    existing.step();
    const qint64 count = existing.int64(0);
    // The UPDATE below matches by playlist alone and would write the same values into several
    // rows, so it is refused.
    if (count > 1)
        throw DatabaseError(
            QStringLiteral("More than one row of %1 matches a single-row lookup").arg(table.name));
    if (count == 0)
        return insertRecord(db, record);
    QStringList assignments;
    // Names and values grow side by side, and the playlist id for the WHERE comes last. A record
    // with id, playlist_id and two more columns a and b gives SET "a" = ?, "b" = ? and the values
    // a, b, playlistId. Columns that the record holds no value for keep what is stored.
    QVariantList binds;
    for (const auto &[index, value] : record.values()) {
        const QString &column = table.columns[size_t(index)].name;
        // The stored row keeps its identity: the new record's id is used only when the row is
        // first inserted.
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

QFuture<std::optional<UserInfo>> PlaylistStore::getUserInfoByPlaylistId(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        return selectOne(db, schema::userInfos(),
                         QStringLiteral("SELECT * FROM user_infos WHERE playlist_id = ?"), {playlistId},
                         userInfoFromRow);
    });
}

QFuture<std::optional<ServerInfo>> PlaylistStore::getServerInfoByPlaylistId(const QString &playlistId) {
    return m_database->run([playlistId](SqliteConnection &db) {
        return selectOne(db, schema::serverInfos(),
                         QStringLiteral("SELECT * FROM server_infos WHERE playlist_id = ?"), {playlistId},
                         serverInfoFromRow);
    });
}

QFuture<qint64> PlaylistStore::insertOrUpdateUserInfo(const UserInfo &userInfo) {
    UserInfo withoutPassword = userInfo;
    // The account password is the playlist's password again; the playlist (or the secret store)
    // keeps it, so the account row never holds it in clear.
    withoutPassword.password = QString(QLatin1String(""));
    UserInfosInsert record = toRow(withoutPassword);
    record.validateForInsert();
    // The playlist id is captured beside the record because the lookup and the WHERE need it as a
    // plain string, while the record holds it among its column values.
    return m_database->run([record, playlistId = userInfo.playlistId](SqliteConnection &db) {
        return insertOrUpdateByPlaylist(db, record, playlistId);
    });
}

// Takes the same path as the user information, but the fields are stored as given, with nothing
// blanked first.
QFuture<qint64> PlaylistStore::insertOrUpdateServerInfo(const ServerInfo &serverInfo) {
    ServerInfosInsert record = toRow(serverInfo);
    record.validateForInsert();
    return m_database->run([record, playlistId = serverInfo.playlistId](SqliteConnection &db) {
        return insertOrUpdateByPlaylist(db, record, playlistId);
    });
}
