// orvina-bench guide-grid: the programme grid of 1,000 channels over a week, scrolled through every
// channel at the current time and then across all days, frame by frame; beside it the floor, the same
// scroll over the same rows with no programmes (every row one "no information" cell), in the same run,
// the two in turns of 40 frames.
// Each frame is timed from the scroll step to its swap: bindings, rows and cells made, programmes
// arriving from the guide's worker, and the render.
//
//     xvfb-run -a -s "-screen 0 1280x800x24" build/bin/orvina-bench guide-grid [--channels 1000] [--days 7]
//
// The QML plugins are imported once for the whole executable, by player_bench.cpp.
#include "benchcommand.h"
#include "benchtiming.h"
#include "browse/guidegridmodel.h"
#include "core/appstate.h"
#include "guide/guideservice.h"
#include "store/guidedatabase.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {
using namespace benchtiming;

struct Frames {
    std::vector<double> ms;
    double median() const { return benchtiming::median(ms); }
    double p99() const {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    }
    qsizetype over(double limit) const {
        return std::count_if(ms.cbegin(), ms.cend(), [limit](double v) { return v > limit; });
    }
};

QList<ContentItem> channelsOf(int count, bool withGuide) {
    QList<ContentItem> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        LiveStream stream;
        stream.streamId = QString::number(i + 1);
        stream.name = QStringLiteral("Channel %1").arg(i + 1);
        stream.categoryId = "1";
        if (withGuide)
            stream.epgChannelId = QStringLiteral("channel%1.bench").arg(i + 1);
        out << ContentItem(stream.streamId, stream.name, {}, ContentType::liveStream, {.liveStream = stream});
    }
    return out;
}

// A guide of programmes of 30 to 120 minutes from the start of yesterday for `days` days on.
EpgStore::Refresh fill(GuideDatabase &db, const QString &playlistId, int channels, qint64 from, int days) {
    return db
        .run([=](EpgStore &store) {
            return store.replaceGuide(
                playlistId,
                [=](const EpgChannelSink &onChannel, const EpgProgrammeSink &onProgramme) {
                    EpgReadResult result;
                    const qint64 to = from + qint64(days + 1) * 86400;
                    for (int c = 1; c <= channels; ++c) {
                        const QString id = QStringLiteral("channel%1.bench").arg(c);
                        onChannel(EpgChannel{id, QStringLiteral("Channel %1").arg(c), {}});
                        quint32 seed = quint32(c) * 2654435761u;
                        for (qint64 start = from; start < to;) {
                            seed = seed * 1664525u + 1013904223u;
                            EpgProgramme p;
                            p.channelId = id;
                            p.start = start;
                            p.stop = start + 1800 * (1 + (seed >> 16) % 4);
                            p.title = QStringLiteral("Programme %1").arg(start / 1800 % 97);
                            p.description = QStringLiteral("What happens on channel %1 at this hour.").arg(c);
                            onProgramme(p);
                            ++result.programmes;
                            start = *p.stop;
                        }
                        ++result.channels;
                    }
                    result.complete = true;
                    return result;
                },
                0);
        })
        .result();
}

void waitForFrame(QQuickView &view) {
    QEventLoop loop;
    const auto connection =
        QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    view.update();
    loop.exec();
    QObject::disconnect(connection);
}

// One grid on the view and the scroll it goes through: every channel at the current time, then every
// day at a row in the middle.
struct Grid {
    std::unique_ptr<QObject> object;
    QQuickItem *item = nullptr;
    std::vector<std::function<void()>> steps;
    size_t downSteps = 0;
    size_t next = 0;
    Frames down;   // through the channels
    Frames across; // through the days
    Frames all() const {
        Frames both = down;
        both.ms.insert(both.ms.end(), across.ms.cbegin(), across.ms.cend());
        return both;
    }
};

