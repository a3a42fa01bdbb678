#include "player/videoplayer.h"
#include "support/providerprocess.h"
#include "support/testmain.h"

#include <QSignalSpy>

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
};

ORVINA_TEST_MAIN(QCoreApplication, TestVideoPlayer)
#include "tst_videoplayer.moc"
