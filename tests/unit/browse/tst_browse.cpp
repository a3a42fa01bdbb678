/*
 * Checks plain browse and player logic by value, without a window or a server: layout sizes,
 * separator names, image addresses, M3U filters and playback queues. QtTest runs a slot once for
 * each row that the slot of the same name ending in _data has filled in. The two M3U tests send
 * one model through a chain of filters, so a step there starts from the state the step before it
 * left. The queue test also sets the current playlist in the process-wide AppState, because an
 * episode's address is made from that account.
 */
#include "browse/imageurl.h"
#include "player/livechannelfilter.h"
#include "browse/m3uitemsmodel.h"
#include "player/playbackqueue.h"
#include "core/appstate.h"
#include "store/schema.h"
#include "browse/responsivehelper.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QSignalSpy>

namespace {
// Name and group stay optional so that a test can tell an absent value (std::nullopt) from an
// empty one (""). The id also ends the address, which keeps the entries' addresses apart.
M3uItem entry(const QString &id, std::optional<QString> name, std::optional<QString> group) {
    M3uItem item;
    item.id = id;
    item.playlistId = "p";
    item.url = "http://h/" + id;
    item.name = std::move(name);
    item.groupTitle = std::move(group);
    return item;
}

// Reads through count() and shownItem(), so the ids are those left by the filter in force, in
// display order.
QStringList shownIds(const M3uItemsModel &model) {
    QStringList ids;
    for (int i = 0; i < model.count(); ++i)
        ids << model.shownItem(i).id;
    return ids;
}
} // namespace

