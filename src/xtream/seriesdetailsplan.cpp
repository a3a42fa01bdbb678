/*
 * Turns the text of a series details answer into rows ready for storing: at most one information
 * row, plus season and episode rows. It works in two phases: parsing the text and requiring an
 * object at the top, where a failure is thrown as XtreamError, then building rows, where a
 * JsonError ends the work and becomes the plan's saveError. The row builders take series and
 * playlist ids from the caller, not from the answer. Nothing here touches the database; the result
 * is a plain value.
 */
#include "seriesdetailsplan.h"

#include "core/jsonerror.h"
#include "core/valueconverters.h"
#include "xtreamerror.h"

using simdjson::dom::element;
using simdjson::dom::element_type;

namespace {

// The integer rule of safeInt for a text such as an object key.
qint64 safeIntOfText(const QString &text) {
    // Whole numbers are tried first because a double cannot hold every 64-bit integer exactly. A
    // fractional text is cut toward zero, so "3.7" gives 3, and a text that is no number, such as
    // "Specials", gives 0.
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qint64 whole = trimmed.toLongLong(&ok);
    if (ok)
        return whole;
    const double real = trimmed.toDouble(&ok);
    return ok && std::isfinite(real) && std::abs(real) < 9.2e18 ? qint64(real) : 0;
}

// A missing value becomes an invalid QVariant, which keeps it distinct from an empty text.
QVariant optionalText(const std::optional<QString> &value) {
    return value ? QVariant(*value) : QVariant();
}

QVariant optionalReal(const std::optional<double> &value) {
    return value ? QVariant(*value) : QVariant();
}

// (column, key) pairs, each read through one converter.
using Fields = std::initializer_list<std::pair<QStringView, const char *>>;

// Fields is an initializer_list, which does not own its pairs: they live only until the calling
// statement ends, so the list must not be kept.
void setTexts(InsertRecord &row, const simdjson::dom::object &json, Fields fields) {
    for (const auto &[column, key] : fields)
        row.set(column, safeString(json[key]));
}

void setIntegers(InsertRecord &row, const simdjson::dom::object &json, Fields fields) {
    for (const auto &[column, key] : fields)
        row.set(column, safeInt(json[key]));
}

// Column and key often share a name but not always: release_date is read from releaseDate, and
// rating5based from rating_5based.
SeriesInfosInsert infoRow(const simdjson::dom::object &info, const QString &seriesId,
                          const QString &playlistId) {
    SeriesInfosInsert row;
    row.set(u"series_id", seriesId);
    setTexts(row, info,
             {{u"name", "name"},
              {u"cover", "cover"},
              {u"plot", "plot"},
              {u"cast", "cast"},
              {u"director", "director"},
              {u"genre", "genre"},
              {u"release_date", "releaseDate"},
              {u"last_modified", "last_modified"},
              {u"rating", "rating"},
              {u"youtube_trailer", "youtube_trailer"},
              {u"episode_run_time", "episode_run_time"},
              {u"category_id", "category_id"}});
    setIntegers(row, info, {{u"rating5based", "rating_5based"}});
    row.set(u"backdrop_path", optionalText(getFirstBackdropPath(info["backdrop_path"])));
    row.set(u"playlist_id", playlistId);
    return row;
}

SeasonsInsert seasonRow(const simdjson::dom::object &season, const QString &seriesId,
                        const QString &playlistId) {
    SeasonsInsert row;
    row.set(u"series_id", seriesId);
    setTexts(row, season,
             {{u"air_date", "air_date"},
              {u"name", "name"},
              {u"overview", "overview"},
              {u"cover", "cover"},
              {u"cover_big", "cover_big"}});
    setIntegers(row, season,
                {{u"episode_count", "episode_count"},
                 {u"season_id", "id"},
                 {u"season_number", "season_number"},
                 {u"vote_average", "vote_average"}});
    row.set(u"playlist_id", playlistId);
    return row;
}

// The season is passed in because the episode's own value may be 0, in which case planEpisodes
// takes it from the key.
EpisodesInsert episodeRow(const simdjson::dom::object &episode, qint64 season, const QString &seriesId,
                          const QString &playlistId) {
    EpisodesInsert row;
    row.set(u"series_id", seriesId);
    setTexts(row, episode,
             {{u"episode_id", "id"},
              {u"title", "title"},
              {u"container_extension", "container_extension"},
              {u"custom_sid", "custom_sid"},
              {u"added", "added"},
              {u"direct_source", "direct_source"}});
    setIntegers(row, episode, {{u"episode_num", "episode_num"}});
    row.set(u"season", season);
    row.set(u"playlist_id", playlistId);
    // Without an info object these columns stay empty rather than 0.
    element info;
    // A simdjson get returns an error code that is zero on success, so the negation means the key
    // was found. The type check must come first, since value_unsafe does no checking of its own.
    if (!episode["info"].get(info) && info.type() == element_type::OBJECT) {
        const simdjson::dom::object details = info.get_object().value_unsafe();
        setTexts(row, details,
                 {{u"releasedate", "releasedate"},
                  {u"plot", "plot"},
                  {u"duration", "duration"},
                  {u"movie_image", "movie_image"}});
        setIntegers(row, details,
                    {{u"tmdb_id", "tmdb_id"}, {u"duration_secs", "duration_secs"}, {u"bitrate", "bitrate"}});
        row.set(u"rating", optionalReal(safeDouble(details["rating"])));
    }
    return row;
}

// One season's list of episodes; `key` is the season key it is filed under.
void planEpisodes(SeriesDetailsPlan &plan, const simdjson::dom::array &list, const QString &key,
                  const QString &seriesId, const QString &playlistId) {
    // One entry that is not an object throws and ends the planning of the whole answer, not just
    // of this season.
    for (element item : list) {
        if (item.type() != element_type::OBJECT)
            throw JsonError(QStringLiteral("An episode of season %1 is %2, not an object")
                                .arg(key, describeJsonType(item)));
        const simdjson::dom::object episode = item.get_object().value_unsafe();
        const qint64 ownSeason = safeInt(episode["season"]);
        // An own season of 0 counts as not given. An episode with season 0 under key "3" is stored
        // with season 3.
        const qint64 season = ownSeason != 0 ? ownSeason : safeIntOfText(key);
        plan.episodeSeasons.insert(season);
        // Counts by the value before the fallback, unlike episodeSeasons: the episode above adds 3
        // to the set but is counted under 0.
        plan.episodesByOwnSeason[ownSeason] += 1;
        plan.episodes.append({safeString(episode["id"]), episodeRow(episode, season, seriesId, playlistId)});
    }
}

} // namespace

