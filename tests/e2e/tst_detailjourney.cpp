#include "app/localeprovider.h"
#include "app/qmlplugins.h"
#include "app/startup.h"
#include "browse/moviedetailcontroller.h"
#include "browse/seriesdetailcontroller.h"
#include "browse/watchhistorycontroller.h"
#include "core/appstate.h"
#include "core/servicelocator.h"
#include "library/watchhistoryservice.h"
#include "player/playercontroller.h"
#include "store/appdatabase.h"
#include "support/journey.h"
#include "support/privatebus.h"
#include "support/providerprocess.h"
#include "support/quickitems.h"
#include "support/testmain.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>

using namespace std::chrono_literals;

// The real window against the demo provider: a film started from its page, left and resumed; an
// episode played from a season's sheet and named by the continue button; the series made a
// favourite; the history page with all three, reopening them; clearing this playlist's history.
class TestDetailJourney : public testsupport::Journey {
    Q_OBJECT
    QString m_filmId;
    QString m_episodeId;
    QString m_seriesName;
    int m_seriesIndex = 0; // of the first demo series with seasons, in its home row
    double m_leftAt = 0;
    const QString m_otherPlaylist = QStringLiteral("another-playlist");

    MovieDetailController *movie() const {
        QQuickItem *screen = item("movieScreen");
        return screen ? screen->property("controller").value<MovieDetailController *>() : nullptr;
    }
    SeriesDetailController *series() const {
        QQuickItem *screen = item("seriesScreen");
        return screen ? screen->property("controller").value<SeriesDetailController *>() : nullptr;
    }
    WatchHistoryController *history() const {
        QQuickItem *screen = item("watchHistoryScreen");
        return screen ? screen->property("historyController").value<WatchHistoryController *>() : nullptr;
    }
    // Plays until the position passes `seconds`, then leaves; returns where it stood.
    double playFor(double seconds) {
        if (!QTest::qWaitFor([&] { return playerController() && !playerController()->isLoading(); }, 15000))
            return -1;
        VideoPlayer *player = playerController()->player();
        if (!QTest::qWaitFor([&] { return player->positionSeconds() > seconds; }, 20000))
            return -1;
        return player->positionSeconds();
    }
    static QQuickItem *inside(QQuickItem *from, const QString &name) {
        QList<QQuickItem *> found;
        testsupport::collectItems(from, name, found);
        for (QQuickItem *i : found)
            if (i->isVisible())
                return i;
        return nullptr;
    }
    static QSet<QString> streamIds(const QList<WatchHistory> &entries) {
        QSet<QString> ids;
        for (const WatchHistory &h : entries)
            ids.insert(h.streamId);
        return ids;
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display (make test runs the suite under xvfb-run)");
        STEP(startApplication({"--generate", "600", "--media", testsupport::ProviderProcess::mediaDir()}));
    }

    void demoPlaylistOpensItsHome() {
        STEP(addDemoPlaylist());
        // Another playlist's history, which nothing on this playlist's pages may touch.
        WatchHistory other{m_otherPlaylist,
                           ContentType::vod,
                           "901",
                           std::nullopt,
                           60'000ms,
                           600'000ms,
                           QDateTime::currentDateTime(),
                           std::nullopt,
                           "Elsewhere"};
        WatchHistoryService().saveWatchHistory(other).waitForFinished();
    }

    void filmStartsLeavesAndResumes() {
        STEP(click("railItem_2"));
        QQuickItem *movies = item("moviesPage");
        QTRY_VERIFY_WITH_TIMEOUT(movies->findChild<QObject *>("sectionList")->property("count").toInt() > 0,
                                 10000);
        QMetaObject::invokeMethod(movies, "itemActivated", Q_ARG(int, 0), Q_ARG(int, 0));
        QTRY_VERIFY_WITH_TIMEOUT(movie(), 5000);
        MovieDetailController *page = movie();
        m_filmId = item("movieScreen")->property("item").value<ContentItem>().id();
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingHistory() && page->vodInfo().has_value(), 10000);
        // The demo panel nests the details under "info", as real panels do: they reach the page.
        QVERIFY(!page->plot().isEmpty());
        QVERIFY(!page->cast().isEmpty());
        QVERIFY(!page->backdropIsPoster());
        QCOMPARE(text("moviePlayButton"), QString("Start Watching"));
        QVERIFY(!visible("movieProgressBar"));
        QTRY_VERIFY(page->queueSize() > 1); // the whole category, not the home row
        STEP(idle());
        QTRY_VERIFY(focusIsIn("moviePlayButton"));
        STEP(shot("film-page-wide"));
        STEP(shotIn({"de", "ar"}, "film-page-wide"));
        m_window->resize(600, 800);
        QTRY_VERIFY(!item("movieScreen")->property("wide").toBool());
        STEP(shot("film-page-narrow"));
        m_window->resize(1280, 800);
        QTRY_VERIFY(item("movieScreen")->property("wide").toBool());

