/*
 * Plays the part of an IPTV panel over HTTP, with faults that can be switched on while it runs.
 * handle() serves the control and log addresses itself; it records any other request, looks up its
 * fault, and then either builds an error page or lets route() choose a handler, before
 * withFaults() alters the result. Handlers return a response holding either a body or a file
 * range, and the fault code must treat the two differently. The account's time zone is shared by
 * archive parsing, the account answer and the control address. A catalogue has to be set before
 * the API, guide, archive or image handlers can succeed.
 */
#include "demoprovider.h"

#include "archiverequest.h"
#include "jsonwriter.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <zlib.h>

namespace {
constexpr qsizetype kRequestLogLimit = 10000;

// What an overloaded PHP panel prints ahead of its JSON.
constexpr char kPhpWarning[] =
    "<br />\n<b>Warning</b>:  mysqli_connect(): (HY000/1040): Too many connections in "
    "<b>/home/xtreamcodes/iptv_xtream_codes/includes/Database.php</b> on line <b>31</b><br />\n";

// Writes id even when it returns false: 0 for text that is not a number, the negative value for
// "-3". Callers must test the result before using id.
bool parseId(const QString &text, qint64 &id) {
    bool ok = false;
    id = text.toLongLong(&ok);
    return ok && id >= 0;
}

// A single "bytes=" range; false when the header is absent or not one we honour (the whole file
// is sent then, as HTTP allows).
bool parseRange(const QByteArray &header, qint64 size, qint64 &first, qint64 &last, bool &satisfiable) {
    // A list such as "bytes=0-1,5-6" does not match, so it is ignored like an absent header.
    static const QRegularExpression pattern(QStringLiteral("^bytes\\s*=\\s*(\\d*)\\s*-\\s*(\\d*)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(header));
    if (!match.hasMatch() || (match.captured(1).isEmpty() && match.captured(2).isEmpty()))
        return false;
    // From here there are three outcomes: true with satisfiable set means first and last hold the
    // range, true with it cleared means a 416 answer, and false means the header is ignored.
    satisfiable = true;
    if (match.captured(1).isEmpty()) { // the last N bytes
        const qint64 suffix = match.captured(2).toLongLong();
        if (suffix == 0 || size == 0) {
            satisfiable = false;
            return true;
        }
        // For a file of 1000 bytes, "bytes=-200" gives 800 to 999; a suffix longer than the file
        // is clamped to start at 0.
        first = std::max<qint64>(0, size - suffix);
        last = size - 1;
        return true;
    }
    first = match.captured(1).toLongLong();
    // The end is inclusive and clamped to the file: with 1000 bytes, both "bytes=500-" and
    // "bytes=500-5000" give 500 to 999.
    last = match.captured(2).isEmpty() ? size - 1 : std::min(match.captured(2).toLongLong(), size - 1);
    // This also catches an empty file, where even a start of 0 lies past the end.
    if (first >= size) {
        satisfiable = false;
        return true;
    }
    // A reversed range such as "bytes=500-400" is ignored rather than refused, so the whole file
    // is sent.
    return first <= last;
}
} // namespace

DemoProvider::DemoProvider(Account account, MediaLibrary media, FaultSwitches faults)
    : m_account(std::move(account)), m_media(std::move(media)), m_faults(std::move(faults)) {}

DemoProvider::~DemoProvider() = default;

void DemoProvider::setCatalogue(std::unique_ptr<Catalogue> catalogue) {
    m_catalogue = std::move(catalogue);
    // No day number taken from the clock equals -1, so the next guide request writes the file
    // again from the new catalogue.
    m_guideDay = -1;
}

void DemoProvider::setGuideGzip(bool gzip) {
    m_guideGzip = gzip;
    // Both encodings use the same file path, so the stored guide has to be rewritten after a
    // switch.
    m_guideDay = -1;
}

// Names the fault switch a request falls under. API calls go by their action, or "account" without
// one; media addresses go by their first segment; anything else, such as "/xmltv.php", goes by its
// full path.
QString DemoProvider::faultKey(const HttpRequest &request) {
    if (request.path.endsWith(QLatin1String("/player_api.php"))) {
        const QString action = request.param(QStringLiteral("action"));
        return action.isEmpty() ? QStringLiteral("account") : action;
    }
    // The two archive forms have keys of their own, so a test can refuse one and keep the other.
    if (ArchiveRequest::isPhpPath(request.path))
        return QStringLiteral("timeshift.php");
    for (const char *prefix : {"live", "movie", "series", "hls", "images", "timeshift"}) {
        // The slash on each side makes the whole segment match, so "/livestream/1" is not taken
        // for "live".
        if (request.path.startsWith(QLatin1Char('/') + QLatin1String(prefix) + QLatin1Char('/')))
            return QLatin1String(prefix);
    }
    return request.path;
}

HttpResponse DemoProvider::handle(const HttpRequest &request) {
    // These two addresses return before the log and the faults, so a fault cannot block the
    // request that resets it, and reading the log adds nothing to it.
    if (request.path == QLatin1String("/__control"))
        return control(request);
    if (request.path == QLatin1String("/__requests"))
        return requestLog(request);

    // Pairs in an array keep the order and any repeated names, which a JSON object would lose.
    QJsonArray params;
    for (const auto &[key, value] : request.params)
        params.append(QJsonArray{key, value});
    QJsonObject headers;
    for (auto it = request.headers.begin(); it != request.headers.end(); ++it)
        headers.insert(QString::fromLatin1(it.key()), QString::fromUtf8(it.value()));
    // Bounded, so that a long demo session does not grow without end; tests clear it far sooner.
    if (m_requests.size() >= kRequestLogLimit)
        m_requests.removeFirst();
    QJsonObject entry{{"method", QString::fromLatin1(request.method)},
                      {"path", request.path},
                      {"query", QString::fromLatin1(request.rawQuery)},
                      {"params", params},
                      {"headers", headers},
                      {"atMs", QDateTime::currentMSecsSinceEpoch()}};
    // The start is read in the zone set at this moment; a later zone change does not alter entries
    // already logged. Requests with a wrong password get this entry too, as nothing has been
    // checked yet.
    if (const auto archive = ArchiveRequest::read(request, m_account.timeZone))
        entry.insert(QStringLiteral("archive"), archive->toLogJson());
    m_requests.append(entry);

    // The entry is stored before the fault is looked up, so requests that get silence or an error
    // still appear in the log.
    const FaultSwitches::Fault fault = m_faults.faultFor(faultKey(request));
    // Silence wins over the other faults: the response goes back without passing through
    // withFaults(), so no delay is set on it either.
    if (fault.silent) {
        HttpResponse silent;
        silent.delivery = HttpResponse::Delivery::Silent;
        return silent;
    }
    // A status fault replaces the handler entirely, but the remaining faults still apply to its
    // error page.
    HttpResponse response = fault.status ? errorPage(fault.status) : route(request);
    return withFaults(std::move(response), fault);
}

// The order matters when faults are combined: the warning is put in front first, so truncation
// halves the warning and the body together. A file response has its content outside the body, so
// it gets no warning and is shortened through its length: 4096 bytes become 2048 from the same
// offset.
HttpResponse DemoProvider::withFaults(HttpResponse response, const FaultSwitches::Fault &fault) {
    if (fault.malformed && response.filePath.isEmpty())
        response.body.prepend(kPhpWarning);
    if (fault.truncate) {
        // A complete HTTP answer whose body stops halfway: the client sees a JSON error.
        if (response.filePath.isEmpty())
            response.body.truncate(response.body.size() / 2);
        else
            response.fileLength /= 2;
    }
    // Only marks the response; nothing is cut here.
    if (fault.drop)
        response.delivery = HttpResponse::Delivery::DropMidBody;
    response.delayMs = fault.delayMs;
    return response;
}

HttpResponse DemoProvider::errorPage(int status) {
    const QByteArray line = QByteArray::number(status) + ' ' + HttpResponse::reasonPhrase(status);
    HttpResponse response;
    response.status = status;
    response.contentType = "text/html";
    response.body = "<html>\r\n<head><title>" + line + "</title></head>\r\n<body>\r\n<center><h1>" + line +
                    "</h1></center>\r\n<hr><center>nginx</center>\r\n</body>\r\n</html>\r\n";
    return response;
}

HttpResponse DemoProvider::route(const HttpRequest &request) {
    // HEAD goes through the same handlers as GET and gets the same response object from them.
    if (request.method != "GET" && request.method != "HEAD")
        return errorPage(405);
    const QStringList &parts = request.pathSegments;
    // The script names are matched at the end of the path and before the first segment, so they
    // also work below a prefix. faultKey() tests player_api.php first as well, which keeps the
    // fault key and the handler in step.
    if (request.path.endsWith(QLatin1String("/player_api.php")))
        return playerApi(request);
    if (request.path.endsWith(QLatin1String("/xmltv.php")))
        return guide(request);
    // Gives an empty string for a path without a first segment, which falls through to the 404.
    const QString top = parts.value(1);
    if (top == QLatin1String("live") || top == QLatin1String("movie") || top == QLatin1String("series"))
        return stream(top, parts, request);
    if (top == QLatin1String("timeshift") || ArchiveRequest::isPhpPath(request.path))
        return archive(request);
    if (top == QLatin1String("hls"))
        return hlsSegment(parts, request);
    if (top == QLatin1String("images"))
        return image(parts);
    return errorPage(404);
}

// Applies the options in the order given and stops at the first bad one with a 400; those before
// it stay in effect. Without parameters it just reports the current state.
HttpResponse DemoProvider::control(const HttpRequest &request) {
    for (const auto &[option, value] : request.params) {
        QString error;
        // Clears the fault switches only; the formats and the time zone keep their values.
        if (option == QLatin1String("reset"))
            m_faults.reset();
        else if (option == QLatin1String("formats"))
            m_account.outputFormats = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (option == QLatin1String("timezone"))
            error = setTimeZone(value);
        else
            error = m_faults.apply(option, value);
        if (!error.isEmpty())
            return HttpResponse::text(400, error.toUtf8() + '\n');
    }
    QJsonObject state = m_faults.toJson();
    state.insert(QStringLiteral("formats"), QJsonArray::fromStringList(m_account.outputFormats));
    state.insert(QStringLiteral("timezone"), QString::fromLatin1(m_account.timeZone.id()));
    return HttpResponse::json(QJsonDocument(state).toJson(QJsonDocument::Compact));
}

HttpResponse DemoProvider::requestLog(const HttpRequest &request) {
    // Built before the log is cleared, so the caller receives the very entries that "clear=1"
    // removes.
    HttpResponse response = HttpResponse::json(QJsonDocument(m_requests).toJson(QJsonDocument::Compact));
    if (request.param(QStringLiteral("clear")) == QLatin1String("1"))
        m_requests = QJsonArray();
    return response;
}

bool DemoProvider::credentialsMatch(const QString &user, const QString &password) const {
    return user == m_account.user && password == m_account.password;
}

HttpResponse DemoProvider::playerApi(const HttpRequest &request) {
    const QString action = request.param(QStringLiteral("action"));
    // The login is checked before the catalogue, so a wrong password gets the same answer whether
    // or not a catalogue is set.
    if (!credentialsMatch(request.param(QStringLiteral("username")),
                          request.param(QStringLiteral("password")))) {
        // Panels answer a failed login with status 200 and auth 0; actions are refused outright.
        if (action.isEmpty())
            return HttpResponse::json(R"({"user_info":{"auth":0}})");
        return errorPage(401);
    }
    // Everything below uses m_catalogue without testing it again, accountAnswer() included.
    if (!m_catalogue)
        return errorPage(503);
    if (action.isEmpty())
        return HttpResponse::json(accountAnswer());
    if (Catalogue::isListAction(action))
        return HttpResponse::json(m_catalogue->listAnswer(action));
    if (action == QLatin1String("get_series_info"))
        return HttpResponse::json(m_catalogue->seriesInfo(request.param(QStringLiteral("series_id"))));
    if (action == QLatin1String("get_vod_info"))
        return HttpResponse::json(m_catalogue->vodInfo(request.param(QStringLiteral("vod_id"))));
    if (action == QLatin1String("get_short_epg")) {
        bool ok = false;
        // A missing, unreadable, zero or negative limit falls back to 4 programmes.
        const int limit = request.param(QStringLiteral("limit")).toInt(&ok);
        return HttpResponse::json(m_catalogue->shortEpg(request.param(QStringLiteral("stream_id")),
                                                        ok && limit > 0 ? limit : 4,
                                                        QDateTime::currentSecsSinceEpoch()));
    }
    if (action == QLatin1String("get_simple_data_table"))
        return HttpResponse::json(R"({"epg_listings":[]})");
    return HttpResponse::json("[]"); // what panels answer for actions they do not know
}

HttpResponse DemoProvider::guide(const HttpRequest &request) {
    if (!credentialsMatch(request.param(QStringLiteral("username")),
                          request.param(QStringLiteral("password"))))
        return errorPage(401);
    if (!m_catalogue)
        return errorPage(503);
    // Written to a file once a day and sent from there: a guide for benchmarks can be gigabytes.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Created on the first guide request and kept as a member, because the directory and the file
    // in it are removed when the QTemporaryDir is destroyed.
    if (!m_guideDir)
        m_guideDir = std::make_unique<QTemporaryDir>();
    const QString path = m_guideDir->filePath(QStringLiteral("xmltv"));
    // Days are counted in UTC: 1700000000 / 86400 gives day 19675, and the guide is rewritten once
    // that number changes. The file test covers a guide that was deleted in the meantime.
    if (m_guideDay != now / 86400 || !QFileInfo::exists(path)) {
        // Fast compression: the answer only travels over loopback.
        gzFile out = gzopen(QFile::encodeName(path).constData(), m_guideGzip ? "wb1" : "wbT");
        if (!out)
            return errorPage(500);
        m_catalogue->writeXmltv(
            now, [out](const QByteArray &piece) { gzwrite(out, piece.constData(), unsigned(piece.size())); });
        // gzclose() flushes what is still buffered, so a write can fail as late as here. The day
        // is recorded only after it succeeds; a failed first build of the day therefore does not
        // count as today's guide.
        if (gzclose(out) != Z_OK)
            return errorPage(500);
        m_guideDay = now / 86400;
    }
    HttpResponse response = file(path, request);
    // The stored file has no extension to tell its type from, so the type is set here. A
    // compressed guide is labelled as a gzip file, with no content encoding, so the client has to
    // unpack it itself.
    response.contentType = m_guideGzip ? "application/gzip" : "application/xml; charset=utf-8";
    return response;
}

QByteArray DemoProvider::accountAnswer() const {
    // Tests for null, not for empty: a stored answer that is merely empty is still sent as it is.
    if (const QByteArray stored = m_catalogue->accountAnswer(); !stored.isNull())
        return stored;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Rounded down to midnight UTC, so the two dates derived from it stay the same all day:
    // 1700000000 becomes 1699920000, and the expiry 365 days later is 1731456000.
    const qint64 today = now.toSecsSinceEpoch() / 86400 * 86400;
    QByteArray out;
    JsonWriter json(out);
    json.beginObject();
    json.key("user_info").beginObject();
    json.key("username").string(m_account.user);
    json.key("password").string(m_account.password);
    json.key("message").string("Welcome to the Orvina demo provider");
    json.key("auth").number(1);
    json.key("status").string("Active");
    // Dates and counts are written as strings while auth and timestamp_now are numbers; a client
    // has to cope with both kinds in one answer.
    json.key("exp_date").string(std::to_string(today + 365 * 86400));
    json.key("is_trial").string("0");
    json.key("active_cons").string("0");
    json.key("created_at").string(std::to_string(today - 90 * 86400));
    json.key("max_connections").string("2");
    json.key("allowed_output_formats").beginArray();
    for (const QString &format : m_account.outputFormats)
        json.string(format);
    json.endArray();
    json.endObject();
    json.key("server_info").beginObject();
    json.key("url").string(m_account.host);
    json.key("port").string(std::to_string(m_account.port));
    json.key("https_port").string("");
    json.key("server_protocol").string("http");
    json.key("rtmp_port").string("");
    json.key("timezone").string(QString::fromLatin1(m_account.timeZone.id()));
    json.key("timestamp_now").number(now.toSecsSinceEpoch());
    // The panel's wall clock, as panels send it: a client can tell the zone's offset from it.
    json.key("time_now")
        .string(now.toTimeZone(m_account.timeZone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    json.key("process").boolean(true);
    json.endObject();
    json.endObject();
    return out;
}

HttpResponse DemoProvider::stream(const QString &kind, const QStringList &parts, const HttpRequest &request) {
    // /<kind>/<user>/<password>/<id>.<extension>
    if (parts.size() != 5)
        return errorPage(404);
    if (!credentialsMatch(parts[2], parts[3]))
        return errorPage(401);
    const QString last = parts[4];
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : last.mid(dot + 1).toLower();
    qint64 id = 0;
    // Without a dot the whole name is taken as the number, so "/live/<user>/<password>/12" works
    // and has an empty extension.
    if (!parseId(dot < 0 ? last : last.left(dot), id))
        return errorPage(404);

    if (kind == QLatin1String("live"))
        return liveMedia(id, extension, request);
    // Movies and series share one lookup by number; neither the kind nor the extension affects
    // which file is sent.
    const QString path = m_media.videoFile(id);
    if (path.isEmpty())
        return errorPage(404);
    return file(path, request);
}

HttpResponse DemoProvider::liveMedia(qint64 id, const QString &extension, const HttpRequest &request) const {
    // Only "m3u8" gets a playlist; any other extension, or none, gets the transport stream file.
    // The playlist travels in the body, so a range header has no effect on it.
    if (extension == QLatin1String("m3u8")) {
        const QByteArray playlist = m_media.hlsPlaylist(id);
        if (playlist.isNull())
            return errorPage(404);
        HttpResponse response;
        response.contentType = "application/vnd.apple.mpegurl";
        response.body = playlist;
        return response;
    }
    const QString path = m_media.liveTransportFile(id);
    if (path.isEmpty())
        return errorPage(404);
    return file(path, request);
}

HttpResponse DemoProvider::archive(const HttpRequest &request) {
    // Refusals come in a fixed order: 404 for a wrong address shape, 401 for the login, 400 for an
    // unreadable start or duration, then 404 for a stream or time that is not available.
    const std::optional<ArchiveRequest> asked = ArchiveRequest::read(request, m_account.timeZone);
    if (!asked)
        return errorPage(404);
    if (!credentialsMatch(asked->user, asked->password))
        return errorPage(401);
    if (!asked->start.isValid() || asked->durationMinutes <= 0)
        return errorPage(400);
    // The extension has to be checked here, since liveMedia() would answer an unknown one with the
    // transport stream.
    if (!m_catalogue || asked->streamId < 0 ||
        (asked->extension != QLatin1String("ts") && asked->extension != QLatin1String("m3u8")))
        return errorPage(404);
    // Panels keep the archive of a channel for its tv_archive_duration days back from now.
    const int days = m_catalogue->archiveDays(asked->streamId);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 start = asked->start.toSecsSinceEpoch();
    // Covers both 0 (no archive) and -1 (unknown stream). With 7 days, a start from now - 604800
    // up to now is accepted; the duration is not part of this test, so a programme still running
    // can be asked for. The cast keeps the product from overflowing an int.
    if (days <= 0 || start < now - qint64(days) * 86400 || start > now)
        return errorPage(404);
    // Sends the same media as the live address; the start and duration decide only whether the
    // request is accepted.
    return liveMedia(asked->streamId, asked->extension, request);
}

// Returns an empty string on success and the message for control() otherwise. A bad name leaves
// the previous zone in place.
QString DemoProvider::setTimeZone(const QString &ianaId) {
    const QTimeZone zone(ianaId.trimmed().toLatin1());
    if (!zone.isValid())
        return QStringLiteral("timezone wants a time zone name such as Europe/Berlin, got \"%1\"")
            .arg(ianaId);
    m_account.timeZone = zone;
    return {};
}

HttpResponse DemoProvider::hlsSegment(const QStringList &parts, const HttpRequest &request) {
    // /hls/<playlist>/<segment>
    if (parts.size() < 4)
        return errorPage(404);
    bool ok = false;
    const int playlist = parts[2].toInt(&ok);
    // What follows the playlist number is joined again, so "/hls/3/a/b.ts" asks playlist 3 for
    // "a/b.ts". An unreadable number gives an empty path and so a 404.
    const QString path = ok ? m_media.hlsSegment(playlist, parts.mid(3).join(QLatin1Char('/'))) : QString();
    return path.isEmpty() ? errorPage(404) : file(path, request);
}

HttpResponse DemoProvider::image(const QStringList &parts) {
    // /images/<kind>/<id>.<png|jpg>
    if (parts.size() != 4 || !m_catalogue)
        return errorPage(404);
    const QString last = parts[3];
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    qint64 id = 0;
    // Unlike in stream(), the extension is required, because it selects the image format.
    if (dot < 0 || !parseId(last.left(dot), id))
        return errorPage(404);
    const QString format = last.mid(dot + 1).toLower();
    const QByteArray bytes = m_posters.image(parts[2], id, m_catalogue->imageTitle(parts[2], id), format);
    if (bytes.isNull())
        return errorPage(404);
    HttpResponse response;
    response.contentType = format == QLatin1String("png") ? "image/png" : "image/jpeg";
    response.headers.append({QByteArray("Cache-Control"), QByteArray("max-age=86400")});
    response.body = bytes;
    return response;
}

// Describes the file without reading it: the response carries a path, an offset and a length,
// which start as the whole file and are narrowed when a range applies. A file that does not exist
// has size 0 here, so callers check for an empty path first.
HttpResponse DemoProvider::file(const QString &path, const HttpRequest &request) const {
    const qint64 size = QFileInfo(path).size();
    HttpResponse response;
    response.contentType = MediaLibrary::contentType(path);
    response.headers.append({QByteArray("Accept-Ranges"), QByteArray("bytes")});
    response.filePath = path;
    response.fileOffset = 0;
    response.fileLength = size;

    qint64 first = 0;
    qint64 last = 0;
    bool satisfiable = true;
    const QByteArray range = request.headers.value("range");
    if (!range.isEmpty() && parseRange(range, size, first, last, satisfiable)) {
        if (!satisfiable) {
            HttpResponse refused = errorPage(416);
            refused.headers.append({QByteArray("Content-Range"), "bytes */" + QByteArray::number(size)});
            return refused;
        }
        response.status = 206;
        response.fileOffset = first;
        // Both ends are inclusive, hence the 1: 500 to 999 of a 1000-byte file is 500 bytes,
        // announced as "bytes 500-999/1000".
        response.fileLength = last - first + 1;
        response.headers.append({QByteArray("Content-Range"), "bytes " + QByteArray::number(first) + '-' +
                                                                  QByteArray::number(last) + '/' +
                                                                  QByteArray::number(size)});
    }
    return response;
}
