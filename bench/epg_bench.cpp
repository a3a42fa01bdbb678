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
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdio>
#include <sys/resource.h>
#include <zlib.h>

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
// `orvina-bench epg-generate FILE [--channels N] [--days D] [--gzip]`: a guide shaped like a large
// provider's: channels with icons and two display names, programmes of 15 to 120 minutes with a
// title in two languages, a description, categories and episode numbers, some entities and CDATA.
int runEpgGenerate(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOption({"channels", "Channels in the guide.", "n", "1000"});
    parser.addOption({"days", "Days of programmes from yesterday on.", "n", "7"});
    parser.addOption({"gzip", "Write the file gzip-compressed."});
    parser.addPositionalArgument("file", "Where to write the guide.");
    parser.process(QStringList{"epg-generate"} + arguments);
    if (parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "usage: orvina-bench epg-generate FILE [--channels N] [--days D] [--gzip]\n");
        return 2;
    }
    const int channels = std::max(1, parser.value("channels").toInt());
    const int days = std::max(1, parser.value("days").toInt());
    const QByteArray path = QFile::encodeName(parser.positionalArguments().first());
    gzFile out = gzopen(path.constData(), parser.isSet("gzip") ? "wb6" : "wbT");
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.constData());
        return 1;
    }
    static const char *const words[] = {"Morning", "News",    "World",  "Cup",   "Final", "Night",
                                        "Show",    "Kitchen", "Travel", "Story", "Wild",  "Planet",
                                        "Crime",   "Files",   "Comedy", "Hour",  "Live",  "Music",
                                        "Awards",  "Classic", "Cinema", "Kids",  "Club",  "Report"};
    static const char *const genres[] = {"News", "Sports", "Movie", "Series", "Documentary", "Kids", "Music"};
    QRandomGenerator rng(7);
    qint64 programmes = 0;
    QByteArray chunk;
    const auto flush = [&] {
        gzwrite(out, chunk.constData(), unsigned(chunk.size()));
        chunk.clear();
    };
    chunk += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"orvina-bench\">\n";
    for (int c = 0; c < channels; ++c)
        chunk +=
            QStringLiteral(
                "  <channel id=\"ch%1.example\"><display-name lang=\"en\">Channel %1</display-name>"
                "<display-name lang=\"tr\">Kanal %1</display-name><icon src=\"http://img.example/%1.png\"/>"
                "</channel>\n")
                .arg(c)
                .toUtf8();
    const qint64 from = (QDateTime::currentSecsSinceEpoch() / 86400 - 1) * 86400;
    const qint64 to = from + qint64(days) * 86400;
    for (int c = 0; c < channels; ++c) {
        for (qint64 start = from; start < to;) {
            const qint64 stop = start + 60 * 15 * (1 + rng.bounded(8));
            const auto word = [&] { return words[rng.bounded(int(std::size(words)))]; };
            const QByteArray title = QByteArray(word()) + ' ' + word() + ' ' + word();
            const QDateTime s = QDateTime::fromSecsSinceEpoch(start, Qt::UTC),
                            e = QDateTime::fromSecsSinceEpoch(stop, Qt::UTC);
            chunk +=
                "  <programme start=\"" + s.toString("yyyyMMddHHmmss").toLatin1() + " +0000\" stop=\"" +
                e.toString("yyyyMMddHHmmss").toLatin1() + " +0000\" channel=\"ch" + QByteArray::number(c) +
                ".example\">\n    <title lang=\"en\">" + title + "</title>\n    <title lang=\"tr\">" + title +
                " (TR)</title>\n    <desc lang=\"en\">" + (programmes % 50 == 0 ? "<![CDATA[" : "") + word() +
                " &amp; " + word() + ": a long description of what happens in this " + word() +
                " episode, with enough words to look like a real guide's text." +
                (programmes % 50 == 0 ? "]]>" : "") + "</desc>\n    <category lang=\"en\">" +
                genres[rng.bounded(int(std::size(genres)))] +
                "</category>\n    <episode-num system=\"xmltv_ns\">" + QByteArray::number(rng.bounded(10)) +
                "." + QByteArray::number(rng.bounded(30)) + ".</episode-num>\n  </programme>\n";
            ++programmes;
            start = stop;
            if (chunk.size() > (1 << 20))
                flush();
        }
    }
    chunk += "</tv>\n";
    flush();
    gzclose(out);
    std::printf("%d channels, %lld programmes written to %s\n", channels, qlonglong(programmes),
                path.constData());
    return 0;
}
} // namespace

ORVINA_BENCH_COMMAND("epg-read", runEpgRead);
ORVINA_BENCH_COMMAND("epg-generate", runEpgGenerate);
