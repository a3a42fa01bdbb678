// orvina-demo-provider: a loopback Xtream Codes server for the demo (make run) and the tests.
#include "demoprovider.h"
#include "fixturecatalogue.h"
#include "generatedcatalogue.h"
#include "httpserver.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostAddress>
#include <cstdio>

#ifdef Q_OS_LINUX
#include <QSocketNotifier>
#include <csignal>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
// Ends the process with exit code 2. The checks in main rely on this not returning, because the
// code after them uses the checked value.
void fail(const QString &message) {
    std::fprintf(stderr, "orvina-demo-provider: %s\n", qPrintable(message));
    std::exit(2);
}

#ifdef Q_OS_LINUX
// The signal handler writes to end 1 and the event loop watches end 0.
int signalPair[2] = {-1, -1};

// A signal handler may call only async-signal-safe functions. write() is one and
// QCoreApplication::quit() is not, so the handler just sends a byte to wake the event loop, which
// then quits in ordinary code. The byte's value carries no meaning.
void onStopSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPair[1], &byte, 1);
}

// SIGTERM and SIGINT end the event loop instead of the process, so destructors run and the guide's
// temporary file (which can be gigabytes) is removed.
void quitOnStopSignals(QCoreApplication &app) {
    // Without the socket pair no handler is installed, and both signals keep their default action
    // of ending the process at once.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPair) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPair[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    // Installed last, so the handler finds an open socket to write to.
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
}
#endif
} // namespace

