#pragma once

#include <QString>
#include <QStringList>
#include <vector>

enum class ColumnType { Text, Integer, Real };
enum class ColumnDefault { None, Zero, CurrentTime, AutoIncrement };

struct ColumnDef {
    QString name;
    ColumnType type;
    bool notNull;
    ColumnDefault defaultValue = ColumnDefault::None;
    // A NOT NULL column without a default must be supplied by every insert.
    bool requiredOnInsert() const { return notNull && defaultValue == ColumnDefault::None; }
};

struct TableDef {
    QString name;
    std::vector<ColumnDef> columns;
    QStringList primaryKey; // empty when the key is an auto-increment column
    QStringList checks;

    int columnIndex(QStringView column) const;
    const ColumnDef &column(QStringView column) const;
    QString createSql() const;
    // Adds a column of this declaration to a table made before it existed (a constant default only).
    QString addColumnSql(QStringView columnName) const;
};

namespace schema {
// Columns an upgrade adds come last in their table, where ALTER TABLE puts them: rows are read by position.
constexpr int kVersion = 11;
constexpr const char *kFileName = "corvanta.sqlite";

const TableDef &playlists();
const TableDef &categories();
const TableDef &userInfos();
const TableDef &serverInfos();
const TableDef &liveStreams();
const TableDef &vodStreams();
const TableDef &seriesStreams();
const TableDef &seriesInfos();
const TableDef &seasons();
const TableDef &episodes();
const TableDef &watchHistories();
const TableDef &m3uItems();
const TableDef &m3uSeries();
const TableDef &m3uEpisodes();
const TableDef &favorites();
const TableDef &watchedMarks();
const TableDef &hiddenCategories();

// All seventeen tables in creation order.
const std::vector<const TableDef *> &allTables();
const TableDef &table(QStringView name);
} // namespace schema
