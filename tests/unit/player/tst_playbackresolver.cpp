/*
 * Runs PlaybackResolver::resolve() against a FakePlaybackStore and checks the queue, the index,
 * the start positions and how often the store was read. Items are written as short specs that
 * item() and items() turn into ContentItems, and ids() turns the resolved queue back into strings
 * for comparison. resolves_data() holds the table and resolves() runs once per row, with a fresh
 * store so that the read counts start at zero. The remaining slots cover what the table can't
 * express: which copy of a channel is played, a failing store, a missing playlist and the history
 * key.
 */
#include "core/appstate.h"
#include "fakeplaybackstore.h"
#include "player/playbackresolver.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <qcorotask.h>

namespace {
const Playlist kPlaylist{"x",          "X",          PlaylistType::xtream,        QString("http://h:1"),
                         QString("u"), QString("p"), QDateTime::currentDateTime()};

// "news/a" is channel a of the news category; "f" a film; "e" an episode.
ContentItem item(const QString &spec) {
    // The slash is tested before the first letter, so "empty/z" is a live channel although it
    // starts with "e".
    if (spec.contains('/')) {
        const QString category = spec.section('/', 0, 0);
        // Takes everything after the first slash: "news/a" gives category "news" and id "a".
        const QString id = spec.section('/', 1);
        return ContentItem(id, "Channel " + id, "", ContentType::liveStream,
                           {.liveStream = LiveStream{id, "Channel " + id, "", category, "", "x"}});
    }
    // Any spec without a slash that starts with "e" is an episode; whatever is left becomes a
    // film.
    if (spec.startsWith('e'))
        return ContentItem(spec, "Episode " + spec, "", ContentType::series,
                           {.containerExtension = "mkv", .season = 1});
    return ContentItem(spec, "Film " + spec, "", ContentType::vod, {.containerExtension = "mp4"});
}

// Keeps order and duplicates, as the expected indexes count on the order written in the row.
QList<ContentItem> items(const QStringList &specs) {
    QList<ContentItem> out;
    for (const QString &spec : specs)
        out << item(spec);
    return out;
}

// The category is lost on the way back: "news/b" comes out as "b", which is why expected queues
// are written without it.
QStringList ids(const QList<ContentItem> &list) {
    QStringList out;
    for (const ContentItem &i : list)
        out << i.id();
    return out;
}
} // namespace

using Source = PlaybackRequest::Source;
using Start = PlaybackRequest::Start;

// How a request becomes what the player opens, and what it reads from the store to get there.
class TestPlaybackResolver : public QObject {
    Q_OBJECT

private slots:
    // Stays set for the whole run, so the case that passes no playlist to resolve() shows that the
    // argument decides and not this state.
    void initTestCase() { AppState::instance().setCurrentPlaylist(kPlaylist); }

    // The values of a row must follow the order of these columns. "queueGiven" is separate from
    // "given" because a list can't say that it is absent: false sends no queue at all, true with
    // an empty list sends an empty one.
    void resolves_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<Source>("source");
        QTest::addColumn<bool>("queueGiven");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<Start>("start");
        QTest::addColumn<QStringList>("expectedQueue"); // empty: no queue
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<qint64>>("starts");
        QTest::addColumn<int>("channelReads");
        QTest::addColumn<int>("positionReads");

