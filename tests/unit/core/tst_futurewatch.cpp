#include "core/futurewatch.h"
#include "support/testmain.h"

#include <QException>
#include <QPromise>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace {
class Failure : public QException {
public:
    void raise() const override { throw *this; }
    Failure *clone() const override { return new Failure(*this); }
    const char *what() const noexcept override { return "disk full"; }
};

using Promise = std::shared_ptr<QPromise<std::optional<qint64>>>;
} // namespace

// A finished future reaches its handler once, on the context's thread, as long as the context lives.
class TestFutureWatch : public QObject {
    Q_OBJECT

private slots:
    // The store's case: a worker finishes each future while the interface thread attaches its handler.
    // QFuture::then(context, ...) crashed here now and then (its continuation ran twice; about one run in
    // four of 300,000 rounds).
    void racingWorkerReachesEachHandlerOnce() {
        std::atomic<Promise *> handOver = nullptr;
        std::atomic<bool> stop = false;
        std::thread worker([&] {
            while (!stop) {
                std::unique_ptr<Promise> promise(handOver.exchange(nullptr));
                if (!promise)
                    continue;
                (*promise)->addResult(std::optional<qint64>(7));
                (*promise)->finish();
            }
        });
        QObject context;
        const int rounds = 100000;
        int handled = 0;
        int wrong = 0;
        for (int i = 0; i < rounds; ++i) {
            auto promise = std::make_shared<QPromise<std::optional<qint64>>>();
            const QFuture<std::optional<qint64>> future = promise->future();
            promise->start();
            while (handOver.load()) {
            }
            handOver.store(new Promise(std::move(promise)));
            whenFinished(
                future, &context,
                [&](const std::optional<qint64> &value) {
                    ++handled;
                    wrong += value != 7 || QThread::currentThread() != context.thread();
                },
                [](const std::exception &) {});
            if (i % 500 == 0)
                QCoreApplication::processEvents();
        }
        QTRY_COMPARE(handled, rounds);
        stop = true;
        worker.join();
        QCoreApplication::processEvents();
        QCOMPARE(handled, rounds);
        QCOMPARE(wrong, 0);
    }

    void failureCancelAndGoneContext() {
        // A failure goes to the error handler with its own exception.
        QString error;
        bool valued = false;
        {
            QPromise<int> promise;
            promise.start();
            QObject context;
            whenFinished(
                promise.future(), &context, [&](int) { valued = true; },
                [&](const std::exception &e) { error = QString::fromUtf8(e.what()); });
            promise.setException(Failure());
            promise.finish();
            QTRY_COMPARE(error, QStringLiteral("disk full"));
            QVERIFY(!valued);
        }
        // Cancelled without a failure (a worker that stopped): neither handler, as a continuation would not
        // run.
        int calls = 0;
        {
            QObject context;
            QFuture<void> future;
            {
                QPromise<void> promise;
                future = promise.future();
                promise.start();
                whenFinished(
                    future, &context, [&] { ++calls; }, [&](const std::exception &) { ++calls; });
            } // destroyed unfinished: cancelled
            QVERIFY(future.isCanceled());
            QTest::qWait(50);
        }
        QCOMPARE(calls, 0);
        // The context goes before the future finishes: nothing runs, and the watcher goes with it.
        QPromise<int> late;
        late.start();
        {
            QObject context;
            whenFinished(
                late.future(), &context, [&](int) { ++calls; }, [&](const std::exception &) { ++calls; });
        }
        late.addResult(1);
        late.finish();
        QTest::qWait(50);
        QCOMPARE(calls, 0);
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestFutureWatch)
#include "tst_futurewatch.moc"
