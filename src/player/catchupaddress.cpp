/*
 * Builds archive addresses for a programme from either Xtream account data or an M3U channel's
 * catch-up settings. forM3u picks a branch by mode: templates go through fillPlaceholders and
 * expand, the Flussonic modes rewrite the last path part, and xc is parsed into an XtreamChannel
 * and handed to forXtream. Both entry points check the archive window before building anything,
 * and their results pass through absolute, which refuses text without a scheme and host. An empty
 * optional means no address throughout. The only state kept between calls is warnOnce's set of
 * texts already logged, which is guarded by a mutex.
 */
#include "catchupaddress.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QTimeZone>
#include <QUrl>
#include <algorithm>

Q_LOGGING_CATEGORY(lcCatchup, "orvina.catchup")

namespace CatchupAddress {
namespace {

constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

// C++ division truncates towards zero, so a negative remainder needs one more step down: -61 over
// 60 gives -1 with remainder -1, hence -2. unit must be positive.
qint64 floorDiv(qint64 value, qint64 unit) {
    return value / unit - (value % unit < 0 ? 1 : 0);
}
// Only a positive remainder rounds up: 61 over 60 becomes 2, 60 stays 1, and -61 becomes -1, which
// truncation already gives.
qint64 ceilDiv(qint64 value, qint64 unit) {
    return value / unit + (value % unit > 0 ? 1 : 0);
}

// Once per distinct text per process: a playlist repeats the same template on every channel.
void warnOnce(const char *what, QStringView placeholder) {
    static QMutex mutex;
    static QSet<QString> seen;
    // Only the first 64 characters identify a placeholder, which bounds both the stored key and
    // the log line; longer ones with the same beginning share one warning.
    const QString key = placeholder.left(64).toString();
    {
        QMutexLocker lock(&mutex);
        if (seen.contains(key))
            return;
        seen.insert(key);
    }
    qCWarning(lcCatchup, "A catch-up address template has %s %s", what, qUtf8Printable(key));
}

// Letter case matters: m is the month and M the minute.
bool isTimePart(QChar c) {
    return c == u'Y' || c == u'm' || c == u'd' || c == u'H' || c == u'M' || c == u'S';
}

QString twoDigits(int value) {
    return QString::number(value).rightJustified(2, u'0');
}

QString timePart(const QDateTime &time, QChar part) {
    switch (part.unicode()) {
    case 'Y':
        return QString::number(time.date().year()).rightJustified(4, u'0');
    case 'm':
        return twoDigits(time.date().month());
    case 'd':
        return twoDigits(time.date().day());
    case 'H':
        return twoDigits(time.time().hour());
    case 'M':
        return twoDigits(time.time().minute());
    default:
        return twoDigits(time.time().second());
    }
}

// The time's wall clock in its own zone, written by the pattern's letters (see the header).
QString formatTime(const QDateTime &time, QStringView pattern) {
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // A percent sign is dropped only directly before a part letter. "%H" gives "20" at eight
        // in the evening, while a percent sign at the end or before another character is kept.
        if (c == u'%' && i + 1 < pattern.size() && isTimePart(pattern[i + 1]))
            continue;
        out += isTimePart(c) ? timePart(time, c) : QString(c);
    }
    return out;
}

// Names start with an ASCII letter and go on with ASCII letters, digits, "_" or "-". Anything else
// in braces, such as JSON-like text, is then left alone by fillPlaceholders instead of being
// reported as unknown.
bool isPlaceholderName(QStringView name) {
    if (name.isEmpty() || !name.front().isLetter() || name.front().unicode() > 127)
        return false;
    for (const QChar c : name) {
        if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == u'_' || c == u'-'))
            return false;
    }
    return true;
}

// unknown keeps the token in the text, whereas unusable makes fillPlaceholders give up on the
// whole address.
struct Expansion {
    enum class Kind { filled, unknown, unusable };
    Kind kind = Kind::unknown;
    QString text;
};

