// orvina-bench recovery: how soon a stream comes back in the real player (page, render context, libmpv)
// once the provider is healthy again, and how soon a failing channel gives way to its variant.
//
// - Healing: a live channel whose provider answers 500 is retried; right after a failure (in a round's
//   own back-off step: 0.5, 1, 2 or 4 s) the provider heals, and the time to the first new picture is
//   measured beside the step it was waiting in (goal: under 1.5 s beyond that wait).
// - Variant failover: a channel whose first entry answers 404 and whose second plays, from the request
//   to the second's first picture, beside opening the second directly in the same round (goal: within
//   1.5x).
//
//     xvfb-run -a -s "-screen 0 1280x800x24" build/bin/orvina-bench recovery [--rounds 7]
#include "benchcommand.h"
#include "benchtiming.h"
#include "core/appstate.h"
#include "core/contentitemlist.h"
#include "core/servicelocator.h"
#include "demoprovider_bench.h"
#include "playerwindow_bench.h"
#include "i18n/apptranslations.h"
#include "player/playercontroller.h"
#include "store/appdatabase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {
using namespace benchtiming;

// Runs the event loop until done() holds or the time is up; whether it held.
bool spinUntil(const std::function<bool()> &done, int timeoutMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool control(const QString &base, const QString &query) {
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(base + QStringLiteral("/__control?") + query)));
    spinUntil([reply] { return reply->isFinished(); }, 5000);
    const bool ok = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    reply->deleteLater();
    return ok;
}

ContentItem m3uLive(const QString &id, const QString &url, const QString &tvgId) {
    M3uItem entry;
    entry.id = QStringLiteral("entry-") + id;
    entry.playlistId = QStringLiteral("bench_m3u");
    entry.url = url;
    entry.contentType = ContentType::liveStream;
    entry.name = QStringLiteral("Channel ") + id;
    entry.tvgId = tvgId;
    return ContentItem(id, *entry.name, "", ContentType::liveStream, {.m3uItem = entry});
}

class Bench {
public:
    Bench(QQuickView &view, QQmlComponent &component) : m_view(view), m_component(component) {}

    // A player page for the item and its queue; its controller.
    PlayerController *open(const ContentItem &item, const QList<ContentItem> &queue) {
        m_widget.reset(m_component.createWithInitialProperties({{"contentItem", QVariant::fromValue(item)},
                                                               {"queue", contentItemsToVariant(queue)},
                                                               {"width", m_view.width()},
                                                               {"height", m_view.height()}}));
        auto *widget = qobject_cast<QQuickItem *>(m_widget.get());
        if (!widget) {
            std::fprintf(stderr, "%s\n", qPrintable(m_component.errorString()));
            return nullptr;
        }
        widget->setParentItem(m_view.contentItem());
        return widget->property("controller").value<PlayerController *>();
    }
    void close() {
        m_widget.reset();
        QCoreApplication::processEvents();
    }

private:
    QQuickView &m_view;
    QQmlComponent &m_component;
    std::unique_ptr<QObject> m_widget;
};

