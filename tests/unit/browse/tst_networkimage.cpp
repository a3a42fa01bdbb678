/*
 * Creates ResilientNetworkImage from inline QML and points it at two local servers, one that
 * accepts and stays silent and one that returns a small PNG and counts its requests. The tests
 * follow the image through its candidateIndex, status and failed properties and through the
 * objectNames of its placeholder and error items. Both servers live on the test's thread, so a
 * reply is sent only while a test waits in the event loop. Each test builds its own engine, but
 * the servers and the request count are shared.
 */
#include "app/qmlplugins.h"
#include "browse/imagenetworkfactory.h"
#include "support/testmain.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QBuffer>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

// The resilient image against a server that accepts connections and then sends nothing.
class TestNetworkImage : public QObject {
    Q_OBJECT
    QTcpServer m_silent;
    QTcpServer m_good;
    // The sockets are kept open for the whole run; a closed connection would be an error, not a
    // stall.
    QList<QTcpSocket *> m_held;
    QByteArray m_png;
    int m_goodRequests = 0;

    // The engine must outlive the returned item, so callers declare it first and let the item go
    // before it.
    std::unique_ptr<QQuickItem> makeImage(QQmlEngine &engine, const QStringList &candidates) {
        QQmlComponent component(&engine);
        // The stall limit is 300 ms, which the waiting times in the tests are measured against.
        component.setData(R"(
            import QtQuick
            import Orvina
            ResilientNetworkImage {
                width: 40; height: 40
                stallTimeoutMs: 300
                placeholder: Component { Item { objectName: "placeholder" } }
                errorDisplay: Component { Item { objectName: "errorDisplay" } }
            })",
                          QUrl());
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item)
            qWarning() << component.errors();
        item->setProperty("candidates", candidates);
        // The created item has no QObject parent, so the caller owns it.
        return std::unique_ptr<QQuickItem>(item);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_silent.listen(QHostAddress::LocalHost));
        connect(&m_silent, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, hence the loop.
            while (auto *s = m_silent.nextPendingConnection())
                m_held << s; // keep it open, answer nothing
        });
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The buffer writes straight into m_png, which then serves as the body of the good
        // server's replies.
        QBuffer buffer(&m_png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        QVERIFY(m_good.listen(QHostAddress::LocalHost));
        connect(&m_good, &QTcpServer::newConnection, this, [this] {
            while (auto *s = m_good.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    s->readAll();
                    ++m_goodRequests;
                    // The max-age of 86400 seconds, one day, lets a cache keep the picture and
                    // reuse it without asking again; the disk cache test depends on it.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nCache-Control: max-age=86400\r\n"
                             "Content-Length: " +
                             QByteArray::number(m_png.size()) + "\r\nConnection: close\r\n\r\n" + m_png);
                    s->disconnectFromHost();
                });
            }
        });
    }

    void stalledAddressMovesToTheNextCandidate() {
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        // Index 0 is the silent address and index 1 the good one.
        auto image = makeImage(engine, {QString("http://127.0.0.1:%1/stall.png").arg(m_silent.serverPort()),
                                        QString("http://127.0.0.1:%1/ok.png").arg(m_good.serverPort())});
        QVERIFY(image);
        // The move is due after about 300 ms; 5000 is only the upper limit. With the index at 1,
        // the Ready status below belongs to the second address.
        QTRY_COMPARE_WITH_TIMEOUT(image->property("candidateIndex").toInt(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1 /* Image.Ready */, 5000);
    }

    void stalledLastCandidateKeepsWaiting() {
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        auto image = makeImage(engine, {QString("http://127.0.0.1:%1/stall.png").arg(m_silent.serverPort())});
        // That nothing happens cannot be awaited, so the wait is fixed: 800 ms is more than twice
        // the 300 ms limit.
        QTest::qWait(800); // past the stall time-out
        QCOMPARE(image->property("candidateIndex").toInt(), 0);
        // With no further candidate a stall is not a failure: the index stays 0 and the
        // placeholder stays up.
        QVERIFY(!image->property("failed").toBool());
        QVERIFY(image->findChild<QObject *>("placeholder"));
    }

    void noCandidateOrFailureShowsTheErrorDisplay() {
        QQmlEngine engine;
        engine.addImportPath("qrc:/qt/qml");
        // An empty list leads to the error display without a request.
        auto none = makeImage(engine, {});
        QTRY_VERIFY(none->findChild<QObject *>("errorDisplay"));
        // An absolute path without a host cannot load.
        auto broken = makeImage(engine, {"/images/missing.png"});
        QTRY_VERIFY(broken->property("failed").toBool());
        QTRY_VERIFY(broken->findChild<QObject *>("errorDisplay"));
    }

    // A picture loaded once comes from the disk cache in the next run: a new engine with a new factory
    // over the same folder, as after a restart.
    void secondStartTakesPicturesFromTheDiskCache() {
        QTemporaryDir cacheDir;
        QVERIFY(cacheDir.isValid());
        // Both runs need the same address, since a cache entry is found by its URL.
        const QString address = QString("http://127.0.0.1:%1/cached.png").arg(m_good.serverPort());
        // The good server may already have answered earlier tests, so only the difference counts.
        const int before = m_goodRequests;
        for (int run = 0; run < 2; ++run) {
            // The engine does not own its factory, so the factory is declared first and outlives
            // it.
            ImageNetworkFactory factory(cacheDir.path());
            QQmlEngine engine;
            // Set before anything loads, since the engine asks the factory when it needs a network
            // manager.
            engine.setNetworkAccessManagerFactory(&factory);
            engine.addImportPath("qrc:/qt/qml");
            auto image = makeImage(engine, {address});
            QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1 /* Image.Ready */, 5000);
            image.reset();
        }
        // The first run makes the single request; the second reaches Ready without adding one.
        QCOMPARE(m_goodRequests - before, 1);
    }
};

ORVINA_TEST_MAIN(QGuiApplication, TestNetworkImage)
#include "tst_networkimage.moc"
