/*
 * Checks how a play queue is split into groups of entries that carry the same live channel, and
 * how the next variant and the collapsed list follow from those groups. Small builders turn a name
 * and a few tags into items with fresh ids, and data-driven slots pass lists of them to
 * ChannelVariants. Results are positions in the queue, not ids, so the order in which a row lists
 * its entries is part of the expectation. Variant lookups are run both on the plain queue and on a
 * ready grouping, and the two must agree.
 */
#include "player/channelvariants.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {
// The builders hand one of these two playlists to each item, so entries of one kind differ in
// their own fields and never in their playlist.
const Playlist kM3u{"m",          "M",          PlaylistType::m3u,           QString("http://h/list.m3u"),
                    std::nullopt, std::nullopt, QDateTime::currentDateTime()};
const Playlist kXtream{"x",          "X",          PlaylistType::xtream,        QString("http://h:1"),
                       QString("u"), QString("p"), QDateTime::currentDateTime()};
// Raised by each builder before use, so two entries with equal names still have different ids. No
// expected value depends on the number itself.
int g_serial = 0;

// An M3U live entry; a null name is an entry without one (the item then carries a stand-in).
ContentItem m3u(const QString &name, const QString &tvgId = {}, const QString &group = "g",
                const QString &shift = {}) {
    M3uItem entry;
    entry.id = QString("e%1").arg(++g_serial);
    entry.playlistId = "m";
    entry.url = "http://h/" + entry.id;
    // Null and empty differ here: m3u("") stores an empty name in the entry, while m3u(QString())
    // leaves the entry's name unset.
    if (!name.isNull())
        entry.name = name;
    if (!tvgId.isEmpty())
        entry.tvgId = tvgId;
    if (!shift.isEmpty())
        entry.tvgShift = shift;
    entry.categoryId = group;
    // A nameless item shows "NO NAME" although its entry has no name. If grouping read the item's
    // name, two nameless entries would wrongly meet under that text.
    return ContentItem(entry.url, name.isNull() ? QString("NO NAME") : name, "", ContentType::liveStream,
                       {.m3uItem = entry}, kM3u, {});
}

ContentItem xtream(const QString &name, const QString &epgId, const QString &category) {
    // The epg id is stored as given, even when empty or blank, so rows can tell a missing id from
    // a real one.
    const LiveStream stream{QString::number(++g_serial), name, "", category, epgId, "x"};
    return ContentItem(stream.streamId, name, "", ContentType::liveStream, {.liveStream = stream}, kXtream,
                       {});
}

ContentItem film(const QString &name) {
    return ContentItem(QString::number(++g_serial), name, "", ContentType::vod, {.containerExtension = "mp4"},
                       kXtream, {});
}

ContentItem episode(const QString &name) {
    return ContentItem(QString::number(++g_serial), name, "", ContentType::series,
                       {.containerExtension = "mkv", .season = 1}, kXtream, {});
}

// Five entries: three variants of one channel at 0, 2 and 4 between two channels of their own.
QList<ContentItem> mixedQueue() {
    // The three variants meet by tvg-id. "Two" and "Three" have none and stand on their names, so
    // the group numbers are 0, 1, 0, 2, 0.
    return {m3u("One", "one.uk"), m3u("Two"), m3u("One HD", "one.uk"), m3u("Three"), m3u("One 4K", "one.uk")};
}
} // namespace