// The order of the steps matters: the options are checked first, then the port is bound, then the
// provider and its catalogue are built around the real port, and only then is the port announced
// and the event loop started.
int main(int argc, char *argv[]) {
#ifdef Q_OS_LINUX
    // A test binary that crashes cannot stop its provider; the provider stops with it instead.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
    // Posters are painted with QPainter text, which needs a GUI application but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the environment variable
    // has to be set before it.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvina-demo-provider"));
#ifdef Q_OS_LINUX
    quitOnStopSignals(app);
#endif

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Loopback Xtream Codes server for the Orvina demo and tests."));
    parser.addHelpOption();
    const QCommandLineOption port("port", "Port to listen on; 0 picks a free one. Printed as \"PORT <n>\".",
                                  "port", "8080");
    const QCommandLineOption host("host", "Address to listen on.", "address", "127.0.0.1");
    const QCommandLineOption user("user", "Account user name (required).", "name");
    const QCommandLineOption password("password", "Account password (required).", "password");
    const QCommandLineOption fixtures("fixtures", "Serve the saved answers of a panel from this folder.",
                                      "dir");
    const QCommandLineOption generate("generate", "Serve a generated catalogue of N items.", "N");
    const QCommandLineOption seed("seed", "Seed of the generated catalogue.", "seed", "1");
    const QCommandLineOption media("media", "Folder of the media files to stream.", "dir");
    const QCommandLineOption formats("formats", "allowed_output_formats of the account, comma-separated.",
                                     "list", "m3u8,ts,rtmp");
    const QCommandLineOption guideDays(
        "guide-days", "Days of programmes in xmltv.php and get_short_epg, from yesterday on.", "days", "4");
    const QCommandLineOption guideCoverage(
        "guide-coverage", "Percent of generated live channels that carry a guide id.", "percent", "40");
    const QCommandLineOption guideGzip("guide-gzip", "Send xmltv.php as gzip bytes, as many panels do.");
    const QCommandLineOption timeZone(
        "timezone", "The panel's time zone (server_info.timezone); archive starts are read in it.", "zone",
        "UTC");
    parser.addOptions({port, host, user, password, fixtures, generate, seed, media, formats, guideDays,
                       guideCoverage, guideGzip, timeZone});
    // Kept in a list of their own because the loop below hands each one to FaultSwitches by its
    // option name, without a branch per fault.
    const QList<QCommandLineOption> faultOptions{
        {"fail-action", "Answer ACTION with an HTTP status, e.g. get_vod_streams=404.", "action=status"},
        {"delay-ms", "Wait before answering: N for every request, or ACTION=N.", "[action=]ms"},
        {"truncate-action", "Cut the body of ACTION's answer in half.", "action"},
        {"malformed-action", "Put a PHP warning ahead of ACTION's JSON.", "action"},
        {"drop-action", "Close the connection halfway through ACTION's body.", "action"},
        {"silent-action", "Accept ACTION's request and never answer.", "action"},
        {"silent", "Accept every request and never answer."},
    };
    parser.addOptions(faultOptions);
    // Handles --help and unknown options itself by printing a message and exiting, so the code
    // below sees only options declared above.
    parser.process(app);

    if (!parser.isSet(user) || !parser.isSet(password))
        fail(QStringLiteral("--user and --password are required"));
    if (parser.isSet(fixtures) && parser.isSet(generate))
        fail(QStringLiteral("--fixtures and --generate exclude each other"));

    FaultSwitches faults;
    for (const QCommandLineOption &option : faultOptions) {
        const QString name = option.names().constFirst();
        // An option without a value name is a plain switch, here --silent, and is applied with an
        // empty value.
        if (option.valueName().isEmpty()) {
            if (parser.isSet(option))
                faults.apply(name, QString());
            continue;
        }
        // values() returns each occurrence, so a fault option can be repeated to cover several
        // actions, as in --drop-action A --drop-action B.
        for (const QString &value : parser.values(option)) {
            if (const QString error = faults.apply(name, value); !error.isEmpty())
                fail(error);
        }
    }

    bool ok = false;
    // toUInt() also rejects negative numbers. The upper bound keeps the later cast to quint16
    // exact; without it 70000 would turn into port 4464.
    const uint portNumber = parser.value(port).toUInt(&ok);
    if (!ok || portNumber > 65535)
        fail(QStringLiteral("--port wants a number from 0 to 65535"));
    // Takes a literal IPv4 or IPv6 address; host names are not looked up.
    const QHostAddress address(parser.value(host));
    if (address.isNull())
        fail(QStringLiteral("--host wants an IP address"));
    if (!address.isLoopback())
        std::fprintf(stderr, "orvina-demo-provider: warning: listening beyond this machine on %s\n",
                     qPrintable(address.toString()));

    DemoProvider::Account account;
    account.user = parser.value(user);
    account.password = parser.value(password);
    account.outputFormats = parser.value(formats).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // A wildcard address is good for listening but not for a client to connect to, so addresses
    // built from the account name the loopback address instead.
    const bool anyAddress =
        address == QHostAddress::Any || address == QHostAddress::AnyIPv6 || address == QHostAddress::AnyIPv4;
    account.host = anyAddress ? QStringLiteral("127.0.0.1") : address.toString();

    // ok is shared by the number checks and overwritten by each conversion, so it has to be tested
    // before the next one.
    const int days = parser.value(guideDays).toInt(&ok);
    if (!ok || days < 1 || days > 3660)
        fail(QStringLiteral("--guide-days wants a number of days from 1 to 3660"));
    const int coverage = parser.value(guideCoverage).toInt(&ok);
    if (!ok || coverage < 0 || coverage > 100)
        fail(QStringLiteral("--guide-coverage wants a percentage from 0 to 100"));

    // Running without a media folder is allowed; only a folder that was named has to exist.
    const QString mediaFolder = parser.value(media);
    if (!mediaFolder.isEmpty() && !QFileInfo(mediaFolder).isDir())
        fail(QStringLiteral("media folder %1 does not exist").arg(mediaFolder));

    // Listen first: poster addresses in the catalogue carry the port that was actually chosen.
    DemoProvider *provider = nullptr;
    // The lambda holds a reference to the pointer, which is still null here. Connections are
    // delivered by the event loop, and that starts on the last line of main, after provider points
    // at demo and the catalogue is set. Running an event loop before then could call through the
    // null pointer.
    HttpServer server([&provider](const HttpRequest &request) { return provider->handle(request); });
    if (!server.listen(address, static_cast<quint16>(portNumber)))
        fail(QStringLiteral("cannot listen on %1:%2: %3")
                 .arg(address.toString())
                 .arg(portNumber)
                 .arg(server.errorString()));
    // With --port 0 the system picks the port, so from here on it is read from the server and not
    // from portNumber.
    account.port = server.serverPort();
    DemoProvider demo(account, MediaLibrary(mediaFolder), faults);
    demo.setGuideGzip(parser.isSet(guideGzip));
    if (const QString error = demo.setTimeZone(parser.value(timeZone)); !error.isEmpty())
        fail(error);
    provider = &demo;

    const QString hostForUrls =
        account.host.contains(QLatin1Char(':')) ? '[' + account.host + ']' : account.host;
    const std::string imageBase =
        QStringLiteral("http://%1:%2/images").arg(hostForUrls).arg(account.port).toStdString();
    QElapsedTimer timer;
    timer.start();
    QString summary;
    if (parser.isSet(fixtures)) {
        auto catalogue = std::make_unique<FixtureCatalogue>(parser.value(fixtures),
                                                            parser.value(seed).toULongLong(), imageBase);
        // Errors and warnings are read before the move below, which leaves this pointer null.
        if (!catalogue->error().isEmpty())
            fail(catalogue->error());
        for (const QString &warning : catalogue->warnings())
            std::fprintf(stderr, "orvina-demo-provider: warning: %s\n", qPrintable(warning));
        summary = QStringLiteral("the answers saved in %1").arg(parser.value(fixtures));
        demo.setCatalogue(std::move(catalogue));
    } else {
        // Without --generate the value is empty, so ok is false and total is 0. That is why ok
        // counts only when the option is set; with neither --fixtures nor --generate the server
        // runs on a catalogue of 0 items.
        const int total = parser.value(generate).toInt(&ok);
        if (parser.isSet(generate) && (!ok || total < 0))
            fail(QStringLiteral("--generate wants a number of items"));
        auto catalogue = std::make_unique<GeneratedCatalogue>(
            parser.isSet(generate) ? total : 0, parser.value(seed).toULongLong(), imageBase, coverage);
        // The guide's days and coverage are handed over only in this branch, though both are
        // checked for a fixture run too.
        catalogue->setGuideDays(days);
        summary = QStringLiteral("%1 live channels, %2 films, %3 series")
                      .arg(catalogue->liveCount())
                      .arg(catalogue->filmCount())
                      .arg(catalogue->seriesCount());
        demo.setCatalogue(std::move(catalogue));
    }

    // Printed once the catalogue is in place, so a program that waits for this line can send
    // requests right after it. The flush is needed because stdout is buffered in blocks when it
    // goes to a pipe, and the reader would otherwise keep waiting. Startup messages go to stderr
    // to keep them apart from this line.
    std::printf("PORT %u\n", unsigned(account.port));
    std::fflush(stdout);
    // The qPrintable pointers refer to temporaries that live until this call ends, so they must
    // not be stored for later use.
    std::fprintf(stderr, "orvina-demo-provider: http://%s:%u/ serves %s (built in %lld ms)%s\n",
                 qPrintable(hostForUrls), unsigned(account.port), qPrintable(summary),
                 static_cast<long long>(timer.elapsed()),
                 mediaFolder.isEmpty() ? " without media" : qPrintable(", media from " + mediaFolder));
    return app.exec();
}
