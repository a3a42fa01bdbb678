#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// A benchmark sub-command: `orvina-bench <name> [args...]`. Each lives in its own source file and
// registers itself with ORVINA_BENCH_COMMAND, so adding one is one file and one line in CMake.
using BenchCommand = int (*)(const QStringList &arguments);

class BenchRegistry {
public:
    static QMap<QString, BenchCommand> &commands() {
        static QMap<QString, BenchCommand> map;
        return map;
    }
};

struct BenchRegistrar {
    BenchRegistrar(const char *name, BenchCommand command) {
        BenchRegistry::commands().insert(QString::fromLatin1(name), command);
    }
};

#define ORVINA_BENCH_CONCAT_INNER(a, b) a##b
#define ORVINA_BENCH_CONCAT(a, b) ORVINA_BENCH_CONCAT_INNER(a, b)
#define ORVINA_BENCH_COMMAND(name, function)                                                                 \
    static const BenchRegistrar ORVINA_BENCH_CONCAT(orvinaBenchRegistrar_, __LINE__)(name, function)
