// orvina-bench m3u-import FILE [RUNS]: a refresh of an M3U playlist end to end: parse, identifier
// carry-over from the previous list, the loader's five steps and the store write, into a fresh database.
#include "benchcommand.h"
#include "m3u_benchsupport.h"

#include "m3u/m3ucontroller.h"
#include "m3u/m3uparser.h"
#include "m3u/m3urefresh.h"
#include "store/appdatabase.h"

#include <QStringList>
#include <QTemporaryDir>
#include <qcorotask.h>

using namespace m3ubench;

namespace {

Playlist benchPlaylist() {
    Playlist playlist;
    playlist.id = QStringLiteral("bench-m3u");
    playlist.name = QStringLiteral("Bench");
    playlist.type = PlaylistType::m3u;
    playlist.url = QStringLiteral("/tmp/bench.m3u");
    playlist.createdAt = QDateTime::currentDateTime();
    return playlist;
}

QList<M3uItem> parseBytes(const QString &playlistId, const QByteArray &bytes) {
    return M3uParser::parseEntries(playlistId, bytes).value_or(M3uEntries()).toList();
}

int m3uImportCommand(const QStringList &args) {
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: m3u-import FILE [RUNS]\n");
        return 2;
    }
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 3;
    const QByteArray bytes = readAll(args[0]);
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[0]));
        return 1;
    }
    const Playlist playlist = benchPlaylist();
    // The list as the previous load stored it; the refresh carries its identifiers over.
    const QList<M3uItem> previous = parseBytes(playlist.id, bytes);
    QTemporaryDir dir;

    QList<double> parse, carry, build, store, total;
    qsizetype entries = 0, categories = 0;
    for (int run = 0; run < runs; ++run) {
        AppDatabase db(dir.filePath(QStringLiteral("bench%1.sqlite").arg(run)));
        db.insertPlaylist(playlist).waitForFinished(); // opens and creates the file outside the timing

        QElapsedTimer timer;
        timer.start();
        QList<M3uItem> items = parseBytes(playlist.id, bytes);
        const double parsed = elapsedMs(timer);
        items = M3uRefresh::updateM3UItemIdsByPosition(std::move(items), previous);
        const double carried = elapsedMs(timer);

        M3uController controller(playlist, std::move(items), &db);
        // The steps only build; the catalogue is written once after the last step has built.
        double built = 0;
        QObject::connect(&controller, &M3uController::changed, [&] {
            if (controller.currentStep() == ProgressStep::series && built == 0)
                built = elapsedMs(timer);
        });
        const bool ok = QCoro::waitFor(controller.loadAllData());
        const double done = elapsedMs(timer);
        if (!ok) {
            std::fprintf(stderr, "load failed: %s\n", qPrintable(controller.error().value_or(QString())));
            return 1;
        }
        parse << parsed;
        carry << carried - parsed;
        build << built - carried;
        store << done - built;
        total << done;
        entries = controller.m3uItems()->size();
        categories = controller.categories().size();
    }
    const double ms = median(total);
    std::printf("m3u-import %s\n", qPrintable(args[0]));
    std::printf("  input            %.2f MB, %lld entries, %lld categories, %d runs\n", bytes.size() / 1e6,
                qlonglong(entries), qlonglong(categories), runs);
    std::printf("  parse            %.1f ms\n", median(parse));
    std::printf("  carry-over       %.1f ms\n", median(carry));
    std::printf("  five steps       %.1f ms\n", median(build));
    std::printf("  store write      %.1f ms\n", median(store));
    std::printf("  total            %.1f ms median  %.0f entries/s\n", ms, entries / (ms / 1000));
    std::printf("RESULT m3u-import ms=%.2f entries=%lld\n", ms, qlonglong(entries));
    return 0;
}

} // namespace

ORVINA_BENCH_COMMAND("m3u-import", m3uImportCommand);