        const QStringList none;
        const QStringList news{"news/a", "news/b", "news/c"};
        // Stored: the news category holds a, b, c; positions f2 12 s, f3 5 s, e2 7 s, b 9 s (a live
        // channel's position is never read).
        const QList<std::pair<const char *, Source>> liveSources{{"category", Source::category},
                                                                 {"favourites", Source::favorites},
                                                                 {"history", Source::history},
                                                                 {"search", Source::search},
                                                                 {"guide", Source::guide}};
        // The five sources share one expectation: one channel read, b at index 1, and zero starts
        // although b has 9 s stored.
        for (const auto &[name, source] : liveSources)
            QTest::addRow("live from %s: its category, no positions", name)
                << "news/b" << source << false << none << Start::live << QStringList{"a", "b", "c"} << 1
                << QList<qint64>{0, 0, 0} << 1 << 0;
        // Without a queue there is still one start, that of the item itself.
        QTest::newRow("live alone: nothing read") << "news/b" << Source::alone << false << none << Start::live
                                                  << none << 0 << QList<qint64>{0} << 0 << 0;
        QTest::newRow("live with the selector's category: nothing read")
            << "news/c" << Source::selector << true << news << Start::live << QStringList{"a", "b", "c"} << 2
            << QList<qint64>{0, 0, 0} << 0 << 0;
        // The store has no category "empty", so the read is made and counted but yields no queue.
        QTest::newRow("live, category empty: plays alone")
            << "empty/z" << Source::category << false << none << Start::live << none << 0 << QList<qint64>{0}
            << 1 << 0;
        // The requested channel goes in front of the three stored ones, so the index is 0 and
        // there are four starts.
        QTest::newRow("live missing from its category: put first")
            << "news/gone" << Source::history << false << none << Start::live
            << QStringList{"gone", "a", "b", "c"} << 0 << QList<qint64>{0, 0, 0, 0} << 1 << 0;
        QTest::newRow("film list resumes every entry")
            << "f2" << Source::category << true << QStringList{"f1", "f2", "f3"} << Start::resume
            << QStringList{"f1", "f2", "f3"} << 1 << QList<qint64>{0, 12000, 5000} << 0 << 1;
        // Only the requested entry is reset: f2 starts at 0 while f3 keeps its 5000, so the
        // positions are still read once.
        QTest::newRow("film from the beginning")
            << "f2" << Source::category << true << QStringList{"f1", "f2", "f3"} << Start::beginning
            << QStringList{"f1", "f2", "f3"} << 1 << QList<qint64>{0, 0, 5000} << 0 << 1;
        QTest::newRow("film alone resumes") << "f2" << Source::alone << false << none << Start::resume << none
                                            << 0 << QList<qint64>{12000} << 0 << 1;
        // The starts follow the new order, so f2's 12000 moves to the front with it.
        QTest::newRow("film missing from its list: put first")
            << "f2" << Source::category << true << QStringList{"f1", "f3"} << Start::resume
            << QStringList{"f2", "f1", "f3"} << 0 << QList<qint64>{12000, 0, 5000} << 0 << 1;
        // An empty list counts as no queue, yet the film's own position is still looked up.
        QTest::newRow("film with an empty list: alone")
            << "f3" << Source::search << true << none << Start::resume << none << 0 << QList<qint64>{5000}
            << 0 << 1;
        QTest::newRow("season resumes its episode")
            << "e2" << Source::season << true << QStringList{"e1", "e2", "e3"} << Start::resume
            << QStringList{"e1", "e2", "e3"} << 1 << QList<qint64>{0, 7000, 0} << 0 << 1;
    }
    void resolves() {
        QFETCH(QString, item);
        QFETCH(Source, source);
        QFETCH(bool, queueGiven);
        QFETCH(QStringList, given);
        QFETCH(Start, start);
        QFETCH(QStringList, expectedQueue);
        QFETCH(int, index);
        QFETCH(QList<qint64>, starts);
        QFETCH(int, channelReads);
        QFETCH(int, positionReads);

        FakePlaybackStore store;
        store.channelsByCategory.insert("news", items({"news/a", "news/b", "news/c"}));
        // Keyed by item id. The entry for b is there to show up in the starts if a live channel's
        // position were ever used.
        store.storedPositions = {{"f2", 12000}, {"f3", 5000}, {"e2", 7000}, {"b", 9000}};
        // The leading :: is needed because QFETCH declares a local variable "item" that hides the
        // helper function.
        const PlaybackRequest request(
            ::item(item), source, queueGiven ? std::optional<QList<ContentItem>>(items(given)) : std::nullopt,
            start);
        const ResolvedPlayback resolved =
            QCoro::waitFor(PlaybackResolver::resolve(request, kPlaylist, store));

        // A missing queue and an empty one both become an empty list here; the next check tells
        // them apart, since a returned but empty queue would fail it.
        QCOMPARE(resolved.queue ? ids(*resolved.queue) : QStringList(), expectedQueue);
        QCOMPARE(resolved.queue.has_value(), !expectedQueue.isEmpty());
        QCOMPARE(resolved.index, index);
        QCOMPARE(resolved.item.id(), request.item.id());
        if (resolved.queue) // what plays is the queue's own entry
            QCOMPARE(resolved.queue->at(index).id(), resolved.item.id());
        // One start per queue entry in queue order, or a single one when there is no queue.
        QCOMPARE(resolved.startMs, starts);
        QCOMPARE(store.channelReads, channelReads);
        QCOMPARE(store.positionReads, positionReads);
    }

    // A live channel plays as its category's own entry (the one the guide and the selector know).
    void liveTakesTheQueueEntry() {
        // The stored b and the requested b share an id but differ in name, so the resolved name
        // tells which of the two is played.
        FakePlaybackStore store;
        ContentItem stored =
            ContentItem("b", "Channel b (stored)", "logo", ContentType::liveStream,
                        {.liveStream = LiveStream{"b", "Channel b (stored)", "logo", "news", "", "x"}});
        store.channelsByCategory.insert("news", {item("news/a"), stored});
        const ResolvedPlayback resolved = QCoro::waitFor(PlaybackResolver::resolve(
            PlaybackRequest(item("news/b"), Source::category, std::nullopt, Start::live), kPlaylist, store));
        QCOMPARE(resolved.item.name(), QString("Channel b (stored)"));
        QCOMPARE(resolved.index, 1);
    }

    // A failed position read still plays, from the start; no open playlist reads nothing at all.
    void failuresAndNoPlaylist() {
        // The failed read still counts as one, and both films fall back to 0. The request leaves
        // out its start and relies on the default.
        FakePlaybackStore store;
        store.positionsFail = true;
        ResolvedPlayback resolved = QCoro::waitFor(PlaybackResolver::resolve(
            PlaybackRequest(item("f1"), Source::category, items({"f1", "f2"})), kPlaylist, store));
        QCOMPARE(resolved.startMs, (QList<qint64>{0, 0}));
        QCOMPARE(store.positionReads, 1);

        // A second store, so that its counts hold nothing from the read above.
        FakePlaybackStore unused;
        resolved = QCoro::waitFor(PlaybackResolver::resolve(PlaybackRequest(item("news/a"), Source::category),
                                                            std::nullopt, unused));
        QVERIFY(!resolved.queue);
        QCOMPARE(unused.channelReads + unused.positionReads, 0);
    }

    // With true the key is the M3U entry's id, with false the item's own id, here its address. A
    // film without an M3U entry gives its own id even with true.
    void watchHistoryKeys() {
        M3uItem entry;
        entry.id = "entry-1";
        entry.url = "http://h/1.ts";
        const ContentItem m3u("http://h/1.ts", "One", "", ContentType::liveStream, {.m3uItem = entry},
                              Playlist{"m", "M", PlaylistType::m3u}, {});
        QCOMPARE(PlaybackResolver::watchHistoryKey(m3u, true), QString("entry-1"));
        QCOMPARE(PlaybackResolver::watchHistoryKey(m3u, false), QString("http://h/1.ts"));
        QCOMPARE(PlaybackResolver::watchHistoryKey(item("f1"), true), QString("f1"));
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestPlaybackResolver)
#include "tst_playbackresolver.moc"
