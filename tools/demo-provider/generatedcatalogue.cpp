/*
 * Makes up a whole catalogue of channels, films and series from a seed, together with its
 * programme guide. Each item is computed from the seed, its kind and its id, so the constructor
 * can write the listings as JSON once and later requests rebuild a single item that agrees with
 * them. The constructor also records, for each guide id, the first channel that carries it and the
 * longest archive among its channels. Both guide outputs, the full XMLTV text and the short JSON
 * answer, go through these maps and the same programme loop.
 */
#include "generatedcatalogue.h"

#include "demorandom.h"
#include "demowords.h"
#include "jsonwriter.h"
#include "seriesdetailsmaker.h"

#include <QDateTime>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace demowords;

namespace {
// Keeps the kinds on separate random sequences, so channel 5 and series 5 have nothing in common.
// The values go into the seeding, so renumbering them changes the whole catalogue.
enum Stream : std::uint64_t { kChannelStream = 1, kFilmStream = 2, kSeriesStream = 3, kGuideStream = 4 };

// Fixed, so that the same seed gives the same bytes on every day.
constexpr std::int64_t kCatalogueEpoch = 1735689600; // 2025-01-01
constexpr std::int64_t kDay = 86400;

// Names the type explicitly, since the compiler cannot deduce a span's element type from a
// std::array argument.
template <size_t N> std::string_view pick(DemoRandom &random, const std::array<std::string_view, N> &words) {
    return random.pick<std::string_view>(words);
}

std::string str(std::string_view view) {
    return std::string(view);
}

std::string date(int year, int month, int day) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// Eleven characters from a 64-letter alphabet, the form of a YouTube video id.
std::string trailerId(DemoRandom &random) {
    static constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string id(11, ' ');
    for (char &c : id)
        c = alphabet[random.below(int(alphabet.size()))];
    return id;
}

// Out of 100 rolls, 65 give form 0, 15 form 1, 8 form 2, 3 form 3 and 9 form 4. Forms 2 and 3 are
// unrated, with score 0. The others score 2.0 to 9.5, and form 4 adds a few thousandths so that it
// needs three decimals, as in 6.805.
GeneratedCatalogue::Rating makeRating(DemoRandom &random) {
    GeneratedCatalogue::Rating rating;
    const int roll = random.below(100);
    rating.form = roll < 65 ? 0 : roll < 80 ? 1 : roll < 88 ? 2 : roll < 91 ? 3 : 4;
    rating.score = rating.form == 2 || rating.form == 3 ? 0 : random.between(20, 95) / 10.0;
    if (rating.form == 4)
        rating.score += random.between(1, 9) / 1000.0;
    return rating;
}

// "rating" as panels send it: "6.8", 6.8 or 7, "", "n/A", "6.115"; "rating_5based" a real or an
// integer, 0 when unrated.
void writeRating(JsonWriter &json, const GeneratedCatalogue::Rating &rating) {
    char text[48];
    switch (rating.form) {
    case 0:
        std::snprintf(text, sizeof text, "%.1f", rating.score);
        json.key("rating").string(std::string_view(text));
        break;
    case 1:
        json.key("rating").real(rating.score);
        break;
    case 2:
        json.key("rating").string("");
        break;
    case 3:
        json.key("rating").string("n/A");
        break;
    default:
        std::snprintf(text, sizeof text, "%.3f", rating.score);
        json.key("rating").string(std::string_view(text));
        break;
    }
    // Halves the ten-point score and rounds to one decimal: 6.8 * 5 is 34, and 34 / 10 is 3.4.
    json.key("rating_5based").real(std::round(rating.score * 5.0) / 10.0);
}

std::string personName(DemoRandom &random) {
    return str(pick(random, kFirstNames)) + " " + str(pick(random, kLastNames));
}
} // namespace

