#include "watchhistoryevents.h"

#include <QCoreApplication>

WatchHistoryEvents &WatchHistoryEvents::instance() {
    static WatchHistoryEvents *events = [] {
        auto *made = new WatchHistoryEvents;
        // Listeners are screens: the notices arrive on the interface thread whoever wrote first.
        if (QCoreApplication *app = QCoreApplication::instance())
            made->moveToThread(app->thread());
        return made;
    }();
    return *events;
}
