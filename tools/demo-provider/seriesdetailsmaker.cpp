/*
 * Builds the JSON answer for one series: seasons, the caller's info object, then episodes grouped
 * by season. A list of seasons is drawn first and drives both the "seasons" array and the
 * "episodes" object, so the two agree on numbers and counts. All random values come from one
 * generator set up from the seed and the series id, so the order of the draws is part of the
 * result. The id also picks the quirks in the answer's shape.
 */
#include "seriesdetailsmaker.h"

#include "demorandom.h"
#include "demowords.h"
#include "jsonwriter.h"

#include <cstdio>
#include <vector>

namespace {
constexpr std::uint64_t kSeasonStream = 7;

// The widths are minimums, so a larger number makes the text longer; 48 bytes still hold any three
// ints and the separators.
std::string date(int year, int month, int day) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// Hours are not wrapped: 3659 seconds gives 01:00:59.
std::string clock(int seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}
} // namespace

QByteArray SeriesDetailsMaker::make(std::uint64_t seed, const Sketch &sketch, const QByteArray &infoJson,
                                    const std::string &imageBase) {
    using namespace demowords;
    // Adding, removing or moving a draw below shifts the values of later ones, so the same seed
    // would then give a different catalogue.
    DemoRandom random(seed, kSeasonStream, static_cast<std::uint64_t>(sketch.seriesId));
    const std::int64_t id = sketch.seriesId;
    const bool noSeasonList = id % 10 == 7;
    const bool noSeasonKey = id % 10 == 3;
    const bool numbersAsText = id % 2 == 0;

    struct Season {
        int number;
        int episodes;
        int year;
    };
    // Filled even when the "seasons" array is to stay empty, because the episodes loop reads it
    // too. Specials go in first and so take the lowest episode ordinals.
    std::vector<Season> seasons;
    if (id % 7 == 0)
        seasons.push_back({0, random.between(1, 3), sketch.firstYear});
    // At most 3 specials and 4 times 10 regular episodes make 43, below kEpisodesPerSeries (64).
    // Raising these limits past 64 would let episode ids run into those of the next series.
    const int regular = random.between(1, 4);
    for (int n = 1; n <= regular; ++n)
        seasons.push_back({n, random.between(3, 10), sketch.firstYear + n - 1});

    QByteArray out;
    out.reserve(4096);
    JsonWriter json(out);
    json.beginObject();

    json.key("seasons").beginArray();
    if (!noSeasonList) {
        for (const Season &season : seasons) {
            // One decimal digit is left for the season number, which is at most 4 here: season 2
            // of series 21 gets 212. Ten or more seasons would overlap the next series.
            const std::int64_t seasonId = id * 10 + season.number;
            const std::string cover = imageBase + "/season/" + std::to_string(seasonId) + ".jpg";
            json.beginObject();
            json.key("air_date")
                .string(season.number == 0 ? std::string() : date(season.year, 3, 1 + season.number));
            json.key("episode_count").number(season.episodes);
            if (numbersAsText)
                json.key("id").string(std::to_string(seasonId));
            else
                json.key("id").number(seasonId);
            json.key("name").string(season.number == 0 ? std::string("Specials")
                                                       : "Season " + std::to_string(season.number));
            json.key("overview").string("");
            json.key("season_number").number(season.number);
            json.key("vote_average").number(random.between(0, 10));
            json.key("cover").string(cover);
            json.key("cover_big").string(cover);
            json.endObject();
        }
    }
    json.endArray();

    // Inserted as it stands, so infoJson must already be one complete JSON value; an empty array
    // would break the document.
    json.key("info").raw(std::string_view(infoJson.constData(), static_cast<size_t>(infoJson.size())));

    json.key("episodes").beginObject();
    // Runs on across seasons instead of restarting, which keeps episode ids unique within the
    // series. With two specials, S01E01 has ordinal 2.
    int ordinal = 0;
    for (const Season &season : seasons) {
        json.key(std::to_string(season.number)).beginArray();
        for (int e = 1; e <= season.episodes; ++e, ++ordinal) {
            // Series 21 with ordinal 5 gives 10,000,000 + 1,344 + 5 = 10,001,349.
            const std::int64_t episodeId = kEpisodeIdBase + id * kEpisodesPerSeries + ordinal;
            const int seconds = random.between(20, 60) * 60 + random.below(60);
            char code[48];
            std::snprintf(code, sizeof code, "S%02dE%02d", season.number, e);
            const std::string image = imageBase + "/episode/" + std::to_string(episodeId) + ".jpg";
            json.beginObject();
            // Text for odd series ids as well; numbersAsText affects only episode_num and the
            // season ids.
            json.key("id").string(std::to_string(episodeId));
            if (numbersAsText)
                json.key("episode_num").string(std::to_string(e));
            else
                json.key("episode_num").number(e);
            json.key("title").string(sketch.name + " - " + code + " - " +
                                     std::string(random.pick<std::string_view>(kAdjectives)) + " " +
                                     std::string(random.pick<std::string_view>(kNouns)));
            json.key("container_extension").string(random.percent(80) ? "mkv" : "mp4");
            json.key("info").beginObject();
            // The remainder keeps the result between 1,000,000 and 9,999,999.
            json.key("tmdb_id").number(1'000'000 + episodeId % 9'000'000);
            // Four episodes a month, on days 1, 8, 15 and 22, so the date is valid in any month:
            // episode 5 falls on 1 April, episode 10 on 8 May.
            json.key("releasedate").string(date(season.year, 3 + (e - 1) / 4, 1 + (e - 1) % 4 * 7));
            json.key("plot").string("Everything changes for " +
                                    std::string(random.pick<std::string_view>(kHeroes)) + " when " +
                                    std::string(random.pick<std::string_view>(kTroubles)) + ".");
            json.key("duration_secs").number(seconds);
            json.key("duration").string(clock(seconds));
            json.key("movie_image").string(image);
            json.key("bitrate").number(random.between(900, 6000));
            json.key("rating").real(random.between(50, 95) / 10.0);
            json.key("season").number(season.number);
            json.key("cover_big").string(image);
            json.endObject();
            json.key("subtitles").beginArray();
            json.endArray();
            if (random.percent(50))
                json.key("custom_sid").string("");
            else
                json.key("custom_sid").null();
            // Each episode is added a week after the one before, counted across seasons.
            json.key("added").string(std::to_string(sketch.added + ordinal * 7 * 86400));
            // Only this outer key is left out; the season inside the episode's "info" is still
            // written.
            if (!noSeasonKey)
                json.key("season").number(season.number);
            json.key("direct_source").string("");
            json.endObject();
        }
        json.endArray();
    }
    json.endObject();

    json.endObject();
    return out;
}

// Fixed text with no "episodes" key, unlike make(), which writes one for every series.
QByteArray SeriesDetailsMaker::unknownSeries() {
    // What panels answer for a series identifier they do not know.
    return R"({"seasons":[],"info":{"name":null,"title":null,"year":null,"cover":null,"plot":null,)"
           R"("cast":null,"director":null,"genre":null,"release_date":null,"releaseDate":null,)"
           R"("last_modified":null,"rating":"0","rating_5based":0,"backdrop_path":null,)"
           R"("youtube_trailer":null,"episode_run_time":null,"category_id":"","category_ids":null}})";
}
