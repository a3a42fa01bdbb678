/*
 * Compares GuideImport with plain XmltvReader calls over generated guides, then checks how it ends
 * when a file is cut or missing or a sink throws. writeGuide makes the files, and Seen turns what
 * the sinks get into one list of texts, so a single comparison covers content as well as the order
 * between channels and programmes. The tests read that list straight after run returns, so the
 * sinks must have had their records by then.
 */
#include "guide/guideimport.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

namespace {
// Every channel and programme in the order the sinks saw them, as one text per record.
struct Seen {
    QStringList records;
    // The sink keeps a pointer to this Seen, which therefore has to stay in place until the
    // reading is over.
    XmltvReader::ChannelSink channel() {
        return [this](const EpgChannel &c) { records << "channel " + c.id + " " + c.displayName; };
    }
    XmltvReader::ProgrammeSink programme() {
        return [this](const EpgProgramme &p) {
            records << "programme " + p.channelId + " " + QString::number(p.start) + " " + p.title;
        };
    }
};

// A channel is followed by its own programmes, ten minutes apart, so the two kinds of record
// alternate. Ids are the name plus a number: "b" with 2 channels gives b0 and b1. The file is
// flushed and closed when the local QFile is destroyed at the return.
QString writeGuide(QTemporaryDir &dir, const QString &name, int channels, int programmesEach) {
    QByteArray xml = "<tv>";
    for (int c = 0; c < channels; ++c) {
        xml += "<channel id=\"" + name.toUtf8() + QByteArray::number(c) + "\"><display-name>N" +
               QByteArray::number(c) + "</display-name></channel>";
        for (int p = 0; p < programmesEach; ++p)
            xml += "<programme channel=\"" + name.toUtf8() + QByteArray::number(c) + "\" start=\"" +
                   QDateTime::fromSecsSinceEpoch(1767225600 + p * 600, Qt::UTC).toString("yyyyMMddHHmmss").toLatin1() +
                   " +0000\"><title>T" + QByteArray::number(p) +
                   "</title></programme>";
    }
    const QString path = dir.filePath(name + ".xml");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(xml + "</tv>");
    return path;
}
} // namespace

// The tests share one directory and are kept apart by file name, so a new test needs names not yet
// used here.
class TestGuideImport : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Several files, more records than a batch: the same records in the same order as reading them
    // one after the other on this thread.
    void sameRecordsAsReadingInPlace() {
        // This makes 2,706 programmes and 32 channels, 2,738 records together. The different names
        // keep the ids of the two files apart.
        const QStringList files{writeGuide(m_dir, "a", 30, 90), writeGuide(m_dir, "b", 2, 3)};
        Seen direct;
        for (const QString &file : files)
            QVERIFY(XmltvReader().readFile(file, direct.channel(), direct.programme()).complete);
        Seen piped;
        qint64 lastProgress = -1;
        const GuideImport reading{files, {}, [&](qint64 read) { lastProgress = read; }};
        const XmltvReader::Result result = reading.run(piped.channel(), piped.programme());
        QVERIFY(result.complete);
        QCOMPARE(result.channels, 32);
        QCOMPARE(result.programmes, 30 * 90 + 2 * 3);
        QCOMPARE(piped.records, direct.records);
        // Progress runs on across the files: the last report is the sum of both sizes, not the
        // position in the second file.
        QCOMPARE(lastProgress, QFileInfo(files[0]).size() + QFileInfo(files[1]).size());
    }

    void cutFileIsIncompleteWithWhatWasRead() {
        const QString whole = writeGuide(m_dir, "c", 3, 5);
        QFile file(whole);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const QString cut = m_dir.filePath("cut.xml");
        QFile out(cut);
        out.open(QIODevice::WriteOnly);
        out.write(bytes.left(bytes.size() / 2));
        // out is still in scope when the import opens the path, so it is closed by hand to get the
        // bytes to disk.
        out.close();
        Seen seen;
        const XmltvReader::Result result = GuideImport{{cut}, {}, {}}.run(seen.channel(), seen.programme());
        QVERIFY(!result.complete);
        QVERIFY(!result.error.isEmpty());
        QVERIFY(!seen.records.isEmpty());
    }

    // A sink that fails (a full disk, a cancel) ends the import at once, however much is left to read.
    void failingSinkStopsTheReader() {
        const QString big = writeGuide(m_dir, "d", 200, 200);
        int taken = 0;
        bool thrown = false;
        try {
            GuideImport{{big}, {}, {}}.run([](const EpgChannel &) {},
                                            [&](const EpgProgramme &) {
                                                // True once, at programme 5,000 of 40,000. A later
                                                // call would not throw but would raise taken, which
                                                // the last check would catch.
                                                if (++taken == 5000)
                                                    throw std::runtime_error("disk full");
                                            });
        } catch (const std::runtime_error &e) {
            // The exception has to come out of run with its type and text kept.
            thrown = QString(e.what()) == "disk full";
        }
        QVERIFY(thrown);
        QCOMPARE(taken, 5000);
    }

    void missingFileFails() {
        Seen seen;
        const XmltvReader::Result result =
            GuideImport{{m_dir.filePath("none.xml")}, {}, {}}.run(seen.channel(), seen.programme());
        QVERIFY(!result.complete);
        QVERIFY(seen.records.isEmpty());
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestGuideImport)
#include "tst_guideimport.moc"
