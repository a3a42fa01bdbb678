/*
 * Plays local files through PlayerController and checks resuming, stepping, saving, network
 * messages and channel switches, next to table tests of track choice, track labels and address
 * redaction. initTestCase() sets up the language, the database and the current playlist that the
 * slots rely on. Most playback tests get a started controller from open() and then wait on its
 * state, because loading and database writes finish later. The slots share one database, the
 * preferences and several singletons, so each history test uses item ids of its own and changed
 * preferences are put back. cleanupTestCase() closes leftover controllers before it takes the
 * database away.
 */
#include "core/appstate.h"
#include "core/servicelocator.h"
#include "fakeplaybackstore.h"
#include "i18n/apptranslations.h"
#include "library/watchhistoryservice.h"
#include "player/channelselector.h"
#include "player/connectivitymonitor.h"
#include "player/mediasessionqueue.h"
#include "player/mediatrack.h"
#include "player/playercontroller.h"
#include "player/playerstate.h"
#include "player/playertracks.h"
#include "player/streamaddress.h"
#include "player/tracklabels.h"
#include "prefs/userpreferences.h"
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QUrl>

namespace {
// Network events as the test sends them; the platform's answer to a query as the test sets it.
class FakeConnectivity : public ConnectivityMonitor {
public:
    // start() does nothing, so the controller hears only what send() emits, while queryOnline()
    // returns this value whatever was sent. The two can therefore disagree, which
    // networkStateSequence() uses.
    bool answer = true;
    bool queryOnline() const override { return answer; }
    void start() override {}
    void send(bool online) { emit connectivityChanged(online); }
};

// The macro must be a string literal, since it is joined with "/media/" at compile time. The
// closing slash lets callers append a bare file name.
const QString kMedia = QStringLiteral(ORVINA_BINARY_DIR "/media/");

// An M3U entry over a local file: its address is the file, its history key the entry id.
ContentItem entry(const QString &id, const QString &file, ContentType type = ContentType::vod) {
    // Item id and history key differ on purpose: entry("b", ...) is "b" in the queue but "entry-b"
    // in the watch history.
    M3uItem item;
    item.id = "entry-" + id;
    item.playlistId = "m3u_test";
    item.url = QUrl::fromLocalFile(kMedia + file).toString();
    item.contentType = type;
    item.name = "Item " + id;
    return ContentItem(id, *item.name, "", type, {.m3uItem = item});
}

// A live M3U channel of a category, over the local live stream.
ContentItem liveEntry(const QString &id, const QString &category) {
    // All these channels play the same file, so tests tell them apart by id and category only.
    M3uItem item;
    item.id = "entry-" + id;
    item.playlistId = "m3u_test";
    item.url = QUrl::fromLocalFile(kMedia + "live.ts").toString();
    item.contentType = ContentType::liveStream;
    item.name = "Channel " + id;
    item.categoryId = category;
    return ContentItem(id, *item.name, "", ContentType::liveStream, {.m3uItem = item});
}
} // namespace

// The player core with libmpv and no picture, over local media and a temporary database.
class TestPlayerController : public QObject {
    Q_OBJECT
    std::unique_ptr<AppDatabase> m_db;

    // Item and queue are handed over before start(), which begins the loading. The controller is a
    // child of the test object: a test deletes it when closing is part of the check, otherwise
    // cleanupTestCase() does. Pass "network" to get hold of the fake and send events.
    PlayerController *open(const ContentItem &item, std::optional<QList<ContentItem>> queue = {},
                           FakeConnectivity **network = nullptr) {
        auto *fake = new FakeConnectivity;
        if (network)
            *network = fake;
        auto *controller = new PlayerController(VideoPlayer::Output::none, fake, this);
        controller->setInputContentItem(item);
        controller->setInputQueue(queue);
        controller->start();
        return controller;
    }

private slots:
    // A failed check here ends the setup, and Qt Test then skips the test functions instead of
    // letting each one time out on missing files.
    void initTestCase() {
        // The controller's texts as the English interface shows them.
        AppTranslations::apply(QStringLiteral("en"));
        QVERIFY2(QFile::exists(kMedia + "film-1.mkv"), "test media missing: the build makes them");
        m_db = std::make_unique<AppDatabase>(testsupport::isolatedHome().filePath("player.sqlite"));
        // The locator gets a raw pointer while m_db keeps ownership, so the registration must end
        // before m_db is reset.
        ServiceLocator::registerSingleton<AppDatabase>(m_db.get());
        // The id has to equal the playlistId of the entries, because the history is looked up
        // under "m3u_test".
        AppState::instance().setCurrentPlaylist(
            Playlist{"m3u_test", "Test list", PlaylistType::m3u, {}, {}, {}, QDateTime::currentDateTime()});
    }

