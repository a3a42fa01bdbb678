#pragma once

#include "rowrecords.h"
#include "sqlite.h"

#include <vector>

// How a batch treats a row whose primary key is already stored.
enum class WriteMode {
    Insert,          // a conflict is an error
    InsertOrReplace, // the stored row is deleted and the new one inserted
    Upsert,          // the stored row keeps its other columns; the supplied ones are overwritten
};

// Writes insert records of one table one after the other through a prepared statement that is
// reused for every row with the same set of present columns. Runs inside the caller's transaction.
class BatchWriter {
public:
    BatchWriter(SqliteConnection &db, WriteMode mode) : m_db(db), m_mode(mode) {}

    // Validates the record (required fields) before running any SQL for it.
    void write(const InsertRecord &record);

    static QString statementSql(const TableDef &table, const std::vector<int> &columns, WriteMode mode);

private:
    SqliteConnection &m_db;
    WriteMode m_mode;
    const TableDef *m_table = nullptr;
    std::vector<int> m_columns;
    SqliteStatement *m_statement = nullptr;
};
