// orvina-bench category: one category page of 20,000 films: the page load (store read, items made,
// genres extracted), each sort, in-category search keystrokes and genre chips, beside the bare store
// read of the same category as the floor.
// orvina-bench search: the catalogue search over 100,000 films: the store's answer for frequent, rare,
// unmatched, one-letter and non-Latin texts, and keystroke to results (the grid's model filled)
// while typing words through the search controller.
//
//     orvina-bench category [--films 20000] [--rounds 7]
//     orvina-bench search [--films 100000] [--rounds 21]
#include "benchcommand.h"
#include "benchtiming.h"
#include "browse/categorydetailcontroller.h"
#include "browse/contentservice.h"
#include "browse/genretext.h"
#include "browse/searchcontroller.h"
#include "core/appstate.h"
#include "store/appdatabase.h"
#include "xtream/iptvrepository.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
using namespace benchtiming;

// One id shared by the generated films, the current playlist and the repository. The store calls
// below look films up by it, so these places must agree.
const QString kBrowsePlaylist = QStringLiteral("bench");

// The search texts further down depend on this list: "Night", "Istanbul", "Çocuk", "Mañana",
// "Gölge" and "Дом" all occur here. Removing one would turn a search meant to find many films into
// one that finds none.
const QStringList kWords = {"The",    "Last",   "Night", "of",     "Love",   "Dark",     "City",    "Return",
                            "Secret", "Island", "King",  "Man",    "Woman",  "Story",    "Red",     "Blue",
                            "Storm",  "Fire",   "Ice",   "Dream",  "Lost",   "World",    "Between", "Hearts",
                            "Summer", "Winter", "House", "River",  "Shadow", "Istanbul", "Çocuk",   "Kalp",
                            "Sokak",  "Yıldız", "Ángel", "Mañana", "Paris",  "Deep",     "Gölge",   "Дом"};
// "Drama" and "drama" both appear, and one name is not Latin, so genre extraction meets differing
// case and script as well as plain names.
const QStringList kGenres = {"Action", "Drama", "Thriller", "Comedy", "Horror", "Sci-Fi", "Romance",
                             "War",    "drama", "Crime",    "Family", "دراما",  "Western"};

// Builds the same films in each run because the generator has a fixed seed. Adding, removing or
// moving a random draw shifts the values that follow it, so timings from before and after such a
// change are over different data.
QList<VodStream> makeFilms(int count, int categories) {
    QRandomGenerator rng(42);
    QList<VodStream> films;
    films.reserve(count);
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'600'000'000);
    for (int i = 0; i < count; ++i) {
        VodStream f;
        f.streamId = QString::number(100000 + i);
        QStringList name;
        // The upper bound is exclusive, so a name gets two to five words. The count is drawn once,
        // when the loop starts.
        for (int w = int(rng.bounded(2, 6)); w > 0; --w)
            name << kWords.at(int(rng.bounded(qsizetype(kWords.size()))));
        // A rare word in about one film of 5,000, for the rare-match search.
        f.name = name.join(' ') + (i % 5000 == 17 ? QStringLiteral(" Zanzibar") : QString()) +
                 QStringLiteral(" (%1)").arg(1950 + rng.bounded(75));
        f.streamIcon = QStringLiteral("http://img.example.com/%1.jpg").arg(i);
        // Deals the films out in turn. With 2 categories, the even-numbered films go to "0" and
        // the odd ones to "1", so 40,000 films give exactly 20,000 in each.
        f.categoryId = QString::number(i % categories);
        // Every seventh film has a decimal comma in its rating, so sorting by rating also meets
        // text that is not in the usual number format.
        f.rating = i % 7 == 0 ? QStringLiteral("7,5") : QString::number(rng.bounded(10.0), 'f', 1);
        f.containerExtension = QStringLiteral("mkv");
        f.playlistId = kBrowsePlaylist;
        f.createdAt = start.addSecs(rng.bounded(100'000'000));
        // The two draws are independent, so a film can name the same genre twice, as in "War,
        // War".
        f.genre = kGenres.at(int(rng.bounded(qsizetype(kGenres.size())))) + QStringLiteral(", ") +
                  kGenres.at(int(rng.bounded(qsizetype(kGenres.size()))));
        films << f;
    }
    return films;
}

void openPlaylist() {
    AppState::instance().setCurrentPlaylist(Playlist{kBrowsePlaylist, "Bench", PlaylistType::xtream,
                                                     QString("http://h:1"), QString("u"), QString("p"),
                                                     QDateTime::currentDateTime()});
}

