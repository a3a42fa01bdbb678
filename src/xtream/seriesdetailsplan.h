#pragma once

#include "store/rowrecords.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <set>

// The rows a get_series_info answer turns into, built on a worker thread before anything is
// written, so that the store write is one short transaction.
struct SeriesDetailsPlan {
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
    // Set when the answer cannot be stored (an `info` or episode that is not an object, ...).
    QString saveError;
};

// Throws XtreamError when the text is not JSON or not an object (the answer itself is wrong);
// problems inside the object are reported through saveError.
SeriesDetailsPlan planSeriesDetails(const QByteArray &utf8Text, const QString &seriesId,
                                    const QString &playlistId);
