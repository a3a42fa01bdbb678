// orvina-bench player: from the request to open an item to its first picture in the real player (page,
// controls, render context, libmpv) for a film (MKV), a live MPEG-TS channel and a live HLS channel, the
// zap to the next channel, and opening a 5,000-channel queue; each beside its floors measured in the same
// run: bare libmpv (vo=null, ao=null) from loadfile to its first playback restart on the same address; the
// render floor, a bare window with nothing but the player's video item and libmpv behind it (the same
// options and render API as the player; no page, no store, no queue) from nothing to its first drawn
// picture and its zap, with the processor time each spends in the zap by kind of thread; and for the
// queue the one-lookup-per-channel reading it replaces. Catch-up: a programme of an hour ago on an
// archive channel from the request to its first picture, beside the same channel live and bare libmpv
// on the same archive address, in the same rounds. Every opening is timed after the one before it has
// wound down.
//
//     xvfb-run -a -s "-screen 0 1280x800x24" build/bin/orvina-bench player [--rounds 5]
#include "app/qmlplugins.h"
#include "benchcommand.h"
#include "benchtiming.h"
#include "browse/homestate.h"
#include "browse/playlistlivecatalogue.h"
#include "core/appstate.h"
#include "core/contentitemlist.h"
#include "core/servicelocator.h"
#include "demoprovider_bench.h"
#include "playerwindow_bench.h"
#include "library/watchhistoryservice.h"
#include "player/catchupplayback.h"
#include "player/channelselector.h"
#include "player/playercontroller.h"
#include "player/playerstate.h"
#include "player/videoview.h"
#include "store/appdatabase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mpv/client.h>

namespace {
using namespace benchtiming;

// Bare libmpv without picture or sound: loadfile to the first playback restart.
double floorMs(const QString &url) {
    mpv_handle *mpv = mpv_create();
    mpv_set_option_string(mpv, "vo", "null");
    mpv_set_option_string(mpv, "ao", "null");
    mpv_set_option_string(mpv, "ytdl", "no");
    mpv_initialize(mpv);
    const QByteArray address = url.toUtf8();
    const char *command[] = {"loadfile", address.constData(), nullptr};
    QElapsedTimer clock;
    clock.start();
    mpv_command(mpv, command);
    double ms = -1;
    while (clock.elapsed() < 10000) {
        const mpv_event *event = mpv_wait_event(mpv, 1);
        if (event->event_id == MPV_EVENT_PLAYBACK_RESTART) {
            ms = clock.nsecsElapsed() / 1e6;
            break;
        }
        if (event->event_id == MPV_EVENT_END_FILE)
            break;
    }
    mpv_terminate_destroy(mpv);
    return ms;
}

// The same for a zap: a bare libmpv plays the first address, then replaces it with the second.
double zapFloorMs(const QString &from, const QString &to) {
    mpv_handle *mpv = mpv_create();
    mpv_set_option_string(mpv, "vo", "null");
    mpv_set_option_string(mpv, "ao", "null");
    mpv_set_option_string(mpv, "ytdl", "no");
    mpv_initialize(mpv);
    auto load = [mpv](const QString &url) {
        const QByteArray address = url.toUtf8();
        const char *command[] = {"loadfile", address.constData(), nullptr};
        mpv_command(mpv, command);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            const mpv_event *event = mpv_wait_event(mpv, 1);
            if (event->event_id == MPV_EVENT_PLAYBACK_RESTART)
                return clock.nsecsElapsed() / 1e6;
            if (event->event_id == MPV_EVENT_END_FILE &&
                static_cast<mpv_event_end_file *>(event->data)->reason == MPV_END_FILE_REASON_ERROR)
                return -1.0;
        }
        return -1.0;
    };
    double ms = -1;
    if (load(from) >= 0) {
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 300)
            mpv_wait_event(mpv, 0.05);
        ms = load(to);
    }
    mpv_terminate_destroy(mpv);
    return ms;
}

QByteArray httpGet(const QString &url) {
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(url)));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