SeriesDetailsPlan planSeriesDetails(const QByteArray &utf8Text, const QString &seriesId,
                                    const QString &playlistId) {
    // The parser owns the memory that every element and object below points into, so it has to
    // outlive them all and is declared outside the try block.
    simdjson::dom::parser parser;
    simdjson::dom::object answer;
    try {
        answer = requireObject(parseJson(parser, utf8Text));
    } catch (const JsonError &e) {
        throw XtreamError(e.message());
    }

    SeriesDetailsPlan plan;
    try {
        element info;
        // A missing or null info leaves plan.info unset and is no error, while any other
        // non-object, such as an empty array, is.
        if (!answer["info"].get(info) && info.type() != element_type::NULL_VALUE) {
            if (info.type() != element_type::OBJECT)
                throw JsonError(QStringLiteral("info is %1, not an object").arg(describeJsonType(info)));
            plan.info = infoRow(info.get_object().value_unsafe(), seriesId, playlistId);
        }

        element seasons;
        // Seasons of another type are passed over without an error, but a non-object inside the
        // array ends the planning.
        if (!answer["seasons"].get(seasons) && seasons.type() == element_type::ARRAY) {
            const simdjson::dom::array seasonList = seasons.get_array().value_unsafe();
            for (element item : seasonList) {
                if (item.type() != element_type::OBJECT)
                    throw JsonError(
                        QStringLiteral("A season is %1, not an object").arg(describeJsonType(item)));
                plan.seasons.append(seasonRow(item.get_object().value_unsafe(), seriesId, playlistId));
            }
        }

        element episodes;
        if (!answer["episodes"].get(episodes)) {
            if (episodes.type() == element_type::OBJECT) {
                const simdjson::dom::object bySeason = episodes.get_object().value_unsafe();
                // The key is a string_view, so its length is passed explicitly. Values that are
                // not arrays are skipped.
                for (auto [key, value] : bySeason)
                    if (value.type() == element_type::ARRAY)
                        planEpisodes(plan, value.get_array().value_unsafe(),
                                     QString::fromUtf8(key.data(), qsizetype(key.size())), seriesId,
                                     playlistId);
            } else if (episodes.type() == element_type::ARRAY) {
                // Panels written in PHP send the season map as a list when its keys are 0..n-1.
                qint64 index = 0;
                const simdjson::dom::array bySeason = episodes.get_array().value_unsafe();
                for (element value : bySeason) {
                    if (value.type() == element_type::ARRAY)
                        planEpisodes(plan, value.get_array().value_unsafe(), QString::number(index), seriesId,
                                     playlistId);
                    // Advances for skipped entries too, so the index stays the position in the
                    // list: in [null, [...]] the episodes are filed under "1".
                    ++index;
                }
            }
        }
    } catch (const JsonError &e) {
        // Rows added before the failure stay in the plan, so a plan with saveError set may be
        // partial.
        plan.saveError = e.message();
    }
    return plan;
}
