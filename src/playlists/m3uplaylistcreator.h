#pragma once

#include "core/m3uitem.h"
#include "core/playlist.h"
#include "m3u/m3ucontroller.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppDatabase;
class PlaylistController;

// Adds an M3U playlist from an http(s) address or a local file. The source is read first; the
// playlist is stored only after its catalogue has been loaded, so a source that cannot be read or
// built leaves the playlist list as it was.
class M3uPlaylistCreator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The playlist screen's controller: its list decides whether the name is free, and it lists the
    // new playlist.
    Q_PROPERTY(PlaylistController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit M3uPlaylistCreator(QObject *parent = nullptr) : QObject(parent) {}
    // database: the store the loader writes to; none means the one of the service registry.
    M3uPlaylistCreator(AppDatabase *database, QObject *parent) : QObject(parent), m_database(database) {}

    PlaylistController *controller() const { return m_controller; }
    void setController(PlaylistController *controller);
    bool running() const { return m_running; }
    QString error() const { return m_error; }

    // The message key that refuses the source, or an empty text for an http(s) address with a host or
    // an existing local file (a path or a file: address).
    Q_INVOKABLE static QString sourceError(const QString &source);
    // The source as stored: the address as typed, or the absolute path of the file.
    Q_INVOKABLE static QString normalizedSource(const QString &source);
    // The local path of a file chosen in the file dialog; empty for anything that is not a local file.
    Q_INVOKABLE static QString localFilePath(const QUrl &url) {
        return url.isLocalFile() ? url.toLocalFile() : QString();
    }

    // Reads the source; ready() hands over the loader's controller, failed() the reason. False when
    // nothing was started (a refused name or source, no controller, or a read already running).
    Q_INVOKABLE bool start(const QString &name, const QString &source);
    // For the loader screen: builds and stores the catalogue, then stores the playlist, remembers it
    // for the next start and makes it current. finished() tells how it went.
    Q_INVOKABLE void load(M3uController *loader);

signals:
    void controllerChanged();
    void runningChanged();
    void errorChanged();
    void ready(M3uController *loader);
    void failed(const QString &message);
    void finished(bool ok, const QString &message);

private:
    void setRunning(bool running);
    void setError(const QString &message);

    AppDatabase *m_database = nullptr;
    QPointer<PlaylistController> m_controller;
    std::optional<Playlist> m_playlist;
    bool m_running = false;
    QString m_error;
};
