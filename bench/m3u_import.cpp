// orvina-bench m3u-import FILE [RUNS]: a refresh of an M3U playlist end to end: parse, identifier
// carry-over from the previous list, the loader's five steps and the store write, into a fresh database.
// Its floor, measured in the same run: the same entries through one raw prepared insert in one
// transaction into a fresh database of the same schema.
#include "benchcommand.h"
#include "m3u_benchsupport.h"

#include "m3u/m3ucontroller.h"
#include "m3u/m3uparser.h"
#include "m3u/m3urefresh.h"
#include "store/appdatabase.h"
#include "store/sqlite.h"

#include <QStringList>
#include <QTemporaryDir>
#include <qcorotask.h>
#include <sqlite3.h>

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

void bindText(sqlite3_stmt *statement, int index, const QString &value) {
    const QByteArray utf8 = value.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void bindOptional(sqlite3_stmt *statement, int index, const std::optional<QString> &value) {
    if (value)
        bindText(statement, index, *value);
    else
        sqlite3_bind_null(statement, index);
}

// The floor: the entries' rows, nothing of ours between them and SQLite.
void rawItems(SqliteConnection &c, const QList<M3uItem> &items) {
    SqliteTransaction tx(c);
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(c.handle(),
                           "INSERT INTO m3u_items (id, playlist_id, url, name, tvg_id, tvg_name, tvg_logo, tvg_url, "
                           "tvg_rec, tvg_shift, group_title, group_name, user_agent, referrer, category_id, "
                           "content_type, created_at, updated_at) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                           -1, &statement, nullptr) != SQLITE_OK)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(c.handle())));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const M3uItem &item : items) {
        bindText(statement, 1, item.id);
        bindText(statement, 2, item.playlistId);
        bindText(statement, 3, item.url);
        bindOptional(statement, 4, item.name);
        bindOptional(statement, 5, item.tvgId);
        bindOptional(statement, 6, item.tvgName);
        bindOptional(statement, 7, item.tvgLogo);
        bindOptional(statement, 8, item.tvgUrl);
        bindOptional(statement, 9, item.tvgRec);
        bindOptional(statement, 10, item.tvgShift);
        bindOptional(statement, 11, item.groupTitle);
        bindOptional(statement, 12, item.groupName);
        bindOptional(statement, 13, item.userAgent);
        bindOptional(statement, 14, item.referrer);
        bindOptional(statement, 15, item.categoryId);
        sqlite3_bind_int64(statement, 16, int(item.contentType));
        sqlite3_bind_int64(statement, 17, now);
        sqlite3_bind_int64(statement, 18, now);
        if (sqlite3_step(statement) != SQLITE_DONE) {
            sqlite3_finalize(statement);
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(c.handle())));
        }
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    tx.commit();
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

    QList<double> parse, carry, build, store, total, floor;
    qsizetype entries = 0, categories = 0;
    double peakGrowthMiB = 0;
    for (int run = 0; run < runs; ++run) {
        QList<M3uItem> written;
        {
            AppDatabase db(dir.filePath(QStringLiteral("bench%1.sqlite").arg(run)));
            // Opens and creates the file beforehand.
            db.playlists().insertPlaylist(playlist).waitForFinished();

            const double before = currentRssMiB();
            resetPeakRss();
            QElapsedTimer timer;
            timer.start();
            // The compact entries as the readers hand them to the loader; no records of the whole list.
            M3uEntries items = M3uParser::parseEntries(playlist.id, bytes).value_or(M3uEntries());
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
            peakGrowthMiB = std::max(peakGrowthMiB, peakRssMiB() - before);
            entries = controller.entryCount();
            categories = controller.categories().size();
            written = controller.storedItems();
        } // closed before the floor: its copy of the log into the file does not run beside the floor

        // The floor on a fresh file of its own, after ours, with the rows ours wrote.
        AppDatabase floorDb(dir.filePath(QStringLiteral("floor%1.sqlite").arg(run)));
        floorDb.playlists().insertPlaylist(playlist).waitForFinished();
        QElapsedTimer floorTimer;
        floorTimer.start();
        floorDb.run([&written](SqliteConnection &c) { rawItems(c, written); }).waitForFinished();
        floor << elapsedMs(floorTimer);
    }
    const double ms = median(total);
    std::printf("m3u-import %s\n", qPrintable(args[0]));
    std::printf("  input            %.2f MB, %lld entries, %lld categories, %d runs\n", bytes.size() / 1e6,
                qlonglong(entries), qlonglong(categories), runs);
    std::printf("  parse            %.1f ms\n", median(parse));
    std::printf("  carry-over       %.1f ms\n", median(carry));
    std::printf("  five steps       %.1f ms\n", median(build));
    const double floorMs = median(floor);
    const double inputMiB = bytes.size() / (1024.0 * 1024.0);
    std::printf("  store write      %.1f ms   floor %.1f ms   speed ratio %.2f (goal >= 0.60)\n", median(store),
                floorMs, floorMs / median(store));
    std::printf("  total            %.1f ms median  %.0f entries/s (goal < 1200 ms)\n", ms, entries / (ms / 1000));
    std::printf("  peak memory      +%.0f MiB, %.1fx the input (goal < 4x)\n", peakGrowthMiB,
                peakGrowthMiB / inputMiB);
    std::printf("RESULT m3u-import ms=%.2f entries=%lld store_ms=%.2f floor_ms=%.2f peak_x=%.2f\n", ms,
                qlonglong(entries), median(store), floorMs, peakGrowthMiB / inputMiB);
    return 0;
}

} // namespace

ORVINA_BENCH_COMMAND("m3u-import", m3uImportCommand);