class TestBrowse : public QObject {
    Q_OBJECT

private slots:
    // The widths sit on both sides of each step: 399/400 for the third column, 599/600 for the
    // larger card, 700/701 for the side-by-side detail page, 899/900 for desktop and 1199/1200 for
    // the extended rail. Moving a breakpoint means moving its pair of rows.
    void windowMetrics_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cardWidth");
        QTest::addColumn<int>("cardHeight");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("railExtended");
        QTest::addColumn<bool>("detailSideBySide");
        QTest::newRow("399") << 399 << 110 << 160 << 2 << false << false << false;
        QTest::newRow("400") << 400 << 110 << 160 << 3 << false << false << false;
        QTest::newRow("599") << 599 << 110 << 160 << 3 << false << false << false;
        QTest::newRow("600") << 600 << 130 << 190 << 4 << false << false << false;
        QTest::newRow("700") << 700 << 130 << 190 << 4 << false << false << false;
        // This step comes one pixel after the round number: 700 still stacks the detail page,
        // while 600, 900 and 1200 already belong to the wider layout.
        QTest::newRow("701") << 701 << 130 << 190 << 4 << false << false << true;
        QTest::newRow("899") << 899 << 130 << 190 << 4 << false << false << true;
        QTest::newRow("900") << 900 << 130 << 190 << 5 << true << false << true;
        QTest::newRow("1000") << 1000 << 130 << 190 << 5 << true << false << true;
        QTest::newRow("1199") << 1199 << 130 << 190 << 5 << true << false << true;
        QTest::newRow("1200") << 1200 << 160 << 220 << 6 << true << true << true;
    }
    void windowMetrics() {
        QFETCH(int, width);
        QFETCH(int, cardWidth);
        QFETCH(int, cardHeight);
        QFETCH(int, columns);
        QFETCH(bool, desktop);
        QFETCH(bool, railExtended);
        QFETCH(bool, detailSideBySide);
        QCOMPARE(ResponsiveHelper::getCardWidth(width), cardWidth);
        QCOMPARE(ResponsiveHelper::getCardHeight(width), cardHeight);
        QCOMPARE(ResponsiveHelper::getCrossAxisCount(width), columns);
        QCOMPARE(ResponsiveHelper::isDesktopOrTV(width), desktop);
        QCOMPARE(ResponsiveHelper::isRailExtended(width), railExtended);
        QCOMPARE(ResponsiveHelper::isDetailSideBySide(width), detailSideBySide);
    }

    // A separator is a name whose first two characters after leading white space are hashes.
    // Nothing has to follow them, and hashes further on do not count.
    void separators_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("separator");
        QTest::newRow("two hashes") << "## NEWS ##" << true;
        QTest::newRow("many hashes") << "##########" << true;
        QTest::newRow("leading spaces") << "  ##" << true;
        QTest::newRow("leading tab") << "\t### x" << true;
        QTest::newRow("single hash") << "# Channel" << false;
        QTest::newRow("hash later") << "News ##" << false;
        QTest::newRow("empty") << "" << false;
    }
    void separators() {
        QFETCH(QString, name);
        QFETCH(bool, separator);
        QCOMPARE(LiveChannelFilter::isSeparatorName(name), separator);
    }

    // The candidates are the addresses to try and the resolved value is the single one to use. In
    // the rows that have a candidate the two agree.
    void imageUrls_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("https") << " https://a/b.png " << QStringList{"https://a/b.png"} << "https://a/b.png";
        QTest::newRow("http") << "http://a/b.png" << QStringList{"http://a/b.png"} << "http://a/b.png";
        QTest::newRow("host and path") << "cdn.example.com/logo.png" << QStringList{"http://cdn.example.com/logo.png"}
                                       << "http://cdn.example.com/logo.png";
        QTest::newRow("protocol relative") << "//cdn/x.jpg" << QStringList{"http://cdn/x.jpg"} << "http://cdn/x.jpg";
        // One leading slash names no host, so the path comes back unchanged, unlike the two
        // slashes in the row above.
        QTest::newRow("absolute path") << "/images/x.jpg" << QStringList{"/images/x.jpg"} << "/images/x.jpg";
        QTest::newRow("spaces only") << "   " << QStringList{} << "";
        QTest::newRow("empty") << "" << QStringList{} << "";
    }
    void imageUrls() {
        QFETCH(QString, raw);
        QFETCH(QStringList, candidates);
        QFETCH(QString, resolved);
        QCOMPARE(ImageUrl::resolveWebImageUrlCandidates(raw), candidates);
        QCOMPARE(ImageUrl::resolveWebImageUrl(raw), resolved);
    }

    void m3uListFilters() {
        M3uItemsModel model;
        // Entry 3 has neither name nor group, while entry 4 has a group that is empty. "A" and "b"
        // show the order by code unit: capitals come first, so "b" lands behind "Sport", and
        // "SPORTS" precedes "Sport" because P sorts before p.
        model.setItems({entry("1", "Eurosport 1", "Sport"), entry("2", "News 24", "SPORTS"),
                        entry("3", std::nullopt, std::nullopt), entry("4", "Kids", ""), entry("5", "Movie", "b"),
                        entry("6", "Other", "A")});
        QCOMPARE(model.count(), 6);
        // Distinct groups in code-unit order; an empty title is a group, an absent one is not.
        QCOMPARE(model.groups(), (QStringList{"", "A", "SPORTS", "Sport", "b"}));

        // Attached after setItems(), so that filling the model is not counted.
        QSignalSpy filterSpy(&model, &M3uItemsModel::filterTextChanged);
        model.filterByGroup("SPORTS");
        QCOMPARE(shownIds(model), QStringList{"2"});
        QCOMPARE(model.filterText(), QString("SPORTS"));

        // Text filtering searches all entries, not only the chosen group; name or group, any case.
        model.filterItems("sport");
        // Entry 1 matches by its name, Eurosport 1, and entry 2 by its group alone.
        QCOMPARE(shownIds(model), (QStringList{"1", "2"}));
        // The text is not trimmed.
        model.filterItems("sport ");
        // "Eurosport 1" has a space after the word; the groups "Sport" and "SPORTS" end without
        // one, so entry 2 drops out.
        QCOMPARE(shownIds(model), QStringList{"1"});
        model.filterItems("");
        QCOMPARE(model.count(), 6);

        // The empty group: its own chip, and the filter text stays empty ("View All" also looks selected).
        model.filterByGroup("");
        // Entry 3, which has no group, stays out. The filter text is empty here as it was with all
        // six entries shown, so it cannot tell the two states apart; the rows can.
        QCOMPARE(shownIds(model), QStringList{"4"});
        QCOMPARE(model.filterText(), QString());
        // Five filter calls have run by now. A lower bound leaves open which of them must signal.
        QVERIFY(filterSpy.count() >= 3);

        // The index counts shown rows, not stored ones: row 0 is the fourth entry. Its empty group
        // still counts as having one.
        const QVariantMap row = model.get(0);
        QCOMPARE(row.value("name").toString(), QString("Kids"));
        QCOMPARE(row.value("hasGroup").toBool(), true);
    }

    void m3uGroupsHoldingSeveralGenres() {
        M3uItemsModel model;
        // The titles mix both separators, ";" and " / ". "Classic" and "classic" stay two chips in
        // the list, although choosing a chip ignores case.
        model.setItems({entry("1", "Toons", "Animation;Classic;Family"), entry("2", "Old film", "classic / Drama"),
                        entry("3", "Cartoon", "Animation"), entry("4", "Odd", ";;"), entry("5", "Plain", "Drama")});
        // Each genre of a title is a chip of its own, split like film genres; a title of separators
        // only stays one group.
        QCOMPARE(model.groups(), (QStringList{";;", "Animation", "Classic", "Drama", "Family", "classic"}));
        // A chip lists every entry whose title holds that genre, in any case.
        model.filterByGroup("Classic");
        QCOMPARE(shownIds(model), (QStringList{"1", "2"}));
        QCOMPARE(model.filterText(), QString("Classic"));
        model.filterByGroup("Animation");
        QCOMPARE(shownIds(model), (QStringList{"1", "3"}));
        model.filterByGroup("Drama");
        QCOMPARE(shownIds(model), (QStringList{"2", "5"}));
        model.filterByGroup(";;");
        QCOMPARE(shownIds(model), QStringList{"4"});
        // The search still reads the whole title.
        model.filterItems("classic;f");
        // The text runs across a separator, so it can match only the unsplit title
        // "Animation;Classic;Family".
        QCOMPARE(shownIds(model), QStringList{"1"});
    }

    // The queues the playback pages build: separators left out, unnamed M3U channels named, episodes as rows.
    void playbackQueues() {
        // Supplies the user u and password p that the episode address at the end must contain.
        AppState::instance().setCurrentPlaylist(Playlist{"x_1", "X", PlaylistType::xtream, "http://h", QString("u"),
                                                         QString("p"), QDateTime::currentDateTime()});
        QList<LiveStream> streams;
        for (const char *name : {"News", "##### SPORTS #####", "  ## Music ##", "Sport 1", "#1 Hits"}) {
            LiveStream stream;
            // Numbered before the stream is appended, so ids run from 1 and count the separators
            // too: "Sport 1" gets 4.
            stream.streamId = QString::number(streams.size() + 1);
            stream.name = name;
            streams << stream;
        }
        const QList<ContentItem> live = PlaybackQueue::liveQueue(streams);
        QStringList names;
        for (const ContentItem &item : live)
            names << item.name();
        QCOMPARE(names, (QStringList{"News", "Sport 1", "#1 Hits"}));
        // Second in the queue but still id 4: dropping separators does not renumber the streams.
        QCOMPARE(live[1].id(), QString("4"));
        QVERIFY(live[1].liveStream().has_value());

        M3uItem unnamed;
        unnamed.id = "e1";
        unnamed.url = "http://h/1.ts";
        // A copy with the same id and address, so the name alone decides that it is left out.
        M3uItem separator = unnamed;
        separator.name = "## Films ##";
        const QList<ContentItem> m3u = PlaybackQueue::liveQueue(QList<M3uItem>{unnamed, separator});
        QCOMPARE(m3u.size(), 1);
        QCOMPARE(m3u[0].name(), QString("NO NAME"));
        QCOMPARE(m3u[0].id(), QString("http://h/1.ts")); // an M3U channel is known by its address
        QCOMPARE(m3u[0].contentType(), ContentType::liveStream);

        const TableDef &table = schema::episodes();
        // One slot for each column of the table; those not set below stay invalid variants, as the
        // image does, whose path is then expected empty.
        QVariantList values(qsizetype(table.columns.size()));
        // Finds the slot by column name, so the test does not depend on the column order. The name
        // must be a column of the table.
        auto set = [&](const char *column, const QVariant &value) {
            values[table.columnIndex(QString::fromLatin1(column))] = value;
        };
        set("series_id", "7");
        set("episode_id", "501");
        set("episode_num", 1);
        set("title", "Pilot");
        set("container_extension", "mkv");
        set("season", 2);
        set("playlist_id", "x_1");
        const QList<ContentItem> episodes = PlaybackQueue::episodeQueue({EpisodesData(RowData(table, values))});
        QCOMPARE(episodes.size(), 1);
        const ContentItem &episode = episodes.first();
        // The item is known by episode_id, not by the series_id 7.
        QCOMPARE(episode.id(), QString("501"));
        QCOMPARE(episode.name(), QString("Pilot"));
        QCOMPARE(episode.imagePath(), QString());
        QCOMPARE(episode.contentType(), ContentType::series);
        QCOMPARE(episode.containerExtension(), std::optional<QString>("mkv"));
        QCOMPARE(episode.season(), std::optional<int>(2));
        // User, password, episode id and container extension make up the end of the address; the
        // host is left out of the check.
        QVERIFY(episode.url().endsWith("/series/u/p/501.mkv"));
    }
};

// No test here opens a window, so QCoreApplication is enough. The moc output is included below
// because the Q_OBJECT class is declared in a source file.
ORVINA_TEST_MAIN(QCoreApplication, TestBrowse)
#include "tst_browse.moc"
