#pragma once

#include "batchwriter.h"
#include "core/category.h"
#include "recordrows.h"
#include "sqlite.h"

#include <QDateTime>
#include <QList>

// Writes and checks shared by the area stores (worker thread only).

template <typename Record> void writeAll(SqliteConnection &db, const QList<Record> &records, WriteMode mode) {
    BatchWriter writer(db, mode);
    for (const Record &record : records)
        writer.write(toRow(record));
}

inline void writeAll(SqliteConnection &db, const QList<Category> &categories) {
    const QDateTime now = QDateTime::currentDateTime(); // one write time for the whole list
    BatchWriter writer(db, WriteMode::Upsert);
    for (const Category &category : categories)
        writer.write(toRow(category, now));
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
