/*
 * Runs password operations as coroutines on one keychain thread and hands the results back as
 * futures. Reading, writing and deleting first await probe(), whose answer is cached in
 * m_available, and then give a job to finish(), which starts it and waits up to the time-out. A
 * job that times out sets m_available to false, so later operations return at once without a job.
 * That member has no lock: after construction it is used only on the keychain thread.
 */
#include "secretstore.h"

#include "core/diagnostics.h"
#include "core/servicelocator.h"

#include <QThread>
#include <qcorosignal.h>
#include <qt6keychain/keychain.h>

namespace {
// A key no playlist uses: reading it tells whether a secret service answers at all.
const QString kProbeKey = QStringLiteral("orvina-availability-probe");

// Started once and kept for the whole process.
QThread *keychainThread() {
    // The static initializer starts the thread once even when two threads call first together. It
    // is never deleted, since destroying a QThread that is still running aborts the process.
    static QThread *thread = [] {
        auto *t = new QThread;
        t->setObjectName(QStringLiteral("keychain"));
        t->start();
        return t;
    }();
    return thread;
}
} // namespace

SecretStore::SecretStore(QString service, std::chrono::milliseconds timeout, bool enabled)
    : m_service(std::move(service)), m_timeout(timeout), m_context(new QObject) {
    // Deciding the answer here makes probe() return false before it creates any job, which
    // disables every operation.
    if (!enabled)
        m_available = false;
    m_context->moveToThread(keychainThread());
}

// Work not yet started is dropped with the context (its futures end canceled).
SecretStore::~SecretStore() {
    // The context lives in the keychain thread, so its deletion is left to that thread's event
    // loop.
    m_context->deleteLater();
}

SecretStore &SecretStore::instance() {
    // Looked up on each call, so a store registered later takes over from the default.
    if (ServiceLocator::isRegistered<SecretStore>())
        return ServiceLocator::get<SecretStore>();
    static SecretStore *defaultStore = new SecretStore( // lives for the whole process
        QStringLiteral("Orvina"), std::chrono::seconds(5),
        qEnvironmentVariable("ORVINA_SECRET_STORE") != QLatin1String("none"));
    return *defaultStore;
}

QFuture<bool> SecretStore::isAvailable() {
    return run([this] { return probe(); });
}

QFuture<std::optional<QString>> SecretStore::readPassword(const QString &key) {
    // The key is copied because the coroutine runs after this call returns, when the caller's
    // string may be gone.
    return run([this, key] { return read(key); });
}

QFuture<bool> SecretStore::writePassword(const QString &key, const QString &password) {
    return run([this, key, password] { return write(key, password); });
}

QFuture<bool> SecretStore::deletePassword(const QString &key) {
    return run([this, key] { return remove(key); });
}

QCoro::Task<SecretStore::JobOutcome> SecretStore::finish(QKeychain::Job *job) {
    job->setAutoDelete(true); // deletes itself after finishing, also when we stopped waiting
    // Without this setting QtKeychain could fall back to storing the password unencrypted.
    job->setInsecureFallback(false);
    // Connect before starting, so an early answer is not missed.
    auto finished = qCoro(job, &QKeychain::Job::finished, m_timeout);
    job->start();
    const auto result = co_await std::move(finished);
    JobOutcome outcome;
    // An empty result means the wait timed out. The job is not canceled and may still finish
    // later, so it is not touched again here.
    if (!result) {
        m_available = false; // never wait for this service again
        co_return outcome;
    }
    outcome.finished = true;
    outcome.error = int(job->error());
    outcome.errorString = job->errorString();
    co_return outcome;
}

QCoro::Task<bool> SecretStore::probe() {
    if (m_available)
        co_return *m_available;
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(kProbeKey);
    const JobOutcome outcome = co_await finish(job);
    // A missing entry is the normal answer for the probe key and proves that the service works.
    const bool available = outcome.finished &&
                           (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound);
    if (!m_available) // a concurrent probe may already have decided
        m_available = available;
    if (!available)
        printDiagnostic(QStringLiteral("Secret store unavailable, passwords stay in the database: %1")
                            .arg(outcome.finished ? outcome.errorString : QStringLiteral("no answer")));
    co_return *m_available;
}

QCoro::Task<std::optional<QString>> SecretStore::read(QString key) {
    const bool available = co_await probe();
    if (!available)
        co_return std::nullopt;
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    // The text is taken inside the finishing emission, while the job still exists.
    std::optional<QString> password;
    // Connected before finish() adds its own connection, so the password is already set when the
    // wait ends.
    const auto connection = QObject::connect(job, &QKeychain::Job::finished, job, [&password, job] {
        if (job->error() == QKeychain::NoError)
            password = job->textData();
    });
    const JobOutcome outcome = co_await finish(job);
    QObject::disconnect(connection); // a late answer after a time-out must not reach this frame
    if (outcome.finished && outcome.error != QKeychain::NoError && outcome.error != QKeychain::EntryNotFound)
        printDiagnostic(
            QStringLiteral("Secret of playlist %1 could not be read: %2").arg(key, outcome.errorString));
    co_return outcome.finished ? password : std::nullopt;
}

QCoro::Task<bool> SecretStore::write(QString key, QString password) {
    const bool available = co_await probe();
    if (!available)
        co_return false;
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(password);
    // A false result after a time-out does not prove that nothing was stored, because the job may
    // still complete.
    const JobOutcome outcome = co_await finish(job);
    if (outcome.finished && outcome.error != QKeychain::NoError)
        printDiagnostic(
            QStringLiteral("Secret of playlist %1 could not be stored: %2").arg(key, outcome.errorString));
    co_return outcome.finished &&outcome.error == QKeychain::NoError;
}

QCoro::Task<bool> SecretStore::remove(QString key) {
    const bool available = co_await probe();
    if (!available)
        co_return false;
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    const JobOutcome outcome = co_await finish(job);
    // A missing entry counts as success, so deleting twice gives true both times.
    const bool gone = outcome.finished &&
                      (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound);
    if (!gone)
        printDiagnostic(QStringLiteral("Secret of playlist %1 could not be removed: %2")
                            .arg(key, outcome.finished ? outcome.errorString : QStringLiteral("no answer")));
    co_return gone;
}