bool waitFor(QObject *sender, const char *signal, int timeoutMs = 10000) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(sender, signal, &loop, SLOT(quit()));
    timer.start(timeoutMs);
    loop.exec();
    return timer.isActive();
}

// Processor time this process spent, by kind of thread (the scheduler's per-thread counters): the
// interface thread, Qt Quick's render thread, libmpv's (and its decoders') threads, the software GL
// rasteriser's threads (llvmpipe under a virtual display), and the rest.
struct ThreadCpu {
    double interface = 0, render = 0, mpv = 0, rasteriser = 0, other = 0;
    double frames = 0; // frames the window drew meanwhile
    double total() const { return interface + render + mpv + rasteriser + other; }
    ThreadCpu operator-(const ThreadCpu &o) const {
        return {interface - o.interface, render - o.render, mpv - o.mpv, rasteriser - o.rasteriser,
                other - o.other, frames - o.frames};
    }
};

// Frames drawn by the benchmark's window so far (counted on the render thread).
std::atomic<int> g_framesDrawn = 0;

ThreadCpu threadCpu() {
    ThreadCpu cpu;
    cpu.frames = g_framesDrawn.load();
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(tid + "/schedstat"));
        QFile comm(tasks.filePath(tid + "/comm"));
        if (!schedstat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        const double ms = schedstat.readAll().split(' ').value(0).toDouble() / 1e6; // on the processor, ns
        const QByteArray name = comm.readAll().trimmed();
        if (tid == self)
            cpu.interface += ms;
        else if (name.startsWith("QSGRenderThread"))
            cpu.render += ms;
        else if (name.startsWith("mpv/") || name.startsWith("av:"))
            cpu.mpv += ms;
        else if (name.startsWith("llvmpipe"))
            cpu.rasteriser += ms;
        else
            cpu.other += ms;
    }
    return cpu;
}

// How long a torn-down player is given before the next timed opening.
constexpr int kWindDownMs = 600;

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The render floor's steps, each from the start of its opening.
struct FloorOpening {
    double firstPicture = -1; // player and video item made, render context, first drawn picture
    double toLoad = -1;
    double toRestart = -1;
    double zap = -1; // the next address to its first drawn picture
    double zapLoad = -1;
    double zapRestart = -1;
    ThreadCpu zapCpu; // spent from the zap to its first drawn picture
};

FloorOpening renderFloor(QQuickView &view, const QString &url, const QString &next) {
    FloorOpening result;
    QElapsedTimer clock;
    clock.start();
    auto *player = new VideoPlayer(VideoPlayer::Output::video);
    auto *video = new VideoView(view.contentItem());
    video->setSize(view.contentItem()->size());
    video->setPlayer(player);
    bool zapping = false;
    QObject::connect(player, &VideoPlayer::mediaLoading, player, [&] {
        double &slot = zapping ? result.zapLoad : result.toLoad;
        if (slot < 0)
            slot = clock.nsecsElapsed() / 1e6;
    });
    QObject::connect(player, &VideoPlayer::playbackRestarted, player, [&] {
        double &slot = zapping ? result.zapRestart : result.toRestart;
        if (slot < 0)
            slot = clock.nsecsElapsed() / 1e6;
    });
    player->openMedia({url});
    if (waitFor(player, SIGNAL(firstFrameShown())))
        result.firstPicture = clock.nsecsElapsed() / 1e6;
    if (!next.isEmpty() && result.firstPicture >= 0) {
        settle(300); // as the player's zap: the first address plays a moment
        zapping = true;
        const ThreadCpu before = threadCpu();
        clock.restart();
        player->openMedia({next});
        if (waitFor(player, SIGNAL(firstFrameShown())))
            result.zap = clock.nsecsElapsed() / 1e6;
        result.zapCpu = threadCpu() - before;
    }
    delete video;
    delete player;
    QCoreApplication::processEvents();
    return result;
}