class TestChannelVariants : public QObject {
    Q_OBJECT

private slots:
    // The groups are numbered in list order of their first entries, so a grouping reads as one list.
    void grouping_data() {
        // Element i of "groups" is the group number of element i of "queue", so both lists of a
        // row must have the same length.
        QTest::addColumn<QList<ContentItem>>("queue");
        QTest::addColumn<QList<int>>("groups");

        QTest::newRow("same tvg-id, any name or letter case")
            << QList<ContentItem>{m3u("BBC One", "bbc1.uk"), m3u("Totally else", "BBC1.uk"),
                                  m3u("BBC Two", "bbc2.uk")}
            << QList<int>{0, 0, 1};
        QTest::newRow("same tvg-id in another group")
            << QList<ContentItem>{m3u("News", "n.uk", "g1"), m3u("News", "n.uk", "g2")} << QList<int>{0, 0};
        // A shift of "1" is another broadcast and opens group 1, while "0" counts the same as no
        // shift, so the third entry returns to group 0.
        QTest::newRow("same tvg-id, another time shift")
            << QList<ContentItem>{m3u("BBC One", "bbc1.uk"), m3u("BBC One +1", "bbc1.uk", "g", "1"),
                                  m3u("BBC One", "bbc1.uk", "g", "0")}
            << QList<int>{0, 1, 0};
        // All sixteen names reduce to "bbc one". The expected list needs round brackets:
        // QList<int>(16, 0) is sixteen zeros, while braces would make the two elements 16 and 0.
        QTest::newRow("quality and backup marks")
            << QList<ContentItem>{m3u("BBC One HD"),         m3u("BBC One"),
                                  m3u("BBC One FHD"),        m3u("bbc one 4k"),
                                  m3u("BBC One (backup)"),   m3u("BBC One [HD]"),
                                  m3u("  BBC One  HD "),     m3u("BBC ONE - UHD"),
                                  m3u("BBC One HEVC 1080p"), m3u("BBC One 50fps"),
                                  m3u("BBC One backup 2"),   m3u("BBC One [Backup]"),
                                  m3u("BBC One alt"),        m3u("BBC One (FHD, backup 3)"),
                                  m3u("BBC One ᴴᴰ"),         m3u("BBC One | SD")}
            << QList<int>(16, 0);
        // "Sport" has no number and opens group 2. "Sport 2 (backup)" loses only the bracket and
        // goes back to group 1.
        QTest::newRow("numbers are not marks")
            << QList<ContentItem>{m3u("Sport 1"), m3u("Sport 2"), m3u("Sport 1 HD"), m3u("Sport"),
                                  m3u("Sport 2 (backup)")}
            << QList<int>{0, 1, 0, 2, 1};
        QTest::newRow("marks only as whole words")
            << QList<ContentItem>{m3u("HDTV News"), m3u("TV News"),   m3u("Altitude"),
                                  m3u("Itude"),     m3u("Sport HD2"), m3u("Sport")}
            << QList<int>{0, 1, 2, 3, 4, 5};
        // "News (HD)" loses its bracket and meets "News" in group 1. "News (Paris) HD" loses only
        // the HD and meets "News (Paris)" in group 0.
        QTest::newRow("a bracket with other words stays")
            << QList<ContentItem>{m3u("News (Paris)"), m3u("News"), m3u("News (HD)"), m3u("News (Paris) HD")}
            << QList<int>{0, 1, 1, 0};
        // Empty, unset and blank names give nothing to compare, so each entry keeps its own group
        // instead of being offered as a variant of an unrelated one.
        QTest::newRow("empty names stand alone")
            << QList<ContentItem>{m3u(""), m3u(""), m3u(QString()), m3u(QString()), m3u("  ")}
            << QList<int>{0, 1, 2, 3, 4};
        // Dropping the mark would leave nothing of "HD", so the whole name is used without regard
        // to case: "HD" and "hd" meet, "4K" does not.
        QTest::newRow("a name of marks only is compared whole")
            << QList<ContentItem>{m3u("HD"), m3u("hd"), m3u("4K")} << QList<int>{0, 0, 1};
        QTest::newRow("names meet within their group only")
            << QList<ContentItem>{m3u("News HD", {}, "g1"), m3u("News", {}, "g2"), m3u("News", {}, "g1")}
            << QList<int>{0, 1, 0};
        QTest::newRow("an entry with a tvg-id is not matched by name")
            << QList<ContentItem>{m3u("News", "n.uk"), m3u("News HD"), m3u("News", "other.uk")}
            << QList<int>{0, 1, 2};
        // The names reduce to "uk: bbc one" and "bbc one", so only the epg id, compared without
        // regard to case, can join these two.
        QTest::newRow("xtream: same epg id in the same category")
            << QList<ContentItem>{xtream("UK: BBC One HD", "bbc1.uk", "c1"),
                                  xtream("BBC ONE (SD)", "BBC1.uk", "c1")}
            << QList<int>{0, 0};
        // The category separates Xtream entries even when the epg id is equal, unlike the M3U row
        // above, where one tvg-id joins two groups.
        QTest::newRow("xtream: same epg id in another category")
            << QList<ContentItem>{xtream("BBC One", "bbc1.uk", "c1"), xtream("BBC One", "bbc1.uk", "c2")}
            << QList<int>{0, 1};
        // A blank epg id counts as none, so the first two meet by name. The last one has a real id
        // and stays apart from them despite its equal name.
        QTest::newRow("xtream: without epg id by name within the category")
            << QList<ContentItem>{xtream("Sky HD", "", "c1"), xtream("Sky", " ", "c1"),
                                  xtream("Sky", "", "c2"), xtream("Sky", "sky.uk", "c1")}
            << QList<int>{0, 0, 1, 2};
        QTest::newRow("films and episodes have no variants")
            << QList<ContentItem>{film("Movie HD"), film("Movie"), episode("Show"), episode("Show")}
            << QList<int>{0, 1, 2, 3};
        QTest::newRow("one entry") << QList<ContentItem>{m3u("Alone HD")} << QList<int>{0};
        QTest::newRow("empty queue") << QList<ContentItem>{} << QList<int>{};
    }
    void grouping() {
        QFETCH(QList<ContentItem>, queue);
        QFETCH(QList<int>, groups);
        const ChannelVariants::Groups grouped = ChannelVariants::group(queue);
        QCOMPARE(grouped.groupOf, groups);
        // The scan of one entry's variants agrees with the grouping of the whole queue.
        for (int i = 0; i < queue.size(); ++i)
            QCOMPARE(ChannelVariants::variantsOf(queue, i), ChannelVariants::variantsOf(grouped, i));
    }

