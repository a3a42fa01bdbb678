/*
 * Checks the store layer by writing records through the catalogue, M3U, playlist and favourite
 * interfaces of an AppDatabase and reading them back. Each test function, and each data row of a
 * data-driven one, gets a database file of its own, so no rows carry over between them; within a
 * test, later steps often build on rows written earlier. Store calls return futures, which the
 * await helpers turn into blocking calls that pass on exceptions. Where a record does not show
 * what a column holds, such as NULL against empty text or a write time, the tests go past the
 * interfaces with plain SQL on the same database.
 */
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QTemporaryDir>

namespace {
// Blocks until the future is done and rethrows an exception stored in it. The tests that expect a
// DatabaseError depend on this, since the error is raised while the store does its work and not
// where the call is made.
template <typename T> T await(QFuture<T> f) {
    return f.result();
}
// Overload resolution prefers this non-template version for a QFuture<void>, which has no value to
// return. waitForFinished also rethrows a stored exception, so a failed write does not pass
// unnoticed.
void await(QFuture<void> f) {
    f.waitForFinished();
}

// P is the default playlist of the builders below. Rows given Other share ids or names with rows
// of P on purpose, to show that reads and replacements stay inside one playlist.
const QString P = QStringLiteral("playlist_1");
const QString Other = QStringLiteral("playlist_2");

LiveStream channel(const QString &id, const QString &name, const QString &category = "1",
                   const QString &playlist = P) {
    return LiveStream{id, name, "http://i/" + id + ".png", category, "epg." + id, playlist};
}

// Leaves the added time unset, which recordsSurviveTheirRows relies on for its film without a
// date. The rating 3.75 has an exact binary form, so it can be compared for equality after a trip
// through the database.
VodStream film(const QString &id, const QString &name, const QString &playlist = P) {
    VodStream v;
    v.streamId = id;
    v.name = name;
    v.streamIcon = "http://i/" + id + ".jpg";
    v.categoryId = "10";
    v.rating = "7.5";
    v.rating5based = 3.75;
    v.containerExtension = "mkv";
    v.playlistId = playlist;
    v.genre = "Drama";
    v.youtubeTrailer = "yt" + id;
    return v;
}

// Two backdrop addresses rather than one, so that the stored form has to keep a list with its
// separator and order.
SeriesStream series(const QString &id, const QString &name, const QString &playlist = P) {
    SeriesStream s;
    s.playlistId = playlist;
    s.seriesId = id;
    s.name = name;
    s.cover = "http://i/c.jpg";
    s.lastModified = "1700000000";
    s.rating5based = 4.5;
    s.backdropPath = {"http://b/1.jpg", "http://b/2.jpg"};
    s.categoryId = "20";
    return s;
}

// The kind has no default because the same id may occur once per kind; several tests store id "1"
// both as live and as vod.
Category category(const QString &id, const QString &name, CategoryType type, const QString &playlist = P) {
    return Category{id, name, 0, playlist, type, {}, {}};
}

// Entries are films in category "c1" unless a test changes them. The name contains the id, so
// entries with different ids can also be told apart by name.
M3uItem entry(const QString &id, const QString &url, const QString &playlist = P) {
    M3uItem m;
    m.id = id;
    m.playlistId = playlist;
    m.url = url;
    m.name = "Entry " + id;
    m.categoryId = "c1";
    m.contentType = ContentType::vod;
    return m;
}

// The address is built from the name, so two episodes with the same series, season and number but
// different names differ in their address as well.
M3uEpisode episode(const QString &seriesId, int season, int number, const QString &name) {
    return M3uEpisode{P, seriesId, season, number, name, "http://e/" + name, QString("c1"), std::nullopt};
}

// Keeps the order of the records, so comparing its result with a list checks the sort order of a
// query along with its content.
QStringList names(const auto &records) {
    QStringList out;
    for (const auto &r : records)
        out << r.name;
    return out;
}

// Makes every insert into a table fail on a row with the given name, as a failure late in a list.
void failOnName(AppDatabase &db, const QString &table, const QString &column, const QString &name) {
    // RAISE(ABORT) undoes just the failing statement and leaves an open transaction open. Rows
    // written before it would therefore stay unless the store rolls back itself, which is what the
    // failed replacement tests want to find out.
    await(db.run([=](SqliteConnection &c) {
        // The names are pasted into the SQL text, so they must not contain quotes. With
        // live_streams, name and boom this creates the trigger fail_live_streams, which fires when
        // NEW.name = 'boom'.
        c.exec(QStringLiteral("CREATE TRIGGER fail_%1 BEFORE INSERT ON %1 WHEN NEW.%2 = '%3' "
                              "BEGIN SELECT RAISE(ABORT, 'forced failure'); END")
                   .arg(table, column, name));
    }));
}
} // namespace

// QTestLib calls the private slots by itself: init before and cleanup after each test function or
// data row, and a slot ending in _data to supply the rows of the slot it is named after.
class TestCatalogue : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Holds a database only between init and cleanup. It is declared after m_dir and so destroyed
    // before it, which closes the file before its directory is removed.
    std::unique_ptr<AppDatabase> m_db;
    // Never reset, so the files are c0.sqlite, c1.sqlite and so on, and no test opens a file that
    // an earlier one filled.
    int m_counter = 0;

    AppDatabase &db() { return *m_db; }
    // Returns the first column of the first row as an integer, or -1 when the query gives no row.
    // Counts are never negative, so a missing row cannot pass for a count. A comparison in the
    // SELECT comes back as 1 or 0.
    qint64 scalar(const QString &sql) {
        return await(db().run([sql](SqliteConnection &c) {
            SqliteStatement s = c.prepare(sql);
            return s.step() ? s.int64(0) : qint64(-1);
        }));
    }
    // Changes rows behind the store's back, mainly to set times that its own writes would not
    // produce.
    void exec(const QString &sql) {
        await(db().run([sql](SqliteConnection &c) { c.exec(sql); }));
    }

