#include "benchcommand.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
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
