#pragma once

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

// Large buffers that are written once from start to end (a whole list of entries, a decoded text):
// transparent huge pages make touching them for the first time several times cheaper, and page
// faults were most of the cost of building a large list.
inline void adviseHugePages(void *data, qsizetype bytes) {
#ifdef Q_OS_LINUX
    constexpr quintptr huge = 2 * 1024 * 1024;
    if (bytes < qsizetype(4 * huge))
        return;
    const quintptr begin = (quintptr(data) + huge - 1) & ~(huge - 1);
    const quintptr end = (quintptr(data) + quintptr(bytes)) & ~(huge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}
