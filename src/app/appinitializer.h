#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

// Decides the first screen: the home screen of the playlist opened last time, or the playlist list.
class AppInitializer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(Route route READ route NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)

public:
    enum Route { PlaylistList, M3uHome, XtreamHome };
    Q_ENUM(Route)

    explicit AppInitializer(QObject *parent = nullptr) : QObject(parent) {}

    bool loading() const { return m_loading; }
    Route route() const { return m_route; }
    QString errorMessage() const { return m_errorMessage; }

    // Starts _loadLastPlaylist without waiting for it.
    Q_INVOKABLE void start();
    QCoro::Task<> loadLastPlaylist();

signals:
    void changed();

private:
    bool m_started = false;
    bool m_loading = true;
    Route m_route = PlaylistList;
    QString m_errorMessage;
};