Expansion expand(QStringView name, std::optional<QStringView> argument, const Programme &programme,
                 const QDateTime &now) {
    using Kind = Expansion::Kind;
    const auto filled = [](QString text) { return Expansion{Kind::filled, std::move(text)}; };
    // Dereferences argument, so it may be called only once the argument is known to be present.
    // Zero, negative and non-numeric units give nothing, which also keeps the divisions below from
    // dividing by zero.
    const auto unit = [&]() -> std::optional<qint64> {
        bool ok = false;
        const qint64 value = argument->toLongLong(&ok);
        return ok && value > 0 ? std::optional(value) : std::nullopt;
    };

    const QDateTime *time = nullptr;
    if (name == u"utc" || name == u"start")
        time = &programme.start;
    else if (name == u"utcend" || name == u"end")
        time = &programme.end;
    else if (name == u"lutc" || name == u"now" || name == u"timestamp")
        time = &now;
    if (time) {
        if (!argument)
            return filled(QString::number(time->toSecsSinceEpoch()));
        // A colon with nothing after it is told apart from no colon at all: {utc} gives seconds,
        // {utc:} is unusable.
        if (argument->isEmpty())
            return {Kind::unusable, {}};
        return filled(formatTime(time->toUTC(), *argument));
    }

    const bool isDuration = name == u"duration";
    if (isDuration || name == u"offset") {
        const qint64 seconds =
            isDuration ? programme.start.secsTo(programme.end) : programme.start.secsTo(now);
        if (!argument)
            return filled(QString::number(seconds));
        const std::optional<qint64> n = unit();
        if (!n)
            return {Kind::unusable, {}};
        // A length rounded up keeps the programme's end; an offset rounded down never skips past now.
        return filled(QString::number(isDuration ? ceilDiv(seconds, *n) : floorDiv(seconds, *n)));
    }

    // The single letters take no argument, so {Y:2} is unusable rather than unknown.
    if (name.size() == 1 && isTimePart(name.front()))
        return argument ? Expansion{Kind::unusable, {}}
                        : filled(timePart(programme.start.toUTC(), name.front()));
    return {Kind::unknown, {}};
}

QTimeZone panelZone(const QString &name) {
    const QByteArray id = name.trimmed().toLatin1();
    if (id.isEmpty())
        return QTimeZone::utc();
    // The name is looked up as a time zone ID; one the system does not know falls back to UTC, so
    // a bad setting shifts the requested time instead of preventing an address.
    const QTimeZone zone(id);
    return zone.isValid() ? zone : QTimeZone::utc();
}

bool isWebScheme(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

// The panel's base address without its trailing slashes, or nothing when it is not one.
std::optional<QString> serverBase(const QString &server) {
    QString base = server.trimmed();
    while (base.endsWith(u'/'))
        base.chop(1);
    const QUrl url(base, QUrl::StrictMode);
    // A query or fragment is refused because a path appended after it would become part of it.
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    return base;
}

QString encoded(const QString &value, const QByteArray &keep = {}) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value, keep));
}

// Checks the address but returns its text untouched, so QUrl's own normalisation never reaches the
// result. The scheme may be other than http, and the fallback is passed on unchecked.
std::optional<Addresses> absolute(const QString &address, QString fallback = {}) {
    const QUrl url(address);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    return Addresses{address, std::move(fallback)};
}

// The channel address split before its query or fragment, so a path part can change and the rest stay.
std::pair<QString, QString> splitTail(const QString &url) {
    const auto at = std::find_if(url.cbegin(), url.cend(), [](QChar c) { return c == u'?' || c == u'#'; });
    const qsizetype tail = at == url.cend() ? -1 : at - url.cbegin();
    return tail < 0 ? std::pair{url, QString()} : std::pair{url.left(tail), url.mid(tail)};
}

enum class FlussonicForm { asChannel, hls, ts };

std::optional<Addresses> flussonic(const QString &channel, FlussonicForm form, const Programme &programme) {
    const QUrl url(channel);
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty())
        return std::nullopt;
    const auto [base, tail] = splitTail(channel);
    const qsizetype slash = base.lastIndexOf(u'/');
    if (slash <= base.indexOf(QStringLiteral("://")) + 2)
        return std::nullopt;
    const QString last = base.mid(slash + 1);
    QString name;
    bool hls = false;
    // The size test refuses a bare ".m3u8", which would leave no name to put before the start
    // time.
    if (last.endsWith(QStringLiteral(".m3u8"), Qt::CaseInsensitive) && last.size() > 5) {
        name = last.chopped(5);
        hls = true;
    } else if (last.compare(QStringLiteral("mpegts"), Qt::CaseInsensitive) == 0) {
        name = QStringLiteral("index");
    } else {
        return std::nullopt;
    }
    // asChannel keeps the form read from the address; the other two override it. An mpegts channel
    // asked for HLS uses the name "index" set above.
    if (form != FlussonicForm::asChannel)
        hls = form == FlussonicForm::hls;
    const QString start = QString::number(programme.start.toSecsSinceEpoch());
    const QString file = hls ? name + u'-' + start + u'-' +
                                   QString::number(programme.start.secsTo(programme.end)) +
                                   QStringLiteral(".m3u8")
                             : QStringLiteral("timeshift_abs-") + start + QStringLiteral(".ts");
    return absolute(base.left(slash + 1) + file + tail);
}

