#include "support/catalogue.h"
#include "support/cannedserver.h"
#include "m3u/m3uparser.h"
#include "m3u/seriesparser.h"
#include "m3u/uuidgenerator.h"
#include "support/testmain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>

namespace {

QString none() {
    return QStringLiteral("-");
}

// One line per entry: every field but the identifier, "-" for an absent one; the catch-up fields
// only when the entry has any, after the word "catchup".
QString describe(const M3uItem &item) {
    auto o = [](const std::optional<QString> &v) {
        return v ? QLatin1Char('[') + *v + QLatin1Char(']') : none();
    };
    static const char *kinds[] = {"live", "vod", "series"};
    QStringList fields{item.url,          QString::fromLatin1(kinds[int(item.contentType)]),
                       o(item.name),      o(item.tvgId),
                       o(item.tvgName),   o(item.tvgLogo),
                       o(item.tvgUrl),    o(item.tvgRec),
                       o(item.tvgShift),  o(item.groupTitle),
                       o(item.groupName), o(item.userAgent),
                       o(item.referrer),  o(item.categoryId)};
    if (item.catchup || item.catchupSource || item.catchupDays)
        fields << QStringLiteral("catchup") << o(item.catchup) << o(item.catchupSource)
               << o(item.catchupDays);
    return fields.join(QLatin1Char(' '));
}

QStringList describeAll(const QList<M3uItem> &items) {
    QStringList out;
    for (const M3uItem &item : items)
        out << describe(item);
    return out;
}

// The format read literally with regular expressions, as the reference the scanner must agree with.
QString referenceTrim(QString s) {
    for (bool changed = true; changed;) {
        const QString t = s.trimmed();
        changed = t != s;
        s = t;
        while (s.startsWith(QChar(0xFEFF)) || s.endsWith(QChar(0xFEFF))) {
            s = s.startsWith(QChar(0xFEFF)) ? s.mid(1) : s.chopped(1);
            changed = true;
        }
    }
    return s;
}

// The comma that ends the attribute part, or -1: the first one that only unquoted text and whole
// quoted values precede; failing that, with an odd number of quotes (one left open), the first one.
qsizetype referenceAttributeEnd(const QString &line) {
    static const QRegularExpression outsideQuotes(QStringLiteral("^(?:[^\",]++|\"[^\"]*+\")*+,"));
    const QRegularExpressionMatch m = outsideQuotes.match(line);
    if (m.hasMatch())
        return m.capturedEnd() - 1;
    return line.count(QLatin1Char('"')) % 2 == 1 ? line.indexOf(QLatin1Char(',')) : -1;
}

QList<M3uItem> referenceParse(const QString &playlistId, const QString &text) {
    static const QStringList names{
        QStringLiteral("tvg-id"),       QStringLiteral("tvg-name"),       QStringLiteral("tvg-logo"),
        QStringLiteral("tvg-url"),      QStringLiteral("tvg-rec"),        QStringLiteral("tvg-shift"),
        QStringLiteral("group-title"),  QStringLiteral("user-agent"),     QStringLiteral("catchup"),
        QStringLiteral("catchup-type"), QStringLiteral("catchup-source"), QStringLiteral("catchup-days"),
        QStringLiteral("timeshift")};
    static const QList<QRegularExpression> patterns = [] {
        QList<QRegularExpression> list;
        for (const QString &n : names)
            list << QRegularExpression(n + QStringLiteral("=\"(.*?)\""));
        return list;
    }();
    auto readAttributes = [](const QString &part) {
        QHash<QString, QString> found;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QRegularExpressionMatch m = patterns[i].match(part);
            if (m.hasMatch())
                found.insert(names[i], m.captured(1));
        }
        return found;
    };
    // A catch-up field: the standard name, else its synonym, else what the last header line gave.
    struct CatchupField {
        QString name;
        QString synonym;
        std::optional<QString> M3uItem::*field;
    };
    static const QList<CatchupField> catchupFields{
        {QStringLiteral("catchup"), QStringLiteral("catchup-type"), &M3uItem::catchup},
        {QStringLiteral("catchup-source"), QString(), &M3uItem::catchupSource},
        {QStringLiteral("catchup-days"), QStringLiteral("timeshift"), &M3uItem::catchupDays}};
    auto catchupOf = [](const QHash<QString, QString> &found,
                        const CatchupField &f) -> std::optional<QString> {
        if (found.contains(f.name))
            return found.value(f.name);
        if (!f.synonym.isEmpty() && found.contains(f.synonym))
            return found.value(f.synonym);
        return std::nullopt;
    };
    QList<M3uItem> items;
    QHash<QString, QString> attributes;
    QHash<QString, QString> header;
    std::optional<QString> name;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = referenceTrim(raw);
        if (line.startsWith(QLatin1String("#EXTINF"))) {
            const qsizetype comma = referenceAttributeEnd(line);
            const QString part = comma >= 0 ? line.left(comma) : line;
            name = comma >= 0 ? std::optional(referenceTrim(line.mid(comma + 1))) : std::nullopt;
            attributes = readAttributes(part); // a group line before it is forgotten
        } else if (line.startsWith(QLatin1String("#EXTM3U"))) {
            header = readAttributes(line);
        } else if (line.startsWith(QLatin1String("#EXTGRP:"))) {
            attributes.insert(QStringLiteral("#group"), referenceTrim(line.mid(8)));
        } else if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) {
            M3uItem item;
            item.playlistId = playlistId;
            item.url = line;
            const QString lower = line.toLower();
            item.contentType = lower.contains(QLatin1String("movie"))    ? ContentType::vod
                               : lower.contains(QLatin1String("series")) ? ContentType::series
                                                                         : ContentType::liveStream;
            item.name = name;
            auto get = [&](const QString &key) {
                return attributes.contains(key) ? std::optional(attributes.value(key)) : std::nullopt;
            };
            item.tvgId = get(names[0]);
            item.tvgName = get(names[1]);
            item.tvgLogo = get(names[2]);
            item.tvgUrl = get(names[3]);
            item.tvgRec = get(names[4]);
            item.tvgShift = get(names[5]);
            item.groupTitle = get(names[6]);
            item.userAgent = get(names[7]);
            item.groupName = get(QStringLiteral("#group"));
            for (const CatchupField &f : catchupFields) {
                const std::optional<QString> own = catchupOf(attributes, f);
                item.*f.field = own ? own : catchupOf(header, f);
            }
            items << item;
            attributes.clear();
            name.reset();
        }
    }
    return items;
}