GeneratedCatalogue::GeneratedCatalogue(int total, std::uint64_t seed, std::string imageBase,
                                       int guideCoverage)
    : m_seed(seed), m_imageBase(std::move(imageBase)), m_guideCoverage(std::clamp(guideCoverage, 0, 100)) {
    total = std::max(total, 0);
    // The product is taken in 64 bits because total * 60 can overflow an int. Series take what
    // rounding leaves over, so the three counts add up to total: 101 gives 60, 20 and 21.
    m_liveCount = static_cast<int>(std::int64_t(total) * 60 / 100);
    m_filmCount = static_cast<int>(std::int64_t(total) * 20 / 100);
    m_seriesCount = total - m_liveCount - m_filmCount;

    // The channel list is the largest; build it beside the rest on the second core.
    QFuture<QByteArray> channels = QtConcurrent::run([this] { return buildChannels(); });
    // The channel task is running meanwhile. It reads only the seed, counts, image base and
    // coverage set above, which must not change from here on, and m_lists is written on this
    // thread alone. The first ids 1, 101 and 201 must match the offsets used in channel(), film()
    // and series().
    m_lists.insert("get_live_categories", buildCategories(1, 0));
    m_lists.insert("get_vod_categories", buildCategories(101, 1));
    m_lists.insert("get_series_categories", buildCategories(201, 2));
    m_lists.insert("get_vod_streams", buildFilms());
    m_lists.insert("get_series", buildSeries());
    // Waits for the task, which uses this object and so has to end before the constructor does.
    m_lists.insert("get_live_streams", channels.result());
    for (int i = 1; i <= m_liveCount; ++i) {
        const Channel c = channel(i);
        if (c.epgId.empty())
            continue;
        // emplace does not overwrite, so the lowest channel number becomes the source of a shared
        // guide id.
        m_guideSources.emplace(c.epgId, i);
        if (c.archiveDays > 0) {
            // A new entry starts at 0. If channels 4 and 9 share an id and keep 3 and 7 days, the
            // guide reaches back 7, enough for both.
            int &days = m_guideArchiveDays[c.epgId];
            days = std::max(days, c.archiveDays);
        }
    }
}

QByteArray GeneratedCatalogue::listAnswer(const QString &action) const {
    return m_lists.value(action);
}

// Lays the name grid out row by row, and the item builders undo the same arithmetic. Live i = 23
// gives id 24, "CA | Movies"; film i = 45 gives id 146, "DE | Documentary". Kind 0 is live, 1 is
// films and 2 is series.
QByteArray GeneratedCatalogue::buildCategories(int firstId, int kind) const {
    QByteArray out;
    JsonWriter json(out);
    json.beginArray();
    for (int i = 0; i < kCategoriesPerKind; ++i) {
        std::string name;
        if (kind == 0)
            name = str(kCountries[i / 10]) + " | " + str(kLiveThemes[i % 10]);
        else
            name = str(kLanguages[i / 20]) + " | " + str(kGenres[i % 20]) + (kind == 1 ? "" : " Series");
        json.beginObject();
        json.key("category_id").string(std::to_string(firstId + i));
        json.key("category_name").string(name);
        json.key("parent_id").number(0);
        json.endObject();
    }
    json.endArray();
    return out;
}

// Rebuilds one channel from its id, and is called again wherever a channel's data is needed
// instead of keeping them all in memory. The draws form one sequence, so a new draw in the middle
// changes the fields drawn after it. Add new ones at the end to leave existing channels as they
// are.
GeneratedCatalogue::Channel GeneratedCatalogue::channel(int streamId) const {
    DemoRandom random(m_seed, kChannelStream, static_cast<std::uint64_t>(streamId));
    Channel channel;
    channel.streamId = streamId;
    channel.categoryId = 1 + random.below(kCategoriesPerKind);
    const int country = (channel.categoryId - 1) / 10;
    const int theme = (channel.categoryId - 1) % 10;
    const bool local = random.percent(15);
    const std::string_view network = local ? kLocalNetworks[country] : pick(random, kNetworks);
    const std::string_view brand = random.pick<std::string_view>(kLiveBrands[theme]);
    channel.name =
        str(kCountries[country]) + (random.percent(80) ? ": " : " | ") + str(network) + " " + str(brand);
    // The number and the quality suffix are not part of the guide id built below, so variants of a
    // channel share one guide: "UK: Nova News 2 HD" and "UK: Nova News" both have "nova.news.uk".
    if (random.percent(30))
        channel.name += " " + std::to_string(random.between(1, 4));
    channel.name += pick(random, kQualities);
    // Local channels use the word "local" in place of their network name, which keeps accented
    // letters out of the id. A channel that fails this roll has an empty id and no guide.
    if (random.percent(m_guideCoverage)) {
        std::string epg =
            (local ? std::string("local") : str(network)) + "." + str(brand) + "." + str(kCountries[country]);
        // The cast to unsigned char is required: std::tolower is undefined for negative values,
        // which a plain char can hold.
        for (char &c : epg)
            c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        channel.epgId = epg;
    }
    // Falls within the four years before the fixed epoch, at a random second of the day.
    channel.added = kCatalogueEpoch - random.below(4 * 365) * kDay - random.below(int(kDay));
    // One channel in ten or so has an archive: 3 days for even ids, 7 for odd ones.
    if (random.percent(10))
        channel.archiveDays = streamId % 2 == 0 ? 3 : 7;
    return channel;
}

