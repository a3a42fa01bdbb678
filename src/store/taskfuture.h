#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <memory>
#include <qcorotask.h>
#include <type_traits>

// Bridges a coroutine to a QFuture: the coroutine runs in the thread of `context` and its outcome,
// error included, completes the future, which any thread may await or block on.
namespace taskfuture {

template <typename T> QCoro::Task<> fulfil(std::shared_ptr<QPromise<T>> promise, QCoro::Task<T> task) {
    try {
        // Each co_await is a statement of its own: g++ 12 mishandles temporaries around co_await
        // inside larger expressions and conditions.
        if constexpr (std::is_void_v<T>) {
            co_await task;
        } else {
            T value = co_await task;
            promise->addResult(std::move(value));
        }
    } catch (...) {
        promise->setException(std::current_exception());
    }
    promise->finish();
}

// makeTask() is called in the thread of `context`, so the coroutine starts and resumes there.
template <typename MakeTask> auto start(QObject *context, MakeTask makeTask) {
    using T = typename std::invoke_result_t<MakeTask &>::value_type;
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    QMetaObject::invokeMethod(
        context, [promise, makeTask = std::move(makeTask)]() mutable { fulfil<T>(promise, makeTask()); },
        Qt::QueuedConnection);
    return future;
}

} // namespace taskfuture
