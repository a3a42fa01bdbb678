#include "guideservice.h"

#include "core/appstate.h"
#include "core/contentitem.h"
#include "core/futurewatch.h"
#include "core/servicelocator.h"
#include "guideimport.h"
#include "store/appdatabase.h"
#include "store/guidedatabase.h"
#include "xtream/httpclient.h"
#include "xtream/iptvrepository.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTemporaryFile>
#include <QTextStream>
#include <cmath>
#include <qcorofuture.h>

namespace {

constexpr qint64 kDay = 24 * 3600;
constexpr int kTicksPerHour = 120; // of the half-minute clock
// Where keysOfItem puts an Xtream channel's stream, after the keys the guide is matched by.
constexpr qsizetype kStreamKey = 3;
const QString kStreamPrefix = QStringLiteral("stream:");

// What is on at `at` in a channel's programmes (in start order), and what follows: the same rule as
// the guide's store, a programme without stop lasting until the next one starts.
EpgNowNext nowNextOf(const QList<EpgProgramme> &programmes, qint64 at) {
    EpgNowNext entry;
    for (qsizetype i = 0; i < programmes.size(); ++i) {
        const EpgProgramme &p = programmes[i];
        if (p.start > at) {
            entry.next = p;
            break;
        }
        const qint64 end = p.stop.value_or(i + 1 < programmes.size() ? programmes[i + 1].start : at + 1);
        if (end > at)
            entry.now = p;
    }
    return entry;
}
// Programmes that ended more than this long ago are not stored: the grid looks back one day, or as far
// as the longest archive of the playlist's channels, up to two weeks.
constexpr qint64 kKeepPast = kDay;
constexpr int kMaxArchiveDays = 14;

// Takes the first line of a download and then refuses more, which ends the transfer: the header of a
// playlist of 150,000 entries is all the guide needs of it.
class FirstLineDevice : public QIODevice {
public:
    FirstLineDevice() { open(QIODevice::WriteOnly); }
    QByteArray line() const {
        const qsizetype end = m_data.indexOf('\n');
        return end < 0 ? m_data : m_data.left(end);
    }
    bool complete() const { return m_data.contains('\n') || m_data.size() >= kLimit; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override {
        if (complete())
            return -1;
        m_data.append(data, qsizetype(qMin<qint64>(size, kLimit)));
        return size;
    }

private:
    static constexpr qsizetype kLimit = 64 * 1024;
    QByteArray m_data;
};

QString timeText(qint64 seconds) {
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().time(),
                              QLocale::ShortFormat);
}

// Thrown from inside the read when the application quits, so the worker stops at once and the
// transaction rolls back.
struct RefreshCancelled : std::exception {
    const char *what() const noexcept override { return "The guide refresh was cancelled"; }
};

} // namespace

GuideService::GuideService(QObject *parent) : QObject(parent) {
    connect(&AppState::instance(), &AppState::currentPlaylistChanged, this, &GuideService::playlistChanged);
    connect(&m_clock, &QTimer::timeout, this, [this] {
        emit nowChanged();
        dropEnded();
        // A window left open for days still gets each day's guide.
        if (++m_ticks % kTicksPerHour == 0 && !m_playlistId.isEmpty())
            refreshIfStale();
    });
    // Started from the event loop: the service is often made by the first binding that reads it, and a
    // timer set up inside that binding makes the binding depend on the timer and loop.
    QMetaObject::invokeMethod(
        &m_clock, [this] { m_clock.start(30 * 1000); }, Qt::QueuedConnection);
    playlistChanged();
}

GuideService &GuideService::instance() {
    // Made on first use and never destroyed: a download or a store under way at exit resumes into a
    // living object. Quitting cancels what the worker is reading.
    static GuideService *service = [] {
        auto *made = new GuideService;
        if (QCoreApplication::instance())
            connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, made,
                    [made] { made->m_cancelled->store(true); });
        return made;
    }();
    return *service;
}

GuideService *GuideService::create(QQmlEngine *, QJSEngine *) {
    GuideService *service = &instance();
    QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);
    return service;
}

