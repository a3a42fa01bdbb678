/*
 * Checks how the interface language is chosen and what applying it changes. The choice is tested
 * first as a plain function over a table of stored and preferred locales, then from outside, in a
 * probe process started with a chosen environment. Applying a language is tested in this process
 * and changes state the whole application shares: translators, default locale and layout
 * direction. That test begins by asserting that nothing has been applied yet, so no test placed
 * before it may call AppTranslations::apply.
 */
#include "i18n/applocalizations.h"
#include "i18n/apptranslations.h"
#include "i18n/languageresolver.h"
#include "support/testmain.h"

#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <functional>

// Calls back on every language change event the application receives.
class LanguageChangeListener : public QObject {
public:
    // The filter sits on the application object, so it is offered the events of other objects as
    // well. Qt drops it when the listener is destroyed.
    explicit LanguageChangeListener(std::function<void()> heard) : m_heard(std::move(heard)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The language change is also passed on to windows and widgets; only the application's own
        // event counts here.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            m_heard();
        // False lets the event travel on to its receiver; true would swallow it.
        return false;
    }

private:
    std::function<void()> m_heard;
};

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // "tr" is the result when no request matches a supported language. In "Italian then Spanish"
    // both Italian entries are passed over and es-ES gives "es".
    void resolution_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German system") << "" << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
        QTest::newRow("Italian then Spanish") << "" << QStringList{"it-IT", "it", "es-ES", "es"} << "es";
        QTest::newRow("Italian only") << "" << QStringList{"it-IT", "it-Latn-IT", "it"} << "tr";
        QTest::newRow("stored en on a Russian system") << "en" << QStringList{"ru-RU", "ru"} << "en";
        QTest::newRow("empty stored locale") << "" << QStringList{"ru-RU", "ru"} << "ru";
        // Two spaces count as nothing stored, so the system list decides.
        QTest::newRow("blank stored locale") << "  " << QStringList{"fr-FR"} << "fr";
        // The stored locale is the only request: the system list is not consulted behind it.
        QTest::newRow("stored unsupported") << "it" << QStringList{"de-DE"} << "tr";
        QTest::newRow("stored with country") << "pt_BR" << QStringList{"de-DE"} << "pt";
        // zh-Hant-TW is reduced to "zh" and matches at once, so en-US is not reached.
        QTest::newRow("script and country ignored") << "" << QStringList{"zh-Hant-TW", "en-US"} << "zh";
        QTest::newRow("order wins over list position") << "" << QStringList{"hi-IN", "en-US", "tr"} << "hi";
        QTest::newRow("C locale") << "" << QStringList{"C"} << "tr";
        QTest::newRow("nothing preferred") << "" << QStringList{} << "tr";
    }
    void resolution() {
        QFETCH(QString, stored);
        QFETCH(QStringList, preferred);
        QFETCH(QString, expected);
        QCOMPARE(LanguageResolver::resolve(stored, preferred), expected);
    }

    // The player reads the session's languages as Qt does on Linux: LANGUAGE (a colon list) first, even
    // under the C locale, then LC_ALL, LC_MESSAGES, LANG.
    void sessionEnvironment_data() {
        // The expected text is the probe's one line of output, four fields split by tabs: language
        // code, the application's own text, Qt's text for Cancel, and layout direction.
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LANGUAGE=de") << QStringList{"LANG=C.UTF-8", "LANGUAGE=de"} << ""
                                     << "de\tAlle anzeigen\tAbbrechen\tltr";
        // "it" is not supported, so the next entry of the colon list is taken.
        QTest::newRow("LANGUAGE list") << QStringList{"LANGUAGE=it:es"} << ""
                                       << "es\tVer todo\tCancelar\tltr";
        QTest::newRow("LANG Russian") << QStringList{"LANG=ru_RU.UTF-8"} << ""
                                      << "ru\tПоказать все\tОтмена\tltr";
        QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=ar_EG.UTF-8"} << ""
                                          << "ar\tعرض الكل\tألغِ\trtl";
        QTest::newRow("stored over session") << QStringList{"LANGUAGE=ru"} << "en"
                                             << "en\tView All\tCancel\tltr";
        QTest::newRow("C locale") << QStringList{"LANG=C.UTF-8"} << ""
                                  << "tr\tTümünü Gör\tİptal\tltr";
        QTest::newRow("Hindi: Qt's own texts stay English") << QStringList{"LANGUAGE=hi"} << ""
                                                            << "hi\tसभी देखें\tCancel\tltr";
    }
    // Each row runs in a process of its own, because the environment has to be in place before the
    // application starts.
    void sessionEnvironment() {
        QFETCH(QStringList, environment);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // All four variables go first, or the settings of the machine running the test would
        // decide rows that set only one of them.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        // Splits at the first equals sign only: "LANG=C.UTF-8" gives LANG and C.UTF-8, and a value
        // holding another equals sign stays whole.
        for (const QString &entry : environment)
            env.insert(entry.section('=', 0, 0), entry.section('=', 1));
        // Lets the probe run on a machine without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(I18N_LANGUAGE_PROBE),
                    stored.isEmpty() ? QStringList{} : QStringList{stored});
        // Also false when the probe could not be started, not just after 30 seconds.
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), expected);
    }

    // The three languages are applied in an order that turns the layout direction from left to
    // right, to right to left and back, so a direction that is set but not reset shows up.
    void applyInstallsEverything() {
        QCOMPARE(AppTranslations::catalogue().localeName(), QStringLiteral("tr")); // nothing applied yet
        AppTranslations::apply("de");
        QCOMPARE(AppTranslations::catalogue().remainingDay("3"), QStringLiteral("3 Tage"));
        QCOMPARE(AppTranslations::currentLanguage(), QStringLiteral("de"));
        QCOMPARE(qtTrId("see_all"), QStringLiteral("Alle anzeigen"));
        QCOMPARE(qtTrId("remaining_day").arg("3"), QStringLiteral("3 Tage"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        QCOMPARE(QLocale().language(), QLocale::German);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

        // A second language replaces the first completely, Qt's texts included. Whoever hears of the
        // change (a page writing dates and times again) already finds the new locale.
        QStringList heard;
        // Records the locale at the moment of each event, not after apply has returned. The list
        // is captured by reference and must be declared before the listener, which still hears the
        // later change to Portuguese.
        LanguageChangeListener listener([&heard] { heard << QLocale().name(); });
        AppTranslations::apply("ar");
        // No event loop runs in between, so the change has to be announced before apply returns.
        QVERIFY(!heard.isEmpty());
        for (const QString &name : std::as_const(heard))
            QVERIFY2(name.startsWith("ar"), qPrintable(name));
        QCOMPARE(qtTrId("see_all"), QStringLiteral("عرض الكل"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("ألغِ"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

        AppTranslations::apply("pt");
        QCOMPARE(qtTrId("see_all"), QStringLiteral("Ver tudo"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

        // An unsupported language is refused and leaves the current one in effect.
        QVERIFY_THROWS_EXCEPTION(UnsupportedLocaleError, AppTranslations::apply("it"));
        QCOMPARE(AppTranslations::currentLanguage(), QStringLiteral("pt"));
        QCOMPARE(qtTrId("see_all"), QStringLiteral("Ver tudo"));
    }

    // The answer depends on the code passed in, not on the language in effect.
    void onlyArabicIsRightToLeft() {
        for (const char *code : {"tr", "en", "es", "de", "pt", "ru", "fr", "zh", "hi"})
            QVERIFY2(!AppTranslations::isRightToLeft(QString::fromLatin1(code)), code);
        QVERIFY(AppTranslations::isRightToLeft("ar"));
    }
};

// Layout direction belongs to QGuiApplication, so a plain QCoreApplication would not do.
ORVINA_TEST_MAIN(QGuiApplication, TestLanguage)
#include "tst_language.moc"
