/*
 * Feeds guide records into the store through a reader callback, then checks what it answers for
 * now, next, time ranges and the last start. replaceGuide runs the callback, which pushes channels
 * and programmes into two sinks and returns a result saying whether the guide was whole. Each test
 * opens its own database file in the shared temporary directory, so no stored guide passes from
 * one test to another. The last test reads a real compressed guide and is skipped when that file
 * is absent.
 */
#include "epg/xmltvreader.h"
#include "store/epgstore.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {
// A stop of std::nullopt stands for a programme whose end the guide does not give.
EpgProgramme programme(const QString &channel, qint64 start, std::optional<qint64> stop,
                       const QString &title) {
    EpgProgramme p;
    p.channelId = channel;
    p.start = start;
    p.stop = stop;
    p.title = title;
    return p;
}

// A reader run over fixed records; `complete` false plays a guide cut in the middle.
EpgStore::Read readerOf(QList<EpgChannel> channels, QList<EpgProgramme> programmes, bool complete = true) {
    // Captures by copy, so the returned reader owns its records and can run after the arguments
    // are gone.
    return [=](const XmltvReader::ChannelSink &onChannel, const XmltvReader::ProgrammeSink &onProgramme) {
        XmltvReader::Result result;
        for (const EpgChannel &c : channels)
            onChannel(c);
        for (const EpgProgramme &p : programmes)
            onProgramme(p);
        // The cut is reported only after the records were passed on, so the store learns of it
        // when it has already received them.
        result.complete = complete;
        if (!complete)
            result.error = "The guide ends early";
        return result;
    };
}

QStringList titles(const QList<EpgProgramme> &programmes) {
    QStringList out;
    for (const EpgProgramme &p : programmes)
        out << p.title;
    return out;
}
} // namespace

// The guide database: whole replacements, now and next, a channel's programmes over a time range.
class TestEpgStore : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void nowNextAndRanges() {
        EpgStore store(m_dir.filePath("guide.sqlite"));
        // The mask covers the group and other permission bits in QFileDevice; none may be set, so
        // only the owner can read the guide.
        QCOMPARE(QFile::permissions(m_dir.filePath("guide.sqlite")) & 0x0077, QFileDevice::Permissions());
        const auto refresh = store.replaceGuide(
            "p",
            readerOf({EpgChannel{"a", "A", ""}},
                     {programme("a", 1000, 2000, "Early"), programme("a", 2000, std::nullopt, "Open end"),
                      programme("a", 3000, 4000, "Late"), programme("a", 3000, 3500, "Same start"),
                      programme("b", 1500, 2500, "Undeclared channel"), programme("a", 100, 200, "Over")}),
            500);
        QVERIFY(refresh.complete);
        // Channel "b" is never declared and does not count, yet its programme is stored and found
        // below.
        QCOMPARE(refresh.channels, 1);
        QCOMPARE(refresh.programmes, 4); // "Over" ended before 500, "Same start" repeats a start
        QVERIFY(store.refreshedAt("p").has_value());

        const auto at2500 = store.nowAndNext("p", {"a", "b", "unknown"}, 2500);
        QCOMPARE(at2500.keys(), QStringList{"a"});             // "b" ended at 2500 and has nothing after
        QCOMPARE(at2500["a"].now->title, QString("Open end")); // lasts until the next start
        QCOMPARE(at2500["a"].next->title, QString("Late"));
        QCOMPARE(store.nowAndNext("p", {"b"}, 2000)["b"].now->title, QString("Undeclared channel"));
        // "Late" and "Same start" both begin at 3000 and the one delivered first was kept. Nothing
        // starts after 3200, so there is no next.
        const auto at3200 = store.nowAndNext("p", {"a"}, 3200);
        QCOMPARE(at3200["a"].now->title, QString("Late"));
        QVERIFY(!at3200["a"].next.has_value());

        // A programme counts when it overlaps the range: "Early" runs until 2000 and is in, while
        // "Late" starts exactly at the end, 3000, and is out.
        QCOMPARE(titles(store.between("p", "a", 1500, 3000)), (QStringList{"Early", "Open end"}));
        // The start works the same way: "Early" stops at 2000, just as the range begins, and is
        // left out.
        QCOMPARE(titles(store.between("p", "a", 2000, 5000)), (QStringList{"Open end", "Late"}));
        QVERIFY(store.between("p", "a", 5000, 6000).isEmpty());
        QVERIFY(store.between("other", "a", 0, 9000).isEmpty());
        QCOMPARE(store.lastStart("p"), std::optional<qint64>(3000));
        QCOMPARE(store.lastStart("other"), std::nullopt);
    }

    void failedRefreshKeepsTheOldGuide() {
        EpgStore store(m_dir.filePath("keep.sqlite"));
        store.replaceGuide("p", readerOf({EpgChannel{"a", "A", ""}}, {programme("a", 1000, 2000, "Old")}), 0);
        // The same channel id and times under another playlist, so only the playlist id keeps the
        // two guides apart.
        store.replaceGuide(
            "q", readerOf({EpgChannel{"a", "A", ""}}, {programme("a", 1000, 2000, "Other list")}), 0);
        // This reader delivers "New" before it reports the cut, so finding "Old" afterwards shows
        // that the records received were not kept.
        const auto cut = store.replaceGuide(
            "p", readerOf({EpgChannel{"a", "A", ""}}, {programme("a", 1000, 2000, "New")}, false), 0);
        QVERIFY(!cut.complete);
        QCOMPARE(titles(store.between("p", "a", 0, 9000)), QStringList{"Old"});
        // A whole replacement of one playlist leaves the other's guide alone.
        store.replaceGuide("p", readerOf({}, {programme("a", 1000, 2000, "New")}), 0);
        QCOMPARE(titles(store.between("p", "a", 0, 9000)), QStringList{"New"});
        QCOMPARE(titles(store.between("q", "a", 0, 9000)), QStringList{"Other list"});
    }

    void realGuideStores() {
        const QString file = QStringLiteral(ORVINA_SHARED_DATA_DIR "/epg/cn-5iclub-epg.xml.gz");
        if (!QFile::exists(file))
            QSKIP("the shared guides are not here");
        EpgStore store(m_dir.filePath("real.sqlite"));
        // The real parser stands where readerOf stood and returns its own result, so a parse error
        // would surface in refresh.error.
        const auto refresh = store.replaceGuide(
            "p",
            [&](const XmltvReader::ChannelSink &c, const XmltvReader::ProgrammeSink &p) {
                return XmltvReader().readFile(file, c, p);
            },
            0);
        QVERIFY2(refresh.complete, qPrintable(refresh.error));
        QCOMPARE(refresh.channels, 124);
        // Every programme but those repeating a start of their channel.
        QVERIFY(refresh.programmes > 31000 && refresh.programmes <= 31255);
        // The widest range there is from 0 on; the largest qint64 as its end must work as a plain
        // upper bound.
        QVERIFY(!store.between("p", "CCTV1", 0, std::numeric_limits<qint64>::max()).isEmpty());
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestEpgStore)
#include "tst_epgstore.moc"
