/*
 * Turns an archive request into one ArchiveRequest, whichever of the two address forms it came in.
 * read() picks the form from the path, collects the raw texts, then converts the start, the
 * duration and the stream number. A value that cannot be read leaves a marker (-1, 0 or an invalid
 * time) rather than failing the whole read, so the caller can choose its own error and toLogJson()
 * can still show what was sent.
 */
#include "archiverequest.h"

#include <QRegularExpression>

namespace {
int readMinutes(const QString &text) {
    // Six digits at most keep toInt() within range; "1234567", "-5" and an empty text all give 0.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,6}$"));
    return digits.match(text).hasMatch() ? text.toInt() : 0;
}

qint64 readStreamId(const QString &text) {
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    // A negative number becomes -1 too, so callers need only one test.
    return ok && id >= 0 ? id : -1;
}
} // namespace

bool ArchiveRequest::isPhpPath(const QString &path) {
    return path.endsWith(QLatin1String("/streaming/timeshift.php"));
}

bool ArchiveRequest::isPathForm(const HttpRequest &request) {
    // Segment 0 is the empty text before the leading slash; value() gives an empty string when the
    // path is too short.
    return request.pathSegments.value(1) == QLatin1String("timeshift");
}

QDateTime ArchiveRequest::readStart(const QString &text, const QTimeZone &zone) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2}):(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    // The pattern checks only the shape: "2024-13-01:10-00" matches it, and the date check below
    // rejects month 13.
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt());
    if (!date.isValid() || !time.isValid())
        return {};
    const QDateTime local(date, time, zone);
    // With a zone one hour ahead of UTC, "2024-01-10:20-30" becomes 19:30 UTC.
    return local.isValid() ? local.toUTC() : QDateTime();
}

std::optional<ArchiveRequest> ArchiveRequest::read(const HttpRequest &request, const QTimeZone &zone) {
    ArchiveRequest archive;
    if (isPhpPath(request.path)) {
        archive.form = Form::Php;
        archive.user = request.param(QStringLiteral("username"));
        archive.password = request.param(QStringLiteral("password"));
        archive.streamId = readStreamId(request.param(QStringLiteral("stream")));
        archive.extension = QStringLiteral("ts");
        archive.startText = request.param(QStringLiteral("start"));
        archive.durationText = request.param(QStringLiteral("duration"));
    } else if (isPathForm(request)) {
        const QStringList &parts = request.pathSegments;
        // The empty first part, "timeshift", user, password, minutes, start and file name make
        // seven.
        if (parts.size() != 7)
            return std::nullopt;
        archive.form = Form::Path;
        archive.user = parts[2];
        archive.password = parts[3];
        archive.durationText = parts[4];
        archive.startText = parts[5];
        // "42.M3U8" gives stream 42 and "m3u8"; a name without a dot is all stream number, with an
        // empty extension.
        const qsizetype dot = parts[6].lastIndexOf(QLatin1Char('.'));
        archive.extension = dot < 0 ? QString() : parts[6].mid(dot + 1).toLower();
        archive.streamId = readStreamId(dot < 0 ? parts[6] : parts[6].left(dot));
    } else {
        return std::nullopt;
    }
    archive.start = readStart(archive.startText, zone);
    archive.durationMinutes = readMinutes(archive.durationText);
    archive.zone = QString::fromLatin1(zone.id());
    return archive;
}

QJsonObject ArchiveRequest::toLogJson() const {
    return QJsonObject{
        {"form", form == Form::Php ? QStringLiteral("php") : QStringLiteral("path")},
        {"streamId", streamId >= 0 ? QJsonValue(streamId) : QJsonValue()},
        {"extension", extension},
        {"start", startText},
        {"startUtc", start.isValid() ? QJsonValue(start.toString(Qt::ISODate)) : QJsonValue()},
        {"startEpoch", start.isValid() ? QJsonValue(start.toSecsSinceEpoch()) : QJsonValue()},
        {"duration", durationText},
        {"durationMinutes", durationMinutes > 0 ? QJsonValue(durationMinutes) : QJsonValue()},
        {"zone", zone},
    };
}
