/*
 * Keeps TV guides in SQLite as numbered channel rows, programme rows keyed by channel number and
 * start, and one refresh time per playlist. A refresh empties the playlist's channels and
 * programmes, then lets the caller's reader push new ones through two callbacks, inside a
 * transaction that is committed only when the reader reports completion. Queries turn a playlist
 * and channel id into the channel's number and walk its programmes in start order. Times are plain
 * integers compared directly, so callers must use one unit throughout.
 */
#include "epgstore.h"

#include "appdatabase.h"
#include "sqlite.h"

#include <QDir>
#include <QStandardPaths>

namespace {
// Compared with the version stored in the file, which SQLite starts at 0 for a new database.
// Raising it runs kSchema again, but IF NOT EXISTS leaves existing tables as they are, so a
// changed column needs a migration of its own.
constexpr int kSchemaVersion = 1;

// Channels get a number of their own, so each programme row carries an integer, not the id's text.
const char *const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS guides (playlist_id TEXT PRIMARY KEY, refreshed_at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS channels (channel_key INTEGER PRIMARY KEY, playlist_id TEXT NOT NULL, "
    "channel_id TEXT NOT NULL, display_name TEXT NOT NULL, icon TEXT NOT NULL, UNIQUE (playlist_id, "
    "channel_id))",
    "CREATE TABLE IF NOT EXISTS programmes (channel_key INTEGER NOT NULL, start INTEGER NOT NULL, stop "
    "INTEGER, "
    "title TEXT NOT NULL, sub_title TEXT NOT NULL, description TEXT NOT NULL, categories TEXT NOT NULL, "
    "episode TEXT NOT NULL, PRIMARY KEY (channel_key, start)) WITHOUT ROWID",
};

// Converts the current row of a SELECT of kColumns. The row knows only the channel's number, so
// the caller supplies the id.
EpgProgramme programmeFrom(const SqliteStatement &stmt, const QString &channelId) {
    // Columns: start, stop, title, sub_title, description, categories, episode.
    EpgProgramme p;
    p.channelId = channelId;
    p.start = stmt.int64(0);
    // NULL means no stop was given; p.stop stays unset so that callers can work out an end
    // themselves.
    if (!stmt.isNull(1))
        p.stop = stmt.int64(1);
    p.title = stmt.text(2);
    p.subTitle = stmt.text(3);
    p.description = stmt.text(4);
    const QString categories = stmt.text(5);
    // Splitting an empty text would give one empty category, so the list is left empty instead.
    // The newline mirrors the join in replaceGuide.
    if (!categories.isEmpty())
        p.categories = categories.split(u'\n');
    p.episode = stmt.text(6);
    return p;
}

// The order is a contract: programmeFrom reads these columns by index, and replaceGuide binds them
// as parameters 2 to 8, after the channel number.
const QString kColumns = QStringLiteral("start, stop, title, sub_title, description, categories, episode");
} // namespace

EpgStore::EpgStore(QString path) : m_db(std::make_unique<SqliteConnection>()) {
    if (path.isEmpty())
        path = defaultFilePath();
    // Comes before open because SQLite would otherwise create a missing file itself, with default
    // permissions.
    createPrivateDatabaseFile(path);
    m_db->open(path);
    m_db->exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    m_db->exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (m_db->userVersion() < kSchemaVersion) {
        // Tables and version are committed together, so a failure partway leaves the old version
        // and the next start tries again.
        SqliteTransaction tx(*m_db);
        for (const char *sql : kSchema)
            m_db->exec(QString::fromLatin1(sql));
        m_db->setUserVersion(kSchemaVersion);
        tx.commit();
    }
}

// Defined here, where SqliteConnection is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
EpgStore::~EpgStore() = default;

QString EpgStore::defaultFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("epg.sqlite"));
}

