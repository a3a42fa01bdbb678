#include "player/videoplayer.h"
#include "support/providerprocess.h"
#include "support/testmain.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QUrl>

// libmpv without a picture against the demo provider's media: every kind of stream opens.
class TestVideoPlayer : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::ProviderProcess> m_provider;

private slots:
    void initTestCase() {
        m_provider = std::make_unique<testsupport::ProviderProcess>(
            QStringList{"--generate", "50", "--media", testsupport::ProviderProcess::mediaDir()});
        QVERIFY2(m_provider->isRunning(), qPrintable(m_provider->errorString()));
    }

    void opensEveryKindOfStream_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("MPEG-TS live") << "/live/demo/demo/3.ts";
        QTest::newRow("HLS live") << "/live/demo/demo/3.m3u8";
        QTest::newRow("MKV film") << "/movie/demo/demo/40.mkv";
    }
    void opensEveryKindOfStream() {
        QFETCH(QString, path);
        VideoPlayer player(VideoPlayer::Output::none);
        QStringList errors;
        connect(&player, &VideoPlayer::errorMessage, this, [&](const QString &m) { errors << m; });
        QSignalSpy started(&player, &VideoPlayer::firstFrameShown);
        player.openMedia({m_provider->baseUrl() + path, 0});
        QVERIFY2(started.wait(10000), qPrintable(errors.join('\n')));
        QVERIFY(player.lastOpenToFirstFrameMs() >= 0);
    }

    // A list starts at its given entry and that entry at its given position, every time.
    void listStartsAtItsEntryAndPosition() {
        const QString media = testsupport::ProviderProcess::mediaDir();
        for (int round = 0; round < 5; ++round) {
            VideoPlayer player(VideoPlayer::Output::none);
            QList<int> started;
            connect(&player, &VideoPlayer::playlistChanged, this, [&] { started << player.playlistIndex(); });
            QSignalSpy restarted(&player, &VideoPlayer::playbackRestarted);
            player.open({{QUrl::fromLocalFile(media + "/film-1.mkv").toString(), 0},
                         {QUrl::fromLocalFile(media + "/film-2.mkv").toString(), 12000}},
                        1);
            QVERIFY(restarted.wait(10000));
            QCOMPARE(player.playlistIndex(), 1);
            QVERIFY2(player.positionSeconds() >= 11.5 && player.positionSeconds() < 13,
                     qPrintable(QString::number(player.positionSeconds())));
            QVERIFY(!started.contains(0)); // never announced an entry that does not play
        }
    }

    // A video player made ahead goes to one opening, with its owner; the next one is made only once a
    // player has gone, never for an output without picture, and none is left when it is switched off.
    void aSpareIsMadeAheadAndHandedOnce() {
        const auto spares = [] {
            return QCoreApplication::instance()->findChildren<VideoPlayer *>(Qt::FindDirectChildrenOnly);
        };
        VideoPlayer::keepSpare(true);
        const auto off = qScopeGuard([] { VideoPlayer::keepSpare(false); });
        QTRY_COMPARE(spares().size(), 1);
        VideoPlayer *const spare = spares().first();

        QObject owner;
        VideoPlayer *first = VideoPlayer::make(VideoPlayer::Output::video, &owner);
        QCOMPARE(first, spare);
        QCOMPARE(first->parent(), &owner);
        QVERIFY(spares().isEmpty());
        VideoPlayer *second = VideoPlayer::make(VideoPlayer::Output::video, &owner);
        QVERIFY(second != first);
        QTest::qWait(800);
        QVERIFY2(spares().isEmpty(), "a spare was made while both players were in use");

        delete first;
        QTRY_COMPARE(spares().size(), 1);
        VideoPlayer *silent = VideoPlayer::make(VideoPlayer::Output::none, &owner);
        QVERIFY(silent != spares().first());
        QCOMPARE(spares().size(), 1);

        VideoPlayer::keepSpare(false);
        QVERIFY(spares().isEmpty());
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestVideoPlayer)
#include "tst_videoplayer.moc"
