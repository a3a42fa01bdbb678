#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

// Timing helpers the benchmark commands share.
namespace benchtiming {

inline double msOf(const std::function<void()> &work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}
inline double median(const QList<double> &values) {
    return median(std::vector<double>(values.begin(), values.end()));
}

// Runs the event loop until done() holds (answers of the store arrive through it).
inline void waitUntil(const std::function<bool()> &done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// CPU time of this process (all its threads), printed beside the wall clock: on a busy machine the
// wall clock also counts waiting for a core.
inline double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace benchtiming
