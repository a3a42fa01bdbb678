/*
 * Runs in two roles from one executable. Started with --write it is a writer that replaces one
 * playlist's list in a database file; otherwise it is the test, which starts copies of itself as
 * writers, kills them and reads the file back. The two processes share only the file and the
 * child's standard output: "writing" starts the parent's delay and "done N" carries the write
 * time. A first, undisturbed write gives the time span over which the later kills are spread. The
 * test tracks which generation the file holds, because each round may leave either that one or the
 * next.
 */
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

// A writer process killed with SIGKILL at any moment of a large replacement must leave a sound file
// holding either the whole old list or the whole new one.
namespace {
const QString P = QStringLiteral("playlist_1");
// Rows take their category as i % kCategories, so the ids "0" to "11" made by categories() cover
// every row.
constexpr int kCategories = 12;

// Every stored name starts with its generation, so a mix of two writes shows as two prefixes.
QString rowName(int generation, int i) {
    // The slash closes the prefix that inspect() cuts out: row 5 of generation 1 is "g1/5" and
    // groups as "g1/", which cannot be taken for "g10/".
    return QStringLiteral("g%1/%2").arg(generation).arg(i);
}

QList<Category> categories(int generation, CategoryType type) {
    QList<Category> out;
    for (int i = 0; i < kCategories; ++i)
        out << Category{QString::number(i), rowName(generation, i), 0, P, type, {}, {}};
    return out;
}

// The whole list is built before "writing" is printed, so the parent's delay is not spent on
// building rows. The caller has to wait on the returned future.
QFuture<void> writeLive(AppDatabase &db, int generation, int count) {
    QList<LiveStream> streams;
    streams.reserve(count);
    for (int i = 0; i < count; ++i)
        streams << LiveStream{QString::number(i),
                              rowName(generation, i),
                              QStringLiteral("http://i/%1.png").arg(i),
                              QString::number(i % kCategories),
                              QStringLiteral("epg.%1").arg(i),
                              P};
    std::puts("writing");
    // Output to a pipe is buffered, so without the flush the word would stay in the child and the
    // parent would not learn that the write is starting.
    std::fflush(stdout);
    return db.catalogue().replaceLiveStreams(P, streams);
}

QFuture<void> writeM3u(AppDatabase &db, int generation, int count) {
    QList<M3uItem> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        M3uItem m;
        // The id carries the generation, so two generations share no ids here, while writeLive
        // uses the same ids "0", "1" and so on each time. The two kinds thus cover replacement
        // with new keys and with repeated ones.
        m.id = QStringLiteral("%1-%2").arg(generation).arg(i);
        m.playlistId = P;
        m.url = QStringLiteral("http://media.example/%1/%2.ts").arg(generation).arg(i);
        m.name = rowName(generation, i);
        m.groupTitle = QStringLiteral("Group %1").arg(i % kCategories);
        m.categoryId = QString::number(i % kCategories);
        items << m;
    }
    std::puts("writing");
    std::fflush(stdout);
    // Items and categories go in with one call and one generation, which is why the test may
    // demand the same prefix in both tables.
    return db.m3u().replaceM3uCatalogue(P, items, categories(generation, CategoryType::live), {}, {});
}

// The child: writes one generation of one kind and says how long the write took.
int writeChild(const QStringList &args) {
    const QString kind = args.at(0);
    AppDatabase db(args.at(1));
    const int generation = args.at(2).toInt();
    const int count = args.at(3).toInt();
    db.run([](SqliteConnection &) {}).waitForFinished(); // opened before the clock starts
    QElapsedTimer clock;
    clock.start();
    QFuture<void> write =
        kind == QLatin1String("m3u") ? writeM3u(db, generation, count) : writeLive(db, generation, count);
    write.waitForFinished();
    // Not flushed by hand: a normal return from main does that. A child killed before then may
    // have committed its write and still report nothing, so the parent judges by the file and not
    // by this line.
    std::printf("done %lld\n", clock.elapsed());
    return 0;
}

struct Stored {
    QString integrity;
    QMap<QString, int> generations; // prefix -> rows, per table
    QMap<QString, int> categoryGenerations;
};

// Called once the writer is gone. Opening the file here also lets SQLite recover from whatever
// journal or log the killed process left behind.
Stored inspect(const QString &path, const QString &table) {
    AppDatabase db(path);
    return db
        .run([table](SqliteConnection &c) {
            Stored s;
            // The check gives the single row "ok" for a sound file and otherwise rows describing
            // problems; joined together, they can no longer equal "ok".
            SqliteStatement check = c.prepare(QStringLiteral("PRAGMA integrity_check"));
            while (check.step())
                s.integrity += check.text(0);
            // For "g3/17" instr gives 3 and substr keeps "g3/". A name without a slash gives an
            // empty prefix and so shows up as one more group. Table and column names cannot be
            // bound, so they are put into the text.
            const QString byPrefix = QStringLiteral("SELECT substr(%1, 1, instr(%1, '/')), COUNT(*) FROM %2 "
                                                    "WHERE playlist_id = ? GROUP BY 1");
            SqliteStatement rows = c.prepare(byPrefix.arg(QStringLiteral("name"), table));
            rows.bind(1, P);
            while (rows.step())
                s.generations[rows.text(0)] = int(rows.int64(1));
            // The live writer passes no categories, so the test looks at this map only for the m3u
            // kind.
            SqliteStatement cats =
                c.prepare(byPrefix.arg(QStringLiteral("category_name"), QStringLiteral("categories")));
            cats.bind(1, P);
            while (cats.step())
                s.categoryGenerations[cats.text(0)] = int(cats.int64(1));
            return s;
        })
        .result();
}
} // namespace