QByteArray GeneratedCatalogue::buildChannels() const {
    QByteArray out;
    // A rough size per row that saves repeated growing; a wrong guess costs only time or memory.
    out.reserve(qsizetype(m_liveCount) * 420 + 16);
    JsonWriter json(out);
    json.beginArray();
    for (int i = 0; i < m_liveCount; ++i) {
        const Channel c = channel(i + 1);
        json.beginObject();
        json.key("num").number(i + 1);
        json.key("name").string(c.name);
        json.key("stream_type").string("live");
        json.key("stream_id").number(c.streamId);
        // Every twentieth channel has no icon, so clients also meet an empty address.
        json.key("stream_icon")
            .string(c.streamId % 20 == 0 ? std::string()
                                         : m_imageBase + "/live/" + std::to_string(c.streamId) + ".png");
        // No guide is sent as null, not as an empty text.
        if (c.epgId.empty())
            json.key("epg_channel_id").null();
        else
            json.key("epg_channel_id").string(c.epgId);
        json.key("added").string(std::to_string(c.added));
        json.key("is_adult").string("0");
        json.key("category_id").string(std::to_string(c.categoryId));
        json.key("category_ids").beginArray();
        json.number(c.categoryId);
        json.endArray();
        if (c.streamId % 3 == 0)
            json.key("custom_sid").null();
        else
            json.key("custom_sid").string("");
        json.key("tv_archive").number(c.archiveDays > 0 ? 1 : 0);
        json.key("direct_source").string("");
        // Some panels send the days as text.
        if (c.archiveDays > 0 && c.streamId % 2 == 0)
            json.key("tv_archive_duration").string(std::to_string(c.archiveDays));
        else
            json.key("tv_archive_duration").number(c.archiveDays);
        json.endObject();
    }
    json.endArray();
    return out;
}

// Rebuilds one film from its stream id, for the listing, the details and the poster title alike.
// As in channel(), the order of the draws decides the result.
GeneratedCatalogue::Film GeneratedCatalogue::film(int streamId) const {
    DemoRandom random(m_seed, kFilmStream, static_cast<std::uint64_t>(streamId));
    Film film;
    film.streamId = streamId;
    film.categoryId = 101 + random.below(kCategoriesPerKind);
    // Undoes the category grid: category 146 gives 45, so language 2 and genre 5.
    const int language = (film.categoryId - 101) / 20;
    const int genre = (film.categoryId - 101) % 20;
    const std::string adjective = str(pick(random, kAdjectives));
    const std::string noun = str(pick(random, kNouns));
    switch (random.below(4)) {
    case 0:
        film.title = "The " + adjective + " " + noun;
        break;
    case 1:
        film.title = adjective + " " + noun;
        break;
    case 2:
        film.title = noun + " of " + str(pick(random, kPlaces));
        break;
    default:
        film.title = "The " + noun + ": " + adjective + " " + str(pick(random, kNouns));
        break;
    }
    // Language 0 is the untagged default; the tag becomes part of the title wherever it is shown.
    if (language != 0)
        film.title = "[" + str(kLanguages[language]) + "] " + film.title;
    film.year = random.between(1970, 2024);
    film.genre = str(kGenres[genre]);
    if (random.percent(60))
        film.genre += ", " + str(pick(random, kGenres));
    film.rating = makeRating(random);
    film.added = kCatalogueEpoch - random.below(5 * 365) * kDay - random.below(int(kDay));
    film.extension = random.percent(80) ? "mkv" : "mp4";
    film.trailer = random.percent(40) ? trailerId(random) : std::string();
    film.minutes = random.between(80, 165);
    return film;
}

