#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QUrl>

// What the windowed player benchmarks share: their options, and a window whose component makes player
// pages as the application does.
inline void addPlayerBenchOptions(QCommandLineParser &parser, const char *roundsHelp, const char *rounds) {
    parser.addOption({"rounds", QString::fromLatin1(roundsHelp), "n", QString::fromLatin1(rounds)});
    parser.addOption({"media", "Media folder of the demo provider.", "dir",
                      QCoreApplication::applicationDirPath() + QStringLiteral("/../media")});
}

struct PlayerBenchWindow {
    QQuickView view;
    QQmlComponent component{view.engine()};

    PlayerBenchWindow() {
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.resize(1280, 720);
        view.show();
        component.setData("import Orvina\nPlayerWidget {}", QUrl());
    }
};