std::unique_ptr<Grid> openGrid(QQuickView &view, QQmlComponent &component, GuideGridModel &model) {
    auto grid = std::make_unique<Grid>();
    grid->object.reset(component.createWithInitialProperties({{"guide", QVariant::fromValue(&model)}}));
    grid->item = qobject_cast<QQuickItem *>(grid->object.get());
    if (!grid->item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    grid->item->setParentItem(view.contentItem());
    grid->item->setSize(view.size());
    for (int i = 0; i < 10; ++i) // the first rows and their programmes
        waitForFrame(view);
    QQuickItem *item = grid->item;
    auto *rows = item->property("rowsView").value<QQuickItem *>();
    const double rowsEnd = rows->property("contentHeight").toDouble() - rows->height();
    for (double y = 0; y <= rowsEnd; y += 96)
        grid->steps.push_back([rows, y] { rows->setProperty("contentY", y); });
    grid->steps.push_back([rows, rowsEnd] { rows->setProperty("contentY", rowsEnd / 2); });
    grid->downSteps = grid->steps.size();
    const double timeEnd =
        item->property("contentWidth").toDouble() - item->property("stripWidth").toDouble();
    for (double x = 0; x <= timeEnd; x += 120)
        grid->steps.push_back([item, x] { item->setProperty("timeX", x); });
    item->setVisible(false);
    return grid;
}

// Scrolls both grids a block of frames at a time, in turn: the machine's speed drifts during a run,
// and both grids meet the same drift.
void scrollInTurn(QQuickView &view, const std::vector<Grid *> &grids) {
    constexpr size_t kBlock = 40;
    bool left = true;
    while (left) {
        left = false;
        for (Grid *grid : grids) {
            if (grid->next >= grid->steps.size())
                continue;
            for (Grid *other : grids)
                other->item->setVisible(other == grid);
            for (int i = 0; i < 3; ++i) // the grid shown again, not timed
                waitForFrame(view);
            for (size_t n = 0; n < kBlock && grid->next < grid->steps.size(); ++n, ++grid->next) {
                QElapsedTimer clock;
                clock.start();
                grid->steps[grid->next]();
                waitForFrame(view);
                (grid->next < grid->downSteps ? grid->down : grid->across)
                    .ms.push_back(double(clock.nsecsElapsed()) / 1e6);
            }
            left = left || grid->next < grid->steps.size();
        }
    }
}

int runGuideGridBench(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOption({"channels", "Channels in the grid.", "n", "1000"});
    parser.addOption({"days", "Days of programmes from today on.", "n", "7"});
    parser.process(QStringList{"guide-grid"} + arguments);
    const int channels = parser.value("channels").toInt();
    const int days = parser.value("days").toInt();

    QTemporaryDir dir;
    const Playlist playlist{
        "bench_guide",    "Bench",          PlaylistType::xtream,        QString("http://127.0.0.1:9"),
        QString("bench"), QString("bench"), QDateTime::currentDateTime()};
    AppState::instance().setCurrentPlaylist(playlist);
    AppState::instance().setCurrentAllowedOutputFormats({"ts"});
    auto db = std::make_shared<GuideDatabase>(dir.filePath("epg.sqlite"));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 yesterday = GuideGridModel::addDays(
        GuideGridModel::dayStart(now, QTimeZone::systemTimeZone()), -1, QTimeZone::systemTimeZone());
    EpgStore::Refresh filled;
    const double fillMs = msOf([&] { filled = fill(*db, playlist.id, channels, yesterday, days); });
    std::printf("guide of %lld channels, %lld programmes stored in %.0f ms\n", filled.channels,
                filled.programmes, fillMs);
    GuideService &service = GuideService::instance();
    service.setDatabase(db);
    waitUntil([&] { return service.hasGuide(); });

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.resize(1280, 720);
    view.show();
    QQmlComponent component(view.engine());
    component.setData("import Orvina\nGuideGrid {}", QUrl());

    std::printf("%-22s %8s %8s %8s %8s\n", "", "frames", "median", "p99", ">16.7ms");
    const auto report = [](const char *name, const Frames &f) {
        std::printf("%-22s %8zu %6.2f ms %6.2f ms %8lld\n", name, f.ms.size(), f.median(), f.p99(),
                    qlonglong(f.over(1000.0 / 60)));
    };
    std::unique_ptr<GuideGridModel> empty, full;
    std::unique_ptr<Grid> guide, floor;       // declared after the models: they go first
    for (int round = 0; round < 2; ++round) { // the first round warms up (QML types, glyphs, shaders)
        guide.reset();
        floor.reset();
        empty = std::make_unique<GuideGridModel>();
        empty->setChannels(channelsOf(channels, false));
        full = std::make_unique<GuideGridModel>();
        full->setChannels(channelsOf(channels, true));
        floor = openGrid(view, component, *empty);
        guide = openGrid(view, component, *full);
        if (!floor || !guide)
            return 1;
        scrollInTurn(view, {floor.get(), guide.get()});
        if (round == 1) {
            report("floor, down", floor->down);
            report("floor, across", floor->across);
            report("floor (no programmes)", floor->all());
            report("guide grid, down", guide->down);
            report("guide grid, across", guide->across);
            report("guide grid", guide->all());
        }
    }
    const Frames all = guide->all();
    const Frames allFloor = floor->all();
    std::printf("median ratio %.2f, p99 ratio %.2f\n", all.median() / std::max(0.001, allFloor.median()),
                all.p99() / std::max(0.001, allFloor.p99()));
    return all.ms.empty() || allFloor.ms.empty() ? 1 : 0;
}
} // namespace

ORVINA_BENCH_COMMAND("guide-grid", runGuideGridBench);
