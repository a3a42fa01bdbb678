/*
 * Works out the viewing order of a series' episodes and which of them to offer next. viewingOrder
 * yields positions rather than episodes, so a caller can build from them the ordered ids that
 * continueIndex expects; continueIndex finds the episode touched last and asks isFinished whether
 * to resume it or move on. The functions keep no state and look only at their arguments.
 */
#include "watchprogress.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace WatchProgress {

QList<qsizetype> viewingOrder(const QList<EpisodePlace> &episodes) {
    QList<qsizetype> order(episodes.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    // Specials sort after every regular season: finishing season 1 leads to season 2, not to them.
    const auto seasonRank = [](qint64 season) {
        // Season 0 and below get the largest rank: seasons 0, 2, 1 come out as positions 2, 1, 0.
        return season <= 0 ? std::numeric_limits<qint64>::max() : season;
    };
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const EpisodePlace &x = episodes.at(a);
        const EpisodePlace &y = episodes.at(b);
        const qint64 sx = seasonRank(x.season), sy = seasonRank(y.season);
        return sx != sy ? sx < sy : x.number < y.number;
    });
    return order;
}

bool isFinished(const WatchHistory *history, const WatchedMark *mark) {
    // A history entry alone never finishes an item, however far it was watched.
    if (!mark)
        return false;
    return !history || mark->watchedAt >= history->lastWatched;
}

int continueIndex(const QStringList &orderedIds, const QHash<QString, WatchHistory> &histories,
                  const QHash<QString, WatchedMark> &marks) {
    int last = -1;
    QDateTime lastAt;
    for (int i = 0; i < orderedIds.size(); ++i) {
        const auto history = histories.constFind(orderedIds.at(i));
        const auto mark = marks.constFind(orderedIds.at(i));
        QDateTime at;
        if (history != histories.cend())
            at = history->lastWatched;
        if (mark != marks.cend() && (!at.isValid() || mark->watchedAt > at))
            at = mark->watchedAt;
        if (at.isValid() && (last < 0 || at >= lastAt)) {
            last = i;
            lastAt = at;
        }
    }
    if (last < 0)
        return -1;
    const QString &id = orderedIds.at(last);
    const auto history = histories.constFind(id);
    const auto mark = marks.constFind(id);
    if (!isFinished(history != histories.cend() ? &*history : nullptr,
                    mark != marks.cend() ? &*mark : nullptr))
        return last;
    // With A, B, C where B was touched last and B and C are marked, this loop finds nothing and
    // the next one wraps round to A, index 0.
    for (int i = last + 1; i < orderedIds.size(); ++i)
        if (!marks.contains(orderedIds.at(i)))
            return i;
    for (int i = 0; i < last; ++i)
        if (!marks.contains(orderedIds.at(i)))
            return i;
    return -1;
}

} // namespace WatchProgress
