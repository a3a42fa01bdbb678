/*
 * Feeds small JSON texts, stored column text and real panel answers to the record readers and
 * compares the results with literal records. In the table-driven tests, a slot ending in _data
 * fills rows and the slot of the same name fetches them by column name, so names and column types
 * must match on both sides. Text usually travels through wrap() and Doc into a converter or
 * fromJson. The address tests go through the shared AppState singleton, so they set the playlist
 * and formats before building an item. Tests on real answers skip themselves when the shared data
 * directory is absent.
 */
#include "core/apiresponse.h"
#include "core/appstate.h"
#include "core/category.h"
#include "core/contentitem.h"
#include "core/favorite.h"
#include "core/jsonerror.h"
#include "core/livestream.h"
#include "core/m3utempseries.h"
#include "core/seriesstream.h"
#include "core/valueconverters.h"
#include "core/vodstream.h"
#include "support/stdoutcapture.h"
#include "support/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <limits>

namespace {

// One parsed JSON text; value() is its key "v" (an error result when absent).
struct Doc {
    // Owns the memory that root points into. A Doc therefore has to stay alive, as a named local,
    // for as long as a value taken from it is in use, and its parser must not parse a second text
    // meanwhile.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    // Malformed text makes parseJson throw JsonError, which leaves this constructor, so a typing
    // error in a row shows up as an exception and not as a wrong value.
    explicit Doc(const QByteArray &text) { root = parseJson(parser, text); }
    // A failed lookup is carried inside the result instead of being thrown, which lets the
    // converters be tested with an absent key. Callers that use value_unsafe() skip that error
    // check and must have put "v" in the text.
    JsonValue value() { return root.get_object()["v"]; }
};

// {"v": <json>}, or {} for a missing value.
QByteArray wrap(const QByteArray &json) {
    // Tests for null, not for empty: an empty but non-null array would give {"v":}, which is not
    // JSON. For example, 42 becomes {"v":42}, and text has to bring its own quotes.
    return json.isNull() ? QByteArray("{}") : "{\"v\":" + json + "}";
}

// Copying a QByteArray through a test column keeps null distinct from "", so a test can still ask
// isNull() after QFETCH and leave the key out.
const QByteArray kMissing; // a null QByteArray: the key is absent

QString sharedXtream() {
    // The macro has to expand to a plain string literal, because it is joined with "/xtream" at
    // compile time.
    return QStringLiteral(ORVINA_SHARED_DATA_DIR "/xtream");
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    // An unreadable file looks the same as an empty one to the caller; it shows up later, when the
    // empty text is parsed.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

Playlist xtreamPlaylist(const QString &base = QStringLiteral("http://A")) {
    return Playlist{"p",          "Mine",       PlaylistType::xtream,        base,
                    QString("U"), QString("P"), QDateTime::currentDateTime()};
}

} // namespace

// Qt Test finds the tests as private slots and runs them in the order of declaration. A slot whose
// name ends in _data is not a test itself but is called before its partner to supply the rows.
class TestRecords : public QObject {
    Q_OBJECT

private slots:
    // ---- Tolerant converters ------------------------------------------------------------------

    void safeStringConverts_data() {
        // The json column holds raw JSON, so a text row carries escaped quotes inside the C++
        // literal. Both absent and null come out as an empty string, and the other kinds of value
        // are turned into text.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << kMissing << "";
        QTest::newRow("null") << QByteArray("null") << "";
        // The doubled backslash reaches the parser as \t and is decoded to a tab. Trimming has to
        // come after decoding, or the two characters \t would stay at the end.
        QTest::newRow("text trimmed") << QByteArray("\"  News \\t\"") << "News";
        QTest::newRow("integer") << QByteArray("42") << "42";
        QTest::newRow("negative") << QByteArray("-7") << "-7";
        QTest::newRow("real") << QByteArray("6.115") << "6.115";
        // JSON reads 1e3 as a real, yet the text must show neither exponent nor fraction, since
        // identifiers may arrive in this form.
        QTest::newRow("whole real") << QByteArray("1e3") << "1000";
        // This is the largest unsigned 64-bit value, beyond qint64. Going through a double would
        // round it to 18446744073709551616, so the digits show that the integer is printed
        // directly.
        QTest::newRow("huge unsigned") << QByteArray("18446744073709551615") << "18446744073709551615";
        QTest::newRow("boolean") << QByteArray("true") << "true";
        // Lists and objects come back as compact JSON: the spaces after the commas are gone, while
        // null and the quotes inside stay.
        QTest::newRow("list") << QByteArray("[1, \"a\", null]") << "[1,\"a\",null]";
        QTest::newRow("object") << QByteArray("{\"a\": 1}") << "{\"a\":1}";
        // JSON allows a slash to be written as \/, and panels do send addresses that way; the
        // reader must hand back a plain slash.
        QTest::newRow("escaped slash") << QByteArray("\"http:\\/\\/h\\/x\"") << "http://h/x";
        QTest::newRow("unicode escape") << QByteArray("\"\\u00c7ay\"") << "Çay";
        QTest::newRow("raw utf-8") << QByteArray("\"Çay\"") << "Çay";
    }
    void safeStringConverts() {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        Doc doc(wrap(json));
        QCOMPARE(safeString(doc.value()), expected);
    }

