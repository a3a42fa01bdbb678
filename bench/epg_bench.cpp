// `orvina-bench epg-read FILE [--language L]`: reads any XMLTV guide (plain or gzip) into a fresh
// guide database and prints what the file holds as read (each distinct channel id once, every
// programme element) with the time, the speed and the peak memory, beside a floor: the same file only
// inflated and tokenised by the XML reader, nothing made of it or stored.
#include "benchcommand.h"
#include "epg/epgstore.h"
#include "epg/gzipdevice.h"
#include "epg/xmltvreader.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdio>
#include <sys/resource.h>

namespace {
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// Tokens of the whole file, nothing kept.
double floorSeconds(const QString &path, qint64 *plainBytes) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<GzipDevice> inflated;
    QIODevice *device = &file;
    if (GzipDevice::hasGzipSignature(file.peek(2))) {
        inflated = std::make_unique<GzipDevice>(&file);
        inflated->open(QIODevice::ReadOnly);
        device = inflated.get();
    }
    QXmlStreamReader xml(device);
    while (!xml.atEnd())
        xml.readNext();
    *plainBytes = xml.characterOffset();
    return clock.nsecsElapsed() / 1e9;
}

int runEpgRead(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOption({"language", "Preferred language of the texts.", "code", "en"});
    parser.addPositionalArgument("file", "An XMLTV guide, plain or gzip.");
    parser.process(QStringList{"epg-read"} + arguments);
    if (parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "usage: orvina-bench epg-read FILE [--language L]\n");
        return 2;
    }
    const QString path = parser.positionalArguments().first();
    const double fileMb = double(QFileInfo(path).size()) / (1024.0 * 1024.0);

    XmltvReader::Options options;
    options.language = parser.value("language");
    QTemporaryDir dir;
    EpgStore store(dir.filePath("epg.sqlite"));
    XmltvReader::Result result;
    QElapsedTimer clock;
    clock.start();
    const EpgStore::Refresh stored = store.replaceGuide(
        QStringLiteral("bench"),
        [&](const XmltvReader::ChannelSink &onChannel, const XmltvReader::ProgrammeSink &onProgramme) {
            result = XmltvReader(options).readFile(path, onChannel, onProgramme);
            return result;
        },
        0);
    const double seconds = clock.nsecsElapsed() / 1e9;
    qint64 plainBytes = 0;
    const double floor = floorSeconds(path, &plainBytes);
    const double millionCharacters = double(plainBytes) / 1e6;

    std::printf("%lld channels, %lld programmes\n", qlonglong(result.channels), qlonglong(result.programmes));
    std::printf("stored %lld programmes (a repeated start of a channel is kept once)\n",
                qlonglong(stored.programmes));
    if (!result.complete)
        std::printf("incomplete: %s\n", qPrintable(result.error));
    std::printf("read and stored in %.2f s: %.1f MB/s of file, %.0f programmes/s | floor (inflate and "
                "tokenise only) %.2f s | "
                "peak memory %.0f MB (file %.1f MB, %.1f million characters of XML)\n",
                seconds, fileMb / seconds, double(result.programmes) / seconds, floor, peakMegabytes(),
                fileMb, millionCharacters);
    return result.complete ? 0 : 1;
}
} // namespace

ORVINA_BENCH_COMMAND("epg-read", runEpgRead);
