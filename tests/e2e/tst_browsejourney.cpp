#include "app/qmlplugins.h"
#include "app/startup.h"
#include "browse/categorydetailcontroller.h"
#include "browse/searchcontroller.h"
#include "support/journey.h"
#include "support/providerprocess.h"
#include "support/quickitems.h"
#include "support/testmain.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

// The real window against the demo provider: "View All" of a film section, its genre chips, sort and
// search, a card opened; the series search typed into and a result opened; all by keyboard and mouse.
class TestBrowseJourney : public testsupport::Journey {
    Q_OBJECT
    void type(const QString &text) {
        for (QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
    }
    CategoryDetailController *category() const {
        QQuickItem *screen = item("categoryDetailScreen");
        return screen ? screen->property("controller").value<CategoryDetailController *>() : nullptr;
    }
    SearchController *search() const {
        QQuickItem *screen = item("searchScreen");
        return screen ? screen->property("controller").value<SearchController *>() : nullptr;
    }
    // The player takes the keys once its page is up and playing.
    void waitUntilPlaying() {
        QTRY_VERIFY_WITH_TIMEOUT(playerController() && playerController()->player()->isPlaying(), 15000);
        STEP(idle());
    }
    static double rating(const ContentItem &item) {
        bool ok = false;
        const double value = item.vodStream() ? item.vodStream()->rating.toDouble(&ok) : 0;
        return ok ? value : 0;
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display (make test runs the suite under xvfb-run)");
        STEP(startApplication({"--generate", "3000", "--media", testsupport::ProviderProcess::mediaDir()}));
    }

    void demoPlaylistOpensItsHome() { STEP(addDemoPlaylist()); }

    void viewAllShowsTheWholeFilmCategory() {
        STEP(click("railItem_2"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("moviesPage"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(
            item("moviesPage")->findChild<QObject *>("sectionList")->property("count").toInt() > 0, 10000);
        // "View All" of a section whose row is full, so the page has more than the row shows.
        QList<QQuickItem *> buttons;
        testsupport::collectItems(item("moviesPage"), "seeAllButton", buttons);
        QQuickItem *full = nullptr;
        for (QQuickItem *button : buttons) {
            QQuickItem *section = button;
            while (section && !section->property("section").isValid())
                section = section->parentItem();
            const QPointF at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
            if (section && section->property("section").toMap().value("items").toList().size() == 10 &&
                at.y() > 0 && at.y() < m_window->height()) {
                full = button;
                break;
            }
        }
        QVERIFY2(full, "no full section on screen");
        const QPointF centre = full->mapToScene(QPointF(full->width() / 2, full->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(category(), 5000);
        CategoryDetailController *page = category();
        QTRY_COMPARE_WITH_TIMEOUT(page->bodyState(), QString("grid"), 10000);
        // The whole category, more than the ten cards of the home row, with the grid focused.
        QVERIFY2(page->allItems().size() > 10, qPrintable(QString::number(page->allItems().size())));
        QTRY_VERIFY(focusIsIn("categoryGrid"));
        QVERIFY(!page->genres().isEmpty());

        // A genre chip narrows the grid; every card shown carries that genre.
        // The genre with the most films short of all of them, so the rating sort below has work.
        const QList<ContentItem> all = page->allItems();
        QString genre;
        qsizetype most = 0;
        for (const QString &g : page->genres()) {
            const qsizetype n = std::count_if(all.cbegin(), all.cend(), [&](const ContentItem &f) {
                return f.vodStream()->genre.value_or(QString()).contains(g, Qt::CaseInsensitive);
            });
            if (n > most && n < all.size()) {
                most = n;
                genre = g;
            }
        }
        QVERIFY(most > 1);
        STEP(click("chip_" + genre));
        QTRY_COMPARE(page->selectedGenre().value_or(QString()), genre);
        QVERIFY(page->displayItems().size() < page->allItems().size());
        for (const ContentItem &film : page->displayItems())
            QVERIFY(film.vodStream()->genre.value_or(QString()).contains(genre, Qt::CaseInsensitive));
        STEP(shot("category-chips"));

        // The sort sheet, by keyboard: the rating entry is the fourth.
        STEP(click("sortButton"));
        QTRY_VERIFY(visible("sortOptions"));
        QTRY_VERIFY(focusIsIn("sortOptions"));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(m_window, Qt::Key_Down);
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(!visible("sortOptions"));
        const QList<ContentItem> sorted = page->displayItems();
        for (qsizetype i = 1; i < sorted.size(); ++i)
            QVERIFY2(rating(sorted.at(i - 1)) >= rating(sorted.at(i)), qPrintable(sorted.at(i).name()));
        STEP(shot("category-sorted-by-rating"));
        // Opened again, the sheet marks the rating sort and starts on it.
        STEP(click("sortButton"));
        QTRY_VERIFY(focusIsIn("sort_rating"));
        QTRY_VERIFY(visible("activeSortMark"));
        QCOMPARE(item("activeSortMark")->parentItem()->objectName(), QString("sort_rating"));
        STEP(shot("category-sort-sheet"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!visible("sortOptions"));
    }

    void searchInsideAndOpenACard() {
        CategoryDetailController *page = category();
        QVERIFY(page);
        const QList<ContentItem> shownBefore = page->displayItems();
        // Typing in the grid starts the search with that letter.
        QTRY_VERIFY(focusIsIn("categoryGrid"));
        // A name from the chosen genre: the search looks inside it.
        const QString genre = page->selectedGenre().value_or(QString());
        QVERIFY(!genre.isEmpty());
        const QString name = page->displayItems().first().name();
        const QString letters = name.left(3).toLower();
        type(letters.left(1));
        QTRY_VERIFY(page->isSearching());
        QTRY_VERIFY(focusIsIn("categorySearchField"));
        type(letters.mid(1));
        QTRY_COMPARE(item("categorySearchField")->property("text").toString(), letters);
        QVERIFY(!page->displayItems().isEmpty());
        for (const ContentItem &film : page->displayItems()) {
            QVERIFY(film.name().toLower().contains(letters));
            QVERIFY(film.vodStream()->genre.value_or(QString()).contains(genre, Qt::CaseInsensitive));
        }
        // Exactly the matches among the films of the chosen genre.
        const auto matches = std::count_if(shownBefore.cbegin(), shownBefore.cend(), [&](const ContentItem &f) {
            return f.name().toLower().contains(letters);
        });
        QCOMPARE(page->displayItems().size(), qsizetype(matches));
        STEP(shot("category-search"));

        // Down into the grid, Enter opens the first card's page, whose play button has the focus: a film
        // plays.
        QTest::keyClick(m_window, Qt::Key_Down);
        QTRY_VERIFY(focusIsIn("categoryGrid"));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(visible("movieScreen"), 5000);
        STEP(idle());
        QTRY_VERIFY(focusIsIn("moviePlayButton"));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(visible("moviePlayerPage"), 5000);
        // Escape in the film's player returns to the film's page, its play button focused again.
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("movieScreen") && !item("moviePlayerPage"), 5000);
        STEP(idle());
        QTRY_VERIFY(focusIsIn("moviePlayButton"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("categoryDetailScreen"), 5000);
        STEP(idle());
        // The card just opened has the focus, not the first one of the grid.
        QTRY_VERIFY(focusIsIn("categoryGrid"));

        // Escape closes the search, then the page.
        item("categorySearchField")->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!page->isSearching());
        QCOMPARE(page->displayItems(), shownBefore); // the chosen genre, in rating order, again
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("xtreamCodeHomeScreen"), 5000);
        QTRY_VERIFY(!item("categoryDetailScreen"));
    }

    void seriesSearchFindsAndOpens() {
        STEP(idle());
        STEP(click("railItem_3"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("seriesPage"), 5000);
        STEP(click("searchButton"));
        QTRY_VERIFY_WITH_TIMEOUT(search(), 5000);
        SearchController *controller = search();
        QCOMPARE(controller->contentType(), int(ContentType::series));
        // The screen opens searching, the field focused.
        QTRY_VERIFY(controller->isSearching());
        QTRY_VERIFY(focusIsIn("searchField"));
        QCOMPARE(controller->bodyState(), QString("initial"));
        type("zzqx");
        QTRY_COMPARE(controller->bodyState(), QString("notFound"));
        QCOMPARE(item("emptyMessage")->property("text").toString(), QString("No series found"));
        item("searchField")->setProperty("text", QString());
        QTRY_COMPARE(controller->bodyState(), QString("initial"));
        type("the");
        QTRY_COMPARE_WITH_TIMEOUT(controller->bodyState(), QString("results"), 5000);
        const QList<ContentItem> found = controller->results()->shownItems();
        QVERIFY(found.size() <= 20);
        for (const ContentItem &series : found) {
            QCOMPARE(series.contentType(), ContentType::series);
            QVERIFY(series.name().contains("the", Qt::CaseInsensitive));
        }
        STEP(shot("search-grid"));
        // One click on a result, the pointer coming from the field as a hand would, opens its series
        // page; Escape comes back to the results with that result focused.
        const int opened = std::min<int>(2, int(found.size()) - 1);
        const QString cardName = "gridCard_" + QString::number(opened);
        QQuickItem *card = item(cardName);
        QVERIFY(card);
        const QPoint field = item("searchField")->mapToScene(QPointF(10, 10)).toPoint();
        const QPoint centre = card->mapToScene(QPointF(card->width() / 2, card->height() / 2)).toPoint();
        QTest::mouseMove(m_window, field);
        for (int step = 1; step <= 5; ++step)
            QTest::mouseMove(m_window, field + (centre - field) * step / 5, 10);
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre);
        QTRY_VERIFY_WITH_TIMEOUT(visible("seriesScreen"), 5000);
        STEP(idle());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("searchScreen"), 5000);
        STEP(idle());
        QTRY_VERIFY(focusIsIn(cardName));
        // Escape, from the results or the field, goes back to where the search was opened; the field's
        // clear button is what empties it.
        item("searchField")->forceActiveFocus();
        item("searchField")->setProperty("text", QString());
        QTRY_COMPARE(controller->bodyState(), QString("initial"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("xtreamCodeHomeScreen"), 5000);
        QTRY_VERIFY(!item("searchScreen"));
        STEP(idle());
        STEP(click("searchButton"));
        QTRY_VERIFY_WITH_TIMEOUT(search() && search()->isSearching(), 5000);
        QTRY_VERIFY(focusIsIn("searchField"));
        type("the");
        QTRY_COMPARE_WITH_TIMEOUT(search()->bodyState(), QString("results"), 5000);
        QTest::keyClick(m_window, Qt::Key_Down);
        QTRY_VERIFY(focusIsIn("searchGrid"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("xtreamCodeHomeScreen") && !item("searchScreen"), 5000);
    }

    void liveSearchOpensTheChannel() {
        STEP(idle());
        STEP(click("railItem_1"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("livePage"), 5000);
        STEP(click("searchButton"));
        QTRY_VERIFY_WITH_TIMEOUT(search() && search()->contentType() == int(ContentType::liveStream), 5000);
        QTRY_VERIFY(focusIsIn("searchField"));
        type("a");
        QTRY_COMPARE_WITH_TIMEOUT(search()->bodyState(), QString("results"), 5000);
        QTest::keyClick(m_window, Qt::Key_Down);
        QTRY_VERIFY(focusIsIn("searchGrid"));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(visible("liveStreamScreen"), 5000);
        STEP(waitUntilPlaying());
        STEP(leavePlayer());
        QTRY_VERIFY(focusIsIn("searchGrid"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("livePage") && !item("searchScreen"), 5000);
        STEP(idle());
    }

    // Back from a player started by a card of a home row, the focus is on that card, not the first.
    void backFromThePlayerFocusesThePlayedCard() {
        QTRY_VERIFY(visible("livePage"));
        QList<QQuickItem *> cards;
        QTRY_VERIFY_WITH_TIMEOUT((testsupport::collectItems(item("livePage"), "sectionCard_2", cards), !cards.isEmpty()),
                                 10000);
        QQuickItem *card = cards.first();
        const QString name = card->property("item").toMap().value("name").toString();
        STEP(clickItem(card));
        QTRY_VERIFY_WITH_TIMEOUT(visible("liveStreamScreen"), 5000);
        STEP(waitUntilPlaying());
        STEP(leavePlayer());
        QTRY_VERIFY(visible("livePage"));
        QTRY_VERIFY(focusIsIn("sectionCard_2"));
        QQuickItem *focused = m_window->activeFocusItem();
        while (focused && focused->objectName() != "sectionCard_2")
            focused = focused->parentItem();
        QVERIFY(focused);
        QCOMPARE(focused->property("item").toMap().value("name").toString(), name);
        STEP(shot("home-card-focused-after-player"));
    }

    void cleanupTestCase() {
        m_engine.reset();
        m_provider.reset();
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestBrowseJourney)
#include "tst_browsejourney.moc"
