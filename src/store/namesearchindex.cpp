/*
 * Answers substring searches on names from copies held in memory. Both find and prepare go through
 * namesFor, which returns the stored copy while the file's state is unchanged and otherwise reads
 * the names again. Names and search text get the same folding, so a plain byte search over the
 * joined names finds the hits, and the table of start offsets turns each hit into a row id.
 */
#include "namesearchindex.h"

#include "sqlite.h"

#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace {
// Changes made through this connection, and a counter that moves when another connection commits.
std::pair<qint64, qint64> fileState(SqliteConnection &db) {
    qint64 dataVersion = 0;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db.handle(), "PRAGMA data_version", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        dataVersion = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return {sqlite3_total_changes64(db.handle()), dataVersion};
}

// The bytes of a multi-byte UTF-8 character are all 0x80 or above, so they never fall between A
// and Z and pass unchanged.
void foldInPlace(char *data, size_t size) {
    for (size_t i = 0; i < size; ++i)
        if (data[i] >= 'A' && data[i] <= 'Z')
            data[i] = char(data[i] + ('a' - 'A'));
}
} // namespace

QByteArray NameSearchIndex::foldAscii(QByteArray utf8) {
    foldInPlace(utf8.data(), size_t(utf8.size()));
    return utf8;
}

NameSearchIndex::Names &NameSearchIndex::namesFor(SqliteConnection &db, const QString &table,
                                                  const QString &playlistId) {
    // Taken before the names are read: if another connection commits during the read, the next
    // call sees a different state and rebuilds.
    const auto [totalChanges, dataVersion] = fileState(db);
    auto it = std::find_if(m_names.begin(), m_names.end(),
                           [&](const Names &n) { return n.table == table && n.playlistId == playlistId; });
    if (it != m_names.end() && it->totalChanges == totalChanges && it->dataVersion == dataVersion)
        return *it;
    if (it == m_names.end()) {
        // Six lists are kept at most, and the one added first goes, however recently it was used.
        // Erasing and appending move elements, so a reference returned earlier does not outlive
        // the next call.
        if (m_names.size() >= 6)
            m_names.erase(m_names.begin());
        Names fresh;
        fresh.table = table;
        fresh.playlistId = playlistId;
        m_names.push_back(std::move(fresh));
        it = m_names.end() - 1;
    }
    Names &names = *it;
    names.buffer.clear();
    names.starts.clear();
    names.rowids.clear();
    // The (playlist_id, name) index gives the names in order, ties by row id, as the search's own plan.
    const QByteArray sql =
        QStringLiteral("SELECT rowid, name FROM \"%1\" WHERE playlist_id = ? ORDER BY name")
            .arg(table)
            .toUtf8();
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db.handle(), sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db.handle())));
    const QByteArray playlist = playlistId.toUtf8();
    sqlite3_bind_text(stmt, 1, playlist.constData(), int(playlist.size()), SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (sqlite3_column_type(stmt, 1) == SQLITE_NULL)
            continue; // LIKE never matches a missing name
        // The text is fetched before its size, so that the size is that of the UTF-8 form.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1));
        const size_t size = size_t(sqlite3_column_bytes(stmt, 1));
        // Noted before the name is appended: "Ab" and "C" start at 0 and 3, as the separator takes
        // one byte.
        names.starts.push_back(quint32(names.buffer.size()));
        names.rowids.push_back(sqlite3_column_int64(stmt, 0));
        names.buffer.append(text, size);
        names.buffer.push_back('\0');
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        // A half-read list must not answer later searches. The reference names is dead from here
        // on.
        m_names.erase(it);
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db.handle())));
    }
    foldInPlace(names.buffer.data(), names.buffer.size());
    // Stamped only once the list is complete. A new entry holds -1 until then, which matches no
    // real change count, so it is not taken for current if the query could not be prepared.
    names.totalChanges = totalChanges;
    names.dataVersion = dataVersion;
    return names;
}

void NameSearchIndex::prepare(SqliteConnection &db, const QString &table, const QString &playlistId) {
    namesFor(db, table, playlistId);
}

std::optional<QList<qint64>> NameSearchIndex::find(SqliteConnection &db, const QString &table,
                                                   const QString &playlistId, const QString &text,
                                                   int limit) {
    // A NUL is refused as well, because it separates the names in the buffer. nullopt tells the
    // caller to search by other means, whereas an empty list means no match.
    if (text.contains(u'%') || text.contains(u'_') || text.contains(QChar(0)))
        return std::nullopt;
    const Names &names = namesFor(db, table, playlistId);
    const QByteArray needle = foldAscii(text.toUtf8());
    QList<qint64> found;
    const char *const begin = names.buffer.data();
    const char *const end = begin + names.buffer.size();
    const char *from = begin;
    // A match cannot span two names: the text holds no '\0'.
    while (found.size() < limit && from < end) {
        // An empty text matches each name, as LIKE '%%' does, so the start of the current name
        // counts as the hit.
        const char *hit = needle.isEmpty()
                              ? from
                              : static_cast<const char *>(memmem(from, size_t(end - from), needle.constData(),
                                                                 size_t(needle.size())));
        if (!hit)
            break;
        const auto offset = quint32(hit - begin);
        // Finds the last start at or before the hit. With starts 0 and 3, a hit at 1 gives
        // upper_bound 1 and index 0, and a hit at 3 gives 2 and index 1. The first start is 0, so
        // the subtraction cannot go below zero.
        const size_t index = size_t(std::upper_bound(names.starts.begin(), names.starts.end(), offset) -
                                    names.starts.begin()) -
                             1;
        found << names.rowids[index];
        // Going on at the next name reports a name once even if it holds the text several times;
        // after the last name the loop ends.
        from = index + 1 < names.starts.size() ? begin + names.starts[index + 1] : end;
    }
    return found;
}
