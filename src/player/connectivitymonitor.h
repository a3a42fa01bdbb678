#pragma once

#include <QObject>

// Network state as the player needs it: an event on each change, and a fresh answer on request.
// Online means a link of any kind (mobile, Wi-Fi, Ethernet) is up. Tests give the player a fake.
class ConnectivityMonitor : public QObject {
    Q_OBJECT

public:
    explicit ConnectivityMonitor(QObject *parent = nullptr);
    // Asks the platform now. Without a way to know, the answer is online: nothing is ever reported lost.
    virtual bool queryOnline() const;
    // Sends one event with the present state soon after subscribing, as platform streams do.
    virtual void start();

signals:
    void connectivityChanged(bool online);
};
