#pragma once

#include "core/epgchannel.h"
#include "core/epgnownext.h"
#include "core/epgprogramme.h"
#include "core/epgreadresult.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class SqliteConnection;

// The programme guide of every playlist, in a database of its own (epg.sqlite beside the catalogue,
// readable by its owner only), so a guide of millions of programmes never touches the catalogue.
// Programmes are kept per channel in start order: "now and next" of a page of channels is two index
// seeks per channel. Not thread-safe: one owner thread (the guide's worker) uses it.
class EpgStore {
public:
    // An empty path means epg.sqlite in the application-data folder.
    explicit EpgStore(QString path = {});
    ~EpgStore();
    EpgStore(const EpgStore &) = delete;
    EpgStore &operator=(const EpgStore &) = delete;

    static QString defaultFilePath();

    struct Refresh {
        qint64 channels = 0;
        qint64 programmes = 0; // stored (read minus those already over, minus repeats of a start)
        bool complete = false;
        QString error;
    };
    using Read = std::function<EpgReadResult(const EpgChannelSink &, const EpgProgrammeSink &)>;
    // Replaces a playlist's guide with what `read` hands over, in one transaction: a read that fails
    // or is cut keeps the old guide whole. Programmes over before `keepFrom` are left out.
    Refresh replaceGuide(const QString &playlistId, const Read &read, qint64 keepFrom);

    // Deletes the playlist's guide (programmes, channels, refresh time) in one transaction, then gives
    // a large freed space back to the file system. For a deleted playlist.
    void deleteGuide(const QString &playlistId);

    // The channels of the playlist's guide (id, name, icon), for matching playlist channels to them.
    QList<EpgChannel> channels(const QString &playlistId);

    // When the playlist's guide was last replaced.
    std::optional<QDateTime> refreshedAt(const QString &playlistId);

    // For each of the given channel ids that has programmes: what is on at `at` and what follows.
    // A programme without stop lasts until the next one starts.
    QHash<QString, EpgNowNext> nowAndNext(const QString &playlistId, const QStringList &channelIds,
                                          qint64 at);
    // The channel's programmes that overlap [from, to), in start order.
    QList<EpgProgramme> between(const QString &playlistId, const QString &channelId, qint64 from, qint64 to);
    // The latest programme start of the playlist's guide: how many days ahead the guide reaches.
    std::optional<qint64> lastStart(const QString &playlistId);

private:
    std::unique_ptr<SqliteConnection> m_db;
};
