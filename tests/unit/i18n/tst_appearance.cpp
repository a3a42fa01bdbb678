/*
 * Runs the theme and locale settings through ThemeProvider and a started QML window, and compares
 * what comes out. Each test first writes its settings with store(), then calls load() or
 * startInterface(), so the order of these steps matters. The platform's colour scheme is imitated
 * by the application palette, which the whole process shares; the tests switch it between two
 * fixed palettes and cleanup() puts the light one back.
 */
#include "app/localeprovider.h"
#include "app/qmlplugins.h"
#include "app/startup.h"
#include "app/themeprovider.h"
#include "i18n/apptranslations.h"
#include "support/testmain.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>

namespace {
QPalette paletteWith(const QColor &window, const QColor &text) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}
// The greys 0x20 (32) and 0xf0 (240) lie well apart on either side of the limit of 128 in
// windowLooksDark().
const QPalette kDarkPlatform = paletteWith(QColor(0x20, 0x20, 0x20), QColor(0xf0, 0xf0, 0xf0));
const QPalette kLightPlatform = paletteWith(QColor(0xf0, 0xf0, 0xf0), QColor(0x10, 0x10, 0x10));

// An invalid QVariant removes the key, which is how a row asks for the state where nothing was
// ever stored.
void store(const char *key, const QVariant &value) {
    QSettings settings;
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
    // Writes the change out now, so that code with a QSettings object of its own finds it.
    settings.sync();
}

// Lightness runs from 0 to 255, so 128 is the middle. Only the side is tested, which leaves the
// theme free to pick its exact shades.
bool windowLooksDark(QQuickWindow *window) {
    return window->color().lightness() < 128;
}
} // namespace

// The stored theme mode and interface language as the window shows them.
class TestAppearance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        startup::configureApplication();
        startup::setupServiceLocator();
    }
    // Runs after each data row, even one that failed halfway, so no test inherits a dark platform.
    void cleanup() { QGuiApplication::setPalette(kLightPlatform); }

    void themeMode_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("darkOnLightPlatform");
        QTest::addColumn<bool>("darkOnDarkPlatform");
        QTest::newRow("light") << QVariant("light") << int(ThemeProvider::Light) << false << false;
        QTest::newRow("dark") << QVariant("dark") << int(ThemeProvider::Dark) << true << true;
        QTest::newRow("system") << QVariant("system") << int(ThemeProvider::System) << false << true;
        // An unknown value has to behave like the system mode and not like either fixed theme.
        QTest::newRow("anything else") << QVariant("sepia") << int(ThemeProvider::System) << false << true;
        QTest::newRow("nothing stored") << QVariant() << int(ThemeProvider::System) << false << true;
    }
    void themeMode() {
        QFETCH(QVariant, stored);
        QFETCH(int, mode);
        QFETCH(bool, darkOnLightPlatform);
        QFETCH(bool, darkOnDarkPlatform);
        store("theme_mode", stored);
        ThemeProvider &provider = ThemeProvider::instance();
        // The provider is one instance for all rows, so it must read the settings again for each.
        provider.load();
        QCOMPARE(int(provider.themeMode()), mode);

        QGuiApplication::setPalette(kLightPlatform);
        QCOMPARE(provider.dark(), darkOnLightPlatform);
        // The spy starts once the light palette is in place and thus counts just the switch to
        // dark. Nothing waits here: dark() and the signal must be up to date when setPalette()
        // returns.
        QSignalSpy darkChanged(&provider, &ThemeProvider::darkChanged);
        QGuiApplication::setPalette(kDarkPlatform);
        QCOMPARE(provider.dark(), darkOnDarkPlatform);
        // Only the system mode follows the platform, and then it says so.
        QCOMPARE(darkChanged.isEmpty(), mode != ThemeProvider::System);
    }

    // The window takes the theme from ThemeProvider, and in system mode keeps following the platform's
    // colour scheme after start-up.
    void windowFollowsTheme() {
        store("theme_mode", "system");
        store("locale", "en");
        QGuiApplication::setPalette(kLightPlatform);
        QQmlApplicationEngine engine;
        QVERIFY(startup::startInterface(engine));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(window);
        // QTRY_VERIFY keeps the event loop running until the colour arrives or the time is up.
        QTRY_VERIFY(!windowLooksDark(window));
        QGuiApplication::setPalette(kDarkPlatform);
        QTRY_VERIFY(windowLooksDark(window));
        QGuiApplication::setPalette(kLightPlatform);
        QTRY_VERIFY(!windowLooksDark(window));

        store("theme_mode", "dark");
        // The platform is light at this point, so a dark window can only come from the stored
        // mode.
        QQmlApplicationEngine darkEngine;
        QVERIFY(startup::startInterface(darkEngine));
        auto *darkWindow = qobject_cast<QQuickWindow *>(darkEngine.rootObjects().constFirst());
        QTRY_VERIFY(windowLooksDark(darkWindow));
    }

    // The stored language reaches QML's qsTrId, and Arabic mirrors the layout of every screen.
    void windowSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("seeAll");
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("Arabic") << "ar"
                                << "عرض الكل" << true;
        QTest::newRow("German") << "de"
                                << "Alle anzeigen" << false;
        QTest::newRow("Chinese") << "zh"
                                 << "查看全部" << false;
    }
    void windowSpeaksTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, seeAll);
        QFETCH(bool, mirrored);
        store("theme_mode", QVariant());
        store("locale", locale);
        QQmlApplicationEngine engine;
        QVERIFY(startup::startInterface(engine));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(window);
        QCOMPARE(LocaleProvider::instance().locale(), locale);
        QCOMPARE(AppTranslations::currentLanguage(), locale);
        QCOMPARE(engine.evaluate(QStringLiteral("qsTrId('see_all')")).toString(), seeAll);

        auto *navigator = window->findChild<QQuickItem *>(QStringLiteral("navigator"));
        QVERIFY(navigator);
        // Evaluated in the navigator's own context, so the attached property is the one set on
        // that item. The next check reads what the item itself reports.
        QQmlExpression mirroring(qmlContext(navigator), navigator, QStringLiteral("LayoutMirroring.enabled"));
        QCOMPARE(mirroring.evaluate().toBool(), mirrored);
        QCOMPARE(navigator->property("mirrored").toBool(), mirrored);
    }
};

// The tests set palettes and open windows, which needs a QGuiApplication.
ORVINA_TEST_MAIN(QGuiApplication, TestAppearance)
#include "tst_appearance.moc"