// An Xtream live address: http://h[:port]/live/USER/PASS/ID[.ts|.m3u8] or http://h[:port]/USER/PASS/ID.
std::optional<XtreamChannel> xtreamChannelOf(const QString &address) {
    const QUrl url(address.trimmed());
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty())
        return std::nullopt;
    // Decoded here because forXtream percent-encodes the credentials again; keeping them encoded
    // would turn "%40" into "%2540".
    QStringList parts = url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    const auto isKind = [&](const char *kind) {
        return parts.front().compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
    };
    // isKind reads the first part, so each branch tests the count first; an empty path never
    // reaches it.
    if (parts.size() == 4 && isKind("live"))
        parts.removeFirst();
    // A kind word where the user belongs is an address with a part missing, not a user called "live".
    else if (parts.size() != 3 || isKind("live") || isKind("movie") || isKind("series"))
        return std::nullopt;
    XtreamChannel channel;
    QString id = parts[2];
    const qsizetype dot = id.lastIndexOf(u'.');
    // Without an extension the container keeps its default, ts. Any extension other than ts or
    // m3u8 means this is not a live stream address.
    if (dot >= 0) {
        const QString extension = id.mid(dot + 1).toLower();
        if (extension == u"m3u8")
            channel.container = XtreamChannel::Container::m3u8;
        else if (extension != u"ts")
            return std::nullopt;
        id.truncate(dot);
    }
    if (id.isEmpty() || !std::all_of(id.cbegin(), id.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // Leaves scheme, host and port, the form serverBase accepts; a query from the channel address
    // would make it refuse.
    channel.server =
        url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
            .toString(QUrl::FullyEncoded);
    channel.username = parts[0];
    channel.password = parts[1];
    channel.streamId = id;
    return channel;
}

} // namespace

bool withinArchive(const Programme &programme, const QDateTime &now, int archiveDays) {
    if (!programme.start.isValid() || !programme.end.isValid() || !now.isValid())
        return false;
    // The end may still lie ahead of now, so a running programme passes; one of zero or negative
    // length does not.
    if (programme.end <= programme.start || programme.start > now)
        return false;
    // The start decides, not the end: with a 7-day window, a programme that began 7 days and a
    // minute ago is refused even if it ended inside the window. A start exactly on the edge is
    // accepted.
    return archiveDays <= 0 || programme.start >= now.addSecs(-qint64(archiveDays) * kSecondsPerDay);
}

std::optional<QString> fillPlaceholders(QStringView text, const Programme &programme, const QDateTime &now) {
    QString out;
    out.reserve(text.size() + 32);
    qsizetype i = 0;
    while (i < text.size()) {
        const bool dollar = text[i] == u'$' && i + 1 < text.size() && text[i + 1] == u'{';
        if (text[i] != u'{' && !dollar) {
            out += text[i++];
            continue;
        }
        const qsizetype open = dollar ? i + 1 : i;
        qsizetype close = open + 1;
        // Stopping at another opening brace lets a stray one pass as text: in "{a{utc}" the first
        // brace is copied, then "a", and {utc} is still filled.
        while (close < text.size() && text[close] != u'}' && text[close] != u'{')
            ++close;
        const QStringView inner = text.mid(open + 1, std::max<qsizetype>(0, close - open - 1));
        const qsizetype colon = inner.indexOf(u':');
        const QStringView name = colon < 0 ? inner : inner.left(colon);
        // An unclosed brace, or braces around something that is no name, are plain text.
        if (close >= text.size() || text[close] != u'}' || !isPlaceholderName(name)) {
            // Copies only "{" or "${" and resumes right after it, so the text inside is scanned
            // again for placeholders.
            out += text.mid(i, open + 1 - i);
            i = open + 1;
            continue;
        }
        // Only the first colon separates name from argument, so {utc:H:M} has the argument "H:M".
        const std::optional<QStringView> argument =
            colon < 0 ? std::nullopt : std::optional<QStringView>(inner.mid(colon + 1));
        const QStringView token = text.mid(i, close + 1 - i);
        const Expansion expansion = expand(name, argument, programme, now);
        switch (expansion.kind) {
        case Expansion::Kind::filled:
            out += expansion.text;
            break;
        case Expansion::Kind::unknown:
            warnOnce("an unknown placeholder, kept as written:", token);
            out += token;
            break;
        case Expansion::Kind::unusable:
            warnOnce("a placeholder with an argument it cannot use, so no address:", token);
            return std::nullopt;
        }
        // Scanning resumes after the token in the source text, so braces in inserted text are
        // never expanded.
        i = close + 1;
    }
    return out;
}