QByteArray GeneratedCatalogue::buildFilms() const {
    QByteArray out;
    out.reserve(qsizetype(m_filmCount) * 520 + 16);
    JsonWriter json(out);
    json.beginArray();
    for (int i = 0; i < m_filmCount; ++i) {
        // Films and channels share one range of stream ids, with the films after the channels. For
        // a total of 1000, channels are 1 to 600 and films 601 to 800, while "num" starts at 1
        // again. vodInfo() and imageTitle() check against the same bounds.
        const Film f = film(m_liveCount + i + 1);
        json.beginObject();
        json.key("num").number(i + 1);
        json.key("name").string(f.title + " (" + std::to_string(f.year) + ")");
        json.key("title").string(f.title);
        json.key("year").string(std::to_string(f.year));
        json.key("stream_type").string("movie");
        json.key("stream_id").number(f.streamId);
        json.key("stream_icon").string(m_imageBase + "/movie/" + std::to_string(f.streamId) + ".jpg");
        writeRating(json, f.rating);
        json.key("added").string(std::to_string(f.added));
        json.key("is_adult").string("0");
        json.key("category_id").string(std::to_string(f.categoryId));
        json.key("category_ids").beginArray();
        json.number(f.categoryId);
        json.endArray();
        json.key("container_extension").string(f.extension);
        if (f.streamId % 2 == 0)
            json.key("custom_sid").null();
        else
            json.key("custom_sid").string("");
        json.key("direct_source").string("");
        json.key("genre").string(f.genre);
        json.key("youtube_trailer").string(f.trailer);
        json.endObject();
    }
    json.endArray();
    return out;
}

// Rebuilds one series from its id. Series count from 1 in a range of their own, so the same number
// can also be a channel; the separate random kind keeps the two unrelated.
GeneratedCatalogue::Series GeneratedCatalogue::series(int seriesId) const {
    DemoRandom random(m_seed, kSeriesStream, static_cast<std::uint64_t>(seriesId));
    Series s;
    s.seriesId = seriesId;
    s.categoryId = 201 + random.below(kCategoriesPerKind);
    const int language = (s.categoryId - 201) / 20;
    const int genre = (s.categoryId - 201) % 20;
    // Drawn once and kept, so that the plot names the same place as the title.
    const std::string place = str(pick(random, kPlaces));
    switch (random.below(4)) {
    case 0:
        s.title = "The " + str(pick(random, kNouns)) + "s of " + place;
        break;
    case 1:
        s.title = str(pick(random, kAdjectives)) + " " + place;
        break;
    case 2:
        s.title = place + " " + str(pick(random, kNouns));
        break;
    default:
        s.title = "The " + str(pick(random, kAdjectives)) + " " + str(pick(random, kNouns));
        break;
    }
    if (language != 0)
        s.title = "[" + str(kLanguages[language]) + "] " + s.title;
    s.year = random.between(1995, 2024);
    // Drawn even when no second genre follows, so the separator choice does not shift the later
    // draws.
    const bool slashes = random.percent(50); // old panels: "Drama / Crime", newer: "Drama, Crime"
    s.genre = str(kGenres[genre]);
    if (random.percent(60))
        s.genre += (slashes ? " / " : ", ") + str(pick(random, kGenres));
    s.plot = s.title + " follows " + str(pick(random, kHeroes)) + " in " + place + " as " +
             str(pick(random, kTroubles)) + ". " + str(pick(random, kTones)) + ", it is a story about " +
             str(pick(random, kNouns)) + " and " + str(pick(random, kNouns)) + ".";
    const int castSize = random.between(3, 5);
    for (int i = 0; i < castSize; ++i)
        s.cast += (i ? ", " : "") + personName(random);
    s.director = random.percent(50) ? personName(random) : std::string();
    s.rating = makeRating(random);
    s.added = kCatalogueEpoch - random.below(6 * 365) * kDay;
    // Adds up to 300 days to the added time, so a change is not dated before the series was added.
    // It may fall after the catalogue epoch.
    s.lastModified = s.added + random.below(300) * kDay + random.below(int(kDay));
    const int backdrop = random.below(100);
    // The shares are 60, 15, 15 and 10 percent for a filled list, an empty list, null and an empty
    // text.
    s.backdropForm = backdrop < 60 ? 0 : backdrop < 75 ? 1 : backdrop < 90 ? 2 : 3;
    s.trailer = random.percent(40) ? trailerId(random) : std::string();
    s.runTime = random.between(20, 60);
    return s;
}

