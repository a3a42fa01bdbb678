#pragma once

#include "m3u/m3ucontroller.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppDatabase;

// Re-reads the current M3U playlist from its source and hands the new list, with the identifiers of
// unchanged entries carried over, to a loader controller. Nothing stored changes here: the loader
// replaces the playlist's catalogue in one transaction, so a failed read or load keeps the old one.
class M3uRefreshAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    // database: the store to read the old entries from when the home has not read them; none means
    // the one of the service registry.
    explicit M3uRefreshAction(QObject *parent = nullptr) : QObject(parent) {}
    M3uRefreshAction(AppDatabase *database, QObject *parent) : QObject(parent), m_database(database) {}

    bool running() const { return m_running; }

    // True when the current playlist is an M3U playlist read from a file, which the user chooses again.
    Q_INVOKABLE bool needsFile() const;
    // Starts the refresh of the current M3U playlist; a file playlist needs chosenFilePath. False when
    // nothing was started (no M3U playlist, no file chosen, or a refresh already running).
    Q_INVOKABLE bool start(const QString &chosenFilePath = QString());

signals:
    void runningChanged();
    // The new list in a controller that has not started yet. The controller belongs to this object,
    // which lives with the home screen that the loader replaces.
    void ready(M3uController *controller);
    void failed(const QString &message);

private:
    void setRunning(bool running);

    AppDatabase *m_database = nullptr;
    bool m_running = false;
};
