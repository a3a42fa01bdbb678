/*
 * Compares the catalogue's search with a plain LIKE query on the same file, for fixed texts,
 * random texts and after changes to the stored names. search() goes through AppDatabase, while
 * like() uses a separate connection straight to the table and serves as the reference. All tests
 * share the one database filled in initTestCase, and the last one empties its main playlist.
 */
#include "store/appdatabase.h"
#include "store/sqlite.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {
VodStream film(int id, const QString &name, const QString &playlist = "p") {
    VodStream f;
    f.streamId = QString::number(id);
    f.name = name;
    f.categoryId = "1";
    f.containerExtension = "mkv";
    f.playlistId = playlist;
    return f;
}

// Keeps the order of the films, so comparing two lists checks the sorting as well as the matches.
QStringList ids(const QList<VodStream> &films) {
    QStringList out;
    for (const VodStream &f : films)
        out << f.streamId;
    return out;
}
} // namespace

// The catalogue search answers from names kept in memory: it must give what LIKE gives, and follow
// every change of the stored names, made here or by another connection.
class TestNameSearch : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<AppDatabase> m_db;
    // Reads the table directly and so never sees the names that AppDatabase keeps in memory.
    SqliteConnection m_oracle;

    // The plain statement, ties in row order as the (playlist_id, name) index reads them.
    QStringList like(const QString &text, const QString &playlist = "p") {
        // The text goes into the pattern unescaped, so a typed % or _ acts as a wildcard and the
        // search has to treat it alike: "n%t" finds "Night". The limit and the tie order must
        // match the search too, or equal matches would compare as different lists.
        SqliteStatement stmt = m_oracle.prepare("SELECT stream_id FROM vod_streams WHERE playlist_id = ? AND "
                                                "name LIKE ? ORDER BY name, rowid LIMIT 20");
        stmt.bind(1, playlist).bind(2, "%" + text + "%");
        QStringList out;
        while (stmt.step())
            out << stmt.text(0);
        return out;
    }
    QStringList search(const QString &text, const QString &playlist = "p") {
        return ids(m_db->catalogue().searchMovie(playlist, text).result());
    }

private slots:
    void initTestCase() {
        m_path = m_dir.filePath("search.sqlite");
        m_db = std::make_unique<AppDatabase>(m_path);
        // Mixed case, letters outside ASCII (which LIKE does not fold), repeated names for ties, and a
        // second playlist that must never answer.
        const QStringList parts = {"Night", "night", "NIGHT", "Çocuk",    "çocuk", "Дом", "дом", "İstanbul",
                                   "a",     "B",     "ab",    "Zanzibar", "x_y",   "50%", "  ",  "é"};
        // A fixed seed gives the same names on every run, so a failure can be repeated.
        QRandomGenerator rng(7);
        QList<VodStream> films;
        for (int i = 0; i < 3000; ++i) {
            QStringList name;
            // The upper bound is exclusive, so a name has one to three parts.
            for (int w = int(rng.bounded(1, 4)); w > 0; --w)
                name << parts.at(int(rng.bounded(qsizetype(parts.size()))));
            // Every third name is joined without spaces, which puts matches across part borders,
            // and every tenth film goes to the other playlist.
            films << film(i, name.join(i % 3 ? " " : ""), i % 10 == 0 ? "other" : "p");
        }
        // An empty name, and two more equal names whose order rests on the row alone.
        films << film(5000, "") << film(5001, "Night") << film(5002, "Night");
        m_db->catalogue().insertVodStreams(films).waitForFinished();
        m_oracle.open(m_path);
    }

    void sameRowsAsLike_data() {
        QTest::addColumn<QString>("text");
        for (const char *text :
             {"",    "a",   "A",        "ni",  "NIGHT", "night night", "ç",        "Ç", "çocuk",
              "дом", "Дом", "istanbul", "İst", "é",     "É",           "zanzibar", " ", "  ",
              "x_y", "_",   "%",        "50%", "n%t",   "qqxz",        "ab B"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void sameRowsAsLike() {
        QFETCH(QString, text);
        QCOMPARE(search(text), like(text));
    }

    void randomTextsMatchLike() {
        QRandomGenerator rng(11);
        // A small set of letters taken mostly from the stored names, in both cases, so that many
        // of the short random texts do find something.
        const QString letters = QString::fromUtf8("aAnNiIgGhHtTçÇдДoO zZé");
        for (int i = 0; i < 300; ++i) {
            QString text;
            for (int n = int(rng.bounded(1, 5)); n > 0; --n)
                text += letters.at(int(rng.bounded(qsizetype(letters.size()))));
            QCOMPARE(search(text), like(text));
        }
    }

    void followsEveryChange() {
        // Searching before the insert means the new film must appear in names that have already
        // been searched.
        QVERIFY(search("Quokka").isEmpty());
        m_db->catalogue().insertVodStreams({film(9000, "The Quokka Story")}).waitForFinished();
        QCOMPARE(search("quokka"), QStringList{"9000"});

        // Another connection writes: the names are read again.
        {
            AppDatabase other(m_path);
            other.catalogue().insertVodStreams({film(9001, "Quokka Returns")}).waitForFinished();
        }
        // Sorted by name, "Quokka Returns" comes before "The Quokka Story" although it was added
        // later.
        QCOMPARE(search("quokka"), (QStringList{"9001", "9000"}));
        QCOMPARE(search("quokka"), like("quokka"));

        // Removes the films the earlier tests search for, so this test has to stay last; Qt Test
        // runs the slots in the order they are declared.
        m_db->catalogue().deleteVodStreamsByPlaylistId("p").waitForFinished();
        QVERIFY(search("quokka").isEmpty());
        QVERIFY(search("").isEmpty());
        QCOMPARE(search("", "other"), like("", "other")); // the other playlist's names are untouched
        QVERIFY(!search("", "other").isEmpty());
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestNameSearch)
#include "tst_namesearch.moc"
