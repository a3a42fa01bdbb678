#include "diagnostics.h"

#include <cstdio>
#include <mutex>

void printDiagnostic(const QString &line) {
    static std::mutex mutex; // lines from worker threads must not interleave
    const QByteArray utf8 = line.toUtf8() + '\n';
    std::lock_guard lock(mutex);
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
    std::fflush(stdout);
}