namespace {
// Writes the fields that the listing row and the details have in common, so the two answers agree.
// The caller opens and closes the object.
void writeSeriesFields(JsonWriter &json, const GeneratedCatalogue::Series &s, const std::string &imageBase) {
    const std::string cover = imageBase + "/series/" + std::to_string(s.seriesId) + ".jpg";
    json.key("name").string(s.title + " (" + std::to_string(s.year) + ")");
    json.key("title").string(s.title);
    json.key("year").string(std::to_string(s.year));
    json.key("cover").string(cover);
    json.key("plot").string(s.plot);
    json.key("cast").string(s.cast);
    json.key("director").string(s.director);
    json.key("genre").string(s.genre);
    // Derived from the id without a draw. The day stops at 28, so it exists in every month: series
    // 30 gets month 7 and day 3.
    const std::string released = date(s.year, 1 + s.seriesId % 12, 1 + s.seriesId % 28);
    json.key("release_date").string(released);
    json.key("releaseDate").string(released);
    json.key("last_modified").string(std::to_string(s.lastModified));
    writeRating(json, s.rating);
    switch (s.backdropForm) {
    case 0:
        json.key("backdrop_path").beginArray();
        json.string(imageBase + "/series-backdrop/" + std::to_string(s.seriesId) + ".jpg");
        json.endArray();
        break;
    case 1:
        json.key("backdrop_path").beginArray();
        json.endArray();
        break;
    case 2:
        json.key("backdrop_path").null();
        break;
    default:
        json.key("backdrop_path").string("");
        break;
    }
    json.key("youtube_trailer").string(s.trailer);
    // The run time is text for even ids and a number for odd ones, so a client has to read both.
    if (s.seriesId % 2 == 0)
        json.key("episode_run_time").string(std::to_string(s.runTime));
    else
        json.key("episode_run_time").number(s.runTime);
    json.key("category_id").string(std::to_string(s.categoryId));
    json.key("category_ids").beginArray();
    json.number(s.categoryId);
    json.endArray();
}
} // namespace

QByteArray GeneratedCatalogue::buildSeries() const {
    QByteArray out;
    out.reserve(qsizetype(m_seriesCount) * 1100 + 16);
    JsonWriter json(out);
    json.beginArray();
    for (int i = 0; i < m_seriesCount; ++i) {
        const Series s = series(i + 1);
        json.beginObject();
        // These three keys appear only in the listing; seriesInfoObject() writes the row without
        // them.
        json.key("num").number(i + 1);
        json.key("stream_type").null();
        json.key("series_id").number(s.seriesId);
        writeSeriesFields(json, s, m_imageBase);
        json.endObject();
    }
    json.endArray();
    return out;
}

QByteArray GeneratedCatalogue::seriesInfoObject(const Series &s) const {
    QByteArray out;
    JsonWriter json(out);
    json.beginObject();
    writeSeriesFields(json, s, m_imageBase);
    json.endObject();
    return out;
}

QByteArray GeneratedCatalogue::seriesInfo(const QString &seriesId) const {
    bool ok = false;
    // Text that is not a number, and ids outside 1 to the series count, get the unknown answer.
    // Past this check series() is called only for ids that the listing holds.
    const int id = seriesId.trimmed().toInt(&ok);
    if (!ok || id < 1 || id > m_seriesCount)
        return SeriesDetailsMaker::unknownSeries();
    const Series s = series(id);
    // The title goes in without the year, which is passed separately.
    const SeriesDetailsMaker::Sketch sketch{id, s.title, s.year, s.added};
    return SeriesDetailsMaker::make(m_seed, sketch, seriesInfoObject(s), m_imageBase);
}

