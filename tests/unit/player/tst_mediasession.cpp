#include "player/mediasessionplayer.h"
#include "player/myaudiohandler.h"
#include "support/testmain.h"

#include <QSignalSpy>

namespace {

// Behaves like the video player as the session sees it: commands change its state at once and it
// reports each change through the same signals.
class FakePlayer : public MediaSessionPlayer {
public:
    bool playing = false;
    qint64 position = 0;
    qint64 duration = 0;
    double currentVolume = 100;
    double speed = 1.0;
    int index = -1;
    int count = 0;
    bool seekable = true;
    int stops = 0;
    QList<qint64> seeks;

    bool isPlaying() const override { return playing; }
    qint64 positionMs() const override { return position; }
    qint64 durationMs() const override { return duration; }
    double volume() const override { return currentVolume; }
    double rate() const override { return speed; }
    int playlistIndex() const override { return index; }
    int playlistCount() const override { return count; }
    bool isSeekable() const override { return seekable; }

    void play() override { setPlaying(true); }
    void pause() override { setPlaying(false); }
    void stop() override {
        ++stops;
        setPlaying(false);
    }
    void seekTo(qint64 positionMs) override {
        seeks << positionMs;
        reportPosition(positionMs);
    }
    void setVolume(double volume) override {
        currentVolume = volume;
        emit volumeChanged(volume);
    }

    void setPlaying(bool value) {
        playing = value;
        emit playingChanged(value);
    }
    void reportPosition(qint64 value) {
        position = value;
        emit positionChanged(value);
    }
    void loadPlaylist(int entries, int current) {
        count = entries;
        index = current;
        emit playlistChanged();
    }
};

QList<MediaSessionEntry> makeQueue(int size) {
    QList<MediaSessionEntry> queue;
    for (int i = 0; i < size; ++i) {
        queue.append({.id = QString::number(100 + i),
                      .title = QStringLiteral("Channel %1").arg(i),
                      .album = QStringLiteral("My list"),
                      .artist = QStringLiteral("Canlı Yayın"),
                      .artUri = QUrl(QStringLiteral("http://127.0.0.1/logo%1.png").arg(i)),
                      .url = QStringLiteral("http://127.0.0.1:8080/live/user/pass/%1.ts").arg(100 + i)});
    }
    return queue;
}

// Index requests the session puts on the event bus.
struct IndexRequests {
    QList<int> seen;
    EventSubscription subscription = EventBus::instance().on<int>(
        QStringLiteral("player_content_item_index_changed"), [this](const int &i) { seen << i; });
};

} // namespace