struct Opening {
    double firstPicture = -1; // request to first picture
    double toLoad = -1;       // request to loadfile (page, history, render context)
    double toRestart = -1;    // request to mpv's first playback restart
    double zap = -1;          // next channel to its first picture
    double zapLoad = -1;      // next channel to its loadfile
    double zapRestart = -1;   // next channel to mpv's playback restart
    ThreadCpu zapCpu;         // spent from the zap to its first picture
};

Opening openInPlayer(QQuickView &view, QQmlComponent &component, const PlaybackRequest &request, bool zap) {
    Opening result;
    QElapsedTimer clock;
    clock.start();
    QObject *object = component.createWithInitialProperties({{"request", QVariant::fromValue(request)},
                                                             {"width", view.width()},
                                                             {"height", view.height()}});
    auto *widget = qobject_cast<QQuickItem *>(object);
    if (!widget) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return result;
    }
    widget->setParentItem(view.contentItem());
    auto *controller = widget->property("controller").value<PlayerController *>();
    VideoPlayer *player = controller->player();
    QObject::connect(player, &VideoPlayer::mediaLoading, player, [&] {
        if (result.toLoad < 0)
            result.toLoad = clock.nsecsElapsed() / 1e6;
    });
    QObject::connect(player, &VideoPlayer::playbackRestarted, player, [&] {
        if (result.toRestart < 0)
            result.toRestart = clock.nsecsElapsed() / 1e6;
    });
    if (waitFor(player, SIGNAL(firstFrameShown())))
        result.firstPicture = clock.nsecsElapsed() / 1e6;
    if (zap && result.firstPicture >= 0) {
        settle(300); // the first channel plays a moment before the zap
        // Followed before the zap: the load goes out inside it.
        bool zapping = false;
        QObject::connect(player, &VideoPlayer::mediaLoading, player, [&] {
            if (zapping && result.zapLoad < 0)
                result.zapLoad = clock.nsecsElapsed() / 1e6;
        });
        QObject::connect(player, &VideoPlayer::playbackRestarted, player, [&] {
            if (zapping && result.zapLoad >= 0 && result.zapRestart < 0)
                result.zapRestart = clock.nsecsElapsed() / 1e6;
        });
        zapping = true;
        const ThreadCpu before = threadCpu();
        clock.restart();
        controller->changeChannel(1);
        if (waitFor(player, SIGNAL(firstFrameShown())))
            result.zap = clock.nsecsElapsed() / 1e6;
        result.zapCpu = threadCpu() - before;
    }
    delete widget;
    QCoreApplication::processEvents();
    return result;
}