int runRecoveryBench(const QStringList &arguments) {
    QCommandLineParser parser;
    addPlayerBenchOptions(parser, "Rounds of each measure.", "7");
    parser.process(QStringList{"recovery"} + arguments);
    const int rounds = std::max(1, parser.value("rounds").toInt());
    qputenv("ORVINA_AUDIO_OUTPUT", "null");
    AppTranslations::apply(QStringLiteral("en"));

    QProcess provider;
    const QString base = startDemoProvider(provider, {"--user", "bench", "--password", "bench", "--generate",
                                                      "200", "--media", parser.value("media")});
    if (base.isEmpty()) {
        std::fprintf(stderr, "the demo provider did not start\n");
        return 1;
    }
    QTemporaryDir dir;
    AppDatabase db(dir.filePath("recovery.sqlite"));
    ServiceLocator::registerSingleton<AppDatabase>(&db);
    AppState::instance().setCurrentPlaylist(
        Playlist{"bench_m3u", "Bench", PlaylistType::m3u, {}, {}, {}, QDateTime::currentDateTime()});

    PlayerBenchWindow window;
    QQuickView &view = window.view;
    QQmlComponent &component = window.component;
    Bench bench(view, component);
    const auto liveUrl = [&](int id) { return base + QStringLiteral("/live/bench/bench/%1.ts").arg(id); };

    // Healing: round r heals while waiting after failure (r % 4) + 1.
    std::vector<double> heals, waits, beyond;
    for (int round = -1; round < rounds; ++round) { // round -1 warms up (QML types, shaders)
        control(base, "reset=1");
        control(base, "fail-action=live=500");
        const ContentItem item = m3uLive(QString::number(round + 2), liveUrl(round + 2), {});
        PlayerController *controller = bench.open(item, {item});
        if (!controller)
            return 1;
        StreamRecovery *recovery = controller->recovery();
        const int failures = (round + 4) % 4 + 1;
        if (!spinUntil([&] { return recovery->attempt() >= failures && recovery->retryPending(); })) {
            std::fprintf(stderr, "no failure %d in time\n", failures);
            return 1;
        }
        const double step = StreamRecovery::delayFor(recovery->attempt());
        bool shown = false;
        QObject::connect(controller->player(), &VideoPlayer::firstFrameShown, controller, [&] { shown = true; });
        QElapsedTimer clock;
        clock.start();
        control(base, "reset=1");
        const double healedAt = clock.nsecsElapsed() / 1e6; // the control request itself
        if (!spinUntil([&] { return shown; })) {
            std::fprintf(stderr, "no picture after healing\n");
            return 1;
        }
        const double heal = clock.nsecsElapsed() / 1e6 - healedAt;
        bench.close();
        if (round < 0)
            continue;
        heals.push_back(heal);
        waits.push_back(step);
        beyond.push_back(heal - step);
    }
    std::printf("healed provider to first new picture median %6.1f ms | waiting in a back-off step of median "
                "%.0f ms | beyond the step median %6.1f ms, worst %6.1f ms (goal < 1500 ms)\n",
                median(heals), median(waits), median(beyond), *std::max_element(beyond.begin(), beyond.end()));

    // Variant failover against opening the working variant directly.
    control(base, "reset=1");
    std::vector<double> failovers, directs;
    for (int round = -1; round < rounds; ++round) {
        const int id = 100 + round;
        const QString tvg = QStringLiteral("bench.%1").arg(id);
        const ContentItem broken = m3uLive(QStringLiteral("a%1").arg(id), base + QStringLiteral("/nowhere/%1.ts").arg(id), tvg);
        const ContentItem working = m3uLive(QStringLiteral("b%1").arg(id), liveUrl(id), tvg);
        const auto firstPicture = [&](const ContentItem &item, const QList<ContentItem> &queue) {
            QElapsedTimer clock;
            clock.start();
            PlayerController *controller = bench.open(item, queue);
            bool shown = false;
            QObject::connect(controller->player(), &VideoPlayer::firstFrameShown, controller, [&] { shown = true; });
            const double ms = spinUntil([&] { return shown; }) ? clock.nsecsElapsed() / 1e6 : -1;
            bench.close();
            return ms;
        };
        const double direct = firstPicture(working, {working});
        const double failover = firstPicture(broken, {broken, working});
        if (round < 0)
            continue;
        directs.push_back(direct);
        failovers.push_back(failover);
    }
    std::printf("variant failover, first entry 404, to the second's first picture median %6.1f ms | opening "
                "the second directly %6.1f ms | ratio %.2f (goal <= 1.5)\n",
                median(failovers), median(directs), median(failovers) / median(directs));

    ServiceLocator::unregister<AppDatabase>();
    provider.kill();
    provider.waitForFinished();
    return 0;
}

} // namespace

ORVINA_BENCH_COMMAND("recovery", runRecoveryBench);
