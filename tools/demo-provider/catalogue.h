#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// What the provider serves on player_api.php, apart from the account and the faults.
class Catalogue {
public:
    virtual ~Catalogue() = default;

    // The bytes of a list action (the three category lists and the three stream lists), built once;
    // a null array for any other action.
    virtual QByteArray listAnswer(const QString &action) const = 0;
    // The stored account answer, or a null array when the provider should describe its own account.
    virtual QByteArray accountAnswer() const { return {}; }
    virtual QByteArray seriesInfo(const QString &seriesId) const = 0;
    virtual QByteArray vodInfo(const QString &vodId) const = 0;
    using GuideSink = std::function<void(const QByteArray &)>;
    // The programme guide (XMLTV) of the live channels that have a guide id, around the given time,
    // handed over a piece at a time: a guide for benchmarks can reach gigabytes.
    virtual void writeXmltv(qint64 now, const GuideSink &write) const;
    // The get_short_epg answer of a live stream: at most `limit` programmes of that guide from the one
    // on air at `now`; no programmes for an unknown stream or one without a guide id.
    virtual QByteArray shortEpg(const QString &streamId, int limit, qint64 now) const;
    // Days of archive of a live stream (tv_archive_duration, when tv_archive is on): 0 for none, -1 for a
    // stream the catalogue does not list.
    virtual int archiveDays(qint64 streamId) const;
    // The text drawn on a poster of /images/<kind>/<id>.
    virtual QString imageTitle(const QString &kind, qint64 id) const = 0;

    static bool isListAction(const QString &action);
};