    // The expected list holds the chosen video, audio and subtitle ids in that order.
    void trackPreferences_data() {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("defaults") << "auto"
                                  << "auto"
                                  << "auto" << QStringList{"auto", "auto", "auto"};
        // Video is matched by id, audio and subtitles by language within their own kind: "eng" as
        // subtitle gives 4, not the English audio track 2.
        QTest::newRow("languages") << "1"
                                   << "spa"
                                   << "eng" << QStringList{"1", "3", "4"};
        // "null" is the stored text for a choice without a language, and it must not be searched
        // for as a language.
        QTest::newRow("stored null") << "auto"
                                     << "null"
                                     << "null" << QStringList{"auto", "auto", "auto"};
        QTest::newRow("unknown language") << "auto"
                                          << "fra"
                                          << "deu" << QStringList{"auto", "auto", "auto"};
        // Track 7 doesn't exist in this media, so video falls back to "auto", while audio "eng"
        // still finds track 2.
        QTest::newRow("video of another media") << "7"
                                                << "eng"
                                                << "auto" << QStringList{"auto", "2", "auto"};
    }
    void trackPreferences() {
        QFETCH(QString, video);
        QFETCH(QString, audio);
        QFETCH(QString, subtitle);
        QFETCH(QStringList, expected);
        // The ids go in as integers, in the shape of mpv's track list, and are compared as strings
        // after the choice.
        const MediaTracks tracks =
            tracksFromTrackList({QVariantMap{{"type", "video"}, {"id", 1}},
                                 QVariantMap{{"type", "audio"}, {"id", 2}, {"lang", "eng"}},
                                 QVariantMap{{"type", "audio"}, {"id", 3}, {"lang", "spa"}},
                                 QVariantMap{{"type", "sub"}, {"id", 4}, {"lang", "eng"}}});
        const TrackChoice choice = choosePreferredTracks(tracks, video, audio, subtitle);
        QCOMPARE((QStringList{choice.video, choice.audio, choice.subtitle}), expected);
    }

    // The settings panel's choices are stored by language ("null" for none); a payload without an
    // id is no choice; after stop() nothing more is stored.
    void trackChoicesAreStored() {
        VideoPlayer player(VideoPlayer::Output::none);
        PlayerTracks tracks(&player);
        tracks.listenToChoices();
        EventBus &bus = EventBus::instance(); // delivers after the emitting call, in order
        bus.emitEvent("audio_track_changed", QVariantMap{{"id", "2"}, {"language", "spa"}});
        QTRY_COMPARE(UserPreferences::getAudioTrack(), QString("spa"));
        // The bus also carries a MediaTrack, not just a map. This one has an id but no language,
        // so "null" is stored.
        bus.emitEvent("subtitle_track_changed", QVariant::fromValue(MediaTrack::withId("3")));
        QTRY_COMPARE(UserPreferences::getSubtitleTrack(), QString("null"));
        // This payload must leave the video preference alone. Delivery is in order, so once the
        // audio event after it has arrived, this one has been handled too, and the video check
        // below needs no wait.
        bus.emitEvent("video_track_changed", QVariantMap{{"title", "no id"}});
        bus.emitEvent("audio_track_changed", QVariantMap{{"id", "3"}, {"language", "eng"}});
        QTRY_COMPARE(UserPreferences::getAudioTrack(), QString("eng"));
        QCOMPARE(UserPreferences::getVideoTrack(), QString("auto"));
        bus.emitEvent("video_track_changed", QVariantMap{{"id", "1"}});
        QTRY_COMPARE(UserPreferences::getVideoTrack(), QString("1"));
        tracks.stop();
        bus.emitEvent("audio_track_changed", QVariantMap{{"id", "4"}, {"language", "fra"}});
        // Nothing is expected to change, so there is no condition to wait for; the pause gives a
        // wrongly stored choice time to appear.
        QTest::qWait(100);
        QCOMPARE(UserPreferences::getAudioTrack(), QString("eng"));
        // Back to "auto", since the preferences outlive this test and a player in a later one
        // would pick its tracks by them.
        UserPreferences::setVideoTrack("auto");
        UserPreferences::setAudioTrack("auto");
        UserPreferences::setSubtitleTrack("auto");
    }

