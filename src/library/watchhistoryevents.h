#pragma once

#include <QObject>
#include <QString>

// Tells the screens that show history or watched marks that a playlist's entries changed (a
// player's save, a mark set or removed by hand, a removal), so that a page left open below the
// player shows the new state when it is seen again. Emitted on the interface thread once the write
// has finished, never for a failed one.
class WatchHistoryEvents : public QObject {
    Q_OBJECT

public:
    static WatchHistoryEvents &instance();

signals:
    void changed(const QString &playlistId);
};
