#include "benchcommand.h"

#include "app/startup.h"
#include "i18n/apptranslations.h"

#include <QGuiApplication>
#include <cstdio>
#include <memory>

int main(int argc, char *argv[]) {
    // The player, recovery and guide grid benchmarks show a window; the others need no display.
    const bool gui = argc > 1 && (qstrcmp(argv[1], "player") == 0 || qstrcmp(argv[1], "recovery") == 0 ||
                                  qstrcmp(argv[1], "guide-grid") == 0);
    if (gui)
        startup::prepareGraphics();
    std::unique_ptr<QCoreApplication> application =
        gui ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication &app = *application;
    if (gui) {
        startup::configureApplication();
        // The screens with their English texts: bare message keys would leave their arguments unfilled.
        AppTranslations::apply(QStringLiteral("en"));
    }
    QStringList arguments = app.arguments().mid(1);
    const auto &commands = BenchRegistry::commands();
    if (arguments.isEmpty() || !commands.contains(arguments.first())) {
        std::fprintf(stderr, "usage: orvina-bench <command> [arguments]\ncommands:");
        for (auto it = commands.keyBegin(); it != commands.keyEnd(); ++it)
            std::fprintf(stderr, " %s", qPrintable(*it));
        std::fprintf(stderr, "\n");
        return 2;
    }
    const QString name = arguments.takeFirst();
    return commands.value(name)(arguments);
}
