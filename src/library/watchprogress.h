#pragma once

#include "core/watchhistory.h"
#include "store/watchedmarkstore.h"

#include <QHash>
#include <QList>
#include <QStringList>

// Where a viewer stands in a series: which episode the "Continue" button and the continue-watching
// row offer. Pure rules over the history entries and watched marks of the series' episodes.
namespace WatchProgress {

struct EpisodePlace {
    qint64 season = 0;
    qint64 number = 0;
};

// The positions of `episodes` in viewing order: seasons ascending with the specials (season 0)
// after the regular seasons, episodes by number; equal places keep the order given.
QList<qsizetype> viewingOrder(const QList<EpisodePlace> &episodes);

// True when the item's mark is at least as recent as its history entry: a film or episode marked
// watched and not started again since.
bool isFinished(const WatchHistory *history, const WatchedMark *mark);

// The episode to continue with, as an index into `orderedIds` (episode ids in viewing order):
// the episode touched last (its newest save or mark) when it is unfinished; when it is finished,
// the first unmarked episode after it, else the first unmarked one before it. -1 when nothing was
// watched yet or every episode is marked. Of episodes touched within the same second the later
// one in viewing order counts as the last.
int continueIndex(const QStringList &orderedIds, const QHash<QString, WatchHistory> &histories,
                  const QHash<QString, WatchedMark> &marks);

} // namespace WatchProgress