    void safeIntConverts_data() {
        // Whatever holds no usable number gives 0, so a caller cannot tell a real 0 from a missing
        // one. Fractions are cut off, and values beyond qint64 stop at its limit.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("missing") << kMissing << qint64(0);
        QTest::newRow("null") << QByteArray("null") << qint64(0);
        QTest::newRow("integer") << QByteArray("42") << qint64(42);
        QTest::newRow("text 7.9 with spaces") << QByteArray("\" 7.9 \"") << qint64(7);
        QTest::newRow("text 12.7") << QByteArray("\"12.7\"") << qint64(12);
        // Cut toward zero, not rounded down: -3.5 gives -3, where a floor would give -4. The real
        // -3.99 below follows the same rule.
        QTest::newRow("negative text") << QByteArray("\"-3.5\"") << qint64(-3);
        QTest::newRow("not a number") << QByteArray("\"abc\"") << qint64(0);
        QTest::newRow("empty text") << QByteArray("\"  \"") << qint64(0);
        QTest::newRow("real 3.99") << QByteArray("3.99") << qint64(3);
        QTest::newRow("negative real") << QByteArray("-3.99") << qint64(-3);
        // This is 2^53 + 1, the first whole number a double cannot hold. Parsed as a real it would
        // turn into 9007199254740992, so integer text has to be tried as an integer first.
        QTest::newRow("long identifier text")
            << QByteArray("\"9007199254740993\"") << qint64(9007199254740993LL);
        // Integer parsing alone would refuse this text, so reading it as a real is needed as a
        // second way.
        QTest::newRow("exponent text") << QByteArray("\"1e3\"") << qint64(1000);
        QTest::newRow("nan text") << QByteArray("\"nan\"") << qint64(0);
        // Casting a real this large to qint64 is undefined too. The converter stops at
        // 9223372036854775807 instead, and so does the unsigned value in the next row.
        QTest::newRow("huge real") << QByteArray("1e300") << std::numeric_limits<qint64>::max();
        QTest::newRow("huge unsigned")
            << QByteArray("18446744073709551615") << std::numeric_limits<qint64>::max();
        // A boolean is not taken as 1 here, although safeString turns the same value into the text
        // "true".
        QTest::newRow("boolean") << QByteArray("true") << qint64(0);
        QTest::newRow("list") << QByteArray("[1]") << qint64(0);
    }
    void safeIntConverts() {
        QFETCH(QByteArray, json);
        QFETCH(qint64, expected);
        Doc doc(wrap(json));
        QCOMPARE(safeInt(doc.value()), expected);
    }

    void safeDoubleConverts_data() {
        // safeDouble returns an optional, so unlike safeInt it keeps "no value" apart from 0. The
        // third column is the exact standard output, line break included; an empty one means the
        // call must be silent.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected"); // invalid: no value
        QTest::addColumn<QByteArray>("printed");
        QTest::newRow("missing") << kMissing << QVariant() << QByteArray();
        QTest::newRow("null") << QByteArray("null") << QVariant() << QByteArray();
        QTest::newRow("empty text, silent") << QByteArray("\"  \"") << QVariant() << QByteArray();
        QTest::newRow("real") << QByteArray("3.5") << QVariant(3.5) << QByteArray();
        QTest::newRow("integer") << QByteArray("4") << QVariant(4.0) << QByteArray();
        QTest::newRow("text") << QByteArray("\" 4.5 \"") << QVariant(4.5) << QByteArray();
        // The message quotes the text as it was sent, with its capitals kept.
        QTest::newRow("not a number")
            << QByteArray("\"n/A\"") << QVariant()
            << QByteArray("Double parsing error for value: \"n/A\" - Invalid double\n");
        QTest::newRow("nan is refused")
            << QByteArray("\"NaN\"") << QVariant()
            << QByteArray("Double parsing error for value: \"NaN\" - Invalid double\n");
        // JSON false has no quotes, but the message shows "false" in quotes, because it is built
        // from the value's text form.
        QTest::newRow("boolean") << QByteArray("false") << QVariant()
                                 << QByteArray(
                                        "Double parsing error for value: \"false\" - Invalid double\n");
    }
    void safeDoubleConverts() {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        QFETCH(QByteArray, printed);
        Doc doc(wrap(json));
        // The capture has to exist before the call, since the message is printed while safeDouble
        // runs.
        StdoutCapture capture;
        const std::optional<double> value = safeDouble(doc.value());
        QCOMPARE(capture.take().toUtf8(), printed);
        // Comparing presence first makes a wrong "no value" fail here. When both sides are empty
        // this passes, and the check below keeps the empty optional from being dereferenced.
        QCOMPARE(value.has_value(), expected.isValid());
        if (value)
            QCOMPARE(*value, expected.toDouble());
    }

    void firstBackdropPath_data() {
        // The result is either a trimmed, non-empty address or no value at all, so callers need
        // not test for an empty string.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("list") << QByteArray("[\" http://b/1.jpg \", \"http://b/2.jpg\"]")
                              << QVariant("http://b/1.jpg");
        QTest::newRow("empty list") << QByteArray("[]") << QVariant();
        // Just the first element counts: with a null or a blank in front there is no value, even
        // though a usable address follows.
        QTest::newRow("list led by null") << QByteArray("[null, \"http://b/2.jpg\"]") << QVariant();
        QTest::newRow("list led by blank") << QByteArray("[\"\"]") << QVariant();
        QTest::newRow("text") << QByteArray("\" http://b/1.jpg \"") << QVariant("http://b/1.jpg");
        QTest::newRow("empty text") << QByteArray("\"\"") << QVariant();
        QTest::newRow("null") << QByteArray("null") << QVariant();
        QTest::newRow("missing") << kMissing << QVariant();
        QTest::newRow("number") << QByteArray("5") << QVariant();
    }
    void firstBackdropPath() {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, expected);
        Doc doc(wrap(json));
        const auto value = getFirstBackdropPath(doc.value());
        QCOMPARE(value.has_value(), expected.isValid());
        if (value)
            QCOMPARE(*value, expected.toString());
    }

