/*
 * Drives the media session from both ends: a fake player and the event bus on one side, MPRIS
 * clients on D-Bus on the other. MyAudioHandler sits between them. It turns player signals and
 * index announcements into a playback state and a current item, and turns transport commands into
 * player calls or index requests. MprisPublisher exposes the handler on a private bus, where
 * playerctl and a second connection act as the desktop. This process also answers those clients,
 * so waiting for them must keep the event loop running. The D-Bus cases skip when no daemon can be
 * started.
 */
#include "player/mediasessionplayer.h"
#include "player/mprisplayeradaptor.h"
#include "player/mprispublisher.h"
#include "player/myaudiohandler.h"
#include "support/testmain.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QProcess>
#include "support/privatebus.h"
#include <QSet>
#include <QSignalSpy>
#include <memory>

namespace {

// Behaves like the video player as the session sees it: commands change its state at once and it
// reports each change through the same signals.
class FakePlayer : public MediaSessionPlayer {
public:
    // Writing these fields directly emits nothing, so a case can prepare a state silently. Only
    // the setters and helpers below send signals; a changed duration has to be announced by the
    // case itself.
    bool playing = false;
    qint64 position = 0;
    qint64 duration = 0;
    // On a scale of 0 to 100, whereas MPRIS counts from 0 to 1.
    double currentVolume = 100;
    double speed = 1.0;
    int index = -1;
    int count = 0;
    bool seekable = true;
    // Tells a stop from a pause, since both leave the player not playing.
    int stops = 0;
    // Requested targets in milliseconds, in order. A command the handler refuses leaves no entry
    // here.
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
        // Emits playingChanged(false) before stop() returns, so an attached handler gets this
        // report while it is still carrying out its own stop.
        setPlaying(false);
    }
    void seekTo(qint64 positionMs) override {
        seeks << positionMs;
        // The new position is reported at once, so the session already knows it when the seek call
        // returns.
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
        // Both values are set before the signal, so a listener that reads them back sees a
        // matching pair.
        count = entries;
        index = current;
        emit playlistChanged();
    }
};

QList<MediaSessionEntry> makeQueue(int size) {
    QList<MediaSessionEntry> queue;
    for (int i = 0; i < size; ++i) {
        // Ids start at 100 while titles and logos count from 0, so an id mistaken for an index
        // would show.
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
    // Must stay declared before the subscription: the callback appends to it, and as members are
    // destroyed in reverse order, it outlives the subscription.
    QList<int> seen;
    // Requests and announcements have different names: a skip asks on this one, and
    // "player_content_item_index" later tells the session that the entry has changed. The callback
    // captures this, so the object must stay where it was created.
    EventSubscription subscription = EventBus::instance().on<int>(
        QStringLiteral("player_content_item_index_changed"), [this](const int &i) { seen << i; });
};

// The exit code stays -1 when playerctl did not start or did not finish in time, so a check for 0
// fails in those cases too.
struct Run {
    int exitCode = -1;
    QString out;
};

// playerctl moves the position of a playing player on by the time since it read it.
bool closeTo(double seconds, double expected) {
    // For an expected 13 s, values from 13.0 up to but not including 13.5 pass. A position before
    // the target is refused, since time only adds to it.
    return seconds >= expected && seconds < expected + 0.5;
}

} // namespace

// D-Bus signals reach only slots; these collect what a desktop client would see.
class SeekedReceiver : public QObject {
    Q_OBJECT
public:
    // In microseconds, as MPRIS sends them, while the player counts in milliseconds.
    QList<qlonglong> positions;
public slots:
    void onSeeked(qlonglong position) { positions << position; }
};

class ChangeReceiver : public QObject {
    Q_OBJECT
public:
    QList<QVariantMap> changes;
public slots:
    void onChanged(const QString &interface, const QVariantMap &changed, const QStringList &) {
        // PropertiesChanged is shared by all interfaces on the object path, so changes of any
        // other interface are dropped here and do not disturb the counts.
        if (interface == QLatin1String("org.mpris.MediaPlayer2.Player"))
            changes << changed;
    }
};

