#pragma once

#include "core/epgchannel.h"
#include "core/epgprogramme.h"
#include "core/epgreadresult.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <functional>
#include <memory>
#include <optional>

// Reads an XMLTV guide as a stream, element by element, handing every channel and programme to the
// caller as soon as it is complete: memory stays flat whatever the size of the guide. Plain or gzip
// files are told apart by their first bytes.
class XmltvReader {
public:
    struct Options {
        // Texts in this language win over the others (title, description, names); else the first.
        QString language;
        // Times written without an offset are read in this zone: the user's own unless told.
        QTimeZone zoneWithoutOffset = QTimeZone::systemTimeZone();
    };
    using Result = EpgReadResult;
    using ChannelSink = EpgChannelSink;
    using ProgrammeSink = EpgProgrammeSink;
    using Progress = std::function<void(qint64 bytesRead)>;

    XmltvReader();
    explicit XmltvReader(Options options);

    Result read(QIODevice &device, const ChannelSink &onChannel, const ProgrammeSink &onProgramme,
                const Progress &onProgress = {}) const;
    // Opens a file, inflating it when it is gzip; progress counts the file's own bytes.
    Result readFile(const QString &path, const ChannelSink &onChannel, const ProgrammeSink &onProgramme,
                    const Progress &onProgress = {}) const;

    // "YYYYMMDDhhmmss ±zzzz", also without seconds, without time or without offset (then in zone).
    static std::optional<qint64> parseTime(QStringView text, const QTimeZone &zone);
    // An xmltv_ns number ("2 . 9 . 0/1", zero-based) as shown: "S3 E10"; "" when it holds none.
    static QString episodeFromXmltvNs(QStringView text);

private:
    Options m_options;
};
