#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <exception>
#include <type_traits>
#include <utility>

// What QFuture::then(context, ...) and onFailed(...) are for, without them: with Qt 6.4, a continuation
// attached while its future finishes on another thread (a store worker, a keychain job) can run twice,
// and the second run crashes. A QFutureWatcher reports through events and has no such race.

// onDone(future) on context's thread once the future has finished; never if context is gone by then.
// Call it from a thread with an event loop (the interface thread).
template <typename T, typename OnDone>
void whenFinished(const QFuture<T> &future, QObject *context, OnDone onDone) {
    auto *watcher = new QFutureWatcher<T>();
    QObject::connect(context, &QObject::destroyed, watcher, &QObject::deleteLater);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, onDone = std::move(onDone)]() mutable {
                         watcher->deleteLater();
                         onDone(watcher->future());
                     });
    watcher->setFuture(future);
}

// onValue(result) (onValue() for QFuture<void>) when the future has its result, onError(exception)
// when it failed; neither when it was cancelled without a failure, as a continuation would not run.
template <typename T, typename OnValue, typename OnError>
void whenFinished(const QFuture<T> &future, QObject *context, OnValue onValue, OnError onError) {
    whenFinished(future, context,
                 [onValue = std::move(onValue), onError = std::move(onError)](QFuture<T> done) mutable {
                     try {
                         done.waitForFinished(); // finished already: rethrows the failure, if any
                     } catch (const std::exception &e) {
                         onError(e);
                         return;
                     }
                     if constexpr (std::is_void_v<T>) {
                         if (!done.isCanceled())
                             onValue();
                     } else {
                         if (done.resultCount() > 0)
                             onValue(done.result());
                     }
                 });
}
