/*
 * Turns a playlist entry whose name carries a season and episode marker into a series record;
 * parse tries the short S/E pattern first and the spelled-out one only when that fails.
 */
#include "seriesparser.h"

const QRegularExpression &SeriesParser::seriesRegex() {
    // The title group is lazy, so it ends at the first marker that fits, and whitespace is
    // required before the E: "Lost S01 E02" matches, "Lost S01E02" does not.
    static const QRegularExpression re(QStringLiteral(R"(^(.+?)\s+S(\d{1,2})\s+E(\d{1,3}))"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression &SeriesParser::alternativeRegex() {
    static const QRegularExpression re(QStringLiteral(R"(^(.+?)\s+Season\s+(\d{1,2})\s+Episode\s+(\d{1,3}))"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

std::optional<M3uTempSeries> SeriesParser::parse(const M3uItem &item) {
    if (!item.name)
        return std::nullopt;
    const QString name = item.name->trimmed();
    QRegularExpressionMatch match = seriesRegex().match(name);
    if (!match.hasMatch())
        match = alternativeRegex().match(name);
    if (!match.hasMatch())
        return std::nullopt;
    M3uTempSeries result;
    result.name = match.captured(1).trimmed();
    result.season = match.captured(2).toInt(); // 0 when it does not parse
    result.episode = match.captured(3).toInt();
    result.item = item;
    return result;
}
