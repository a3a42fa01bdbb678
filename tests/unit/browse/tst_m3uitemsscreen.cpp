/*
 * Drives the QML M3uItemsScreen with synthetic mouse and key events and checks both what it shows
 * and the count of the C++ model behind it. initTestCase fills one model with five entries,
 * creates the screen once and puts it in a 1000 by 700 window; the test slots then share all
 * three. Qt Test runs the slots in declaration order on one object, so those that filter the list
 * or change the width put it back before they end. Items are looked up by objectName, while clicks
 * and keys enter through the window and so depend on visibility and focus.
 */
#include "app/qmlplugins.h"
#include "browse/m3uitemsmodel.h"
#include "i18n/apptranslations.h"
#include "support/testmain.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

// The M3U "All" page in a real window: count title, group chips, search field, rows, keyboard.
class TestM3uItemsScreen : public QObject {
    Q_OBJECT
    QQmlEngine m_engine;
    // Members are destroyed in reverse order, so the window goes before the engine declared above
    // it.
    std::unique_ptr<QQuickWindow> m_window;
    M3uItemsModel m_model;
    QQuickItem *m_screen = nullptr;

    static M3uItem entry(int n, const QString &name, std::optional<QString> group, const QString &url) {
        M3uItem item;
        item.id = QString::number(n);
        item.playlistId = "p";
        item.url = url;
        item.name = name;
        item.groupTitle = std::move(group);
        item.contentType = url.contains("movie") ? ContentType::vod : ContentType::liveStream;
        return item;
    }
    // Searches the visual tree: a page's header is not a QObject child of the page.
    static QQuickItem *findIn(QQuickItem *item, const QString &name) {
        // Depth first, the item before its children; with a repeated objectName the first in child
        // order wins.
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = findIn(child, name))
                return found;
        return nullptr;
    }
    // Gives null when the name is unknown and also when the object found is not a T.
    template <typename T = QQuickItem> T *find(const QString &name) {
        QObject *found = findIn(m_window->contentItem(), name);
        if (!found) // attached objects such as scroll bars hang off their view
            found = m_window->contentItem()->findChild<QObject *>(name);
        return qobject_cast<T *>(found);
    }
    QString countTitle() { return find<QObject>("countTitle")->property("text").toString(); }
    // The rows the list view has built, by their first label.
    QQuickItem *rowAt(int index) {
        auto *list = find("entryList");
        QQuickItem *row = nullptr;
        // Invoked by name because Qt's ListView class is not public C++ API. The result is null
        // while the view has no delegate for that index, so callers wait for the row or check it.
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
        return row;
    }
    void type(const QString &text) {
        // Text must be Latin-1: toLatin1() turns other characters into 0.
        for (QChar c : text)
            QTest::keyClick(m_window.get(), c.toLatin1());
    }
    void click(QQuickItem *item) {
        // A failed check leaves only this helper; the calling slot goes on to its own next check.
        QVERIFY(item);
        QTRY_VERIFY(item->isVisible());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    void initTestCase() {
        // Comes before the QML is created, since later checks compare English texts such as "IPTV
        // Channels (5)".
        AppTranslations::apply(QStringLiteral("en"));
        m_engine.addImportPath("qrc:/qt/qml");
        // Two entries are in News, one each in Sports and Films, and one has no group, so the
        // filters below can be told apart by count: 5 for all, 2 for News, 1 for Sports.
        m_model.setItems({entry(1, "Alpha News", "News", "http://h/live/1.ts"),
                          entry(2, "Beta Sports", "Sports", "http://h/live/2.ts"),
                          entry(3, "Gamma Film", "Films", "http://h/movie/3.mp4"),
                          entry(4, "Delta News", "News", "http://h/live/4.ts"),
                          entry(5, "Loose", std::nullopt, "http://h/live/5.ts")});
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Orvina\nM3uItemsScreen {}", QUrl());
        m_screen = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(m_screen, qPrintable(component.errorString()));
        // Passes a pointer, so filtering done by the screen is visible in m_model.count().
        m_screen->setProperty("model", QVariant::fromValue(&m_model));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(1000, 700);
        m_screen->setParentItem(m_window->contentItem());
        // Sized by hand, as nothing ties the screen to the window; the scroll bar test relies on
        // this to narrow the screen alone.
        m_screen->setSize(QSizeF(1000, 700));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void titleCountsTheEntriesShown() {
        QCOMPARE(countTitle(), QString("IPTV Channels (5)"));
        QTRY_VERIFY(rowAt(0));
        QCOMPARE(rowAt(0)->height(), 80.0);
    }

    void chipsNarrowToOneGroupAndBack() {
        QTRY_VERIFY(find("chip_all"));
        QVERIFY(find<QObject>("chip_all")->property("selected").toBool());
        click(find("chip_News"));
        // The chip filters the model itself, not just the view: entries 1 and 4 remain.
        QTRY_COMPARE(m_model.count(), 2);
        QCOMPARE(countTitle(), QString("IPTV Channels (2)"));
        QVERIFY(find<QObject>("chip_News")->property("selected").toBool());
        QVERIFY(!find<QObject>("chip_all")->property("selected").toBool());
        click(find("chip_all"));
        QTRY_COMPARE(m_model.count(), 5);
    }

    void scrollBarOfTheChipsShowsOnWideWindowsOnly_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("alwaysOn");
        // The two widths sit on either side of the limit; 700 itself still counts as narrow.
        QTest::newRow("701") << 701 << true;
        QTest::newRow("700") << 700 << false;
    }
    void scrollBarOfTheChipsShowsOnWideWindowsOnly() {
        QFETCH(int, width);
        QFETCH(bool, alwaysOn);
        m_screen->setWidth(width);
        auto *bar = find<QObject>("chipScrollBar");
        QVERIFY(bar);
        // Two booleans are compared, so at 700 every policy other than 2 passes.
        QCOMPARE(bar->property("policy").toInt() == 2 /* ScrollBar.AlwaysOn */, alwaysOn);
        m_screen->setWidth(1000);
    }

    void searchFiltersNameAndGroupAndEscapeEndsIt() {
        click(find("searchButton"));
        auto *field = find("searchField");
        // Keys go to the item with active focus, so typing must wait for it.
        QTRY_VERIFY(field->hasActiveFocus());
        // Hidden items stay in the visual tree, so find() still returns them.
        QVERIFY(!find("countTitle")->isVisible());
        QVERIFY(!find("groupChips")->isVisible());
        type("SPORT");
        // Upper-case input finds "Beta Sports", so case does not matter.
        QTRY_COMPARE(m_model.count(), 1);
        // One Backspace per letter of "SPORT"; otherwise the next text would be appended to it.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(m_window.get(), Qt::Key_Backspace);
        type("news"); // the group matches too
        QTRY_COMPARE(m_model.count(), 2);
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QTRY_VERIFY(find("countTitle")->isVisible());
        QCOMPARE(m_model.count(), 5);
        QCOMPARE(field->property("text").toString(), QString());
    }

    void rowsShowTheirKindAndOpenWithEnter() {
        QSignalSpy activated(m_screen, SIGNAL(entryActivated(int)));
        auto *list = find("entryList");
        list->forceActiveFocus();
        QTest::keyClick(m_window.get(), Qt::Key_Down);
        QTest::keyClick(m_window.get(), Qt::Key_Down);
        // Two presses move the current index from 0 to 2, the film's row.
        QTRY_COMPARE(list->property("currentIndex").toInt(), 2);
        QQuickItem *row = rowAt(2);
        QVERIFY(row);
        // Return is meant for the row, so focus moves from the list to it.
        row->forceActiveFocus();
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QCOMPARE(activated.count(), 1);
        // The signal carries the row index 2, not the entry's id "3".
        QCOMPARE(activated.first().first().toInt(), 2);
        // The third entry is a film.
        bool filmLabel = false;
        // Objects without a text property yield an empty string, so the whole subtree can be
        // scanned without sorting out types.
        for (QObject *child : row->findChildren<QObject *>())
            filmLabel |= child->property("text").toString() == "MOVIE";
        QVERIFY(filmLabel);
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestM3uItemsScreen)
#include "tst_m3uitemsscreen.moc"