    void allowedOutputFormats_data() {
        // The formats may come as one text or as a list. In "m3u8, ts|rtmp" the comma and the
        // space after it leave an empty piece between them, which is dropped, so three formats
        // remain.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("text with comma, space and bar")
            << QByteArray("\"m3u8, ts|rtmp\"") << QStringList{"m3u8", "ts", "rtmp"};
        // Empty elements vanish and the others are trimmed. This differs from
        // backdropPathFromJson, where empty positions are kept.
        QTest::newRow("list with empty element")
            << QByteArray("[\"m3u8\", \"\", \" ts \"]") << QStringList{"m3u8", "ts"};
        QTest::newRow("list with null") << QByteArray("[null, \"hls\"]") << QStringList{"hls"};
        QTest::newRow("empty text") << QByteArray("\"\"") << QStringList{};
        QTest::newRow("null") << QByteArray("null") << QStringList{};
        QTest::newRow("number") << QByteArray("5") << QStringList{};
        QTest::newRow("missing") << kMissing << QStringList{};
    }
    void allowedOutputFormats() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        // The closing brace is left off so that the optional field can be appended; the username
        // in front makes its leading comma valid. An absent key yields {"username":"u"}.
        QByteArray info = "{\"username\":\"u\"";
        if (!json.isNull())
            info += ",\"allowed_output_formats\":" + json;
        Doc doc(wrap(info + "}"));
        // value_unsafe() is allowed here because "v" is always present: what goes into wrap() is a
        // built object and not a null array.
        QCOMPARE(UserInfo::fromJson(doc.value().value_unsafe(), "p").allowedOutputFormats, expected);
    }

    // ---- backdrop_path in its three homes -----------------------------------------------------

    void backdropPathFromJson_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");
        // Positions survive: four elements in, four out, with null and "" both becoming an empty
        // string.
        QTest::newRow("list keeps empties and nulls as empty")
            << QByteArray("[\" a \", null, \"\", \"b\"]") << QStringList{"a", "", "", "b"};
        QTest::newRow("empty list") << QByteArray("[]") << QStringList{};
        // A single text counts as a list of one and is trimmed, but an empty text gives an empty
        // list, not a list holding one empty string.
        QTest::newRow("text") << QByteArray("\" http://b/1.jpg \"") << QStringList{"http://b/1.jpg"};
        QTest::newRow("empty text") << QByteArray("\"\"") << QStringList{};
        QTest::newRow("null") << QByteArray("null") << QStringList{};
        QTest::newRow("missing") << kMissing << QStringList{};
        QTest::newRow("object") << QByteArray("{}") << QStringList{};
    }
    void backdropPathFromJson() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        QByteArray series = "{\"series_id\":1,\"name\":\"S\"";
        if (!json.isNull())
            series += ",\"backdrop_path\":" + json;
        Doc doc(wrap(series + "}"));
        QCOMPARE(SeriesStream::fromJson(doc.value().value_unsafe(), "p").backdropPath, expected);
    }

    void backdropPathFromStored_data() {
        // The column may hold a JSON list, older comma-separated text, an empty text or NULL, and
        // the reader has to tell them apart from the content alone.
        QTest::addColumn<QVariant>("stored"); // invalid: NULL column
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("null column") << QVariant() << QStringList{};
        QTest::newRow("empty") << QVariant("") << QStringList{};
        QTest::newRow("json list") << QVariant("[\"http://b/1.jpg\",\"http://b/2.jpg\"]")
                                   << QStringList{"http://b/1.jpg", "http://b/2.jpg"};
        // Elements that are not texts are turned into their JSON text, so null becomes "null"
        // here, while the reader of server JSON turns a null element into an empty string.
        QTest::newRow("json list of other values")
            << QVariant("[1,null,true]") << QStringList{"1", "null", "true"};
        // Text that is valid JSON but not a list gives an empty list. It must not fall through to
        // comma splitting, which would return the whole object as one path.
        QTest::newRow("json but not a list") << QVariant("{\"a\":1}") << QStringList{};
        QTest::newRow("upgrade marker") << QVariant("[]") << QStringList{};
        // Splitting at commas gives three pieces; the middle one is blank and dropped. The kept
        // pieces are not trimmed, so the last path still starts with its space.
        QTest::newRow("old comma text") << QVariant("http://b/1.jpg, , http://b/3.jpg")
                                        << QStringList{"http://b/1.jpg", " http://b/3.jpg"};
    }
    void backdropPathFromStored() {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, expected);
        // An invalid QVariant would turn into "" through toString(), which would hide the
        // difference between a NULL column and an empty one.
        const std::optional<QString> column =
            stored.isValid() ? std::optional<QString>(stored.toString()) : std::nullopt;
        QCOMPARE(SeriesStream::backdropPathFromStored(column), expected);
    }

    void backdropPathToStoredRoundTrips() {
        // An empty list is written as "" and not as "[]"; the rows above show that both read back
        // as empty.
        QCOMPARE(SeriesStream::backdropPathToStored({}), QString(""));
        // Each path tests one danger: a plain address, quotes that need escaping together with a
        // comma that splitting would break, and an empty last entry that must not be lost.
        const QStringList paths{"http://b/1.jpg", "with \"quote\", comma", ""};
        const QString stored = SeriesStream::backdropPathToStored(paths);
        // The leading bracket shows that the JSON form was written, the one form here that can
        // carry commas inside a path.
        QVERIFY(stored.startsWith('['));
        QCOMPARE(SeriesStream::backdropPathFromStored(stored), paths);
    }

    // ---- Readers of server JSON -----------------------------------------------------------------

    void categoryReader() {
        // The types are swapped on purpose of the check: a numeric id must become the text "12",
        // the text "3" must become the number 3, and the playlist id passed in is trimmed like the
        // name.
        Doc doc(wrap("{\"category_id\":12,\"category_name\":\" News \",\"parent_id\":\"3\"}"));
        const Category c = Category::fromJson(doc.value().value_unsafe(), " p1 ", CategoryType::vod);
        QCOMPARE(c, (Category{"12", "News", 3, "p1", CategoryType::vod, {}, {}}));
        // Category equality ignores updatedAt, as identitiesIgnoreBookkeeping shows, so the
        // comparison above cannot prove that the times are unset.
        QVERIFY(!c.createdAt && !c.updatedAt);
    }

    void liveStreamReaderWithNulls() {
        // Null texts and a null category all become empty strings. The archive flag is absent and
        // reads as false, yet the duration "3" is still taken.
        Doc doc(
            wrap("{\"num\":7,\"name\":\"\",\"stream_id\":22375,\"stream_icon\":null,\"epg_channel_id\":null,"
                 "\"category_id\":null,\"tv_archive_duration\":\"3\"}"));
        QCOMPARE(LiveStream::fromJson(doc.value().value_unsafe(), "p"),
                 (LiveStream{"22375", "", "", "", "", "p", false, 3}));
    }

    // The archive facts as panels send them: numbers, texts of numbers, or anything else for none.
    void liveStreamArchive_data() {
        // Both fields go through tolerant number reading before the flag is derived, so the rows
        // pair the same kinds of value in both columns.
        QTest::addColumn<QByteArray>("archive");  // kMissing: the key is absent
        QTest::addColumn<QByteArray>("duration"); // the same
        QTest::addColumn<bool>("hasArchive");
        QTest::addColumn<int>("days");
        QTest::newRow("numbers") << QByteArray("1") << QByteArray("7") << true << 7;
        QTest::newRow("texts") << QByteArray("\"1\"") << QByteArray("\" 3 \"") << true << 3;
        QTest::newRow("mixed, as one answer sends them")
            << QByteArray("1") << QByteArray("\"5\"") << true << 5;
        QTest::newRow("none") << QByteArray("0") << QByteArray("0") << false << 0;
        QTest::newRow("none as texts") << QByteArray("\"0\"") << QByteArray("\"0\"") << false << 0;
        QTest::newRow("missing") << kMissing << kMissing << false << 0;
        QTest::newRow("null") << QByteArray("null") << QByteArray("null") << false << 0;
        QTest::newRow("empty texts") << QByteArray("\"\"") << QByteArray("\"\"") << false << 0;
        QTest::newRow("garbage") << QByteArray("\"yes\"") << QByteArray("\"n/A\"") << false << 0;
        QTest::newRow("lists and objects") << QByteArray("[1]") << QByteArray("{\"d\":7}") << false << 0;
        // Both are cut to whole numbers first: 1.0 becomes 1 and sets the flag, "2.9" becomes 2
        // days.
        QTest::newRow("real numbers truncated") << QByteArray("1.0") << QByteArray("\"2.9\"") << true << 2;
        // A negative number does not count as set, so the flag depends on being above zero and not
        // merely on being non-zero. Negative days become 0.
        QTest::newRow("negative is none") << QByteArray("-1") << QByteArray("\"-3\"") << false << 0;
        QTest::newRow("archive without days") << QByteArray("1") << kMissing << true << 0;
        // The two facts are independent: the days are kept although the flag is off, and the row
        // before shows a flag without days.
        QTest::newRow("days without archive") << QByteArray("0") << QByteArray("7") << false << 7;
        // 99999999999 fits qint64 but not int. The days stop at 2147483647; a plain narrowing
        // would keep the low 32 bits and give 1215752191.
        QTest::newRow("beyond an int") << QByteArray("99999999999") << QByteArray("\"99999999999\"") << true
                                       << std::numeric_limits<int>::max();
    }
    void liveStreamArchive() {
        QFETCH(QByteArray, archive);
        QFETCH(QByteArray, duration);
        QFETCH(bool, hasArchive);
        QFETCH(int, days);
        // The id comes first so that each optional field can start with a comma. The first row
        // builds {"stream_id":1,"tv_archive":1,"tv_archive_duration":7}.
        QByteArray fields = "\"stream_id\":1";
        if (!archive.isNull())
            fields += ",\"tv_archive\":" + archive;
        if (!duration.isNull())
            fields += ",\"tv_archive_duration\":" + duration;
        Doc doc(wrap("{" + fields + "}"));
        const LiveStream s = LiveStream::fromJson(doc.value().value_unsafe(), "p");
        QCOMPARE(s.tvArchive, hasArchive);
        QCOMPARE(s.tvArchiveDuration, days);
    }

    void vodStreamReader_data() {
        // The record holds a plain double, so where safeDouble finds no value, as for "n/A" or
        // null, the rating falls back to 0.0.
        QTest::addColumn<QByteArray>("rating5");
        QTest::addColumn<double>("expected");
        QTest::newRow("real") << QByteArray("3.2") << 3.2;
        QTest::newRow("integer") << QByteArray("4") << 4.0;
        QTest::newRow("text four and a half") << QByteArray("\"4.5\"") << 4.5;
        QTest::newRow("unparsable") << QByteArray("\"n/A\"") << 0.0;
        QTest::newRow("null") << QByteArray("null") << 0.0;
    }
    void vodStreamReader() {
        QFETCH(QByteArray, rating5);
        QFETCH(double, expected);
        // The row's rating is spliced in as raw JSON, while the other fields stay fixed. The plain
        // rating 6.3 is a number in the JSON but text in the record, unlike rating_5based, which
        // becomes a double.
        Doc doc(wrap("{\"stream_id\":130529,\"name\":\"The Equalizer 2 "
                     "(CAM)\",\"stream_icon\":\"http:\\/\\/h\\/i.jpg\","
                     "\"rating\":6.3,\"rating_5based\":" +
                     rating5 +
                     ",\"added\":\"1535126376\",\"category_id\":\"324\",\"container_extension\":\"mp4\","
                     "\"genre\":\"Action\",\"created_at\":\"1\"}"));
        StdoutCapture quiet; // the unparsable rating prints its line; checked with the converter
        const VodStream v = VodStream::fromJson(doc.value().value_unsafe(), "p");
        QCOMPARE(v, (VodStream{"130529", "The Equalizer 2 (CAM)", "http://h/i.jpg", "324", "6.3", expected,
                               "mp4", "p", std::nullopt, QDateTime::fromSecsSinceEpoch(1535126376), QString(""),
                               QString("Action")}));
    }

    // The provider's "added": a Unix time in seconds, as text or number; longer numbers are milliseconds.
    void vodStreamAddedTime_data() {
        // The unit is judged from the size of the number: 1535126376000 is taken as milliseconds
        // and divided by 1000, giving the same second as the first two rows.
        QTest::addColumn<QByteArray>("added");
        QTest::addColumn<qint64>("seconds"); // 0: no time
        QTest::newRow("text seconds") << QByteArray("\"1535126376\"") << qint64(1535126376);
        QTest::newRow("number seconds") << QByteArray("1535126376") << qint64(1535126376);
        QTest::newRow("milliseconds") << QByteArray("\"1535126376000\"") << qint64(1535126376);
        QTest::newRow("empty") << QByteArray("\"\"") << qint64(0);
        QTest::newRow("zero") << QByteArray("\"0\"") << qint64(0);
        // A date text counts as no time; it must not be read up to the first dash as the number
        // 2018.
        QTest::newRow("not a number") << QByteArray("\"2018-08-24\"") << qint64(0);
        QTest::newRow("null") << QByteArray("null") << qint64(0);
    }
    void vodStreamAddedTime() {
        QFETCH(QByteArray, added);
        QFETCH(qint64, seconds);
        Doc doc(wrap("{\"stream_id\":1,\"name\":\"F\",\"added\":" + added + "}"));
        VodStream v = VodStream::fromJson(doc.value().value_unsafe(), "p");
        // Zero can stand for "no time" in the table because an added value of "0" is itself read
        // as no time.
        QCOMPARE(v.added ? v.added->toSecsSinceEpoch() : 0, seconds);
        // Without it, the time the store took the film stands in.
        v.createdAt = QDateTime::fromSecsSinceEpoch(1700000000);
        // createdAt is set for every row, so the rows with a provider time also show that this
        // time wins over the stored one. With seconds at 0, the result is 1700000000.
        QCOMPARE(v.addedOrStored().toSecsSinceEpoch(), seconds ? seconds : 1700000000);
    }

    void seriesStreamReader() {
        // Both spellings of the release date are present, and the expected "2015" shows that
        // releaseDate wins over release_date. The run time arrives as a number and is kept as
        // text, and the null cover becomes an empty string.
        Doc doc(wrap(
            "{\"num\":1,\"name\":\"Ash Vs Evil Dead\",\"stream_type\":null,\"series_id\":2,\"cover\":null,"
            "\"plot\":\"P\",\"cast\":\"C\",\"director\":\"\",\"genre\":\"G\",\"releaseDate\":\"2015\","
            "\"release_date\":\"other key\",\"last_modified\":\"1530853152\",\"rating\":\"8\","
            "\"rating_5based\":4,\"backdrop_path\":[\"http://b/1.jpg\"],\"youtube_trailer\":\"yt\","
            "\"episode_run_time\":109,\"category_id\":\"113\"}"));
        SeriesStream expected;
        expected.playlistId = "p";
        expected.seriesId = "2";
        expected.name = "Ash Vs Evil Dead";
        expected.cover = "";
        expected.plot = "P";
        expected.cast = "C";
        expected.director = "";
        expected.genre = "G";
        expected.releaseDate = "2015";
        expected.lastModified = "1530853152";
        expected.rating = "8";
        expected.rating5based = 4.0;
        expected.backdropPath = {"http://b/1.jpg"};
        expected.youtubeTrailer = "yt";
        expected.episodeRunTime = "109";
        expected.categoryId = "113";
        QCOMPARE(SeriesStream::fromJson(doc.value().value_unsafe(), "p"), expected);
    }

    void apiResponseReader_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<UserInfo>("user");
        QTest::addColumn<ServerInfo>("server");
        // What the readers give for a missing part: empty texts, zero numbers, no formats, and
        // still the playlist id, trimmed from " p ".
        const UserInfo emptyUser{"p", "", "", "", 0, "", "", "", "", "", "", {}};
        const ServerInfo emptyServer{"p", "", "", "", "", "", "", 0, ""};
        // Port 80 is a number that becomes text, auth "1" and timestamp_now are texts that become
        // numbers, and the null exp_date becomes an empty text. The key xui has no place in the
        // record and is passed over.
        QTest::newRow("full, numbers and texts swapped")
            << QByteArray(
                   "{\"user_info\":{\"username\":\"u\",\"password\":\"pw\",\"message\":\"\",\"auth\":\"1\","
                   "\"status\":\"Active\",\"exp_date\":null,\"is_trial\":\"0\",\"active_cons\":0,"
                   "\"created_at\":\"1526616000\",\"max_connections\":\"3\","
                   "\"allowed_output_formats\":[\"m3u8\",\"ts\",\"rtmp\"]},"
                   "\"server_info\":{\"xui\":true,\"url\":\"h\",\"port\":80,\"https_port\":\"443\","
                   "\"server_protocol\":\"http\",\"rtmp_port\":\"25462\",\"timezone\":\"Europe\\/London\","
                   "\"timestamp_now\":\"1535230020\",\"time_now\":\"2018-08-25 21:47:00\"}}")
            << UserInfo{"p", "u", "pw", "",           1,   "Active",
                        "",  "0", "0",  "1526616000", "3", {"m3u8", "ts", "rtmp"}}
            << ServerInfo{"p",
                          "h",
                          "80",
                          "443",
                          "http",
                          "25462",
                          "Europe/London",
                          1535230020,
                          "2018-08-25 21:47:00"};
        QTest::newRow("both missing") << QByteArray("{}") << emptyUser << emptyServer;
        // PHP encodes an empty associative array as [], so a list where an object belongs has to
        // count as missing here instead of failing the answer.
        QTest::newRow("empty PHP arrays")
            << QByteArray("{\"user_info\":[],\"server_info\":[]}") << emptyUser << emptyServer;
        QTest::newRow("nulls") << QByteArray("{\"user_info\":null,\"server_info\":null}") << emptyUser
                               << emptyServer;
    }
    void apiResponseReader() {
        QFETCH(QByteArray, json);
        QFETCH(UserInfo, user);
        QFETCH(ServerInfo, server);
        const ApiResponse response = ApiResponse::fromJsonText(json, " p ");
        QCOMPARE(response.userInfo, user);
        QCOMPARE(response.serverInfo, server);
    }

    // A catalogue answer must be a JSON array of objects; anything else fails the whole answer, so
    // that the caller keeps what it stored before.
    void wholeAnswersRefuseWrongShapes_data() {
        // The message column is just the start of the expected text, since it is checked with
        // startsWith; anything after it may vary.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::newRow("account answer instead of a list")
            << QByteArray("{\"user_info\":{\"auth\":0}}") << "Expected a JSON array, got an object";
        QTest::newRow("empty object") << QByteArray("{}") << "Expected a JSON array, got an object";
        QTest::newRow("null") << QByteArray("null") << "Expected a JSON array, got null";
        // One bad element fails the list even though the first entry is good; the readers must not
        // return the part read so far.
        QTest::newRow("element not an object")
            << QByteArray("[{\"stream_id\":1}, 5]") << "Expected a JSON object, got a number";
        QTest::newRow("truncated") << QByteArray("[{\"stream_id\":1},") << "Invalid JSON";
        QTest::newRow("html error page") << QByteArray("<html>502</html>") << "Invalid JSON";
    }
    void wholeAnswersRefuseWrongShapes() {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        // Takes any callable, so the four readers with their different return types share one
        // check. An exception of another type than JsonError is not caught here and leaves the
        // test.
        auto expectFailure = [&](auto parse) {
            try {
                parse();
                // QFAIL returns from the lambda alone, so the remaining readers are still tried
                // after one has wrongly accepted the text.
                QFAIL("accepted");
            } catch (const JsonError &e) {
                QVERIFY2(e.message().startsWith(message), qPrintable(e.message()));
            }
        };
        // The same text goes to all four readers. The stream_id key does not matter to the others,
        // because the shape of the answer is refused before a field could.
        expectFailure([&] { LiveStream::listFromJson(json, "p"); });
        expectFailure([&] { VodStream::listFromJson(json, "p"); });
        expectFailure([&] { SeriesStream::listFromJson(json, "p"); });
        expectFailure([&] { Category::listFromJson(json, "p", CategoryType::live); });
    }

    void wholeAnswersRead() {
        // An empty array is a valid answer with no entries, which is different from a refused one:
        // a caller may take it as the new content.
        QCOMPARE(LiveStream::listFromJson("[]", "p").size(), 0);
        // The second entry has a text id and no name, and it is still read as a full record
        // instead of being dropped.
        const auto streams =
            LiveStream::listFromJson("[{\"stream_id\":1,\"name\":\"A\"},{\"stream_id\":\"2\"}]", " p ");
        QCOMPARE(streams.size(), 2);
        QCOMPARE(streams[1].streamId, "2");
        QCOMPARE(streams[1].playlistId, "p");
        // The outer value of an account answer must be an object. The tolerance for [] in
        // apiResponseReader covers just the two parts inside it.
        QVERIFY_THROWS_EXCEPTION(JsonError, ApiResponse::fromJsonText("[]", "p"));
    }

    // ---- Real answers of several panels -------------------------------------------------------

    void realAnswers_data() {
        QTest::addColumn<QString>("file");
        if (!QDir(sharedXtream()).exists())
            QSKIP("shared Xtream data is absent"); // skipped here: a test without rows still runs once
        // Subdirectories are searched too, so a JSON file added below the directory becomes a row
        // by itself. The relative path in the row name tells apart files of the same name from
        // different providers.
        QDirIterator it(sharedXtream(), {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(QDir(sharedXtream()).relativeFilePath(path))) << path;
        }
    }
    void realAnswers() {
        QFETCH(QString, file);
        const QByteArray text = readFile(file);
        QJsonParseError referenceError;
        // Qt's reader as an independent count, and judge of what is JSON at all.
        const QJsonDocument reference = QJsonDocument::fromJson(text, &referenceError);
        const QString name = QFileInfo(file).fileName();
        // Holds back the lines that safeDouble prints for ratings it cannot parse.
        StdoutCapture quiet;
        // Our parser has to agree with Qt's about what is not JSON. Such a file ends the test
        // here, before the file name is looked at.
        if (referenceError.error != QJsonParseError::NoError) {
            // A hand-made mock with trailing commas: refused cleanly, never half read.
            simdjson::dom::parser parser;
            QVERIFY_THROWS_EXCEPTION(JsonError, parseJson(parser, text));
            return;
        }
        // The first matching name decides which reader is used, so a new branch has to stand
        // before any broader match that would also catch its files. Names that match nothing are
        // merely parsed.
        if (name == "auth.json") {
            const ApiResponse r = ApiResponse::fromJsonText(text, "p");
            QVERIFY(!r.userInfo.username.isEmpty());
            QVERIFY(!r.userInfo.allowedOutputFormats.isEmpty());
            QVERIFY(r.serverInfo.timestampNow > 1500000000);
        } else if (name.contains("categor")) {
            // The type live is passed for category files of every kind; it does not matter here,
            // since just the count and the ids are checked.
            const auto list = Category::listFromJson(text, "p", CategoryType::live);
            // Equal counts prove that no entry was dropped; the loop then shows that each one has
            // an id.
            QCOMPARE(list.size(), reference.array().size());
            for (const Category &c : list)
                QVERIFY(!c.categoryId.isEmpty());
        } else if (name == "get_live_streams.json" || name.startsWith("channels")) {
            const auto list = LiveStream::listFromJson(text, "p");
            QCOMPARE(list.size(), reference.array().size());
            for (const LiveStream &s : list)
                QVERIFY(!s.streamId.isEmpty());
        } else if (name == "get_vod_streams.json" || name.startsWith("movies")) {
            // Films must also have a container extension, because their address ends with it, as
            // in /movie/U/P/7.mkv.
            const auto list = VodStream::listFromJson(text, "p");
            QCOMPARE(list.size(), reference.array().size());
            for (const VodStream &v : list)
                QVERIFY(!v.streamId.isEmpty() && !v.containerExtension.isEmpty());
        } else if (name == "get_series.json" || name.startsWith("shows")) {
            const auto list = SeriesStream::listFromJson(text, "p");
            QCOMPARE(list.size(), reference.array().size());
            for (const SeriesStream &s : list)
                QVERIFY(!s.seriesId.isEmpty() && !s.name.isEmpty());
        } else if (name == "profile.json") {
            // This file has the user fields at the top level, without the outer answer, so the
            // reader is called directly. The parser is a named local because the element passed to
            // fromJson points into its memory.
            simdjson::dom::parser parser;
            const UserInfo u = UserInfo::fromJson(parseJson(parser, text), "p");
            QCOMPARE(u.activeCons, "0"); // an integer on newer panels
            QCOMPARE(u.allowedOutputFormats, (QStringList{"m3u8", "ts", "rtmp"}));
        } else if (name == "serverInfo.json" || name == "server-info.json") {
            simdjson::dom::parser parser;
            const ServerInfo s = ServerInfo::fromJson(parseJson(parser, text), "p");
            // These are exact values, so each file with one of these two names below the directory
            // has to carry the same timestamp and port.
            QCOMPARE(s.timestampNow, 1740599153);
            QCOMPARE(s.port, "2052");
        } else {
            // Detail and guide answers are read elsewhere; they must at least be JSON we can parse.
            simdjson::dom::parser parser;
            // The result is dropped on purpose: a refusal throws JsonError, which leaves the test
            // and fails it.
            parseJson(parser, text);
        }
    }

    void realAnswerSpotChecks() {
        const QString tnt = sharedXtream() + "/provider-tnt";
        // Checks for this one provider, while the files of provider-eternal and
        // provider-hellraiser are read below without a check. They have to be present whenever
        // this directory is.
        if (!QDir(tnt).exists())
            QSKIP("shared Xtream data is absent");
        const auto live = LiveStream::listFromJson(readFile(tnt + "/get_live_streams.json"), "p");
        // The readers keep the order of the answer, so first() is the first element of the file.
        // The list must not be empty for this call.
        QCOMPARE(live.first(),
                 (LiveStream{"22375", "EVENT 1: UFC FIGHT NIGHT 135 EARLY PRELIMS 8/25 6:30PM EST",
                             "https://i.imgur.com/ZmsN1PN.jpg", "6", "", "p"}));
        const auto series = SeriesStream::listFromJson(readFile(tnt + "/get_series.json"), "p");
        QCOMPARE(series.first().name, "Ash Vs Evil Dead");
        QCOMPARE(series.first().backdropPath, QStringList{}); // null
        QCOMPARE(series.first().rating5based, 4.0);
        QVERIFY(series.first().plot->contains(QChar(0x2019))); // \u2019 decoded
        const ApiResponse eternal =
            ApiResponse::fromJsonText(readFile(sharedXtream() + "/provider-eternal/auth.json"), "p");
        QCOMPARE(eternal.userInfo.expDate, ""); // null means unlimited
        QCOMPARE(eternal.serverInfo.timezone, "America/New_York");
        // The quirk list: live rows without a category (null category_id) exist in real answers.
        int withoutCategory = 0;
        for (const auto &provider : {"provider-tnt", "provider-hellraiser", "provider-eternal"})
            for (const LiveStream &s : LiveStream::listFromJson(
                     readFile(sharedXtream() + "/" + provider + "/get_live_streams.json"), "p"))
                withoutCategory += s.categoryId.isEmpty();
        // The count runs over all three providers together, so one such row in any of them is
        // enough.
        QVERIFY(withoutCategory > 0);
        // Archive channels of two panels, their days sent as texts among numbers.
        for (const auto &[provider, archived] :
             {std::pair{"provider-eternal", 18}, {"provider-hellraiser", 39}}) {
            int withArchive = 0;
            for (const LiveStream &s : LiveStream::listFromJson(
                     readFile(sharedXtream() + "/" + provider + "/get_live_streams.json"), "p")) {
                // Adds a bool, so each archived channel counts as one.
                withArchive += s.tvArchive;
                // Here the flag and the days agree, but that is a fact about these two answers and
                // not a rule of the reader, which liveStreamArchive shows to keep them
                // independent.
                QCOMPARE(s.tvArchiveDuration > 0, s.tvArchive);
            }
            // The counts belong to the files in the shared data and change when those are
            // replaced.
            QCOMPARE(withArchive, archived);
        }
    }

    // ---- Enumerations and small records -------------------------------------------------------

    void categoryTypeParsing() {
        // Names are matched exactly and in lower case; "Live" with a capital is among the refused
        // ones below.
        QCOMPARE(categoryTypeFromString("live"), CategoryType::live);
        QCOMPARE(categoryTypeFromString("vod"), CategoryType::vod);
        QCOMPARE(categoryTypeFromString("series"), CategoryType::series);
        for (const char *bad : {"Live", "movie", ""}) {
            try {
                categoryTypeFromString(bad);
                QFAIL("accepted");
            } catch (const std::invalid_argument &e) {
                // The message repeats the refused text, so for the empty string it ends right
                // after the colon and space.
                QCOMPARE(QString(e.what()), QString("Invalid category type: ") + bad);
            }
        }
    }

    void identitiesIgnoreBookkeeping() {
        const Category a{"1", "News", 0, "p", CategoryType::live, QDateTime::fromSecsSinceEpoch(1), {}};
        Category b = a;
        b.updatedAt = QDateTime::fromSecsSinceEpoch(2);
        QCOMPARE(a, b);
        // Equal values must have equal hashes, or a QHash or QSet would hold the same category
        // twice. A field added to the hash therefore has to be part of the equality as well.
        QCOMPARE(qHash(a), qHash(b));
        // The type is part of the identity: the same id in the same playlist may name both a live
        // and a film category.
        b.type = CategoryType::vod;
        QVERIFY(!(a == b));

        Favorite f{"f1",         "p",    ContentType::vod, "7", std::nullopt,
                   std::nullopt, "Film", QString("img"),   {},  {}};
        Favorite g = f;
        // Name and image may change without making it another favourite, but setting the episode
        // id does.
        g.name = "Renamed";
        g.imagePath.reset();
        QCOMPARE(f, g);
        g.episodeId = "e1";
        QVERIFY(!(f == g));

        // The parts are joined by single spaces and a space inside the name is not escaped; the
        // fourth member does not appear.
        QCOMPARE((M3uTempSeries{"Show Name", 1, 12, {}}).toString(), "Show Name 1 12");
    }

    // ---- Content items and stream addresses ---------------------------------------------------

    void streamAddresses_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QVariant>("extension");
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        // The table column is an int, so the enum values are cast here and turned back with
        // ContentType(type) in the test.
        const int live = int(ContentType::liveStream), vod = int(ContentType::vod),
                  series = int(ContentType::series);
        // A live address ends in .ts unless the allowed formats name m3u8 or hls, in whatever
        // case, and then it ends in .m3u8. With {"ts", "HLS"} the second entry still wins, so the
        // order of the list does not matter.
        QTest::newRow("live, no formats known") << live << "42" << QVariant() << QStringList{} << "http://A"
                                                << "http://A/live/U/P/42.ts";
        QTest::newRow("live, ts and rtmp")
            << live << "42" << QVariant() << QStringList{"ts", "rtmp"} << "http://A"
            << "http://A/live/U/P/42.ts";
        QTest::newRow("live, HLS in capitals")
            << live << "42" << QVariant() << QStringList{"ts", "HLS"} << "http://A"
            << "http://A/live/U/P/42.m3u8";
        QTest::newRow("live, M3u8") << live << "42" << QVariant() << QStringList{"M3u8"} << "http://A"
                                    << "http://A/live/U/P/42.m3u8";
        // Films and episodes take their ending from the container extension; the m3u8 in the
        // formats has no effect here.
        QTest::newRow("film") << vod << "7" << QVariant("mkv") << QStringList{"m3u8"} << "http://A"
                              << "http://A/movie/U/P/7.mkv";
        QTest::newRow("episode") << series << "1207853" << QVariant("mp4") << QStringList{} << "http://A"
                                 << "http://A/series/U/P/1207853.mp4";
        // The base is joined without tidying, so a trailing slash in it leads to a double slash in
        // the address.
        QTest::newRow("base kept as it is")
            << vod << "7" << QVariant("mp4") << QStringList{} << "http://A:8080/"
            << "http://A:8080//movie/U/P/7.mp4";
    }
    void streamAddresses() {
        QFETCH(int, type);
        QFETCH(QString, id);
        QFETCH(QVariant, extension);
        QFETCH(QStringList, formats);
        QFETCH(QString, base);
        QFETCH(QString, expected);
        // Both values have to be set before the item is built, because the address is worked out
        // in the constructor. They stay set after this test, so later tests that depend on them
        // set their own.
        AppState::instance().setCurrentPlaylist(xtreamPlaylist(base));
        AppState::instance().setCurrentAllowedOutputFormats(formats);
        ContentItem::Extras extras;
        // Live rows have no extension; leaving the field unset keeps that apart from an extension
        // that is an empty text.
        if (extension.isValid())
            extras.containerExtension = extension.toString();
        const ContentItem item(id, "Name", "", ContentType(type), extras);
        QCOMPARE(item.url(), expected);
        // The same address from a passed context.
        const ContentItem passed(id, "Name", "", ContentType(type), extras, xtreamPlaylist(base), formats);
        QCOMPARE(passed.url(), expected);
    }

    void addressIsFixedAtConstruction() {
        AppState::instance().setCurrentPlaylist(xtreamPlaylist());
        AppState::instance().setCurrentAllowedOutputFormats({});
        const ContentItem item("42", "Channel", "", ContentType::liveStream,
                               {.liveStream = LiveStream{.streamId = "42"}});
        // The item was built with no formats and keeps .ts. buildMediaUrl reads the state afresh
        // and gives .m3u8 for the same item, so the two may differ once the state has changed.
        AppState::instance().setCurrentAllowedOutputFormats({"hls"});
        QCOMPARE(item.url(), "http://A/live/U/P/42.ts");
        QCOMPARE(buildMediaUrl(item), "http://A/live/U/P/42.m3u8");
    }

    void m3uItemsPlayTheirOwnAddress() {
        // With an m3u playlist the address is not put together from base, user and password. The
        // entry's own url is used, and without an entry the item's id serves as the address.
        AppState::instance().setCurrentPlaylist(Playlist{
            "m", "List", PlaylistType::m3u, QString("/tmp/x.m3u"), {}, {}, QDateTime::currentDateTime()});
        M3uItem entry;
        entry.id = "entry-uuid";
        entry.url = "http://stream/1.ts";
        const ContentItem withEntry("entry-uuid", "One", "", ContentType::liveStream, {.m3uItem = entry});
        QCOMPARE(withEntry.url(), "http://stream/1.ts");
        // The type series does not lead to a /series/ path here, and the season given in the
        // extras can be read back unchanged.
        const ContentItem withoutEntry("http://stream/2.ts", "Two", "", ContentType::series, {.season = 2});
        QCOMPARE(withoutEntry.url(), "http://stream/2.ts");
        QCOMPARE(withoutEntry.season(), std::optional<int>(2));
    }

    void contentItemPreconditions() {
        // The film's id equals the item's id, so a mismatch cannot be the reason for the refusal.
        // Playlist and formats are passed in, which keeps the state left by the test before out of
        // it.
        VodStream film;
        film.streamId = "7";
        // A film together with an M3uItem under an xtream playlist makes the constructor throw, so
        // no half-valid item comes into being.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ContentItem("7", "F", "", ContentType::vod,
                                                                    {.vodStream = film, .m3uItem = M3uItem{}},
                                                                    xtreamPlaylist(), {}));
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the moc output has to be included in this same
// file, after the class definition; without it the slots would not link.
ORVINA_TEST_MAIN(QCoreApplication, TestRecords)
#include "tst_records.moc"
