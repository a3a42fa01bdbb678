#pragma once

#include "epg/xmltvreader.h"

#include <QStringList>
#include <functional>

// Reads guide files (plain or gzip) on a thread of its own and hands their channels and programmes,
// in order and in batches, to the sinks on the calling thread: inflating and parsing a guide of a
// gigabyte overlaps with storing it instead of taking turns. The result sums the files' results; it
// is complete only when every file was. An exception thrown by a sink (a failed write, a cancel)
// stops the reading thread and leaves this function.
struct GuideImport {
    QStringList files;
    XmltvReader::Options options;
    // Bytes of the files read so far, all files counted; called on the calling thread between batches.
    std::function<void(qint64)> onProgress;

    XmltvReader::Result run(const XmltvReader::ChannelSink &onChannel,
                            const XmltvReader::ProgrammeSink &onProgramme) const;
};
