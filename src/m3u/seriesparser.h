#pragma once

#include "core/m3uitem.h"
#include "core/m3utempseries.h"

#include <QRegularExpression>
#include <optional>

// Recognises "<title> S<season> E<episode>" and "<title> Season <n> Episode <m>" at the start of an
// entry's name, in any letter case.
class SeriesParser {
public:
    static std::optional<M3uTempSeries> parse(const M3uItem &item);

private:
    static const QRegularExpression &seriesRegex();
    static const QRegularExpression &alternativeRegex();
};
