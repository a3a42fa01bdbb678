#pragma once

#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

// Copies the write-ahead log back into the database file on a connection and a thread of its own.
// SQLite does that copy inside the commit that fills the log past its limit, with two disk syncs:
// on a slow disk several hundred milliseconds added to a large catalogue write. Here the commit only
// asks for it. The copy is SQLite's passive checkpoint: it waits for nobody and blocks nobody, so
// reads and later writes on the writer's connection go on meanwhile.
class WalCheckpointer {
public:
    explicit WalCheckpointer(QString filePath);
    // Finishes the copy in progress; the connection closed last copies what is left.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer &) = delete;
    WalCheckpointer &operator=(const WalCheckpointer &) = delete;

    // Takes over the writer connection's automatic checkpoints: after a commit that leaves at least
    // pages in the log, a copy is asked for. This object must outlive that connection's commits.
    void attach(sqlite3 *writer, int pages = 1000);
    void request();

private:
    void loop();

    QString m_filePath;
    int m_pages = 1000;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_stopping = false;
    std::thread m_thread; // last: starts after the fields above
};
