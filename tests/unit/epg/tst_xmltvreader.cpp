/*
 * Checks XmltvReader against guides written to a temporary file, tables of single values, and
 * larger guides that may be absent. readBytes drives the small cases: it stores the bytes, reads
 * them through a channel and a programme sink, and returns the collected records together with the
 * reader's own counts, so a test can compare both. Damaged input is mostly made by cutting,
 * compressing or spoiling the same quirks guide that smallGuide reads whole. The large guides are
 * counted rather than collected.
 */
#include "epg/gzipdevice.h"
#include "epg/xmltvreader.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <zlib.h>

namespace {
const QString kGuides = QStringLiteral(ORVINA_SHARED_DATA_DIR "/epg/");

// Compresses in one deflate call. Adding 16 to the window bits asks zlib for a gzip header and
// trailer instead of its own wrapper. deflateBound, asked after deflateInit2, gives a buffer large
// enough for Z_FINISH to end in a single pass, and the buffer is then shrunk to the bytes written.
QByteArray gzip(const QByteArray &plain) {
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(plain.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.data()));
    z.avail_in = uInt(plain.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

struct Read {
    XmltvReader::Result result;
    QList<EpgChannel> channels;
    QList<EpgProgramme> programmes;
};

// The reader takes a path, so the bytes go through a real file, whose name has no extension to
// tell gzip from plain XML. The temporary directory goes when this returns; the records stay valid
// because the sinks append copies.
Read readBytes(const QByteArray &bytes, XmltvReader::Options options = {}) {
    QTemporaryDir dir;
    const QString path = dir.filePath("guide");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    // Closing writes out what is still buffered; without it the reader could find a shorter file
    // at the path.
    file.close();
    Read read;
    read.result = XmltvReader(std::move(options))
                      .readFile(
                          path, [&](const EpgChannel &c) { read.channels << c; },
                          [&](const EpgProgramme &p) { read.programmes << p; });
    return read;
}

// The texts passed here end in Z, so the result does not depend on the machine's own zone.
qint64 utc(const char *iso) {
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toSecsSinceEpoch();
}

// Every quirk of the format in one small guide.
QByteArray quirksGuide() {
    // An empty array stands for a file that could not be opened; smallGuide checks for it before
    // reading.
    QFile file(QStringLiteral(ORVINA_SOURCE_DIR "/tests/fixtures/epg/quirks.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The guide reader: the real guides read completely, and the quirks of the format as small cases.
class TestXmltvReader : public QObject {
    Q_OBJECT

private slots:
    void times_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("seconds");
        // The offset is taken away from the written time: 20:00 at +0300 is 17:00 UTC, and 20:00
        // at -0600 comes to 26:00, so 02:00 on the next day.
        QTest::newRow("plus") << "20260301200000 +0300" << utc("2026-03-01T17:00:00Z");
        QTest::newRow("minus") << "20260301200000 -0600" << utc("2026-03-02T02:00:00Z");
        QTest::newRow("minus zero") << "20260301200000 -0000" << utc("2026-03-01T20:00:00Z");
        // Missing parts count as zero: 2000 is read as 20:00:00, then one hour is taken off. A
        // bare date means midnight in the same way.
        QTest::newRow("no seconds") << "202603012000 +0100" << utc("2026-03-01T19:00:00Z");
        QTest::newRow("date only") << "20260301 +0000" << utc("2026-03-01T00:00:00Z");
        // times() passes a default zone eight hours ahead of UTC, so 20:00 becomes 12:00.
        QTest::newRow("no offset, default zone") << "20260301200000" << utc("2026-03-01T12:00:00Z");
        // A zone name is not used as an offset: the result is the same 12:00 as with none, where
        // British summer time would give 19:00.
        QTest::newRow("zone name") << "20260301200000 BST" << utc("2026-03-01T12:00:00Z");
        QTest::newRow("not a time") << "tomorrow" << qint64(-1);
        // Month 13 makes the text invalid; it does not roll over into the next January.
        QTest::newRow("bad month") << "20261301200000 +0000" << qint64(-1);
    }
    void times() {
        QFETCH(QString, text);
        QFETCH(qint64, seconds);
        // Ulaanbaatar, as the guide without offsets is written for.
        const auto parsed = XmltvReader::parseTime(text, QTimeZone(8 * 3600));
        // A missing value becomes -1, which is how the rows mark a text that must be refused.
        QCOMPARE(parsed.value_or(-1), seconds);
    }

    void episodes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Season and episode count from zero in this notation, so 2 and 9 show as 3 and 10. The
        // part, 0/1, is left out of the shown text.
        QTest::newRow("spaces and parts") << "2 . 9 . 0/1"
                                          << "S3 E10";
        QTest::newRow("episode only") << ". 4 ."
                                      << "E5";
        // A year in the season's place gets the same plus one, so 2020 shows as S2021.
        QTest::newRow("year season") << "2020.70."
                                     << "S2021 E71";
        QTest::newRow("nothing") << "..."
                                 << "";
    }
    void episodes() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(XmltvReader::episodeFromXmltvNs(text), shown);
    }

    void smallGuide() {
        XmltvReader::Options options;
        options.language = "en";
        options.zoneWithoutOffset = QTimeZone(0);
        const QByteArray kSmallGuide = quirksGuide();
        QVERIFY(!kSmallGuide.isEmpty());
        const Read read = readBytes(kSmallGuide, options);
        QVERIFY2(read.result.complete, qPrintable(read.result.error));
        QCOMPARE(read.result.channels, 1); // declared twice, counted once
        QCOMPARE(read.channels.first().displayName, QString("One"));
        QCOMPARE(read.channels.first().icon, QString("http://img/one.png"));
        // A failed QCOMPARE leaves the method, so a wrong count stops the test before the list is
        // indexed below.
        QCOMPARE(read.result.programmes, 3);
        QCOMPARE(read.result.skipped, 2);

        const EpgProgramme &news = read.programmes[0];
        QCOMPARE(news.title, QString("News"));
        QCOMPARE(news.description, QString("Tom & Jerry <canlı>"));
        QCOMPARE(news.categories, QStringList{"News"});
        QCOMPARE(news.episode, QString("S3 E10"));
        QCOMPARE(news.start, utc("2026-03-01T17:00:00Z"));
        QCOMPARE(*news.stop, utc("2026-03-01T18:00:00Z"));

        const EpgProgramme &late = read.programmes[1];
        QCOMPARE(late.title, QString("Late <show>"));
        QCOMPARE(*late.stop - late.start, 12 * 60); // the stop crossed midnight

        const EpgProgramme &open = read.programmes[2];
        QVERIFY(!open.stop.has_value());
        QCOMPARE(open.episode, QString("S19 E6"));
        QCOMPARE(open.start, utc("2000-06-03T16:33:00Z"));

        // Without a wanted language the first text of each kind is taken.
        QCOMPARE(readBytes(kSmallGuide).programmes[0].title, QString("Haberler"));
    }

    void damagedGuides_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("programmes");
        QTest::addColumn<QString>("error");
        const QByteArray kSmallGuide = quirksGuide();
        // Ends the text right before the third programme, so two whole ones remain and the root
        // element stays open.
        const QByteArray cut = kSmallGuide.left(kSmallGuide.indexOf("<programme start=\"200006"));
        QTest::newRow("cut plain") << cut << 2 << "cut off";
        // How many programmes come out of half a gzip stream depends on the compression, so -1
        // tells damagedGuides to leave the count alone.
        QTest::newRow("cut gzip") << gzip(kSmallGuide).left(gzip(kSmallGuide).size() / 2) << -1 << "gzip";
        // Far enough from the start that the reader has handed over what came before.
        const QByteArray filler = "<!--" + QByteArray(512 * 1024, ' ') + "-->";
        // 0x01 is not a legal XML character and 0xff is not valid UTF-8, so parsing has to fail
        // there, with the two programmes before it counted.
        QTest::newRow("garbage bytes")
            << cut + filler + QByteArray("\x01\xff<<>>", 6) << 2 << "not valid XML";
        // Gzip streams joined end to end still form a valid gzip file. A reader that stopped after
        // the first would get 300 bytes of XML and miss programmes.
        QTest::newRow("two gzip members")
            << gzip(kSmallGuide.left(300)) + gzip(kSmallGuide.mid(300)) << 3 << "";
        // A long text has to arrive in one piece; damagedGuides compares the title's length for
        // this row.
        const QByteArray longTitle = "<tv><programme start=\"20260301200000 +0000\" channel=\"a\"><title>" +
                                     QByteArray(65536, 'x') + "</title></programme></tv>";
        QTest::newRow("64 KB title") << longTitle << 1 << "";
    }
    void damagedGuides() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, programmes);
        QFETCH(QString, error);
        const Read read = readBytes(bytes);
        // An empty error text marks the rows that must read to the end. The check below then
        // passes whatever the reader reports, since a string contains the empty one.
        QCOMPARE(read.result.complete, error.isEmpty());
        QVERIFY2(read.result.error.contains(error, Qt::CaseInsensitive), qPrintable(read.result.error));
        if (programmes >= 0)
            QCOMPARE(read.result.programmes, programmes); // what came before the damage is kept
        if (QLatin1String(QTest::currentDataTag()) == QLatin1String("64 KB title"))
            QCOMPARE(read.programmes.first().title.size(), 65536);
    }

    void realGuides_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("programmes");
        // As counted by another XML reader over the same files.
        QTest::newRow("turkish, BOM, two languages") << "tr-digiturk-webgrab.xml" << 175 << 5170;
        QTest::newRow("chinese gzip, repeated channels") << "cn-5iclub-epg.xml.gz" << 124 << 31255;
        QTest::newRow("arabic, multi-line") << "ar-thmanyah-sports.xml" << 4 << 1066;
        QTest::newRow("mongolian, no offsets, CRLF") << "mn-zuragt-no-offset.xml" << 36 << 5403;
        QTest::newRow("us, negative offsets") << "us-iptvboss-merged.xml" << 56 << 762;
        QTest::newRow("format's own test file") << "xmltv-project-test.xml" << 2 << 1;
    }
    void realGuides() {
        QFETCH(QString, file);
        QFETCH(int, channels);
        QFETCH(int, programmes);
        if (!QFile::exists(kGuides + file))
            QSKIP("the shared guides are not here");
        qint64 withoutStop = 0, lastProgress = 0;
        // The channel sink is left empty, yet the result must still count the channels.
        const XmltvReader::Result result = XmltvReader().readFile(
            kGuides + file, {}, [&](const EpgProgramme &p) { withoutStop += p.stop ? 0 : 1; },
            [&](qint64 position) { lastProgress = position; });
        QVERIFY2(result.complete, qPrintable(result.error));
        QCOMPARE(result.channels, channels);
        // The sum tells lost programmes from refused ones: a wrong sum means some were missed, a
        // wrong skipped count below means they were seen but dropped.
        QCOMPARE(result.programmes + result.skipped, programmes);
        QCOMPARE(result.skipped, 0);
        // Progress is in bytes of the file on disk, so for the gzip guide it has to follow the
        // compressed position, not the larger inflated one.
        QVERIFY(lastProgress <= QFileInfo(kGuides + file).size());
        if (file.startsWith("xmltv-project"))
            QCOMPARE(withoutStop, 1);
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestXmltvReader)
#include "tst_xmltvreader.moc"
