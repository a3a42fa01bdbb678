#pragma once

#include "epgstore.h"
#include "serialworker.h"
#include "workerjob.h"

#include <QFuture>
#include <QString>
#include <memory>
#include <optional>

// The programme guide's database worker: one thread owns the guide's only connection and runs
// submitted jobs in arrival order, so a refresh that stores millions of programmes never blocks the
// interface thread and never races the reads of the screens. The file is opened by the first job.
class GuideDatabase {
public:
    // An empty path means epg.sqlite in the application-data folder.
    explicit GuideDatabase(QString filePath = {});
    ~GuideDatabase();
    GuideDatabase(const GuideDatabase &) = delete;
    GuideDatabase &operator=(const GuideDatabase &) = delete;

    // epg.sqlite in the folder of the given catalogue file.
    static QString besideCatalogue(const QString &catalogueFilePath);
    QString filePath() const { return m_filePath; }

    // Runs job(store) on the worker. Failures arrive as DatabaseError in the future.
    template <typename F> auto run(F job) -> QFuture<std::invoke_result_t<F &, EpgStore &>> {
        return runOnWorker<EpgStore>(
            m_worker, [this]() -> EpgStore & { return store(); }, std::move(job));
    }

private:
    EpgStore &store(); // worker thread only

    QString m_filePath;
    std::unique_ptr<EpgStore> m_store;
    std::optional<DatabaseError> m_openError;
    SerialWorker m_worker; // last: stops (after finishing its queue) before the store goes
};