class TestCrashSafety : public QObject {
    Q_OBJECT

    static QString writerProgram() { return QCoreApplication::applicationFilePath(); }

    // Runs one writer; kills it delayMs after it starts writing unless delayMs < 0. Returns the write
    // time the child reported, or -1 when it was killed first.
    static qint64 runWriter(const QString &kind, const QString &path, int generation, int count,
                            int delayMs) {
        QProcess child;
        child.start(writerProgram(),
                    {"--write", kind, path, QString::number(generation), QString::number(count)});
        // Returns -2 when the child did not start or stayed silent for a minute. Both callers
        // reject that value, unlike -1, which is the expected result of a kill.
        if (!child.waitForStarted() || !child.waitForReadyRead(60000))
            return -2;
        if (delayMs >= 0) {
            QThread::msleep(ulong(delayMs));
            // On Unix this is SIGKILL, which the child cannot catch, so it gets no chance to roll
            // back or close the file.
            child.kill();
        }
        child.waitForFinished(120000);
        const QByteArray out = child.readAll();
        const qsizetype done = out.indexOf("done ");
        if (child.exitStatus() != QProcess::NormalExit || done < 0)
            return -1;
        // From "writing\ndone 812\n" the five characters of "done " are skipped and 812 is
        // returned.
        return out.mid(done + 5).trimmed().toLongLong();
    }

private slots:
    void killedWriterLeavesOldOrNew_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("count");
        QTest::newRow("xtream catalogue, 100000 channels") << "live"
                                                           << "live_streams" << 100000;
        QTest::newRow("m3u playlist, 150000 entries") << "m3u"
                                                      << "m3u_items" << 150000;
    }
    void killedWriterLeavesOldOrNew() {
        QFETCH(QString, kind);
        QFETCH(QString, table);
        QFETCH(int, count);
        QTemporaryDir dir;
        const QString path = dir.filePath("catalogue.sqlite");
        const bool hasCategories = kind == QLatin1String("m3u");

        // The old list, written whole; its write time tells where the kills must fall.
        const qint64 writeMs = runWriter(kind, path, 0, count, -1);
        QVERIFY2(writeMs >= 0, "the first write did not finish");
        // The generation the file is known to hold, 0 after the first write.
        int stored = 0;

        constexpr int kKills = 20;
        int keptOld = 0, tookNew = 0;
        auto *random = QRandomGenerator::global();
        for (int kill = 0; kill < kKills; ++kill) {
            // One kill in each twentieth of the first write, at a random point inside; later writes
            // replace a full list and take longer, so a few kills may still come after the commit.
            const double slice = double(writeMs) / kKills;
            // With a first write of 1000 ms a slice is 50 ms, so kill number 3 falls from 150 ms
            // up to, but not including, 200 ms.
            const int delay = int(slice * kill + random->bounded(slice));
            // Counts from the stored generation and not from the kill number, so a generation
            // whose write was lost is simply tried again.
            const int next = stored + 1;
            QVERIFY(runWriter(kind, path, next, count, delay) >= -1);

            const Stored s = inspect(path, table);
            QCOMPARE(s.integrity, QString("ok"));
            // No prefix would mean the old list was removed without the new one arriving; two
            // would mean a mix of both.
            QVERIFY2(s.generations.size() == 1, qPrintable(QString("kill %1 at %2 ms left %3 generations")
                                                               .arg(kill)
                                                               .arg(delay)
                                                               .arg(s.generations.size())));
            const QString prefix = s.generations.firstKey();
            // A single prefix is not enough: a list cut short also has one, so the row count must
            // be the full one.
            QCOMPARE(s.generations.first(), count);
            QVERIFY2(prefix == QString("g%1/").arg(stored) || prefix == QString("g%1/").arg(next),
                     qPrintable(prefix));
            if (hasCategories) {
                QCOMPARE(s.categoryGenerations.size(), 1);
                QCOMPARE(s.categoryGenerations.firstKey(), prefix);
                QCOMPARE(s.categoryGenerations.first(), kCategories);
            }
            if (prefix == QString("g%1/").arg(next)) {
                // Moves on only when the new list was found, so the next round compares against
                // what the file really holds.
                stored = next;
                ++tookNew;
            } else {
                // At least five of the twenty kills must end here, or the test fails.
                ++keptOld;
            }
        }
        qInfo("%s: write %lld ms, %d kills, %d kept the old list, %d found the new one committed",
              qPrintable(kind), writeMs, kKills, keptOld, tookNew);
        // Kills that all came after the commit would prove little.
        QVERIFY2(keptOld >= kKills / 4,
                 qPrintable(QString("only %1 kills interrupted the write").arg(keptOld)));
    }
};

int main(int argc, char *argv[]) {
    // Decided before any test setup, since --write is meant for the child and not for Qt Test.
    // mid(2) drops the program name and the flag, leaving kind, path, generation and count in the
    // order writeChild reads them.
    if (argc > 1 && qstrcmp(argv[1], "--write") == 0) {
        QCoreApplication app(argc, argv);
        return writeChild(app.arguments().mid(2));
    }
    testsupport::isolateUserFolders();
    QCoreApplication app(argc, argv);
    testsupport::configureApplication();
    TestCrashSafety tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_crashsafety.moc"
