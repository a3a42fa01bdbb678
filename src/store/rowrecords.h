#pragma once

#include "schema.h"
#include "sqlite.h"

#include <QDateTime>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

// An insert record: each column is either absent (left out of the statement, so the column keeps its
// default or stored value) or present (possibly NULL for a nullable column).
class InsertRecord {
public:
    explicit InsertRecord(const TableDef &table) : m_table(&table) { m_values.reserve(table.columns.size()); }

    InsertRecord &set(QStringView column, const QVariant &value);
    bool isPresent(QStringView column) const;
    QVariant value(QStringView column) const;
    const TableDef &table() const { return *m_table; }
    const std::vector<std::pair<int, QVariant>> &values() const { return m_values; }

    QStringList missingRequired() const;
    // Throws DatabaseError naming the missing required columns; runs before any SQL.
    void validateForInsert() const;

private:
    const TableDef *m_table;
    std::vector<std::pair<int, QVariant>> m_values; // column index order
};

// A row as read from a table: one value per column, in declaration order.
class RowData {
public:
    RowData() = default;
    RowData(const TableDef &table, QVariantList values) : m_table(&table), m_values(std::move(values)) {}

    const TableDef &table() const { return *m_table; }
    QVariant value(QStringView column) const;
    QString text(QStringView column) const { return value(column).toString(); }
    std::optional<QString> optionalText(QStringView column) const;
    qint64 integer(QStringView column) const { return value(column).toLongLong(); }
    std::optional<qint64> optionalInteger(QStringView column) const;
    double real(QStringView column) const { return value(column).toDouble(); }
    std::optional<double> optionalReal(QStringView column) const;
    QDateTime dateTime(QStringView column) const;

    // Reads the current row of a statement that selected every column of the table in order
    // (SELECT * ...); a NULL in a NOT NULL column is an error.
    static RowData read(const TableDef &table, const SqliteStatement &stmt);

private:
    const TableDef *m_table = nullptr;
    QVariantList m_values;
};

// Inserts one validated record; returns the new row id.
qint64 insertRecord(SqliteConnection &db, const InsertRecord &record,
                    const QString &verb = QStringLiteral("INSERT"));

#define ORVINA_TABLE_RECORDS(RowName, InsertName, tableFn)                                                   \
    struct InsertName : InsertRecord {                                                                       \
        InsertName() : InsertRecord(schema::tableFn()) {}                                                    \
    };                                                                                                       \
    struct RowName : RowData {                                                                               \
        using RowData::RowData;                                                                              \
        RowName(RowData row) : RowData(std::move(row)) {}                                                    \
    };

ORVINA_TABLE_RECORDS(PlaylistData, PlaylistsInsert, playlists)
ORVINA_TABLE_RECORDS(CategoriesData, CategoriesInsert, categories)
ORVINA_TABLE_RECORDS(UserInfosData, UserInfosInsert, userInfos)
ORVINA_TABLE_RECORDS(ServerInfosData, ServerInfosInsert, serverInfos)
ORVINA_TABLE_RECORDS(LiveStreamsData, LiveStreamsInsert, liveStreams)
ORVINA_TABLE_RECORDS(VodStreamsData, VodStreamsInsert, vodStreams)
ORVINA_TABLE_RECORDS(SeriesStreamsData, SeriesStreamsInsert, seriesStreams)
ORVINA_TABLE_RECORDS(SeriesInfosData, SeriesInfosInsert, seriesInfos)
ORVINA_TABLE_RECORDS(SeasonsData, SeasonsInsert, seasons)
ORVINA_TABLE_RECORDS(EpisodesData, EpisodesInsert, episodes)
ORVINA_TABLE_RECORDS(WatchHistoriesData, WatchHistoriesInsert, watchHistories)
ORVINA_TABLE_RECORDS(M3uItemData, M3uItemsInsert, m3uItems)
ORVINA_TABLE_RECORDS(M3uSeriesData, M3uSeriesInsert, m3uSeries)
ORVINA_TABLE_RECORDS(M3uEpisodesData, M3uEpisodesInsert, m3uEpisodes)
ORVINA_TABLE_RECORDS(FavoritesData, FavoritesInsert, favorites)

#undef ORVINA_TABLE_RECORDS
