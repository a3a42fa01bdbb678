#include "library/watchprogress.h"
#include "support/testmain.h"

#include <QCoreApplication>

using namespace std::chrono_literals;

// The continue rule's own corners, beside the series page's table over a real store: saves and
// marks of the same second, a mark older than a new start, and the viewing order of seasons.
namespace {
const QDateTime Base = QDateTime::fromSecsSinceEpoch(1'700'000'000);

// "id@s" is a history entry saved s seconds after Base; "id!s" a mark set then.
void read(const QStringList &events, QHash<QString, WatchHistory> &histories,
          QHash<QString, WatchedMark> &marks) {
    for (const QString &event : events) {
        const bool mark = event.contains('!');
        const QStringList parts = event.split(mark ? '!' : '@');
        const QDateTime at = Base.addSecs(parts.at(1).toLongLong());
        if (mark)
            marks.insert(parts.at(0), WatchedMark{"p", parts.at(0), ContentType::series, std::nullopt, at});
        else
            histories.insert(parts.at(0), WatchHistory{"p", ContentType::series, parts.at(0), std::nullopt,
                                                       1'000ms, 30'000ms, at, std::nullopt, parts.at(0)});
    }
}
} // namespace

class TestWatchProgress : public QObject {
    Q_OBJECT

private slots:
    void continueIndex_data() {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("offered");
        // Episodes a, b, c, d in viewing order.
        QTest::newRow("nothing") << QStringList{} << -1;
        QTest::newRow("finished, saved and marked together") << QStringList{"b@5", "b!5"} << 2;
        QTest::newRow("the next one started in the same second") << QStringList{"b@5", "b!5", "c@5"} << 2;
        QTest::newRow("started again after its mark") << QStringList{"b!5", "b@6"} << 1;
        QTest::newRow("marked by hand after the last save") << QStringList{"a@5", "b!6"} << 2;
        QTest::newRow("a mark older than another start") << QStringList{"c!5", "a@6"} << 0;
        QTest::newRow("last one marked, wraps to the first unmarked") << QStringList{"a!1", "d!5"} << 1;
        QTest::newRow("all marked") << QStringList{"a!1", "b!2", "c!3", "d!4"} << -1;
        QTest::newRow("all marked, one started again") << QStringList{"a!1", "b!2", "c!3", "d!4", "b@9"} << 1;
    }
    void continueIndex() {
        QFETCH(QStringList, events);
        QFETCH(int, offered);
        QHash<QString, WatchHistory> histories;
        QHash<QString, WatchedMark> marks;
        read(events, histories, marks);
        QCOMPARE(WatchProgress::continueIndex({"a", "b", "c", "d"}, histories, marks), offered);
    }

    void viewingOrder() {
        // Stored as the provider listed them: season 2, specials, season 1 backwards.
        const QList<WatchProgress::EpisodePlace> episodes{{2, 1}, {0, 1}, {1, 2}, {1, 1}, {2, 1}};
        QCOMPARE(WatchProgress::viewingOrder(episodes), (QList<qsizetype>{3, 2, 0, 4, 1}));
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestWatchProgress)
#include "tst_watchprogress.moc"
