#include "connectivitymonitor.h"

#include <QNetworkInformation>
#include <QTimer>

namespace {
QNetworkInformation *information() {
    // Loading tries the platform's backends once per process; none may exist (a container, a test).
    static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    return loaded ? QNetworkInformation::instance() : nullptr;
}

// An unknown state is not a lost one.
bool isOnline(QNetworkInformation::Reachability reachability) {
    return reachability != QNetworkInformation::Reachability::Disconnected;
}
} // namespace

ConnectivityMonitor::ConnectivityMonitor(QObject *parent) : QObject(parent) {}

bool ConnectivityMonitor::queryOnline() const {
    QNetworkInformation *info = information();
    return !info || isOnline(info->reachability());
}

void ConnectivityMonitor::start() {
    if (QNetworkInformation *info = information()) {
        connect(info, &QNetworkInformation::reachabilityChanged, this,
                [this](QNetworkInformation::Reachability r) { emit connectivityChanged(isOnline(r)); });
    }
    QTimer::singleShot(0, this, [this] { emit connectivityChanged(queryOnline()); });
}