int runPlayerBench(const QStringList &arguments) {
    QCommandLineParser parser;
    addPlayerBenchOptions(parser, "Timed openings per kind.", "5");
    parser.process(QStringList{"player"} + arguments);
    const int rounds = std::max(1, parser.value("rounds").toInt());
    qputenv("ORVINA_AUDIO_OUTPUT", "null");

    QProcess provider;
    const QString base = startDemoProvider(provider, {"--user", "bench", "--password", "bench", "--generate",
                                                      "200", "--media", parser.value("media")});
    if (base.isEmpty()) {
        std::fprintf(stderr, "the demo provider did not start\n");
        return 1;
    }
    QTemporaryDir dir;
    AppDatabase db(dir.filePath("player.sqlite"));
    ServiceLocator::registerSingleton<AppDatabase>(&db);
    const Playlist playlist{"bench_0",        "Bench",          PlaylistType::xtream,        base,
                            QString("bench"), QString("bench"), QDateTime::currentDateTime()};
    AppState::instance().setCurrentPlaylist(playlist);

    PlayerBenchWindow window;
    QQuickView &view = window.view;
    VideoPlayer::keepSpare(true); // as the application: mpv is started ahead of each opening
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [] { ++g_framesDrawn; }, Qt::DirectConnection);
    QQmlComponent &component = window.component;

    auto live = [](int id) {
        LiveStream stream;
        stream.streamId = QString::number(id);
        stream.name = QStringLiteral("Channel %1").arg(id);
        stream.categoryId = "1";
        return ContentItem(stream.streamId, stream.name, "", ContentType::liveStream, {.liveStream = stream});
    };
    struct Kind {
        const char *name;
        QStringList formats;
        bool isLive;
    };
    for (const Kind &kind : {Kind{"film (MKV)", {"ts"}, false}, Kind{"live MPEG-TS", {"ts"}, true},
                             Kind{"live HLS", {"m3u8"}, true}}) {
        AppState::instance().setCurrentAllowedOutputFormats(kind.formats);
        std::vector<double> floors, pictures, loads, restarts, zaps, zapLoads, zapRestarts, zapFloors;
        std::vector<double> renderPictures, renderLoads, renderRestarts, renderZaps, renderZapLoads,
            renderZapRestarts;
        std::vector<ThreadCpu> zapCpus, renderZapCpus;
        for (int round = -1; round < rounds; ++round) { // round -1 warms up (QML types, shaders)
            QList<ContentItem> queue;
            ContentItem item;
            if (kind.isLive) {
                for (int i = 1; i <= 10; ++i)
                    queue << live((round + 1) * 12 % 108 + i); // the demo's channels 1-120, the warm-up's too
                item = queue.first();
            } else {
                const QString id = QString::number(160 + round); // beyond the live range: films
                item = ContentItem(id, "Film", "", ContentType::vod, {.containerExtension = "mkv"});
                queue = {item};
            }
            settle(kWindDownMs);
            const double floor = floorMs(item.url());
            const double zapFloor = kind.isLive ? zapFloorMs(queue[0].url(), queue[1].url()) : -1;
            // Each opening after the one before has wound down: an mpv instance destroyed just before
            // costs the next opening about 200 ms on two cores while its threads and GL context go, which
            // would be counted against whichever comes next.
            settle(kWindDownMs);
            const FloorOpening render = renderFloor(view, item.url(), kind.isLive ? queue[1].url() : QString());
            settle(kWindDownMs);
            // The queue the asker holds, as a category page hands it over.
            const Opening opening = openInPlayer(
                view, component, PlaybackRequest(item, PlaybackRequest::Source::category, queue), kind.isLive);
            if (round < 0)
                continue;
            renderPictures.push_back(render.firstPicture);
            renderLoads.push_back(render.toLoad);
            renderRestarts.push_back(render.toRestart);
            if (kind.isLive) {
                renderZaps.push_back(render.zap);
                renderZapLoads.push_back(render.zapLoad);
                renderZapRestarts.push_back(render.zapRestart);
                renderZapCpus.push_back(render.zapCpu);
            }
            floors.push_back(floor);
            pictures.push_back(opening.firstPicture);
            loads.push_back(opening.toLoad);
            restarts.push_back(opening.toRestart);
            if (kind.isLive) {
                zaps.push_back(opening.zap);
                zapLoads.push_back(opening.zapLoad);
                zapRestarts.push_back(opening.zapRestart);
                zapCpus.push_back(opening.zapCpu);
                zapFloors.push_back(zapFloor);
            }
        }
        std::printf("%-13s first picture median %6.1f ms (loadfile at %5.1f, playback at %5.1f) | floor libmpv "
                    "%5.1f ms | render floor %5.1f ms (loadfile at %5.1f, playback at %5.1f) | ratio %.2f "
                    "(goal < 150 ms and < 2x the render floor)\n",
                    kind.name, median(pictures), median(loads), median(restarts), median(floors),
                    median(renderPictures), median(renderLoads), median(renderRestarts),
                    median(pictures) / median(renderPictures));
        if (kind.isLive) {
            std::printf("%-13s zap to the next channel median %6.1f ms (loadfile at %5.1f, playback at %5.1f) "
                        "| floor libmpv zap %5.1f ms | render floor %5.1f ms (loadfile at %5.1f, playback at "
                        "%5.1f) | ratio %.2f (goal < 80 ms and < 1.3x the render floor)\n",
                        kind.name, median(zaps), median(zapLoads), median(zapRestarts), median(zapFloors),
                        median(renderZaps), median(renderZapLoads), median(renderZapRestarts),
                        median(zaps) / median(renderZaps));
            auto cpuLine = [](const char *who, const std::vector<ThreadCpu> &cpus) {
                auto of = [&cpus](double ThreadCpu::*part) {
                    std::vector<double> values;
                    for (const ThreadCpu &cpu : cpus)
                        values.push_back(cpu.*part);
                    return median(values);
                };
                std::vector<double> totals;
                for (const ThreadCpu &cpu : cpus)
                    totals.push_back(cpu.total());
                std::printf("  processor time in the zap, %-12s median %6.1f ms: interface %5.1f, render %5.1f, "
                            "libmpv %5.1f, GL rasteriser %5.1f, other %5.1f | %2.0f frames drawn\n",
                            who, median(totals), of(&ThreadCpu::interface), of(&ThreadCpu::render),
                            of(&ThreadCpu::mpv), of(&ThreadCpu::rasteriser), of(&ThreadCpu::other),
                            of(&ThreadCpu::frames));
            };
            cpuLine("ours", zapCpus);
            cpuLine("render floor", renderZapCpus);
            std::printf("%-13s zaps:", kind.name);
            for (const double zap : zaps)
                std::printf(" %.0f", zap);
            std::printf(" ms\n");
        }
    }

    // Catch-up: channels whose archive the provider keeps, a programme that began an hour ago.
    {
        AppState::instance().setCurrentAllowedOutputFormats({"ts"});
        QList<ContentItem> archived;
        for (const QJsonValue &value : QJsonDocument::fromJson(httpGet(base + "/player_api.php?username=bench"
                                                                             "&password=bench&action=get_live_streams"))
                                          .array()) {
            const QJsonObject row = value.toObject();
            if (row.value("tv_archive").toVariant().toInt() != 1)
                continue;
            ContentItem item = live(row.value("stream_id").toVariant().toInt());
            LiveStream stream = *item.liveStream();
            stream.tvArchive = true;
            stream.tvArchiveDuration = row.value("tv_archive_duration").toVariant().toInt();
            archived << ContentItem(stream.streamId, stream.name, "", ContentType::liveStream, {.liveStream = stream});
        }
        if (archived.isEmpty()) {
            std::printf("catch-up      no archive channel in the demo catalogue\n");
        } else {
            std::vector<double> pictures, lives, floors;
            for (int round = -1; round < rounds; ++round) {
                const ContentItem &item = archived.at((round + 1) % archived.size());
                const QDateTime now = QDateTime::currentDateTimeUtc();
                const QDateTime start = QDateTime::fromSecsSinceEpoch((now.toSecsSinceEpoch() - 3600) / 60 * 60, Qt::UTC);
                const ArchiveProgramme programme{QStringLiteral("Bench"), start, start.addSecs(1800)};
                const auto address = CatchupPlayback(item, {programme}, playlist, {"ts"}, {}).addresses(now);
                if (!address)
                    continue;
                const double floor = floorMs(address->address);
                settle(kWindDownMs);
                const Opening onAir = openInPlayer(
                    view, component,
                    PlaybackRequest(item, PlaybackRequest::Source::alone, std::nullopt, PlaybackRequest::Start::live),
                    false);
                PlaybackRequest request(item, PlaybackRequest::Source::alone, std::nullopt,
                                        PlaybackRequest::Start::programme);
                request.programmes = {programme};
                settle(kWindDownMs);
                const Opening archive = openInPlayer(view, component, request, false);
                if (round < 0)
                    continue;
                floors.push_back(floor);
                lives.push_back(onAir.firstPicture);
                pictures.push_back(archive.firstPicture);
            }
            std::printf("catch-up      first picture median %6.1f ms | the same channel live %6.1f ms | floor "
                        "libmpv on the archive address %5.1f ms | ratios %.2f to live (goal < 1.3x), %.2f to "
                        "libmpv (goal < 3x)\n",
                        median(pictures), median(lives), median(floors), median(pictures) / median(lives),
                        median(pictures) / median(floors));
        }
    }

    // A 5,000-channel category: its positions are read in one query before anything plays.
    QList<ContentItem> category;
    for (int i = 1; i <= 5000; ++i)
        category << live(i);
    WatchHistoryService service;
    std::vector<double> opens;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        PlayerController controller(VideoPlayer::Output::none, nullptr);
        controller.setInputContentItem(category[2500]);
        controller.setInputQueue(std::optional<QList<ContentItem>>(category));
        controller.start();
        if (controller.isLoading())
            waitFor(&controller, SIGNAL(isLoadingChanged()));
        opens.push_back(clock.nsecsElapsed() / 1e6);
    }
    QElapsedTimer clock;
    clock.start();
    for (const ContentItem &item : std::as_const(category))
        service.getWatchHistory(playlist.id, item.id()).waitForFinished();
    const double oneByOne = clock.nsecsElapsed() / 1e6;
    std::printf("queue of 5,000 channels opened in median %.1f ms (goal < 100 ms) | one lookup per channel: "
                "%.1f ms\n",
                median(opens), oneByOne);

    // The selector over a catalogue of 100 live categories, the current one of 5,000 channels: opening
    // (the first time with the catalogue read), and the panel made and drawn with its rows.
    {
        QList<Category> categories;
        QList<LiveStream> streams;
        for (int c = 0; c < 100; ++c) {
            categories << Category{QString::number(c),
                                   QStringLiteral("Category %1").arg(c),
                                   0,
                                   playlist.id,
                                   CategoryType::live,
                                   std::nullopt,
                                   std::nullopt};
            for (int i = 0; i < (c == 1 ? 5000 : 50); ++i) {
                LiveStream stream;
                stream.streamId = QString::number(c * 10000 + i);
                stream.name = QStringLiteral("Channel %1").arg(stream.streamId);
                stream.categoryId = QString::number(c);
                stream.playlistId = playlist.id;
                streams << stream;
            }
        }
        db.playlists().insertCategories(categories).waitForFinished();
        db.catalogue().insertLiveStreams(streams).waitForFinished();
        HomeState::setCurrentXtreamRepository(
            std::make_shared<IptvRepository>(ApiConfig{base, "bench", "bench"}, playlist.id, &db));
        PlayerState &state = PlayerState::instance();
        state.currentContent = ContentItem(streams[2500].streamId, streams[2500].name, "",
                                           ContentType::liveStream, {.liveStream = streams[2500]});
        state.currentQueue = QList<ContentItem>{*state.currentContent, *state.currentContent};
        ChannelSelector &selector = ChannelSelector::instance();
        // The catalogue the application hands the selector at start-up.
        PlaylistLiveCatalogue catalogue;
        selector.setCatalogue(&catalogue);
        const auto unset = qScopeGuard([&selector] { selector.setCatalogue(nullptr); });
        QQmlComponent panel(view.engine());
        panel.setData("import Orvina\nChannelSelectorOverlay {}", QUrl());
        std::vector<double> opens, panels;
        double firstOpen = 0;
        for (int round = -1; round < rounds; ++round) {
            QElapsedTimer clock;
            clock.start();
            selector.show();
            while (!selector.isOpen())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const double open = clock.nsecsElapsed() / 1e6;
            std::unique_ptr<QObject> overlay(
                panel.createWithInitialProperties({{"width", view.width()}, {"height", view.height()}}));
            qobject_cast<QQuickItem *>(overlay.get())->setParentItem(view.contentItem());
            waitFor(&view, SIGNAL(frameSwapped()));
            if (round < 0) {
                firstOpen = open;
            } else {
                opens.push_back(open);
                panels.push_back(clock.nsecsElapsed() / 1e6);
            }
            overlay.reset();
            selector.hideOverlay();
        }
        std::printf(
            "selector on a category of 5,000 channels among 100: first open with the catalogue read %.1f ms, "
            "then open median %.2f ms, panel drawn median %.1f ms\n",
            firstOpen, median(opens), median(panels));
    }

    ServiceLocator::unregister<AppDatabase>();
    provider.kill();
    provider.waitForFinished();
    return 0;
}

} // namespace

ORVINA_BENCH_COMMAND("player", runPlayerBench);