// Returns 0 when the goals are met and 1 otherwise, so a script can check the exit status.
int runCategoryBench(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOption({"films", "Films in the category.", "n", "20000"});
    parser.addOption({"rounds", "Timed rounds.", "n", "7"});
    // QCommandLineParser takes the first entry as the program name, so the command's name is put
    // in front. Without it the first real argument would be skipped.
    parser.process(QStringList{"category"} + arguments);
    const int films = std::max(1, parser.value("films").toInt());
    // Text that is not a number parses as 0 and is raised to 1. At least one round is also what
    // keeps the sample lists non-empty for the max_element calls below.
    const int rounds = std::max(1, parser.value("rounds").toInt());

    openPlaylist();
    QTemporaryDir dir;
    AppDatabase db(dir.filePath("category.sqlite"));
    // The category under test plus as many films in other categories around it.
    db.catalogue().insertVodStreams(makeFilms(films * 2, 2)).waitForFinished();
    auto repository =
        std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, kBrowsePlaylist, &db);
    // Id "0" selects the even-numbered half of the generated films.
    const CategoryViewModel category{Category{"0", "Bench", 0, kBrowsePlaylist, CategoryType::vod, {}, {}},
                                     {}};

    std::vector<double> floor, load;
    std::unique_ptr<CategoryDetailController> page;
    for (int r = 0; r < rounds; ++r) {
        // The floor is timed right before the load in the same round, so both see much the same
        // state of the machine and of the store's caches.
        floor.push_back(msOf([&] {
            db.catalogue().getVodStreamsByCategoryAndPlaylistId("0", kBrowsePlaylist).waitForFinished();
        }));
        page.reset(); // the previous page's teardown is not part of a load
        load.push_back(msOf([&] {
            // The callback holds its own shared pointer to the repository, so the repository lives
            // as long as the page can still ask for content.
            page = std::make_unique<CategoryDetailController>(category, [repository](CategoryViewModel c) {
                return ContentService::fetchContentByCategory(std::move(c), repository);
            });
            // The answer arrives through the event loop, so the timing has to include running it.
            // Timing the constructor alone would leave out the wait for the store.
            waitUntil([&] { return !page->isLoading(); });
        }));
    }
    // The parts of a load, one by one.
    std::vector<double> made, genres;
    const QList<VodStream> stored =
        db.catalogue().getVodStreamsByCategoryAndPlaylistId("0", kBrowsePlaylist).result();
    for (int r = 0; r < rounds; ++r) {
        QList<ContentItem> items;
        // The items made here are the input of the genre timing on the next line, so the two steps
        // must stay in this order.
        made.push_back(msOf([&] { items = ContentService::filmItems(stored); }));
        genres.push_back(msOf([&] { GenreText::extractGenres(items); }));
    }
    std::printf("category of %d films, %d genres (median of %d rounds)\n", int(page->allItems().size()),
                int(page->genres().size()), rounds);
    std::printf("  store read alone (floor)   %8.2f ms\n", median(floor));
    std::printf("  items made                 %8.2f ms\n", median(made));
    std::printf("  genres extracted           %8.2f ms\n", median(genres));
    const double loadMs = median(load);
    std::printf("  page load                  %8.2f ms   goal < 150\n", loadMs);

    double worstSort = 0;
    // The page of the last load round is still alive and is reused from here on, for the sorts,
    // the search and the chips.
    for (const QString option : {"ascending", "descending", "release_date", "rating"}) {
        // The first sort by a key also makes the keys; later ones reuse them.
        page->sortItems("ascending" == option ? "descending" : "ascending"); // start from another order
        const double first = msOf([&] { page->sortItems(option); });
        std::vector<double> times;
        for (int r = 0; r < rounds; ++r) {
            // Moves the list out of the wanted order again, untimed. Otherwise later rounds would
            // sort a list that is already sorted.
            page->sortItems("ascending" == option ? "descending" : "ascending");
            times.push_back(msOf([&] { page->sortItems(option); }));
        }
        // The first sort counts towards the goal as well as the median: 25 ms first and 12 ms
        // median enter as 25.
        worstSort = std::max({worstSort, first, median(times)});
        std::printf("  sort %-13s         %8.2f ms first, %.2f ms median   goal < 30\n", qPrintable(option),
                    first, median(times));
    }

    std::vector<double> keystrokes;
    page->startSearch();
    for (int r = 0; r < rounds; ++r) {
        QString typed;
        // Each step searches for a longer prefix, "n", "ni", "nig" and so on. The nine characters
        // over 7 rounds give 63 samples.
        for (const QChar c : QStringLiteral("night sto")) {
            typed += c;
            keystrokes.push_back(msOf([&] { page->searchContent(typed); }));
        }
    }
    page->stopSearch();
    const double worstKey = *std::max_element(keystrokes.begin(), keystrokes.end());
    std::printf("  search keystroke           %8.2f ms median, %.2f ms worst   goal < 10\n",
                median(keystrokes), worstKey);

    std::vector<double> chips;
    for (int r = 0; r < rounds; ++r) {
        for (const QString &genre : page->genres())
            chips.push_back(msOf([&] { page->filterByGenre(genre); }));
        // One more sample per round with an empty name, so a page with 12 genres gives 13 samples
        // a round.
        chips.push_back(msOf([&] { page->filterByGenre(QString()); }));
    }
    const double worstChip = *std::max_element(chips.begin(), chips.end());
    std::printf("  genre chip                 %8.2f ms median, %.2f ms worst   goal < 10\n", median(chips),
                worstChip);
    // Sorts and keystrokes are judged by their worst figure, but the chips by their median. The
    // worst chip is printed only.
    const bool met = loadMs < 150 && worstSort < 30 && worstKey < 10 && median(chips) < 10;
    std::printf("goals %s\n", met ? "met" : "NOT met");
    return met ? 0 : 1;
}

