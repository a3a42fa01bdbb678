#pragma once

#include "m3uitem.h"

#include <QString>

// An M3U entry recognised as a series episode; season and episode are 0 when not recognised.
struct M3uTempSeries {
    QString name{};
    int season = 0;
    int episode = 0;
    M3uItem item{};

    bool operator==(const M3uTempSeries &) const = default;
    QString toString() const { return QStringLiteral("%1 %2 %3").arg(name).arg(season).arg(episode); }
};