        // Enter on the focused play button: the page gives way to the player.
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(visible("moviePlayerPage"), 5000);
        QCOMPARE(playerController()->contentItem().id(), m_filmId);
        m_leftAt = playFor(5);
        QVERIFY(m_leftAt > 0);
        STEP(leavePlayer()); // closing saves the position; the film's page waited below the player
        QTRY_VERIFY_WITH_TIMEOUT(visible("movieScreen"), 5000);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("moviesPage") && !item("movieScreen"), 5000);

        // The page again: "Continue Watching", its bar and the times.
        QMetaObject::invokeMethod(movies, "itemActivated", Q_ARG(int, 0), Q_ARG(int, 0));
        QTRY_VERIFY_WITH_TIMEOUT(movie() && !movie()->isLoadingHistory(), 10000);
        QTRY_COMPARE(text("moviePlayButton"), QString("Continue Watching"));
        QVERIFY(visible("movieProgressBar"));
        const double shown = item("movieProgressBar")->property("value").toDouble();
        QVERIFY2(shown > 0.1 && shown < 0.5, qPrintable(QString::number(shown)));
        const QString times = text("moviePositionText");
        const QRegularExpression form("^00:0(\\d) / 00:(\\d\\d)$");
        const auto match = form.match(times);
        QVERIFY2(match.hasMatch(), qPrintable(times));
        QVERIFY(std::abs(match.captured(1).toInt() - m_leftAt) <= 1.5);
        QVERIFY(match.captured(2).toInt() >= 29);
        STEP(shot("film-page-continue"));

        // Continue: the player starts where the film was left.
        STEP(click("moviePlayButton"));
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        VideoPlayer *player = playerController()->player();
        QTRY_VERIFY_WITH_TIMEOUT(player->positionSeconds() > 0.1, 10000);
        QVERIFY2(player->positionSeconds() >= m_leftAt - 1.5,
                 qPrintable(QString::number(player->positionSeconds())));
        STEP(leavePlayer());
        QTRY_VERIFY_WITH_TIMEOUT(visible("movieScreen"), 5000);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!item("movieScreen"), 5000);
        STEP(idle());
    }

    void seasonSheetPlaysAnEpisodeAndTheButtonNamesIt() {
        STEP(click("railItem_3"));
        QQuickItem *seriesPage = item("seriesPage");
        QTRY_VERIFY_WITH_TIMEOUT(
            seriesPage->findChild<QObject *>("sectionList")->property("count").toInt() > 0, 10000);
        // Some demo series have no season list on purpose; take the first one that has seasons.
        for (int i = 0; i < 6; ++i) {
            QMetaObject::invokeMethod(seriesPage, "itemActivated", Q_ARG(int, 0), Q_ARG(int, i));
            QTRY_VERIFY_WITH_TIMEOUT(series() && !series()->isLoading(), 10000);
            m_seriesIndex = i;
            if (!series()->seasons().isEmpty())
                break;
            QTest::keyClick(m_window, Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(!item("seriesScreen"), 5000);
            STEP(idle());
        }
        SeriesDetailController *page = series();
        QVERIFY(page && !page->seasons().isEmpty());
        QCOMPARE(page->errorMessage(), QString());
        m_seriesName = page->name();
        QVERIFY(!visible("continueEpisodeButton"));
        STEP(idle());
        // The season row has the focus; Enter opens the first season's sheet.
        QTRY_VERIFY(focusIsIn("seasonRow"));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(visible("episodeList"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!page->sheetLoading() && !page->sheetEpisodes().isEmpty(), 10000);
        QTRY_VERIFY(focusIsIn("episodeList"));
        STEP(shot("series-page-sheet"));
        STEP(shotIn({"de", "ar"}, "series-page-sheet"));

        // Escape closes the sheet and keeps the page; Enter opens it again.
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!visible("episodeList"));
        QVERIFY(item("seriesScreen"));
        QTRY_VERIFY(focusIsIn("seasonRow"));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(visible("episodeList"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!page->sheetEpisodes().isEmpty(), 10000);
        QTRY_VERIFY(focusIsIn("episodeList"));

        // The second episode by arrow, played with the whole series as queue.
        const bool second = page->sheetEpisodes().size() > 1;
        if (second)
            QTest::keyClick(m_window, Qt::Key_Down);
        const QVariantMap chosen = page->sheetEpisodes().at(second ? 1 : 0).toMap();
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(visible("episodeScreen"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        QCOMPARE(playerController()->contentItem().name(), chosen.value("title").toString());
        QCOMPARE(playerController()->queue().value_or(QList<ContentItem>{}).size(), page->episodes().size());
        m_episodeId = playerController()->contentItem().id();
        QVERIFY(playFor(2) > 0);
        QVERIFY(!visible("favoriteButton")); // episodes take no heart

        // The selector opens on the episode's season; Backspace lists the seasons with their counts.
        if (playerController()->queueLength() > 1) {
            const int season = *playerController()->contentItem().season();
            STEP(click("channelSelectorButton"));
            QTRY_VERIFY_WITH_TIMEOUT(visible("channelSelectorOverlay"), 5000);
            QCOMPARE(text("channelSelectorTitle"), QString("Season %1").arg(season));
            QVERIFY(text("channelSelectorCounter").contains(" / "));
            QTest::keyClick(m_window, Qt::Key_Backspace);
            QTRY_COMPARE(text("channelSelectorTitle"), QString("Seasons"));
            QQuickItem *firstRow = item("selectorRow_0");
            QVERIFY(firstRow);
            QVERIFY(firstRow->findChild<QQuickItem *>("rowDetail")
                        ->property("text")
                        .toString()
                        .endsWith(" episodes"));
            STEP(shot("player-episode-selector"));
            QTest::keyClick(m_window, Qt::Key_Escape);
            QTRY_VERIFY(!visible("channelSelectorOverlay"));
            QVERIFY(visible("playerWidget"));
        }
        STEP(leavePlayer());

        // Back on the series page: the continue button names that episode.
        QTRY_VERIFY_WITH_TIMEOUT(visible("seriesScreen"), 5000);
        QTRY_VERIFY(visible("continueEpisodeButton"));
        QCOMPARE(page->lastOpenedEpisode()->text(u"episode_id"), m_episodeId);
        QCOMPARE(text("continueEpisodeButton"), QString("Continue: S %1 Episode %2")
                                                    .arg(page->lastOpenedEpisode()->integer(u"season"))
                                                    .arg(chosen.value("episodeNum").toLongLong()));
    }

    void seriesBecomesAFavourite() {
        SeriesDetailController *page = series();
        QVERIFY(page && !page->isFavorite());
        STEP(click("favoriteButton"));
        QTRY_VERIFY(page->isFavorite());
        QTRY_VERIFY(visible("messageBar"));
        QCOMPARE(item("seriesScreen")->findChild<QQuickItem *>("messageBar")->property("text").toString(),
                 QString("Added to favorites"));
        STEP(shot("series-page-favourite"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!item("seriesScreen"), 5000);
        STEP(idle());
    }

    void historyPageListsAndReopensEachKind() {
        STEP(click("railItem_0"));
        QTRY_VERIFY_WITH_TIMEOUT(history() && !history()->isLoading(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(visible("favoritesSection"), 10000);
        QCOMPARE(item("favoritesSection")->findChild<QObject *>("favoritesRow")->property("count").toInt(),
                 1);
        QTRY_VERIFY(visible("favoriteCard"));
        QCOMPARE(item("favoriteCard")->property("item").toMap().value("name").toString(), m_seriesName);
        QVERIFY(streamIds(history()->movieHistory()).contains(m_filmId));
        QVERIFY(streamIds(history()->seriesHistory()).contains(m_episodeId));
        // The film's card shows its bar and times.
        QQuickItem *films = item("historySection_1");
        QVERIFY(films);
        QQuickItem *bar = inside(films, "historyCardProgress");
        QVERIFY(bar && bar->isVisible());
        QVERIFY(!inside(films, "historyCardWatched")->property("text").toString().isEmpty());
        STEP(shot("history-page"));
        // A Latin film name starts on the reading side of its card: the left in English, the right in
        // Arabic (its natural direction alone would keep it on the left).
        const struct {
            const char *language;
            Qt::Alignment side;
        } sides[] = {{"ar", Qt::AlignRight}, {"en", Qt::AlignLeft}};
        const auto english = qScopeGuard([] { LocaleProvider::instance().setLocale("en"); });
        for (const auto &[language, side] : sides) {
            LocaleProvider::instance().setLocale(language);
            QTRY_COMPARE(LocaleProvider::instance().languageCode(), QString(language));
            QQuickItem *title = inside(item("historySection_1"), "historyCardTitle");
            QVERIFY(title);
            const QString name = title->property("text").toString();
            QVERIFY2(!name.isEmpty() && name.front().script() == QChar::Script_Latin, qPrintable(name));
            QVERIFY2(title->property("contentWidth").toDouble() < title->width() - 8, "the name fills its line");
            QTRY_COMPARE(title->property("effectiveHorizontalAlignment").toInt(), int(side));
            if (side == Qt::AlignRight)
                STEP(shot("history-page-ar"));
        }

        // The film reopens on its page, not in the player.
        QList<QQuickItem *> cards;
        testsupport::collectItems(films, "watchHistoryCard", cards);
        QVERIFY(!cards.isEmpty());
        clickItem(cards.first());
        QTRY_VERIFY_WITH_TIMEOUT(movie(), 5000);
        QVERIFY(!item("playerWidget"));
        QTRY_COMPARE(text("moviePlayButton"), QString("Continue Watching"));
        // The film page has the series page's heart.
        QTRY_VERIFY(!movie()->isFavorite());
        STEP(click("favoriteButton"));
        QTRY_VERIFY(movie()->isFavorite());
        QTRY_COMPARE(item("movieScreen")->findChild<QQuickItem *>("messageBar")->property("text").toString(),
                     QString("Added to favorites"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!item("movieScreen"), 5000);
        STEP(idle());

        // The episode goes straight into the player, with its series as queue.
        QTRY_VERIFY_WITH_TIMEOUT(history() && !history()->isLoading(), 10000);
        cards.clear();
        testsupport::collectItems(item("historySection_2"), "watchHistoryCard", cards);
        QVERIFY(!cards.isEmpty());
        clickItem(cards.first());
        QTRY_VERIFY_WITH_TIMEOUT(visible("episodeScreen"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        QCOMPARE(playerController()->contentItem().id(), m_episodeId);
        QVERIFY(playerController()->queue().value_or(QList<ContentItem>{}).size() > 1);
        STEP(leavePlayer());

        // Delete on a focused card asks first; Enter confirms and the entry is gone.
        QTRY_VERIFY_WITH_TIMEOUT(history() && !history()->isLoading(), 10000);
        cards.clear();
        testsupport::collectItems(item("historySection_2"), "watchHistoryCard", cards);
        QVERIFY(!cards.isEmpty());
        cards.first()->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_Delete);
        QTRY_VERIFY(visible("removeHistoryDialogMessage"));
        QTRY_VERIFY(item("removeHistoryDialogConfirm")->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!history()->isLoading() && history()->seriesHistory().isEmpty(), 10000);
        QVERIFY(streamIds(history()->movieHistory()).contains(m_filmId));
        QTRY_VERIFY(!item("historySection_2"));
        QTRY_VERIFY(!visible("removeHistoryDialogMessage"));
        QTRY_VERIFY(focusIsIn("favoritesSection")); // the focus lands back on the first row
    }

    void clearingKeepsTheOtherPlaylist() {
        QTRY_VERIFY_WITH_TIMEOUT(history() && !history()->isLoading(), 10000);
        STEP(click("historyMenuButton"));
        QTRY_VERIFY(visible("clearAllMenuItem"));
        STEP(click("clearAllMenuItem"));
        QTRY_VERIFY(visible("clearAllDialogMessage"));
        QTRY_VERIFY(item("clearAllDialogConfirm")->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(history()->isAllEmpty() && !history()->isLoading(), 10000);
        // The favourite stays, alone on the page.
        QTRY_VERIFY(visible("favoritesSection"));
        QVERIFY(!item("historySection_1"));
        const QString playlistId = AppState::instance().currentPlaylistId();
        QVERIFY(WatchHistoryService().getRecentlyWatched(playlistId).result().isEmpty());
        const auto kept = WatchHistoryService().getWatchHistory(m_otherPlaylist, "901").result();
        QVERIFY(kept.has_value());
        QCOMPARE(kept->title, QString("Elsewhere"));
        STEP(shot("history-page-cleared"));
    }

    // "See All" opens every favourite of the playlist: the focus on the first card, filters by kind, a
    // card opens its page, Delete and the heart remove one, a kind without favourites says so.
    void favouritesPageFiltersOpensAndRemoves() {
        // Nine channels whose records are gone join the series and the film: eleven, one more than the row.
        const QString playlistId = AppState::instance().currentPlaylistId();
        for (int i = 1; i <= 9; ++i) {
            Favorite channel;
            channel.id = QStringLiteral("seeded-%1").arg(i);
            channel.playlistId = playlistId;
            channel.contentType = ContentType::liveStream;
            channel.streamId = QStringLiteral("gone-%1").arg(i);
            channel.name = QStringLiteral("Channel %1").arg(i);
            ServiceLocator::get<AppDatabase>().favorites().insertFavorite(channel).waitForFinished();
        }
        QObject *row = item("watchHistoryScreen")->property("favoriteCards").value<QObject *>();
        QMetaObject::invokeMethod(row, "load");
        QTRY_VERIFY_WITH_TIMEOUT(visible("favoritesSeeAllButton"), 10000);
        STEP(click("favoritesSeeAllButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("favoritesScreen"), 5000);
        STEP(idle());
        QQuickItem *grid = item("favoritesGrid");
        QTRY_COMPARE(grid->property("count").toInt(), 11);
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("favoritePageCard"));
        QVERIFY(m_window->activeFocusItem()->findChild<QQuickItem *>("focusMark")->isVisible());
        STEP(shot("favourites-page"));

        const auto names = [&] {
            QStringList out;
            QObject *cards = item("favoritesScreen")->property("favoriteCards").value<QObject *>();
            for (const QVariant &card : cards->property("cards").toList())
                out << card.toMap().value("card").toMap().value("name").toString();
            return out;
        };
        STEP(click("favoritesFilter_live"));
        QTRY_COMPARE(grid->property("count").toInt(), 9);
        STEP(click("favoritesFilter_movies"));
        QTRY_COMPARE(grid->property("count").toInt(), 1);
        STEP(click("favoritesFilter_series"));
        QTRY_COMPARE(grid->property("count").toInt(), 1);
        QCOMPARE(names(), QStringList{m_seriesName});
        STEP(shot("favourites-page-series"));

        // The series card opens the series page, as in the row; Back returns to the page.
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("favoritePageCard"));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(series(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(series()->isFavorite(), 5000);
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!item("seriesScreen"), 5000);
        STEP(idle());
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("favoritePageCard"));

        // Delete removes the focused card; the heart removes another.
        STEP(click("favoritesFilter_live"));
        QTRY_COMPARE(grid->property("count").toInt(), 9);
        const QString first = names().first();
        // The kind's first card has the focus; Up reaches the kinds and Down comes back.
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("favoritePageCard"));
        QCOMPARE(grid->property("currentIndex").toInt(), 0);
        QTest::keyClick(m_window, Qt::Key_Up);
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("favoritesFilter_live"));
        QTest::keyClick(m_window, Qt::Key_Down);
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("favoritePageCard"));
        QCOMPARE(grid->property("currentIndex").toInt(), 0);
        QTest::keyClick(m_window, Qt::Key_Delete);
        QTRY_COMPARE(grid->property("count").toInt(), 8);
        QVERIFY(!names().contains(first));
        QTRY_COMPARE(item("favoritesScreen")->findChild<QQuickItem *>("messageBar")->property("text").toString(),
                     QString("Removed from favorites"));
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("favoritePageCard")); // kept on the grid
        STEP(click("removeFavoritePageButton"));
        QTRY_COMPARE(grid->property("count").toInt(), 7);
        QTRY_COMPARE(
            ServiceLocator::get<AppDatabase>().favorites().getFavoritesByPlaylist(playlistId).result().size(),
            9);

        STEP(click("favoritesFilter_movies"));
        QTRY_COMPARE(grid->property("count").toInt(), 1);
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("favoritePageCard"));
        QTest::keyClick(m_window, Qt::Key_Delete);
        QTRY_VERIFY(visible("favoritesEmptyState"));
        QCOMPARE(item("favoritesEmptyState")->findChild<QQuickItem *>("emptyMessage")->property("text").toString(),
                 QString("No content found in this category"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!item("favoritesScreen"), 5000);
        STEP(idle());
    }

    // An episode played to its end is marked watched and the series page, waiting below the player,
    // offers the season's next one; the season card counts it and the sheet shows the check; W on
    // a focused episode marks it by hand and W again takes the mark away.
    void finishingAnEpisodeMarksItAndOffersTheNext() {
        STEP(click("railItem_3"));
        QQuickItem *seriesPage = item("seriesPage");
        QTRY_VERIFY_WITH_TIMEOUT(
            seriesPage->findChild<QObject *>("sectionList")->property("count").toInt() > 0, 10000);
        QMetaObject::invokeMethod(seriesPage, "itemActivated", Q_ARG(int, 0), Q_ARG(int, m_seriesIndex));
        QTRY_VERIFY_WITH_TIMEOUT(series() && !series()->isLoading(), 10000);
        SeriesDetailController *page = series();
        const QString seriesId = item("seriesScreen")->property("item").value<ContentItem>().id();
        QVERIFY(!page->hasLastOpenedEpisode()); // the history was cleared, marks and all
        // The second season when it has two episodes or more (the S02E01 of the report), else the first.
        const QVariantList seasons = page->seasons();
        int seasonIndex = -1;
        for (int i = 0; i < seasons.size(); ++i) {
            if (seasons.at(i).toMap().value("episodeCount").toInt() >= 2 &&
                (seasonIndex < 0 || (i == 1 && seasons.at(i).toMap().value("seasonNumber").toInt() == 2)))
                seasonIndex = i;
        }
        QVERIFY(seasonIndex >= 0);
        const QVariantMap season = seasons.at(seasonIndex).toMap();
        const qint64 seasonNumber = season.value("seasonNumber").toLongLong();
        const int episodeCount = season.value("episodeCount").toInt();
        STEP(idle());
        QTRY_VERIFY(focusIsIn("seasonRow"));
        item("seasonRow")->setProperty("currentIndex", seasonIndex);
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(visible("episodeList"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!page->sheetLoading() && !page->sheetEpisodes().isEmpty(), 10000);
        QCOMPARE(page->sheetEpisodes().first().toMap().value("episodeNum").toLongLong(), 1);
        QTRY_VERIFY(focusIsIn("episodeList"));
        QTest::keyClick(m_window, Qt::Key_Return);

        // Played to its end: the queue moves on to the season's next episode.
        QTRY_VERIFY_WITH_TIMEOUT(visible("episodeScreen"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && !playerController()->isLoading(), 10000);
        const QString first = playerController()->contentItem().id();
        VideoPlayer *player = playerController()->player();
        QTRY_VERIFY_WITH_TIMEOUT(player->durationMs() > 5000 && player->positionSeconds() > 0.1, 15000);
        // Its last seconds count down to the next episode, named with its title; Enter plays it at once.
        player->seekTo(player->durationMs() - 2500); // past the 90 % that makes it watched
        QTRY_VERIFY_WITH_TIMEOUT(visible("nextUpOverlay"), 10000);
        QTest::keyClick(m_window, Qt::Key_Space); // paused, the countdown waits
        QTRY_VERIFY(player->paused());
        const NextUp *nextUp = playerController()->nextUp();
        QVERIFY(nextUp->episode());
        QCOMPARE(text("nextUpCountdown"), QString("Next episode in %1 s").arg(nextUp->secondsLeft()));
        QCOMPARE(text("nextUpTitle"), playerController()->queue()->at(playerController()->currentItemIndex() + 1).name());
        STEP(shot("player-next-episode"));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(playerController()->contentItem().id() != first, 10000);
        QVERIFY(!visible("nextUpOverlay"));
        QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 10000);
        STEP(leavePlayer());

        QTRY_VERIFY_WITH_TIMEOUT(visible("seriesScreen"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(text("continueEpisodeButton"),
                                  QString("Continue: S %1 Episode 2").arg(seasonNumber), 10000);
        QTRY_VERIFY(page->watchedEpisodeIds().contains(first));
        const auto stored =
            WatchHistoryService().getWatchHistory(AppState::instance().currentPlaylistId(), first).result();
        QVERIFY(stored.has_value());
        QCOMPARE(stored->seriesId, std::optional<QString>(seriesId));
        QVERIFY(stored->watchDuration && stored->totalDuration &&
                *stored->watchDuration <= *stored->totalDuration);
        QVERIFY(*stored->watchDuration * 10 >= *stored->totalDuration * 9);
        QList<QQuickItem *> counts;
        testsupport::collectItems(item("seasonRow"), "seasonWatchedCount", counts);
        QStringList shown;
        for (QQuickItem *label : counts)
            if (label->isVisible())
                shown << label->property("text").toString();
        QCOMPARE(shown, QStringList{QString("1 of %1 watched").arg(episodeCount)});
        // Only what played was written: no entry of an episode that never played (the first of the queue).
        QStringList written;
        for (const WatchHistory &h :
             WatchHistoryService()
                 .getWatchHistoryByContentType(ContentType::series, AppState::instance().currentPlaylistId())
                 .result())
            written << h.streamId;
        QVERIFY2(written.size() <= 2 && written.contains(first), qPrintable(written.join(',')));
        STEP(shot("series-season-cards-watched"));

        // The sheet again: the check on the finished episode; W marks the next one by hand.
        QMetaObject::invokeMethod(item("seriesScreen"), "openSeason", Q_ARG(QVariant, QVariant(season)));
        QTRY_VERIFY_WITH_TIMEOUT(visible("episodeList"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!page->sheetLoading() && !page->sheetEpisodes().isEmpty(), 10000);
        QTRY_VERIFY(visible("episodeWatchedMark"));
        QTRY_VERIFY(focusIsIn("episodeList"));
        QTest::keyClick(m_window, Qt::Key_Down);
        QTest::keyClick(m_window, Qt::Key_W);
        QTRY_COMPARE(page->watchedEpisodeIds().size(), 2);
        STEP(shot("series-season-watched-marks"));
        if (episodeCount > 2)
            QTRY_COMPARE(text("continueEpisodeButton"),
                         QString("Continue: S %1 Episode 3").arg(seasonNumber));
        QTest::keyClick(m_window, Qt::Key_W);
        QTRY_COMPARE(page->watchedEpisodeIds(), QStringList{first});
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!visible("episodeList"));

        // The history page: the finished episode's card carries the check.
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!item("seriesScreen"), 5000);
        STEP(idle());
        STEP(click("railItem_0"));
        QTRY_VERIFY_WITH_TIMEOUT(history() && !history()->isLoading(), 10000);
        QVERIFY(history()->isWatched(first));
        QTRY_VERIFY(inside(item("historySection_2"), "historyCardWatchedMark"));
    }

    void cleanupTestCase() {
        m_engine.reset();
        m_provider.reset();
        m_bus.reset();
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestDetailJourney)
#include "tst_detailjourney.moc"
