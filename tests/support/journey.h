#pragma once

#include "app/localeprovider.h"
#include "app/startup.h"
#include "player/playercontroller.h"
#include "prefs/userpreferences.h"
#include "support/privatebus.h"
#include "support/providerprocess.h"
#include "support/quickitems.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <functional>
#include <memory>

namespace testsupport {

// What the end-to-end journeys share: the real window over the demo provider (and a session bus of
// its own, where the media session is published), and the steps a user takes in it, by objectName.
class Journey : public QObject {
protected:
    std::unique_ptr<ProviderProcess> m_provider;
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QString m_shots = QStringLiteral(ORVINA_BINARY_DIR "/screenshots");

    // Starts the provider with these arguments, then the interface in English against it. Call through
    // STEP from initTestCase, after the QSKIP for a missing display.
    void startApplication(const QStringList &providerArguments) {
        m_provider = std::make_unique<ProviderProcess>(providerArguments);
        QVERIFY2(m_provider->isRunning(), qPrintable(m_provider->errorString()));
        qputenv("ORVINA_SERVER_URL", m_provider->baseUrl().toUtf8());
        m_bus = std::make_unique<PrivateBus>();
        if (!m_bus->address.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address.toUtf8());
        QSettings().setValue("locale", "en");
        startup::configureApplication();
        startup::setupServiceLocator();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        QVERIFY(startup::startInterface(*m_engine));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
        m_window->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    QQuickItem *item(const QString &name) const { return findItem(m_window, name); }
    bool visible(const QString &name) const {
        QQuickItem *i = item(name);
        return i && i->isVisible();
    }
    QString text(const QString &name) const {
        QQuickItem *i = item(name);
        return i ? i->property("text").toString() : QString();
    }
    bool focusIsIn(const QString &name) const {
        for (QQuickItem *i = m_window->activeFocusItem(); i; i = i->parentItem())
            if (i->objectName() == name)
                return true;
        return false;
    }
    // A screen in transition takes no input.
    void idle() { QTRY_VERIFY(!item("navigator")->property("busy").toBool()); }
    void click(const QString &name) {
        STEP(idle());
        QTRY_VERIFY2_WITH_TIMEOUT(visible(name), qPrintable("no visible item " + name), 10000);
        clickItem(item(name));
    }
    void clickItem(QQuickItem *target) {
        // A page shown a moment ago may not be laid out yet: click where the item really is.
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        const QPoint centre =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        // The pointer goes there first, as a user's does: that ends the hover of the item it rested on,
        // whose tooltip (a popup, which takes presses) may lie over the target until it has faded.
        QTest::mouseMove(m_window, centre);
        QTRY_VERIFY2(!popupOver(target, centre), qPrintable("a popup covers " + target->objectName()));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre);
    }
    // A shown popup over this point of the window that the item is not part of.
    bool popupOver(QQuickItem *target, QPoint point) const {
        QList<QQuickItem *> popups;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *from) {
            for (QQuickItem *child : from->childItems()) {
                if (child->inherits("QQuickPopupItem"))
                    popups << child;
                else
                    walk(child);
            }
        };
        walk(m_window->contentItem()->parentItem() ? m_window->contentItem()->parentItem()
                                                   : m_window->contentItem());
        for (QQuickItem *popup : popups) {
            if (!popup->isVisible() || !popup->contains(popup->mapFromScene(point)))
                continue;
            bool inside = false;
            for (QQuickItem *i = target; i && !inside; i = i->parentItem())
                inside = i == popup;
            if (!inside)
                return true;
        }
        return false;
    }
    void setField(const QString &name, const QString &value) {
        QQuickItem *field = item(name);
        QVERIFY2(field, qPrintable("no field " + name));
        field->setProperty("text", value);
    }
    void shot(const QString &name) {
        QDir().mkpath(m_shots);
        QTest::qWait(400); // let animations settle and pictures arrive
        const QString path = m_shots + "/" + name + ".png";
        QVERIFY(m_window->grabWindow().save(path));
        qInfo("screenshot %s", qPrintable(path));
    }
    // The same picture in other languages ("name-de", "name-ar"), then back to the language before.
    void shotIn(const QStringList &languages, const QString &name) {
        const QString before = UserPreferences::getLocale().value_or(QString());
        for (const QString &language : languages) {
            LocaleProvider::instance().setLocale(language);
            QTRY_COMPARE(LocaleProvider::instance().languageCode(), language);
            STEP(shot(name + "-" + language));
        }
        LocaleProvider::instance().setLocale(before);
    }
    // One entry of the playlist screen's add menu ("addXtreamMenuItem" or "addM3uMenuItem").
    void chooseAddEntry(const QString &entry) {
        STEP(click("addPlaylistButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visible(entry), 5000);
        // The menu takes clicks once it has opened.
        QTRY_VERIFY(item(entry)->property("menu").value<QObject *>()->property("opened").toBool());
        STEP(click(entry));
    }
    // The demo account as a playlist named "Demo", through the add menu and the form, up to its home.
    void addDemoPlaylist() {
        QTRY_VERIFY_WITH_TIMEOUT(visible("addPlaylistButton"), 5000);
        STEP(chooseAddEntry("addXtreamMenuItem"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("newXtreamCodePlaylistScreen"), 5000);
        STEP(setField("playlistNameField", "Demo"));
        STEP(setField("usernameField", "demo"));
        STEP(setField("passwordField", "demo"));
        STEP(click("saveButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("xtreamCodeHomeScreen"), 30000);
        STEP(idle());
    }
    // After a failed step the player may still be open, with a panel over it: the next test starts
    // from the screen the player was opened on, not from the failure.
    void leavePlayerAfterFailure() {
        if (!QTest::currentTestFailed())
            return;
        for (int i = 0; i < 3 && item("playerWidget"); ++i) {
            QTest::keyClick(m_window, Qt::Key_Escape); // a panel first, then the player
            (void)QTest::qWaitFor([this] { return !item("playerWidget"); }, 1000);
        }
    }
    void leavePlayer() {
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!item("playerWidget"), 5000);
        STEP(idle());
    }
    PlayerController *playerController() const {
        QQuickItem *widget = item("playerWidget");
        return widget ? widget->property("controller").value<PlayerController *>() : nullptr;
    }
};

} // namespace testsupport
