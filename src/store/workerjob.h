#pragma once

#include "serialworker.h"
#include "sqlite.h"

#include <QFuture>
#include <QPromise>
#include <exception>
#include <memory>
#include <type_traits>

// Posts job(resource) to a database's worker and hands back its outcome as a future; `open` is
// called on the worker and gives the resource the worker owns (a connection, a store). Failures
// arrive as DatabaseError in the future.
template <typename Resource, typename Open, typename F>
auto runOnWorker(SerialWorker &worker, Open open, F job) -> QFuture<std::invoke_result_t<F &, Resource &>> {
    using R = std::invoke_result_t<F &, Resource &>;
    auto promise = std::make_shared<QPromise<R>>();
    QFuture<R> future = promise->future();
    promise->start();
    auto shared = std::make_shared<F>(std::move(job));
    worker.post([open = std::move(open), promise, shared]() mutable {
        try {
            Resource &resource = open();
            if constexpr (std::is_void_v<R>)
                (*shared)(resource);
            else
                promise->addResult((*shared)(resource));
        } catch (const DatabaseError &e) {
            promise->setException(e);
        } catch (const std::exception &e) {
            promise->setException(DatabaseError(QString::fromUtf8(e.what())));
        }
        promise->finish();
    });
    return future;
}
