/*
 * Holds the generic half of table access: records to be written are gathered by column name,
 * checked against the table definition and turned into a parameterised insert, and rows read back
 * are served by column name. Names are resolved to positions through the TableDef, which must
 * outlive the records pointing to it. Both sides signal failure with DatabaseError.
 */
#include "rowrecords.h"

#include <algorithm>

// Setting a column twice keeps the last value. An unknown name throws at once.
InsertRecord &InsertRecord::set(QStringView column, const QVariant &value) {
    const int index = m_table->columnIndex(column);
    if (index < 0)
        throw DatabaseError(QStringLiteral("No column %1 in table %2").arg(column.toString(), m_table->name));
    // Finds the place that keeps the entries sorted: with columns 0 and 4 set, column 2 goes
    // between them. missingRequired depends on this order.
    auto it = std::lower_bound(m_values.begin(), m_values.end(), index,
                               [](const auto &entry, int i) { return entry.first < i; });
    if (it != m_values.end() && it->first == index)
        it->second = value;
    else
        m_values.insert(it, {index, value});
    return *this;
}

// A column set to NULL counts as present. An unknown name gives false here, not an error.
bool InsertRecord::isPresent(QStringView column) const {
    const int index = m_table->columnIndex(column);
    return std::any_of(m_values.begin(), m_values.end(), [index](const auto &e) { return e.first == index; });
}

// An absent column and one set to NULL can look alike in the result; isPresent tells them apart.
QVariant InsertRecord::value(QStringView column) const {
    const int index = m_table->columnIndex(column);
    for (const auto &entry : m_values)
        if (entry.first == index)
            return entry.second;
    return {};
}

QStringList InsertRecord::missingRequired() const {
    QStringList missing;
    auto present = m_values.begin(); // m_values is in column order
    // Walks columns and entries side by side in one pass. With entries for 0 and 2, column 1 finds
    // the cursor at 2 and so is unset. An explicit NULL counts as set.
    for (size_t i = 0; i < m_table->columns.size(); ++i) {
        while (present != m_values.end() && present->first < int(i))
            ++present;
        const bool isSet = present != m_values.end() && present->first == int(i);
        if (m_table->columns[i].requiredOnInsert() && !isSet)
            missing << m_table->columns[i].name;
    }
    return missing;
}

void InsertRecord::validateForInsert() const {
    const QStringList missing = missingRequired(); // checked for every row of a batch: no name lookups
    if (!missing.isEmpty())
        throw DatabaseError(QStringLiteral("Missing required fields for %1: %2")
                                .arg(m_table->name, missing.join(QStringLiteral(", "))));
}

// A default-constructed row has no table, so each lookup in it throws.
QVariant RowData::value(QStringView column) const {
    const int index = m_table ? m_table->columnIndex(column) : -1;
    if (index < 0 || index >= m_values.size())
        throw DatabaseError(QStringLiteral("No column %1 in row").arg(column.toString()));
    return m_values.at(index);
}

std::optional<QString> RowData::optionalText(QStringView column) const {
    const QVariant v = value(column);
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

std::optional<qint64> RowData::optionalInteger(QStringView column) const {
    const QVariant v = value(column);
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

std::optional<double> RowData::optionalReal(QStringView column) const {
    const QVariant v = value(column);
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

// NULL would read as 0, the start of 1970, so use this for NOT NULL columns.
QDateTime RowData::dateTime(QStringView column) const {
    return QDateTime::fromSecsSinceEpoch(integer(column)); // read back as local time
}

RowData RowData::read(const TableDef &table, const SqliteStatement &stmt) {
    QVariantList values;
    values.reserve(qsizetype(table.columns.size()));
    // Values are taken by position, and the NULL check here lets the plain getters trust NOT NULL
    // columns.
    for (size_t i = 0; i < table.columns.size(); ++i) {
        QVariant v = stmt.value(int(i));
        if (v.isNull() && table.columns[i].notNull)
            throw DatabaseError(
                QStringLiteral("NULL in NOT NULL column %1.%2").arg(table.name, table.columns[i].name));
        values << v;
    }
    return RowData(table, std::move(values));
}

qint64 insertRecord(SqliteConnection &db, const InsertRecord &record, const QString &verb) {
    record.validateForInsert();
    const TableDef &table = record.table();
    QStringList columns, marks;
    for (const auto &[index, value] : record.values()) {
        columns << QLatin1Char('"') + table.columns[size_t(index)].name + QLatin1Char('"');
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("%1 INTO \"%2\" (%3) VALUES (%4)")
                            .arg(verb, table.name, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    // Records with the same columns present give the same text and so share one cached statement.
    SqliteStatement &stmt = db.cached(sql);
    // SQLite numbers parameters from 1. Values are bound in the order the column names were
    // listed.
    int bindIndex = 1;
    for (const auto &entry : record.values())
        stmt.bindVariant(bindIndex++, entry.second);
    stmt.exec();
    return db.lastInsertRowId();
}
