/*
 * Checks the process-wide EventBus: emitEvent() only queues, and listeners registered with on<T>()
 * are called once the event loop runs. The handle returned by on() keeps the subscription alive
 * and ends it when destroyed. Since the bus outlives the slots and the listeners capture local
 * variables by reference, each test holds its handles in locals declared after what they capture,
 * so they go first. QTRY_COMPARE and processEvents() are what let deliveries happen.
 */
#include "core/eventbus.h"
#include "support/testmain.h"

#include <QSignalSpy>

// The bus delivers later, in order, to those listening at delivery time, with typed payloads.
class TestEventBus : public QObject {
    Q_OBJECT

private slots:
    void deliversAfterEmitReturnsInOrder() {
        EventBus &bus = EventBus::instance();
        QList<int> first, second;
        // The handles must be kept even though they are not read again: dropping one would end its
        // subscription.
        auto a = bus.on<int>("player_content_item_index", [&](const int &i) { first << i; });
        auto b = bus.on<int>("player_content_item_index", [&](const int &i) { second << i; });
        bus.emitEvent("player_content_item_index", 1);
        bus.emitEvent("player_content_item_index", 2);
        QVERIFY(first.isEmpty()); // not during emit
        QTRY_COMPARE(first, (QList<int>{1, 2}));
        QCOMPARE(second, (QList<int>{1, 2}));
    }

    void noReplayForLateSubscribers() {
        EventBus &bus = EventBus::instance();
        bus.emitEvent("toggle_channel_list", true);
        // Delivers the event while this test has no listener, so it is gone before the
        // subscription below.
        QCoreApplication::processEvents();
        int count = 0;
        auto sub = bus.on<bool>("toggle_channel_list", [&](const bool &) { ++count; });
        QCoreApplication::processEvents();
        QCOMPARE(count, 0);
        // A subscription made after emit but before delivery does receive it: it exists at delivery.
        bus.emitEvent("toggle_channel_list", false);
        int late = 0;
        auto sub2 = bus.on<bool>("toggle_channel_list", [&](const bool &) { ++late; });
        QTRY_COMPARE(late, 1);
        // The first listener gets this second event too, and its count of 1 shows that it missed
        // the earlier one.
        QCOMPARE(count, 1);
    }

    void namesMatchExactly() {
        EventBus &bus = EventBus::instance();
        int tracks = 0;
        auto sub = bus.on<QVariant>("player_tracks", [&](const QVariant &) { ++tracks; });
        // Neither a similar name nor one in capitals may match; only the third event counts, even
        // though its list is empty.
        bus.emitEvent("player_track_changed");
        bus.emitEvent("PLAYER_TRACKS", 1);
        bus.emitEvent("player_tracks", QVariantList{});
        QTRY_COMPARE(tracks, 1);
        // One more pass through the loop, so that an extra delivery would still show up.
        QCoreApplication::processEvents();
        QCOMPARE(tracks, 1);
    }

    void wrongPayloadTypeIsAnErrorNotACrash() {
        EventBus &bus = EventBus::instance();
        QList<int> values;
        QStringList errors;
        // The optional second callback receives the conversion errors, which the value callback
        // does not see.
        auto sub = bus.on<int>(
            "player_content_item_index_changed", [&](const int &i) { values << i; },
            [&](const QString &e) { errors << e; });
        // Of the four payloads "three" and 2.5 become errors, while 2.0 and 4 arrive as the
        // integers 2 and 4.
        bus.emitEvent("player_content_item_index_changed", QStringLiteral("three"));
        bus.emitEvent("player_content_item_index_changed", 2.0); // a QML number with an integral value
        bus.emitEvent("player_content_item_index_changed", 2.5);
        bus.emitEvent("player_content_item_index_changed", 4);
        QTRY_COMPARE(values, (QList<int>{2, 4}));
        // No waiting is needed: delivery is in order, so both errors came before the 4.
        QCOMPARE(errors.size(), 2);
        QVERIFY(errors.first().contains("player_content_item_index_changed"));
    }

    void cancelledHandlesReceiveNothing() {
        EventBus &bus = EventBus::instance();
        int count = 0, other = 0;
        auto sub = bus.on<int>("player_content_item_index", [&](const int &) { ++count; });
        // The control listener: once it has been called, delivery has taken place and a count of 0
        // means something.
        auto keep = bus.on<int>("player_content_item_index", [&](const int &) { ++other; });
        bus.emitEvent("player_content_item_index", 1);
        // The event is already queued here, so the cancellation must be respected at delivery and
        // not just at emit.
        sub.cancel(); // before delivery
        {
            // Subscribed before delivery, this listener would receive the waiting event if it
            // lived long enough.
            auto scoped = bus.on<int>("player_content_item_index", [&](const int &) { ++count; });
        } // goes with its scope
        QTRY_COMPARE(other, 1);
        QCOMPARE(count, 0);
        QVERIFY(!sub.isActive());
    }

    void listenersMayEmitAndUnsubscribeDuringDelivery() {
        EventBus &bus = EventBus::instance();
        QStringList seen;
        // Declared empty first so that the first listener can capture it; the subscription is
        // assigned afterwards.
        EventSubscription second;
        auto first = bus.on<int>("player_content_item_index_changed", [&](const int &i) {
            seen << QStringLiteral("request %1").arg(i);
            // Takes effect within the current delivery: the second listener is skipped even for
            // this event. For payload 4 it is called again on a cancelled handle.
            second.cancel();
            // Emitting during delivery queues too, so this event lines up behind those already
            // waiting.
            bus.emitEvent("player_content_item_index", i);
        });
        second = bus.on<int>("player_content_item_index_changed", [&](const int &) { seen << "cancelled"; });
        auto announce = bus.on<int>("player_content_item_index", [&](const int &i) { seen << QString::number(i); });
        bus.emitEvent("player_content_item_index_changed", 3);
        bus.emitEvent("player_content_item_index_changed", 4);
        // The queue starts as 3, 4. Handling 3 adds its follow-up behind 4, so "request 4" comes
        // before "3".
        QTRY_COMPARE(seen, (QStringList{"request 3", "request 4", "3", "4"}));
    }

    void qmlListenerReceivesPayloads() {
        EventListener listener;
        QSignalSpy spy(&listener, &EventListener::received);
        // The name is set before the event is emitted, so the listener is subscribed at delivery.
        listener.setEvent("player_content_item");
        EventBus::instance().emitEvent("player_content_item", QStringLiteral("x"));
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toString(), QStringLiteral("x"));
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestEventBus)
#include "tst_eventbus.moc"
