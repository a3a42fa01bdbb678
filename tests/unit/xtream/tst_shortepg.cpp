/*
 * Feeds short guide answers as raw bytes to shortEpgFromJson and checks the programmes, their
 * order and the error text that come back. Two data-driven tests use hand-written input: one for
 * whole answers, one for single time texts given to shortEpgTime. A third reads captured answers
 * from the shared data directory, then strips their epoch fields and parses them again, so the two
 * ways of reading a time check each other. Programmes are compared as text lines built by
 * described(), which makes a failure readable.
 */
#include "support/testmain.h"
#include "xtream/shortepg.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The macro has to expand to a string literal, because the compiler joins it with the rest of the
// path. The closing slash is needed: realAnswers() appends its file names directly.
const QString kMocks = QStringLiteral(ORVINA_SHARED_DATA_DIR "/xtream/xui-mocks/");

QByteArray b64(const char *utf8) {
    return QByteArray(utf8).toBase64();
}

// One line per programme, "start-stop title / description", stop "?" when there is none.
QStringList described(const QList<EpgProgramme> &programmes) {
    // The second arg() call fills the last three places in one pass, so a percent sign inside a
    // title is not taken for a place marker. A start of 7 with no stop and no texts gives "7-?  /
    // ", with two spaces where the title would be.
    QStringList lines;
    for (const EpgProgramme &p : programmes)
        lines << QStringLiteral("%1-%2 %3 / %4")
                     .arg(p.start)
                     .arg(p.stop ? QString::number(*p.stop) : QStringLiteral("?"), p.title, p.description);
    return lines;
}

// The entries go in as raw JSON, so a caller writes the commas between them and can also pass
// things that are not objects. Empty input gives an empty array, which is still a valid answer.
QByteArray listings(const QByteArray &entries) {
    return R"({"epg_listings":[)" + entries + "]}";
}
} // namespace

// The short guide answer of Xtream panels: its field types, its broken answers, and the real captures.
class TestShortEpg : public QObject {
    Q_OBJECT

private slots:
    // The badAnswer column separates an answer that rightly holds no programmes from one that
    // could not be read, since both give an empty list.
    void answers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("programmes");
        QTest::addColumn<bool>("badAnswer");
        // The accented letters and the line break show that decoding goes through UTF-8 and leaves
        // the text's inner white space alone.
        const QByteArray news = b64("Çay Saati: Haberler"), about = b64("Günün özeti\nve hava");