class TestMediaSession : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Bus events of the previous case must not reach this one.
        QCoreApplication::processEvents();
    }

    void controlsFollowQueueSize_data() {
        QTest::addColumn<int>("queueSize");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QList<MediaControl>>("controls");
        using C = MediaControl;
        QTest::newRow("one entry, playing") << 1 << true << QList<C>{C::pause, C::stop};
        QTest::newRow("one entry, paused") << 1 << false << QList<C>{C::play, C::stop};
        QTest::newRow("two entries, playing")
            << 2 << true << QList<C>{C::skipToPrevious, C::pause, C::skipToNext, C::stop};
        QTest::newRow("three entries, paused")
            << 3 << false << QList<C>{C::skipToPrevious, C::play, C::skipToNext, C::stop};
    }
    void controlsFollowQueueSize() {
        QFETCH(int, queueSize);
        QFETCH(bool, playing);
        QFETCH(QList<MediaControl>, controls);
        MyAudioHandler handler;
        FakePlayer player;
        player.position = 4200;
        player.speed = 1.5;
        handler.setPlayer(&player);
        handler.setQueue(makeQueue(queueSize), queueSize - 1);
        QSignalSpy changed(&handler, &MyAudioHandler::playbackStateChanged);

        // The first report of a paused player is a change too: it turns idle into ready.
        player.setPlaying(playing);

        QCOMPARE(changed.count(), 1);
        const PlaybackState &state = handler.playbackState();
        QCOMPARE(state.controls, controls);
        using A = MediaAction;
        QCOMPARE(state.systemActions,
                 (QList<A>{A::seek, A::seekForward, A::seekBackward, A::skipToNext, A::skipToPrevious}));
        QCOMPARE(state.processingState, AudioProcessingState::ready);
        QCOMPARE(state.playing, playing);
        QCOMPARE(state.updatePositionMs, 4200);
        QCOMPARE(state.bufferedPositionMs, 4200);
        QCOMPARE(state.speed, 1.5);
        QCOMPARE(state.queueIndex, std::optional<int>(queueSize - 1));

        player.reportPosition(5000);
        QCOMPARE(handler.playbackState().updatePositionMs, 5000);
        QCOMPARE(handler.playbackState().bufferedPositionMs, 5000);
        QCOMPARE(handler.playbackState().controls, controls);
    }

    void stopPublishesIdle_data() {
        QTest::addColumn<bool>("attached");
        QTest::addColumn<QList<MediaControl>>("controls");
        using C = MediaControl;
        // The stopped player reports that it no longer plays; without one the last controls stay.
        QTest::newRow("player attached")
            << true << QList<C>{C::skipToPrevious, C::play, C::skipToNext, C::stop};
        QTest::newRow("no player") << false << QList<C>{C::skipToPrevious, C::pause, C::skipToNext, C::stop};
    }
    void stopPublishesIdle() {
        QFETCH(bool, attached);
        QFETCH(QList<MediaControl>, controls);
        MyAudioHandler handler;
        FakePlayer player;
        handler.setQueue(makeQueue(2));
        handler.setPlayer(&player);
        player.setPlaying(true);
        const PlaybackState before = handler.playbackState();
        if (!attached)
            handler.setPlayer(nullptr); // the player core detaches, then stops the session
        QSignalSpy changed(&handler, &MyAudioHandler::playbackStateChanged);

        handler.stop();

        QVERIFY(changed.count() >= 1);
        QCOMPARE(player.stops, attached ? 1 : 0);
        const PlaybackState &state = handler.playbackState();
        QCOMPARE(state.processingState, AudioProcessingState::idle);
        QVERIFY(!state.playing);
        QCOMPARE(state.controls, controls);
        QCOMPARE(state.queueIndex, before.queueIndex);

        // A detached player no longer reaches the session.
        handler.setPlayer(nullptr);
        player.setPlaying(true);
        QCOMPARE(handler.playbackState().processingState, AudioProcessingState::idle);
    }

    void playlistIndexNamesEntryOnlyWhenPlayerPlaysTheQueue_data() {
        QTest::addColumn<int>("playerEntries");
        QTest::addColumn<int>("playerIndex");
        QTest::addColumn<int>("expectedCurrent");
        QTest::newRow("live channel: a playlist of one") << 1 << 0 << 1;
        QTest::newRow("films: the queue is the playlist") << 3 << 2 << 2;
        QTest::newRow("nothing loaded") << 0 << -1 << 1;
    }
    void playlistIndexNamesEntryOnlyWhenPlayerPlaysTheQueue() {
        QFETCH(int, playerEntries);
        QFETCH(int, playerIndex);
        QFETCH(int, expectedCurrent);
        MyAudioHandler handler;
        FakePlayer player;
        handler.setPlayer(&player);
        const auto queue = makeQueue(3);
        handler.setQueue(queue, 1);
        QCOMPARE(handler.mediaItem(), std::optional(queue.at(1)));

        player.loadPlaylist(playerEntries, playerIndex);

        QCOMPARE(handler.mediaItem(), std::optional(queue.at(expectedCurrent)));
        QCOMPARE(handler.playbackState().queueIndex, std::optional(expectedCurrent));
    }

    void currentItemFollowsIndexAnnouncement() {
        MyAudioHandler handler;
        FakePlayer player;
        handler.setPlayer(&player);
        const auto queue = makeQueue(3);
        handler.setQueue(queue, 0);
        player.loadPlaylist(1, 0);
        player.setPlaying(true);
        QSignalSpy itemChanged(&handler, &MyAudioHandler::mediaItemChanged);

        EventBus::instance().emitEvent(QStringLiteral("player_content_item_index"), 2);
        QTRY_COMPARE(itemChanged.count(), 1);
        QCOMPARE(handler.mediaItem(), std::optional(queue.at(2)));
        QCOMPARE(handler.playbackState().queueIndex, std::optional(2));
        QCOMPARE(handler.currentQueueIndex(), std::optional(2));

        // The player reopening its single media must not pull the item back to the first entry.
        player.loadPlaylist(1, 0);
        QCOMPARE(handler.mediaItem(), std::optional(queue.at(2)));

        // The duration the player reports sticks to the current item, also when the same entry is
        // announced again; an index outside the queue changes nothing.
        player.duration = 90000;
        emit player.durationChanged(90000);
        QCOMPARE(handler.mediaItem()->durationMs, 90000);
        EventBus::instance().emitEvent(QStringLiteral("player_content_item_index"), 2);
        EventBus::instance().emitEvent(QStringLiteral("player_content_item_index"), 3);
        EventBus::instance().emitEvent(QStringLiteral("player_content_item_index"), -1);
        QCoreApplication::processEvents();
        QCOMPARE(handler.mediaItem()->id, queue.at(2).id);
        QCOMPARE(handler.mediaItem()->durationMs, 90000);
        QCOMPARE(handler.currentQueueIndex(), std::optional(2));
    }

    void nextAndPreviousRequestIndex_data() {
        QTest::addColumn<int>("queueSize");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("attached");
        QTest::addColumn<bool>("next");
        QTest::addColumn<QList<int>>("requests");
        QTest::newRow("next in the middle") << 3 << 1 << true << true << QList<int>{2};
        QTest::newRow("previous in the middle") << 3 << 1 << true << false << QList<int>{0};
        QTest::newRow("next at the end") << 3 << 2 << true << true << QList<int>{};
        QTest::newRow("previous at the start") << 3 << 0 << true << false << QList<int>{};
        QTest::newRow("next in a queue of one") << 1 << 0 << true << true << QList<int>{};
        QTest::newRow("previous in a queue of one") << 1 << 0 << true << false << QList<int>{};
        QTest::newRow("no player") << 3 << 1 << false << true << QList<int>{};
    }
    void nextAndPreviousRequestIndex() {
        QFETCH(int, queueSize);
        QFETCH(int, current);
        QFETCH(bool, attached);
        QFETCH(bool, next);
        QFETCH(QList<int>, requests);
        MyAudioHandler handler;
        FakePlayer player;
        if (attached)
            handler.setPlayer(&player);
        handler.setQueue(makeQueue(queueSize), current);
        IndexRequests seen;

        QCOMPARE(next ? handler.canSkipToNext() : handler.canSkipToPrevious(), !requests.isEmpty());
        if (next)
            handler.skipToNext();
        else
            handler.skipToPrevious();

        QCoreApplication::processEvents();
        QCOMPARE(seen.seen, requests);
        // The request alone moves nothing: the player core announces the switch.
        QCOMPARE(handler.currentQueueIndex(), attached ? std::optional(current) : std::nullopt);
    }

    void seekStaysInsideTheMedia_data() {
        QTest::addColumn<bool>("relative");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<bool>("seekable");
        QTest::addColumn<QList<qint64>>("seeks");
        QTest::addColumn<QList<int>>("requests");
        // The player is at 10 s of entry 0 of 2.
        QTest::newRow("forward") << true << qint64(5000) << qint64(60000) << true << QList<qint64>{15000}
                                 << QList<int>{};
        QTest::newRow("back before the start")
            << true << qint64(-30000) << qint64(60000) << true << QList<qint64>{0} << QList<int>{};
        QTest::newRow("forward past the end skips")
            << true << qint64(55000) << qint64(60000) << true << QList<qint64>{} << QList<int>{1};
        QTest::newRow("live: no known end")
            << true << qint64(55000) << qint64(0) << true << QList<qint64>{65000} << QList<int>{};
        QTest::newRow("absolute") << false << qint64(42000) << qint64(60000) << true << QList<qint64>{42000}
                                  << QList<int>{};
        QTest::newRow("absolute past the end")
            << false << qint64(61000) << qint64(60000) << true << QList<qint64>{} << QList<int>{};
        QTest::newRow("absolute negative")
            << false << qint64(-1) << qint64(60000) << true << QList<qint64>{} << QList<int>{};
        QTest::newRow("not seekable")
            << true << qint64(5000) << qint64(60000) << false << QList<qint64>{} << QList<int>{};
    }
    void seekStaysInsideTheMedia() {
        QFETCH(bool, relative);
        QFETCH(qint64, amount);
        QFETCH(qint64, duration);
        QFETCH(bool, seekable);
        QFETCH(QList<qint64>, seeks);
        QFETCH(QList<int>, requests);
        MyAudioHandler handler;
        FakePlayer player;
        player.position = 10000;
        player.duration = duration;
        player.seekable = seekable;
        handler.setPlayer(&player);
        handler.setQueue(makeQueue(2), 0);
        IndexRequests seen;
        QSignalSpy seeked(&handler, &MyAudioHandler::seeked);

        if (relative)
            handler.seekBy(amount);
        else
            handler.seekTo(amount);

        QCOMPARE(player.seeks, seeks);
        QCOMPARE(seeked.count(), seeks.size());
        if (!seeks.isEmpty())
            QCOMPARE(seeked.at(0).at(0).toLongLong(), seeks.at(0));
        QCoreApplication::processEvents();
        QCOMPARE(seen.seen, requests);
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestMediaSession)
#include "tst_mediasession.moc"
