/*
 * Wraps SQLite's C interface in owning objects and turns its error codes into DatabaseError. A
 * connection prepares statements, either owned by the caller or kept in its cache by SQL text; a
 * statement is bound, stepped row by row and reset before reuse. SqliteTransaction brackets work
 * on a connection and rolls back unless commit() succeeded. createPrivateDatabaseFile() has to run
 * before open() to have an effect, because opening creates a missing file.
 */
#include "sqlite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {
// SQLite's own text, made plain where the user can act on it.
QString describe(int rc, const QString &sqliteText) {
    // Extended codes keep the primary code in the low byte, so the mask catches every variant: 517
    // (0x205) & 0xff is 5, SQLITE_BUSY, and not SQLITE_FULL.
    if ((rc & 0xff) == SQLITE_FULL)
        return QStringLiteral("Not enough disk space to save; nothing was changed (%1)").arg(sqliteText);
    return sqliteText;
}

// The connection's message describes its most recent call, so this must run before anything else
// uses db. Without a connection the text comes from the code alone.
[[noreturn]] void fail(sqlite3 *db, int rc, const QString &context) {
    const QString message =
        describe(rc, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc)));
    throw DatabaseError(context.isEmpty() ? message : context + QStringLiteral(": ") + message, rc);
}
} // namespace

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept : m_db(other.m_db), m_stmt(other.m_stmt) {
    // Leaves the source empty so that the statement is finalized once; finalizing a null pointer
    // does nothing.
    other.m_stmt = nullptr;
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept {
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = other.m_db;
        m_stmt = other.m_stmt;
        other.m_stmt = nullptr;
    }
    return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_stmt); }

SqliteStatement &SqliteStatement::bind(int index, const QString &value) { return bind(index, QStringView(value)); }

SqliteStatement &SqliteStatement::bind(int index, QStringView value) {
    if (value.isNull()) // a null QString is a present empty text, not NULL
        value = QStringView(u"");
    const QByteArray utf8 = value.toUtf8();
    // Parameter indexes start at 1. SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed
    // because utf8 is destroyed on return.
    const int rc = sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        fail(m_db, rc, QStringLiteral("bind"));
    return *this;
}

// SQLite keeps the pointer instead of copying, so data must stay alive and unchanged until the
// parameter is bound again or cleared, or the statement is finalized.
SqliteStatement &SqliteStatement::bindStaticUtf8(int index, const char *data, qsizetype size) {
    const int rc = sqlite3_bind_text(m_stmt, index, data, int(size), SQLITE_STATIC);
    if (rc != SQLITE_OK)
        fail(m_db, rc, QStringLiteral("bind"));
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, qint64 value) {
    const int rc = sqlite3_bind_int64(m_stmt, index, value);
    if (rc != SQLITE_OK)
        fail(m_db, rc, QStringLiteral("bind"));
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, double value) {
    const int rc = sqlite3_bind_double(m_stmt, index, value);
    if (rc != SQLITE_OK)
        fail(m_db, rc, QStringLiteral("bind"));
    return *this;
}

SqliteStatement &SqliteStatement::bindNull(int index) {
    const int rc = sqlite3_bind_null(m_stmt, index);
    if (rc != SQLITE_OK)
        fail(m_db, rc, QStringLiteral("bind"));
    return *this;
}

SqliteStatement &SqliteStatement::bindVariant(int index, const QVariant &value) {
    // In Qt 6 a variant holding a null QString is not null itself, so it goes on to the text case
    // and is stored as an empty text.
    if (!value.isValid() || value.isNull())
        return bindNull(index);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return bind(index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return bind(index, value.toDouble());
    case QMetaType::QDateTime:
        // Whole seconds since 1970, the same unit as the CurrentTime default in the schema;
        // milliseconds are dropped.
        return bind(index, qint64(value.toDateTime().toSecsSinceEpoch()));
    case QMetaType::QString: // bound straight from the variant, without a copy per row
        return bind(index, QStringView(*static_cast<const QString *>(value.constData())));
    default:
        return bind(index, value.toString());
    }
}

// True means a row is ready to read, false that the statement has finished. On an error the
// message is taken first, then the statement is reset so it can be used again, with its bindings
// still in place.
bool SqliteStatement::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString message = describe(rc, QString::fromUtf8(sqlite3_errmsg(m_db)));
    sqlite3_reset(m_stmt);
    throw DatabaseError(message, rc);
}

// Discards any rows and clears the bindings at the end, leaving a cached statement ready for its
// next use. If step() throws, the bindings are not cleared.
void SqliteStatement::exec() {
    while (step()) {
    }
    reset();
}

