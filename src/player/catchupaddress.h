#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

// The address of a past (or running) programme in a provider's archive. Pure: everything it needs
// comes in the arguments, "now" too, so the same inputs always give the same address.
//
// Xtream panels take two forms:
//   {server}/timeshift/{user}/{password}/{minutes}/{YYYY-MM-DD:HH-MM}/{streamId}.{ts|m3u8}
//   {server}/streaming/timeshift.php?username=&password=&stream=&start=&duration=
// with the start written in the panel's own time zone (its wall clock, which is how panels file their
// recordings) and the length in whole minutes counted from that start minute, rounded up, plus
// kEndMarginMinutes so a programme that overruns its guide slot keeps its end.
//
// M3U entries name a mode (letter case aside; no mode but a source means `default`):
//   default        the catch-up source is the whole address, its placeholders filled
//   append         the filled source is added to the channel's address; a source starting with "?"
//                  joins a channel address that already has a query with "&"
//   shift          utc=START&lutc=NOW added to the channel's query
//   flussonic, fs  derived from the channel's address: a last path part NAME.m3u8 becomes
//                  NAME-START-SECONDS.m3u8 (HLS archive range), a last part `mpegts` becomes
//                  timeshift_abs-START.ts (MPEG-TS from START on); any query stays
//   flussonic-hls  as flussonic, but an `mpegts` channel gets the HLS form index-START-SECONDS.m3u8
//   flussonic-ts   as flussonic, but a NAME.m3u8 channel gets the MPEG-TS form
//   xc             the channel's address is an Xtream one (http://h/live/u/p/123.ts or http://h/u/p/123),
//                  and the Xtream forms above are built from it
// The derived modes ignore any catch-up source. START is Unix seconds, SECONDS the exact length.
//
// Placeholders in a source, each as {name} or ${name}:
//   utc, start                 programme start, Unix seconds
//   utcend, end                programme end, Unix seconds
//   lutc, now, timestamp       now, Unix seconds
//   duration                   length in seconds; duration:N in units of N seconds, rounded up
//   offset                     seconds from the start until now; offset:N in units of N, rounded down
//   Y m d H M S                the start's year, month, day, hour, minute, second (UTC)
//   utc:FORMAT (and start:, utcend:, end:, lutc:, now:, timestamp:)  that time in UTC, written by
//                  FORMAT, where Y m d H M S are the parts above (a "%" right before one is dropped,
//                  so %Y-%m-%d works too) and every other character is kept: {utc:Y-m-d:H-M}
// An unknown placeholder stays in the text as written and is logged once per process. A known one
// with an argument it cannot use ({duration:0}, {duration:abc}, {utc:}) gives no address at all,
// since a guess would ask for the wrong piece of the archive.
namespace CatchupAddress {

// Extra minutes asked of an Xtream panel past the programme's end.
constexpr int kEndMarginMinutes = 5;

struct Programme {
    QDateTime start;
    QDateTime end;
};

struct XtreamChannel {
    enum class Container { ts, m3u8 };

    QString server; // scheme://host:port, a trailing slash allowed
    QString username;
    QString password;
    QString streamId;
    Container container = Container::ts; // as the account's output formats choose for live addresses
    QString timeZone;                    // the panel's server_info.timezone; empty or unknown is UTC
    int archiveDays = 0;                 // tv_archive_duration; 0 leaves the window to the caller
};

struct M3uChannel {
    QString url;
    QString mode;          // catchup / catchup-type
    QString source;        // catchup-source
    int archiveDays = 0;   // catchup-days; 0 leaves the window to the caller
    QString panelTimeZone; // only `xc` uses it: the Xtream panel's zone when the caller knows it
};

struct Addresses {
    QString address;
    // A second form to try once when the first answers 404; empty when the provider has no other.
    QString fallback;

    bool operator==(const Addresses &) const = default;
};

// Both Xtream forms, or nothing for input that cannot name a piece of the archive: no server,
// credentials or stream id, a programme without a length, one that has not started, one older
// than archiveDays.
std::optional<Addresses> forXtream(const XtreamChannel &channel, const Programme &programme,
                                   const QDateTime &now);

// The address for an M3U entry's mode, or nothing for an unknown mode, a mode that needs a source
// without one, a channel address the mode cannot read, a result that is not an absolute address,
// or a programme forXtream would refuse.
std::optional<Addresses> forM3u(const M3uChannel &channel, const Programme &programme, const QDateTime &now);

// The text with its placeholders filled; nothing when a known placeholder has an unusable argument.
std::optional<QString> fillPlaceholders(QStringView text, const Programme &programme, const QDateTime &now);

// Whether the programme can be in an archive that keeps archiveDays (0: any past programme): it has
// a length, has started by now and did not start before the window.
bool withinArchive(const Programme &programme, const QDateTime &now, int archiveDays);

} // namespace CatchupAddress