    // The session's entries: the album only with a queue, the artist from the opened item's type, and
    // each entry's start where the player starts it.
    void sessionEntries() {
        const Playlist playlist{"m3u_test", "Test list", PlaylistType::m3u};
        // One start for the one item, as the resolver delivers it when there is no queue.
        ResolvedPlayback alone{entry("a", "film-1.mkv"), std::nullopt, 0, {12000}};
        QList<MediaSessionEntry> entries = MediaSessionQueue::entries(alone, playlist);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].album, QString());
        QCOMPARE(entries[0].artist, QString("Movie"));
        QCOMPARE(entries[0].startPositionMs, qint64(12000));
        QCOMPARE(entries[0].url, alone.item.url());

        const QList<ContentItem> channels{liveEntry("n1", "news"), liveEntry("n2", "news")};
        // The opened channel is at index 1, and the starts must have one value per entry of the
        // queue.
        ResolvedPlayback live{channels[1], channels, 1, {0, 0}};
        entries = MediaSessionQueue::entries(live, playlist);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[1].id, QString("n2"));
        QCOMPARE(entries[1].album, QString("Test list"));
        QCOMPARE(entries[0].artist, QString("Live Stream"));
        QCOMPARE(MediaSessionQueue::artist(ContentType::series), QString("Series"));
    }

    // A row lists only the fields it knows. trackLabels() fills the rest with empty strings and
    // zeros, which a label has to leave out.
    void trackLabels_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("label");
        QTest::newRow("automatic") << "audio" << QVariantMap{{"id", "auto"}} << "Auto";
        QTest::newRow("off") << "subtitle" << QVariantMap{{"id", "no"}} << "Disabled";
        QTest::newRow("nothing known") << "video" << QVariantMap{{"id", "3"}} << "Track 3";
        QTest::newRow("audio parts")
            << "audio" << QVariantMap{{"id", "1"}, {"title", "English"}, {"codec", "aac"}, {"channels", 2}}
            << "English • aac • 2ch";
        // The bitrate is rounded, not cut: 4499600 bits per second show as 4500 kbps, where
        // cutting would give 4499.
        QTest::newRow("video parts") << "video"
                                     << QVariantMap{{"id", "1"},   {"width", 1920},   {"height", 1080},
                                                    {"fps", 25.0}, {"codec", "h264"}, {"bitrate", 4499600}}
                                     << "1920x1080 • 25.00 fps • h264 • 4500 kbps";
        // A size needs both sides. With the width alone no part is left, so the label falls back
        // to the track's id.
        QTest::newRow("width without height")
            << "video" << QVariantMap{{"id", "2"}, {"width", 1920}} << "Track 2";
        QTest::newRow("subtitle parts")
            << "subtitle" << QVariantMap{{"id", "4"}, {"language", "tur"}, {"codec", "subrip"}}
            << "tur • subrip";
    }
    void trackLabels() {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, fields);
        QFETCH(QString, label);
        // A key missing from the map reads as an empty string or 0, the value that stands for
        // unknown.
        MediaTrack track = MediaTrack::withId(fields.value("id").toString());
        track.title = fields.value("title").toString();
        track.language = fields.value("language").toString();
        track.codec = fields.value("codec").toString();
        track.width = fields.value("width").toInt();
        track.height = fields.value("height").toInt();
        track.frameRate = fields.value("fps").toDouble();
        track.bitrate = fields.value("bitrate").toLongLong();
        track.channelCount = fields.value("channels").toInt();
        // Any kind other than "video" and "audio" is labelled as a subtitle, so a misspelt kind in
        // a row would end up there.
        const QString shown = kind == "video"   ? TrackLabels::videoLabel(track)
                              : kind == "audio" ? TrackLabels::audioLabel(track)
                                                : TrackLabels::subtitleLabel(track);
        QCOMPARE(shown, label);
    }

    // In a path the two segments after the stream kind are replaced, while host, port and the rest
    // stay readable. A query is dropped whole, with its question mark, and the text around the
    // address is kept.
    void streamAddressesLoseTheirCredentials_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("live path") << "[stream] Failed to open http://h:8080/live/user/secret/12.ts."
                                   << "[stream] Failed to open http://h:8080/live/…/…/12.ts.";
        QTest::newRow("film path") << "https://h/movie/u/p/9.mkv"
                                   << "https://h/movie/…/…/9.mkv";
        // The date segment contains a colon and a dash; it has to survive, and the address must
        // not be taken to end there.
        QTest::newRow("archive path")
            << "[stream] Failed to open http://h/timeshift/user/secret/35/2026-12-16:01-57/14.ts."
            << "[stream] Failed to open http://h/timeshift/…/…/35/2026-12-16:01-57/14.ts.";
        QTest::newRow("archive query") << "http://h/streaming/timeshift.php?username=u&password=p&stream=1"
                                       << "http://h/streaming/timeshift.php";
        QTest::newRow("query") << "at http://h/get.php?username=u&password=p now"
                               << "at http://h/get.php now";
        QTest::newRow("no address") << "Failed to recognize file format."
                                    << "Failed to recognize file format.";
    }
    void streamAddressesLoseTheirCredentials() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(redactStreamAddresses(text), expected);
    }

    // A queue opens at the stored position of its item, found by id; closing saves where it stopped.
    void queueResumesAndCloseSaves() {
        // The history row has to exist before the controller opens, because the start position is
        // looked up during loading.
        WatchHistoryService service;
        WatchHistory stored;
        stored.playlistId = "m3u_test";
        stored.contentType = ContentType::vod;
        // The history key "entry-b", not the item id "b": a row under "b" would not be found.
        stored.streamId = "entry-b";
        stored.watchDuration = std::chrono::milliseconds(12000);
        stored.totalDuration = std::chrono::milliseconds(30000);
        stored.lastWatched = QDateTime::currentDateTime();
        stored.title = "Item b";
        // Saving runs in the background, so the test blocks here until the row is written.
        service.saveWatchHistory(stored).waitForFinished();

        const QList<ContentItem> queue{entry("a", "film-1.mkv"), entry("b", "film-2.mkv")};
        PlayerController *controller = open(queue[1], queue);
        // Long enough that no save can come between two looks, however slow the machine.
        controller->setSaveDelay(std::chrono::hours(1));
        QTRY_VERIFY_WITH_TIMEOUT(!controller->isLoading(), 5000);
        QCOMPARE(controller->currentItemIndex(), 1);
        VideoPlayer *player = controller->player();
        // The window around the stored 12 s allows for a seek that lands a little early and for
        // playback that runs on before the look.
        QTRY_VERIFY_WITH_TIMEOUT(player->positionSeconds() >= 11.5, 10000);
        QVERIFY(player->positionSeconds() < 14);

        // Stepping: nothing past the end, the previous entry before it.
        controller->changeChannel(1);
        // Stepping past the end changes nothing that could be waited for, so a fixed pause gives a
        // wrong step time to happen.
        QTest::qWait(200);
        QCOMPARE(controller->currentItemIndex(), 1);
        QTRY_VERIFY(controller->lastPosition().has_value());
        // Read before the switch. Playback goes on until then, so the saved value may be larger,
        // hence the comparison with >= below.
        const qint64 leftB = controller->lastPosition()->count();
        controller->changeChannel(-1);
        QTRY_COMPARE(controller->currentItemIndex(), 0);
        QCOMPARE(controller->contentItem().id(), QString("a"));
        // Switching saved where b was left (past its stored 12 s), under b's key, though a reports at once.
        QTRY_VERIFY(service.getWatchHistory("m3u_test", "entry-b").result()->watchDuration->count() >= leftB);
        // Lets a play long enough to have a position of its own, which closing is to save.
        QTRY_VERIFY_WITH_TIMEOUT(player->positionSeconds() > 0.5, 10000);
        QVERIFY(controller->savePending()); // written after reports stop, not at their rate
        player->pause();
        QTRY_VERIFY(player->paused());
        QTest::qWait(100); // the last position report of the pause
        const qint64 position = player->positionMs();
        delete controller; // closing before the save delay saves the position
        // The write begun by the close may still be running, so the row is polled for before it is
        // read.
        QTRY_VERIFY_WITH_TIMEOUT(service.getWatchHistory("m3u_test", "entry-a").result().has_value(), 5000);
        const auto saved = service.getWatchHistory("m3u_test", "entry-a").result();
        // The position is compared with a margin of 300 ms rather than exactly.
        QVERIFY(qAbs(saved->watchDuration->count() - position) < 300);
        QVERIFY2(saved->totalDuration->count() > 29000,
                 qPrintable(QString::number(saved->totalDuration->count())));
    }

    // Reports stop for the save delay: one write, with the last position.
    void saveTimerWritesOnceReportsStop() {
        // Pausing ends the position reports, which lets the 300 ms delay run out. lastPosition()
        // holds a value only while it is unsaved, so its becoming empty marks the write.
        PlayerController *controller = open(entry("c", "film-1.mkv"));
        controller->setSaveDelay(std::chrono::milliseconds(300));
        QTRY_VERIFY_WITH_TIMEOUT(controller->player()->positionSeconds() > 0.5, 10000);
        controller->player()->pause();
        QTRY_VERIFY_WITH_TIMEOUT(!controller->lastPosition().has_value(), 5000);
        const auto saved = WatchHistoryService().getWatchHistory("m3u_test", "entry-c").result();
        QVERIFY(saved.has_value());
        // Slightly below the 0.5 s waited for above, so that a small difference between player and
        // history doesn't fail the test.
        QVERIFY(saved->watchDuration->count() > 400);
        delete controller;
    }

    // Closing before any position report writes nothing.
    void closeWithoutReportsWritesNothing() {
        // Deleted straight after start() without returning to the event loop, so no position can
        // have been reported yet.
        PlayerController *controller = open(entry("d", "film-1.mkv"));
        delete controller;
        // Gives an unwanted write time to reach the database before its absence is checked.
        QTest::qWait(300);
        QVERIFY(!WatchHistoryService().getWatchHistory("m3u_test", "entry-d").result().has_value());
    }

    // The first event is checked against the platform; losses and returns show; only live reopens.
    void networkStateSequence() {
        FakeConnectivity *network = nullptr;
        PlayerController *controller = open(entry("live", "live.ts", ContentType::liveStream), {}, &network);
        QTRY_VERIFY_WITH_TIMEOUT(!controller->isLoading(), 5000);
        // Both spies are created after loading, so messages and restarts from the opening itself
        // are not counted.
        QSignalSpy messages(controller, &PlayerController::snackMessage);
        QSignalSpy restarted(controller->player(), &VideoPlayer::playbackRestarted);
        network->answer = true;
        network->send(false); // stale first event: the platform says online
        // send() emits the signal directly and the controller reacts within the call, so the count
        // can be checked at once.
        QCOMPARE(messages.size(), 0);
        // The same event again, with the platform still answering online. This time it is
        // believed, because only the first event is checked against the platform.
        network->send(false);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.last().at(0).toString(), QString("No Connection"));
        QVERIFY(controller->wasOffline());
        // Restarts seen before the network's return are dropped, so that just the reopening
        // counts.
        restarted.clear();
        network->send(true);
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.last().at(0).toString(), QString("Online"));
        QVERIFY(!controller->wasOffline());
        QVERIFY(restarted.wait(5000)); // the live channel was opened again
        network->send(true);           // online again without a loss: nothing to say
        QCOMPARE(messages.size(), 2);
        delete controller;
    }

    // A live channel from a card reads its category once and never a position; a channel of another
    // category from the selector brings its list along and reads nothing; stepping stays in that list
    // and goes straight to the handler.
    void liveChannelReadsNoPosition() {
        using Source = PlaybackRequest::Source;
        using Start = PlaybackRequest::Start;
        // The store counts its reads. The position stored for n2 is there to be ignored, and
        // positionReads must stay 0 although a value exists.
        FakePlaybackStore store;
        store.channelsByCategory.insert("news", {liveEntry("n1", "news"), liveEntry("n2", "news")});
        store.storedPositions.insert("entry-n2", 4000);
        // Built by hand instead of with open(), because the store and the request have to be set
        // before start().
        auto *controller = new PlayerController(VideoPlayer::Output::none, new FakeConnectivity, this);
        controller->setPlaybackStore(&store);
        controller->setRequest(
            PlaybackRequest(liveEntry("n2", "news"), Source::category, std::nullopt, Start::live));
        controller->start();
        QTRY_VERIFY_WITH_TIMEOUT(!controller->isLoading(), 5000);
        QCOMPARE(store.channelReads, 1);
        QCOMPARE(store.positionReads, 0);
        QCOMPARE(controller->currentItemIndex(), 1);
        QCOMPARE(controller->queueLength(), 2);
        // PlayerState mirrors the controller's queue and current item for other parts of the
        // player, so both are checked after each change of list.
        QCOMPARE(PlayerState::instance().currentQueue->size(), 2);

        const QList<ContentItem> sport{liveEntry("s1", "sport"), liveEntry("s2", "sport"),
                                       liveEntry("s3", "sport")};
        // Checked right after the signal, without waiting: the request brings its own list,
        // nothing is read, and the switch is done when the emit returns.
        emit ChannelSelector::instance().playRequested(
            PlaybackRequest(sport[1], Source::selector, sport, Start::live));
        QCOMPARE(controller->contentItem().id(), QString("s2"));
        QCOMPARE(controller->queueLength(), 3);
        QCOMPARE(controller->currentItemIndex(), 1);
        QCOMPARE(PlayerState::instance().currentContent->id(), QString("s2"));
        QCOMPARE(PlayerState::instance().currentQueue->size(), 3);
        // From index 1 of three to the last entry; the second step then has nowhere to go and
        // leaves s3 playing.
        controller->changeChannel(1);
        QCOMPARE(controller->contentItem().id(), QString("s3"));
        controller->changeChannel(1); // past the end: nothing
        QCOMPARE(controller->contentItem().id(), QString("s3"));
        // An entry of the queue by the selector: found by id.
        emit ChannelSelector::instance().playRequested(PlaybackRequest(sport[0], Source::selector));
        // This request had no list of its own, so the current sport queue was kept and s1 was
        // found at its front.
        QCOMPARE(controller->currentItemIndex(), 0);
        // The one read is the news category from the opening; the selector and the stepping added
        // none.
        QCOMPARE(store.channelReads + store.positionReads, 1);
        delete controller;
    }

    // The order matters: closing a controller can write a position, which needs the registered
    // database. Only then is the registration removed, and last the database itself destroyed, so
    // the locator never points to a dead object.
    void cleanupTestCase() {
        // Controllers a test left open save their position as they close: before the database goes.
        qDeleteAll(findChildren<PlayerController *>(Qt::FindDirectChildrenOnly));
        ServiceLocator::unregister<AppDatabase>();
        m_db.reset();
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestPlayerController)
#include "tst_playercontroller.moc"