qsizetype countAddressLines(const QString &text) {
    qsizetype n = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        n += !t.isEmpty() && !t.startsWith(QLatin1Char('#'));
    }
    return n;
}

QString readUtf8(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString dataDir() {
    return QStringLiteral(ORVINA_SHARED_DATA_DIR "/m3u");
}

template <typename T> QString failureOf(QFuture<T> future) {
    QDeadlineTimer deadline(20000);
    while (!future.isFinished() && !deadline.hasExpired())
        QTest::qWait(5); // the loopback server lives on this thread
    if (!future.isFinished())
        return QStringLiteral("<still running>");
    try {
        future.waitForFinished();
        future.result();
    } catch (const M3uParseError &e) {
        return e.message();
    }
    return {};
}

} // namespace

class TestM3uParser : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // The controllers' texts as the Turkish interface shows them.
    void initTestCase() { testsupport::installCatalogue(QStringLiteral("tr")); }

    void entries_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        auto row = [](const char *name, const char *text, QStringList expected) {
            QTest::newRow(name) << QString::fromUtf8(text) << expected;
        };
        // Fields: url kind name tvg-id tvg-name tvg-logo tvg-url tvg-rec tvg-shift group-title group-name
        // user-agent referrer category.
        row("crlf line ends", "#EXTM3U\r\n#EXTINF:-1 tvg-id=\"a.b\",News One\r\nhttp://h/1\r\n",
            {"http://h/1 live [News One] [a.b] - - - - - - - - - -"});
        row("group line after info line", "#EXTINF:-1,A\n#EXTGRP: Sport \nhttp://h/1",
            {"http://h/1 live [A] - - - - - - - [Sport] - - -"});
        row("group line before info line", "#EXTGRP:Sport\n#EXTINF:-1,A\nhttp://h/1",
            {"http://h/1 live [A] - - - - - - - - - - -"});
        row("group line without info line", "#EXTGRP:Sport\nhttp://h/1",
            {"http://h/1 live - - - - - - - - [Sport] - - -"});
        row("group line after address belongs to nobody",
            "#EXTINF:-1,A\nhttp://h/1\n#EXTGRP:X\n#EXTINF:-1,B\nhttp://h/2",
            {"http://h/1 live [A] - - - - - - - - - - -", "http://h/2 live [B] - - - - - - - - - - -"});
        row("lower-case group line is a comment", "#extgrp:Sport\n#EXTGRP\nhttp://h/1",
            {"http://h/1 live - - - - - - - - - - - -"});
        row("no comma: no name, attributes still read",
            "#EXTINF:-1 tvg-id=\"x\" group-title=\"G\"\nhttp://h/1",
            {"http://h/1 live - [x] - - - - - [G] - - - -"});
        row("empty name after the comma", "#EXTINF:-1 ,  \t\nhttp://h/1",
            {"http://h/1 live [] - - - - - - - - - - -"});
        row("single quotes are not attributes", "#EXTINF:-1 tvg-id='x' group-title='G',A\nhttp://h/1",
            {"http://h/1 live [A] - - - - - - - - - - -"});
        row("lower-case info line is a comment", "#extinf:-1 tvg-id=\"x\",A\nhttp://h/1",
            {"http://h/1 live - - - - - - - - - - - -"});
        row("addresses without info lines", "http://h/1\n\n  http://h/2  \n",
            {"http://h/1 live - - - - - - - - - - - -", "http://h/2 live - - - - - - - - - - - -"});
        row("name and attributes go to the next address only",
            "#EXTINF:-1 tvg-id=\"x\",A\nhttp://h/1\nhttp://h/2",
            {"http://h/1 live [A] [x] - - - - - - - - - -", "http://h/2 live - - - - - - - - - - - -"});
        row("two info lines in a row keep the second",
            "#EXTINF:-1 tvg-id=\"x\" tvg-logo=\"l\",A\n#EXTINF:-1 tvg-name=\"n\",B\nhttp://h/1",
            {"http://h/1 live [B] - [n] - - - - - - - - -"});
        row("comma inside a quoted value stays in the value",
            "#EXTINF:-1 tvg-id=\"i\" group-title=\"News, Sport\" tvg-logo=\"l\",Name\nhttp://h/1",
            {"http://h/1 live [Name] [i] - [l] - - - [News, Sport] - - - -"});
        row("user agent with commas",
            "#EXTINF:-1 tvg-id=\"Animax.vn\" user-agent=\"Mozilla/5.0 (KHTML, like Gecko Chrome/76.0.3809.25 "
            "Safari/537.36\",Animax Asia (Vietnamese Subs)\nhttp://h/1",
            {"http://h/1 live [Animax Asia (Vietnamese Subs)] [Animax.vn] - - - - - - - "
             "[Mozilla/5.0 (KHTML, like Gecko Chrome/76.0.3809.25 Safari/537.36] - -"});
        row("several quoted commas, commas in the name",
            "#EXTINF:-1 tvg-name=\"a,b\" x-note=\",,\" tvg-logo=\"l,\", Name, part 2 \nhttp://h/1",
            {"http://h/1 live [Name, part 2] - [a,b] [l,] - - - - - - - -"});
        row("quotes and commas in the name",
            "#EXTINF:-1 tvg-id=\"x\",Say \"hi, there\"\nhttp://h/1",
            {"http://h/1 live [Say \"hi, there\"] [x] - - - - - - - - - -"});
        row("quoted commas only: no name",
            "#EXTINF:-1 tvg-name=\"A, B\" group-title=\"G\"\nhttp://h/1",
            {"http://h/1 live - - [A, B] - - - - [G] - - - -"});
        row("quote left open before the comma: first comma",
            "#EXTINF:-1 tvg-id=\"a\" tvg-name=\"open, Name\nhttp://h/1",
            {"http://h/1 live [Name] [a] - - - - - - - - - -"});
        row("quote left open after a quoted comma: first comma",
            "#EXTINF:-1 tvg-name=\"x,y\" tvg-id=\"open\nhttp://h/1",
            {"http://h/1 live [y\" tvg-id=\"open] - - - - - - - - - - -"});
        row("quote left open in the name keeps the quoted comma",
            "#EXTINF:-1 tvg-name=\"x,y\",Name \"open\nhttp://h/1",
            {"http://h/1 live [Name \"open] - [x,y] - - - - - - - - -"});
        row("byte-order mark before the header", "\xEF\xBB\xBF#EXTM3U\n#EXTINF:-1,A\nhttp://h/1",
            {"http://h/1 live [A] - - - - - - - - - - -"});
        row("byte-order mark before an address", "\xEF\xBB\xBFhttp://h/1",
            {"http://h/1 live - - - - - - - - - - - -"});
        row("player option lines are comments",
            "#EXTINF:-1 tvg-id=\"x\",A\n#EXTVLCOPT:http-user-agent=UA/1\n#EXTVLCOPT:http-referrer=http://r/\n"
            "http://h/1",
            {"http://h/1 live [A] [x] - - - - - - - - - -"});
        row("address with a header suffix stays whole",
            "#EXTINF:-1,A\nhttp://h/1.m3u8|Referer=http://r/&User-Agent=UA",
            {"http://h/1.m3u8|Referer=http://r/&User-Agent=UA live [A] - - - - - - - - - - -"});
        row("all eight attributes",
            "#EXTINF:-1 tvg-id=\"i\" tvg-name=\"n\" tvg-logo=\"l\" tvg-url=\"u\" tvg-rec=\"3\" "
            "tvg-shift=\"-2\" "
            "group-title=\"g\" user-agent=\"ua\",A\nhttp://h/1",
            {"http://h/1 live [A] [i] [n] [l] [u] [3] [-2] [g] - [ua] - -"});
        row("attribute order does not matter", "#EXTINF:-1 user-agent=\"ua\" tvg-id=\"i\",A\nhttp://h/1",
            {"http://h/1 live [A] [i] - - - - - - - [ua] - -"});
        row("values are taken unchanged", "#EXTINF:-1 tvg-name=\" N \" tvg-id=\"\",A\nhttp://h/1",
            {"http://h/1 live [A] [] [ N ] - - - - - - - - -"});
        row("name matches inside a longer name", "#EXTINF:-1 xtvg-id=\"x\" tvg-id=\"y\",A\nhttp://h/1",
            {"http://h/1 live [A] [x] - - - - - - - - - -"});
        row("first occurrence wins", "#EXTINF:-1 tvg-id=\"1\" tvg-id=\"2\",A\nhttp://h/1",
            {"http://h/1 live [A] [1] - - - - - - - - - -"});
        row("unterminated value runs to the next quote", "#EXTINF:-1 tvg-id=\"a tvg-name=\"b\",A\nhttp://h/1",
            {"http://h/1 live [A] [a tvg-name=] [b] - - - - - - - - -"});
        row("unterminated last value is absent", "#EXTINF:-1 tvg-logo=\"x\" tvg-id=\"open,A\nhttp://h/1",
            {"http://h/1 live [A] - - [x] - - - - - - - -"});
        row("case-sensitive names", "#EXTINF:-1 TVG-ID=\"x\" Group-Title=\"g\",A\nhttp://h/1",
            {"http://h/1 live [A] - - - - - - - - - - -"});
        row("space before the quote is no match", "#EXTINF:-1 tvg-id= \"x\" tvg-name =\"y\",A\nhttp://h/1",
            {"http://h/1 live [A] - - - - - - - - - - -"});
        row("any #EXTINF prefix counts", "#EXTINF-1 tvg-id=\"x\",A\nhttp://h/1",
            {"http://h/1 live [A] [x] - - - - - - - - - -"});
        row("surrounding white space is trimmed",
            "  \t#EXTINF:-1,\xC2\xA0 A B \xE2\x80\x83\n \thttp://h/1\t ",
            {"http://h/1 live [A B] - - - - - - - - - - -"});
        row("old Mac line ends are not line ends", "#EXTINF:-1,A\rhttp://h/1\r", {});
        row("movie in any case is a film",
            "http://h/MoViE/1\nhttp://h/movies/series/1\nhttp://h/Series/1\nhttp://h/live",
            {"http://h/MoViE/1 vod - - - - - - - - - - - -",
             "http://h/movies/series/1 vod - - - - - - - - - - - -",
             "http://h/Series/1 series - - - - - - - - - - - -",
             "http://h/live live - - - - - - - - - - - -"});
        row("only comments", "#EXTM3U\n#EXTINF:-1,A\n\n# x\n", {});
        row("empty text", "", {});
        // Catch-up: the entry's own attributes, else the header's; synonyms where the standard name is
        // missing on the same line. Fields after "catchup": mode, source, days.
        row("catch-up attributes of an entry",
            "#EXTINF:-1 catchup=\"shift\" catchup-source=\"?utc={utc}&lutc={lutc}\" catchup-days=\"3\",A\n"
            "http://h/1",
            {"http://h/1 live [A] - - - - - - - - - - - catchup [shift] [?utc={utc}&lutc={lutc}] [3]"});
        row("header defaults, an entry's own attributes win, tvg-shift stays per entry",
            "#EXTM3U url-tvg=\"http://g/e.xml\" catchup=\"append\" catchup-source=\"?s={utc}\" "
            "catchup-days=\"7\" tvg-shift=\"2\"\n#EXTINF:-1,A\nhttp://h/1\n"
            "#EXTINF:-1 catchup=\"flussonic\" catchup-days=\"1\",B\nhttp://h/2\nhttp://h/3",
            {"http://h/1 live [A] - - - - - - - - - - - catchup [append] [?s={utc}] [7]",
             "http://h/2 live [B] - - - - - - - - - - - catchup [flussonic] [?s={utc}] [1]",
             "http://h/3 live - - - - - - - - - - - - catchup [append] [?s={utc}] [7]"});
        row("synonyms", "#EXTINF:-1 catchup-type=\"default\" timeshift=\"5\",A\nhttp://h/1",
            {"http://h/1 live [A] - - - - - - - - - - - catchup [default] - [5]"});
        row("standard names win over their synonyms",
            "#EXTINF:-1 timeshift=\"5\" catchup-days=\"2\" catchup-type=\"xc\" catchup=\"fs\",A\nhttp://h/1",
            {"http://h/1 live [A] - - - - - - - - - - - catchup [fs] - [2]"});
        row("an entry's synonym wins over the header",
            "#EXTM3U catchup=\"shift\" catchup-days=\"7\"\n#EXTINF:-1 timeshift=\"3\",A\nhttp://h/1",
            {"http://h/1 live [A] - - - - - - - - - - - catchup [shift] - [3]"});
        row("synonyms on the header", "#EXTM3U catchup-type=\"xc\" timeshift=\"4\"\nhttp://h/1",
            {"http://h/1 live - - - - - - - - - - - - catchup [xc] - [4]"});
        row("a later header sets the defaults after it",
            "#EXTM3U catchup=\"shift\"\nhttp://h/1\n#EXTM3U catchup-days=\"2\"\nhttp://h/2",
            {"http://h/1 live - - - - - - - - - - - - catchup [shift] - -",
             "http://h/2 live - - - - - - - - - - - - catchup - - [2]"});
        row("header attributes hold commas; a lower-case header is a comment",
            "#EXTM3U x-tvg-url=\"a,b\", catchup-source=\"http://a/{utc},{duration}\"\nhttp://h/1\n"
            "#extm3u catchup=\"shift\"\nhttp://h/2",
            {"http://h/1 live - - - - - - - - - - - - catchup - [http://a/{utc},{duration}] -",
             "http://h/2 live - - - - - - - - - - - - catchup - [http://a/{utc},{duration}] -"});
        row("tvg-shift and timeshift are different things",
            "#EXTINF:-1 tvg-shift=\"-1\",A\nhttp://h/1\n#EXTINF:-1 timeshift=\"1\",B\nhttp://h/2",
            {"http://h/1 live [A] - - - - - [-1] - - - - -",
             "http://h/2 live [B] - - - - - - - - - - - catchup - - [1]"});
        row("non-ASCII names and values", "#EXTINF:-1 tvg-name=\"Çay 📺\",Şehir Ünü\nhttp://h/ğ",
            {"http://h/ğ live [Şehir Ünü] - [Çay 📺] - - - - - - - - -"});
    }

    void entries() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const QList<M3uItem> items = M3uParser::parseM3u(QStringLiteral("p1"), text);
        QCOMPARE(describeAll(items), expected);
        QSet<QString> ids;
        for (const M3uItem &item : items) {
            QCOMPARE(item.playlistId, QStringLiteral("p1"));
            ids.insert(item.id);
        }
        QCOMPARE(ids.size(), items.size());
        // The regular-expression reading of the same text agrees field by field.
        QCOMPARE(describeAll(referenceParse(QStringLiteral("p1"), text)), expected);
    }

    void duplicateAddressesAreSeparateEntries() {
        const QList<M3uItem> items = M3uParser::parseM3u(
            QStringLiteral("p"), QStringLiteral("#EXTINF:-1,A\nhttp://h/1\n#EXTINF:-1,A\nhttp://h/1\n"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(describe(items[0]), describe(items[1]));
        QVERIFY(items[0].id != items[1].id);
    }

    // An entry's texts share one allocation; each must still behave as an independent, terminated text.
    void entryTextsAreIndependent() {
        QList<M3uItem> items = M3uParser::parseM3u(
            QStringLiteral("p"),
            QStringLiteral("#EXTINF:-1 tvg-id=\"i\" group-title=\"g\",Name\nhttp://h/1\n"));
        QCOMPARE(items.size(), 1);
        M3uItem &item = items[0];
        for (const QString *text : {&item.id, &item.url, &*item.name, &*item.tvgId, &*item.groupTitle})
            QCOMPARE(text->utf16()[text->size()], u'\0');
        const QString url = item.url;
        item.url.append(QStringLiteral("/more"));
        item.tvgId->prepend(QLatin1Char('x'));
        item.name->replace(0, 1, QStringLiteral("L"));
        QCOMPARE(item.url, QStringLiteral("http://h/1/more"));
        QCOMPARE(url, QStringLiteral("http://h/1"));
        QCOMPARE(item.tvgId, QStringLiteral("xi"));
        QCOMPARE(item.name, QStringLiteral("Lame"));
        QCOMPARE(item.groupTitle, QStringLiteral("g"));
        QCOMPARE(item.id.size(), 36);
        // The last text standing may grow in place over the space of the others.
        QString survivor = item.groupTitle->chopped(0);
        items.clear();
        survivor.append(QString(200, QLatin1Char('z')));
        QCOMPARE(survivor, QStringLiteral("g") + QString(200, QLatin1Char('z')));
    }

    void identifiersAreVersion4Uuids() {
        static const QRegularExpression form(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> seen;
        QString text;
        for (int i = 0; i < 20000; ++i)
            text += QStringLiteral("http://h/%1\n").arg(i % 7);
        for (const M3uItem &item : M3uParser::parseM3u(QStringLiteral("p"), text)) {
            QVERIFY2(form.match(item.id).hasMatch(), qPrintable(item.id));
            seen.insert(item.id);
        }
        QCOMPARE(seen.size(), 20000);
        const QUuid uuid = QUuid::fromString(UuidGenerator::create());
        QCOMPARE(uuid.version(), QUuid::Random);
        QCOMPARE(uuid.variant(), QUuid::DCE);
        // Every bit outside version and variant varies.
        quint64 orHigh = 0, andHigh = ~0ull;
        for (int i = 0; i < 256; ++i) {
            const QString id = UuidGenerator::create().remove(QLatin1Char('-'));
            const quint64 high = id.left(16).toULongLong(nullptr, 16);
            orHigh |= high;
            andHigh &= high;
        }
        QCOMPARE(orHigh, 0xffffffffffff4fffull);
        QCOMPARE(andHigh, 0x0000000000004000ull);
    }

    // Random texts built from the tokens the scanner treats specially, read both ways.
    void agreesWithRegularExpressionsOnRandomText() {
        const QStringList tokens{QStringLiteral("#EXTINF:-1 "),
                                 QStringLiteral("#EXTGRP:"),
                                 QStringLiteral("\n"),
                                 QStringLiteral("\r\n"),
                                 QStringLiteral(","),
                                 QStringLiteral("\""),
                                 QStringLiteral("="),
                                 QStringLiteral(" "),
                                 QStringLiteral("tvg-id"),
                                 QStringLiteral("tvg-id=\""),
                                 QStringLiteral("group-title=\""),
                                 QStringLiteral("user-agent=\""),
                                 QStringLiteral("tvg-shift=\""),
                                 QStringLiteral("#EXTM3U "),
                                 QStringLiteral("catchup=\""),
                                 QStringLiteral("catchup-type=\""),
                                 QStringLiteral("catchup-days=\""),
                                 QStringLiteral("timeshift=\""),
                                 QStringLiteral("x"),
                                 QStringLiteral("tvg-"),
                                 QStringLiteral("#"),
                                 QStringLiteral("http://h/movie"),
                                 QStringLiteral("SERIES"),
                                 QStringLiteral("\t"),
                                 QString(QChar(0xA0)),
                                 QString(QChar(0xFEFF)),
                                 QStringLiteral("\r"),
                                 QStringLiteral("ü")};
        QRandomGenerator random(20240611);
        for (int round = 0; round < 3000; ++round) {
            QString text;
            const int length = random.bounded(1, 60);
            for (int i = 0; i < length; ++i)
                text += tokens[random.bounded(int(tokens.size()))];
            const QStringList ours = describeAll(M3uParser::parseM3u(QStringLiteral("p"), text));
            const QStringList theirs = describeAll(referenceParse(QStringLiteral("p"), text));
            if (ours != theirs)
                QFAIL(qPrintable(QStringLiteral("text %1: %2 vs %3")
                                     .arg(QString::fromLatin1(text.toUtf8().toPercentEncoding()),
                                          ours.join(QLatin1Char('|')), theirs.join(QLatin1Char('|')))));
        }
    }

    // UTF-8 input is decoded a piece at a time; entries whose lines straddle pieces, very long lines and
    // a malformed byte far from the start must come out as from the whole text.
    void utf8PiecesAgreeWithTheWholeText() {
        QString text = QStringLiteral("\uFEFF#EXTM3U\n");
        QRandomGenerator random(7);
        for (int i = 0; i < 6000; ++i) {
            text += QStringLiteral("#EXTINF:-1 tvg-id=\"ch%1.tr\" group-title=\"Grup %2\",Kanal %1 ü\n")
                        .arg(i)
                        .arg(i % 13);
            if (i % 5 == 0)
                text += QStringLiteral("#EXTGRP:Ğ %1\r\n").arg(i);
            if (i % 7 == 0)
                text += QStringLiteral("#EXTVLCOPT:http-user-agent=UA\n");
            if (i == 3000)
                text += QStringLiteral("#EXTINF:-1 tvg-logo=\"") + QString(100000, QLatin1Char('x')) +
                        QStringLiteral("\",Long\n");
            text += QStringLiteral("  http://h/%1/movie-or-series-%2\n").arg(i).arg(random.bounded(3));
        }
        const QByteArray bytes = text.toUtf8();
        QVERIFY(bytes.size() > 5 * 64 * 1024);
        QString error;
        const std::optional<QList<M3uItem>> pieces = M3uParser::parseUtf8(QStringLiteral("p"), bytes, &error);
        QVERIFY(pieces);
        QCOMPARE(pieces->size(), 6000);
        QCOMPARE(describeAll(*pieces), describeAll(M3uParser::parseM3u(QStringLiteral("p"), text)));
        QCOMPARE(pieces->at(3000).tvgLogo->size(), 100000);
        // The compact entries make the same record on demand, identifier included, every time.
        const std::optional<M3uEntries> entries = M3uParser::parseEntries(QStringLiteral("p"), bytes);
        QVERIFY(entries);
        const QList<M3uItem> records = entries->toList();
        QCOMPARE(entries->size(), 6000);
        QCOMPARE(entries->at(5), records.at(5));
        QCOMPARE(entries->at(5999), records.at(5999));
        QCOMPARE(describeAll(records), describeAll(*pieces));

        QByteArray broken = bytes;
        broken[300000] = char(0xFF);
        QVERIFY(!M3uParser::parseUtf8(QStringLiteral("p"), broken, &error));
        QCOMPARE(error, QStringLiteral("Invalid UTF-8 data at byte 300000"));
        QVERIFY(!M3uParser::parseUtf8(QStringLiteral("p"), bytes + "\xe2\x82", &error));
        QCOMPARE(error, QStringLiteral("Invalid UTF-8 data at byte %1").arg(bytes.size()));
    }

    // Shapes a server can send that no real list shows: NUL bytes inside values, and a million
    // address lines with no #EXTINF at all.
    void nulBytesAgreeWithTheRegularExpressions() {
        const QByteArray bytes(
            "#EXTM3U\n#EXTINF:-1 tvg-id=\"a\0b\" group-title=\"N\0L\",Na\0me\nhttp://h/\0x\n", 68);
        QString error;
        const std::optional<QList<M3uItem>> items = M3uParser::parseUtf8(QStringLiteral("p"), bytes, &error);
        QVERIFY2(items, qPrintable(error));
        QCOMPARE(items->size(), 1);
        QCOMPARE(describeAll(*items),
                 describeAll(referenceParse(QStringLiteral("p"), QString::fromUtf8(bytes))));
    }

    void millionAddressLinesWithoutInfo() {
        QByteArray bytes("#EXTM3U\n");
        for (int i = 0; i < 1000000; ++i)
            bytes += "http://h/" + QByteArray::number(i) + ".ts\n";
        const std::optional<M3uEntries> entries = M3uParser::parseEntries(QStringLiteral("p"), bytes);
        QVERIFY(entries);
        QCOMPARE(entries->size(), 1000000);
        QCOMPARE(entries->at(0).url, QStringLiteral("http://h/0.ts"));
        QCOMPARE(entries->at(999999).url, QStringLiteral("http://h/999999.ts"));
        QCOMPARE(entries->at(999999).name, std::nullopt);
    }

    void realListsHaveOneEntryPerAddressLine() {
        const QString streams = dataDir() + QStringLiteral("/iptv-org/streams");
        if (!QDir(streams).exists())
            QSKIP("shared M3U data is absent");
        int files = 0;
        qsizetype entries = 0;
        QDirIterator it(streams, {QStringLiteral("*.m3u")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString text = readUtf8(path);
            const QList<M3uItem> items = M3uParser::readFile(QStringLiteral("p"), path);
            QVERIFY2(items.size() == countAddressLines(text),
                     qPrintable(path)); // header-only files give none
            entries += items.size();
            QCOMPARE(describeAll(items), describeAll(referenceParse(QStringLiteral("p"), text)));
            ++files;
        }
        QVERIFY(files > 0 && entries > 0);
        const QString all = dataDir() + QStringLiteral("/iptv-org-all.m3u");
        const QString text = readUtf8(all);
        const QList<M3uItem> items = M3uParser::readFile(QStringLiteral("p"), all);
        QCOMPARE(items.size(), countAddressLines(text));
        QCOMPARE(describeAll(items), describeAll(referenceParse(QStringLiteral("p"), text)));
    }

    void malformedUtf8IsRejected_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("latin-1") << QByteArray("#EXTINF:-1,Caf\xe9\nhttp://h/1") << QStringLiteral("byte 14");
        QTest::newRow("overlong") << QByteArray("ab\xc0\xaf") << QStringLiteral("byte 2");
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QStringLiteral("byte 0");
        QTest::newRow("beyond U+10FFFF") << QByteArray("x\xf4\x90\x80\x80") << QStringLiteral("byte 1");
        QTest::newRow("cut at the end") << QByteArray("abc\xe2\x82") << QStringLiteral("byte 3");
        QTest::newRow("lone continuation") << QByteArray("a\x80") << QStringLiteral("byte 1");
    }

    void malformedUtf8IsRejected() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QString message;
        QVERIFY(!M3uParser::decodeUtf8(bytes, &message));
        QCOMPARE(message, QStringLiteral("Invalid UTF-8 data at ") + error);
        QCOMPARE(M3uParser::decodeUtf8("a\xf0\x9f\x93\xba\xc3\xbc", &message), QStringLiteral("a📺ü"));
    }

    void fileFailures() {
        const QString latin1 = m_dir.filePath(QStringLiteral("latin1.m3u"));
        {
            QFile f(latin1);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#EXTM3U\n#EXTINF:-1,Caf\xe9\nhttp://h/1\n");
        }
        QCOMPARE(
            failureOf(M3uParser::parseM3uFile(
                {{QStringLiteral("id"), QStringLiteral("p")}, {QStringLiteral("filePath"), latin1}})),
            QStringLiteral("M3U dosyası okunamadı: Invalid UTF-8 data at byte 22 in file '%1'").arg(latin1));
        const QString missing = m_dir.filePath(QStringLiteral("missing.m3u"));
        QCOMPARE(failureOf(M3uParser::parseFile(QStringLiteral("p"), missing)),
                 QStringLiteral("M3U dosyası okunamadı: Cannot open file '%1': No such file or directory")
                     .arg(missing));
        QCOMPARE(failureOf(M3uParser::parseM3uFile({{QStringLiteral("id"), QStringLiteral("p")}})),
                 QStringLiteral("Missing argument: filePath"));
        const QString empty = m_dir.filePath(QStringLiteral("empty.m3u"));
        QFile(empty).open(QIODevice::WriteOnly);
        QVERIFY(M3uParser::readFile(QStringLiteral("p"), empty).isEmpty()); // no entries is no failure
    }

    // A file that is no playlist is refused with one message; a playlist, even without the header,
    // is read. Entries: the count read, or -1 for a refusal.
    void nonPlaylistsAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("entries");
        QTest::newRow("host name") << QByteArray("myhost\n") << -1;
        QTest::newRow("host name with domain") << QByteArray("box.example.org") << -1;
        QTest::newRow("text mentioning an address")
            << QByteArray("Notes\nthe stream is at http://h/1.ts\n  see above\n") << -1;
        QTest::newRow("absolute path of no media file") << QByteArray("/etc/hostname\n") << -1;
        QTest::newRow("unknown scheme") << QByteArray("ftp://h/list.ts\ngopher://h/1\n") << -1;
        QTest::newRow("web page") << QByteArray("\n <!DOCTYPE html>\n<html><body>Login</body></html>") << -1;
        QTest::newRow("web page with an address line")
            << QByteArray("<html><pre>\nhttp://h/1.ts\n</pre></html>") << -1;
        QTest::newRow("picture") << QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\nhttp://h/1.ts\n") << -1;
        QTest::newRow("NUL byte after a header")
            << QByteArrayLiteral("#EXTM3U\n#EXTINF:-1,A\0\nhttp://h/1.ts\n") << -1;
        QTest::newRow("binary without NUL bytes") << QByteArray("\xff\xd8\xff\xe0JFIF\x01\x02\xfe\n\x7f") << -1;
        QTest::newRow("Latin-1 text without a header") << QByteArray("Caf\xe9 menu\n") << -1;
        QTest::newRow("addresses without a header")
            << QByteArray("#EXTINF:-1,A\nhttp://h/1.ts\n#EXTINF:-1,B\nHTTPS://h/2\n") << 2;
        QTest::newRow("one streaming address among other lines")
            << QByteArray("junk\n\n  udp://@239.0.0.1:1234 \r\n") << 2;
        QTest::newRow("each streaming scheme")
            << QByteArray("rtmp://h/a\nrtsp://h/b\nrtp://h/c\nmms://h/d\nrtmps://h/e") << 5;
        QTest::newRow("absolute media path") << QByteArray("/media/films/a.mkv\n") << 1;
        QTest::newRow("media path with a query") << QByteArray("/srv/live.m3u8?token=1") << 1;
        QTest::newRow("windows media path") << QByteArray("C:\\Videos\\b.MP4\r\n") << 1;
        QTest::newRow("media file address") << QByteArray("file:///srv/a.ts\n") << 1;
        QTest::newRow("header only") << QByteArray("\xEF\xBB\xBF#EXTM3U\n") << 0;
        QTest::newRow("lower-case header") << QByteArray("#extm3u\nsomething\n") << 1;
        QTest::newRow("valid list")
            << QByteArray("#EXTM3U\n#EXTINF:-1 group-title=\"G\",A\nhttp://h/1\n#EXTINF:-1,B\nhttp://h/2\n")
            << 2;
        QTest::newRow("empty file") << QByteArray() << 0;
        QTest::newRow("white space only") << QByteArray(" \n\r\n") << 0;
        QTest::newRow("NUL byte after the first KiB") << "http://h/" + QByteArray(1100, 'x') + '\0' << 1;
    }
    void nonPlaylistsAreRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, entries);
        const QString path = m_dir.filePath(QStringLiteral("input.m3u"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        const QString failure = failureOf(M3uParser::parseFile(QStringLiteral("p"), path));
        if (entries < 0) {
            QCOMPARE(failure, QStringLiteral("M3U dosyası okunamadı: ") + qtTrId("m3u_not_a_playlist"));
        } else {
            QCOMPARE(failure, QString());
            QCOMPARE(M3uParser::readFile(QStringLiteral("p"), path).size(), entries);
        }
    }

    void fileFromFixture() {
        const QList<M3uItem> items =
            M3uParser::parseM3uFile({{QStringLiteral("id"), QStringLiteral("p9")},
                                     {QStringLiteral("filePath"),
                                      QStringLiteral(ORVINA_SOURCE_DIR "/tests/fixtures/m3u/mixed.m3u")}})
                .result();
        QCOMPARE(items.size(), 6);
        QCOMPARE(items[0].playlistId, QStringLiteral("p9"));
        QCOMPARE(items[0].name, QStringLiteral("Haber 24"));
        QCOMPARE(items[0].groupTitle, QStringLiteral("Haber"));
    }

    void urlAnswers() {
        CannedServer ok(CannedServer::answer(
            200, "OK", "#EXTM3U\r\n#EXTINF:-1 group-title=\"G\",Kanal Ü\r\nhttp://h/1\r\n"));
        const QFuture<QList<M3uItem>> future = M3uParser::parseM3uUrl(
            {{QStringLiteral("id"), QStringLiteral("p")}, {QStringLiteral("url"), ok.url()}});
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 20000);
        QCOMPARE(describeAll(future.result()),
                 QStringList{"http://h/1 live [Kanal Ü] - - - - - - [G] - - - -"});

        CannedServer notFound(CannedServer::answer(404, "Not Found", "nope"));
        QCOMPARE(failureOf(M3uParser::parseUrl(QStringLiteral("p"), notFound.url())),
                 QStringLiteral("M3U URL'si okunamadı: HTTP 404: M3U URL'sine erişilemedi"));
        CannedServer created(CannedServer::answer(201, "Created", "http://h/1"));
        QCOMPARE(failureOf(M3uParser::parseUrl(QStringLiteral("p"), created.url())),
                 QStringLiteral("M3U URL'si okunamadı: HTTP 201: M3U URL'sine erişilemedi"));

        CannedServer hostName(CannedServer::answer(200, "OK", "myhost\n"));
        QCOMPARE(failureOf(M3uParser::parseUrl(QStringLiteral("p"), hostName.url())),
                 QStringLiteral("M3U URL'si okunamadı: ") + qtTrId("m3u_not_a_playlist"));

        CannedServer latin1(CannedServer::answer(200, "OK", "#EXTINF:-1,Caf\xe9\nhttp://h/1"));
        QCOMPARE(failureOf(M3uParser::parseUrl(QStringLiteral("p"), latin1.url())),
                 QStringLiteral("M3U URL'si okunamadı: Invalid UTF-8 data at byte 14"));

        quint16 closedPort;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            closedPort = probe.serverPort();
        }
        QCOMPARE(failureOf(M3uParser::parseUrl(
                     QStringLiteral("p"),
                     QStringLiteral("http://127.0.0.1:%1/x.m3u?password=secret").arg(closedPort))),
                 QStringLiteral("M3U URL'si okunamadı: Connection refused"));
        QCOMPARE(failureOf(M3uParser::parseUrl(QStringLiteral("p"), QStringLiteral("not a url"))),
                 QStringLiteral("M3U URL'si okunamadı: Invalid URL"));
        QCOMPARE(failureOf(M3uParser::parseUrl(QStringLiteral("p"), QStringLiteral("file:///etc/passwd"))),
                 QStringLiteral("M3U URL'si okunamadı: Unsupported URL scheme: file"));
        QCOMPARE(failureOf(M3uParser::parseUrl(QStringLiteral("p"), QStringLiteral("ftp://h/list.m3u"))),
                 QStringLiteral("M3U URL'si okunamadı: Unsupported URL scheme: ftp"));
        QCOMPARE(failureOf(M3uParser::parseM3uUrl({{QStringLiteral("url"), ok.url()}})),
                 QStringLiteral("Missing argument: id"));
    }

    void urlLimits() {
        M3uFetchLimits limits;
        limits.connectTimeoutMs = 300;
        limits.inactivityTimeoutMs = 300;
        limits.maxBytes = 1024 * 1024;

        CannedServer silent{QByteArray()};
        QCOMPARE(failureOf(M3uParser::parseUrl(QStringLiteral("p"), silent.url(), limits)),
                 QStringLiteral("M3U URL'si okunamadı: No answer within 0.3 seconds"));

        CannedServer stalls("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhttp://h/1\n");
        stalls.closeAfterReply = false;
        QCOMPARE(failureOf(M3uParser::parseUrl(QStringLiteral("p"), stalls.url(), limits)),
                 QStringLiteral("M3U URL'si okunamadı: No data received for 0.3 seconds"));

        CannedServer declaredHuge("HTTP/1.1 200 OK\r\nContent-Length: 2000000\r\n\r\nhttp://h/1\n");
        declaredHuge.closeAfterReply = false;
        QCOMPARE(failureOf(M3uParser::parseUrl(QStringLiteral("p"), declaredHuge.url(), limits)),
                 QStringLiteral("M3U URL'si okunamadı: The answer is larger than 1 MB"));

        QByteArray body;
        while (body.size() <= limits.maxBytes)
            body += "http://h/1234567890\n";
        CannedServer chunkedHuge("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
        QCOMPARE(failureOf(M3uParser::parseUrl(QStringLiteral("p"), chunkedHuge.url(), limits)),
                 QStringLiteral("M3U URL'si okunamadı: The answer is larger than 1 MB"));
    }

    void seriesNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // title|season|episode, or empty for none
        QTest::newRow("S and E") << "Dark S1 E5"
                                 << "Dark|1|5";
        QTest::newRow("lower case, more words") << "The Office s01 e005 Pilot"
                                                << "The Office|1|5";
        QTest::newRow("Season Episode") << "Lost Season 2 Episode 10"
                                        << "Lost|2|10";
        QTest::newRow("season episode lower case") << "Lost   season 02  episode 3 x"
                                                   << "Lost|2|3";
        QTest::newRow("1x05") << "Lost 1x05"
                              << "";
        QTest::newRow("written together") << "Lost S01E02"
                                          << "";
        QTest::newRow("three-digit season") << "Lost S123 E01"
                                            << "";
        QTest::newRow("four-digit episode") << "Lost S01 E1234"
                                            << "Lost|1|123";
        QTest::newRow("title is the shortest prefix") << "A S01 B S02 E03"
                                                      << "A S01 B|2|3";
        QTest::newRow("trimmed first") << "  Show S03 E04  "
                                       << "Show|3|4";
        QTest::newRow("tab separators") << "Show\tS03\tE04"
                                        << "Show|3|4";
        QTest::newRow("no title") << "S01 E01"
                                  << "";
        QTest::newRow("not at the start") << "Show (S01 E01)"
                                          << "";
        QTest::newRow("no name") << QString() << "";
    }

    void seriesNames() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        M3uItem item;
        item.id = QStringLiteral("i");
        item.url = QStringLiteral("http://h/series/1");
        if (!name.isNull())
            item.name = name;
        const std::optional<M3uTempSeries> parsed = SeriesParser::parse(item);
        if (expected.isEmpty()) {
            QVERIFY(!parsed);
            return;
        }
        QVERIFY(parsed);
        QCOMPARE(QStringLiteral("%1|%2|%3").arg(parsed->name).arg(parsed->season).arg(parsed->episode),
                 expected);
        QCOMPARE(parsed->item, item);
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestM3uParser)
#include "tst_m3uparser.moc"
