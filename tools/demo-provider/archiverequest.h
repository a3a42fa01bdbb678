#pragma once

#include "httpmessage.h"

#include <QDateTime>
#include <QJsonObject>
#include <QTimeZone>
#include <optional>

// A catch-up request in either of the two forms panels answer:
//   /timeshift/<user>/<password>/<minutes>/<YYYY-MM-DD:HH-MM>/<stream>.<ts|m3u8>
//   /streaming/timeshift.php?username=&password=&stream=&start=YYYY-MM-DD:HH-MM&duration=<minutes>
// The start is a wall-clock time in the panel's own time zone.
struct ArchiveRequest {
    enum class Form { Path, Php };

    Form form = Form::Path;
    QString user;
    QString password;
    qint64 streamId = -1;    // -1: not a stream identifier
    QString extension;       // "ts" or "m3u8" as asked; the php form always streams ts
    QString startText;       // as sent
    QDateTime start;         // in UTC; invalid when the text is not a readable time
    QString durationText;    // as sent
    int durationMinutes = 0; // 0 when the text is not a positive number of minutes
    QString zone;            // the time zone the start was read in

    static bool isPhpPath(const QString &path);
    static bool isPathForm(const HttpRequest &request);
    // Empty when the request is not an archive address at all, or a path form with the wrong number of parts.
    static std::optional<ArchiveRequest> read(const HttpRequest &request, const QTimeZone &zone);
    static QDateTime readStart(const QString &text, const QTimeZone &zone);

    // What the request log keeps of it, so tests can check the start and duration a client asked for.
    QJsonObject toLogJson() const;
};