        QTest::newRow("epoch numbers, base64 UTF-8")
            << listings(R"({"title":")" + news + R"(","description":")" + about +
                        R"(","start_timestamp":1741010222,"stop_timestamp":1741012393})")
            << QStringList{"1741010222-1741012393 Çay Saati: Haberler / Günün özeti\nve hava"} << false;
        // The date texts run one hour ahead of the epochs: 14:57:02 read as UTC would be
        // 1741013822, not 1741010222. The spaces around the stop epoch must not make it
        // unreadable.
        QTest::newRow("epoch texts win over disagreeing date texts")
            << listings(R"({"title":"","start":"2025-03-03 14:57:02","end":"2025-03-03 15:33:13",)"
                        R"("start_timestamp":"1741010222","stop_timestamp":" 1741012393 "})")
            << QStringList{"1741010222-1741012393  / "} << false;
        QTest::newRow("date texts alone read as UTC")
            << listings(R"({"start":"2025-03-03 13:57:02","end":"2025-03-03 14:33:13"})")
            << QStringList{"1741010222-1741012393  / "} << false;
        // Both fields are readable here and end wins. Had stop won, the programme would last until
        // 20:00:00, which is 1741032000.
        QTest::newRow("end as epoch text, stop as date text")
            << listings(R"({"start":"2025-03-03 13:57:02","end":"1741012393","stop":"2025-03-03 20:00:00"})")
            << QStringList{"1741010222-1741012393  / "} << false;
        // An unusable value only passes the turn to the next source: "soon" and 0 give way to the
        // texts, and then "garbage" in end gives way to stop.
        QTest::newRow("unreadable or zero epochs fall back to the texts")
            << listings(R"({"start_timestamp":"soon","stop_timestamp":0,"start":"2025-03-03 13:57:02",)"
                        R"("end":"garbage","stop":"2025-03-03 14:33:13"})")
            << QStringList{"1741010222-1741012393  / "} << false;
        // The fraction is cut off, and a number inside an array is not unpacked, so the programme
        // keeps its start but has no stop.
        QTest::newRow("real and wrong-typed epochs")
            << listings(R"({"start_timestamp":1741010222.7,"stop_timestamp":[1741012393]})")
            << QStringList{"1741010222-?  / "} << false;
        // A programme of zero length keeps its place in the list and loses only its stop.
        QTest::newRow("stop not after start is no stop")
            << listings(R"({"start_timestamp":1741010222,"stop_timestamp":1741010222})")
            << QStringList{"1741010222-?  / "} << false;
        // "News", "AAAA" and "//79" are each four characters of the base64 alphabet, yet must come
        // back unchanged, so the form alone cannot decide whether a text is decoded. A number or
        // null as a text gives an empty one.
        QTest::newRow("texts that are not base64 of UTF-8 stay as sent")
            << listings(R"({"start_timestamp":1,"title":"News","description":"Live: Maç & Gol"},)"
                        R"({"start_timestamp":2,"title":"AAAA","description":"//79"},)"
                        R"({"start_timestamp":3,"title":42,"description":null})")
            << QStringList{"1-? News / Live: Maç & Gol", "2-? AAAA / //79", "3-?  / "} << false;
        // Seven entries drop out and the eighth is kept, without an error. A title alone is not
        // enough, and a negative epoch counts as no start.
        QTest::newRow("entries without a start or not objects are skipped")
            << listings(R"(5,null,"x",[],{"title":")" + news +
                        R"("},{"start":"tomorrow"},)"
                        R"({"start_timestamp":-20},{"start_timestamp":1741010222})")
            << QStringList{"1741010222-?  / "} << false;
        QTest::newRow("start order")
            << listings(R"({"start_timestamp":300,"title":"c"},{"start_timestamp":100,"title":"a"},)"
                        R"({"start_timestamp":200,"title":"b"})")
            << QStringList{"100-? a / ", "200-? b / ", "300-? c / "} << false;
        // The entry under key "3" starts at 7 and the one under "9" at 5, so the expected order
        // shows sorting by start and not by key.
        QTest::newRow("listings as an object of entries")
            << QByteArray(R"({"epg_listings":{"3":{"start_timestamp":7},"9":{"start_timestamp":5}}})")
            << QStringList{"5-?  / ", "7-?  / "} << false;
        QTest::newRow("no programmes") << listings("") << QStringList() << false;
        QTest::newRow("null listings") << QByteArray(R"({"epg_listings":null})") << QStringList() << false;
        // A bare empty array means no programmes, while the bare array with an entry further down
        // is a bad answer.
        QTest::newRow("empty PHP array") << QByteArray(" [] ") << QStringList() << false;

        QTest::newRow("empty body") << QByteArray() << QStringList() << true;
        QTest::newRow("HTML page") << QByteArray("<html><body>502 Bad Gateway</body></html>") << QStringList()
                                   << true;
        // The JSON behind the warning is valid, but the parser must not search for it: the answer
        // is judged as a whole.
        QTest::newRow("PHP warning ahead of the JSON")
            << "<br />\n<b>Warning</b>: mysqli_connect()<br />\n" + listings(R"({"start_timestamp":1})")
            << QStringList() << true;
        // Thirty bytes end inside the key start_timestamp, after the 17 bytes of wrapper.
        QTest::newRow("cut off") << listings(R"({"start_timestamp":1})").left(30) << QStringList() << true;
        // A missing epg_listings key is an error, unlike the key with a null value above.
        QTest::newRow("refused login") << QByteArray(R"({"user_info":{"auth":0}})") << QStringList() << true;
        QTest::newRow("array of entries")
            << QByteArray(R"([{"start_timestamp":1}])") << QStringList() << true;
        QTest::newRow("listings as a text")
            << QByteArray(R"({"epg_listings":"none"})") << QStringList() << true;
        QTest::newRow("a number") << QByteArray("42") << QStringList() << true;
    }
    void answers() {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, programmes);
        QFETCH(bool, badAnswer);
        // Starting with a text in place proves that a good answer clears it, since the check below
        // takes an empty error for success.
        QString error = QStringLiteral("left from before");
        const QList<EpgProgramme> read = shortEpgFromJson(answer, QStringLiteral("ch.1"), &error);
        QCOMPARE(described(read), programmes);
        QCOMPARE(!error.isEmpty(), badAnswer);
        for (const EpgProgramme &p : read) {
            QCOMPARE(p.channelId, QStringLiteral("ch.1"));
            // The short answer fills none of these fields, so they must stay empty.
            QVERIFY(p.categories.isEmpty() && p.subTitle.isEmpty() && p.episode.isEmpty());
        }
        // Without a place for the reason the same programmes come back.
        QCOMPARE(described(shortEpgFromJson(answer, QStringLiteral("ch.1"))), programmes);
    }

    // The value -1 stands for "no time". It cannot be mistaken for a result, because zero and
    // negative epochs are themselves refused.
    void times_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("epoch") << " 1741010222 " << qint64(1741010222);
        QTest::newRow("epoch with fraction") << "1741010222.5" << qint64(1741010222);
        QTest::newRow("date and time") << "2025-03-03 13:57:02" << qint64(1741010222);
        QTest::newRow("ISO separator") << "2025-03-03T13:57:02" << qint64(1741010222);
        // Seconds left out count as zero, which gives two less than the 13:57:02 rows.
        QTest::newRow("no seconds") << "2025-03-03 13:57" << qint64(1741010220);
        // 02:30 does not exist in Central Europe that night; as UTC it does.
        QTest::newRow("a local clock gap") << "2025-03-30 02:30:00" << qint64(1743301800);
        QTest::newRow("zero") << "0" << qint64(-1);
        QTest::newRow("negative") << "-60" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("no such day") << "2025-02-30 10:00:00" << qint64(-1);
        QTest::newRow("date only") << "2025-03-03" << qint64(-1);
        QTest::newRow("words") << "yesterday at noon" << qint64(-1);
    }
    void times() {
        QFETCH(QString, text);
        QFETCH(qint64, seconds);
        // A zone away from UTC exposes any reading in local time: 13:57:02 in Berlin would give
        // 1741006622, an hour too early.
        qputenv("TZ", "Europe/Berlin");
        QCOMPARE(shortEpgTime(text).value_or(-1), seconds);
        qunsetenv("TZ");
    }

    // The captured answers: every entry read, the texts decoded, and their date texts read as UTC
    // land on their own epoch fields.
    void realAnswers_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("count");
        QTest::newRow("short") << "tests/snapshots/raw/short-epg.json" << 4;
        QTest::newRow("short, second capture") << "extracted-from-msw/shortEpg.json" << 4;
        QTest::newRow("full table") << "tests/snapshots/raw/full-epg.json" << 10;
        QTest::newRow("full table, second capture")
            << "extracted-from-msw/fullEpg_get_simple_data_table.json" << 10;
    }
    void realAnswers() {
        QFETCH(QString, file);
        QFETCH(int, count);
        QFile in(kMocks + file);
        // The captures lie outside the test, so a checkout without them skips the row instead of
        // failing it.
        if (!in.open(QIODevice::ReadOnly))
            QSKIP("the shared Xtream captures are not here");
        const QByteArray answer = in.readAll();
        QString error;
        const QList<EpgProgramme> read = shortEpgFromJson(answer, QStringLiteral("63"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(read.size(), count);
        for (qsizetype i = 0; i < read.size(); ++i) {
            QCOMPARE(read[i].title, QStringLiteral("fake programme"));
            QCOMPARE(read[i].description, QStringLiteral("fake description"));
            QVERIFY(read[i].stop && *read[i].stop > read[i].start);
            // The previous stop can be dereferenced here because the round before has already
            // checked that it is set.
            if (i > 0)
                QCOMPARE(read[i].start, *read[i - 1].stop); // back to back, as captured
        }

        QJsonObject root = QJsonDocument::fromJson(answer).object();
        QJsonArray withoutEpochs;
        // toObject() hands out a copy, so the stripped entries are gathered in a new array that
        // then replaces the old one in the root.
        for (const QJsonValue &entry : root.value("epg_listings").toArray()) {
            QJsonObject object = entry.toObject();
            object.remove("start_timestamp");
            object.remove("stop_timestamp");
            withoutEpochs << object;
        }
        root.insert("epg_listings", withoutEpochs);
        const QList<EpgProgramme> fromTexts =
            shortEpgFromJson(QJsonDocument(root).toJson(), QStringLiteral("63"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Equal lines mean equal start, stop, title and description, so the date texts alone lead
        // to the same programmes.
        QCOMPARE(described(fromTexts), described(read));
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestShortEpg)
#include "tst_shortepg.moc"