QByteArray GeneratedCatalogue::vodInfo(const QString &vodId) const {
    bool ok = false;
    const int id = vodId.trimmed().toInt(&ok);
    if (!ok || id <= m_liveCount || id > m_liveCount + m_filmCount)
        return R"({"info":[]})"; // what panels answer for a film they do not know
    const Film f = film(id);
    // Uses a random kind of its own. With the film kind it would replay the numbers film() has
    // already used, and the extra details would follow from the title and category draws.
    DemoRandom random(m_seed, kFilmStream + 100, static_cast<std::uint64_t>(id));
    const std::string poster = m_imageBase + "/movie/" + std::to_string(id) + ".jpg";
    const std::string released = date(f.year, random.between(1, 12), random.between(1, 28));
    // Adds 0 to 59 seconds to the listed minutes. 95 minutes and 42 seconds are 5742, which prints
    // as 01:35:42.
    const int seconds = f.minutes * 60 + random.below(60);
    char duration[48];
    std::snprintf(duration, sizeof duration, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    std::string cast;
    for (int i = 0, n = random.between(3, 6); i < n; ++i)
        cast += (i ? ", " : "") + personName(random);
    const std::string plot =
        f.title + " follows " + str(pick(random, kHeroes)) + " as " + str(pick(random, kTroubles)) + ".";

    QByteArray out;
    JsonWriter json(out);
    json.beginObject();
    json.key("info").beginObject();
    json.key("tmdb_id").number(100000 + id);
    json.key("name").string(f.title);
    json.key("o_name").string(f.title);
    json.key("cover_big").string(poster);
    json.key("movie_image").string(poster);
    json.key("release_date").string(released);
    json.key("releasedate").string(released);
    json.key("episode_run_time").number(f.minutes);
    json.key("youtube_trailer").string(f.trailer);
    json.key("director").string(personName(random));
    json.key("actors").string(cast);
    json.key("cast").string(cast);
    json.key("description").string(plot);
    json.key("plot").string(plot);
    json.key("age").string("");
    json.key("country").string(str(pick(random, kCountries)));
    json.key("genre").string(f.genre);
    json.key("backdrop_path").beginArray();
    json.string(m_imageBase + "/movie-backdrop/" + std::to_string(id) + ".jpg");
    json.endArray();
    json.key("duration_secs").number(seconds);
    json.key("duration").string(std::string_view(duration));
    json.key("bitrate").number(random.between(900, 6000));
    // A number here whatever form the listing uses; an unrated film gives 0.
    json.key("rating").real(f.rating.score);
    json.key("subtitles").beginArray();
    json.string("English");
    json.endArray();
    json.endObject();
    // Repeats the listing's values from the same film object, so both answers carry the same name,
    // category and extension.
    json.key("movie_data").beginObject();
    json.key("stream_id").number(id);
    json.key("name").string(f.title + " (" + std::to_string(f.year) + ")");
    json.key("title").string(f.title);
    json.key("year").string(std::to_string(f.year));
    json.key("added").string(std::to_string(f.added));
    json.key("category_id").string(std::to_string(f.categoryId));
    json.key("category_ids").beginArray();
    json.number(f.categoryId);
    json.endArray();
    json.key("container_extension").string(f.extension);
    json.key("custom_sid").string("");
    json.key("direct_source").string("");
    json.endObject();
    json.endObject();
    return out;
}

// Finds the text for a poster from its kind and id. The ranges are checked on the 64-bit id before
// it is narrowed to int, so a huge id cannot wrap round to a valid one.
QString GeneratedCatalogue::imageTitle(const QString &kind, qint64 id) const {
    const auto text = [](const std::string &s) { return QString::fromStdString(s); };
    if (kind == QLatin1String("live") && id >= 1 && id <= m_liveCount)
        return text(channel(int(id)).name);
    if ((kind == QLatin1String("movie") || kind == QLatin1String("movie-backdrop")) && id > m_liveCount &&
        id <= m_liveCount + m_filmCount)
        return text(film(int(id)).title);
    if ((kind == QLatin1String("series") || kind == QLatin1String("series-backdrop")) && id >= 1 &&
        id <= m_seriesCount)
        return text(series(int(id)).title);
    // A season id is the series id times ten plus the season: 123 is season 3 of series 12.
    if (kind == QLatin1String("season") && id / 10 >= 1 && id / 10 <= m_seriesCount)
        return text(series(int(id / 10)).title) + QStringLiteral("\nSeason %1").arg(id % 10);
    // Each series owns a block of episode ids, so the division gives back the series number. Ids
    // below the first used block come out under 1 and fail the range check.
    const qint64 episodeOf =
        (id - SeriesDetailsMaker::kEpisodeIdBase) / SeriesDetailsMaker::kEpisodesPerSeries;
    if (kind == QLatin1String("episode") && episodeOf >= 1 && episodeOf <= m_seriesCount)
        return text(series(int(episodeOf)).title);
    // Unknown kinds and ids still get a readable text, such as "live 9999".
    return kind + QLatin1Char(' ') + QString::number(id);
}

// Returns 0 when no channel carries the id; channel ids start at 1, so 0 is free for this.
// Channels without a guide id are not in the map and also end here.
int GeneratedCatalogue::guideSource(const std::string &epgId) const {
    const auto found = m_guideSources.find(epgId);
    return found == m_guideSources.end() ? 0 : found->second;
}

// Walks the source channel's programmes in time order and hands each one to take, which returns
// false to stop early. Both guide outputs use it, so for the same day they show the same titles,
// times and slot numbers.
void GeneratedCatalogue::forEachProgramme(int sourceId, qint64 now,
                                          const std::function<bool(const Programme &)> &take) const {
    // Programmes of 30 to 120 minutes named after the channel's theme; the same channel and slot always
    // give the same programme. Archive channels reach back over their window, the others only to
    // yesterday, so a large catalogue's guide does not grow by a week for every channel.
    static const char *const shows[] = {"Morning Edition", "Headlines",   "Matchday",   "Feature Film",
                                        "Cartoon Time",    "Top Hits",    "Wild World", "Late Show",
                                        "Kitchen Stories", "Local Report"};
    const Channel c = channel(sourceId);
    const int theme = (c.categoryId - 1) % 10;
    const auto archive = m_guideArchiveDays.find(c.epgId);
    const int back = archive == m_guideArchiveDays.end() ? 1 : std::max(1, archive->second);
    // Starts at a UTC midnight: on day 20100 with a 7-day archive that is the start of day 20093.
    // The end below counts from yesterday's midnight, so a longer archive does not move it.
    const std::int64_t from = (now / kDay - back) * kDay;
    const std::int64_t to = (now / kDay - 1) * kDay + m_guideDays * kDay;
    Programme p;
    p.category = std::string(kLiveThemes[size_t(theme)]);
    p.start = from;
    // Slots count from the window's first midnight, so a slot number stands for the same time only
    // within one UTC day. The last programme may run past the end, since only its start is
    // checked.
    for (int n = 0; p.start < to; ++n) {
        // Leaves each channel 1000 slot numbers before its sequences would meet the next
        // channel's. At the shortest length of 30 minutes that is more than 20 days of guide.
        DemoRandom random(m_seed, kGuideStream,
                          static_cast<std::uint64_t>(sourceId) * 1000 + std::uint64_t(n));
        // One to four half hours, in seconds.
        p.stop = p.start + 1800 * (1 + random.below(4));
        p.number = n;
        const std::string part = std::to_string(n % 20 + 1);
        p.title = std::string(shows[theme]) + " " + part;
        p.description = std::string(shows[theme]) + " on " + c.name + ", part " + part + ".";
        if (!take(p))
            return;
        // The next programme starts where this one stops, which leaves no gaps or overlaps.
        p.start = p.stop;
    }
}

void GeneratedCatalogue::writeXmltv(qint64 now, const GuideSink &write) const {
    // XMLTV time with its offset, for example "20250101000000 +0000".
    const auto time = [](std::int64_t seconds) {
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
                   .toString(QStringLiteral("yyyyMMddHHmmss"))
                   .toUtf8() +
               " +0000";
    };
    // The ampersand has to be replaced first; otherwise the "&" of a fresh "&lt;" would be escaped
    // again.
    const auto escaped = [](const std::string &text) {
        return QByteArray::fromStdString(text)
            .replace('&', "&amp;")
            .replace('<', "&lt;")
            .replace('>', "&gt;");
    };
    // Each guide id once, with the programmes of the first channel that carries it.
    QByteArray out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"orvina-demo-provider\">\n";
    // Channels get a pass of their own because XMLTV lists all of them before the first programme.
    for (int i = 1; i <= m_liveCount; ++i) {
        const Channel c = channel(i);
        if (!c.epgId.empty() && guideSource(c.epgId) == i)
            out += "  <channel id=\"" + escaped(c.epgId) + "\"><display-name>" + escaped(c.name) +
                   "</display-name></channel>\n";
    }
    for (int i = 1; i <= m_liveCount; ++i) {
        const Channel c = channel(i);
        if (c.epgId.empty() || guideSource(c.epgId) != i)
            continue;
        const QByteArray channelId = escaped(c.epgId);
        forEachProgramme(i, now, [&](const Programme &p) {
            out += "  <programme start=\"" + time(p.start) + "\" stop=\"" + time(p.stop) + "\" channel=\"" +
                   channelId + "\">\n    <title lang=\"en\">" + escaped(p.title) +
                   "</title>\n    <desc lang=\"en\">" + escaped(p.description) +
                   "</desc>\n    <category lang=\"en\">" + escaped(p.category) +
                   "</category>\n  </programme>\n";
            // Hands the text on in pieces of about 1 MiB, so the whole guide of a large catalogue
            // is not held in memory at once.
            if (out.size() > (1 << 20)) {
                write(out);
                out.clear();
            }
            // Keeps going to the end of the window; the full guide has no limit on entries.
            return true;
        });
    }
    // The closing tag goes out with whatever is left in the buffer, so the sink is called at least
    // once, even for an empty catalogue.
    out += "</tv>\n";
    write(out);
}

// -1 stands for an id that is no live channel, 0 for a channel without an archive.
int GeneratedCatalogue::archiveDays(qint64 streamId) const {
    return streamId >= 1 && streamId <= m_liveCount ? channel(int(streamId)).archiveDays : -1;
}

QByteArray GeneratedCatalogue::shortEpg(const QString &streamId, int limit, qint64 now) const {
    bool ok = false;
    const int id = streamId.trimmed().toInt(&ok);
    // Goes from the requested channel to the one that supplies its guide id, so channels sharing
    // an id get the same programmes here as in the XMLTV guide. A bad id or a channel without a
    // guide gives 0 and an empty listing.
    const int source = ok && id >= 1 && id <= m_liveCount ? guideSource(channel(id).epgId) : 0;
    const auto dateText = [](std::int64_t seconds) {
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            .toStdString();
    };
    const auto base64 = [](const std::string &text) {
        return QByteArray::fromStdString(text).toBase64().toStdString();
    };
    // The shape of a current panel's answer: texts in base64, times as UTC texts and epoch texts.
    QByteArray out;
    JsonWriter json(out);
    json.beginObject();
    json.key("epg_listings").beginArray();
    int taken = 0;
    if (source != 0) {
        const std::string epgId = channel(source).epgId;
        forEachProgramme(source, now, [&](const Programme &p) {
            // Skips what has already ended, so the first entry is the programme now running.
            if (p.stop <= now)
                return true;
            json.beginObject();
            // Made from source and slot: channel 12, slot 7 gives 1200007.
            json.key("id").string(std::to_string(std::int64_t(source) * 100000 + p.number));
            json.key("epg_id").string(std::to_string(source));
            json.key("title").string(base64(p.title));
            json.key("lang").string("en");
            json.key("start").string(dateText(p.start));
            // In this shape "end" is an epoch text, while "start" and "stop" are date texts.
            json.key("end").string(std::to_string(p.stop));
            json.key("description").string(base64(p.description));
            json.key("channel_id").string(epgId);
            json.key("start_timestamp").string(std::to_string(p.start));
            json.key("stop_timestamp").string(std::to_string(p.stop));
            json.key("stop").string(dateText(p.stop));
            json.endObject();
            // Counts after writing: with a limit of 4 the fourth entry returns false and ends the
            // walk.
            return ++taken < limit;
        });
    }
    json.endArray();
    json.endObject();
    return out;
}
