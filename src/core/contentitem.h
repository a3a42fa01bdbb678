#pragma once

#include "enums.h"
#include "livestream.h"
#include "m3uitem.h"
#include "playlist.h"
#include "seriesstream.h"
#include "vodstream.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The optional, named part of a content item's construction; at most one source record may be
// given. Designated initializers read like named arguments: {.containerExtension = "mkv", .vodStream = v}.
struct ContentItemExtras {
    std::optional<QString> containerExtension = std::nullopt;
    std::optional<LiveStream> liveStream = std::nullopt;
    std::optional<VodStream> vodStream = std::nullopt;
    std::optional<SeriesStream> seriesStream = std::nullopt;
    std::optional<int> season = std::nullopt;
    std::optional<M3uItem> m3uItem = std::nullopt;
};

// The one unit that screens, queues, history, favourites and the player work with. Its stream
// address is computed once, when the item is made, from the playlist current at that moment.
class ContentItem {
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString imagePath READ imagePath CONSTANT)
    Q_PROPERTY(int contentType READ contentTypeIndex CONSTANT)
    Q_PROPERTY(QString containerExtension READ containerExtensionOrEmpty CONSTANT)
    Q_PROPERTY(QVariant season READ seasonOrNull CONSTANT)
    // A live channel whose past programmes the provider keeps in an archive.
    Q_PROPERTY(bool hasArchive READ hasArchive CONSTANT)

public:
    using Extras = ContentItemExtras;

    ContentItem() = default;
    // Reads the current playlist and output formats of AppState; throws std::logic_error when no
    // playlist is current, std::invalid_argument when more than one source record is given.
    ContentItem(QString id, QString name, QString imagePath, ContentType contentType, Extras extras = {});
    // The same with the playlist and output formats passed in instead of read from AppState.
    ContentItem(QString id, QString name, QString imagePath, ContentType contentType, Extras extras,
                const Playlist &playlist, const QStringList &allowedOutputFormats);

    const QString &id() const { return m_id; }
    const QString &url() const { return m_url; }
    const QString &name() const { return m_name; }
    const QString &imagePath() const { return m_imagePath; }
    ContentType contentType() const { return m_contentType; }
    const std::optional<QString> &containerExtension() const { return m_extras.containerExtension; }
    std::optional<int> season() const { return m_extras.season; }
    const std::optional<LiveStream> &liveStream() const { return m_extras.liveStream; }
    const std::optional<VodStream> &vodStream() const { return m_extras.vodStream; }
    const std::optional<SeriesStream> &seriesStream() const { return m_extras.seriesStream; }
    const std::optional<M3uItem> &m3uItem() const { return m_extras.m3uItem; }
    // The days a live channel's archive keeps (0: the provider does not say), or nothing without one:
    // an Xtream channel's tv_archive, an M3U entry's catch-up mode or source.
    std::optional<int> archiveDays() const;
    bool hasArchive() const { return archiveDays().has_value(); }

    bool operator==(const ContentItem &other) const;

private:
    int contentTypeIndex() const { return int(m_contentType); }
    QString containerExtensionOrEmpty() const { return m_extras.containerExtension.value_or(QString()); }
    QVariant seasonOrNull() const { return m_extras.season ? QVariant(*m_extras.season) : QVariant(); }

    QString m_id;
    QString m_url;
    QString m_name;
    QString m_imagePath;
    ContentType m_contentType = ContentType::liveStream;
    Extras m_extras;
};
Q_DECLARE_METATYPE(ContentItem)

// The Xtream stream address of an item: base/kind/user/password/id.extension, the parts joined as
// they are. Live channels use m3u8 when the account allows m3u8 or hls, else ts.
QString buildMediaUrl(const ContentItem &item, const Playlist &playlist,
                      const QStringList &allowedOutputFormats);
// The same for the current playlist and output formats of AppState.
QString buildMediaUrl(const ContentItem &item);
