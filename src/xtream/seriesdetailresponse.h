#pragma once

#include "store/rowrecords.h"

#include <QList>

// The stored details of one series: its information row, its seasons and its episodes.
struct SeriesDetailResponse {
    SeriesInfosData seriesInfo;
    QList<SeasonsData> seasons;
    QList<EpisodesData> episodes;
};
