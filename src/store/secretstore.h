#pragma once

#include "taskfuture.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <chrono>
#include <optional>
#include <qcorotask.h>

namespace QKeychain {
class Job;
}

// Playlist passwords in the platform's secret store (Secret Service, KWallet, Keychain, Credential
// Manager), keyed by the playlist id. Keychain jobs finish through the event loop of the thread that
// starts them, so they all run on one process-wide keychain thread (the Secret Service client binds
// itself to the first thread that uses it): callers may await the futures or block on them from any
// thread without starving the jobs. Every job is bounded by a time-out: a
// service that never answers (a locked keyring waiting for a prompt nobody sees) counts as
// unavailable from then on, and callers fall back to the database.
class SecretStore {
public:
    // A disabled store never talks to a secret service: every password stays in the database.
    explicit SecretStore(QString service = QStringLiteral("Orvina"),
                         std::chrono::milliseconds timeout = std::chrono::seconds(5), bool enabled = true);
    ~SecretStore();
    SecretStore(const SecretStore &) = delete;
    SecretStore &operator=(const SecretStore &) = delete;

    // The one registered in the ServiceLocator, else a process-wide default, disabled when the
    // environment holds ORVINA_SECRET_STORE=none (test runs, where no desktop keyring may be started
    // nor its unlock prompt appear on the test display).
    static SecretStore &instance();

    // Probes the secret service once; the answer is kept for the life of the object.
    QFuture<bool> isAvailable();
    // No value when the key has no secret or the store cannot be read.
    QFuture<std::optional<QString>> readPassword(const QString &key);
    // False when the store could not keep the password.
    QFuture<bool> writePassword(const QString &key, const QString &password);
    // True when the secret is gone (also when there was none).
    QFuture<bool> deletePassword(const QString &key);

    // Runs a coroutine on the keychain thread (where the operations above can be awaited cheaply).
    template <typename MakeTask> auto run(MakeTask makeTask) {
        return taskfuture::start(m_context, std::move(makeTask));
    }

private:
    struct JobOutcome {
        bool finished = false; // false: timed out
        int error = 0;         // QKeychain::Error
        QString errorString;
    };
    // These run on the keychain thread only.
    QCoro::Task<JobOutcome> finish(QKeychain::Job *job);
    QCoro::Task<bool> probe();
    QCoro::Task<std::optional<QString>> read(QString key);
    QCoro::Task<bool> write(QString key, QString password);
    QCoro::Task<bool> remove(QString key);

    QString m_service;
    std::chrono::milliseconds m_timeout;
    std::optional<bool> m_available; // decided by the first probe
    QObject *m_context;              // lives in the keychain thread
};
