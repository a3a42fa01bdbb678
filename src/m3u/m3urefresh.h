#pragma once

#include "core/m3uitem.h"
#include "core/playlist.h"
#include "m3uentries.h"

#include <QList>
#include <QString>
#include <optional>
#include <qcorotask.h>

// The outcome of re-reading an M3U playlist's source.
struct M3uRefreshOutcome {
    enum class Status { ready, cancelled, failed };
    Status status = Status::cancelled;
    M3uEntries items; // ready: the new list, identifiers carried over
    QString error;    // failed: the reader's message

    bool isReady() const { return status == Status::ready; }
};

// Re-reading an M3U playlist for the settings screen. Nothing is deleted here: the loader that takes
// the new list replaces the stored catalogue in one transaction, so a failed read or load keeps the
// old entries.
class M3uRefresh {
public:
    // An address starting with "http" is fetched again; any other source is the file the user chose
    // again, and no chosen file means the user cancelled.
    static QCoro::Task<M3uRefreshOutcome>
    refreshM3uPlaylist(Playlist playlist, QList<M3uItem> oldItems,
                       std::optional<QString> chosenFilePath = std::nullopt);

    // The k-th new entry with a given address and name takes the identifier of the k-th old entry with
    // them; the others keep their fresh identifiers. Linear in both lists.
    static QList<M3uItem> updateM3UItemIdsByPosition(QList<M3uItem> newItems, const QList<M3uItem> &oldItems);
    static M3uEntries updateM3UItemIdsByPosition(M3uEntries newEntries, const QList<M3uItem> &oldItems);
};
