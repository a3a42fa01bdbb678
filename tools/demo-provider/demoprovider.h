#pragma once

#include "catalogue.h"
#include "faultswitches.h"
#include "httpmessage.h"
#include "medialibrary.h"
#include "posterpainter.h"

#include <QJsonArray>
#include <QStringList>
#include <QTimeZone>
#include <memory>

class QTemporaryDir;

// Answers the Xtream Codes addresses: player_api.php, the stream addresses under /live/, /movie/,
// /series/ (and the HLS segments under /hls/), the archive under /timeshift/ and
// /streaming/timeshift.php, the posters under /images/, plus two addresses for tests: /__control
// (fault switches at run time) and /__requests (what was asked so far).
class DemoProvider {
public:
    struct Account {
        QString user;
        QString password;
        QStringList outputFormats{"m3u8", "ts", "rtmp"};
        QString host; // as clients reach us, for server_info
        quint16 port = 0;
        // server_info.timezone; archive starts are read as wall-clock times in this zone.
        QTimeZone timeZone{QByteArrayLiteral("UTC")};
    };

    DemoProvider(Account account, MediaLibrary media, FaultSwitches faults);
    ~DemoProvider();

    void setCatalogue(std::unique_ptr<Catalogue> catalogue);
    // xmltv.php sends the gzip bytes themselves as the body, as panels do (no Content-Encoding).
    void setGuideGzip(bool gzip);
    // An IANA name such as "Europe/Berlin"; returns an error text, or an empty one when the zone is known.
    QString setTimeZone(const QString &ianaId);
    HttpResponse handle(const HttpRequest &request);

    static QString faultKey(const HttpRequest &request);

private:
    HttpResponse route(const HttpRequest &request);
    HttpResponse control(const HttpRequest &request);
    HttpResponse requestLog(const HttpRequest &request);
    HttpResponse playerApi(const HttpRequest &request);
    HttpResponse guide(const HttpRequest &request);
    HttpResponse stream(const QString &kind, const QStringList &parts, const HttpRequest &request);
    HttpResponse archive(const HttpRequest &request);
    HttpResponse liveMedia(qint64 id, const QString &extension, const HttpRequest &request) const;
    HttpResponse hlsSegment(const QStringList &parts, const HttpRequest &request);
    HttpResponse image(const QStringList &parts);
    HttpResponse file(const QString &path, const HttpRequest &request) const;
    QByteArray accountAnswer() const;
    bool credentialsMatch(const QString &user, const QString &password) const;
    static HttpResponse withFaults(HttpResponse response, const FaultSwitches::Fault &fault);
    static HttpResponse errorPage(int status);

    Account m_account;
    MediaLibrary m_media;
    FaultSwitches m_faults;
    PosterPainter m_posters;
    std::unique_ptr<Catalogue> m_catalogue;
    QJsonArray m_requests;
    bool m_guideGzip = false;
    std::unique_ptr<QTemporaryDir> m_guideDir;
    qint64 m_guideDay = -1; // the day the guide file was written for
};
