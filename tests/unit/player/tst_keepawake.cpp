/*
 * Checks that KeepAwake holds one screen saver inhibition while it is active and gives it back
 * when it is deactivated or destroyed. A fake screen saver on a private bus records the cookies in
 * force, and the cases compare that list with what KeepAwake reports. Requests and answers travel
 * over D-Bus, so the checks retry while the event loop runs.
 */
#include "player/keepawake.h"
#include "support/privatebus.h"
#include "support/testmain.h"

#include <QDBusConnection>
#include <QDBusMessage>

// The desktop's screen saver as the player sees it: counts who keeps the screen on.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QList<uint> held;
    uint next = 41;

public slots:
    // An unexpected application name gets 0 and is not recorded, so it shows up as a missing hold.
    // The first real cookie is 42, since the counter is raised before use.
    uint Inhibit(const QString &application, const QString &) {
        if (application != QLatin1String("Orvina"))
            return 0;
        held << ++next;
        return next;
    }
    void UnInhibit(uint cookie) { held.removeOne(cookie); }
};

class TestKeepAwake : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::PrivateBus> m_bus;
    FakeScreenSaver m_saver;

private slots:
    void initTestCase() {
        m_bus = std::make_unique<testsupport::PrivateBus>();
        if (m_bus->address.isEmpty())
            QSKIP("no dbus-daemon to start");
        // Before anything in this process reaches the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address.toUtf8());
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerService("org.freedesktop.ScreenSaver"));
        QVERIFY(bus.registerObject("/org/freedesktop/ScreenSaver", &m_saver, QDBusConnection::ExportAllSlots));
    }

    void holdsWhileActiveAndReleases() {
        KeepAwake awake;
        awake.setActive(true);
        QTRY_VERIFY(awake.inhibiting());
        QCOMPARE(m_saver.held.size(), 1);
        awake.setActive(false); // paused
        QTRY_VERIFY(m_saver.held.isEmpty());
        QVERIFY(!awake.inhibiting());
        awake.setActive(true); // playing again
        QTRY_COMPARE(m_saver.held.size(), 1);
    }

    void releasesWhenGoneAndWhenStoppedBeforeTheAnswer() {
        {
            KeepAwake awake;
            awake.setActive(true);
            QTRY_COMPARE(m_saver.held.size(), 1);
        } // the player closed
        QTRY_VERIFY(m_saver.held.isEmpty());

        KeepAwake quick;
        quick.setActive(true);
        quick.setActive(false); // before the screen saver answered
        // The list is empty at first, so without this pause the next check could pass before a
        // late cookie had arrived.
        QTest::qWait(200);
        QTRY_VERIFY(m_saver.held.isEmpty());
        QVERIFY(!quick.inhibiting());
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestKeepAwake)
#include "tst_keepawake.moc"
