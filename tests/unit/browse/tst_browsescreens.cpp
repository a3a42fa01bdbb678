/*
 * Builds QML screens from short snippets, drives them with key presses and emitted signals, and
 * reads the results back from items found by object name. One engine, one database with two films
 * and one window serve the whole run; show() swaps the screen inside that window. Language and
 * current repository are process-wide, so a test sets both before it calls show(). Screens load
 * and move the focus with a delay, which is why many checks poll with the QTRY macros.
 */
#include "app/qmlplugins.h"
#include "browse/categorydetailcontroller.h"
#include "browse/homestate.h"
#include "core/appstate.h"
#include "i18n/apptranslations.h"
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

// The category page and the search screen in a real window: their fixed and per-kind texts, the
// chip labels, and where the keyboard focus lands.
class TestBrowseScreens : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Members are destroyed in reverse order: the screen goes before the window and the engine,
    // and the database before the temporary folder that holds its file. Keep this order when
    // adding members.
    std::unique_ptr<AppDatabase> m_db;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_screen;

    // Depth first, and the first visible match wins. A hidden item of that name does not end the
    // search, so a null result means absent or not visible, which the negative checks below rely
    // on.
    static QQuickItem *findIn(QQuickItem *item, const QString &name) {
        if (item->objectName() == name && item->isVisible())
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = findIn(child, name))
                return found;
        return nullptr;
    }
    QQuickItem *find(const QString &name) { return findIn(m_window->contentItem(), name); }
    // A missing item gives an empty text, so a comparison fails with a readable message instead of
    // a null access.
    QString text(const QString &name) {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    void show(const QByteArray &qml) {
        // The old screen goes first; otherwise find() could still meet its items, which may carry
        // the same names as the new ones.
        m_screen.reset();
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Orvina\n" + qml, QUrl());
        m_screen.reset(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(m_screen, qPrintable(component.errorString()));
        // This sets the visual parent only. The object is still owned by m_screen.
        m_screen->setParentItem(m_window->contentItem());
        m_screen->setSize(QSizeF(1000, 700));
    }
    // Keys go to the window and so reach whichever item has the focus. Latin-1 characters only.
    void type(const QString &text) {
        for (QChar c : text)
            QTest::keyClick(m_window.get(), c.toLatin1());
    }

private slots:
    void initTestCase() {
        m_engine.addImportPath("qrc:/qt/qml");
        // The id "x" recurs in the films and in the repositories below; the three have to agree
        // for the films to be found.
        AppState::instance().setCurrentPlaylist(Playlist{"x", "X", PlaylistType::xtream,
                                                         QString("http://h:1"), QString("u"), QString("p"),
                                                         QDateTime::currentDateTime()});
        m_db = std::make_unique<AppDatabase>(m_dir.filePath("screens.sqlite"));
        VodStream a, b;
        a.streamId = "a";
        a.name = "Alpha";
        // Two genres in one field, which become two chips. Beta has a single, different one, so a
        // chip can separate the films.
        a.genre = "science fiction, sci-fi";
        a.rating = "7,5";
        b.streamId = "b";
        b.name = "Beta";
        b.genre = "Drama";
        for (VodStream *f : {&a, &b}) {
            f->playlistId = "x";
            f->categoryId = "v";
        }
        // The insert returns a future. Without the wait, the first screen could read the category
        // before the films are stored.
        m_db->catalogue().insertVodStreams({a, b}).waitForFinished();
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(1000, 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void categoryFailureSpeaksTheInterfaceLanguage() {
        // No Xtream playlist has been opened in this process.
        HomeState::setCurrentXtreamRepository(nullptr);
        AppTranslations::apply("de");
        show("CategoryDetailScreen { section: ({categoryId: 'v', categoryName: 'Films', categoryType: 1}) }");
        QTRY_VERIFY(find("errorState"));
        // Three translated prefixes, from the general to the particular, stand before the cause,
        // which stays in English.
        QCOMPARE(
            text("errorMessage"),
            u"Fehler: Fehler beim Laden der Inhalte: Fehler beim Laden der Filme: no Xtream playlist is open"_s);
        QCOMPARE(text("retryButton"), QString("Erneut versuchen"));
        // The button must take the focus by itself, since the Return key below is sent to the
        // window and not to the button.
        QTRY_VERIFY(find("retryButton")->hasActiveFocus());
        // The retry reads again; with a playlist open the grid appears.
        HomeState::setCurrentXtreamRepository(
            std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, "x", m_db.get()));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_VERIFY(find("categoryGrid"));
    }

    void categoryChipsAndFocus() {
        // The language is set again because the test before this one leaves German behind.
        AppTranslations::apply("en");
        HomeState::setCurrentXtreamRepository(
            std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, "x", m_db.get()));
        show("CategoryDetailScreen { section: ({categoryId: 'v', categoryName: 'Films', categoryType: 1}) }");
        QTRY_VERIFY(find("categoryGrid"));
        // Labels capitalised; the genres themselves keep their case.
        QCOMPARE(text("chip_all"), QString("All"));
        // A capital follows a space but not a hyphen: "science fiction" becomes "Science Fiction",
        // "sci-fi" becomes "Sci-fi".
        QCOMPARE(text("chip_science fiction"), QString("Science Fiction"));
        QCOMPARE(text("chip_sci-fi"), QString("Sci-fi"));
        QVERIFY(find("chip_all")->property("selected").toBool());
        // The grid has the focus, on a card that shows its mark.
        QTRY_VERIFY(find("gridCard_0") && find("gridCard_0")->hasActiveFocus());
        QVERIFY(find("focusMark"));

        // The sort sheet marks the sort in force and opens on it; before any sort, none is marked.
        auto *controller = m_screen->property("controller").value<CategoryDetailController *>();
        QQuickItem *sortButton = find("sortButton");
        // Emits the button's signal directly, so no pointer position is needed and the focus is
        // not moved by a click.
        QMetaObject::invokeMethod(sortButton, "clicked");
        // Both halves are looked up anew at each poll; the first guards the second while the sheet
        // does not exist yet.
        QTRY_VERIFY(find("sortOptions") && find("sortOptions")->hasActiveFocus());
        QVERIFY(!find("activeSortMark"));
        // With no sort in force the sheet opens on row 0. One step down reaches row 1, descending,
        // which the reopened sheet confirms through its currentIndex.
        QTest::keyClick(m_window.get(), Qt::Key_Down);
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_VERIFY(!find("sortOptions"));
        QCOMPARE(controller->sortOption(), QString("descending"));
        QMetaObject::invokeMethod(sortButton, "clicked");
        QTRY_VERIFY(find("sortOptions") && find("sortOptions")->hasActiveFocus());
        QQuickItem *mark = find("activeSortMark");
        QVERIFY(mark);
        // The mark sits inside its row, so the parent's name tells which sort is marked.
        QCOMPARE(mark->parentItem()->objectName(), QString("sort_descending"));
        QCOMPARE(find("sortOptions")->property("currentIndex").toInt(), 1);
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!find("sortOptions"));

        // A chip chosen during a search narrows the results; with none left the chips stay, so the
        // choice can be undone.
        QTRY_VERIFY(find("categoryGrid") && find("categoryGrid")->hasActiveFocus());
        // The key lands on the grid, and the search field has to take over both the letter and the
        // focus, or the "l" typed later would not extend it. "a" occurs in Alpha and in Beta,
        // hence two results.
        type("a");
        QTRY_VERIFY(find("categorySearchField") && find("categorySearchField")->hasActiveFocus());
        QTRY_COMPARE(controller->displayItems().size(), 2);
        QMetaObject::invokeMethod(find("chip_Drama"), "clicked");
        QTRY_COMPARE(controller->displayItems().size(), 1);
        QCOMPARE(controller->displayItems().first().name(), QString("Beta"));
        QVERIFY(find("chip_Drama")->property("selected").toBool());
        type("l"); // "al": Alpha only, which is no drama
        QTRY_COMPARE(controller->bodyState(), QString("empty"));
        QVERIFY(find("emptyMessage"));
        QVERIFY(find("genreChips"));
        QMetaObject::invokeMethod(find("chip_all"), "clicked");
        // The search text is still "al"; only the genre was lifted, so Alpha returns and Beta does
        // not.
        QTRY_COMPARE(controller->displayItems().size(), 1);
        QCOMPARE(controller->displayItems().first().name(), QString("Alpha"));
    }

    // The content types are 0 for live, 1 for films and 2 for series. The series row is repeated
    // in German to check that the message follows the language.
    void searchNotFoundTexts_data() {
        QTest::addColumn<int>("contentType");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("live") << 0 << "en"
                              << "No live stream found";
        QTest::newRow("film") << 1 << "en"
                              << "No movie found";
        QTest::newRow("series") << 2 << "en" << u"No series found"_s;
        QTest::newRow("series, German") << 2 << "de" << u"Keine Serie gefunden"_s;
    }
    void searchNotFoundTexts() {
        QFETCH(int, contentType);
        QFETCH(QString, language);
        QFETCH(QString, message);
        AppTranslations::apply(language);
        HomeState::setCurrentXtreamRepository(
            std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, "x", m_db.get()));
        show("SearchScreen { contentType: " + QByteArray::number(contentType) + " }");
        // Opens searching, the field focused, the initial icon alone.
        QTRY_VERIFY(find("searchField") && find("searchField")->hasActiveFocus());
        QVERIFY(find("initialState"));
        // Occurs in neither film name, so the search must end empty.
        type("zzz");
        QTRY_COMPARE(text("emptyMessage"), message);
        // Emptying the field shows the initial icon again.
        find("searchField")->setProperty("text", QString());
        // The initial icon and the message exclude each other, so both are checked.
        QTRY_VERIFY(find("initialState"));
        QVERIFY(!find("emptyMessage"));
    }
};

// A QQuickWindow needs QGuiApplication; QCoreApplication would not do.
ORVINA_TEST_MAIN(QGuiApplication, TestBrowseScreens)
#include "tst_browsescreens.moc"
