#include "app/localeprovider.h"
#include "core/appstate.h"
#include "browse/guidegridmodel.h"
#include "guide/guideservice.h"
#include "player/videoplayer.h"
#include "prefs/userpreferences.h"
#include "support/journey.h"
#include "support/providerprocess.h"
#include "support/quickitems.h"
#include "support/testmain.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>

// The real window against the demo provider: the demo guide refreshed behind the home, a live category's
// guide opened from its page by keyboard, the focus moved through channels and programmes, and Enter plays
// the focused channel with the category as the queue.
class TestGuideJourney : public testsupport::Journey {
    Q_OBJECT
    GuideGridModel *guide() const {
        QQuickItem *screen = item("guideScreen");
        return screen ? screen->property("guide").value<GuideGridModel *>() : nullptr;
    }
    QString status(int row) const {
        return guide()->data(guide()->index(row), GuideGridModel::StatusRole).toString();
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display (make test runs the suite under xvfb-run)");
        STEP(startApplication({"--generate", "600", "--media", testsupport::ProviderProcess::mediaDir()}));
    }

    void demoPlaylistAndItsGuide() {
        STEP(addDemoPlaylist());
        // The home refreshes the new playlist's guide behind it.
        GuideService &service = GuideService::instance();
        QTRY_VERIFY_WITH_TIMEOUT(service.hasGuide() && !service.refreshing(), 60000);
        QVERIFY2(service.errorText().isEmpty(), qPrintable(service.errorText()));
    }