// Has to be a macro: QSKIP returns from the function it is expanded in, so inside a helper it
// would leave only the helper and the case would run on. The do-while makes it a single statement.
#define REQUIRE_BUS()                                                                                        \
    do {                                                                                                     \
        if (!m_bus)                                                                                          \
            QSKIP("No D-Bus daemon available");                                                              \
    } while (false)

class TestMediaSession : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::PrivateBus> m_bus;
    // Both start as connections to nothing and become real in initTestCase. Handlers are published
    // on the first, while the second listens and calls like a desktop client.
    QDBusConnection m_service{QString()};
    QDBusConnection m_client{QString()};

    // The handler published on the private bus, as initAudioService does on the session bus.
    struct Published {
        // The publisher takes the handler's address, so the handler has to be declared before it
        // and is destroyed after it.
        MyAudioHandler handler;
        FakePlayer player;
        MprisPublisher publisher;
        // The player is not attached here; each case does that itself, which lets some of them
        // test a published session without a player.
        explicit Published(const QDBusConnection &connection) : publisher(&handler, connection) {}
    };

    // Returns null when there is no bus or publishing fails, so callers check the result before
    // using it.
    std::unique_ptr<Published> publish() {
        if (!m_bus)
            return nullptr;
        auto published = std::make_unique<Published>(m_service);
        if (!published->publisher.publish())
            return nullptr;
        return published;
    }

    // Runs playerctl against the private bus while this process keeps answering its calls.
    Run playerctl(const QStringList &args) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Changes only the child's environment; this process reaches the private bus through its
        // own connections.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->address);
        process.setProcessEnvironment(env);
        // Set up before the start, so even a process that ends at once cannot finish unnoticed.
        QSignalSpy finished(&process, &QProcess::finished);
        process.start(QStringLiteral("playerctl"), QStringList{QStringLiteral("--player=orvina")} + args);
        if (!process.waitForStarted(5000))
            return {};
        // The spy waits in an event loop, so the D-Bus calls playerctl makes are answered
        // meanwhile. QProcess::waitForFinished here would block this thread, and playerctl would
        // wait in vain for its replies.
        if (!finished.wait(15000)) {
            process.kill();
            // Lets the killed process end before the QProcess object is destroyed. Blocking does
            // no harm now, as nobody waits for a reply any more.
            process.waitForFinished();
            return {};
        }
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
    }

