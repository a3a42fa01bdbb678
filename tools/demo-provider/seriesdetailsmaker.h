#pragma once

#include <QByteArray>
#include <cstdint>
#include <string>

// Builds a get_series_info answer: the given "info" object plus generated seasons and episodes.
// Shape rules taken from real panels, chosen by series identifier so tests can aim at them:
//   id % 10 == 7  "seasons" is an empty array although episodes exist
//   id % 10 == 3  episodes carry no "season" key; only the "episodes" key names their season
//   id % 7 == 0   a season 0 ("Specials") comes first
//   even ids send episode_num and seasons[].id as text, odd ids as numbers
class SeriesDetailsMaker {
public:
    struct Sketch {
        std::int64_t seriesId = 0;
        std::string name;
        int firstYear = 2015;
        std::int64_t added = 0; // epoch seconds of the first episode
    };

    // Episode identifiers are kEpisodeIdBase + seriesId * kEpisodesPerSeries + ordinal.
    static constexpr std::int64_t kEpisodeIdBase = 10'000'000;
    static constexpr std::int64_t kEpisodesPerSeries = 64;

    static QByteArray make(std::uint64_t seed, const Sketch &sketch, const QByteArray &infoJson,
                           const std::string &imageBase);
    static QByteArray unknownSeries();
};