EpgStore::Refresh EpgStore::replaceGuide(const QString &playlistId, const Read &read, qint64 keepFrom) {
    Refresh refresh;
    SqliteTransaction tx(*m_db);
    {
        // Programmes go first because they are found through the channel rows. Left behind, they
        // could attach themselves to a later channel, as SQLite may hand out a freed channel_key
        // again.
        SqliteStatement drop =
            m_db->prepare(QStringLiteral("DELETE FROM programmes WHERE channel_key IN (SELECT channel_key "
                                         "FROM channels WHERE playlist_id = ?)"));
        drop.bind(1, playlistId).exec();
        SqliteStatement dropChannels =
            m_db->prepare(QStringLiteral("DELETE FROM channels WHERE playlist_id = ?"));
        dropChannels.bind(1, playlistId).exec();
    }
    SqliteStatement &insertChannel = m_db->cached(QStringLiteral(
        "INSERT INTO channels (playlist_id, channel_id, display_name, icon) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (playlist_id, channel_id) DO NOTHING"));
    // A repeated start of a channel keeps its first programme.
    SqliteStatement &insertProgramme = m_db->cached(
        QStringLiteral("INSERT OR IGNORE INTO programmes (channel_key, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(kColumns));
    // Numbers already known in this refresh, so that a channel's many programmes cost one lookup
    // rather than one each.
    QHash<QString, qint64> keys;
    // Returns the channel's number, creating its row on first sight. The name and icon count only
    // on that first call; later calls answer from the map.
    const auto keyOf = [&](const QString &channelId, const QString &name, const QString &icon) -> qint64 {
        if (const auto it = keys.constFind(channelId); it != keys.cend())
            return *it;
        insertChannel.bind(1, playlistId).bind(2, channelId).bind(3, name).bind(4, icon).exec();
        insertChannel.reset();
        // Programmes may come before their channel's declaration, or without one.
        SqliteStatement &find = m_db->cached(
            QStringLiteral("SELECT channel_key FROM channels WHERE playlist_id = ? AND channel_id = ?"));
        find.bind(1, playlistId).bind(2, channelId);
        const qint64 key = find.step() ? find.int64(0) : -1;
        find.reset();
        keys.insert(channelId, key);
        return key;
    };
    const EpgReadResult result = read(
        [&](const EpgChannel &channel) {
            // True for a channel first met through a programme, whose row has an empty name and
            // icon, and also for a repeated declaration, where the last one wins.
            if (keys.contains(channel.id)) {
                // Declared after its programmes: the name and icon arrive now.
                SqliteStatement &update = m_db->cached(
                    QStringLiteral("UPDATE channels SET display_name = ?, icon = ? WHERE channel_key = ?"));
                update.bind(1, channel.displayName)
                    .bind(2, channel.icon)
                    .bind(3, keys.value(channel.id))
                    .exec();
                update.reset();
            } else {
                keyOf(channel.id, channel.displayName, channel.icon);
            }
            ++refresh.channels;
        },
        [&](const EpgProgramme &p) {
            // Skipped before keyOf, so a finished programme creates no channel row. With keepFrom
            // 1000, a stop of 1000 is dropped and 1001 kept; without a stop, a start of 999 counts
            // as ending at 1000 and is dropped, while a start of 1000 is kept.
            if (p.stop.value_or(p.start + 1) <= keepFrom)
                return;
            insertProgramme.bind(1, keyOf(p.channelId, QString(), QString())).bind(2, p.start);
            if (p.stop)
                insertProgramme.bind(3, *p.stop);
            else
                insertProgramme.bindNull(3);
            insertProgramme.bind(4, p.title)
                .bind(5, p.subTitle)
                .bind(6, p.description)
                .bind(7, p.categories.join(u'\n'))
                .bind(8, p.episode)
                .exec();
            // Adds 1 for a stored row and 0 when OR IGNORE skipped a repeated start. It must be
            // read before another statement changes rows on this connection.
            refresh.programmes += m_db->changes();
            insertProgramme.reset();
        });
    refresh.complete = result.complete;
    refresh.error = result.error;
    if (!result.complete)
        return refresh; // the transaction rolls back: the old guide stays
    // Reached only after a complete read, so the refresh time moves together with the guide it
    // describes.
    SqliteStatement stamp = m_db->prepare(
        QStringLiteral("INSERT INTO guides (playlist_id, refreshed_at) VALUES (?, ?) "
                       "ON CONFLICT (playlist_id) DO UPDATE SET refreshed_at = excluded.refreshed_at"));
    stamp.bind(1, playlistId).bind(2, QDateTime::currentSecsSinceEpoch()).exec();
    tx.commit();
    return refresh;
}

void EpgStore::deleteGuide(const QString &playlistId) {
    {
        SqliteTransaction tx(*m_db);
        // The order matters: the first statement finds programmes through the channels that the
        // second one removes.
        for (const char *sql : {"DELETE FROM programmes WHERE channel_key IN (SELECT channel_key FROM channels "
                                "WHERE playlist_id = ?)",
                                "DELETE FROM channels WHERE playlist_id = ?", "DELETE FROM guides WHERE playlist_id = ?"})
            m_db->prepare(QString::fromLatin1(sql)).bind(1, playlistId).exec();
        tx.commit();
    }
    // Runs after the inner block, when the transaction has been committed and closed.
    AppDatabase::reclaimFreeSpace(*m_db);
}

QList<EpgChannel> EpgStore::channels(const QString &playlistId) {
    SqliteStatement stmt = m_db->prepare(
        QStringLiteral("SELECT channel_id, display_name, icon FROM channels WHERE playlist_id = ?"));
    stmt.bind(1, playlistId);
    QList<EpgChannel> out;
    while (stmt.step())
        out << EpgChannel{stmt.text(0), stmt.text(1), stmt.text(2)};
    return out;
}

std::optional<QDateTime> EpgStore::refreshedAt(const QString &playlistId) {
    SqliteStatement stmt =
        m_db->prepare(QStringLiteral("SELECT refreshed_at FROM guides WHERE playlist_id = ?"));
    stmt.bind(1, playlistId);
    if (!stmt.step())
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(stmt.int64(0));
}

// Channels that are unknown, or have nothing on and nothing to come, get no entry in the result.
QHash<QString, EpgNowNext> EpgStore::nowAndNext(const QString &playlistId, const QStringList &channelIds,
                                                qint64 at) {
    QHash<QString, EpgNowNext> out;
    SqliteStatement &key = m_db->cached(
        QStringLiteral("SELECT channel_key FROM channels WHERE playlist_id = ? AND channel_id = ?"));
    SqliteStatement &current = m_db->cached(
        QStringLiteral(
            "SELECT %1 FROM programmes WHERE channel_key = ? AND start <= ? ORDER BY start DESC LIMIT 1")
            .arg(kColumns));
    SqliteStatement &following = m_db->cached(
        QStringLiteral("SELECT %1 FROM programmes WHERE channel_key = ? AND start > ? ORDER BY start LIMIT 1")
            .arg(kColumns));
    for (const QString &channelId : channelIds) {
        key.bind(1, playlistId).bind(2, channelId);
        const std::optional<qint64> channelKey =
            key.step() ? std::optional<qint64>(key.int64(0)) : std::nullopt;
        key.reset();
        if (!channelKey)
            continue;
        EpgNowNext entry;
        // The following programme is read first because its start may serve as the end of the
        // current one.
        following.bind(1, *channelKey).bind(2, at);
        if (following.step())
            entry.next = programmeFrom(following, channelId);
        following.reset();
        current.bind(1, *channelKey).bind(2, at);
        if (current.step()) {
            EpgProgramme p = programmeFrom(current, channelId);
            // With `at` 1000, a programme from 900 without a stop ends at the next start, say
            // 1100, and is on now. If nothing follows, the end becomes 1001, so it still counts as
            // on. A stop of 950 means a gap: only `next` is filled.
            const qint64 end = p.stop.value_or(entry.next ? entry.next->start : at + 1);
            if (end > at)
                entry.now = std::move(p);
        }
        current.reset();
        if (entry.now || entry.next)
            out.insert(channelId, std::move(entry));
    }
    return out;
}

QList<EpgProgramme> EpgStore::between(const QString &playlistId, const QString &channelId, qint64 from,
                                      qint64 to) {
    // The programme running at `from` started before it: take the last start before `from` as well.
    SqliteStatement stmt = m_db->prepare(
        QStringLiteral(
            "SELECT %1 FROM programmes WHERE channel_key = (SELECT channel_key FROM channels WHERE "
            "playlist_id = ? AND channel_id = ?) AND start < ? AND start >= coalesce((SELECT max(start) "
            "FROM programmes WHERE channel_key = (SELECT channel_key FROM channels WHERE playlist_id = ? "
            "AND channel_id = ?) AND start <= ?), ?) ORDER BY start")
            .arg(kColumns));
    stmt.bind(1, playlistId)
        .bind(2, channelId)
        .bind(3, to)
        .bind(4, playlistId)
        .bind(5, channelId)
        .bind(6, from)
        .bind(7, from);
    QList<EpgProgramme> out;
    while (stmt.step()) {
        EpgProgramme p = programmeFrom(stmt, channelId);
        // Drops the earlier programme when it ended by `from`. One without a stop is kept, since
        // no other start lies between it and `from`.
        if (p.stop && *p.stop <= from)
            continue;
        out << std::move(p);
    }
    return out;
}

std::optional<qint64> EpgStore::lastStart(const QString &playlistId) {
    // One seek per channel on the (channel, start) key instead of a scan of every programme.
    SqliteStatement stmt = m_db->prepare(QStringLiteral(
        "SELECT max((SELECT max(start) FROM programmes p WHERE p.channel_key = c.channel_key)) "
        "FROM channels c WHERE c.playlist_id = ?"));
    stmt.bind(1, playlistId);
    // The outer max is an aggregate, so a row comes back even for a playlist without channels or
    // programmes; its value is then NULL, hence the second test.
    if (!stmt.step() || stmt.isNull(0))
        return std::nullopt;
    return stmt.int64(0);
}
