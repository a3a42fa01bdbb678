// orvina-bench m3u-parse FILE [RUNS]: parses an M3U file held in memory into compact entries, then
// times making records of them.
#include "benchcommand.h"
#include "m3u_benchsupport.h"

#include "m3u/m3uparser.h"

#include <QStringList>

using namespace m3ubench;

namespace {
int m3uParseCommand(const QStringList &args) {
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: m3u-parse FILE [RUNS]\n");
        return 2;
    }
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 9;
    QByteArray bytes = readAll(args[0]);
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[0]));
        return 1;
    }
    const double megabytes = double(bytes.size()) / 1e6;
    const QString playlistId = QStringLiteral("bench");

    // Bytes to entries, as a read file or a downloaded answer is handled: strict UTF-8 validation and
    // the compact entries with their identifiers. Each run's result is freed before the next one.
    QList<double> fromBytes;
    qsizetype entries = 0;
    double peak = 0;
    qsizetype entryBytes = 0;
    const double before = currentRssMiB();
    for (int i = 0; i < runs; ++i) {
        resetPeakRss();
        QElapsedTimer timer;
        timer.start();
        QString error;
        const std::optional<M3uEntries> parsed = M3uParser::parseEntries(playlistId, bytes, &error);
        fromBytes << elapsedMs(timer);
        peak = std::max(peak, peakRssMiB());
        if (!parsed) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        entries = parsed->size();
        entryBytes = parsed->entryBytes();
    }
    // The same entries made into records (what the catalogue builder works on), and the peak of both.
    QList<double> asRecords;
    double recordsPeak = 0;
    for (int i = 0; i < runs; ++i) {
        resetPeakRss();
        const std::optional<M3uEntries> parsed = M3uParser::parseEntries(playlistId, bytes);
        QElapsedTimer timer;
        timer.start();
        const QList<M3uItem> items = parsed->toList();
        asRecords << elapsedMs(timer);
        recordsPeak = std::max(recordsPeak, peakRssMiB());
    }
    // The text interface, given text that is already decoded.
    QList<double> fromText;
    {
        const QString text = *M3uParser::decodeUtf8(bytes, nullptr);
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            const QList<M3uItem> items = M3uParser::parseM3u(playlistId, text);
            fromText << elapsedMs(timer);
        }
    }
    const double inputMiB = double(bytes.size()) / (1024 * 1024);
    const double ms = median(fromBytes);
    std::printf("m3u-parse %s\n", qPrintable(args[0]));
    std::printf("  input            %.2f MB, %lld entries, %d runs\n", megabytes, qlonglong(entries), runs);
    std::printf("  UTF-8 bytes      %.1f ms median (min %.1f)  %.0f entries/s  %.1f MB/s\n", ms,
                *std::min_element(fromBytes.begin(), fromBytes.end()), entries / (ms / 1000),
                megabytes / (ms / 1000));
    std::printf("  peak RSS         %.1f MiB (%.2fx input; %.1f MiB before parsing, input included; "
                "entries %.1f MiB)\n",
                peak, peak / inputMiB, before, double(entryBytes) / (1024 * 1024));
    std::printf("  as records       +%.1f ms median, peak RSS %.1f MiB (%.2fx input)\n", median(asRecords),
                recordsPeak, recordsPeak / inputMiB);
    std::printf("  decoded text     %.1f ms median (to records)\n", median(fromText));
    std::printf("RESULT m3u-parse ms=%.2f entries=%lld mb_per_s=%.2f peak_rss_mib=%.1f\n", ms,
                qlonglong(entries), megabytes / (ms / 1000), peak);
    return 0;
}
} // namespace

ORVINA_BENCH_COMMAND("m3u-parse", m3uParseCommand);
