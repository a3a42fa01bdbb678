// orvina-bench home: the three section lists of the Xtream home built from a store holding a generated
// catalogue (100 categories per kind), timed until the controller notifies.
// orvina-bench m3u-filter: one filter keystroke of the M3U "All" list over 150,000 entries.
//
//     orvina-bench home [--generate 100000] [--rounds 5]
//     orvina-bench m3u-filter [--entries 150000] [--rounds 20]
#include "benchcommand.h"
#include "benchtiming.h"
#include "browse/m3uitemsmodel.h"
#include "browse/xtreamcodehomecontroller.h"
#include "core/appstate.h"
#include "core/servicelocator.h"
#include "demoprovider_bench.h"
#include "store/appdatabase.h"
#include "xtream/iptvrepository.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <qcorotask.h>

namespace {
using namespace benchtiming;

// Drives a coroutine to its end from plain code by spinning a local event loop, and returns its
// value. The inner lambda takes the task, result and loop as parameters instead of captures:
// parameters live in the coroutine's frame, while captures would go with the temporary lambda at
// its first suspension. The two references stay good because this function does not return before
// the result is set.
template <typename T> T runTask(QCoro::Task<T> task) {
    QEventLoop loop;
    std::optional<T> result;
    [](QCoro::Task<T> t, std::optional<T> &out, QEventLoop &l) -> QCoro::Task<> {
        out = co_await t;
        l.quit();
    }(std::move(task), result, loop);
    // A task that finishes without suspending has called quit already, and a quit before exec is
    // lost, so entering the loop then would block forever.
    if (!result)
        loop.exec();
    return std::move(*result);
}

// Fills a fresh store through the repository from a local demo provider, stops the provider, then
// times only the building of the home controller.
int runHomeBench(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOption({"generate", "Catalogue size.", "n", "100000"});
    parser.addOption({"rounds", "Timed rounds.", "n", "5"});
    // The parser skips the first entry as the program name. Without the command name in that place
    // the first option would be swallowed.
    parser.process(QStringList{"home"} + arguments);
    const int items = parser.value("generate").toInt();
    const int rounds = std::max(1, parser.value("rounds").toInt());

    QProcess provider;
    const QString url = startDemoProvider(
        provider, {"--user", "bench", "--password", "bench", "--generate", QString::number(items)});
    if (url.isEmpty()) {
        std::fprintf(stderr, "the demo provider did not start\n");
        return 1;
    }
    QTemporaryDir dir;
    AppDatabase db(dir.filePath("home.sqlite"));
    // The locator gets the address of a local, so it is unregistered before this function returns.
    ServiceLocator::registerSingleton<AppDatabase>(&db);
    auto repository = std::make_shared<IptvRepository>(ApiConfig{url, "bench", "bench"}, "bench_0", &db);
    AppState::instance().setCurrentPlaylist(Playlist{"bench_0", "Bench", PlaylistType::xtream, url,
                                                     QString("bench"), QString("bench"),
                                                     QDateTime::currentDateTime()});
    runTask(repository->getAllCategories(true));
    runTask(repository->getLiveChannelsFromApi());
    runTask(repository->getMoviesFromApi());
    runTask(repository->getSeriesFromApi());
    // With the provider gone, the timed rounds cannot fetch from it.
    provider.kill();
    provider.waitForFinished();

    std::vector<double> times;
    int sections = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        XtreamCodeHomeController controller(repository);
        // The constructor may already have loaded everything. Waiting then would hang if the
        // signal did not come again.
        if (!controller.loaded()) {
            QEventLoop loop;
            QObject::connect(&controller, &XtreamCodeHomeController::sectionsChanged, &loop,
                             &QEventLoop::quit);
            loop.exec();
        }
        // Taken before the controller leaves scope, so its teardown is not counted.
        times.push_back(clock.nsecsElapsed() / 1e6);
        sections = int(controller.liveSections().size() + controller.movieSections().size() +
                       controller.seriesSections().size());
    }
    std::printf("home: %d items, %d sections, median %.1f ms over %d rounds (goal < 300 ms)\n", items,
                sections, median(times), rounds);
    ServiceLocator::unregister<AppDatabase>();
    return 0;
}

// Times the filter call on the bare model, with no view attached.
int runM3uFilterBench(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOption({"entries", "Entries in the list.", "n", "150000"});
    parser.addOption({"rounds", "Timed keystrokes per query.", "n", "20"});
    parser.process(QStringList{"m3u-filter"} + arguments);
    const int count = parser.value("entries").toInt();
    const int rounds = std::max(1, parser.value("rounds").toInt());

    static const char *const words[] = {"Sport",  "News", "Kids", "Movie", "Music", "Docu",
                                        "Travel", "Food", "Türk", "Наука", "Cine",  "Anime"};
    QList<M3uItem> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        M3uItem item;
        item.id = QString::number(i);
        item.playlistId = "bench";
        item.url = QStringLiteral("http://example.com/live/%1.m3u8").arg(i);
        // Entry 30 becomes "Travel Kids Channel 30 HD" in group "Music | 30". The word pairs
        // repeat every 144 entries, the numbers never.
        item.name = QStringLiteral("%1 %2 Channel %3 HD").arg(words[i % 12], words[(i / 12) % 12]).arg(i);
        item.groupTitle = QStringLiteral("%1 | %2").arg(words[(i / 7) % 12]).arg(i % 300);
        entries << item;
    }
    M3uItemsModel model;
    model.setItems(entries);
    // From broad to empty: at 150,000 entries, 111 names contain "Channel 1499" (1499, 14990 to
    // 14999, 149900 to 149999), and none contains "zzz".
    for (const QString &query : {QStringLiteral("s"), QStringLiteral("spo"), QStringLiteral("channel 1499"),
                                 QStringLiteral("zzz")}) {
        std::vector<double> times;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer clock;
            clock.start();
            model.filterItems(query);
            times.push_back(clock.nsecsElapsed() / 1e6);
            // Cleared outside the timing, so each round starts from the unfiltered list.
            model.filterItems(QString());
        }
        // The last round left the filter cleared; it is set again for the count printed below.
        model.filterItems(query);
        std::printf("m3u-filter: \"%s\" over %d entries -> %d shown, median %.2f ms (goal < 30 ms)\n",
                    qPrintable(query), count, model.count(), median(times));
    }
    return 0;
}

} // namespace

ORVINA_BENCH_COMMAND("home", runHomeBench);
ORVINA_BENCH_COMMAND("m3u-filter", runM3uFilterBench);
