/*
 * Checks the typed getters and setters of UserPreferences against the QSettings store beneath
 * them. Some tests go through the setters, while others write raw values under the stored keys and
 * read them back through the getters, which covers defaults, bounds and conversions. The store is
 * emptied before each test function and data row, so a test depends on nothing but the values it
 * writes itself. The stored key names are part of what is tested: renaming one in the program
 * breaks the raw writes here.
 */
#include "prefs/userpreferences.h"
#include "support/testmain.h"

#include <QGuiApplication>
#include <QSettings>

class TestPreferences : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. Temporary QSettings objects
    // suffice, because instances for the same application share one set of values within the
    // process.
    void init() {
        QSettings().clear();
        QSettings().sync();
    }

    void defaultsWithEmptyStore() {
        QCOMPARE(UserPreferences::getLastPlaylist(), std::nullopt);
        QCOMPARE(UserPreferences::getThemeMode(), ThemeMode::system);
        QCOMPARE(UserPreferences::getLocale(), std::nullopt);
        QCOMPARE(UserPreferences::getLegacyHiddenCategories(), QStringList());
        QCOMPARE(UserPreferences::getSeekOnDoubleTap(), true);
        QCOMPARE(UserPreferences::getSpeedUpOnLongPress(), true);
        QCOMPARE(UserPreferences::getSeekGesture(), false);
        QCOMPARE(UserPreferences::getVolumeGesture(), false);
        QCOMPARE(UserPreferences::getBrightnessGesture(), false);
        QCOMPARE(UserPreferences::getBackgroundPlay(), true);
        QCOMPARE(UserPreferences::getLiveTimeshiftMinutes(), 30);
        QCOMPARE(UserPreferences::getVolume(), 100.0);
        QCOMPARE(UserPreferences::getVideoTrack(), QStringLiteral("auto"));
        QCOMPARE(UserPreferences::getAudioTrack(), QStringLiteral("auto"));
        QCOMPARE(UserPreferences::getSubtitleTrack(), QStringLiteral("auto"));
        QCOMPARE(UserPreferences::getSubtitleFontSize(), 32.0);
        QCOMPARE(UserPreferences::getSubtitleHeight(), 1.4);
        // Qt Test compares doubles with a relative tolerance, which shrinks to nothing at zero, so
        // this passes for exactly 0.0 and for no small rounding error.
        QCOMPARE(UserPreferences::getSubtitleLetterSpacing(), 0.0);
        QCOMPARE(UserPreferences::getSubtitleWordSpacing(), 0.0);
        QCOMPARE(UserPreferences::getSubtitlePadding(), 24.0);
        QCOMPARE(UserPreferences::getSubtitleTextColor(), QColor::fromRgbF(1, 1, 1, 1));
        // rgb() reports an opaque alpha whatever the colour holds, so black reads as 0xFF000000.
        // The mask drops that byte, and the real alpha of 0xAA (170 of 255) is checked separately.
        const QColor background = UserPreferences::getSubtitleBackgroundColor();
        QCOMPARE(background.rgb() & 0xFFFFFF, 0u);
        QCOMPARE(background.alpha(), 0xAA);
        QCOMPARE(UserPreferences::getSubtitleFontWeight(), 400);
        QCOMPARE(UserPreferences::getSubtitleTextAlign(), SubtitleTextAlign::center);
        // Getters never write their defaults.
        QVERIFY(QSettings().allKeys().isEmpty());
    }

    void settersRoundTrip() {
        UserPreferences::setLastPlaylist(QStringLiteral("abc_0"));
        UserPreferences::setVolume(42.5);
        UserPreferences::setBackgroundPlay(false);
        // The text "null" is an ordinary stored value here: it must come back as that text and not
        // turn into a missing value or the default "auto".
        UserPreferences::setAudioTrack(QStringLiteral("null"));
        QSettings().setValue(QStringLiteral("hidden_categories"), QStringList{QStringLiteral("7")});
        QCOMPARE(UserPreferences::getLastPlaylist(), QStringLiteral("abc_0"));
        QCOMPARE(UserPreferences::getVolume(), 42.5);
        QCOMPARE(UserPreferences::getBackgroundPlay(), false);
        QCOMPARE(UserPreferences::getAudioTrack(), QStringLiteral("null"));
        // A one-element list of an older version survives the INI file, and can be removed once moved.
        QCOMPARE(UserPreferences::getLegacyHiddenCategories(), QStringList{QStringLiteral("7")});
        UserPreferences::removeLegacyHiddenCategories();
        QCOMPARE(UserPreferences::getLegacyHiddenCategories(), QStringList());

        UserPreferences::removeLastPlaylist();
        QCOMPARE(UserPreferences::getLastPlaylist(), std::nullopt);
    }

    void themeMode_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<ThemeMode>("expected");
        QTest::newRow("light") << "light" << ThemeMode::light;
        QTest::newRow("dark") << "dark" << ThemeMode::dark;
        QTest::newRow("system") << "system" << ThemeMode::system;
        // Matching is case-sensitive: "Dark" counts as unknown and falls back to system, just like
        // "blue".
        QTest::newRow("other case") << "Dark" << ThemeMode::system;
        QTest::newRow("garbage") << "blue" << ThemeMode::system;
    }
    void themeMode() {
        QFETCH(QString, stored);
        QFETCH(ThemeMode, expected);
        QSettings().setValue("theme_mode", stored);
        QCOMPARE(UserPreferences::getThemeMode(), expected);
    }

    // The live pause window as stored by hand or by an older version: off stays off, the rest is bounded.
    void liveTimeshiftMinutes_data() {
        // The column is a QVariant so that rows can store numbers as well as text. Readable values
        // are held between 0 and 240, so -5 gives 0 and 100000 gives 240, while unreadable text
        // gives the default 30 instead of 0.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("chosen") << QVariant(60) << 60;
        QTest::newRow("off") << QVariant(0) << 0;
        QTest::newRow("text") << QVariant("10") << 10;
        QTest::newRow("negative") << QVariant(-5) << 0;
        QTest::newRow("huge") << QVariant(100000) << 240;
        QTest::newRow("garbage") << QVariant("soon") << 30;
    }
    void liveTimeshiftMinutes() {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        QSettings().setValue("live_timeshift_minutes", stored);
        QCOMPARE(UserPreferences::getLiveTimeshiftMinutes(), expected);
        // Writing the bounded result back must not change it again: 240 stored through the setter
        // still reads as 240, and 0 stays 0.
        UserPreferences::setLiveTimeshiftMinutes(expected);
        QCOMPARE(UserPreferences::getLiveTimeshiftMinutes(), expected);
    }

    void storedConversions() {
        QSettings s;
        // The colour is one number in the order alpha, red, green, blue: 0x80FF0000 is
        // half-transparent pure red. It needs 64 bits because 2164195328 exceeds the largest
        // signed 32-bit integer.
        s.setValue("subtitle_text_color", qint64(0x80FF0000));
        s.setValue("subtitle_font_weight", 6);
        s.setValue("subtitle_text_align", 3);
        s.setValue("locale", "");
        const QColor c = UserPreferences::getSubtitleTextColor();
        QCOMPARE(c.red(), 255);
        QCOMPARE(c.green(), 0);
        QCOMPARE(c.alpha(), 0x80);
        QCOMPARE(UserPreferences::getSubtitleFontWeight(), 700);
        QCOMPARE(UserPreferences::getSubtitleTextAlign(), SubtitleTextAlign::justify);
        // An empty locale is returned as stored; the locale holder ignores it.
        QCOMPARE(UserPreferences::getLocale(), QString());
        // Indexes outside the lists fall back to the defaults instead of reading past them.
        s.setValue("subtitle_font_weight", 42);
        // Together with 42 above, -1 tries both ends: one index past the list and one before it.
        s.setValue("subtitle_text_align", -1);
        QCOMPARE(UserPreferences::getSubtitleFontWeight(), 400);
        QCOMPARE(UserPreferences::getSubtitleTextAlign(), SubtitleTextAlign::center);
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestPreferences)
#include "tst_preferences.moc"
