/*
 * Checks the information panel's rows and the channel selector's browsing against a small
 * catalogue stored in a temporary database. The set-up stores categories and channels, puts a
 * repository over them and records what the selector asks for, by signal or over the event bus.
 * The browsing tests then put an item, a queue and an index into the shared player state, open the
 * selector and compare its rows, title, counter and the request that an activated row sends.
 * Selector, player state and database live on from one test to the next, and some tests store more
 * channels, so the order of the test functions matters.
 */
#include "browse/homestate.h"
#include "browse/playlistlivecatalogue.h"
#include "core/appstate.h"
#include "core/eventbus.h"
#include "core/servicelocator.h"
#include "i18n/apptranslations.h"
#include "player/channelselector.h"
#include "player/playerstate.h"
#include "player/videoinfo.h"
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// The id "x" has to match the playlist id in the stored categories and streams and the one given
// to the repository.
Playlist xtreamPlaylist() {
    return Playlist{"x",          "X",          PlaylistType::xtream,        QString("http://h:1"),
                    QString("u"), QString("p"), QDateTime::currentDateTime()};
}
// Name and EPG id are both made from the id, so "n1" gives "Channel n1" with "epg.n1". Different
// ids therefore share neither, and such channels stay separate rows instead of becoming variants
// of each other.
LiveStream live(const QString &id, const QString &categoryId) {
    return LiveStream{id, "Channel " + id, "", categoryId, "epg." + id, "x"};
}
// Leaves name and EPG id to the caller, for channels that are meant to share them.
LiveStream live(const QString &id, const QString &name, const QString &categoryId, const QString &epgId) {
    return LiveStream{id, name, "", categoryId, epgId, "x"};
}
ContentItem channel(const LiveStream &stream) {
    // The stream travels inside the item, which is how its category and EPG id stay within reach
    // of code that only gets the item.
    return ContentItem(stream.streamId, stream.name, "", ContentType::liveStream, {.liveStream = stream});
}
// A season of std::nullopt makes an episode that belongs to no season row.
ContentItem episode(const QString &id, std::optional<int> season) {
    return ContentItem(id, "Episode " + id, "", ContentType::series,
                       {.containerExtension = "mkv", .season = season});
}
ContentItem film(const QString &id) {
    return ContentItem(id, "Film " + id, "", ContentType::vod, {.containerExtension = "mp4"});
}

// Keeps the order of the rows, so a comparison with the result checks their order as well as their
// presence.
QStringList labels(const QList<VideoInfoRow> &rows) {
    QStringList out;
    for (const VideoInfoRow &row : rows)
        out << row.label;
    return out;
}

// Reads the names through the model interface, as a view would, and so sees just the rows of the
// level that is open now.
QStringList rowNames(const ChannelSelector &selector) {
    QStringList out;
    for (int i = 0; i < selector.rowCount(); ++i)
        out << selector.data(selector.index(i), ChannelSelector::NameRole).toString();
    return out;
}

// Puts an item and its queue where the player puts them.
void playing(const ContentItem &item, const QList<ContentItem> &queue, int index) {
    // The three fields are set first and announced by a single notify(), so listeners see item,
    // queue and index change together. variantsShownOnce counts on that when it expects one signal
    // for one call.
    PlayerState &state = PlayerState::instance();
    state.currentContent = item;
    state.currentQueue = queue;
    state.currentIndex = index;
    state.notify();
}
} // namespace

// The information panel's rows and the selector's browsing, over a small stored catalogue.
class TestOverlays : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Made in initTestCase on a file in m_dir and used by every test, so channels stored by one
    // test are still there for the next.
    AppDatabase *m_db = nullptr;
    // The selector is handed a pointer to this object, so it has to stay alive for as long as the
    // selector is used.
    PlaylistLiveCatalogue m_catalogue;
    QList<int> m_requests;           // player_content_item_index_changed
    QList<PlaybackRequest> m_played; // what the selector asked the player for
    QStringList m_announced;         // player_content_item
    // Both subscriptions are held here until cleanupTestCase cancels them, as their handlers write
    // to members of this object.
    EventSubscription m_requestSubscription;
    EventSubscription m_itemSubscription;

    void openSelector() {
        // The selector need not be open when show() returns, so the check runs the event loop for
        // up to five seconds. On a timeout the macro returns from this helper only, and the
        // calling test goes on to its own comparisons.
        ChannelSelector &selector = ChannelSelector::instance();
        selector.show();
        QTRY_VERIFY_WITH_TIMEOUT(selector.isOpen(), 5000);
    }

