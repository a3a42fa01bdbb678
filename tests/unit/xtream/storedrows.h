#pragma once

#include "store/appdatabase.h"

// Rows of a table that belong to the playlist "pl" of these tests, optionally narrowed by a condition.
inline int storedRows(AppDatabase &database, const QString &table, const QString &where = {}) {
    return database
        .run([table, where](SqliteConnection &db) {
            SqliteStatement stmt = db.prepare("SELECT COUNT(*) FROM " + table + " WHERE playlist_id = 'pl'" +
                                              (where.isEmpty() ? QString() : " AND " + where));
            stmt.step();
            return int(stmt.int64(0));
        })
        .result();
}
