#pragma once

#include "epgchannel.h"
#include "epgprogramme.h"

#include <QString>
#include <functional>

// A guide travels from whatever reads it to whatever keeps it one record at a time, through these
// sinks, and the read ends with this result: the reader and the store share the shape, not each other.
using EpgChannelSink = std::function<void(const EpgChannel &)>;
using EpgProgrammeSink = std::function<void(const EpgProgramme &)>;

struct EpgReadResult {
    qint64 channels = 0;   // distinct channel ids declared
    qint64 programmes = 0; // every programme element with a channel and a readable start
    qint64 skipped = 0;    // programme elements without channel or start
    bool complete = false; // the whole document was read
    QString error;         // why not, with what was read before it kept
};