    void baseNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        // The dash goes together with the mark it introduces; otherwise "bbc one -" would never
        // equal "bbc one".
        QTest::newRow("separator before a mark") << "BBC One - HD"
                                                 << "bbc one";
        QTest::newRow("mark between words") << "Sky HD Sport"
                                            << "sky sport";
        QTest::newRow("brackets of marks") << "UK: BBC ONE (HD) (720p)"
                                           << "uk: bbc one";
        // Here the plus sign belongs to the name and stays; only the run of two spaces shrinks to
        // one.
        QTest::newRow("punctuation between words kept") << "ITV  +1"
                                                        << "itv +1";
        QTest::newRow("backup number goes with it") << "Sport backup 2"
                                                    << "sport";
        QTest::newRow("other numbers stay") << "Sport 2 HD"
                                            << "sport 2";
        QTest::newRow("marks only") << "  HD  "
                                    << "hd";
        QTest::newRow("other scripts") << "Россия 1 (1080p)"
                                       << "россия 1";
    }
    void baseNames() {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QCOMPARE(ChannelVariants::baseName(name), base);
    }

    void variantsOfAnEntry() {
        const QList<ContentItem> queue = mixedQueue();
        // The list is ascending and includes the entry that was asked about, so a channel without
        // variants yields just itself.
        QCOMPARE(ChannelVariants::variantsOf(queue, 2), (QList<int>{0, 2, 4}));
        QCOMPARE(ChannelVariants::variantsOf(queue, 1), (QList<int>{1}));
        // Both ends are probed: -1, and 5, which is one past the last of the five entries. Either
        // gives an empty list.
        QCOMPARE(ChannelVariants::variantsOf(queue, -1), QList<int>());
        QCOMPARE(ChannelVariants::variantsOf(queue, 5), QList<int>());
        // An empty key marks an item that takes no part in grouping.
        QVERIFY(ChannelVariants::groupKey(film("Movie")).isEmpty());
        QCOMPARE(ChannelVariants::groupKey(m3u("Arte HD")), ChannelVariants::groupKey(m3u("arte")));
    }

    void nextVariant_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("tried");
        QTest::addColumn<int>("next");
        // All rows use mixedQueue, where 0, 2 and 4 belong together, and -1 stands for no
        // candidate left.
        QTest::newRow("the next in list order") << 0 << QList<int>{} << 2;
        QTest::newRow("skips what was tried") << 0 << QList<int>{2} << 4;
        QTest::newRow("wraps to the start") << 4 << QList<int>{} << 0;
        // From 4 the search wraps to 0, finds it already tried, and goes on to 2.
        QTest::newRow("wraps past what was tried") << 4 << QList<int>{0} << 2;
        QTest::newRow("all tried") << 2 << QList<int>{0, 4} << -1;
        QTest::newRow("never itself") << 0 << QList<int>{2, 4} << -1;
        QTest::newRow("itself in tried changes nothing") << 2 << QList<int>{2} << 4;
        QTest::newRow("no variants") << 1 << QList<int>{} << -1;
        QTest::newRow("outside the queue") << 7 << QList<int>{} << -1;
    }
    void nextVariant() {
        QFETCH(int, index);
        QFETCH(QList<int>, tried);
        QFETCH(int, next);
        const QList<ContentItem> queue = mixedQueue();
        const QSet<int> triedSet(tried.begin(), tried.end());
        QCOMPARE(ChannelVariants::nextVariant(queue, index, triedSet), next);
        QCOMPARE(ChannelVariants::nextVariant(ChannelVariants::group(queue), index, triedSet), next);
    }

    // Each channel once, in the place of its first entry, showing the playing variant when there is one.
    void collapsedRows() {
        using Rows = QList<ChannelVariants::Row>;
        const QList<ContentItem> queue = mixedQueue();
        // A row holds the index to show and the number of variants behind it: {0, 3} is entry 0
        // standing for 0, 2 and 4.
        QCOMPARE(ChannelVariants::collapsed(queue), (Rows{{0, 3}, {1, 1}, {3, 1}}));
        // With 4 playing, the first row shows 4 but keeps its place and its count.
        QCOMPARE(ChannelVariants::collapsed(queue, 4), (Rows{{4, 3}, {1, 1}, {3, 1}}));
        // Entry 3 already shows in its own row, so nothing changes. The 9 on the next line lies
        // outside the queue and acts as if nothing played.
        QCOMPARE(ChannelVariants::collapsed(queue, 3), (Rows{{0, 3}, {1, 1}, {3, 1}}));
        QCOMPARE(ChannelVariants::collapsed(queue, 9), (Rows{{0, 3}, {1, 1}, {3, 1}}));
        // The playing variant shows in the row of its group's first entry, wherever that is.
        const QList<ContentItem> later = {m3u("Two"), m3u("One HD"), m3u("Three"), m3u("One")};
        // The channel's first entry is 1, so its row stays second, but it shows the playing 3 and
        // counts two variants.
        QCOMPARE(ChannelVariants::collapsed(later, 3), (Rows{{0, 1}, {3, 2}, {2, 1}}));
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestChannelVariants)
#include "tst_channelvariants.moc"
