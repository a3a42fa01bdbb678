#include "app/localeprovider.h"
#include "core/appstate.h"
#include "browse/guidegridmodel.h"
#include "guide/guideservice.h"
#include "player/playercontroller.h"
#include "player/videoplayer.h"
#include "prefs/userpreferences.h"
#include "support/journey.h"
#include "support/providerprocess.h"
#include "support/quickitems.h"
#include "support/testmain.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>

// The real window against the demo provider: the demo guide refreshed behind the home, a live category's
// guide opened from its page by keyboard, the focus moved through channels and programmes, and Enter plays
// the focused channel with the category as the queue; the guide from the Live page and its category
// filter; the guide from the player on the playing channel; past programmes of an archive channel played
// from the provider's archive, the programme on air from its start, and a channel without archive saying so.
class TestGuideJourney : public testsupport::Journey {
    Q_OBJECT
    GuideGridModel *guide() const {
        QQuickItem *screen = item("guideScreen");
        return screen ? screen->property("guide").value<GuideGridModel *>() : nullptr;
    }
    QString status(int row) const {
        return guide()->data(guide()->index(row), GuideGridModel::StatusRole).toString();
    }
    QString shownCategory() const {
        QQuickItem *screen = item("guideScreen");
        return screen ? screen->property("categoryId").toString() : QString();
    }
    // The guide filter's categories: [{categoryId, categoryName, categoryType}].
    QVariantList filterCategories() const {
        QQuickItem *screen = item("guideScreen");
        QObject *list = screen ? screen->property("categories").value<QObject *>() : nullptr;
        return list ? list->property("categories").toList() : QVariantList();
    }
    static QString categoryOf(const ContentItem &channel) {
        return channel.liveStream() ? channel.liveStream()->categoryId : QString();
    }
    // Presses Tab until the named item has the keyboard.
    void tabTo(const QString &name, int limit) {
        QTRY_VERIFY(visible(name));
        for (int i = 0; i < limit && !focusIsIn(name); ++i)
            QTest::keyClick(m_window, Qt::Key_Tab);
        QVERIFY2(focusIsIn(name), qPrintable("Tab never reached " + name));
    }
    void openGuideFromTheLivePage(const QString &shotName = {}) {
        STEP(tabTo("liveGuideButton", 300));
        if (!shotName.isEmpty())
            STEP(shot(shotName));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(visible("guideScreen"), 5000);
        STEP(idle());
        QTRY_VERIFY_WITH_TIMEOUT(guide() && guide()->count() > 0, 10000);
        QTRY_VERIFY(focusIsIn("guideGrid"));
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
        const double timeXOnAir = item("guideGrid")->property("timeX").toDouble();
        STEP(shot("guide-grid-ar"));
        QTest::keyClick(m_window, Qt::Key_Left);
        QTRY_VERIFY(model->currentStart() > start);
        QTRY_VERIFY((cell = item("guideCurrentCell")) != nullptr);
        // The view may scroll to show the whole next programme; later hours move right as it does, so
        // the programme that was on air now ends where it ended plus that scroll.
        QTRY_VERIFY2(cell->mapToScene(QPointF(cell->width(), 0)).x() <=
                         onAirLeft + item("guideGrid")->property("timeX").toDouble() - timeXOnAir + 0.5,
                     "a later programme shows right of the one before");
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

    // The Live page opens the guide on its first category; the filter in the guide's bar shows another
    // category's channels and keeps the keyboard; the category chosen is where the next guide starts.
    void liveGuideAndItsCategoryFilter() {
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!item("categoryDetailScreen"), 5000);
        QTRY_VERIFY(visible("livePage"));
        STEP(idle());
        const QVariantList sections =
            item("xtreamCodeHomeScreen")->property("controller").value<QObject *>()->property("liveSections").toList();
        QVERIFY(sections.size() > 1);
        const QString first = sections.first().toMap().value("categoryId").toString();
        STEP(openGuideFromTheLivePage("live-guide-button"));
        QCOMPARE(shownCategory(), first);
        QCOMPARE(categoryOf(guide()->channelAt(0)), first);

        // The filter lists the live categories, the home's in the home's order, the shown one selected.
        QTRY_VERIFY_WITH_TIMEOUT(filterCategories().size() >= sections.size(), 10000);
        const auto filterIndex = [this](const QVariant &category) {
            const QVariantList list = filterCategories();
            for (qsizetype i = 0; i < list.size(); ++i)
                if (list.at(i).toMap().value("categoryId") == category.toMap().value("categoryId"))
                    return int(i);
            return -1;
        };
        for (qsizetype i = 1; i < sections.size(); ++i)
            QVERIFY(filterIndex(sections.at(i - 1)) < filterIndex(sections.at(i)));
        const int shown = filterIndex(sections.first());
        QVERIFY(shown >= 0 && shown + 1 < filterCategories().size());
        QCOMPARE(item("guideCategoryFilter")->property("currentIndex").toInt(), shown);
        STEP(tabTo("guideCategoryFilter", 20));
        const QVariantMap second = filterCategories().at(shown + 1).toMap();
        QTest::keyClick(m_window, Qt::Key_Down);
        QTRY_COMPARE(shownCategory(), second.value("categoryId").toString());
        QTRY_VERIFY_WITH_TIMEOUT(guide()->count() > 0 && categoryOf(guide()->channelAt(0)) == shownCategory(), 10000);
        QCOMPARE(item("guideCategoryFilter")->property("currentIndex").toInt(), shown + 1);
        QVERIFY(text("guideTitle").contains(second.value("categoryName").toString()));
        QVERIFY(item("guideCategoryFilter")->hasActiveFocus());
        STEP(shot("guide-category-filter"));

        // Back home and in again: the guide starts on the category chosen last.
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!item("guideScreen"), 5000);
        STEP(openGuideFromTheLivePage());
        QCOMPARE(shownCategory(), second.value("categoryId").toString());
        QTRY_COMPARE(item("guideCategoryFilter")->property("currentIndex").toInt(), shown + 1);
    }

    // G in the player opens the guide on the playing channel's category with its row focused; what is
    // chosen there plays in that player's place, and leaving it returns to the guide below.
    void guideFromThePlayer() {
        GuideGridModel *model = guide();
        QVERIFY(model && model->count() > 0);
        const QString category = shownCategory();
        const int row = std::min(2, model->count() - 1);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(m_window, Qt::Key_Down);
        QTRY_COMPARE(model->currentRow(), row);
        const ContentItem playing = model->channelAt(row);
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(visible("liveStreamScreen"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        QCOMPARE(playerController()->contentItem().id(), playing.id());
        QTRY_VERIFY_WITH_TIMEOUT(visible("playerGuideButton"), 5000);
        STEP(shot("player-guide-button"));

        QTest::keyClick(m_window, Qt::Key_G);
        QTRY_VERIFY_WITH_TIMEOUT(visible("guideScreen"), 5000);
        STEP(idle());
        QCOMPARE(item("guideScreen")->property("channel").value<ContentItem>().id(), playing.id());
        QCOMPARE(shownCategory(), category);
        QTRY_VERIFY_WITH_TIMEOUT(guide() && guide() != model && guide()->count() > row, 10000);
        QTRY_COMPARE(guide()->currentRow(), row);
        QCOMPARE(guide()->channelAt(guide()->currentRow()).id(), playing.id());
        QTRY_VERIFY(focusIsIn("guideGrid"));
        STEP(shot("guide-from-player"));

        // Another channel from here replaces the player instead of starting a second one.
        const int next = row + 1 < guide()->count() ? row + 1 : row - 1;
        QTest::keyClick(m_window, next > row ? Qt::Key_Down : Qt::Key_Up);
        QTRY_COMPARE(guide()->currentRow(), next);
        const ContentItem chosen = guide()->channelAt(next);
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(visible("liveStreamScreen") && playerController()
                                     && playerController()->contentItem().id() == chosen.id(), 10000);
        const auto players = [this] {
            QList<QQuickItem *> found;
            testsupport::collectItems(m_window->contentItem(), "playerWidget", found);
            return found.size();
        };
        QTRY_COMPARE(players(), 1);
        STEP(leavePlayer());
        QTRY_VERIFY(visible("guideScreen"));
        QVERIFY(item("guideScreen")->property("channel").value<ContentItem>().id().isEmpty());
        QTRY_VERIFY(focusIsIn("guideGrid"));
    }

    void catchupFromTheGuide() {
        // A category with a channel that keeps an archive and has programmes, through the filter.
        const auto archiveRow = [this](bool archive) {
            for (int row = 0; row < guide()->count(); ++row)
                if (guide()->data(guide()->index(row), GuideGridModel::ArchiveRole).toBool() == archive &&
                    status(row) == "ready")
                    return row;
            return -1;
        };
        STEP(tabTo("guideCategoryFilter", 20));
        int found = -1;
        int plain = -1;
        for (int i = 0; i < filterCategories().size() && (found < 0 || plain < 0); ++i) {
            QTest::keyClick(m_window, i == 0 ? Qt::Key_Home : Qt::Key_Down);
            // An empty category among them shows its empty state.
            const auto bodyState = [this] {
                return item("guideScreen")->property("controller").value<QObject *>()->property("bodyState").toString();
            };
            const QString wanted = filterCategories()
                                       .value(item("guideCategoryFilter")->property("currentIndex").toInt())
                                       .toMap()
                                       .value("categoryId")
                                       .toString();
            QTRY_COMPARE(shownCategory(), wanted);
            QTRY_VERIFY_WITH_TIMEOUT((bodyState() == "grid" && guide()->count() > 0 &&
                                      categoryOf(guide()->channelAt(0)) == wanted) ||
                                         bodyState() == "empty",
                                     10000);
            if (bodyState() == "empty")
                continue;
            // Rows on screen read their programmes; give them the moment they take.
            QTRY_VERIFY_WITH_TIMEOUT(status(0) != "loading", 10000);
            for (int row = 0; row < std::min(guide()->count(), 8); ++row)
                QTRY_VERIFY_WITH_TIMEOUT(status(row) != "loading", 10000);
            found = archiveRow(true);
            plain = archiveRow(false);
            if (found >= 8 || plain >= 8)
                found = plain = -1;
        }
        QVERIFY2(found >= 0 && plain >= 0,
                 "no category shows a channel with an archive and one without, both with a guide");
        STEP(tabTo("guideGrid", 20));
        GuideGridModel *model = guide();
        while (model->currentRow() < found)
            QTest::keyClick(m_window, Qt::Key_Down);
        QTRY_VERIFY(model->currentStart() >= 0);
        // Left to the programme before the one on air: past, inside the archive, marked.
        const qint64 onAir = model->currentStart();
        QTest::keyClick(m_window, Qt::Key_Left);
        QTRY_VERIFY(model->currentStart() >= 0 && model->currentStart() < onAir);
        const QVariantMap past = model->current();
        QVERIFY(model->playable(found, past.value("start").toLongLong()));
        QTRY_VERIFY(visible("guideDetailArchive"));
        STEP(shot("guide-archive"));

        m_provider->clearRequests();
        const ContentItem channel = model->channelAt(found);
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(visible("liveStreamScreen"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && playerController()->isCatchup(), 10000);
        QCOMPARE(playerController()->contentItem().id(), channel.id());
        QCOMPARE(playerController()->catchupProgramme().value("title").toString(), past.value("title").toString());
        const auto archiveAsked = [this] {
            QList<QJsonObject> out;
            for (const QJsonValue &request : m_provider->requests())
                if (request.toObject().contains("archive"))
                    out << request.toObject().value("archive").toObject();
            return out;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!archiveAsked().isEmpty(), 10000);
        const QJsonObject asked = archiveAsked().first();
        QCOMPARE(asked.value("streamId").toVariant().toString(), channel.liveStream()->streamId);
        QCOMPARE(qint64(asked.value("startEpoch").toDouble()), past.value("start").toLongLong() / 60 * 60);
        const qint64 minutes = (past.value("stop").toLongLong() - past.value("start").toLongLong() / 60 * 60 + 59) / 60;
        QCOMPARE(asked.value("durationMinutes").toInt(), int(minutes) + 5);
        // Frames arrive.
        VideoPlayer *player = playerController()->player();
        QTRY_VERIFY_WITH_TIMEOUT(player->positionMs() > 1000, 15000);
        QTRY_VERIFY(visible("catchupTimeline"));
        QCOMPARE(text("catchupTitle"), past.value("title").toString());
        STEP(shot("catchup-playback"));
        STEP(shotIn({"ar"}, "catchup-playback"));
        STEP(click("catchupLiveButton"));
        QTRY_VERIFY(!playerController()->isCatchup());
        QTRY_VERIFY_WITH_TIMEOUT(player->positionMs() > 0, 10000);
        // Live paused a few seconds: the player says how far behind live the picture is.
        QTest::keyClick(m_window, Qt::Key_Space);
        QTRY_VERIFY(player->paused());
        QTRY_VERIFY_WITH_TIMEOUT(player->property("timeShifted").toBool(), 8000);
        QTest::mouseMove(m_window, QPoint(m_window->width() / 2, m_window->height() - 20));
        QTRY_VERIFY(visible("liveTimeShift"));
        STEP(shot("live-paused"));
        {
            // The Live control and how far behind, from the right in Arabic.
            const auto english = qScopeGuard([] { LocaleProvider::instance().setLocale("en"); });
            LocaleProvider::instance().setLocale("ar");
            QTRY_COMPARE(LocaleProvider::instance().languageCode(), QString("ar"));
            QMetaObject::invokeMethod(item("videoWidget"), "showControls");
            STEP(shot("live-paused-ar"));
        }
        QTest::keyClick(m_window, Qt::Key_End);
        QTRY_VERIFY(!player->paused());
        QTRY_VERIFY_WITH_TIMEOUT(!player->property("timeShifted").toBool(), 5000);
        STEP(leavePlayer());
        QTRY_VERIFY(visible("guideScreen"));
        QTRY_VERIFY(focusIsIn("guideGrid"));

        // The programme on air from its start: S in the guide.
        model = guide();
        QTest::keyClick(m_window, Qt::Key_Home);
        QTRY_COMPARE(model->currentRow(), found);
        QTRY_COMPARE(model->currentStart(), onAir);
        QTRY_VERIFY(visible("guideWatchFromStart"));
        m_provider->clearRequests();
        QTest::keyClick(m_window, Qt::Key_S);
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && playerController()->isCatchup(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!archiveAsked().isEmpty(), 10000);
        QCOMPARE(qint64(archiveAsked().first().value("startEpoch").toDouble()), onAir / 60 * 60);
        STEP(leavePlayer());
        QTRY_VERIFY(visible("guideScreen"));
        QTRY_VERIFY(focusIsIn("guideGrid"));

        // A past programme of a channel without archive: a word why, and nothing asked.
        model = guide();
        while (model->currentRow() > plain)
            QTest::keyClick(m_window, Qt::Key_Up);
        while (model->currentRow() < plain)
            QTest::keyClick(m_window, Qt::Key_Down);
        QTRY_VERIFY(model->currentStart() >= 0);
        const qint64 plainOnAir = model->currentStart();
        QTest::keyClick(m_window, Qt::Key_Left);
        QTRY_VERIFY(model->currentStart() >= 0 && model->currentStart() < plainOnAir);
        m_provider->clearRequests();
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(visible("messageBar"));
        QCOMPARE(text("messageBar"), qtTrId("catchup_no_archive"));
        QVERIFY(visible("guideScreen"));
        QTest::qWait(300);
        QVERIFY(archiveAsked().isEmpty());
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestGuideJourney)
#include "tst_guidejourney.moc"