void GuideService::setDatabase(std::shared_ptr<GuideDatabase> database) {
    m_database = std::move(database);
    ++m_generation;
    m_nowNext.clear();
    m_pending.clear();
    m_matcher = {};
    reloadChannels();
    bumpRevision();
}

std::shared_ptr<GuideDatabase> GuideService::database() {
    if (!m_database) {
        const QString path =
            ServiceLocator::isRegistered<AppDatabase>()
                ? GuideDatabase::besideCatalogue(ServiceLocator::get<AppDatabase>().filePath())
                : QString();
        m_database = std::make_shared<GuideDatabase>(path);
    }
    return m_database;
}

qint64 GuideService::now() const {
    return m_fixedNow ? m_fixedNow : QDateTime::currentSecsSinceEpoch();
}

void GuideService::setFixedNow(qint64 now) {
    m_fixedNow = now;
    m_nowNext.clear();
    emit nowChanged();
    bumpRevision();
}

void GuideService::playlistChanged() {
    const QString id = AppState::instance().currentPlaylistId();
    if (id == m_playlistId)
        return;
    m_playlistId = id;
    ++m_generation;
    m_nowNext.clear();
    m_pending.clear();
    m_matcher = {};
    // A refresh under way finishes for its own playlist and reports there.
    setState(m_refreshing, m_progress, m_statusText, {});
    reloadChannels();
    bumpRevision();
}

void GuideService::reloadChannels() {
    if (m_playlistId.isEmpty())
        return;
    const int generation = m_generation;
    const QString playlistId = m_playlistId;
    whenFinished(
        database()->run([playlistId](EpgStore &store) { return store.channels(playlistId); }), this,
        [this, generation](const QList<EpgChannel> &channels) {
            if (generation != m_generation)
                return;
            m_matcher = EpgChannelMatcher(channels);
            m_nowNext.clear();
            bumpRevision();
        },
        [](const std::exception &e) { qInfo().noquote() << "Programme guide unavailable:" << e.what(); });
}

QString GuideService::channelFor(const QStringList &keys) const {
    return m_matcher.match(keys);
}

QStringList GuideService::keysOfItem(const QVariant &item) const {
    if (!item.canConvert<ContentItem>())
        return {};
    const ContentItem content = item.value<ContentItem>();
    QStringList keys = guidesources::keysOf(content);
    if (content.liveStream() && !content.liveStream()->streamId.isEmpty()) {
        keys.resize(kStreamKey);
        keys << kStreamPrefix + content.liveStream()->streamId;
    }
    return keys;
}

const EpgNowNext *GuideService::cached(const QStringList &keys) {
    QString id = m_matcher.match(keys);
    const bool byStream = id.isEmpty() && keys.value(kStreamKey).startsWith(kStreamPrefix);
    if (byStream)
        id = keys.value(kStreamKey);
    if (id.isEmpty())
        return nullptr;
    if (const auto it = m_nowNext.constFind(id); it != m_nowNext.cend())
        return &*it;
    if (byStream) {
        if (!m_pending.contains(id)) {
            m_pending.insert(id);
            fetchShortGuide(id);
        }
        return nullptr;
    }
    if (!m_pending.contains(id)) {
        m_pending.insert(id);
        if (!m_fetchScheduled) {
            m_fetchScheduled = true;
            // Every card of a page asks within one pass of the event loop: one query answers all.
            QMetaObject::invokeMethod(this, &GuideService::fetchPending, Qt::QueuedConnection);
        }
    }
    return nullptr;
}

void GuideService::fetchPending() {
    m_fetchScheduled = false;
    if (m_pending.isEmpty() || m_playlistId.isEmpty())
        return;
    const QStringList ids(m_pending.cbegin(), m_pending.cend());
    const int generation = m_generation;
    const QString playlistId = m_playlistId;
    const qint64 at = now();
    whenFinished(
        database()->run(
            [playlistId, ids, at](EpgStore &store) { return store.nowAndNext(playlistId, ids, at); }),
        this,
        [this, generation, ids](const QHash<QString, EpgNowNext> &found) {
            if (generation != m_generation)
                return;
            for (const QString &id : ids) {
                m_pending.remove(id);
                m_nowNext.insert(id, found.value(id));
            }
            bumpRevision();
        },
        [this, generation, ids](const std::exception &e) {
            if (generation != m_generation)
                return;
            // Known as empty until the guide changes: a failing file is not asked again per frame.
            for (const QString &id : ids) {
                m_pending.remove(id);
                m_nowNext.insert(id, {});
            }
            qInfo().noquote() << "Programme guide unavailable:" << e.what();
        });
}