private slots:
    void initTestCase() {
        // The tests compare translated texts such as "2 channels" and "Season 2", so the language
        // must not depend on the machine.
        AppTranslations::apply(QStringLiteral("en"));
        m_db = new AppDatabase(m_dir.filePath("overlays.sqlite"));
        ServiceLocator::registerSingleton<AppDatabase>(m_db);
        AppState::instance().setCurrentPlaylist(xtreamPlaylist());
        ChannelSelector::instance().setCatalogue(&m_catalogue);
        // Each insert is waited for, so the rows are stored before anything reads them.
        m_db->playlists()
            .insertCategories(
                {Category{"news", "News", 0, "x", CategoryType::live, std::nullopt, std::nullopt},
                 Category{"sport", "Sport", 0, "x", CategoryType::live, std::nullopt, std::nullopt}})
            .waitForFinished();
        m_db->catalogue()
            .insertLiveStreams({live("n1", "news"), live("n2", "news"), live("n3", "news"),
                                live("s1", "sport"), live("s2", "sport")})
            .waitForFinished();
        // The repository reads the same database under playlist id "x", the id the rows above were
        // stored with.
        HomeState::setCurrentXtreamRepository(
            std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, "x", m_db));
        // Connected once for the whole run. The lists that this and the two subscriptions fill are
        // emptied before each test, so a test counts its own requests only.
        connect(&ChannelSelector::instance(), &ChannelSelector::playRequested, this,
                [this](const PlaybackRequest &request) { m_played << request; });
        m_requestSubscription = EventBus::instance().on<int>(
            "player_content_item_index_changed", [this](const int &index) { m_requests << index; });
        m_itemSubscription = EventBus::instance().on<ContentItem>(
            "player_content_item", [this](const ContentItem &item) { m_announced << item.id(); });
    }

    void init() {
        // The selector is a singleton, and several tests end with it open. Closing it here makes
        // the next show() start afresh.
        ChannelSelector::instance().hideOverlay();
        m_requests.clear();
        m_announced.clear();
        m_played.clear();
    }

    void timestamps_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // The expected text goes through the same conversion to local time, so the row holds in
        // whatever time zone the test runs.
        const qint64 seconds = 1700000000;
        const QString local =
            QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().toString("dd.MM.yyyy HH:mm");
        QTest::newRow("empty") << ""
                               << "";
        // Text made of digits alone is taken as seconds since the epoch.
        QTest::newRow("seconds") << QString::number(seconds) << local;
        QTest::newRow("letters kept") << "2023-11-14 22:13"
                                      << "2023-11-14 22:13";
        // One character that is not a digit is enough for the text to be shown as it came.
        QTest::newRow("digits and letters") << "1700000000x"
                                            << "1700000000x";
    }
    void timestamps() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(VideoInfo::formatTimestamp(text), shown);
    }

    void infoRows() {
        // Nothing but the item itself: name, type, and the format it has.
        const ContentItem bare("9", "Bare", "", ContentType::vod, {.containerExtension = "mkv"});
        QCOMPARE(labels(VideoInfo::infoRows(bare)), (QStringList{"Name", "Content Type", "Format"}));
        // The container extension is shown in capitals: "mkv" becomes "MKV".
        QCOMPARE(VideoInfo::infoRows(bare).at(2).value, QString("MKV"));
        // With neither a stream nor an extension there is no third row.
        QCOMPARE(labels(VideoInfo::infoRows(ContentItem("8", "Plain", "", ContentType::liveStream))),
                 (QStringList{"Name", "Content Type"}));

        // Mixes fields that give a row with ones that do not: the rating "0" is dropped, "42" gets
        // its unit, and "garbage", which is no timestamp, is passed through unchanged.
        SeriesStream series;
        series.seriesId = "77";
        series.plot = "A long plot";
        series.rating = "0";
        series.episodeRunTime = "42";
        series.lastModified = "garbage";
        const auto rows =
            VideoInfo::infoRows(ContentItem("e1", "Ep", "", ContentType::series, {.seriesStream = series}));
        // A zero rating and empty values stay out; the id is always there, and copyable.
        QCOMPARE(labels(rows), (QStringList{"Name", "Content Type", "Plot", "Episode Duration", "Last Update",
                                            "Series ID"}));
        QVERIFY(rows.at(2).multiline);
        QCOMPARE(rows.at(3).value, QString("42 min"));
        QCOMPARE(rows.at(4).value, QString("garbage"));
        QVERIFY(rows.last().copyable);
        QCOMPARE(rows.last().value, QString("77"));

        // The date is already a QDateTime here, so unlike the text timestamps it is only
        // formatted. The fields left unset add no rows.
        VodStream vod;
        vod.rating = "7.5";
        vod.genre = "Drama";
        vod.createdAt = QDateTime(QDate(2024, 3, 5), QTime(14, 30));
        const auto filmRows =
            VideoInfo::infoRows(ContentItem("f", "F", "", ContentType::vod, {.vodStream = vod}));
        QCOMPARE(labels(filmRows), (QStringList{"Name", "Content Type", "Rating", "Genre", "Added Date"}));
        QCOMPARE(filmRows.at(4).value, QString("05.03.2024 14:30"));

        const auto liveRows = VideoInfo::infoRows(channel(live("n1", "news")));
        QCOMPARE(liveRows.last().label, QString("EPG Channel ID"));
        QCOMPARE(liveRows.last().value, QString("epg.n1"));
    }

    void availability() {
        // A choice needs at least two entries: 1 is refused and 2 accepted for an Xtream playlist.
        // For an M3U playlist even 50 is refused.
        QVERIFY(!ChannelSelector::instance().availableFor(1));
        QVERIFY(ChannelSelector::instance().availableFor(2));
        AppState::instance().setCurrentPlaylist(Playlist{"m", "M", PlaylistType::m3u,
                                                         QString("http://h/list.m3u"), std::nullopt,
                                                         std::nullopt, QDateTime::currentDateTime()});
        QVERIFY(!ChannelSelector::instance().availableFor(50));
        // The current playlist is shared state, and the tests that follow browse the Xtream
        // catalogue, so it is put back.
        AppState::instance().setCurrentPlaylist(xtreamPlaylist());
    }

    // Another category, a channel in it, then stepping: the new category is the queue.
    void liveAcrossCategories() {
        // The same three channels that are stored under "news". The queue holds no sport channel,
        // so the Sport rows further down can only come from the catalogue.
        const QList<ContentItem> news = {channel(live("n1", "news")), channel(live("n2", "news")),
                                         channel(live("n3", "news"))};
        playing(news[1], news, 1);
        ChannelSelector &selector = ChannelSelector::instance();
        openSelector();
        // Opens inside the category of the playing channel. Index 1 is shown as "2 / 3", since the
        // counter starts at one.
        QCOMPARE(selector.body(), ChannelSelector::Body::items);
        QCOMPARE(selector.title(), QString("News"));
        QCOMPARE(selector.selectedRow(), 1);
        QCOMPARE(selector.counter(), QString("2 / 3"));
        QVERIFY(selector.showBack());
        // With value_or(false) an unset flag fails the check; the check after closing uses
        // value_or(true) for the same reason, so the flag must really have been set to false.
        QVERIFY(PlayerState::instance().showChannelList.value_or(false));

        // One level up there is no position to count, so the counter is empty, and News is marked
        // as current because the playing channel n2 belongs to it.
        selector.back();
        QCOMPARE(selector.body(), ChannelSelector::Body::categories);
        QCOMPARE(selector.title(), QString("Categories"));
        QCOMPARE(selector.counter(), QString());
        QCOMPARE(rowNames(selector), (QStringList{"News", "Sport"}));
        QCOMPARE(selector.data(selector.index(0), ChannelSelector::CurrentRole).toBool(), true);
        // The count comes from the stored channels s1 and s2. This must run before
        // refreshedCatalogueIsReadAgain, which adds a third one to Sport.
        QCOMPARE(selector.data(selector.index(1), ChannelSelector::DetailRole).toString(),
                 QString("2 channels"));

        // On the category level, activating a row opens that category and plays nothing. The same
        // call on the channel level sends a playback request, so its meaning depends on body().
        selector.activate(1);
        QCOMPARE(selector.title(), QString("Sport"));
        QCOMPARE(rowNames(selector), (QStringList{"Channel s1", "Channel s2"}));
        QCOMPARE(selector.selectedRow(), -1); // the current channel is not in this list
        QCOMPARE(selector.counter(), QString());

        // The channel goes to the player with its category, which becomes the queue.
        selector.activate(1);
        QCOMPARE(m_played.size(), 1);
        const PlaybackRequest &request = m_played.first();
        QCOMPARE(request.item.id(), QString("s2"));
        QCOMPARE(request.source, PlaybackRequest::Source::selector);
        QCOMPARE(request.start, PlaybackRequest::Start::live);
        // The queue is sent along because the player's own queue is still the news list, in which
        // s2 does not occur.
        QCOMPARE(request.queue->size(), 2);
        QCOMPARE(request.queue->first().id(), QString("s1"));
        QVERIFY(m_requests.isEmpty()); // straight to the player, not round the event bus
        QVERIFY(selector.isOpen());    // stays open after a tap

        selector.hideOverlay();
        QVERIFY(!selector.isOpen());
        QVERIFY(!PlayerState::instance().showChannelList.value_or(true));
    }

    // A home screen made over a refreshed catalogue: the selector reads the channels again.
    void refreshedCatalogueIsReadAgain() {
        const QList<ContentItem> sport = {channel(live("s1", "sport")), channel(live("s2", "sport"))};
        playing(sport[0], sport, 0);
        openSelector();
        QCOMPARE(rowNames(ChannelSelector::instance()), (QStringList{"Channel s1", "Channel s2"}));
        ChannelSelector::instance().hideOverlay();
        // Stored while the selector is closed and after it has already shown Sport with two
        // channels. The new repository object that follows is what stands for the new home screen.
        m_db->catalogue().insertLiveStreams({live("s3", "sport")}).waitForFinished();
        HomeState::setCurrentXtreamRepository(
            std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, "x", m_db));
        openSelector();
        QCOMPARE(rowNames(ChannelSelector::instance()),
                 (QStringList{"Channel s1", "Channel s2", "Channel s3"}));
    }

    void liveWithUnknownCategoryOpensOnCategories() {
        // No category "gone" is stored, so there is no list to open on. The categories are the top
        // level, hence no way back either.
        const ContentItem stray = channel(live("z", "gone"));
        playing(stray, {stray, channel(live("n1", "news"))}, 0);
        openSelector();
        QCOMPARE(ChannelSelector::instance().body(), ChannelSelector::Body::categories);
        QVERIFY(!ChannelSelector::instance().showBack());
    }

    void filmList() {
        // Films are listed from the player's queue and have a single level: the title is fixed,
        // there is no back, and index 2 of four gives "3 / 4".
        const QList<ContentItem> films = {film("a"), film("b"), film("c"), film("d")};
        playing(films[2], films, 2);
        ChannelSelector &selector = ChannelSelector::instance();
        openSelector();
        QCOMPARE(selector.title(), QString("Movies"));
        QCOMPARE(selector.counter(), QString("3 / 4"));
        QVERIFY(!selector.showBack());
        QCOMPARE(selector.data(selector.index(0), ChannelSelector::DetailRole).toString(), QString("Movie"));
        // An entry of the player's own queue: the request names it and brings no queue.
        selector.activate(3);
        QCOMPARE(m_played.size(), 1);
        QCOMPARE(m_played.first().item.id(), QString("d"));
        QVERIFY(!m_played.first().queue.has_value());
        QVERIFY(m_announced.isEmpty()); // the player announces the film once it plays
    }

    void currentNotListedSelectsTheIndex() {
        const QList<ContentItem> films = {film("a"), film("b")};
        // The playing film is missing from the queue, so it cannot be found by id. The selection
        // then falls back on currentIndex: 1 selects row 1, shown as "2 / 2".
        playing(film("elsewhere"), films, 1);
        openSelector();
        QCOMPARE(ChannelSelector::instance().selectedRow(), 1);
        QCOMPARE(ChannelSelector::instance().counter(), QString("2 / 2"));
    }

    void seasons() {
        // Queue positions 0 to 4 are season 1, and 5 and 6 are season 2. Position 5 is thus the
        // first episode of its season, and the counter reads "1 / 2", not "6 / 7".
        QList<ContentItem> queue;
        for (int i = 1; i <= 5; ++i)
            queue << episode(QString("s1e%1").arg(i), 1);
        queue << episode("s2e1", 2) << episode("s2e2", 2);
        playing(queue[5], queue, 5);
        ChannelSelector &selector = ChannelSelector::instance();
        openSelector();
        QCOMPARE(selector.title(), QString("Season 2"));
        QCOMPARE(rowNames(selector), (QStringList{"Episode s2e1", "Episode s2e2"}));
        QCOMPARE(selector.counter(), QString("1 / 2"));

        selector.back();
        QCOMPARE(selector.body(), ChannelSelector::Body::seasons);
        QCOMPARE(selector.title(), QString("Seasons"));
        QCOMPARE(rowNames(selector), (QStringList{"Season 1", "Season 2"}));
        QCOMPARE(selector.data(selector.index(0), ChannelSelector::DetailRole).toString(),
                 QString("5 episodes"));
        QVERIFY(selector.data(selector.index(1), ChannelSelector::CurrentRole).toBool());

        // Opens season 1 although an episode of season 2 is playing. Its rows are counted within
        // the season, and row 4 is s1e5.
        selector.activate(0);
        QCOMPARE(rowNames(selector).size(), 5);
        selector.activate(4); // the fifth episode of season 1
        QCOMPARE(m_played.size(), 1);
        QCOMPARE(m_played.first().item.id(), QString("s1e5"));
        // The episode is already in the player's queue, so as with films no queue is sent.
        QVERIFY(!m_played.first().queue.has_value());
        // The browsed season stays selected after the tap; the player state still holds s2e1, as
        // nothing in this test acts on the request.
        QCOMPARE(*selector.selectedSeason(), 1);
    }

    void episodeWithoutSeasonOpensOnSeasons() {
        // The playing episode has no season to open on, so the list of seasons is shown. Only the
        // other episode contributes a row to it.
        const QList<ContentItem> queue = {episode("x", std::nullopt), episode("y", 3)};
        playing(queue[0], queue, 0);
        openSelector();
        QCOMPARE(ChannelSelector::instance().body(), ChannelSelector::Body::seasons);
        QCOMPARE(rowNames(ChannelSelector::instance()), (QStringList{"Season 3"}));
    }

    void emptyQueueDoesNotOpen() {
        playing(film("alone"), {}, 0);
        ChannelSelector::instance().show();
        // Work that show() may have left in the event loop gets a chance to run, so that the check
        // does not pass merely because it came too early.
        QCoreApplication::processEvents();
        QVERIFY(!ChannelSelector::instance().isOpen());
    }

    // A channel with variants is one row, showing the playing variant; the information panel's list of
    // variants names each by its own name, else by its number. Runs last: it adds a category.
    void variantsShownOnce() {
        // Three of the four share the EPG id "bbc1", and BBC Two stands between them. Rows and
        // queue positions therefore differ, which the checks below depend on.
        const QList<LiveStream> uk = {
            live("u1", "BBC One HD", "uk", "bbc1"), live("u2", "BBC Two", "uk", "bbc2"),
            live("u3", "BBC One", "uk", "bbc1"), live("u4", "BBC One FHD", "uk", "bbc1")};
        m_db->playlists()
            .insertCategories({Category{"uk", "UK", 0, "x", CategoryType::live, std::nullopt, std::nullopt}})
            .waitForFinished();
        m_db->catalogue().insertLiveStreams(uk).waitForFinished();
        // A new repository makes the selector read the catalogue again, now with the UK category
        // in it.
        HomeState::setCurrentXtreamRepository(
            std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, "x", m_db));
        QList<ContentItem> queue;
        for (const LiveStream &stream : uk)
            queue << channel(stream);

        ChannelSelector &selector = ChannelSelector::instance();
        playing(queue[2], queue, 2);
        openSelector();
        // The group stands where its first member u1 stood, but bears the name of the playing u3.
        // The counter goes by rows, so queue index 2 of four entries is shown as "1 / 2".
        QCOMPARE(rowNames(selector), (QStringList{"BBC One", "BBC Two"}));
        QCOMPARE(selector.data(selector.index(0), ChannelSelector::VariantCountRole).toInt(), 3);
        QCOMPARE(selector.data(selector.index(1), ChannelSelector::VariantCountRole).toInt(), 1);
        QCOMPARE(selector.selectedRow(), 0);
        QCOMPARE(selector.counter(), QString("1 / 2"));

        // A row plays the entry it shows, at its place in the category.
        selector.activate(1);
        QCOMPARE(m_played.size(), 1);
        QCOMPARE(m_played.first().item.id(), QString("u2"));
        QCOMPARE(m_played.first().queue->indexOf(m_played.first().item), 1);
        selector.hideOverlay();

        playing(queue[3], queue, 3);
        // Each row is given as the queue index of the entry it shows. With u4 playing, the BBC One
        // row shows entry 3 and the BBC Two row entry 1. The selector is closed at this point, so
        // these answers follow the player's queue without it being open.
        QCOMPARE(selector.queueRows(), (QVariantList{3, 1}));
        QCOMPARE(selector.variantCount(0), 3);
        QCOMPARE(selector.variantCount(1), 1);
        const QVariantList variants = selector.currentVariants();
        QCOMPARE(variants.size(), 3);
        QStringList labels;
        QVariantList positions;
        for (const QVariant &v : variants) {
            labels << v.toMap().value("label").toString();
            positions << v.toMap().value("position");
        }
        QCOMPARE(labels, (QStringList{"BBC One HD", "BBC One", "BBC One FHD"}));
        // Positions are indexes into the whole queue, not into the list of variants: 1 is left out
        // because BBC Two sits there.
        QCOMPARE(positions, (QVariantList{0, 2, 3}));
        QVERIFY(variants.at(2).toMap().value("playing").toBool());
        QVERIFY(!variants.at(0).toMap().value("playing").toBool());

        // The same name twice: numbers tell them apart. A channel alone offers no choice.
        const QList<ContentItem> twins = {channel(live("t1", "News", "uk", "news")),
                                          channel(live("t2", "News", "uk", "news")),
                                          channel(live("t3", "Weather", "uk", "weather"))};
        playing(twins[1], twins, 1);
        labels.clear();
        for (const QVariant &v : selector.currentVariants())
            labels << v.toMap().value("label").toString();
        QCOMPARE(labels, (QStringList{"Variant 1", "Variant 2"}));
        playing(twins[2], twins, 2);
        // A channel without variants gives an empty list, not a list holding just itself.
        QVERIFY(selector.currentVariants().isEmpty());

        // The panels hear of a new queue or playing entry, not of every other change of the player.
        QSignalSpy changes(&selector, &ChannelSelector::variantsChanged);
        PlayerState::instance().notify();
        QCOMPARE(changes.size(), 0);
        playing(twins[0], twins, 0);
        QCOMPARE(changes.size(), 1);

        // Unlike activate(), this goes over the event bus and carries the queue index itself. The
        // comparison is retried because the event may be delivered later.
        selector.requestQueuePosition(2);
        QTRY_COMPARE(m_requests, (QList<int>{2}));
    }

    void cleanupTestCase() {
        ChannelSelector::instance().hideOverlay();
        // The handlers capture this object, so they are cancelled before it goes away.
        m_requestSubscription.cancel();
        m_itemSubscription.cancel();
    }
};

// The tests need no window, so a QCoreApplication is enough. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
ORVINA_TEST_MAIN(QCoreApplication, TestOverlays)
#include "tst_overlays.moc"
