#pragma once

#include "core/contentitem.h"
#include "store/rowrecords.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

Q_DECLARE_METATYPE(EpisodesData)

// The queues the playback pages give the player, and the items they are made of.
namespace PlaybackQueue {
ContentItem liveChannelItem(const LiveStream &stream);
// An M3U channel is known by its address; an entry without a name is listed as "NO NAME".
ContentItem liveChannelItem(const M3uItem &entry);
ContentItem episodeItem(const EpisodesData &episode);

// Channels in their order, without the separator entries some providers put between them.
QList<ContentItem> liveQueue(const QList<LiveStream> &streams);
QList<ContentItem> liveQueue(const QList<M3uItem> &entries);
// Every episode in order.
QList<ContentItem> episodeQueue(const QList<EpisodesData> &episodes);
} // namespace PlaybackQueue

// The queue of a playback page, built once: `kind` "live" reads the channels of the item's
// category from the store, "episodes" converts the given episode rows. A live category that cannot
// be read or holds no channels gives an empty queue: the channel then plays on its own.
class PlaybackQueueLoader : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString kind MEMBER m_kind)
    Q_PROPERTY(ContentItem contentItem MEMBER m_contentItem)
    Q_PROPERTY(QVariantList episodes MEMBER m_episodes)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(QVariantList queue READ queue NOTIFY readyChanged)

public:
    explicit PlaybackQueueLoader(QObject *parent = nullptr) : QObject(parent) {}
    void classBegin() override {}
    void componentComplete() override { _initializeQueue(); }

    bool ready() const { return m_ready; }
    QVariantList queue() const { return m_queue; }

    QCoro::Task<> _initializeQueue();

signals:
    void readyChanged();

private:
    QString m_kind;
    ContentItem m_contentItem;
    QVariantList m_episodes;
    QVariantList m_queue;
    bool m_ready = false;
};