void SqliteStatement::reset() {
    sqlite3_reset(m_stmt);
    // sqlite3_reset keeps bound values, so without this a parameter left unbound next time would
    // silently reuse the old one.
    sqlite3_clear_bindings(m_stmt);
}

int SqliteStatement::columnCount() const { return sqlite3_column_count(m_stmt); }
bool SqliteStatement::isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

QString SqliteStatement::text(int column) const {
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // The byte count is asked for after the text, since fetching the text may convert the value
    // and change its size. NULL becomes a null QString.
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column)) : QString();
}

qint64 SqliteStatement::int64(int column) const { return sqlite3_column_int64(m_stmt, column); }
double SqliteStatement::real(int column) const { return sqlite3_column_double(m_stmt, column); }

QVariant SqliteStatement::value(int column) const {
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(int64(column));
    case SQLITE_FLOAT:
        return QVariant(real(column));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(text(column));
    }
}

SqliteConnection::~SqliteConnection() { close(); }

void SqliteConnection::open(const QString &path) {
    close();
    // SQLITE_OPEN_NOMUTEX turns off SQLite's own locking of the connection, so two threads must
    // not use it at the same time.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        // SQLite usually returns a handle even when opening fails, and that handle has to be
        // closed too.
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DatabaseError(QStringLiteral("Cannot open database: ") + message, rc);
    }
    sqlite3_extended_result_codes(m_db, 1);
    // A locked database is retried for up to 5 seconds before a call fails with SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 5000);
}

void SqliteConnection::close() {
    // Cached statements go first, since they belong to this connection; references from cached()
    // end here. sqlite3_close_v2 puts off the real close until statements held elsewhere are
    // finalized.
    m_cache.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void SqliteConnection::exec(const QString &sql) {
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = describe(rc, QString::fromUtf8(error ? error : sqlite3_errstr(rc)));
        sqlite3_free(error);
        throw DatabaseError(message, rc);
    }
}

SqliteStatement SqliteConnection::prepare(const QString &sql) {
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // Compiles only the first statement in the text, as the tail is not requested; scripts belong
    // in exec().
    const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(m_db, rc, QString());
    return SqliteStatement(m_db, stmt);
}

// The same SQL text yields the same statement object, so it must be reset before it is bound again
// and must not be reused while a loop is still stepping through it.
SqliteStatement &SqliteConnection::cached(const QString &sql) {
    auto it = m_cache.find(sql);
    if (it == m_cache.end())
        it = m_cache.insert(sql, std::make_shared<SqliteStatement>(prepare(sql)));
    return **it;
}

qint64 SqliteConnection::lastInsertRowId() const { return sqlite3_last_insert_rowid(m_db); }
int SqliteConnection::changes() const { return sqlite3_changes(m_db); }

// A database whose version was never set reports 0.
int SqliteConnection::userVersion() {
    SqliteStatement stmt = prepare(QStringLiteral("PRAGMA user_version"));
    return stmt.step() ? int(stmt.int64(0)) : 0;
}

void SqliteConnection::setUserVersion(int version) {
    exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

bool SqliteConnection::tableExists(const QString &table) {
    SqliteStatement stmt = prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    stmt.bind(1, table);
    return stmt.step();
}

QStringList SqliteConnection::columnNames(const QString &table) {
    SqliteStatement stmt = prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    stmt.bind(1, table);
    QStringList names;
    while (stmt.step())
        names << stmt.text(0);
    return names;
}

SqliteTransaction::SqliteTransaction(SqliteConnection &connection) : m_connection(connection) {
    // Takes the write lock at once, so a competing writer shows up here and not halfway through
    // the work. SQLite does not nest BEGIN, so a second transaction on the same connection throws.
    m_connection.exec(QStringLiteral("BEGIN IMMEDIATE"));
}

SqliteTransaction::~SqliteTransaction() {
    if (!m_done) {
        try {
            // Fails when SQLite has already rolled back by itself, as it can on a full disk; an
            // exception leaving a destructor would end the program.
            m_connection.exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
            // The failure that brought us here is the one worth reporting.
        }
    }
}

void SqliteTransaction::commit() {
    m_connection.exec(QStringLiteral("COMMIT"));
    // Set only after COMMIT succeeded, so a failed commit is still rolled back by the destructor.
    m_done = true;
}

void createPrivateDatabaseFile(const QString &path) {
    if (path == QLatin1String(":memory:") || QFileInfo::exists(path))
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Mode 0600 limits a new file to its owner, and SQLite treats the empty file as a new
    // database. A file that already exists keeps its permissions. If mkpath() failed, the error
    // surfaces here.
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0)
        throw DatabaseError(QStringLiteral("Cannot create database file %1").arg(path));
    ::close(fd);
}