std::optional<Addresses> forXtream(const XtreamChannel &channel, const Programme &programme,
                                   const QDateTime &now) {
    if (!withinArchive(programme, now, channel.archiveDays))
        return std::nullopt;
    const std::optional<QString> server = serverBase(channel.server);
    const QString streamId = channel.streamId.trimmed();
    if (!server || channel.username.isEmpty() || channel.password.isEmpty() || streamId.isEmpty())
        return std::nullopt;

    // The instant is converted to the panel's zone first, since formatTime writes whatever wall
    // clock it is given: 19:30 UTC on 5 March 2024 is 2024-03-05:20-30 for a panel one hour ahead.
    const QString start = formatTime(programme.start.toTimeZone(panelZone(channel.timeZone)), u"Y-m-d:H-M");
    // Counted from the start minute the panel is asked for, so the seconds it drops are not lost at the end.
    const qint64 startMinute = floorDiv(programme.start.toSecsSinceEpoch(), 60) * 60;
    // A programme from 20:00:30 to 21:00:10 counts from 20:00:00, so 3610 seconds round up to 61
    // minutes and the margin makes 66.
    const QString minutes =
        QString::number(ceilDiv(programme.end.toSecsSinceEpoch() - startMinute, 60) + kEndMarginMinutes);
    const QString extension =
        channel.container == XtreamChannel::Container::m3u8 ? QStringLiteral("m3u8") : QStringLiteral("ts");

    // Encoding keeps a slash or question mark in a credential from splitting the path or starting
    // a query.
    const QString user = encoded(channel.username);
    const QString password = encoded(channel.password);
    const QString path = *server + QStringLiteral("/timeshift/") + user + u'/' + password + u'/' + minutes +
                         u'/' + start + u'/' + encoded(streamId) + u'.' + extension;
    // Colons stay literal in the query, so start reads the same there as in the path form.
    const QByteArray keep(":");
    const QString fallback = *server + QStringLiteral("/streaming/timeshift.php?username=") +
                             encoded(channel.username, keep) + QStringLiteral("&password=") +
                             encoded(channel.password, keep) + QStringLiteral("&stream=") +
                             encoded(streamId, keep) + QStringLiteral("&start=") + encoded(start, keep) +
                             QStringLiteral("&duration=") + minutes;
    return absolute(path, fallback);
}

std::optional<Addresses> forM3u(const M3uChannel &channel, const Programme &programme, const QDateTime &now) {
    QString mode = channel.mode.trimmed().toLower();
    const QString source = channel.source.trimmed();
    const QString url = channel.url.trimmed();
    // With neither a mode nor a source, mode stays empty, matches no branch below and ends in the
    // final nullopt.
    if (mode.isEmpty() && !source.isEmpty())
        mode = QStringLiteral("default");
    if (!withinArchive(programme, now, channel.archiveDays))
        return std::nullopt;

    if (mode == u"default" || mode == u"append") {
        if (source.isEmpty())
            return std::nullopt;
        const std::optional<QString> filled = fillPlaceholders(source, programme, now);
        if (!filled)
            return std::nullopt;
        if (mode == u"default")
            return absolute(*filled);
        if (url.contains(u'?') && filled->startsWith(u'?'))
            return absolute(url + u'&' + filled->mid(1));
        return absolute(url + *filled);
    }
    if (mode == u"shift") {
        const auto [base, tail] = splitTail(url);
        const qsizetype fragment = tail.indexOf(u'#');
        const QString query = fragment < 0 ? tail : tail.left(fragment);
        const QString joiner = query.isEmpty()                                ? QStringLiteral("?")
                               : query.endsWith(u'?') || query.endsWith(u'&') ? QString()
                                                                              : QStringLiteral("&");
        return absolute(base + query + joiner + QStringLiteral("utc=") +
                        QString::number(programme.start.toSecsSinceEpoch()) + QStringLiteral("&lutc=") +
                        QString::number(now.toSecsSinceEpoch()) +
                        (fragment < 0 ? QString() : tail.mid(fragment)));
    }
    if (mode == u"flussonic" || mode == u"fs")
        return flussonic(url, FlussonicForm::asChannel, programme);
    if (mode == u"flussonic-hls")
        return flussonic(url, FlussonicForm::hls, programme);
    if (mode == u"flussonic-ts")
        return flussonic(url, FlussonicForm::ts, programme);
    if (mode == u"xc") {
        std::optional<XtreamChannel> xtream = xtreamChannelOf(url);
        if (!xtream)
            return std::nullopt;
        // The channel address carries neither the zone nor the archive length, so both come from
        // the M3U entry before forXtream applies the window again.
        xtream->timeZone = channel.panelTimeZone;
        xtream->archiveDays = channel.archiveDays;
        return forXtream(*xtream, programme, now);
    }
    return std::nullopt;
}

} // namespace CatchupAddress