void GuideService::dropEnded() {
    const qint64 at = now();
    bool dropped = false;
    for (auto it = m_nowNext.begin(); it != m_nowNext.end();) {
        const EpgNowNext &entry = *it;
        const qint64 nowEnds = entry.now ? entry.now->stop.value_or(entry.next ? entry.next->start : at + 1)
                                         : (entry.next ? entry.next->start : at + 1);
        if (nowEnds <= at) {
            it = m_nowNext.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (dropped)
        bumpRevision();
}

void GuideService::bumpRevision() {
    ++m_revision;
    emit revisionChanged();
}

QVariantMap GuideService::toVariant(const EpgProgramme &p) {
    QVariantMap map{
        {QStringLiteral("channelId"), p.channelId}, {QStringLiteral("title"), p.title},
        {QStringLiteral("subTitle"), p.subTitle},   {QStringLiteral("description"), p.description},
        {QStringLiteral("episode"), p.episode},     {QStringLiteral("categories"), p.categories},
        {QStringLiteral("start"), p.start},         {QStringLiteral("startText"), timeText(p.start)}};
    if (p.stop) {
        map.insert(QStringLiteral("stop"), *p.stop);
        map.insert(QStringLiteral("stopText"), timeText(*p.stop));
    }
    return map;
}

QVariantMap GuideService::nowOnAir(const QStringList &keys) {
    const EpgNowNext *entry = cached(keys);
    if (!entry || !entry->now)
        return {};
    EpgProgramme p = *entry->now;
    if (!p.stop && entry->next)
        p.stop = entry->next->start; // runs until the next one starts
    return toVariant(p);
}

QVariantMap GuideService::upNext(const QStringList &keys) {
    const EpgNowNext *entry = cached(keys);
    if (!entry || !entry->next)
        return {};
    return toVariant(*entry->next);
}

double GuideService::progressOf(const QVariantMap &programme) const {
    const qint64 start = programme.value(QStringLiteral("start")).toLongLong();
    const qint64 stop = programme.value(QStringLiteral("stop")).toLongLong();
    if (stop <= start)
        return 0;
    return qBound(0.0, double(now() - start) / double(stop - start), 1.0);
}

QFuture<QHash<QString, QList<EpgProgramme>>> GuideService::programmes(const QStringList &channelIds,
                                                                      qint64 from, qint64 to) {
    const QString playlistId = m_playlistId;
    return database()->run([playlistId, channelIds, from, to](EpgStore &store) {
        QHash<QString, QList<EpgProgramme>> out;
        for (const QString &id : channelIds)
            out.insert(id, store.between(playlistId, id, from, to));
        return out;
    });
}

QFuture<std::optional<qint64>> GuideService::lastStart() {
    return database()->run(
        [id = AppState::instance().currentPlaylistId()](EpgStore &store) { return store.lastStart(id); });
}

void GuideService::setState(bool refreshing, double progress, const QString &status, const QString &error) {
    // A download reports every block: the bar moves by whole half-percents, not sixteen thousand times.
    if (refreshing == m_refreshing && status == m_statusText && error == m_errorText && progress >= 0 &&
        m_progress >= 0 && std::abs(progress - m_progress) < 0.005)
        return;
    m_refreshing = refreshing;
    m_progress = progress;
    m_statusText = status;
    m_errorText = error;
    emit stateChanged();
}

void GuideService::refreshIfStale() {
    keepRefresh(refreshNow(true));
}

void GuideService::refresh() {
    keepRefresh(refreshNow(false));
}

void GuideService::keepRefresh(QCoro::Task<bool> task) {
    // A call made while a refresh runs ends at once and leaves the running one in place.
    if (!task.isReady())
        m_refreshTask = std::move(task);
}

QCoro::Task<bool> GuideService::refreshNow(bool onlyIfStale) {
    if (m_refreshing || !AppState::instance().currentPlaylist())
        co_return false;
    const Playlist playlist = *AppState::instance().currentPlaylist();
    const int generation = m_generation;
    m_refreshing = true;
    std::optional<QDateTime> refreshedAt;
    QString failure;
    bool stale = true;
    if (onlyIfStale) {
        try {
            // Named before co_await: g++ 12 destroys the temporaries of a co_await expression twice.
            QFuture<std::optional<QDateTime>> reading =
                database()->run([id = playlist.id](EpgStore &store) { return store.refreshedAt(id); });
            refreshedAt = co_await reading;
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
        stale = !refreshedAt || refreshedAt->secsTo(QDateTime::currentDateTimeUtc()) >= kDay;
    }
    if (!stale || !failure.isEmpty()) {
        m_refreshing = false;
        if (!failure.isEmpty())
            setState(false, -1, {}, qtTrId("guide_update_failed").arg(failure));
        co_return failure.isEmpty();
    }
    setState(true, -1, qtTrId("guide_updating"), {});

    const QList<QUrl> sources = co_await sourcesOf(playlist);
    if (sources.isEmpty()) {
        // An M3U list that names no guide has nothing to show; said only when the user asked.
        setState(false, -1, {}, onlyIfStale ? QString() : qtTrId("guide_none"));
        co_return false;
    }
    m_downloads.clear();
    for (qsizetype i = 0; i < sources.size() && failure.isEmpty(); ++i) {
        m_downloads.push_back(std::make_unique<QTemporaryFile>());
        failure = co_await download(sources[i], *m_downloads.back(), int(i), int(sources.size()));
    }
    if (QCoreApplication::closingDown()) {
        // The downloads were cut by the program closing: nothing to store, show or read again.
        m_downloads.clear();
        co_return false;
    }
    QStringList files;
    for (const auto &file : m_downloads)
        files << file->fileName();
    EpgStore::Refresh stored;
    if (failure.isEmpty()) {
        stored = co_await store(playlist.id, files);
        if (!stored.complete)
            failure = stored.error;
    }
    m_downloads.clear();
    if (generation == m_generation) {
        // Answers still on their way were read from the old guide: drop them with what is cached.
        ++m_generation;
        m_nowNext.clear();
        m_pending.clear();
        reloadChannels();
    } else {
        // The user moved to another playlist meanwhile: that one's guide may be due as well.
        QMetaObject::invokeMethod(this, &GuideService::refreshIfStale, Qt::QueuedConnection);
    }
    if (!failure.isEmpty()) {
        qInfo().noquote() << "Programme guide not updated:" << failure;
        setState(false, -1, {}, qtTrId("guide_update_failed").arg(failure));
        co_return false;
    }
    qInfo().noquote() << "Programme guide updated:" << stored.channels << "channels," << stored.programmes
                      << "programmes";
    setState(false, -1, {}, {});
    co_return true;
}

QCoro::Task<QList<QUrl>> GuideService::sourcesOf(Playlist playlist) {
    if (!playlist.isM3u()) {
        if (!playlist.url || !playlist.username || !playlist.password)
            co_return {};
        co_return {guidesources::xtreamGuideUrl(*playlist.url, *playlist.username, *playlist.password)};
    }
    const QString source = playlist.url.value_or(QString());
    QByteArray header;
    if (source.startsWith(QLatin1String("http"), Qt::CaseInsensitive)) {
        FirstLineDevice firstLine;
        try {
            QCoro::Task<HttpResponse> transfer = HttpClient::download(QUrl(source), firstLine);
            co_await transfer;
        } catch (const std::exception &) {
            // The device ends the transfer itself once it has the line; only a missing line fails.
        }
        header = firstLine.line();
    } else {
        QFile file(source);
        if (file.open(QIODevice::ReadOnly))
            header = file.readLine(64 * 1024);
    }
    co_return guidesources::addressesFromHeader(QString::fromUtf8(header));
}

QCoro::Task<QString> GuideService::download(QUrl url, QTemporaryFile &into, int index, int count) {
    if (!into.open())
        co_return into.errorString();
    QPointer<GuideService> self(this);
    HttpResponse response;
    QString failure;
    try {
        QCoro::Task<HttpResponse> transfer =
            HttpClient::download(url, into, [self, index, count](qint64 received, qint64 total) {
                // Downloading is the first half of the work, reading the second.
                if (self && total > 0)
                    self->setState(true, 0.5 * (index + double(received) / double(total)) / count,
                                   self->m_statusText, {});
            });
        response = co_await transfer;
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (failure.isEmpty() && response.statusCode != 200)
        failure = QStringLiteral("HTTP %1 %2").arg(response.statusCode).arg(response.reasonPhrase).trimmed();
    if (failure.isEmpty() && !into.flush())
        failure = into.errorString();
    co_return failure;
}

QCoro::Task<EpgStore::Refresh> GuideService::store(QString playlistId, QStringList files) {
    qint64 keepPast = kKeepPast;
    if (ServiceLocator::isRegistered<AppDatabase>()) {
        try {
            const int days = co_await ServiceLocator::get<AppDatabase>().catalogue().longestArchiveDays(playlistId);
            keepPast = std::max(keepPast, std::min(days, kMaxArchiveDays) * kDay);
        } catch (const std::exception &e) {
            qWarning("Archive days not read: %s", e.what());
        }
    }
    qint64 total = 0;
    for (const QString &file : files)
        total += QFileInfo(file).size();
    auto position = m_readPosition;
    auto cancelled = m_cancelled;
    position->store(0);
    // The worker reports how far it read; the interface polls it instead of receiving a signal per block.
    QTimer poll;
    poll.setInterval(200);
    connect(&poll, &QTimer::timeout, this, [this, position, total] {
        if (total > 0)
            setState(true, 0.5 + 0.5 * double(position->load()) / double(total), m_statusText, {});
    });
    poll.start();
    const qint64 keepFrom = now() - keepPast;
    const QString language = QLocale().name().section(u'_', 0, 0);
    EpgStore::Refresh stored;
    try {
        QFuture<EpgStore::Refresh> storing = database()->run([=](EpgStore &store) {
            return store.replaceGuide(
                playlistId,
                [&](const XmltvReader::ChannelSink &onChannel,
                    const XmltvReader::ProgrammeSink &onProgramme) {
                    GuideImport reading{files, XmltvReader::Options{language}, [&](qint64 read) {
                                            if (cancelled->load())
                                                throw RefreshCancelled();
                                            position->store(read);
                                        }};
                    return reading.run(onChannel, onProgramme);
                },
                keepFrom);
        });
        stored = co_await storing;
    } catch (const std::exception &e) {
        stored.complete = false;
        stored.error = QString::fromUtf8(e.what());
    }
    co_return stored;
}

QCoro::Task<> GuideService::fetchShortGuide(QString key) {
    const std::optional<Playlist> playlist = AppState::instance().currentPlaylist();
    if (!playlist || playlist->isM3u() || !playlist->url || !playlist->username || !playlist->password ||
        !ServiceLocator::isRegistered<AppDatabase>())
        co_return;
    const int generation = m_generation;
    QPointer<GuideService> self(this);
    IptvRepository repository(ApiConfig{*playlist->url, *playlist->username, *playlist->password},
                              playlist->id);
    QCoro::Task<std::optional<QList<EpgProgramme>>> asking =
        repository.getShortEpg(key.mid(kStreamPrefix.size()), 4);
    const std::optional<QList<EpgProgramme>> programmes = co_await asking;
    if (!self || generation != m_generation)
        co_return;
    m_pending.remove(key);
    // A failed answer is remembered as nothing known, so the panel is not asked again on every frame.
    m_nowNext.insert(key, programmes ? nowNextOf(*programmes, now()) : EpgNowNext{});
    bumpRevision();
}
