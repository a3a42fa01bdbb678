#pragma once

#include "core/epgnownext.h"
#include "core/playlist.h"
#include "guidesources.h"
#include "store/epgstore.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <memory>
#include <optional>
#include <qcorotask.h>
#include <vector>

class GuideDatabase;
class QQmlEngine;
class QJSEngine;

// The programme guide of the current playlist as the screens see it: what is on now and next on a
// channel (answered from a cache that fills in batches, so a page of cards costs one query), the
// programmes of a time span for the grid, and the guide's refresh (downloaded to a temporary file,
// then read and stored on the guide's worker) with its progress. A screen binds to `revision` and
// asks again when it changes; `now` ticks every half minute so progress bars move.
class GuideService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Guide)
    QML_SINGLETON
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    // Epoch seconds as a JavaScript number (exact far beyond any date a guide holds).
    Q_PROPERTY(double now READ nowForQml NOTIFY nowChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool hasGuide READ hasGuide NOTIFY revisionChanged)

public:
    static GuideService &instance();
    static GuideService *create(QQmlEngine *, QJSEngine *);

    // The worker the guide lives on; until one is given, epg.sqlite beside the catalogue is opened.
    void setDatabase(std::shared_ptr<GuideDatabase> database);
    std::shared_ptr<GuideDatabase> database();

    int revision() const { return m_revision; }
    qint64 now() const;
    double nowForQml() const { return double(now()); }
    bool refreshing() const { return m_refreshing; }
    double progress() const { return m_progress; }
    QString statusText() const { return m_statusText; }
    QString errorText() const { return m_errorText; }
    bool hasGuide() const { return !m_matcher.isEmpty(); }

    // The guide channel of a playlist channel ("" when the guide has none), from its keys
    // (guidesources::keysOf, or a card's guideKeys).
    Q_INVOKABLE QString channelFor(const QStringList &keys) const;
    // The keys of a content item as QML holds it (a ContentItem in a variant); none for anything else.
    // An Xtream channel's keys also name its stream: when the guide has nothing for it, the panel is
    // asked for that one channel's coming programmes (get_short_epg).
    Q_INVOKABLE QStringList keysOfItem(const QVariant &item) const;
    // What is on now, and what follows, on the channel: {title, subTitle, description, start, stop,
    // startText, stopText, episode}; empty while unknown (asked for, answered with a revision).
    Q_INVOKABLE QVariantMap nowOnAir(const QStringList &keys);
    Q_INVOKABLE QVariantMap upNext(const QStringList &keys);
    // Progress of a programme map at the current time, 0 to 1.
    Q_INVOKABLE double progressOf(const QVariantMap &programme) const;

    // The programmes of these guide channels that overlap [from, to), in start order.
    QFuture<QHash<QString, QList<EpgProgramme>>> programmes(const QStringList &channelIds, qint64 from,
                                                            qint64 to);
    // The latest programme start of the current playlist's guide: how many days ahead it reaches.
    QFuture<std::optional<qint64>> lastStart();

    // Refreshes the current playlist's guide if it is older than a day (or missing), or always.
    Q_INVOKABLE void refreshIfStale();
    Q_INVOKABLE void refresh();
    QCoro::Task<bool> refreshNow(bool onlyIfStale);

    static QVariantMap toVariant(const EpgProgramme &programme);

    // For tests: the time the guide is shown at (0: the clock).
    void setFixedNow(qint64 now);

signals:
    void revisionChanged();
    void nowChanged();
    void stateChanged();

private:
    explicit GuideService(QObject *parent = nullptr);
    void keepRefresh(QCoro::Task<bool> task);
    void playlistChanged();
    void reloadChannels();
    void fetchPending();
    void dropEnded();
    void bumpRevision();
    void setState(bool refreshing, double progress, const QString &status, const QString &error);
    const EpgNowNext *cached(const QStringList &keys);

    QCoro::Task<QList<QUrl>> sourcesOf(Playlist playlist);
    QCoro::Task<QString> download(QUrl url, QTemporaryFile &into, int index, int count);
    QCoro::Task<EpgStore::Refresh> store(QString playlistId, QStringList files);
    QCoro::Task<> fetchShortGuide(QString key);

    std::shared_ptr<GuideDatabase> m_database;
    QString m_playlistId;
    EpgChannelMatcher m_matcher;
    QHash<QString, EpgNowNext> m_nowNext; // by guide channel id; an empty entry: nothing known
    QSet<QString> m_pending;
    bool m_fetchScheduled = false;
    int m_revision = 0;
    qint64 m_fixedNow = 0;
    QTimer m_clock;
    int m_ticks = 0;
    bool m_refreshing = false;
    double m_progress = -1;
    QString m_statusText;
    QString m_errorText;
    int m_generation = 0; // bumped on each playlist change, so late answers of the old one are dropped
    std::shared_ptr<std::atomic<qint64>> m_readPosition = std::make_shared<std::atomic<qint64>>(0);
    std::shared_ptr<std::atomic<bool>> m_cancelled = std::make_shared<std::atomic<bool>>(false);
    std::vector<std::unique_ptr<QTemporaryFile>> m_downloads; // of the refresh under way
    // The refresh under way, owned here rather than dropped: one still waiting for its download
    // when the program ends is held by the service instead of by nothing.
    QCoro::Task<bool> m_refreshTask;
};
