#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class MyAudioHandler;

// Shows the media session to the desktop as an MPRIS 2 player (org.mpris.MediaPlayer2.orvina at
// /org/mpris/MediaPlayer2), so media keys, panels and playerctl can see and steer it.
class MprisPublisher : public QObject {
    Q_OBJECT

public:
    static const QString serviceName;
    static const QString objectPath;

    MprisPublisher(MyAudioHandler *handler, const QDBusConnection &connection, QObject *parent = nullptr);
    ~MprisPublisher() override;

    // Registers the object and claims the name. When no bus answers or another process owns the
    // name, prints one line and returns false; the session then simply stays unpublished.
    bool publish();
    bool isPublished() const { return m_published; }

private:
    MyAudioHandler *m_handler;
    QDBusConnection m_connection;
    bool m_published = false;
};
