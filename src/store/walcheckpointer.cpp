#include "walcheckpointer.h"

#include "sqlite.h"

#include <sqlite3.h>

WalCheckpointer::WalCheckpointer(QString filePath)
    : m_filePath(std::move(filePath)), m_thread([this] { loop(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void WalCheckpointer::attach(sqlite3 *writer, int pages) {
    m_pages = pages;
    // Replaces SQLite's own automatic checkpoint, which is this same hook.
    sqlite3_wal_hook(
        writer,
        [](void *self, sqlite3 *, const char *, int logPages) {
            auto *checkpointer = static_cast<WalCheckpointer *>(self);
            if (logPages >= checkpointer->m_pages)
                checkpointer->request();
            return SQLITE_OK;
        },
        this);
}

void WalCheckpointer::request() {
    {
        std::lock_guard lock(m_mutex);
        m_requested = true;
    }
    m_wake.notify_one();
}

void WalCheckpointer::loop() {
    SqliteConnection db; // opened at the first request, on this thread
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || m_requested; });
            if (m_stopping)
                break;
            m_requested = false;
        }
        try {
            if (!db.isOpen()) {
                db.open(m_filePath);
                // A connection finds the log at its first read; a checkpoint before it copies nothing.
                db.exec(QStringLiteral("PRAGMA schema_version"));
            }
            // Busy (another copy running) or cut short by a reader: the next commit asks again.
            sqlite3_wal_checkpoint_v2(db.handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        } catch (const DatabaseError &e) {
            qWarning("Cannot copy the write-ahead log into %s: %s", qPrintable(m_filePath), e.what());
        }
    }
}