    void guideOpensByKeyboardFromALiveCategory() {
        STEP(click("railItem_1"));
        QTRY_VERIFY(visible("livePage"));
        const auto seeAll = [this] {
            QList<QQuickItem *> buttons;
            testsupport::collectItems(item("livePage"), "seeAllButton", buttons);
            return buttons;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!seeAll().isEmpty(), 10000);
        STEP(clickItem(seeAll().first()));
        QTRY_VERIFY_WITH_TIMEOUT(visible("categoryDetailScreen"), 5000);
        STEP(idle());
        QTRY_VERIFY_WITH_TIMEOUT(focusIsIn("categoryGrid"), 10000);
        QVERIFY(visible("guideButton"));
        for (int i = 0; i < 12 && !item("guideButton")->hasActiveFocus(); ++i)
            QTest::keyClick(m_window, Qt::Key_Tab);
        QVERIFY2(item("guideButton")->hasActiveFocus(), "Tab never reached the guide button");
        STEP(shot("category-guide-button"));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(visible("guideScreen"), 5000);
        STEP(idle());
        QTRY_VERIFY_WITH_TIMEOUT(guide() && guide()->count() > 1, 10000);
        QTRY_VERIFY(focusIsIn("guideGrid"));

        // The first channel's programme on air has the focus, if the guide knows the channel.
        GuideGridModel *model = guide();
        QCOMPARE(model->currentRow(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(status(0) != "loading", 10000);
        if (status(0) == "ready") {
            QTRY_VERIFY(model->currentStart() >= 0);
            const QVariantMap onAir = model->current();
            QVERIFY(onAir.value("start").toLongLong() <= model->now());
            QVERIFY(model->now() < onAir.value("stop").toLongLong());
        } else {
            QCOMPARE(model->currentStart(), -1);
        }

        // Down to the first channel that has programmes; its focused cell shows a demo title.
        for (int i = 0; i < model->count() && model->currentStart() < 0; ++i) {
            QTest::keyClick(m_window, Qt::Key_Down);
            QTRY_VERIFY(status(model->currentRow()) != "loading");
            QTest::qWait(50);
        }
        QVERIFY2(model->currentStart() >= 0, "no channel of the category has programmes");
        const QString title = model->current().value("title").toString();
        static const QRegularExpression demoTitle(
            "^(Morning Edition|Headlines|Matchday|Feature Film|Cartoon Time|Top Hits|Wild World|Late Show|"
            "Kitchen Stories|Local Report) \\d+$");
        QVERIFY2(demoTitle.match(title).hasMatch(), qPrintable(title));
        QTRY_VERIFY(item("guideCurrentCell"));
        QCOMPARE(item("guideCurrentCell")->property("title").toString(), title);
        QCOMPARE(text("guideDetailTitle"), title);
        STEP(shot("guide-grid"));
        // A channel on screen that the guide does not know shows one wide cell saying so.
        for (int row = 0; row < std::min(model->count(), 5); ++row) {
            if (status(row) != "none")
                continue;
            QList<QQuickItem *> cells;
            testsupport::collectItems(item("guideRows"), "noProgrammeCell", cells);
            QVERIFY(std::any_of(cells.cbegin(), cells.cend(), [](QQuickItem *c) { return c->isVisible(); }));
            break;
        }

        // Right moves to the next programme and scrolls the time with it; Left comes back; Home is now.
        const qint64 start = model->currentStart();
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(m_window, Qt::Key_Right);
        QTRY_VERIFY(model->currentStart() > start);
        const QQuickItem *cell = item("guideCurrentCell");
        QTRY_VERIFY((cell = item("guideCurrentCell")) != nullptr);
        const QPointF left = cell->mapToScene(QPointF(0, 0));
        QVERIFY2(left.x() < m_window->width(), "the focused programme was not scrolled into view");
        QTest::keyClick(m_window, Qt::Key_Home);
        QTRY_COMPARE(model->currentStart(), start);

        // Right to left: the channels on the right, time running leftwards from them, and Left is later.
        const QString language = UserPreferences::getLocale().value_or(QString());
        const auto restore = qScopeGuard([language] { LocaleProvider::instance().setLocale(language); });
        LocaleProvider::instance().setLocale("ar");
        QTRY_VERIFY(item("guideGrid")->property("mirrored").toBool());
        const double gridLeft = item("guideGrid")->mapToScene(QPointF(0, 0)).x();
        QTRY_COMPARE(item("guideRuler")->mapToScene(QPointF(0, 0)).x(), gridLeft);
        const double stripRight = gridLeft + item("guideRuler")->width();
        QTRY_VERIFY((cell = item("guideCurrentCell")) != nullptr);
        const double onAirLeft = cell->mapToScene(QPointF(0, 0)).x();
        QVERIFY(onAirLeft < stripRight);
        STEP(shot("guide-grid-ar"));
        QTest::keyClick(m_window, Qt::Key_Left);
        QTRY_VERIFY(model->currentStart() > start);
        QTRY_VERIFY((cell = item("guideCurrentCell")) != nullptr);
        QTRY_VERIFY2(cell->mapToScene(QPointF(0, 0)).x() < onAirLeft, "a later programme shows left of the one before");
        QTest::keyClick(m_window, Qt::Key_Home);
        QTRY_COMPARE(model->currentStart(), start);
        LocaleProvider::instance().setLocale("de");
        QTRY_VERIFY(!item("guideGrid")->property("mirrored").toBool());
        QTRY_COMPARE(item("guideRuler")->mapToScene(QPointF(0, 0)).x(),
                     gridLeft + item("guideGrid")->property("channelWidth").toDouble());
        STEP(shot("guide-grid-de"));
    }

    void enterPlaysTheFocusedChannel() {
        GuideGridModel *model = guide();
        QVERIFY(model);
        const ContentItem channel = model->channelAt(model->currentRow());
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(visible("liveStreamScreen"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        PlayerController *controller = playerController();
        QCOMPARE(controller->contentItem().id(), channel.id());
        // The category is the queue, as from the category page.
        QCOMPARE(controller->queueLength(), model->count());
        QCOMPARE(controller->currentItemIndex(), model->currentRow());
        QTRY_VERIFY_WITH_TIMEOUT(controller->player()->lastOpenToFirstFrameMs() >= 0, 15000);
        STEP(leavePlayer());
        QTRY_VERIFY(visible("guideScreen"));
        QTRY_VERIFY(focusIsIn("guideGrid"));
        // Escape goes back to the category page.
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!item("guideScreen"), 5000);
        QVERIFY(visible("categoryDetailScreen"));
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestGuideJourney)
#include "tst_guidejourney.moc"
