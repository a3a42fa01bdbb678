#pragma once

#include <QException>
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// The one error type of the store. Derives from QException so that it crosses QFuture intact.
class DatabaseError : public QException {
public:
    explicit DatabaseError(QString message, int code = 0)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()), m_code(code) {}
    void raise() const override { throw *this; }
    DatabaseError *clone() const override { return new DatabaseError(*this); }
    const char *what() const noexcept override { return m_utf8.constData(); }
    const QString &message() const { return m_message; }
    int code() const { return m_code; }

private:
    QString m_message;
    QByteArray m_utf8;
    int m_code;
};

class SqliteStatement {
public:
    SqliteStatement(sqlite3 *db, sqlite3_stmt *stmt) : m_db(db), m_stmt(stmt) {}
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;
    ~SqliteStatement();

    // Parameters are 1-based, as in SQLite.
    SqliteStatement &bind(int index, const QString &value);
    SqliteStatement &bind(int index, QStringView value);
    SqliteStatement &bind(int index, qint64 value);
    SqliteStatement &bind(int index, int value) { return bind(index, qint64(value)); }
    SqliteStatement &bind(int index, double value);
    SqliteStatement &bindNull(int index);
    // UTF-8 text that stays in place until the statement has run: bound without a copy.
    SqliteStatement &bindStaticUtf8(int index, const char *data, qsizetype size);
    // Invalid or null variants bind NULL; date-times bind whole seconds since the epoch.
    SqliteStatement &bindVariant(int index, const QVariant &value);

    // Returns true while a row is available; throws DatabaseError on failure.
    bool step();
    // Runs a statement that returns no rows, then resets it for reuse.
    void exec();
    void reset();

    int columnCount() const;
    bool isNull(int column) const;
    QString text(int column) const;
    qint64 int64(int column) const;
    double real(int column) const;
    QVariant value(int column) const;

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};

class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    void open(const QString &path);
    bool isOpen() const { return m_db != nullptr; }
    void close();

    void exec(const QString &sql);
    SqliteStatement prepare(const QString &sql);
    // A prepared statement kept for the life of the connection, for statements run per row.
    SqliteStatement &cached(const QString &sql);

    qint64 lastInsertRowId() const;
    int changes() const;
    int userVersion();
    void setUserVersion(int version);
    bool tableExists(const QString &table);
    QStringList columnNames(const QString &table);

    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    QHash<QString, std::shared_ptr<SqliteStatement>> m_cache;
};

// BEGIN IMMEDIATE on construction; rolls back unless commit() ran.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection &connection);
    ~SqliteTransaction();
    void commit();

private:
    SqliteConnection &m_connection;
    bool m_done = false;
};

// Creates a database file readable and writable by its owner only, with its folder; SQLite gives its
// journal the same mode. Nothing for ":memory:" or a file that exists.
void createPrivateDatabaseFile(const QString &path);
