#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

// Starts the demo provider beside the benchmark with these arguments on a free port; its address, or ""
// when it did not start within a minute.
inline QString startDemoProvider(QProcess &process, const QStringList &arguments) {
    const QString binary = QCoreApplication::applicationDirPath() + QStringLiteral("/orvina-demo-provider");
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(binary, QStringList{"--port", "0"} + arguments);
    if (!process.waitForStarted(5000))
        return {};
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000 && process.state() == QProcess::Running) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("PORT "))
                return QStringLiteral("http://127.0.0.1:%1").arg(QString::fromLatin1(line.mid(5)));
        }
        process.waitForReadyRead(200);
    }
    return {};
}
