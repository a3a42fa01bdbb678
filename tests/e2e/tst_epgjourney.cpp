#include "app/qmlplugins.h"
#include "app/startup.h"
#include "guide/guideservice.h"
#include "support/journey.h"
#include "support/providerprocess.h"
#include "support/quickitems.h"
#include "support/testmain.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

// The real window against the demo provider's guide: it refreshes behind the home screen, live cards
// show what is on with its progress, and the player shows now and next on opening a channel, in its
// information panel and in the channel selector's rows.
class TestEpgJourney : public testsupport::Journey {
    Q_OBJECT
    // The shown programme titles below an item, by the object name of their labels.
    QList<QQuickItem *> shownTitles(QQuickItem *from, const QString &name) const {
        QList<QQuickItem *> all, shown;
        testsupport::collectItems(from, name, all);
        for (QQuickItem *label : all)
            if (label->isVisible() && !label->property("text").toString().isEmpty())
                shown << label;
        return shown;
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display (make test runs the suite under xvfb-run)");
        STEP(startApplication({"--generate", "400", "--media", testsupport::ProviderProcess::mediaDir()}));
        STEP(addDemoPlaylist());
    }

    void guideRefreshesBehindTheHome() {
        GuideService &guide = GuideService::instance();
        // A new playlist has no guide yet: the home starts its refresh.
        QTRY_VERIFY_WITH_TIMEOUT(guide.hasGuide(), 60000);
        QVERIFY(!guide.refreshing());
        QVERIFY2(guide.errorText().isEmpty(), qPrintable(guide.errorText()));
        QVERIFY(!visible("guideStatusBar"));
    }

    void liveCardsShowWhatIsOnAndThePlayerNowAndNext() {
        STEP(click("railItem_1"));
        QTRY_VERIFY(visible("livePage"));
        QList<QQuickItem *> titles;
        QTRY_VERIFY_WITH_TIMEOUT(!(titles = shownTitles(item("livePage"), "nowOnAirTitle")).isEmpty(), 10000);
        STEP(shot("live-now-on-air"));

        // The card of the first channel with a programme opens the player.
        QQuickItem *card = titles.first();
        while (card && !card->property("item").isValid())
            card = card->parentItem();
        QVERIFY(card);
        const QString title = titles.first()->property("text").toString();
        STEP(clickItem(card));
        QTRY_VERIFY_WITH_TIMEOUT(item("playerWidget"), 10000);

        // The brief of the programme on opening, gone after a few seconds.
        QTRY_VERIFY_WITH_TIMEOUT(visible("zapBrief"), 10000);
        QCOMPARE(text("guideNowTitle"), title);
        STEP(shot("player-zap-brief"));
        QTRY_VERIFY_WITH_TIMEOUT(!visible("zapBrief"), 8000);

        // The information panel starts with now and next.
        QTest::keyClick(m_window, Qt::Key_I);
        QTRY_VERIFY_WITH_TIMEOUT(visible("infoNowNext"), 5000);
        QCOMPARE(shownTitles(item("infoNowNext"), "guideNowTitle").value(0)->property("text").toString(),
                 title);
        QVERIFY(!shownTitles(item("infoNowNext"), "guideNextTitle").isEmpty());
        STEP(shot("player-programme-info"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!visible("videoInfoOverlay"));

        // The channel selector's rows carry the programme on air of their channel.
        QTest::keyClick(m_window, Qt::Key_L);
        QTRY_VERIFY_WITH_TIMEOUT(visible("channelSelectorOverlay"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!shownTitles(item("channelSelectorOverlay"), "nowOnAirTitle").isEmpty(),
                                 5000);
        STEP(shot("player-selector-programmes"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        STEP(leavePlayer());
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestEpgJourney)
#include "tst_epgjourney.moc"
