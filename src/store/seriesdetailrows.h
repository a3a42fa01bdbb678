#pragma once

#include "rowrecords.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <set>

// The rows of one series' details, built before anything is written, so that replacing the stored
// ones is one short transaction.
struct SeriesDetailRows {
    struct Episode {
        QString id; // the element's `id`, for the diagnostic of a failed insert
        EpisodesInsert row;
    };

    std::optional<SeriesInfosInsert> info;
    QList<SeasonsInsert> seasons;
    QList<Episode> episodes;
    // Season numbers the episodes fall into, in ascending order.
    std::set<qint64> episodeSeasons;
    // Episodes per season counted by the elements' own `season` value (no key fallback).
    QMap<qint64, int> episodesByOwnSeason;
};
