/*
 * Holds the fixed words from which channel names, film and series titles, cast names and plots are
 * put together. It is data alone: the generator picks entries by a seeded draw or indexes them
 * straight from a category number. Order and length are therefore part of the output. Swapping two
 * words, or adding one, changes what a given seed produces, because a draw is reduced modulo the
 * length of its list.
 */
#pragma once

#include <array>
#include <string_view>

// Word stock for the generated catalogue. Category grids: live 10 countries x 10 themes, films and
// series 5 languages x 20 genres, so each kind has exactly 100 categories.
namespace demowords {
using namespace std::string_view_literals;

// Indexed by country number, 0 to 9, taken from the tens of the zero-based live category. The
// array length is deduced from the entries, so dropping one still compiles and then reads past the
// end. The local networks below run parallel to this list: entry 3 pairs "DE" with "Bühne".
inline constexpr std::array kCountries{"US"sv, "UK"sv, "CA"sv, "DE"sv, "FR"sv,
                                       "ES"sv, "IT"sv, "NL"sv, "PT"sv, "TR"sv};
// A local network name per country, with the accents real lists carry.
inline constexpr std::array kLocalNetworks{"Liberty"sv, "Albion"sv,  "Maple"sv,  "Bühne"sv, "Télé Lumière"sv,
                                           "Señal"sv,   "Stivale"sv, "Polder"sv, "Ação"sv,  "Şimşek"sv};
// The theme number is the units digit of the zero-based live category. It also selects the brand
// row below and the show name in the guide, so all three must keep the same order.
inline constexpr std::array kLiveThemes{"General"sv,   "News"sv,    "Sports"sv,      "Movies"sv,
                                        "Kids"sv,      "Music"sv,   "Documentary"sv, "Entertainment"sv,
                                        "Lifestyle"sv, "Regional"sv};
// One row per theme, in the order of the themes above: row 2 is sports, so a sports category draws
// only sports brands.
inline constexpr std::array<std::array<std::string_view, 8>, 10> kLiveBrands{{
    {"One"sv, "Prime"sv, "First"sv, "Central"sv, "Channel"sv, "Plus"sv, "Max"sv, "Metro"sv},
    {"News"sv, "24"sv, "Info"sv, "Headlines"sv, "Report"sv, "World News"sv, "Business"sv, "Politics"sv},
    {"Sport"sv, "Sports Arena"sv, "Goal"sv, "Racing"sv, "Fight Night"sv, "Golf"sv, "Tennis"sv, "Extreme"sv},
    {"Cinema"sv, "Movies"sv, "Film Classics"sv, "Action"sv, "Premiere"sv, "Cine Max"sv, "Blockbuster"sv,
     "Thriller"sv},
    {"Kids"sv, "Cartoons"sv, "Junior"sv, "Toons"sv, "Family"sv, "Little Ones"sv, "Play"sv, "Adventure"sv},
    {"Hits"sv, "Music"sv, "Rock"sv, "Classics"sv, "Dance"sv, "Jazz"sv, "Country"sv, "Urban"sv},
    {"Discovery"sv, "History"sv, "Nature"sv, "Science"sv, "Wild"sv, "Planet"sv, "Explorer"sv, "Docs"sv},
    {"Comedy"sv, "Drama"sv, "Reality"sv, "Showcase"sv, "Entertainment"sv, "Gold"sv, "Life"sv, "Vibe"sv},
    {"Food"sv, "Travel"sv, "Home"sv, "Style"sv, "Garden"sv, "Fashion"sv, "Health"sv, "Auto"sv},
    {"Local"sv, "Regional"sv, "City"sv, "Coast"sv, "Valley"sv, "North"sv, "South"sv, "Capital"sv},
}};
// Used for channels that are not local. These words go into guide ids, so plain ASCII keeps the
// ids ASCII too.
inline constexpr std::array kNetworks{"Sky"sv,   "Star"sv,  "Nova"sv, "Zenith"sv, "Atlas"sv, "Orbit"sv,
                                      "Pulse"sv, "Vista"sv, "Apex"sv, "Lumen"sv,  "Terra"sv, "Aurora"sv};
// Appended to a channel name as they stand, hence the leading space in each. The empty entry
// leaves the name without a suffix.
inline constexpr std::array kQualities{""sv, " HD"sv, " FHD"sv, " 4K"sv, " SD"sv, " HEVC"sv};

// Entry 0 is the language whose titles carry no "[..]" tag; the others are tagged.
inline constexpr std::array kLanguages{"EN"sv, "ES"sv, "DE"sv, "FR"sv, "IT"sv};
// Must stay at 20 entries: categories are split with / 20 and % 20.
inline constexpr std::array kGenres{
    "Action"sv,          "Adventure"sv, "Animation"sv, "Comedy"sv,  "Crime"sv, "Documentary"sv, "Drama"sv,
    "Family"sv,          "Fantasy"sv,   "History"sv,   "Horror"sv,  "Music"sv, "Mystery"sv,     "Romance"sv,
    "Science Fiction"sv, "Thriller"sv,  "War"sv,       "Western"sv, "Sport"sv, "Reality"sv};

inline constexpr std::array kAdjectives{"Silent"sv,   "Last"sv,    "Broken"sv,   "Hidden"sv,   "Golden"sv,
                                        "Crimson"sv,  "Frozen"sv,  "Distant"sv,  "Electric"sv, "Forgotten"sv,
                                        "Midnight"sv, "Burning"sv, "Endless"sv,  "Savage"sv,   "Quiet"sv,
                                        "Lost"sv,     "Wild"sv,    "Northern"sv, "Bright"sv,   "Final"sv};
inline constexpr std::array kNouns{"Horizon"sv,  "River"sv,  "Empire"sv,  "Signal"sv,   "Garden"sv,
                                   "Protocol"sv, "Harbor"sv, "Kingdom"sv, "Frontier"sv, "Memory"sv,
                                   "Witness"sv,  "Storm"sv,  "Code"sv,    "Island"sv,   "Passage"sv,
                                   "Promise"sv,  "Shadow"sv, "Voyage"sv,  "Orchard"sv,  "Circuit"sv};
inline constexpr std::array kPlaces{"Riverside"sv,   "Port Elena"sv, "Blackwater"sv, "Cedar Falls"sv,
                                    "Kingsbridge"sv, "Marlow Bay"sv, "Ashford"sv,    "Dunmore"sv};

inline constexpr std::array kFirstNames{
    "Elena"sv, "Marcus"sv, "Sofia"sv, "Daniel"sv, "Amara"sv, "Lucas"sv,  "Hannah"sv, "Mateo"sv, "Yuki"sv,
    "Omar"sv,  "Claire"sv, "Jonas"sv, "Priya"sv,  "Liam"sv,  "Isabel"sv, "Noah"sv,   "Chloé"sv, "Tomás"sv};
inline constexpr std::array kLastNames{"Parker"sv, "Reyes"sv,  "Okafor"sv, "Lindqvist"sv, "Moreau"sv,
                                       "Rossi"sv,  "Tanaka"sv, "Novak"sv,  "Haddad"sv,    "Fischer"sv,
                                       "Walsh"sv,  "Costa"sv,  "Müller"sv, "Ibáñez"sv,    "Brennan"sv};

// Written to follow "follows" in the middle of a plot sentence, so they start in lower case.
inline constexpr std::array kHeroes{
    "a retired detective"sv, "two estranged sisters"sv,    "a young engineer"sv,      "a disgraced surgeon"sv,
    "a small-town mayor"sv,  "an undercover journalist"sv, "a family of fishermen"sv, "a rookie paramedic"sv};
inline constexpr std::array kTroubles{
    "a storm cuts the town off from the world"sv,  "an old debt finally comes due"sv,
    "a signal from the past changes everything"sv, "a stranger arrives with a forged letter"sv,
    "the factory that feeds the valley closes"sv,  "a missing painting resurfaces at an auction"sv};
// These open a sentence and are followed by a comma, hence the capital.
inline constexpr std::array kTones{"Warm and funny"sv, "Tense and atmospheric"sv, "Sharp and fast"sv,
                                   "Quietly moving"sv, "Dark but hopeful"sv};
} // namespace demowords
