#pragma once

#include "store/seriesdetailrows.h"

#include <QByteArray>
#include <QString>

// The rows a get_series_info answer turns into, built on a worker thread before anything is
// written, so that the store write is one short transaction.
struct SeriesDetailsPlan : SeriesDetailRows {
    // Set when the answer cannot be stored (an `info` or episode that is not an object, ...).
    QString saveError;
};

// Throws XtreamError when the text is not JSON or not an object (the answer itself is wrong);
// problems inside the object are reported through saveError.
SeriesDetailsPlan planSeriesDetails(const QByteArray &utf8Text, const QString &seriesId,
                                    const QString &playlistId);
