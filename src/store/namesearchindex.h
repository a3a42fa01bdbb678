#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class SqliteConnection;

// The names of one table of one playlist, in the order ORDER BY name gives, lower-cased the way
// LIKE compares (ASCII letters only) and packed into one buffer. A search for a text finds the
// same rows as name LIKE '%text%' ORDER BY name LIMIT n, but with one memory scan instead of one
// LIKE per row: a rare text costs a fraction of a millisecond on 100,000 names, not ten.
// Lives on the database worker; rebuilt when the connection or another one changed the file.
class NameSearchIndex {
public:
    // Row ids of the first `limit` matches in name order; nullopt when the text holds LIKE's own
    // wildcards (% or _), whose meaning the caller's LIKE keeps.
    std::optional<QList<qint64>> find(SqliteConnection &db, const QString &table, const QString &playlistId,
                                      const QString &text, int limit);
    // Builds the names of a table ahead of the first search.
    void prepare(SqliteConnection &db, const QString &table, const QString &playlistId);

    static QByteArray foldAscii(QByteArray utf8);

private:
    struct Names {
        QString table;
        QString playlistId;
        qint64 totalChanges = -1;
        qint64 dataVersion = -1;
        std::string buffer;          // each name followed by '\0'
        std::vector<quint32> starts; // where each name begins in buffer
        std::vector<qint64> rowids;
    };
    Names &namesFor(SqliteConnection &db, const QString &table, const QString &playlistId);

    std::vector<Names> m_names; // a few (table, playlist) pairs at most
};
