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
    }

    void searchInsideAndOpenACard() {
        CategoryDetailController *page = category();
        QVERIFY(page);
        const QList<ContentItem> shownBefore = page->displayItems();
        // Typing in the grid starts the search with that letter.
        QTRY_VERIFY(focusIsIn("categoryGrid"));
        const QString name = page->allItems().first().name();
        const QString letters = name.left(3).toLower();
        type(letters.left(1));
        QTRY_VERIFY(page->isSearching());
        QTRY_VERIFY(focusIsIn("categorySearchField"));
        type(letters.mid(1));
        QTRY_COMPARE(item("categorySearchField")->property("text").toString(), letters);
        QVERIFY(!page->displayItems().isEmpty());
        for (const ContentItem &film : page->displayItems())
            QVERIFY(film.name().toLower().contains(letters));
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
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("categoryDetailScreen"), 5000);
        STEP(idle());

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
        QCOMPARE(item("emptyMessage")->property("text").toString(), QString::fromUtf8("Dizi bulunamadı"));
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
        // A result opens its series page; Escape comes back to the results.
        STEP(click("gridCard_0"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("seriesScreen"), 5000);
        STEP(idle());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("searchScreen"), 5000);
        STEP(idle());
        // Escape closes the field, then the screen.
        item("searchField")->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!controller->isSearching());
        QCOMPARE(controller->bodyState(), QString("initial"));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(visible("xtreamCodeHomeScreen"), 5000);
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
    }

    void cleanupTestCase() {
        m_engine.reset();
        m_provider.reset();
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestBrowseJourney)
#include "tst_browsejourney.moc"