private slots:
    void init() {
        m_db = std::make_unique<AppDatabase>(m_dir.filePath(QStringLiteral("c%1.sqlite").arg(m_counter++)));
    }
    // QTestLib runs this after a failed test too, so the database is closed in that case as well.
    void cleanup() { m_db.reset(); }

    // ---- Records through their rows -----------------------------------------------------------

    void recordsSurviveTheirRows() {
        // One channel keeps the default archive fields and the other sets both, so that neither a
        // lost value nor a wrong default goes unseen.
        const LiveStream live = channel("1", "Kanal D");
        LiveStream archived = channel("2", "Arşiv");
        archived.tvArchive = true;
        archived.tvArchiveDuration = 7;
        await(db().catalogue().insertLiveStreams({live, archived}));
        QCOMPARE(await(db().catalogue().findLiveStreamById("1", P)), std::optional<LiveStream>(live));
        QCOMPARE(await(db().catalogue().findLiveStreamById("2", P)), std::optional<LiveStream>(archived));
        QCOMPARE(await(db().catalogue().getLiveStreamsByCategoryId(P, "1")),
                 (QList<LiveStream>{live, archived}));

        VodStream movie = film("7", "Film");
        movie.genre.reset(); // unknown genre and trailer are stored as ""
        movie.youtubeTrailer.reset();
        await(db().catalogue().insertVodStreams({movie}));
        const VodStream stored = *await(db().catalogue().findMovieById("7", P));
        // The creation time comes from the store, not from the record, so it can only be checked
        // as being recent.
        QVERIFY(stored.createdAt && stored.createdAt->secsTo(QDateTime::currentDateTime()) < 60);
        QCOMPARE(stored.genre, std::optional<QString>(""));
        QCOMPARE(stored.youtubeTrailer, std::optional<QString>(""));
        // The three fields that the store filled or changed are cleared on a copy. The remaining
        // fields can then be compared with the original film in one step.
        VodStream comparable = stored;
        comparable.createdAt.reset();
        comparable.genre.reset();
        comparable.youtubeTrailer.reset();
        QCOMPARE(comparable, movie);
        // The provider's time a film was added, through both ways a film row is read.
        VodStream dated = film("8", "Dated");
        dated.added = QDateTime::fromSecsSinceEpoch(1535126376);
        await(db().catalogue().insertVodStreams({dated}));
        QCOMPARE(await(db().catalogue().findMovieById("8", P))->added, dated.added);
        // The dash keeps a film without a date apart from one dated at zero seconds. Film 7 never
        // got a time and gives "7=-", while film 8 gives "8=1535126376".
        QStringList addedByFilm;
        for (const VodStream &v :
             await(db().catalogue().getVodStreamsByCategoryAndPlaylistId(dated.categoryId, P)))
            addedByFilm << v.streamId + "=" + (v.added ? QString::number(v.added->toSecsSinceEpoch()) : "-");
        QCOMPARE(addedByFilm, (QStringList{"7=-", "8=1535126376"}));

        SeriesStream show = series("s1", "Show");
        await(db().catalogue().insertSeriesStreams({show}));
        QCOMPARE(await(db().catalogue().getSeriesStreamsByPlaylistId(P)), QList<SeriesStream>{show});
        // The comparison runs inside SQLite and pins the exact stored text: a JSON array without
        // spaces. Reading the record back would not notice a change of that format.
        QCOMPARE(
            scalar("SELECT backdrop_path = '[\"http://b/1.jpg\",\"http://b/2.jpg\"]' FROM series_streams"),
            1);
        // An empty list is stored as empty text and not as "[]", so code that parses this column
        // has to accept both forms.
        show.seriesId = "s2";
        show.backdropPath.clear();
        await(db().catalogue().insertSeriesStreams({show}));
        QCOMPARE(scalar("SELECT COUNT(*) FROM series_streams WHERE backdrop_path = ''"), 1);

        // Every column of an entry, non-ASCII and empty texts included; absent ones stay NULL.
        M3uItem item = entry("e1", "http://a/1.mp4");
        item.name = QStringLiteral("Çocuk Kanalı 📺");
        item.tvgId = "id";
        // Set to empty on purpose: an empty text must come back as present and empty, while a
        // field that was never set must come back as absent.
        item.tvgName = "";
        item.tvgLogo = "http://logo";
        item.tvgUrl = "http://epg";
        item.tvgRec = "7";
        item.tvgShift = "-2";
        item.groupTitle = QStringLiteral("Ülke");
        item.groupName = "grp";
        item.userAgent = "UA/1";
        item.referrer = "http://ref";
        item.categoryId = "c9";
        item.contentType = ContentType::series;
        item.catchup = "flussonic";
        item.catchupSource = QStringLiteral("http://a/{utc}-{duration}.ts?é");
        item.catchupDays = "";
        M3uItem bare = entry("e2", "http://a/2.ts");
        bare.name.reset();
        await(db().m3u().insertM3uItems({item, bare}));
        QCOMPARE(await(db().m3u().getM3uItemsByIdAndPlaylist(P, "e1")), std::optional<M3uItem>(item));
        QCOMPARE(await(db().m3u().getM3uItemsByIdAndPlaylist(P, "e2")), std::optional<M3uItem>(bare));
        // Only the bare entry may match. The full one has an empty tvg_name, which would be
        // counted here if empty texts were turned into NULL and its name were lost too.
        QCOMPARE(scalar("SELECT COUNT(*) FROM m3u_items WHERE name IS NULL AND tvg_name IS NULL"), 1);
        QCOMPARE(scalar("SELECT COUNT(*) FROM m3u_items WHERE catchup IS NULL AND catchup_source IS NULL AND "
                        "catchup_days IS NULL"),
                 1);
        // A first write sets both times to the same value, for both entries of the batch.
        QCOMPARE(
            scalar(
                "SELECT COUNT(*) FROM m3u_items WHERE created_at > 1700000000 AND updated_at = created_at"),
            2);

        const Favorite favorite{"f1",         P,      ContentType::series, "s1", QString("ep9"),
                                std::nullopt, "Show", QString("img"),      {},   {}};
        await(db().favorites().insertFavorite(favorite));
        const QList<Favorite> favorites = await(db().favorites().getFavoritesByPlaylist(P));
        QCOMPARE(favorites, QList<Favorite>{favorite});
        QCOMPARE(favorites.first().name, "Show");
        QVERIFY(favorites.first().createdAt.isValid());
    }

    // ---- The three write modes ----------------------------------------------------------------

    void upsertKeepsFirstSeenTime() {
        await(db().catalogue().insertLiveStreams({channel("1", "One"), channel("2", "Two")}));
        // Without this step the second write could fall into the same second as the first, and a
        // replaced creation time would look like a kept one.
        exec("UPDATE live_streams SET created_at = 1000"); // as if written long ago
        await(db().catalogue().insertLiveStreams(
            {channel("1", "One renamed"), channel("2", "Two"), channel("3", "Three")}));
        // Two known ids and one new one make three rows. Channel 1 takes the new name but keeps
        // its creation time of 1000, and channel 3, which was not there before, gets a current
        // one.
        QCOMPARE(scalar("SELECT COUNT(*) FROM live_streams"), 3);
        QCOMPARE(scalar("SELECT created_at FROM live_streams WHERE stream_id = '1'"), 1000);
        QCOMPARE(await(db().catalogue().findLiveStreamById("1", P))->name, "One renamed");
        QVERIFY(scalar("SELECT created_at FROM live_streams WHERE stream_id = '3'") > 1000);
    }

    void upsertRefreshesCategoryUpdateTime() {
        await(db().playlists().insertCategories({category("1", "News", CategoryType::live)}));
        // Both times are moved back so that the checks below can tell them apart: the update time
        // has to move on from 1000 while the creation time stays.
        exec("UPDATE categories SET created_at = 1000, updated_at = 1000");
        await(db().playlists().insertCategories(
            {category("1", "News & Weather", CategoryType::live),
             category("1", "Films", CategoryType::vod)})); // same id, other kind
        // The kind is part of what identifies a category. The film category with id "1" is added
        // as a second row and does not overwrite the live one.
        QCOMPARE(scalar("SELECT COUNT(*) FROM categories"), 2);
        QCOMPARE(scalar("SELECT created_at FROM categories WHERE type = 'live'"), 1000);
        QVERIFY(scalar("SELECT updated_at FROM categories WHERE type = 'live'") > 1000);
        QCOMPARE(await(db().playlists().getCategoriesByTypeAndPlaylist(P, CategoryType::live))
                     .first()
                     .categoryName,
                 "News & Weather");
    }

    void insertOrReplaceReplacesWholeRows() {
        await(db().m3u().insertM3uEpisodes({episode("s", 1, 1, "Pilot"), episode("s", 1, 2, "Second")}));
        // Same series, season and number as the pilot stored above, so it takes that row's place.
        // The category is removed to see whether the old "c1" would survive.
        M3uEpisode again = episode("s", 1, 1, "Pilot (HD)");
        again.categoryId.reset();
        await(db().m3u().insertM3uEpisodes({again}));
        const auto episodes = await(db().m3u().getM3uEpisodesBySeriesId(P, "s"));
        QCOMPARE(episodes.size(), 2);
        QVERIFY(episodes.contains(again)); // no column of the old row survives
        await(db().m3u().insertM3uSeries({M3uSerie{P, "s", "Show", QString("c1"), QString("cover")}}));
        // The second write has no category. Had the old value been kept, as an update of selected
        // columns might do, the series would still be found under "c1".
        await(db().m3u().insertM3uSeries({M3uSerie{P, "s", "Show", std::nullopt, std::nullopt}}));
        QCOMPARE(await(db().m3u().getM3uSeriesByCategoryId(P, "c1")).size(), 0);
    }

    void plainInsertRefusesDuplicatesWholeBatch() {
        // The third entry repeats the id of the first. The error must also take back "a" and "b",
        // which were acceptable by themselves, so the table ends up empty.
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError, await(db().m3u().insertM3uItems(
                               {entry("a", "http://1"), entry("b", "http://2"), entry("a", "http://3")})));
        QCOMPARE(scalar("SELECT COUNT(*) FROM m3u_items"), 0);
        const Favorite f{"f", P, ContentType::vod, "7", {}, {}, "F", {}, {}, {}};
        await(db().favorites().insertFavorite(f));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, await(db().favorites().insertFavorite(f)));
    }

    // ---- Reads ----------------------------------------------------------------------------------

    void topLimitsPreviews() {
        QList<LiveStream> channels;
        for (int i = 0; i < 5; ++i)
            channels << channel(QString::number(i), QString("C%1").arg(i));
        // One channel in another category and one in another playlist. Either would show up in the
        // name lists below if the query left out one of its two conditions.
        channels << channel("x", "Elsewhere", "2") << channel("y", "Other playlist", "1", Other);
        await(db().catalogue().insertLiveStreams(channels));
        QCOMPARE(names(await(db().catalogue().getLiveStreamsByCategoryId(P, "1"))),
                 (QStringList{"C0", "C1", "C2", "C3", "C4"}));
        // The optional last argument limits the number of rows. The limit applies after ordering,
        // so a preview shows the first channels of the full list.
        QCOMPARE(names(await(db().catalogue().getLiveStreamsByCategoryId(P, "1", 2))),
                 (QStringList{"C0", "C1"}));

        await(db().catalogue().insertVodStreams({film("1", "A"), film("2", "B"), film("3", "C")}));
        QCOMPARE(await(db().catalogue().getVodStreamsByCategoryAndPlaylistId("10", P, 1)).size(), 1);
        await(db().catalogue().insertSeriesStreams({series("1", "A"), series("2", "B")}));
        QCOMPARE(await(db().catalogue().getSeriesStreamsByCategoryAndPlaylistId("20", P, 1)).size(), 1);
        QCOMPARE(await(db().catalogue().getSeriesStreamsByCategoryAndPlaylistId("20", P)).size(), 2);

        // A live entry in the same category as two films: without a kind the query finds three,
        // with the film kind two, and with a limit of one just one.
        M3uItem live = entry("l", "http://l");
        live.contentType = ContentType::liveStream;
        await(db().m3u().insertM3uItems({entry("a", "http://a"), entry("b", "http://b"), live}));
        QCOMPARE(await(db().m3u().getM3uItemsByCategoryId(P, "c1")).size(), 3);
        QCOMPARE(await(db().m3u().getM3uItemsByCategoryId(P, "c1", ContentType::vod)).size(), 2);
        QCOMPARE(await(db().m3u().getM3uItemsByCategoryId(P, "c1", ContentType::vod, 1)).size(), 1);
    }

    void searchSemantics_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        // ASCII letters fold; the order is byte order (capitals first, then lower case, then UTF-8).
        QTest::newRow("ascii case folding") << "alpha" << QStringList{"ALPHA", "Alpha", "alpha beta"};
        // LIKE in SQLite folds the case of ASCII letters only, so Ç and ç count as different
        // characters.
        QTest::newRow("non-ascii capital matches itself only") << "Çay" << QStringList{"Çay"};
        QTest::newRow("non-ascii lower case matches itself only") << "çay" << QStringList{"çay"};
        // The percent sign in the query acts as a wildcard, so "100 Pure" matches as well. It
        // comes first because a space sorts before a percent sign.
        QTest::newRow("percent keeps its meaning") << "100%" << QStringList{"100 Pure", "100% Pure"};
        // The underscore stands for any one character, and the match may lie inside a name: "alpha
        // beta" is found through its "a b". The order follows from the second character, where _
        // sorts before l and l before x.
        QTest::newRow("underscore keeps its meaning") << "a_b" << QStringList{"a_b", "alpha beta", "axb"};
        QTest::newRow("no match") << "zzz" << QStringList{};
        QTest::newRow("quote is just a character") << "o'b" << QStringList{"o'brien"};
    }
    void searchSemantics() {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        // The same names go into films, channels and series, so one expected list serves the three
        // searches and they cannot drift apart.
        const QStringList all{"alpha beta", "ALPHA", "Alpha", "Çay",     "çay", "100% Pure",
                              "100 Pure",   "a_b",   "axb",   "o'brien", "Beta"};
        QList<VodStream> films;
        QList<LiveStream> channels;
        QList<SeriesStream> shows;
        for (int i = 0; i < all.size(); ++i) {
            films << film(QString::number(i), all[i]);
            channels << channel(QString::number(i), all[i]);
            shows << series(QString::number(i), all[i]);
        }
        // Matches the query "alpha" but belongs to the other playlist, so it must not appear among
        // the films found.
        films << film("other", "alpha in another playlist", Other);
        await(db().catalogue().insertVodStreams(films));
        await(db().catalogue().insertLiveStreams(channels));
        await(db().catalogue().insertSeriesStreams(shows));
        QCOMPARE(names(await(db().catalogue().searchMovie(P, query))), expected);
        QCOMPARE(names(await(db().catalogue().searchLiveStreams(P, query))), expected);
        QCOMPARE(names(await(db().catalogue().searchSeries(P, query))), expected);
    }

    void searchStopsAtTwentyInNameOrder() {
        QList<VodStream> films;
        QStringList expected;
        // The numbers are padded to two digits so that name order equals number order; unpadded,
        // "Movie 10" would sort before "Movie 2". Storing from 30 down to 1 shows that the result
        // is sorted and not just in insertion order.
        for (int i = 30; i > 0; --i) // stored in reverse order
            films << film(QString::number(i), QString("Movie %1").arg(i, 2, 10, QChar('0')));
        for (int i = 1; i <= 20; ++i)
            expected << QString("Movie %1").arg(i, 2, 10, QChar('0'));
        await(db().catalogue().insertVodStreams(films));
        QCOMPARE(names(await(db().catalogue().searchMovie(P, "movie"))), expected);
        // An empty query matches all thirty films, and the limit of twenty still holds.
        QCOMPARE(await(db().catalogue().searchMovie(P, "")).size(), 20);
    }

    void categoryMapHasEveryKindInNameOrder() {
        // A playlist without categories still gives a map with an empty list for each kind, so a
        // caller can look up any of the three without testing for the key.
        const auto empty = await(db().playlists().getAllCategoriesByPlaylist(P));
        QCOMPARE(empty.keys(),
                 (QList<CategoryType>{CategoryType::live, CategoryType::vod, CategoryType::series}));
        for (const auto &list : empty)
            QVERIFY(list.isEmpty());

        // The lower-case "action" shows that sorting does not fold case: it comes after "Sports".
        // The film category belongs to the other playlist, so the film list of P stays empty and
        // its total is four.
        await(db().playlists().insertCategories(
            {category("1", "Sports", CategoryType::live), category("2", "News", CategoryType::live),
             category("3", "Drama", CategoryType::series), category("4", "action", CategoryType::live),
             category("5", "Elsewhere", CategoryType::vod, Other)}));
        const auto map = await(db().playlists().getAllCategoriesByPlaylist(P));
        QCOMPARE(map.size(), 3);
        QStringList live;
        for (const Category &c : map[CategoryType::live])
            live << c.categoryName;
        QCOMPARE(live, (QStringList{"News", "Sports", "action"})); // byte order
        QCOMPARE(map[CategoryType::vod].size(), 0);
        QCOMPARE(map[CategoryType::series].size(), 1);
        QCOMPARE(await(db().playlists().getCategoriesByPlaylist(P)).size(), 4);
    }

    void accountInformationIsOneRowPerPlaylist() {
        // The first write returns the new row's id, and a later one returns the number of rows
        // updated. A result of 1 can mean either, so it should not be taken as an id without
        // knowing which case applied.
        UserInfo user{P,   "u",           "secret-pw", "", 1, "Active", "1767542400", "0", "1", "1735084800",
                      "5", {"m3u8", "ts"}};
        QVERIFY(await(db().playlists().insertOrUpdateUserInfo(user)) > 0); // new row id
        user.status = "Expired";
        // An empty list of formats must come back empty, and not as a list holding one empty text,
        // which is what splitting an empty string gives by default.
        user.allowedOutputFormats = {};
        QCOMPARE(await(db().playlists().insertOrUpdateUserInfo(user)), 1); // rows updated
        QCOMPARE(scalar("SELECT COUNT(*) FROM user_infos"), 1);
        const UserInfo stored = *await(db().playlists().getUserInfoByPlaylistId(P));
        QCOMPARE(stored.status, "Expired");
        QCOMPARE(stored.allowedOutputFormats, QStringList{});
        QCOMPARE(stored.password, ""); // the playlist keeps the password, never the account row
        QCOMPARE(scalar("SELECT COUNT(*) FROM user_infos WHERE password = ''"), 1);
        user.allowedOutputFormats = {"m3u8", "ts", "rtmp"};
        await(db().playlists().insertOrUpdateUserInfo(user));
        QCOMPARE(await(db().playlists().getUserInfoByPlaylistId(P))->allowedOutputFormats,
                 (QStringList{"m3u8", "ts", "rtmp"}));

        // Server information follows the same rule as the account: the second write for P updates
        // its row and does not add one.
        ServerInfo server{P, "h", "80", "443", "http", "1935", "UTC", 1740599153, "2025-02-26 19:45:53"};
        QVERIFY(await(db().playlists().insertOrUpdateServerInfo(server)) > 0);
        server.port = "8080";
        QCOMPARE(await(db().playlists().insertOrUpdateServerInfo(server)), 1);
        QCOMPARE(await(db().playlists().getServerInfoByPlaylistId(P)), std::optional<ServerInfo>(server));
        QCOMPARE(await(db().playlists().getServerInfoByPlaylistId(Other)), std::nullopt);
    }

    void seriesDetailsAreClearedPerSeries() {
        for (const QString &id : {QString("s1"), QString("s2")}) {
            SeriesInfosInsert info;
            // These records are built from column names and values, so a field that is not set
            // here is simply left out. Both series get the same set of rows, which makes a
            // deletion that reaches too far visible.
            info.set(u"series_id", id).set(u"name", "Show " + id).set(u"playlist_id", P);
            QVERIFY(await(db().catalogue().insertSeriesInfo(info)) > 0);
            SeasonsInsert season;
            season.set(u"series_id", id)
                .set(u"season_id", 1)
                .set(u"name", "1")
                .set(u"season_number", 1)
                .set(u"playlist_id", P);
            await(db().catalogue().insertSeason(season));
            for (int n = 1; n <= 2; ++n) {
                EpisodesInsert e;
                e.set(u"series_id", id)
                    .set(u"episode_id", id + QString::number(n))
                    .set(u"episode_num", n)
                    .set(u"title", "E")
                    .set(u"season", 1)
                    .set(u"playlist_id", P);
                await(db().catalogue().insertEpisode(e));
            }
        }
        QCOMPARE(await(db().catalogue().getEpisodesBySeason("s1", 1, P)).size(), 2);
        QCOMPARE(await(db().catalogue().findEpisodesById("s12", P))->text(u"series_id"), "s1");
        // The series has one information row, one season and two episodes, yet the result is 1, so
        // it is not the total of rows removed. A series that is not stored gives 0 and no error.
        QCOMPARE(await(db().catalogue().clearSeriesData("s1", P)), 1);
        QCOMPARE(await(db().catalogue().getSeriesInfo("s1", P)), std::nullopt);
        QCOMPARE(await(db().catalogue().getSeasonsBySeriesId("s1", P)).size(), 0);
        QCOMPARE(await(db().catalogue().getEpisodesBySeriesId("s1", P)).size(), 0);
        QCOMPARE(await(db().catalogue().getEpisodesBySeriesId("s2", P)).size(), 2);
        QCOMPARE(await(db().catalogue().getSeriesInfo("s2", P))->text(u"name"), "Show s2");
        QCOMPARE(await(db().catalogue().clearSeriesData("missing", P)), 0);

        // Two information rows for one series break the single-row rule loudly.
        SeriesInfosInsert duplicate;
        // The insert itself accepts a second row for s2; the error appears only when the
        // information is read. Code that refreshes a series therefore has to clear the old data
        // before it inserts.
        duplicate.set(u"series_id", "s2").set(u"name", "again").set(u"playlist_id", P);
        await(db().catalogue().insertSeriesInfo(duplicate));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, await(db().catalogue().getSeriesInfo("s2", P)));
    }

    void favouritesMatchEpisodesExactly() {
        // A favourite for one episode of a series, not for the series itself. The checks that
        // follow change the episode and then the kind, and each change alone must turn the answer
        // to no.
        const Favorite episodeFavorite{"f1", P, ContentType::series, "s1", QString("e1"), {}, "Ep", {},
                                       {},   {}};
        await(db().favorites().insertFavorite(episodeFavorite));
        QVERIFY(!await(db().favorites().isFavorite(
            P, "s1", ContentType::series))); // no episode given: only NULL episodes
        QVERIFY(await(db().favorites().isFavorite(P, "s1", ContentType::series, QString("e1"))));
        QVERIFY(!await(db().favorites().isFavorite(P, "s1", ContentType::series, QString("e2"))));
        QVERIFY(!await(db().favorites().isFavorite(P, "s1", ContentType::vod, QString("e1"))));
        // Favourites carry no uniqueness on their stream: two matches are still a plain yes.
        await(db().favorites().insertFavorite(
            Favorite{"f2", P, ContentType::vod, "7", {}, {}, "Film", {}, {}, {}}));
        await(db().favorites().insertFavorite(
            Favorite{"f3", P, ContentType::vod, "7", {}, {}, "Film", {}, {}, {}}));
        QVERIFY(await(db().favorites().isFavorite(P, "7", ContentType::vod)));
        QVERIFY(!await(db().favorites().isFavorite(Other, "7", ContentType::vod)));

        // Favourites inserted in quick succession could share a creation time. The times set here
        // give an order that matches neither the ids nor the order of insertion.
        exec("UPDATE favorites SET created_at = 100 WHERE id = 'f1'");
        exec("UPDATE favorites SET created_at = 300 WHERE id = 'f2'");
        exec("UPDATE favorites SET created_at = 200 WHERE id = 'f3'");
        QStringList order;
        for (const Favorite &f : await(db().favorites().getFavoritesByPlaylist(P)))
            order << f.id;
        QCOMPARE(order, (QStringList{"f2", "f3", "f1"})); // newest first
        // Deletes by the favourite's own id: f3 stays, although it points to the same stream as
        // f2.
        await(db().favorites().deleteFavorite("f2"));
        QCOMPARE(await(db().favorites().getFavoritesByPlaylist(P)).size(), 2);
    }

    void addressListedTwiceIsNoFailure() {
        // Ids of entries must be unique, but addresses need not be. The lookup returns one of the
        // two entries, and the test leaves open which one.
        await(db().m3u().insertM3uItems({entry("a", "http://same"), entry("b", "http://same")}));
        const auto found = await(db().m3u().getM3uItemsByUrlAndPlaylist(P, "http://same"));
        QVERIFY(found);
        QCOMPARE(found->url, "http://same");
        QCOMPARE(await(db().m3u().getM3uItemsByUrlAndPlaylist(Other, "http://same")), std::nullopt);
        // The result is the number of entries deleted, here both that share the address.
        QCOMPARE(await(db().m3u().deleteAllM3uItems(P)), 2);
    }

    // ---- Replacing a kind in one transaction --------------------------------------------------

    void replaceSwapsOnlyThatKind() {
        // Id "1" exists in both playlists as a live category, so a deletion by id alone, or by
        // kind alone, would remove the other playlist's row.
        await(db().playlists().insertCategories(
            {category("1", "Old live", CategoryType::live), category("2", "Films", CategoryType::vod),
             category("1", "Other playlist", CategoryType::live, Other)}));
        await(db().playlists().replaceCategories(P, CategoryType::live,
                                                 {category("9", "New live", CategoryType::live)}));
        const auto map = await(db().playlists().getAllCategoriesByPlaylist(P));
        QCOMPARE(map[CategoryType::live].size(), 1);
        QCOMPARE(map[CategoryType::live].first().categoryName, "New live");
        QCOMPARE(map[CategoryType::vod].size(), 1);
        QCOMPARE(await(db().playlists().getCategoriesByPlaylist(Other)).size(), 1);

        await(db().catalogue().insertLiveStreams(
            {channel("1", "Old"), channel("2", "Kept elsewhere", "1", Other)}));
        // The later of two records with the same id wins, so a provider list with repeats does not
        // fail. Replacing an M3U catalogue is stricter: a repeated entry id there raises an error.
        await(db().catalogue().replaceLiveStreams(
            P, {channel("5", "New"), channel("5", "New twice")})); // duplicates collapse
        QCOMPARE(names(await(db().catalogue().getLiveStreamsByCategoryId(P, "1"))), QStringList{"New twice"});
        QCOMPARE(await(db().catalogue().getLiveStreamsByCategoryId(Other, "1")).size(), 1);
        // An empty list on an empty table is a valid replacement and must not raise an error.
        await(db().catalogue().replaceVodStreams(P, {}));
        await(db().catalogue().insertVodStreams({film("1", "Old")}));
        await(db().catalogue().replaceVodStreams(P, {film("2", "New")}));
        QCOMPARE(names(await(db().catalogue().getVodStreamsByCategoryAndPlaylistId("10", P))),
                 QStringList{"New"});
        await(db().catalogue().insertSeriesStreams({series("1", "Old")}));
        await(db().catalogue().replaceSeriesStreams(P, {series("2", "New")}));
        QCOMPARE(names(await(db().catalogue().getSeriesStreamsByPlaylistId(P))), QStringList{"New"});
    }

    // A refresh writes what the provider says now: an archive that appeared, changed or went away.
    void refreshKeepsArchiveFactsCurrent() {
        // Takes the channel by value and returns the changed copy, so it can wrap a builder call
        // directly.
        auto withArchive = [](LiveStream s, bool archive, int days) {
            s.tvArchive = archive;
            s.tvArchiveDuration = days;
            return s;
        };
        await(db().catalogue().replaceLiveStreams(
            P, {withArchive(channel("1", "One"), true, 3), withArchive(channel("2", "Two"), false, 0)}));
        // The two channels trade places: the first loses its archive and the second gains one,
        // which covers both directions of change in a single refresh.
        await(db().catalogue().replaceLiveStreams(
            P, {withArchive(channel("1", "One"), false, 0), withArchive(channel("2", "Two"), true, 5)}));
        QCOMPARE(await(db().catalogue().findLiveStreamById("1", P))->tvArchive, false);
        QCOMPARE(await(db().catalogue().findLiveStreamById("1", P))->tvArchiveDuration, 0);
        QCOMPARE(await(db().catalogue().findLiveStreamById("2", P)),
                 std::optional<LiveStream>(withArchive(channel("2", "Two"), true, 5)));
        // The same through the plain upsert, which keeps the columns a record leaves out.
        await(db().catalogue().insertLiveStreams({withArchive(channel("2", "Two"), false, 0)}));
        QCOMPARE(await(db().catalogue().findLiveStreamById("2", P))->tvArchive, false);
        // How far back the guide keeps programmes: the longest archive that is on.
        await(db().catalogue().insertLiveStreams({withArchive(channel("3", "Three"), true, 4),
                                                  withArchive(channel("4", "Four"), false, 9)}));
        // Channel 3 has four days with its archive on. Channel 4 claims nine, but its archive is
        // off, so it does not count.
        QCOMPARE(await(db().catalogue().longestArchiveDays(P)), 4);
        QCOMPARE(await(db().catalogue().longestArchiveDays("elsewhere")), 0);

        M3uItem item = entry("e", "http://a/1.ts");
        item.catchup = "shift";
        item.catchupDays = "3";
        await(db().m3u().replaceM3uCatalogue(P, {item}, {}, {}, {}));
        // The catch-up mode is removed while the other two fields change. The comparison below
        // fails if the old "shift" is still there.
        item.catchup.reset();
        item.catchupSource = "?utc={utc}";
        item.catchupDays = "1";
        await(db().m3u().replaceM3uCatalogue(P, {item}, {}, {}, {}));
        QCOMPARE(await(db().m3u().getM3uItemsByPlaylist(P)), QList<M3uItem>{item});
        // The day count of an entry is text but has to be compared as a number: 12 is more than
        // the 4 of channel 3, whereas as text "12" would sort before "4".
        item.catchupDays = "12";
        await(db().m3u().replaceM3uCatalogue(P, {item}, {}, {}, {}));
        QCOMPARE(await(db().catalogue().longestArchiveDays(P)), 12);
        // Text that is not a number adds nothing, so the result falls back to the four days of
        // channel 3. This also shows that replacing the M3U catalogue leaves the live channels
        // alone.
        item.catchupDays = "a week";
        await(db().m3u().replaceM3uCatalogue(P, {item}, {}, {}, {}));
        QCOMPARE(await(db().catalogue().longestArchiveDays(P)), 4);
    }

    void failedReplaceKeepsOldRows_data() {
        // The value is used both to choose the replace call and as the table name in the SQL, so
        // it must be spelled exactly like the table.
        QTest::addColumn<QString>("kind");
        QTest::newRow("categories") << "categories";
        QTest::newRow("live channels") << "live_streams";
        QTest::newRow("films") << "vod_streams";
        QTest::newRow("series") << "series_streams";
    }
    void failedReplaceKeepsOldRows() {
        QFETCH(QString, kind);
        QList<Category> oldCategories, newCategories;
        QList<LiveStream> oldChannels, newChannels;
        QList<VodStream> oldFilms, newFilms;
        QList<SeriesStream> oldSeries, newSeries;
        for (int i = 0; i < 10; ++i) {
            // Old ids start with o and new ones with n, so no id clashes and the trigger is the
            // sole cause of the failure.
            oldCategories << category(QString("o%1").arg(i), QString("Old %1").arg(i), CategoryType::live);
            oldChannels << channel(QString("o%1").arg(i), QString("Old %1").arg(i));
            oldFilms << film(QString("o%1").arg(i), QString("Old %1").arg(i));
            oldSeries << series(QString("o%1").arg(i), QString("Old %1").arg(i));
        }
        for (int i = 0; i < 50; ++i) { // the last row of the new list fails
            const QString name = i == 49 ? QString("boom") : QString("New %1").arg(i);
            newCategories << category(QString("n%1").arg(i), name, CategoryType::live);
            newChannels << channel(QString("n%1").arg(i), name);
            newFilms << film(QString("n%1").arg(i), name);
            newSeries << series(QString("n%1").arg(i), name);
        }
        await(db().playlists().insertCategories(oldCategories));
        await(db().catalogue().insertLiveStreams(oldChannels));
        await(db().catalogue().insertVodStreams(oldFilms));
        await(db().catalogue().insertSeriesStreams(oldSeries));
        // Categories keep their name in category_name, unlike the other three tables. The trigger
        // checks inserts only, so the old rows already stored are not affected.
        failOnName(db(), kind, kind == "categories" ? "category_name" : "name", "boom");

        // The future is kept in a variable so that one try block can serve the four replace calls.
        // The exception comes out in await.
        QFuture<void> replace;
        if (kind == "categories")
            replace = db().playlists().replaceCategories(P, CategoryType::live, newCategories);
        else if (kind == "live_streams")
            replace = db().catalogue().replaceLiveStreams(P, newChannels);
        else if (kind == "vod_streams")
            replace = db().catalogue().replaceVodStreams(P, newFilms);
        else
            replace = db().catalogue().replaceSeriesStreams(P, newSeries);
        // Written as a try block and not with the throws macro because the message is checked too:
        // another database error, such as a wrong column name, must not pass for the forced one.
        try {
            await(replace);
            QFAIL("the forced failure did not happen");
        } catch (const DatabaseError &e) {
            QVERIFY2(e.message().contains("forced failure"), qPrintable(e.message()));
        }
        // By the time of the failure the old rows may be deleted and 49 new ones written. Ten rows
        // show that this was undone, and the name check shows that they are the old ten.
        QCOMPARE(scalar(QString("SELECT COUNT(*) FROM %1 WHERE playlist_id = '%2'").arg(kind, P)), 10);
        QCOMPARE(scalar(QString("SELECT COUNT(*) FROM %1 WHERE %2 LIKE 'Old %'")
                            .arg(kind, kind == "categories" ? "category_name" : "name")),
                 10);
    }

    void failedM3uReplaceKeepsWholeCatalogue() {
        await(db().m3u().insertM3uItems({entry("old1", "http://o/1"), entry("old2", "http://o/2")}));
        await(db().playlists().insertCategories({category("c1", "Group", CategoryType::vod)}));
        await(db().m3u().insertM3uSeries({M3uSerie{P, "s", "Show", {}, {}}}));
        await(db().m3u().insertM3uEpisodes({episode("s", 1, 1, "Pilot")}));
        QList<M3uItem> items;
        for (int i = 0; i < 40; ++i)
            items << entry(QString("new%1").arg(i), QString("http://n/%1").arg(i));
        items << entry("new3", "http://n/dup"); // a duplicate id late in the list
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError, await(db().m3u().replaceM3uCatalogue(
                               P, items, {category("c2", "New", CategoryType::vod)},
                               {M3uSerie{P, "s2", "New show", {}, {}}}, {episode("s2", 1, 1, "New pilot")})));
        // The four tables are checked one by one, because a replacement split over several
        // transactions could restore the entries and still lose the categories, series or
        // episodes.
        QCOMPARE(scalar("SELECT COUNT(*) FROM m3u_items"), 2);
        QCOMPARE(scalar("SELECT COUNT(*) FROM m3u_items WHERE id LIKE 'old%'"), 2);
        QCOMPARE(scalar("SELECT COUNT(*) FROM categories WHERE category_id = 'c1'"), 1);
        QCOMPARE(scalar("SELECT COUNT(*) FROM m3u_series WHERE series_id = 's'"), 1);
        QCOMPARE(scalar("SELECT COUNT(*) FROM m3u_episodes WHERE name = 'Pilot'"), 1);

        // The same call without the repeated id succeeds, which shows that the duplicate alone
        // caused the failure and that the database can still be written to afterwards.
        items.removeLast();
        await(db().m3u().replaceM3uCatalogue(P, items, {category("c2", "New", CategoryType::vod)},
                                             {M3uSerie{P, "s2", "New show", {}, {}}},
                                             {episode("s2", 1, 1, "New pilot")}));
        QCOMPARE(scalar("SELECT COUNT(*) FROM m3u_items"), 40);
        QCOMPARE(scalar("SELECT COUNT(*) FROM categories"), 1);
        QCOMPARE(scalar("SELECT COUNT(*) FROM m3u_series"), 1);
        QCOMPARE(names(await(db().m3u().getM3uEpisodesBySeriesId(P, "s2"))), QStringList{"New pilot"});
    }

    void replaceRefusesForeignRecords() {
        // This row has to outlive both refused calls below. The first mixes a valid channel with
        // one of another playlist, the second passes a film category where live ones are replaced.
        await(db().catalogue().insertLiveStreams({channel("1", "Old")}));
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 await(db().catalogue().replaceLiveStreams(
                                     P, {channel("2", "New"), channel("3", "Stray", "1", Other)})));
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 await(db().playlists().replaceCategories(
                                     P, CategoryType::live, {category("1", "Films", CategoryType::vod)})));
        QCOMPARE(names(await(db().catalogue().getLiveStreamsByCategoryId(P, "1"))), QStringList{"Old"});
        // Counts across both playlists, so neither the valid "New" nor the stray channel was
        // written.
        QCOMPARE(scalar("SELECT COUNT(*) FROM live_streams"), 1);
    }
};

// A QCoreApplication is enough, as nothing here needs a window. The moc output is included below
// because the Q_OBJECT class is defined in this source and not in a header.
ORVINA_TEST_MAIN(QCoreApplication, TestCatalogue)
#include "tst_catalogue.moc"
