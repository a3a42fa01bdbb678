#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <functional>
#include <memory>
#include <optional>

// A channel of a guide: its id (free text), the display name in the wanted language, and its icon.
struct EpgChannel {
    QString id;
    QString displayName;
    QString icon;
};

// A programme of a guide, times in seconds since the epoch (UTC).
struct EpgProgramme {
    QString channelId;
    qint64 start = 0;
    std::optional<qint64> stop; // none when missing or not after the start
    QString title;
    QString subTitle;
    QString description;
    QStringList categories;
    QString episode; // as shown ("S19 E6"), from onscreen or xmltv_ns numbering
};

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
    struct Result {
        qint64 channels = 0;   // distinct channel ids declared
        qint64 programmes = 0; // every programme element with a channel and a readable start
        qint64 skipped = 0;    // programme elements without channel or start
        bool complete = false; // the whole document was read
        QString error;         // why not, with what was read before it kept
    };
    using ChannelSink = std::function<void(const EpgChannel &)>;
    using ProgrammeSink = std::function<void(const EpgProgramme &)>;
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
