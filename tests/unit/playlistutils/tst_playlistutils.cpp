/*
 * Checks the texts a playlist card is built from: the age of a date, the days left on a
 * subscription and the colour that goes with them. The functions under test take the current time
 * as an argument, so noon on 15 March 2026 serves as "now" and results do not depend on the day of
 * the run. The interface language is shared by the process, so tests that switch it set English
 * again at the end.
 */
#include "playlists/playlistutils.h"
#include "playlists/subscriptionutils.h"
#include "i18n/apptranslations.h"
#include "i18n/supportedlanguages.h"
#include "support/testmain.h"

#include <QCoreApplication>

class TestPlaylistUtils : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AppTranslations::apply(QStringLiteral("en")); }

    void formatDate_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<QString>("expected");
        const QDateTime now = QDateTime(QDate(2026, 3, 15), QTime(12, 0));
        QTest::newRow("an hour ago") << "en" << qint64(3600) << "Today";
        // 23 hours before noon is 13:00 on the previous day, yet the answer is "Today": full
        // 24-hour spans are counted, not calendar dates.
        QTest::newRow("23 hours ago") << "en" << qint64(23 * 3600) << "Today";
        // The extra minute keeps the age clear of the exact boundary between two days.
        QTest::newRow("one day ago") << "en" << qint64(86400 + 60) << "Yesterday";
        QTest::newRow("three days ago") << "en" << qint64(3 * 86400 + 60) << "3 days ago";
        QTest::newRow("six days ago") << "en" << qint64(6 * 86400 + 60) << "6 days ago";
        // A date in the future gives a negative count: -172860 seconds hold two whole days, so -2.
        QTest::newRow("in two days") << "en" << qint64(-2 * 86400 - 60) << "-2 days ago";
        // The words follow the interface language.
        QTest::newRow("today, German") << "de" << qint64(3600) << "Heute";
        QTest::newRow("three days ago, German") << "de" << qint64(3 * 86400 + 60) << "Vor 3 Tagen";
        QTest::newRow("yesterday, Turkish") << "tr" << qint64(86400 + 60) << QString::fromUtf8("Dün");
        // At exactly thirty days the relative wording ends and the date itself is shown, here
        // 13.2.2026.
        const QDateTime thirty = now.addSecs(-30 * 86400);
        QTest::newRow("thirty days ago")
            << "en" << qint64(30 * 86400)
            << QString("%1.%2.%3").arg(thirty.date().day()).arg(thirty.date().month()).arg(thirty.date().year());
    }
    void formatDate() {
        QFETCH(QString, language);
        QFETCH(qint64, ageSeconds);
        QFETCH(QString, expected);
        AppTranslations::apply(language);
        const QDateTime now = QDateTime(QDate(2026, 3, 15), QTime(12, 0));
        QCOMPARE(PlaylistUtils::formatDate(now.addSecs(-ageSeconds), now), expected);
        AppTranslations::apply(QStringLiteral("en"));
    }

    void formatDateHasNoLeadingZeros() {
        const QDateTime now = QDateTime(QDate(2026, 3, 15), QTime(12, 0));
        QCOMPARE(PlaylistUtils::formatDate(QDateTime(QDate(2025, 1, 5), QTime(9, 0)), now), QString("5.1.2025"));
    }

    void remainingDays_data() {
        QTest::addColumn<QString>("expDate");
        QTest::addColumn<bool>("hasAccount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        const QDateTime now = QDateTime(QDate(2026, 3, 15), QTime(12, 0));
        // Builds an expiry as text holding Unix seconds, the form the functions parse.
        auto in = [&](qint64 secs) { return QString::number(now.addSecs(secs).toSecsSinceEpoch()); };
        // A day that has begun counts in full: 10 days and 5 hours give 11, and in the next row 2
        // days and 5 hours give 3.
        QTest::newRow("ten days and hours") << in(10 * 86400 + 5 * 3600) << true << "11" << SubscriptionUtils::green;
        QTest::newRow("two days and hours") << in(2 * 86400 + 5 * 3600) << true << "3" << SubscriptionUtils::orange;
        QTest::newRow("expired yesterday") << in(-86400 - 3600) << true << "Expired" << SubscriptionUtils::red;
        // Text that is not a number gets the same wording and grey as having no account at all.
        QTest::newRow("unparsable") << "soon" << true << "No content found in this category" << SubscriptionUtils::grey;
        QTest::newRow("no account") << "" << false << "No content found in this category" << SubscriptionUtils::grey;
    }
    void remainingDays() {
        QFETCH(QString, expDate);
        QFETCH(bool, hasAccount);
        QFETCH(QString, text);
        QFETCH(QColor, color);
        const QDateTime now = QDateTime(QDate(2026, 3, 15), QTime(12, 0));
        const auto exp = hasAccount ? std::optional<QString>(expDate) : std::nullopt;
        const QString remaining = SubscriptionUtils::getRemainingDays(exp, now);
        // Only a part is compared, since the count may stand inside a translated phrase.
        QVERIFY2(remaining.contains(text), qPrintable(remaining));
        QCOMPARE(SubscriptionUtils::getStatusColor(exp, now), color);
    }

    // The card shows the same state whatever the interface language writes for the days.
    void statusColourInEveryLanguage() {
        const QDateTime now = QDateTime(QDate(2026, 3, 15), QTime(12, 0));
        // The extra hour keeps each case off the boundary, and -2 days plus an hour is still in
        // the past.
        const auto in = [&](qint64 days) { return QString::number(now.addSecs(days * 86400 + 3600).toSecsSinceEpoch()); };
        for (const SupportedLanguage &language : supportedLanguages()) {
            AppTranslations::apply(language.code);
            QCOMPARE(SubscriptionUtils::getStatusColor(in(30), now), SubscriptionUtils::green);
            QCOMPARE(SubscriptionUtils::getStatusColor(in(3), now), SubscriptionUtils::orange);
            QCOMPARE(SubscriptionUtils::getStatusColor(in(-2), now), SubscriptionUtils::red);
        }
        AppTranslations::apply(QStringLiteral("en"));
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestPlaylistUtils)
#include "tst_playlistutils.moc"