private slots:
    void initTestCase() {
        // Kept local until both connections are up. A non-null m_bus therefore means that the
        // service and the client can be used, which is what REQUIRE_BUS relies on.
        auto bus = std::make_unique<testsupport::PrivateBus>();
        // Returns instead of skipping, because a skip in initTestCase would also drop the cases
        // that need no bus.
        if (bus->address.isEmpty())
            return; // the D-Bus cases skip
        m_service = bus->connect(QStringLiteral("service"));
        m_client = bus->connect(QStringLiteral("client"));
        QVERIFY(m_service.isConnected());
        QVERIFY(m_client.isConnected());
        m_bus = std::move(bus);
    }

    void cleanupTestCase() {
        // The connections are let go before the bus they depend on.
        m_service = QDBusConnection(QString());
        m_client = QDBusConnection(QString());
        m_bus.reset();
    }

    void init() {
        // Bus events of the previous case must not reach this one.
        QCoreApplication::processEvents();
    }

    void controlsFollowQueueSize_data() {
        QTest::addColumn<int>("queueSize");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QList<MediaControl>>("controls");
        using C = MediaControl;
        // A queue of one has no skip controls. From two entries on both appear, whatever the
        // position: the cases start at the last entry and still expect skipToNext.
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
        // Set silently before the player is attached, so the 4200 and 1.5 expected below must have
        // been read from the player, not carried by a signal.
        player.position = 4200;
        player.speed = 1.5;
        handler.setPlayer(&player);
        handler.setQueue(makeQueue(queueSize), queueSize - 1);
        // Created after the player and queue are set, so only changes caused by the playing report
        // are counted.
        QSignalSpy changed(&handler, &MyAudioHandler::playbackStateChanged);

        // The first report of a paused player is a change too: it turns idle into ready.
        player.setPlaying(playing);

        QCOMPARE(changed.count(), 1);
        const PlaybackState &state = handler.playbackState();
        QCOMPARE(state.controls, controls);
        using A = MediaAction;
        // The same list is expected in each row, so these actions do not depend on the queue size
        // or on whether the player plays.
        QCOMPARE(state.systemActions,
                 (QList<A>{A::seek, A::seekForward, A::seekBackward, A::skipToNext, A::skipToPrevious}));
        QCOMPARE(state.processingState, AudioProcessingState::ready);
        QCOMPARE(state.playing, playing);
        QCOMPARE(state.updatePositionMs, 4200);
        // The buffered position repeats the playing position; FakePlayer reports no separate
        // value.
        QCOMPARE(state.bufferedPositionMs, 4200);
        QCOMPARE(state.speed, 1.5);
        QCOMPARE(state.queueIndex, std::optional<int>(queueSize - 1));

        // A position report moves both positions and leaves the controls alone.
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
        // With the player gone nobody reports the stop, so pause remains among the controls
        // although the state is idle and not playing.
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
        // A copy, because the stop changes the handler's state and the old queue index is compared
        // afterwards.
        const PlaybackState before = handler.playbackState();
        if (!attached)
            handler.setPlayer(nullptr); // the player core detaches, then stops the session
        QSignalSpy changed(&handler, &MyAudioHandler::playbackStateChanged);

        handler.stop();

        // A lower bound, since with an attached player both its own report and the handler's stop
        // can signal a change.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(player.stops, attached ? 1 : 0);
        const PlaybackState &state = handler.playbackState();
        QCOMPARE(state.processingState, AudioProcessingState::idle);
        QVERIFY(!state.playing);
        QCOMPARE(state.controls, controls);
        // Stopping ends playback but does not forget which entry was current.
        QCOMPARE(state.queueIndex, before.queueIndex);

        // A detached player no longer reaches the session.
        handler.setPlayer(nullptr);
        // The player now claims to be playing, yet the session must stay idle, which proves that
        // its signals are no longer followed.
        player.setPlaying(true);
        QCOMPARE(handler.playbackState().processingState, AudioProcessingState::idle);
    }

    void playlistIndexNamesEntryOnlyWhenPlayerPlaysTheQueue_data() {
        QTest::addColumn<int>("playerEntries");
        QTest::addColumn<int>("playerIndex");
        QTest::addColumn<int>("expectedCurrent");
        // The queue has three entries and starts at 1. Index 0 of a playlist of one is not an
        // index into that queue, so the current entry stays at 1 instead of jumping to the first.
        QTest::newRow("live channel: a playlist of one") << 1 << 0 << 1;
        // Here the player holds as many entries as the queue, so its index 2 names queue entry 2.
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
        // The index given to setQueue selects the item at once, before the player has loaded
        // anything.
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
        // A live channel: the player knows one entry, while the queue has three.
        player.loadPlaylist(1, 0);
        player.setPlaying(true);
        QSignalSpy itemChanged(&handler, &MyAudioHandler::mediaItemChanged);

        // Announces the switch the way the player core does. It is delivered through the event
        // loop, so the check after it retries.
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
        // Three announcements in a row: the current entry again, 3 as the first index past the
        // end, and a negative one. One pass of the event loop delivers them all before the checks.
        EventBus::instance().emitEvent(QStringLiteral("player_content_item_index"), 2);
        EventBus::instance().emitEvent(QStringLiteral("player_content_item_index"), 3);
        EventBus::instance().emitEvent(QStringLiteral("player_content_item_index"), -1);
        QCoreApplication::processEvents();
        // Compares ids only: the current item now carries a duration that queue.at(2) lacks, so
        // the whole entries are no longer equal.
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
        // An empty "requests" list also means that the matching canSkip call must return false.
        QTest::newRow("next in the middle") << 3 << 1 << true << true << QList<int>{2};
        QTest::newRow("previous in the middle") << 3 << 1 << true << false << QList<int>{0};
        // The queue does not wrap: at either end there is no request and the current index stays
        // put.
        QTest::newRow("next at the end") << 3 << 2 << true << true << QList<int>{};
        QTest::newRow("previous at the start") << 3 << 0 << true << false << QList<int>{};
        QTest::newRow("next in a queue of one") << 1 << 0 << true << true << QList<int>{};
        QTest::newRow("previous in a queue of one") << 1 << 0 << true << false << QList<int>{};
        // There is a next entry, but without a player the session refuses to ask for it.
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
        // Has to subscribe before the skip, or the request would go by unseen.
        IndexRequests seen;

        QCOMPARE(next ? handler.canSkipToNext() : handler.canSkipToPrevious(), !requests.isEmpty());
        if (next)
            handler.skipToNext();
        else
            handler.skipToPrevious();

        // The request is delivered here. Without this step the list would still be empty, and rows
        // expecting no request would prove nothing.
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
        // 10000 - 30000 gives -20000, and a relative seek is clamped to 0.
        QTest::newRow("back before the start")
            << true << qint64(-30000) << qint64(60000) << true << QList<qint64>{0} << QList<int>{};
        // 10000 + 55000 gives 65000, which is past 60000, so the player is not asked to seek and
        // the next entry, index 1, is requested.
        QTest::newRow("forward past the end skips")
            << true << qint64(55000) << qint64(60000) << true << QList<qint64>{} << QList<int>{1};
        // A duration of 0 means the end is unknown, so the same 65000 is passed on as it is.
        QTest::newRow("live: no known end")
            << true << qint64(55000) << qint64(0) << true << QList<qint64>{65000} << QList<int>{};
        QTest::newRow("absolute") << false << qint64(42000) << qint64(60000) << true << QList<qint64>{42000}
                                  << QList<int>{};
        // An absolute target past the end is dropped; unlike the relative form it does not skip to
        // the next entry.
        QTest::newRow("absolute past the end")
            << false << qint64(61000) << qint64(60000) << true << QList<qint64>{} << QList<int>{};
        // A negative absolute target is dropped too, not clamped to 0 as a relative one is.
        QTest::newRow("absolute negative")
            << false << qint64(-1) << qint64(60000) << true << QList<qint64>{} << QList<int>{};
        // The target of 15000 would fit, but a player that cannot seek is left alone and no signal
        // goes out.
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
        // Each accepted seek emits the signal once, and a refused one emits none, so clients are
        // not told of a jump that did not happen.
        QCOMPARE(seeked.count(), seeks.size());
        if (!seeks.isEmpty())
            QCOMPARE(seeked.at(0).at(0).toLongLong(), seeks.at(0));
        QCoreApplication::processEvents();
        QCOMPARE(seen.seen, requests);
    }

    void trackPathsAreValidAndDistinct() {
        // The ids are chosen to collide under a careless encoding: if a dot became _2E while
        // underscores were kept, "a.b" and "a_2Eb" would give the same path. The empty id needs a
        // valid path as well.
        const QStringList ids{QString(),
                              QStringLiteral("1234"),
                              QStringLiteral("a_b"),
                              QStringLiteral("a.b"),
                              QStringLiteral("a_2Eb"),
                              QStringLiteral("http://127.0.0.1:8080/live/user/pass/1.ts"),
                              QStringLiteral("Kanal Ü 1")};
        QSet<QString> paths;
        for (const QString &id : ids) {
            const QString path = MprisPlayerAdaptor::trackPath(id).path();
            QVERIFY2(!path.isEmpty(), qPrintable(id)); // an invalid path comes out empty
            // MPRIS reserves that prefix for its own paths, so a track must not lie under it.
            QVERIFY2(!path.startsWith(QStringLiteral("/org/mpris")), qPrintable(path));
            paths.insert(path);
        }
        // The set drops duplicates, so equal sizes mean that no two ids share a path.
        QCOMPARE(paths.size(), ids.size());
    }

    void mprisStatus_data() {
        QTest::addColumn<bool>("attached");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QString>("status");
        QTest::newRow("playing") << true << true << false << "Playing";
        QTest::newRow("paused") << true << false << false << "Paused";
        // Starts as a playing session and is then stopped, so it differs from "paused" only by the
        // handler's stop.
        QTest::newRow("stopped") << true << true << true << "Stopped";
        QTest::newRow("no player") << false << false << false << "Stopped";
    }
    void mprisStatus() {
        REQUIRE_BUS();
        QFETCH(bool, attached);
        QFETCH(bool, playing);
        QFETCH(bool, stopped);
        QFETCH(QString, status);
        auto p = publish();
        QVERIFY(p);
        p->handler.setQueue(makeQueue(1));
        // Without a player no state is ever reported, and the session has to answer Stopped by
        // itself.
        if (attached) {
            p->handler.setPlayer(&p->player);
            p->player.setPlaying(playing);
        }
        if (stopped)
            p->handler.stop();

        const Run run = playerctl({QStringLiteral("status")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, status);
    }

    void mprisMetadata() {
        REQUIRE_BUS();
        auto p = publish();
        QVERIFY(p);
        // The id is a whole URL, full of characters that an object path does not allow, so the
        // track id has to pass through trackPath.
        MediaSessionEntry entry{.id = QStringLiteral("http://127.0.0.1:8080/live/user/pass/7.ts"),
                                .title = QStringLiteral("Kanal Yedi"),
                                .album = QStringLiteral("Benim Listem"),
                                .artist = QStringLiteral("Canlı Yayın"),
                                .artUri = QUrl(QStringLiteral("http://127.0.0.1/7.png")),
                                .url = QStringLiteral("http://127.0.0.1:8080/live/user/pass/7.ts")};
        p->handler.setPlayer(&p->player);
        p->handler.setQueue({entry});
        // The duration is known only after the entry was set, as with a real load. Its 125000 ms
        // appear in the metadata as 125000000 microseconds.
        p->player.duration = 125000;
        emit p->player.durationChanged(125000);

        const Run run =
            playerctl({QStringLiteral("metadata"), QStringLiteral("--format"),
                       QStringLiteral("{{title}}|{{artist}}|{{album}}|{{mpris:artUrl}}|{{mpris:length}}|"
                                      "{{mpris:trackid}}")});
        QCOMPARE(run.exitCode, 0);
        // playerctl prints the track id in single quotes, so the expected text carries them too.
        QCOMPARE(run.out,
                 QStringLiteral("Kanal Yedi|Canlı Yayın|Benim Listem|http://127.0.0.1/7.png|125000000|'") +
                     MprisPlayerAdaptor::trackPath(entry.id).path() + "'");
    }

    void mprisPlayPauseTogglesPlayer() {
        REQUIRE_BUS();
        auto p = publish();
        QVERIFY(p);
        p->handler.setPlayer(&p->player);
        p->handler.setQueue(makeQueue(1));
        // Reports a paused player, which makes the session ready instead of idle before the first
        // toggle.
        p->player.setPlaying(false);

        QCOMPARE(playerctl({QStringLiteral("play-pause")}).exitCode, 0);
        // Needs no retry: the call was handled in this process while playerctl was running.
        QVERIFY(p->player.playing);
        QCOMPARE(playerctl({QStringLiteral("status")}).out, QStringLiteral("Playing"));
        QCOMPARE(playerctl({QStringLiteral("play-pause")}).exitCode, 0);
        QVERIFY(!p->player.playing);
        QCOMPARE(playerctl({QStringLiteral("status")}).out, QStringLiteral("Paused"));
    }

    void mprisNextRequestsIndex() {
        REQUIRE_BUS();
        auto p = publish();
        QVERIFY(p);
        p->handler.setPlayer(&p->player);
        p->handler.setQueue(makeQueue(3), 1);
        // The player holds one entry as with a live channel, so the current index stays at the 1
        // given to setQueue.
        p->player.loadPlaylist(1, 0);
        p->player.setPlaying(true);
        IndexRequests seen;

        QCOMPARE(playerctl({QStringLiteral("next")}).exitCode, 0);
        QTRY_COMPARE(seen.seen, QList<int>{2});
        QCOMPARE(playerctl({QStringLiteral("previous")}).exitCode, 0);
        // The second request is 0, not 1: nobody announced the switch to 2, so "previous" still
        // counts from entry 1.
        QTRY_COMPARE(seen.seen, (QList<int>{2, 0}));
    }

    void mprisPosition_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<qint64>("target");
        // The player is at 10 s of a 60 s film.
        QTest::newRow("absolute") << "5" << qint64(5000);
        // A trailing sign makes the number relative to the current position: 10 s and "3+" give
        // 13000 ms.
        QTest::newRow("forward") << "3+" << qint64(13000);
        QTest::newRow("back") << "3-" << qint64(7000);
    }
    void mprisPosition() {
        REQUIRE_BUS();
        QFETCH(QString, argument);
        QFETCH(qint64, target);
        auto p = publish();
        QVERIFY(p);
        // An identifier full of characters a path element refuses: the absolute form only seeks when
        // the track id playerctl read back matches.
        auto queue = makeQueue(1);
        queue[0].id = QStringLiteral("http://127.0.0.1:8080/movie/user/pass/9.mkv");
        p->handler.setPlayer(&p->player);
        p->handler.setQueue(queue);
        p->player.duration = 60000;
        // The player is playing, so playerctl adds the time passed to the position it read. That
        // is why the final comparison uses closeTo.
        p->player.setPlaying(true);
        p->player.reportPosition(10000);
        SeekedReceiver receiver;
        // Subscribed before playerctl runs, since a D-Bus signal is not repeated for late
        // listeners.
        QVERIFY(m_client.connect(MprisPublisher::serviceName, MprisPublisher::objectPath,
                                 QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("Seeked"),
                                 &receiver, SLOT(onSeeked(qlonglong))));

        QCOMPARE(playerctl({QStringLiteral("position"), argument}).exitCode, 0);

        QCOMPARE(p->player.seeks, QList<qint64>{target});
        // The target turns into microseconds, 13000 ms into 13000000. The signal comes back over
        // the bus and may arrive after playerctl has ended, hence the retry.
        QTRY_COMPARE(receiver.positions, QList<qlonglong>{target * 1000});
        QVERIFY(closeTo(playerctl({QStringLiteral("position")}).out.toDouble(), target / 1000.0));
        // Repeats the arguments of the connect call, because the subscription to remove is found
        // by them.
        m_client.disconnect(MprisPublisher::serviceName, MprisPublisher::objectPath,
                            QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("Seeked"),
                            &receiver, SLOT(onSeeked(qlonglong)));
    }

    void mprisSetPositionIgnoresOtherTrack() {
        REQUIRE_BUS();
        auto p = publish();
        QVERIFY(p);
        const auto queue = makeQueue(2);
        p->handler.setPlayer(&p->player);
        p->handler.setQueue(queue, 1);
        p->player.duration = 60000;
        // True when the call was answered without an error. Ignoring a stale track is also a
        // normal answer, so the cases look at the player's seeks to tell the two apart.
        const auto setPosition = [&](const QString &entryId) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                MprisPublisher::serviceName, MprisPublisher::objectPath,
                QStringLiteral("org.mpris.MediaPlayer2.Player"), QStringLiteral("SetPosition"));
            // SetPosition takes an object path and a 64-bit number of microseconds. The cast keeps
            // the literal from being sent as a plain int, and 5000000 arrives at the player as
            // 5000 ms.
            call << QVariant::fromValue(MprisPlayerAdaptor::trackPath(entryId)) << qlonglong(5000000);
            // Asynchronous: this same thread has to answer the call.
            QDBusPendingCallWatcher watcher(m_client.asyncCall(call));
            QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
            // Waits in an event loop so the call can be handled meanwhile. A timeout counts as a
            // failure just like an error reply.
            return finished.wait(5000) && !watcher.isError();
        };

        QVERIFY(setPosition(queue.at(0).id)); // a track that is no longer current
        QCOMPARE(p->player.seeks, QList<qint64>{});
        QVERIFY(setPosition(queue.at(1).id));
        QCOMPARE(p->player.seeks, QList<qint64>{5000});
    }

    void mprisVolumeMapsToPlayerScale() {
        REQUIRE_BUS();
        auto p = publish();
        QVERIFY(p);
        p->handler.setPlayer(&p->player);
        p->handler.setQueue(makeQueue(1));

        QCOMPARE(playerctl({QStringLiteral("volume"), QStringLiteral("0.4")}).exitCode, 0);
        // 0.4 on the MPRIS scale is 40 on the player's.
        QCOMPARE(p->player.currentVolume, 40.0);
        // Changes the volume from the player's side, and 75 must read back as 0.75.
        p->player.setVolume(75);
        QCOMPARE(playerctl({QStringLiteral("volume")}).out.toDouble(), 0.75);
    }

    // Changes of published values reach listeners as PropertiesChanged; position reports do not.
    void mprisAnnouncesChangesButNotPositionTicks() {
        REQUIRE_BUS();
        auto p = publish();
        QVERIFY(p);
        ChangeReceiver receiver;
        // A reference, so it keeps showing what the receiver collects later.
        const QList<QVariantMap> &announced = receiver.changes;
        QVERIFY(m_client.connect(MprisPublisher::serviceName, MprisPublisher::objectPath,
                                 QStringLiteral("org.freedesktop.DBus.Properties"),
                                 QStringLiteral("PropertiesChanged"), &receiver,
                                 SLOT(onChanged(QString, QVariantMap, QStringList))));
        // No event loop runs between these four calls, so their changes are gathered and go out as
        // one signal with the final values.
        p->handler.setPlayer(&p->player);
        p->handler.setQueue(makeQueue(2), 0);
        p->player.loadPlaylist(2, 0);
        p->player.setPlaying(true);
        QTRY_COMPARE(announced.size(), 1); // one step, one signal
        QCOMPARE(announced.at(0).value(QStringLiteral("PlaybackStatus")).toString(),
                 QStringLiteral("Playing"));
        // Entry 0 of 2 has a next one, and CanGoNext changed from false to true, so it is part of
        // the announcement.
        QCOMPARE(announced.at(0).value(QStringLiteral("CanGoNext")).toBool(), true);
        QVERIFY(!announced.at(0).contains(QStringLiteral("CanGoPrevious"))); // unchanged: still false

        for (qint64 ms = 1000; ms <= 5000; ms += 1000)
            p->player.reportPosition(ms);
        p->player.loadPlaylist(2, 1); // a real change after the ticks, to know they have all gone out
        // Exactly two: an announcement per tick would have made it seven.
        QTRY_COMPARE(announced.size(), 2);
        QVERIFY(!announced.at(1).contains(QStringLiteral("Position")));
        // The playlist is as long as the queue, so index 1 also moves the current item, and with
        // it the metadata.
        QVERIFY(announced.at(1).contains(QStringLiteral("Metadata")));
        QCOMPARE(announced.at(1).value(QStringLiteral("CanGoPrevious")).toBool(), true);
        QVERIFY(closeTo(playerctl({QStringLiteral("position")}).out.toDouble(), 5.0)); // polled instead
        m_client.disconnect(MprisPublisher::serviceName, MprisPublisher::objectPath,
                            QStringLiteral("org.freedesktop.DBus.Properties"),
                            QStringLiteral("PropertiesChanged"), &receiver,
                            SLOT(onChanged(QString, QVariantMap, QStringList)));
    }

    void unpublishedSessionWorksOn_data() {
        QTest::addColumn<bool>("nameTaken");
        QTest::newRow("no bus answers") << false;
        QTest::newRow("name owned by another process") << true;
    }
    void unpublishedSessionWorksOn() {
        QFETCH(bool, nameTaken);
        // Declared outside the branch so that the name stays taken until the end of the case.
        std::unique_ptr<Published> owner;
        // The braces matter: with QString() this line would declare a function instead of a
        // connection.
        QDBusConnection connection(QString{});
        if (nameTaken) {
            REQUIRE_BUS();
            owner = publish();
            QVERIFY(owner);
            // A further connection to the same bus is a separate client there, so it competes for
            // the name as another process would.
            connection = m_bus->connect(QStringLiteral("second"));
        } else {
            connection = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/orvina-bus"),
                                                       QStringLiteral("nowhere"));
        }
        MyAudioHandler handler;
        FakePlayer player;
        MprisPublisher publisher(&handler, connection);
        // Failing to publish is reported by the return value, and the handler must work on
        // regardless.
        QVERIFY(!publisher.publish());
        QVERIFY(!publisher.isPublished());

        handler.setPlayer(&player);
        handler.setQueue(makeQueue(2));
        player.setPlaying(true);
        QVERIFY(handler.playbackState().playing);
        // The handler here is playing, but the owner has no player. "Stopped" therefore shows that
        // the answer still comes from the owner.
        if (nameTaken) // the owner keeps answering
            QCOMPARE(playerctl({QStringLiteral("status")}).out, QStringLiteral("Stopped"));
        // Qt keeps named connections for the whole process, so this one is removed by its name.
        if (!nameTaken)
            QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestMediaSession)
#include "tst_mediasession.moc"
