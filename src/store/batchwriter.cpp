/*
 * Turns insert records into SQL and runs them one row at a time, rebuilding the statement only
 * when the table or the set of present columns changes. The values of a record and the generated
 * column list share one order, so the placeholders are bound by position, from 1 upwards.
 */
#include "batchwriter.h"

#include <algorithm>

namespace {
QString quoted(const QString &name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}
} // namespace

QString BatchWriter::statementSql(const TableDef &table, const std::vector<int> &columns, WriteMode mode) {
    QStringList names, marks;
    for (int index : columns) {
        names << quoted(table.columns[size_t(index)].name);
        marks << QStringLiteral("?");
    }
    const QString verb = mode == WriteMode::InsertOrReplace ? QStringLiteral("INSERT OR REPLACE INTO")
                                                            : QStringLiteral("INSERT INTO");
    QString sql =
        QStringLiteral("%1 %2 (%3) VALUES (%4)")
            .arg(verb, quoted(table.name), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    if (mode != WriteMode::Upsert)
        return sql;
    QStringList key, updates;
    for (const QString &column : table.primaryKey)
        key << quoted(column);
    // Key columns identify the row and are left out of the update. With key id and columns id and
    // name the clause ends in DO UPDATE SET "name" = excluded."name"; with id alone there is
    // nothing to overwrite and it becomes DO NOTHING.
    for (int index : columns) {
        const QString &name = table.columns[size_t(index)].name;
        if (!table.primaryKey.contains(name))
            updates << QStringLiteral("%1 = excluded.%1").arg(quoted(name));
    }
    sql += QStringLiteral(" ON CONFLICT (%1) DO ").arg(key.join(QLatin1Char(',')));
    sql += updates.isEmpty() ? QStringLiteral("NOTHING")
                             : QStringLiteral("UPDATE SET ") + updates.join(QLatin1Char(','));
    return sql;
}

void BatchWriter::write(const InsertRecord &record) {
    record.validateForInsert();
    const auto &values = record.values();
    // The sizes are compared first because std::equal takes its length from values and would
    // otherwise read past the end of m_columns.
    const bool sameShape = m_statement && m_table == &record.table() && m_columns.size() == values.size() &&
                           std::equal(values.begin(), values.end(), m_columns.begin(),
                                      [](const auto &entry, int index) { return entry.first == index; });
    if (!sameShape) {
        m_table = &record.table();
        m_columns.clear();
        for (const auto &entry : values)
            m_columns.push_back(entry.first);
        m_statement = &m_db.cached(statementSql(*m_table, m_columns, m_mode));
    }
    int bindIndex = 1;
    for (const auto &entry : values)
        m_statement->bindVariant(bindIndex++, entry.second);
    m_statement->exec();
}