int runSearchBench(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.addOption({"films", "Films in the catalogue.", "n", "100000"});
    parser.addOption({"rounds", "Timed rounds.", "n", "21"});
    parser.process(QStringList{"search"} + arguments);
    const int films = std::max(1, parser.value("films").toInt());
    const int rounds = std::max(1, parser.value("rounds").toInt());

    openPlaylist();
    QTemporaryDir dir;
    AppDatabase db(dir.filePath("search.sqlite"));
    // Waiting here keeps the insert out of the timings and makes sure that the searches see the
    // whole catalogue.
    db.catalogue().insertVodStreams(makeFilms(films, 300)).waitForFinished();

    std::printf("catalogue search over %d films (median of %d runs)\n", films, rounds);
    bool storeMet = true;
    const QList<QPair<const char *, QString>> texts = {{"frequent", "night"}, {"rare", "zanzibar"},
                                                       {"no match", "qqxz"},  {"one letter", "a"},
                                                       {"non-Latin", "Дом"},  {"accented", "çocuk"}};
    for (const auto &[kind, text] : texts) {
        std::vector<double> times;
        int found = 0;
        // result() blocks until the query has finished, so this times the store without the event
        // loop. The count kept is that of the last round.
        for (int r = 0; r < rounds; ++r)
            times.push_back(msOf(
                [&] { found = int(db.catalogue().searchMovie(kBrowsePlaylist, text).result().size()); }));
        const double ms = median(times);
        // One text whose median reaches 2 ms fails the store goal, whatever the others take.
        storeMet = storeMet && ms < 2;
        std::printf("  store %-10s %-10s %3d found %8.3f ms   goal < 2\n", kind, qPrintable(text), found, ms);
    }

    // Keystroke to results: each prefix of a typed word, from the call to the model holding the answer.
    auto repository =
        std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, kBrowsePlaylist, &db);
    SearchController controller(ContentType::vod, [repository](ContentType kind, QString text) {
        return ContentService::search(kind, std::move(text), repository);
    });
    controller.startSearch();
    std::vector<double> keys;
    double worstWord = 0;
    for (const QString word : {"night", "zanzibar", "istanbul", "mañana", "gölge", "qqxz"}) {
        // Three passes over each word, whatever --rounds says. The six words have 36 characters
        // together, which makes 108 samples.
        for (int r = 0; r < 3; ++r) {
            QString typed;
            double wordWorst = 0;
            // Steps through UTF-16 units. The words here use one unit per letter; a character
            // outside the basic plane would be typed in two halves.
            for (const QChar c : word) {
                typed += c;
                const double ms = msOf([&] {
                    // The search is started and then waited for within one timing, so the sample
                    // runs from the keystroke until the controller no longer reports loading.
                    controller.performSearch(typed);
                    waitUntil([&] { return !controller.isLoading(); });
                });
                keys.push_back(ms);
                wordWorst = std::max(wordWorst, ms);
            }
            worstWord = std::max(worstWord, wordWorst);
            // Untimed, so the next word does not start from the full text of this one.
            controller.performSearch(QString());
        }
    }
    const double keyMedian = median(keys);
    std::printf("  keystroke to results       %8.2f ms median   goal < 15\n", keyMedian);
    std::printf("  worst keystroke of a word  %8.2f ms          goal < 30\n", worstWord);
    const bool met = storeMet && keyMedian < 15 && worstWord < 30;
    std::printf("goals %s\n", met ? "met" : "NOT met");
    return met ? 0 : 1;
}

} // namespace

// Each line defines a static object whose constructor adds the command to the registry before main
// runs. The object's name contains the line number, so two registrations must not share a line.
ORVINA_BENCH_COMMAND("category", runCategoryBench);
ORVINA_BENCH_COMMAND("search", runSearchBench);
