#include "app/localeprovider.h"
#include "app/qmlplugins.h"
#include "app/startup.h"
#include "browse/guidegridmodel.h"
#include "browse/xtreamcodehomecontroller.h"
#include "core/appstate.h"
#include "core/eventbus.h"
#include "core/servicelocator.h"
#include "library/watchhistoryservice.h"
#include "m3u/m3ucontroller.h"
#include "m3u/m3uparser.h"
#include "player/channelselector.h"
#include "player/playercontroller.h"
#include "player/playerstate.h"
#include "prefs/userpreferences.h"
#include "store/appdatabase.h"
#include "support/journey.h"
#include "support/privatebus.h"
#include "support/providerprocess.h"
#include "support/quickitems.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

// The real window against the demo provider: create a playlist, watch its catalogue load, browse it.
class TestJourney : public testsupport::Journey {
    Q_OBJECT
    void openM3uLoader(M3uController *controller) {
        QJSEngine::setObjectOwnership(controller, QJSEngine::CppOwnership);
        QQmlExpression open(qmlContext(m_window), m_window,
                            "(function(c) { Navigation.replaceAll('loader/M3uDataLoaderScreen.qml', "
                            "{ controller: c }) })");
        QJSValue function = open.evaluate().value<QJSValue>();
        QVERIFY2(function.isCallable(), qPrintable(open.error().toString()));
        function.call({m_engine->newQObject(controller)});
        QTRY_VERIFY_WITH_TIMEOUT(visible("m3uDataLoaderScreen"), 5000);
    }
    void openCreationForm(const QString &name, const QString &password) {
        QTRY_VERIFY_WITH_TIMEOUT(visible("addPlaylistButton"), 5000);
        STEP(chooseAddEntry("addXtreamMenuItem"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("newXtreamCodePlaylistScreen"), 5000);
        // No keyring in test runs: the form says the password stays in the app's database.
        QTRY_VERIFY(visible("passwordStorageNotice"));
        setField("playlistNameField", name);
        setField("usernameField", "demo");
        setField("passwordField", password);
    }

    // Waits for the picture of the latest opening and proves it is not black; returns the time it took.
    qint64 waitForPicture(const QString &shotName = {}) {
        PlayerController *controller = playerController();
        if (!controller)
            return -1;
        VideoPlayer *player = controller->player();
        if (!QTest::qWaitFor([&] { return player->lastOpenToFirstFrameMs() >= 0; }, 15000))
            return -1;
        const qint64 ms = player->lastOpenToFirstFrameMs();
        QTest::qWait(200);
        const QImage frame = m_window->grabWindow();
        const QPoint centre(frame.width() / 2, frame.height() / 2);
        int lit = 0;
        for (int dx = -60; dx <= 60; dx += 20)
            for (int dy = -60; dy <= 60; dy += 20)
                lit += qGray(frame.pixel(centre + QPoint(dx, dy))) > 24 ? 1 : 0;
        if (lit < 10)
            return -1;
        if (!shotName.isEmpty()) {
            QDir().mkpath(m_shots);
            frame.save(m_shots + "/" + shotName + ".png");
        }
        return ms;
    }
    // Every heart in the window, should one show the wrong mark.
    QString hearts() const {
        QStringList found;
        QList<QQuickItem *> items = m_window->findChildren<QQuickItem *>("favoriteButton");
        testsupport::collectItems(m_window->contentItem(), "favoriteButton", items);
        for (QQuickItem *heart : items)
            found << QString("visible %1 marked %2")
                         .arg(heart->isVisible())
                         .arg(heart->property("isFavorite").toBool());
        return found.join("; ");
    }
    static QString playerctl(const QStringList &args) {
        QProcess process;
        process.start("playerctl", QStringList{"--player=orvina"} + args);
        // The event loop must run: the player that playerctl talks to is this process.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 5000))
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display (make test runs the suite under xvfb-run)");
        STEP(startApplication({"--generate", "600", "--media", testsupport::ProviderProcess::mediaDir()}));
        QVERIFY(m_engine->networkAccessManagerFactory()); // posters through the disk cache
    }

    void firstStartShowsTheEmptyList() {
        QTRY_VERIFY_WITH_TIMEOUT(visible("emptyState"), 5000);
        STEP(shot("playlists-empty"));
    }

    void wrongPasswordIsRefused() {
        STEP(openCreationForm("Wrong", "not-the-password"));
        STEP(shot("playlist-form"));
        STEP(click("saveButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("errorCard"), 10000);
        QCOMPARE(item("errorCardMessage")->property("text").toString(),
                 QString("Could not get a response from your IPTV provider, please check your information"));
        STEP(shot("playlist-form-error"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("playlistScreen"), 5000);
    }

    void failedListShowsTheErrorPanel() {
        QVERIFY(m_provider->control({{"fail-action", "get_vod_streams=500"}}));
        STEP(openCreationForm("Broken", "demo"));
        STEP(click("saveButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("xtreamCodeDataLoaderScreen"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(visible("errorPanel"), 15000);
        QCOMPARE(item("errorText")->property("text").toString(), QString("Could not get movies"));
        STEP(shot("loader-error"));
        QVERIFY(m_provider->resetFaults());
        STEP(click("backToPlaylistsButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("playlistScreen"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(visible("playlistList"), 5000);
    }

    void demoAccountLoadsIntoTheHomeScreen() {
        // Slow answers keep the loader on screen long enough to see it work.
        QVERIFY(m_provider->control({{"delay-ms", "get_live_streams=1500"}}));
        STEP(openCreationForm("Demo", "demo"));
        STEP(click("saveButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("xtreamCodeDataLoaderScreen"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item("xtreamCodeDataLoaderScreen")
                                         ->findChild<QObject *>("percentText")
                                         ->property("text")
                                         .toString() != "0%",
                                 10000);
        STEP(shot("loader-progress"));
        QVERIFY(m_provider->resetFaults());
        QTRY_VERIFY_WITH_TIMEOUT(visible("xtreamCodeHomeScreen"), 30000);
        QTRY_VERIFY(!item("navigator")->property("busy").toBool());
        QVERIFY(!visible("xtreamCodeDataLoaderScreen"));
        // Nothing to go back to: the stack holds the home screen alone.
        QCOMPARE(item("navigator")->property("depth").toInt(), 1);
    }

    void homePagesHaveSections() {
        QObject *home = item("xtreamCodeHomeScreen");
        QTRY_VERIFY_WITH_TIMEOUT(home->findChild<QObject *>("livePage"), 5000);
        for (const auto &[index, page] : {std::pair{1, "livePage"}, {2, "moviesPage"}, {3, "seriesPage"}}) {
            STEP(click(QString("railItem_%1").arg(index)));
            QTRY_COMPARE(home->property("controller").value<QObject *>()->property("pageIndex").toInt(),
                         index);
            QObject *list = home->findChild<QObject *>(page)->findChild<QObject *>("sectionList");
            QTRY_VERIFY_WITH_TIMEOUT(list->property("count").toInt() > 0, 10000);
        }
        STEP(click("railItem_1"));
        QTRY_VERIFY(visible("livePage"));
        STEP(shot("home-desktop"));
        STEP(shotIn({"ar"}, "home-desktop")); // the card rows from the right
    }

    // The rail and the cards answer the keyboard: arrows move, Enter activates, Tab goes into the page.
    void keyboardReachesTheRailAndTheCards() {
        QObject *controller = item("xtreamCodeHomeScreen")->property("controller").value<QObject *>();
        QQuickItem *rail = item("railItem_1");
        rail->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_Down);
        QTRY_VERIFY(item("railItem_2")->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_COMPARE(controller->property("pageIndex").toInt(), 2);
        QTest::keyClick(m_window, Qt::Key_Up);
        QTRY_VERIFY(rail->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_COMPARE(controller->property("pageIndex").toInt(), 1);
        // The selected entry with the focus shows a ring besides its tint; without the focus, none.
        QList<QQuickItem *> rings;
        testsupport::collectItems(rail, "railFocusRing", rings);
        testsupport::collectItems(item("railItem_2"), "railFocusRing", rings);
        QCOMPARE(rings.size(), 2);
        QVERIFY(rings.at(0)->isVisible());
        QVERIFY(!rings.at(1)->isVisible());

        auto focusedCard = [this]() -> QQuickItem * {
            QQuickItem *focused = m_window->activeFocusItem();
            return focused && QByteArray(focused->metaObject()->className()).startsWith("ContentCard")
                       ? focused
                       : nullptr;
        };
        for (int i = 0; i < 12 && !focusedCard(); ++i)
            QTest::keyClick(m_window, Qt::Key_Tab);
        QQuickItem *first = focusedCard();
        QVERIFY2(first, "Tab never reached a card");
        QTest::keyClick(m_window, Qt::Key_Right);
        QTRY_VERIFY(focusedCard() && focusedCard() != first);
        QSignalSpy activated(item("livePage"), SIGNAL(itemActivated(int, int)));
        QTest::keyClick(m_window, Qt::Key_Return);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.first().at(1).toInt(), 1);
    }

    // Enter on a live card opened its channel with the category as queue; it plays at once.
    void liveChannelPlaysAndZaps() {
        QTRY_VERIFY_WITH_TIMEOUT(visible("liveStreamScreen"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        PlayerController *controller = playerController();
        QVERIFY(controller->queueLength() > 1);
        // The second card of the first section plays, found in its category's queue.
        const int start = controller->currentItemIndex();
        QCOMPARE(controller->queue()->at(start).id(), controller->contentItem().id());
        QCOMPARE(controller->contentItem().name(), item("xtreamCodeHomeScreen")
                                                       ->property("controller")
                                                       .value<XtreamCodeHomeController *>()
                                                       ->itemAt(0, 0, 1)
                                                       .name());
        const bool forward = start + 1 < controller->queueLength();
        QVERIFY(item("videoWidget")->hasActiveFocus());
        const qint64 first = waitForPicture("player-live");
        QVERIFY2(first >= 0, "no picture from the live channel");
        qInfo("first picture of a live channel after %lld ms", first);
        QTRY_VERIFY(visible("liveLabel")); // the bars come just after the picture
        QVERIFY(!visible("seekBar"));

        const QString before = controller->contentItem().name();
        QTest::keyClick(m_window, forward ? Qt::Key_PageDown : Qt::Key_PageUp);
        QTRY_COMPARE(controller->currentItemIndex(), start + (forward ? 1 : -1));
        QVERIFY(controller->contentItem().name() != before);
        const qint64 zap = waitForPicture();
        QVERIFY2(zap >= 0, "no picture after the zap");
        qInfo("zap to the next channel: picture after %lld ms", zap);
        QTRY_COMPARE(item("videoTitle")->property("text").toString(), controller->contentItem().name());
        QTest::keyClick(m_window, Qt::Key_Backspace); // back to the channel before
        QTRY_COMPARE(controller->currentItemIndex(), start);
        // Digits jump to that position of the queue.
        QTest::keyClick(m_window, Qt::Key_1);
        QTRY_VERIFY(visible("typedNumber"));
        QTRY_COMPARE_WITH_TIMEOUT(controller->currentItemIndex(), 0, 4000);
        QTest::keyClick(m_window, Qt::Key_PageUp); // no wrap-around
        QTest::qWait(100);
        QCOMPARE(controller->currentItemIndex(), 0);

        // The plain channel list (L opens the selector instead for an Xtream playlist): it opens on the
        // playing entry, arrows and Enter switch, Escape closes it.
        EventBus::instance().emitEvent("toggle_channel_list", true);
        QTRY_VERIFY(visible("channelListOverlay"));
        QCOMPARE(item("channelListTitle")->property("text").toString(), qtTrId("select_channel"));
        QCOMPARE(item("channelListCounter")->property("text").toString(),
                 QString("1 / %1").arg(controller->queueLength()));
        STEP(shot("player-channel-list"));
        STEP(shotIn({"de", "ar"}, "player-channel-list"));
        QTest::keyClick(m_window, Qt::Key_Down);
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_COMPARE(controller->currentItemIndex(), 1);
        QTRY_COMPARE(item("channelListCounter")->property("text").toString(),
                     QString("2 / %1").arg(controller->queueLength()));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!visible("channelListOverlay"));
        QVERIFY(visible("playerWidget")); // Escape closed the list, not the player

        // The heart marks the channel as a favourite; a new player of the same channel shows it filled.
        QTRY_VERIFY(visible("favoriteButton"));
        QCOMPARE(item("favoriteButton")->property("isFavorite").toBool(), false);
        STEP(click("favoriteButton"));
        QTRY_VERIFY(item("favoriteButton")->property("isFavorite").toBool());
        STEP(shot("player-favourite"));
        const QString favouriteId = controller->contentItem().id();
        STEP(leavePlayer()); // the controller goes with its page
        QMetaObject::invokeMethod(item("livePage"), "itemActivated", Q_ARG(int, 0), Q_ARG(int, 1));
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        QCOMPARE(playerController()->contentItem().id(), favouriteId); // the same card
        QTRY_VERIFY(item("favoriteButton") && item("favoriteButton")->property("isFavorite").toBool());
        STEP(click("favoriteButton")); // and unmarks it
        QTRY_VERIFY2(!item("favoriteButton")->property("isFavorite").toBool(), qPrintable(hearts()));
        STEP(leavePlayer());
        QVERIFY(visible("xtreamCodeHomeScreen"));
    }

    // The top bar's selector: another category, a channel in it, then stepping stays in that category;
    // the information panel, and one back press that closes it and leaves.
    void selectorZapsAcrossCategories() {
        QMetaObject::invokeMethod(item("livePage"), "itemActivated", Q_ARG(int, 0), Q_ARG(int, 0));
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        PlayerController *controller = playerController();
        QVERIFY(waitForPicture() >= 0);
        const QString firstCategory = controller->contentItem().liveStream()->categoryId;

        // A user's way to the selector: the pointer rests on the heart until its tooltip shows, over this
        // button, then moves on and clicks at once. The tooltip goes as the pointer leaves the heart.
        {
            QTRY_VERIFY(visible("favoriteButton") && visible("channelSelectorButton"));
            QQuickItem *heart = item("favoriteButton");
            QQuickItem *button = item("channelSelectorButton");
            QVERIFY(QQuickTest::qWaitForPolish(m_window));
            // From elsewhere: a move to where the pointer already rests makes no event, and maybe no hover.
            QTest::mouseMove(m_window, QPoint(m_window->width() / 2, m_window->height() / 2));
            QTest::mouseMove(m_window,
                             heart->mapToScene(QPointF(heart->width() / 2, heart->height() / 2)).toPoint());
            const QPoint centre =
                button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
            QTRY_VERIFY2(popupOver(button, centre), "the heart's tooltip did not show");
            QTest::mouseMove(m_window, centre);
            QTest::mouseClick(m_window, Qt::LeftButton, {}, centre);
        }
        // Says whether the click reached the selector, should it not open.
        QTRY_VERIFY2_WITH_TIMEOUT(visible("channelSelectorOverlay"),
                                  qPrintable(QString("selector open %1, reconnecting %2")
                                                 .arg(ChannelSelector::instance().isOpen())
                                                 .arg(controller->recovery()->recovering())),
                                  5000);
        QVERIFY(visible("channelSelectorBack"));
        {
            // The button's tooltip shows beside it, clear of the panel's header.
            QQuickItem *button = item("channelSelectorButton");
            const QPoint centre =
                button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
            QTest::mouseMove(m_window, centre + QPoint(1, 1));
            QTest::mouseMove(m_window, centre);
            QTest::qWait(400); // the tooltip's delay
            STEP(shot("player-selector-tooltip"));
        }
        QCOMPARE(item("channelSelectorCounter")->property("text").toString(),
                 QString("1 / %1").arg(controller->queueLength()));
        QTest::keyClick(m_window, Qt::Key_Left); // back to the categories
        QTRY_COMPARE(item("channelSelectorTitle")->property("text").toString(), QString("Categories"));
        QVERIFY(!visible("channelSelectorCounter"));
        STEP(shot("player-selector-categories"));
        // The next category that is not the current one, by keyboard.
        QQuickItem *list = item("channelSelectorList");
        QTRY_VERIFY(list->property("count").toInt() > 1);
        const int currentRow =
            ChannelSelector::instance()
                    .data(ChannelSelector::instance().index(0), ChannelSelector::CurrentRole)
                    .toBool()
                ? 0
                : -1;
        QTest::keyClick(m_window, Qt::Key_Down);
        if (currentRow == 0)
            QCOMPARE(list->property("currentIndex").toInt(), 1);
        const int chosen = list->property("currentIndex").toInt();
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(ChannelSelector::instance().body() == ChannelSelector::Body::items);
        const QString otherCategory = *ChannelSelector::instance().selectedCategoryId();
        QVERIFY(otherCategory != firstCategory || chosen == 0);
        QTRY_VERIFY(list->property("count").toInt() > 1);
        STEP(shot("player-selector-channels"));
        QTest::keyClick(m_window, Qt::Key_Return); // the first channel of that category
        QTRY_COMPARE(controller->contentItem().liveStream()->categoryId, otherCategory);
        QCOMPARE(controller->currentItemIndex(), 0);
        QTRY_COMPARE(item("channelSelectorCounter")->property("text").toString(),
                     QString("1 / %1").arg(list->property("count").toInt()));
        QVERIFY(waitForPicture() >= 0);
        QTest::keyClick(m_window, Qt::Key_Escape); // closes the panel only
        QTRY_VERIFY(!visible("channelSelectorOverlay"));
        QVERIFY(visible("playerWidget"));

        // Stepping moves inside the new category.
        QTest::keyClick(m_window, Qt::Key_PageDown);
        QTRY_COMPARE(controller->currentItemIndex(), 1);
        QCOMPARE(controller->contentItem().liveStream()->categoryId, otherCategory);

        // The information panel of the channel, then one back press closes it and leaves the player.
        // Reached with Tab and opened with Enter, as every top-bar button.
        for (int i = 0; i < 8 && !item("videoInfoButton")->hasActiveFocus(); ++i)
            QTest::keyClick(m_window, Qt::Key_Tab);
        QVERIFY(item("videoInfoButton")->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(visible("videoInfoOverlay"));
        QTRY_VERIFY(item("infoRow_0"));
        QCOMPARE(item("infoRow_0")->findChild<QQuickItem *>("infoValue")->property("text").toString(),
                 controller->contentItem().name());
        STEP(shot("player-info"));
        STEP(click("backButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!item("playerWidget"), 5000);
        QVERIFY(!PlayerState::instance().showVideoInfo.value_or(false));
        QTRY_VERIFY(!item("navigator")->property("busy").toBool());
    }

    // The media session on the bus, driven by playerctl as a desktop would.
    void mediaSessionDrivesThePlayer() {
        if (QStandardPaths::findExecutable("playerctl").isEmpty())
            QSKIP("playerctl is not installed");
        QMetaObject::invokeMethod(item("livePage"), "itemActivated", Q_ARG(int, 0), Q_ARG(int, 0));
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        QVERIFY(waitForPicture() >= 0);
        PlayerController *controller = playerController();
        QTRY_COMPARE(playerctl({"status"}), QString("Playing"));
        QTRY_COMPARE(playerctl({"metadata", "title"}), controller->contentItem().name());
        QCOMPARE(playerctl({"metadata", "artist"}), qtTrId("live_stream_content_type"));
        playerctl({"play-pause"});
        QTRY_VERIFY(controller->player()->paused());
        QTRY_COMPARE(playerctl({"status"}), QString("Paused"));
        playerctl({"play-pause"});
        QTRY_VERIFY(!controller->player()->paused());
        playerctl({"next"});
        QTRY_COMPARE(controller->currentItemIndex(), 1);
        QTRY_COMPARE(playerctl({"metadata", "title"}), controller->contentItem().name());
        STEP(leavePlayer());
    }

    // A channel whose provider fails shows that it reconnects, with the attempt, over the picture and
    // without the password; once the provider is healthy it plays again by itself, for the desktop too.
    void failingChannelReconnectsByItself() {
        QVERIFY(m_provider->control({{"fail-action", "live=500"}}));
        QMetaObject::invokeMethod(item("livePage"), "itemActivated", Q_ARG(int, 1), Q_ARG(int, 0));
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        PlayerController *controller = playerController();
        QTRY_VERIFY_WITH_TIMEOUT(visible("playerReconnecting"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(controller->recovery()->attempt() >= 3, 10000);
        QCOMPARE(item("reconnectingTitle")->property("text").toString(), qtTrId("player_reconnecting"));
        QTRY_COMPARE(item("reconnectingAttempt")->property("text").toString(),
                     qtTrId("player_attempt").arg(controller->recovery()->attempt()));
        QCOMPARE(item("reconnectingReason")->property("text").toString(), qtTrId("player_error_unreachable"));
        if (visible("playerMessage"))
            QVERIFY(!item("playerMessage")->property("text").toString().contains("/demo/demo/"));
        STEP(shot("player-reconnecting"));
        STEP(shotIn({"de", "ar"}, "player-reconnecting"));
        QVERIFY(m_provider->resetFaults());
        QTRY_VERIFY_WITH_TIMEOUT(!visible("playerReconnecting"), 15000);
        QTRY_VERIFY(controller->player()->isPlaying());
        QVERIFY(!controller->player()->paused());
        if (!QStandardPaths::findExecutable("playerctl").isEmpty())
            QTRY_COMPARE(playerctl({"status"}), QString("Playing"));
        STEP(leavePlayer());
    }

    // A film plays with the section as queue; the keyboard pauses and seeks; it reopens where it stopped.
    void filmPausesSeeksAndResumes() {
        STEP(click("railItem_2"));
        QTRY_VERIFY(visible("moviesPage"));
        QQuickItem *movies = item("moviesPage");
        QTRY_VERIFY_WITH_TIMEOUT(movies->findChild<QObject *>("sectionList")->property("count").toInt() > 0,
                                 10000);
        QMetaObject::invokeMethod(movies, "itemActivated", Q_ARG(int, 0), Q_ARG(int, 0));
        QTRY_VERIFY_WITH_TIMEOUT(visible("movieScreen"), 5000);
        STEP(click("moviePlayButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("moviePlayerPage"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        PlayerController *controller = playerController();
        VideoPlayer *player = controller->player();
        QVERIFY(waitForPicture() >= 0);
        QTRY_VERIFY(visible("seekBar")); // the bars come just after the picture
        const QString filmId = controller->contentItem().id();

        QTest::keyClick(m_window, Qt::Key_Space);
        QTRY_VERIFY(player->paused());
        QTest::keyClick(m_window, Qt::Key_K);
        QTRY_VERIFY(!player->paused());
        QTRY_VERIFY(player->positionSeconds() > 0.5);
        const double before = player->positionSeconds();
        QTest::keyClick(m_window, Qt::Key_Right);
        QTRY_VERIFY(player->positionSeconds() >= before + 9);
        QTest::keyClick(m_window, Qt::Key_Space);
        QTRY_VERIFY(player->paused());
        QTest::qWait(300); // a report sent before the pause took effect
        // A slow machine plays on before the pause lands: 10 s in leaves room to seek either way.
        player->seekTo(10000);
        QTRY_VERIFY(qAbs(player->positionSeconds() - 10) < 0.5);
        STEP(shot("player-film"));
        QQuickItem *widget = item("videoWidget");
        // The timeline runs from the reading side (the right in Arabic), and Left seeks the way the bar
        // points: back in English, later in Arabic; Right the other way.
        const struct {
            const char *language;
            bool mirrored;
        } directions[] = {{"ar", true}, {"en", false}};
        const auto english = qScopeGuard([] { LocaleProvider::instance().setLocale("en"); });
        for (const auto &[language, mirrored] : directions) {
            LocaleProvider::instance().setLocale(language);
            QTRY_COMPARE(widget->property("mirrored").toBool(), mirrored);
            QVERIFY(widget->hasActiveFocus());
            const double at = player->positionSeconds();
            QVERIFY2(at > 0 && at < 0.45 * player->durationSeconds(), qPrintable(QString::number(at)));
            QQuickItem *seekBar = item("seekBar");
            auto *handle = seekBar->property("handle").value<QQuickItem *>();
            QVERIFY(handle);
            QVERIFY(QQuickTest::qWaitForPolish(m_window));
            const double handleX = handle->mapToScene(QPointF(handle->width() / 2, 0)).x();
            const double middle = seekBar->mapToScene(QPointF(seekBar->width() / 2, 0)).x();
            QVERIFY2((handleX > middle) == mirrored, qPrintable(QStringLiteral("handle at %1, middle %2")
                                                                    .arg(handleX).arg(middle)));
            // The previous item's button is on the reading side too.
            QCOMPARE(item("previousButton")->mapToScene(QPointF(0, 0)).x() > middle, mirrored);
            QTest::keyClick(m_window, Qt::Key_Left);
            if (mirrored)
                QTRY_VERIFY(player->positionSeconds() >= at + 7);
            else
                QTRY_VERIFY(player->positionSeconds() <= at - 7);
            if (mirrored)
                STEP(shot("player-film-ar"));
            QTest::keyClick(m_window, Qt::Key_Right);
            QTRY_VERIFY(qAbs(player->positionSeconds() - at) < 3);
        }
        QTest::qWait(300);
        double saved = player->positionSeconds();
        // With the bars gone the paused picture still says so; F and a click on the play button act at once.
        widget->setProperty("controlsShown", false);
        QTRY_VERIFY(visible("pausedSign"));
        STEP(shot("player-paused-bars-hidden"));
        QTest::keyClick(m_window, Qt::Key_F);
        QTRY_VERIFY(widget->property("fullScreen").toBool());
        QTest::keyClick(m_window, Qt::Key_F);
        QTRY_VERIFY(!widget->property("fullScreen").toBool());
        widget->setProperty("controlsShown", false);
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        QQuickItem *playButton = item("playPauseButton");
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          playButton->mapToScene(QPointF(playButton->width() / 2, playButton->height() / 2)).toPoint());
        QTRY_VERIFY(!player->paused());
        QTRY_VERIFY(widget->property("controlsShown").toBool());
        QVERIFY(!visible("pausedSign"));
        QTest::keyClick(m_window, Qt::Key_Space);
        QTRY_VERIFY(player->paused());
        QTest::qWait(300);
        saved = player->positionSeconds();

        // The track panel: Spanish sound and English subtitles, chosen once, come back with the next film.
        QTest::keyClick(m_window, Qt::Key_T);
        QTRY_VERIFY(visible("videoSettingsOverlay"));
        QTRY_VERIFY(item("track_audio_2"));
        STEP(click("track_audio_2"));
        QTRY_COMPARE(player->selectedAudioTrack(), QString("2"));
        STEP(click("track_subtitle_1"));
        QTRY_COMPARE(player->selectedSubtitleTrack(), QString("1"));
        QCOMPARE(UserPreferences::getAudioTrack(), QString("spa"));
        QCOMPARE(UserPreferences::getSubtitleTrack(), QString("eng"));
        STEP(shot("player-tracks"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!visible("videoSettingsOverlay"));
        QVERIFY(visible("playerWidget"));
        STEP(leavePlayer()); // closing saves the position
        // Back on the film's page, which the player was opened from; Escape goes on to the home.
        QTRY_VERIFY_WITH_TIMEOUT(visible("movieScreen"), 5000);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("moviesPage") && !item("movieScreen"), 5000);
        STEP(idle());

        const QString playlistId = AppState::instance().currentPlaylistId();
        QTRY_VERIFY_WITH_TIMEOUT(
            WatchHistoryService().getWatchHistory(playlistId, filmId).result().has_value(), 5000);
        const auto history = WatchHistoryService().getWatchHistory(playlistId, filmId).result();
        QVERIFY2(qAbs(history->watchDuration->count() / 1000.0 - saved) < 0.5,
                 qPrintable(
                     QStringLiteral("%1 stored, %2 shown").arg(history->watchDuration->count()).arg(saved)));
        QVERIFY(history->totalDuration->count() > 20000);

        QMetaObject::invokeMethod(movies, "itemActivated", Q_ARG(int, 0), Q_ARG(int, 0));
        QTRY_VERIFY_WITH_TIMEOUT(visible("movieScreen"), 5000);
        QTRY_COMPARE(item("moviePlayButton")->property("text").toString(), QString("Continue Watching"));
        STEP(click("moviePlayButton"));
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        QVERIFY(waitForPicture() >= 0);
        QVERIFY2(qAbs(playerController()->player()->positionSeconds() - saved) < 2.0,
                 qPrintable(QString::number(playerController()->player()->positionSeconds())));
        QTRY_COMPARE(playerController()->player()->selectedAudioTrack(), QString("2"));
        QTRY_COMPARE(playerController()->player()->selectedSubtitleTrack(), QString("1"));
        QTest::qWait(500);
        STEP(shot("player-film-subtitles"));
        STEP(leavePlayer());
        QTRY_VERIFY_WITH_TIMEOUT(visible("movieScreen"), 5000);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("moviesPage") && !item("movieScreen"), 5000);
        STEP(click("railItem_1"));
    }

    void narrowWindowUsesTheBottomBar() {
        QVERIFY(visible("navigationRail"));
        m_window->resize(899, 800);
        QTRY_VERIFY(visible("bottomNavBar"));
        QVERIFY(!visible("navigationRail"));
        STEP(shot("home-narrow"));
        m_window->resize(900, 800);
        QTRY_VERIFY(visible("navigationRail"));
        QVERIFY(!visible("bottomNavBar"));
        m_window->resize(1280, 800);
    }

    // An M3U playlist's entries go through the M3U loader into its home screen.
    void m3uLoaderOpensTheM3uHome() {
        const Playlist playlist{"m3u_0", "Local list", PlaylistType::m3u,           QString("/tmp/list.m3u"),
                                {},      {},           QDateTime::currentDateTime()};
        ServiceLocator::get<AppDatabase>().playlists().insertPlaylist(playlist).waitForFinished();
        const QString text = "#EXTM3U\n#EXTINF:-1 group-title=\"News\",News One\nhttp://h/live/1.ts\n"
                             "#EXTINF:-1 group-title=\"Films\",A Film\nhttp://h/movie/2.mkv\n";
        auto *failing = new M3uController(playlist, QList<M3uItem>{}, nullptr, this);
        STEP(openM3uLoader(failing));
        QTRY_VERIFY_WITH_TIMEOUT(visible("errorPanel"), 10000);
        QCOMPARE(item("errorText")->property("visible").toBool(), false); // the step keys are never shown
        STEP(shot("m3u-loader-error"));
        QVERIFY(AppState::instance().currentPlaylistId() != "m3u_0");

        auto *loading = new M3uController(playlist, M3uParser::parseM3u("m3u_0", text), nullptr, this);
        STEP(openM3uLoader(loading));
        QTRY_VERIFY_WITH_TIMEOUT(visible("m3UHomeScreen"), 10000);
        QCOMPARE(AppState::instance().currentPlaylistId(), QString("m3u_0"));
        QObject *model = item("m3UHomeScreen")
                             ->property("controller")
                             .value<QObject *>()
                             ->property("items")
                             .value<QObject *>();
        QTRY_COMPARE(model->property("count").toInt(), 2);
        STEP(click("railItem_1"));
        QTRY_VERIFY(visible("allPage"));
        QCOMPARE(item("countTitle")->property("text").toString(), QString("IPTV Channels (2)"));
        STEP(shot("m3u-home"));

        // Its group of live entries has a guide: the bar's button opens it on that group's channels.
        STEP(click("m3uGuideButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("guideScreen"), 5000);
        QQuickItem *guideScreen = item("guideScreen");
        QTRY_COMPARE(guideScreen->property("categoryName").toString(), QString("News"));
        auto *guide = guideScreen->property("guide").value<GuideGridModel *>();
        QTRY_COMPARE_WITH_TIMEOUT(guide->count(), 1, 10000);
        QCOMPARE(guide->channelAt(0).name(), QString("News One"));
        QTRY_VERIFY(focusIsIn("guideGrid"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!item("guideScreen"), 5000);
        QTRY_VERIFY(visible("allPage"));
    }

    // The refresh of a file playlist: no file chosen changes nothing, a missing file shows the reader's
    // message, a new version goes through the loader and keeps the identifiers of unchanged entries.
    void m3uRefreshReloadsTheListAndKeepsIdentifiers() {
        QQuickItem *home = item("m3UHomeScreen");
        QVERIFY(home);
        auto idsByName = [] {
            QHash<QString, QString> ids;
            const QList<M3uItem> stored =
                ServiceLocator::get<AppDatabase>().m3u().getM3uItemsByPlaylist("m3u_0").result();
            for (const M3uItem &entry : stored)
                ids.insert(entry.name.value_or(QString()), entry.id);
            return ids;
        };
        const QHash<QString, QString> before = idsByName();
        QCOMPARE(before.size(), 2);

        QQmlComponent component(m_engine.get());
        component.setData("import Orvina\nM3uRefreshFlow {}", QUrl());
        std::unique_ptr<QQuickItem> flow(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(flow, qPrintable(component.errorString()));
        flow->setParentItem(home);
        auto run = [&](const QString &path) {
            QVariant started;
            QMetaObject::invokeMethod(flow.get(), "run", Q_RETURN_ARG(QVariant, started),
                                      Q_ARG(QVariant, path));
            return started.toBool();
        };
        QVariant needsFile;
        QMetaObject::invokeMethod(flow.get(), "needsFile", Q_RETURN_ARG(QVariant, needsFile));
        QVERIFY(needsFile.toBool()); // a file playlist: the user chooses the file again
        QVERIFY(!run(QString()));    // the file choice was cancelled
        QVERIFY(!visible("loadingDialog"));

        QTemporaryDir dir;
        QVERIFY(run(dir.filePath("missing.m3u")));
        QTRY_VERIFY_WITH_TIMEOUT(visible("refreshFailureBar"), 10000);
        QVERIFY(item("refreshFailureBar")->property("text").toString().startsWith(qtTrId("m3u_file_read_error").arg("")));
        QTRY_VERIFY(!visible("loadingDialog"));
        QVERIFY(visible("m3UHomeScreen"));
        QCOMPARE(idsByName(), before); // nothing stored changed

        QFile file(dir.filePath("list.m3u"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#EXTM3U\n#EXTINF:-1 group-title=\"News\",News One\nhttp://h/live/1.ts\n"
                   "#EXTINF:-1 group-title=\"News\",News Two\nhttp://h/live/3.ts\n"
                   "#EXTINF:-1 group-title=\"Films\",A Film\nhttp://h/movie/2.mkv\n");
        file.close();
        const QPointer<QQuickItem> oldHome(home);
        QVERIFY(run(file.fileName()));
        QTRY_VERIFY_WITH_TIMEOUT(visible("m3uDataLoaderScreen"), 10000);
        // The loader replaces every screen with a new home.
        QTRY_VERIFY_WITH_TIMEOUT(oldHome.isNull() && visible("m3UHomeScreen"), 10000);
        QVERIFY(!visible("loadingDialog"));
        const QHash<QString, QString> after = idsByName();
        QCOMPARE(after.size(), 3);
        QCOMPARE(after.value("News One"), before.value("News One"));
        QCOMPARE(after.value("A Film"), before.value("A Film"));
        QVERIFY(!before.values().contains(after.value("News Two")));
        QCOMPARE(
            ServiceLocator::get<AppDatabase>().playlists().getCategoriesByPlaylist("m3u_0").result().size(),
            2);
    }

    // An M3U entry without a group plays in the M3U player and reopens where it was left.
    void m3uEntryPlaysAndResumes() {
        const Playlist playlist{"m3u_1", "Demo list", PlaylistType::m3u,           QString("/tmp/demo.m3u"),
                                {},      {},          QDateTime::currentDateTime()};
        ServiceLocator::get<AppDatabase>().playlists().insertPlaylist(playlist).waitForFinished();
        const QString text =
            "#EXTM3U\n#EXTINF:-1,Demo Film\n" + m_provider->baseUrl() + "/movie/demo/demo/5.mkv\n";
        auto *loading = new M3uController(playlist, M3uParser::parseM3u("m3u_1", text), nullptr, this);
        STEP(openM3uLoader(loading));
        QTRY_VERIFY_WITH_TIMEOUT(
            visible("m3UHomeScreen") && AppState::instance().currentPlaylistId() == "m3u_1", 10000);
        STEP(click("railItem_1"));
        QTRY_VERIFY(visible("allPage"));
        QTRY_COMPARE(item("countTitle")->property("text").toString(), QString("IPTV Channels (1)"));

        QMetaObject::invokeMethod(item("allPage"), "entryActivated", Q_ARG(int, 0));
        QTRY_VERIFY_WITH_TIMEOUT(visible("m3uPlayerScreen"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        QVERIFY(waitForPicture("player-m3u") >= 0);
        VideoPlayer *player = playerController()->player();
        QVERIFY(!playerController()->queue().has_value()); // the M3U player plays without a queue
        QTest::keyClick(m_window, Qt::Key_Right);
        QTRY_VERIFY_WITH_TIMEOUT(player->positionSeconds() >= 10, 5000);
        QTest::keyClick(m_window, Qt::Key_Space);
        QTRY_VERIFY(player->paused());
        QTest::qWait(300);
        const double saved = player->positionSeconds();
        STEP(leavePlayer());

        QMetaObject::invokeMethod(item("allPage"), "entryActivated", Q_ARG(int, 0));
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        QVERIFY(waitForPicture() >= 0);
        QVERIFY2(qAbs(playerController()->player()->positionSeconds() - saved) < 2.0,
                 qPrintable(QStringLiteral("resumed at %1, left at %2")
                                .arg(playerController()->player()->positionSeconds())
                                .arg(saved)));
        STEP(leavePlayer());
    }

    void cleanup() { leavePlayerAfterFailure(); }

    void cleanupTestCase() {
        m_engine.reset();
        m_provider.reset();
        m_bus.reset();
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestJourney)
#include "tst_journey.moc"
