#pragma once

#include "rowrecords.h"
#include "sqlite.h"

#include <optional>
#include <type_traits>

// Statement helpers shared by the store's operations (worker thread only). Every value is bound.

inline SqliteStatement prepareBound(SqliteConnection &db, const QString &sql, const QVariantList &binds) {
    SqliteStatement stmt = db.prepare(sql);
    for (int i = 0; i < binds.size(); ++i)
        stmt.bindVariant(i + 1, binds.at(i));
    return stmt;
}

// SELECT * of a table, each row converted.
template <typename Convert>
auto selectList(SqliteConnection &db, const TableDef &table, const QString &sql, const QVariantList &binds,
                Convert convert) {
    using Record = std::decay_t<decltype(convert(RowData()))>;
    SqliteStatement stmt = prepareBound(db, sql, binds);
    QList<Record> result;
    while (stmt.step())
        result << convert(RowData::read(table, stmt));
    return result;
}

// A lookup that must meet at most one row.
template <typename Convert>
auto selectOne(SqliteConnection &db, const TableDef &table, const QString &sql, const QVariantList &binds,
               Convert convert) {
    using Record = std::decay_t<decltype(convert(RowData()))>;
    SqliteStatement stmt = prepareBound(db, sql, binds);
    if (!stmt.step())
        return std::optional<Record>();
    std::optional<Record> record = convert(RowData::read(table, stmt));
    if (stmt.step())
        throw DatabaseError(
            QStringLiteral("More than one row of %1 matches a single-row lookup").arg(table.name));
    return record;
}

// A lookup that may meet several rows: the first in storage order.
template <typename Convert>
auto selectFirst(SqliteConnection &db, const TableDef &table, const QString &sql, const QVariantList &binds,
                 Convert convert) {
    using Record = std::decay_t<decltype(convert(RowData()))>;
    SqliteStatement stmt = prepareBound(db, sql, binds);
    if (!stmt.step())
        return std::optional<Record>();
    return std::optional<Record>(convert(RowData::read(table, stmt)));
}

// " LIMIT ?" with its value appended to binds when a row limit is given.
inline QString limitClause(std::optional<int> top, QVariantList &binds) {
    if (!top)
        return {};
    binds << *top;
    return QStringLiteral(" LIMIT ?");
}

inline void execBound(SqliteConnection &db, const QString &sql, const QVariantList &binds) {
    prepareBound(db, sql, binds).exec();
}
