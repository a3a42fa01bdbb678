/*
 * Checks the steps that lead from a playlist to a guide channel: taking guide addresses out of an
 * M3U header, building the guide address of an Xtream server, choosing the keys of an item, and
 * matching keys to the guide's channels. The inputs are texts and values built here, with no
 * server or file behind them. The order of the keys carries meaning: keysOfItems fixes the order
 * that the rows of matching assume, so the two have to change together.
 */
#include "core/contentitem.h"
#include "guide/guidesources.h"
#include "support/testmain.h"

#include <QCoreApplication>

class TestGuideSources : public QObject {
    Q_OBJECT
private slots:
    void headerAddresses_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("url-tvg") << R"(#EXTM3U url-tvg="http://g/a.xml.gz")"
                                 << QStringList{"http://g/a.xml.gz"};
        QTest::newRow("x-tvg-url") << R"(#EXTM3U x-tvg-url="https://g/b.xml")"
                                   << QStringList{"https://g/b.xml"};
        // The repeated address is dropped, and the others keep the order in which they first
        // appear.
        QTest::newRow("comma list, spaces, repeat")
            << R"(#EXTM3U url-tvg="http://g/a.xml, http://h/b.xml,http://g/a.xml")"
            << QStringList{"http://g/a.xml", "http://h/b.xml"};
        QTest::newRow("both attributes")
            << R"(#EXTM3U url-tvg="http://g/a" x-tvg-url="http://h/b" refresh="3600")"
            << QStringList{"http://g/a", "http://h/b"};
        QTest::newRow("single quotes, any case")
            << "#EXTM3U URL-TVG='http://g/a'" << QStringList{"http://g/a"};
        // Without quotes the value ends at the next space, so tvg-shift does not become part of
        // the address.
        QTest::newRow("unquoted") << "#EXTM3U url-tvg=http://g/a.xml tvg-shift=2"
                                  << QStringList{"http://g/a.xml"};
        // The entries are judged one by one: the three refused ones do not take the http address
        // at the end with them.
        QTest::newRow("local paths and other schemes are refused")
            << R"(#EXTM3U url-tvg="/etc/passwd,file:///home/u/g.xml,ftp://g/x,http://g/ok")"
            << QStringList{"http://g/ok"};
        QTest::newRow("no guide") << "#EXTM3U" << QStringList{};
        // The name has to match as a whole: my-url-tvg ends in url-tvg but is another attribute.
        QTest::newRow("attribute name inside another")
            << R"(#EXTM3U my-url-tvg="http://g/a")" << QStringList{};
    }
    void headerAddresses() {
        QFETCH(QString, header);
        QFETCH(QStringList, addresses);
        QStringList got;
        for (const QUrl &url : guidesources::addressesFromHeader(header))
            got << url.toString();
        QCOMPARE(got, addresses);
    }

    void xtreamGuideUrl_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "http://h:8080"
                               << "pw"
                               << "http://h:8080/xmltv.php?username=u&password=pw";
        QTest::newRow("trailing slash") << "http://h/"
                                        << "pw"
                                        << "http://h/xmltv.php?username=u&password=pw";
        QTest::newRow("under a path") << "http://h/panel"
                                      << "pw"
                                      << "http://h/panel/xmltv.php?username=u&password=pw";
        // Left unescaped, & would end the password and begin a parameter named c, and a server
        // that decodes form data would read + as a space.
        QTest::newRow("password with + & =") << "http://h"
                                             << "a+b&c=d"
                                             << "http://h/xmltv.php?username=u&password=a%2Bb%26c%3Dd";
    }
    void xtreamGuideUrl() {
        QFETCH(QString, server);
        QFETCH(QString, password);
        QFETCH(QString, url);
        // toEncoded keeps the escapes as they are sent, while toString could show some of them
        // decoded and hide a mistake.
        QCOMPARE(QString::fromLatin1(guidesources::xtreamGuideUrl(server, "u", password).toEncoded()), url);
    }

    // Keys go by position: the tvg-id or Xtream id first, then tvg-name, then the entry's own
    // name. The expected text is the id as the guide spells it, or empty for no match.
    void matching_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("channel");
        // Guide: ids "bbc1.uk", "CNN", "sport-2" named "BBC One", "CNN International", "Sport  2 HD".
        QTest::newRow("id exactly") << QStringList{"bbc1.uk"} << "bbc1.uk";
        QTest::newRow("id ignoring case") << QStringList{"cnn"} << "CNN";
        // The text equals a display name, but a lone key is compared with the ids alone.
        QTest::newRow("Xtream id only: no name fallback") << QStringList{"BBC One"} << "";
        // "x" is no id in this guide, so the second key is tried as one and matches.
        QTest::newRow("unknown tvg-id, tvg-name as id") << QStringList{"x", "sport-2", "Sport"} << "sport-2";
        QTest::newRow("tvg-name as display name") << QStringList{"", "bbc one", "whatever"} << "bbc1.uk";
        // Case, outer spaces and the length of inner gaps do not count: this key and "Sport  2 HD"
        // both come down to "sport 2 hd". It also shows that the third key is tried when the first
        // two are empty.
        QTest::newRow("name with other spacing and case")
            << QStringList{"", "", "  sport 2   hd "} << "sport-2";
        QTest::newRow("tvg-id wins over a name of another channel")
            << QStringList{"CNN", "BBC One", "BBC One"} << "CNN";
        QTest::newRow("nothing matches") << QStringList{"none", "None", "None"} << "";
        QTest::newRow("no keys") << QStringList{} << "";
        // An empty key stands for a missing value and must not pick a channel.
        QTest::newRow("empty keys") << QStringList{"", "", ""} << "";
    }
    void matching() {
        QFETCH(QStringList, keys);
        QFETCH(QString, channel);
        const EpgChannelMatcher matcher({EpgChannel{"bbc1.uk", "BBC One", ""},
                                         EpgChannel{"CNN", "CNN International", ""},
                                         EpgChannel{"sport-2", "Sport  2 HD", ""}});
        QCOMPARE(matcher.match(keys), channel);
    }

    void keysOfItems() {
        const Playlist xtream{"p", "P", PlaylistType::xtream, "http://h", "u", "pw", {}};
        LiveStream live;
        live.streamId = "7";
        live.epgChannelId = "bbc1.uk";
        const ContentItem channel("7", "BBC One HD", "", ContentType::liveStream, {.liveStream = live},
                                  xtream, {"ts"});
        // The item gives one key and leaves its name out. A name added as a further key would let
        // the matcher fall back to display names, which an Xtream channel must not do.
        QCOMPARE(guidesources::keysOf(channel), QStringList{"bbc1.uk"});

        const Playlist m3u{"m", "M", PlaylistType::m3u, "http://h/l.m3u", {}, {}, {}};
        M3uItem entry;
        entry.id = "e";
        entry.url = "http://h/1.ts";
        entry.name = "BBC 1";
        entry.tvgName = "BBC One";
        const ContentItem row("e", "BBC 1", "", ContentType::liveStream, {.m3uItem = entry}, m3u, {});
        // The tvg-id that was not set stays as an empty first key. Without it "BBC One" would move
        // into first place and be taken for an id.
        QCOMPARE(guidesources::keysOf(row), (QStringList{"", "BBC One", "BBC 1"}));
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestGuideSources)
#include "tst_guidesources.moc"
