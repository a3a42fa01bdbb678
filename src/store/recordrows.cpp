/*
 * Copies records column by column in both directions: the FromRow functions pull values by column
 * name out of a RowData, and the toRow overloads fill an insert record of the kind insertRecord
 * writes. The small helpers at the top settle how absence is stored: optional() gives NULL, text()
 * gives an empty string, and the matching readers turn NULL back into an empty optional. No SQL is
 * run here, and the one piece of shared state is the one-time layout check in
 * vodStreamFromStatement. A new column has to be handled in the reader and in toRow, and for films
 * in both readers.
 */
#include "recordrows.h"

#include <stdexcept>

namespace {

// No value gives an invalid variant, which stands for NULL, while a present empty text stays a
// text. RowData::optionalText draws the same line when reading, so unknown and empty remain
// distinct in columns that use this pair.
QVariant optional(const std::optional<QString> &value) {
    return value ? QVariant(*value) : QVariant();
}
// A present 0.0 is written as a number; a missing value becomes NULL.
QVariant optional(const std::optional<double> &value) {
    return value ? QVariant(*value) : QVariant();
}
// Durations are stored as whole milliseconds, so 90 seconds is written as 90000. optionalMillis
// reads the same unit back, so the two must change together.
QVariant optional(const std::optional<std::chrono::milliseconds> &value) {
    return value ? QVariant(qint64(value->count())) : QVariant();
}
// A present empty text, for NOT NULL text columns and the columns written as "" when unknown.
QVariant text(const QString &value) {
    // A null QString and an empty one compare equal in Qt, so isNull() is the test that tells them
    // apart. Other values pass through unchanged.
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value);
}

// Reads the content_type column shared by playlist entries, history and favourites. An index with
// no matching type throws, with the table's name in the message because several tables use this
// helper; the row must therefore have a table.
ContentType contentTypeAt(const RowData &row) {
    const qint64 index = row.integer(u"content_type");
    const auto type = contentTypeFromIndex(index);
    if (!type)
        throw DatabaseError(
            QStringLiteral("Unknown content type index %1 in %2").arg(index).arg(row.table().name));
    return *type;
}

// The column holds seconds since the epoch. NULL gives no date, whereas 0 is a real date, the
// start of 1970.
std::optional<QDateTime> optionalDate(const RowData &row, QStringView column) {
    const auto seconds = row.optionalInteger(column);
    return seconds ? std::optional<QDateTime>(QDateTime::fromSecsSinceEpoch(*seconds)) : std::nullopt;
}

// Inverse of optional() for durations: a stored 1500 becomes 1500 ms, a stored 0 is a known zero
// length, and NULL means the length is unknown.
std::optional<std::chrono::milliseconds> optionalMillis(const RowData &row, QStringView column) {
    const auto value = row.optionalInteger(column);
    return value ? std::optional<std::chrono::milliseconds>(*value) : std::nullopt;
}

} // namespace

// The type is stored as text and must parse, otherwise the whole row is refused. The text is kept
// in a variable so that the error can quote it. Address, user name and password may each be NULL
// and then stay unset.
Playlist playlistFromRow(const RowData &row) {
    Playlist p;
    p.id = row.text(u"id");
    p.name = row.text(u"name");
    const QString storedType = row.text(u"type");
    const auto type = playlistTypeFromStored(storedType);
    if (!type)
        throw DatabaseError(QStringLiteral("Unknown playlist type: %1").arg(storedType));
    p.type = *type;
    p.url = row.optionalText(u"url");
    p.username = row.optionalText(u"username");
    p.password = row.optionalText(u"password");
    p.createdAt = row.dateTime(u"created_at");
    return p;
}

// Unlike the category and favourite overloads, this one writes created_at from the record, so the
// caller must have filled it in. A playlist without a password gets an explicit NULL in that
// column, not an absent column.
PlaylistsInsert toRow(const Playlist &playlist) {
    PlaylistsInsert c;
    c.set(u"id", playlist.id)
        .set(u"name", playlist.name)
        .set(u"type", playlistTypeToStored(playlist.type))
        .set(u"url", optional(playlist.url))
        .set(u"username", optional(playlist.username))
        .set(u"password", optional(playlist.password))
        .set(u"created_at", playlist.createdAt);
    return c;
}

// Both dates may be NULL and then stay unset in the record.
Category categoryFromRow(const RowData &row) {
    Category c;
    c.categoryId = row.text(u"category_id");
    c.categoryName = row.text(u"category_name");
    c.parentId = row.integer(u"parent_id");
    c.playlistId = row.text(u"playlist_id");
    // An unknown type name arrives as std::invalid_argument. It is rethrown as DatabaseError so
    // that callers have one kind of failure to handle for bad rows.
    try {
        c.type = categoryTypeFromString(row.text(u"type"));
    } catch (const std::invalid_argument &e) {
        throw DatabaseError(QString::fromUtf8(e.what()));
    }
    c.createdAt = optionalDate(row, u"created_at");
    c.updatedAt = optionalDate(row, u"updated_at");
    return c;
}

// The record's own createdAt and updatedAt are ignored: the first is left out and the second is
// replaced by now. The default for now is evaluated anew at each call, so pass one value
// explicitly when a whole list should carry the same time.
CategoriesInsert toRow(const Category &category, const QDateTime &now) {
    CategoriesInsert c;
    c.set(u"category_id", text(category.categoryId))
        .set(u"category_name", text(category.categoryName))
        .set(u"parent_id", category.parentId)
        .set(u"playlist_id", text(category.playlistId))
        .set(u"type", categoryTypeToString(category.type))
        .set(u"updated_at", now);
    return c;
}

// Any nonzero tv_archive counts as true. The duration is narrowed from 64 bits to int, matching
// the field it came from.
LiveStream liveStreamFromRow(const RowData &row) {
    LiveStream s;
    s.streamId = row.text(u"stream_id");
    s.name = row.text(u"name");
    s.streamIcon = row.text(u"stream_icon");
    s.categoryId = row.text(u"category_id");
    s.epgChannelId = row.text(u"epg_channel_id");
    s.playlistId = row.text(u"playlist_id");
    s.tvArchive = row.integer(u"tv_archive") != 0;
    s.tvArchiveDuration = int(row.integer(u"tv_archive_duration"));
    return s;
}

// The flag is written as 1 or 0, the form the reader tests. The texts go through text(), so a
// field the source left null is stored as an empty string.
LiveStreamsInsert toRow(const LiveStream &stream) {
    LiveStreamsInsert c;
    c.set(u"stream_id", text(stream.streamId))
        .set(u"name", text(stream.name))
        .set(u"stream_icon", text(stream.streamIcon))
        .set(u"category_id", text(stream.categoryId))
        .set(u"epg_channel_id", text(stream.epgChannelId))
        .set(u"playlist_id", text(stream.playlistId))
        .set(u"tv_archive", stream.tvArchive ? 1 : 0)
        .set(u"tv_archive_duration", stream.tvArchiveDuration);
    return c;
}

namespace {
// The same instant as a local time, made for a fraction of the cost: a category reads 20,000 of them,
// and whoever shows one converts it with toLocalTime().
QDateTime filmCreatedAt(qint64 secondsSinceEpoch) {
    // Both film readers use this for created_at and added, so a film carries UTC dates whichever
    // way it was loaded.
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC);
}
} // namespace

// Must give the same result as vodStreamFromStatement, so a change to one belongs in the other. An
// added date of NULL leaves the field unset, while created_at is expected to hold a value.
VodStream vodStreamFromRow(const RowData &row) {
    VodStream s;
    s.streamId = row.text(u"stream_id");
    s.name = row.text(u"name");
    s.streamIcon = row.text(u"stream_icon");
    s.categoryId = row.text(u"category_id");
    s.rating = row.text(u"rating");
    s.rating5based = row.real(u"rating5based");
    s.containerExtension = row.text(u"container_extension");
    s.playlistId = row.text(u"playlist_id");
    s.createdAt = filmCreatedAt(row.integer(u"created_at"));
    s.genre = row.optionalText(u"genre");
    s.youtubeTrailer = row.optionalText(u"youtube_trailer");
    if (const auto added = row.optionalInteger(u"added"))
        s.added = filmCreatedAt(*added);
    return s;
}

// Fast path for long film lists: it reads by position, so the statement must select all columns in
// declaration order. The layout is verified once and the NULL rule is checked on each row, which
// replaces the checks RowData::read and RowData::value would make.
VodStream vodStreamFromStatement(const SqliteStatement &stmt) {
    // Columns in schema order, as SELECT * gives them; the same values vodStreamFromRow reads, without
    // a variant per column and a column lookup by name per field (whole categories are 20,000 rows).
    enum {
        // Counting starts at 0, so each name is its column's position: createdAt is 8, added is 11
        // and columnCount comes out as 12. The order here must match the names array below.
        streamId,
        name,
        streamIcon,
        categoryId,
        rating,
        rating5based,
        containerExtension,
        playlistId,
        createdAt,
        genre,
        youtubeTrailer,
        added,
        columnCount
    };
    // A static initialiser runs once, at the first call, and C++ makes other threads wait for it.
    // If it throws, the variable stays uninitialised and the next call checks again, so a wrong
    // layout keeps failing and no film is read from shifted columns.
    static const bool layoutChecked = [] {
        const TableDef &table = schema::vodStreams();
        const char *const names[] = {"stream_id",  "name",         "stream_icon",         "category_id",
                                     "rating",     "rating5based", "container_extension", "playlist_id",
                                     "created_at", "genre",        "youtube_trailer",     "added"};
        // Compares the first 12 positions. A column inserted among them or renamed is caught; one
        // appended after added passes, since it shifts nothing. The error is a logic_error because
        // the code, not the stored data, is out of step.
        for (int i = 0; i < columnCount; ++i)
            if (table.columnIndex(QString::fromLatin1(names[i])) != i)
                throw std::logic_error("vod_streams columns moved: update vodStreamFromStatement");
        return true;
    }();
    Q_UNUSED(layoutChecked);
    // Covers positions 0 to 8, stream_id to created_at. The nullable columns genre,
    // youtube_trailer and added come after them, and this range depends on that grouping.
    for (int column = streamId; column <= createdAt; ++column)
        if (stmt.isNull(column))
            throw DatabaseError(QStringLiteral("NULL in NOT NULL column vod_streams.%1")
                                    .arg(schema::vodStreams().columns[size_t(column)].name));
    VodStream s;
    s.streamId = stmt.text(streamId);
    s.name = stmt.text(name);
    s.streamIcon = stmt.text(streamIcon);
    s.categoryId = stmt.text(categoryId);
    s.rating = stmt.text(rating);
    s.rating5based = stmt.real(rating5based);
    s.containerExtension = stmt.text(containerExtension);
    s.playlistId = stmt.text(playlistId);
    s.createdAt = filmCreatedAt(stmt.int64(createdAt));
    // The three nullable columns are tested one by one, so NULL leaves the optional unset while a
    // stored empty text gives a present empty one.
    if (!stmt.isNull(genre))
        s.genre = stmt.text(genre);
    if (!stmt.isNull(youtubeTrailer))
        s.youtubeTrailer = stmt.text(youtubeTrailer);
    if (!stmt.isNull(added))
        s.added = filmCreatedAt(stmt.int64(added));
    return s;
}

// A missing genre or trailer is written as an empty text, so it reads back as a present empty
// string, not as an unset optional; code that asks whether a film has a genre should test for
// emptiness too. An added date that is set but invalid is stored as NULL, like a missing one.
// Valid dates are kept to the whole second.
VodStreamsInsert toRow(const VodStream &stream) {
    VodStreamsInsert c;
    c.set(u"stream_id", text(stream.streamId))
        .set(u"name", text(stream.name))
        .set(u"stream_icon", text(stream.streamIcon))
        .set(u"category_id", text(stream.categoryId))
        .set(u"rating", text(stream.rating))
        .set(u"rating5based", stream.rating5based)
        .set(u"container_extension", text(stream.containerExtension))
        .set(u"playlist_id", text(stream.playlistId))
        .set(u"genre", text(stream.genre.value_or(QString())))
        .set(u"youtube_trailer", text(stream.youtubeTrailer.value_or(QString())));
    // Always present (NULL when unknown), so a list binds one statement shape throughout.
    c.set(u"added", stream.added && stream.added->isValid() ? QVariant(stream.added->toSecsSinceEpoch())
                                                            : QVariant());
    return c;
}

// Apart from the two ids and the name, the fields are optional and keep NULL apart from an empty
// text. The backdrop paths share one column, decoded by the counterpart of the function toRow
// encodes them with.
SeriesStream seriesStreamFromRow(const RowData &row) {
    SeriesStream s;
    s.seriesId = row.text(u"series_id");
    s.name = row.text(u"name");
    s.cover = row.optionalText(u"cover");
    s.plot = row.optionalText(u"plot");
    s.cast = row.optionalText(u"cast");
    s.director = row.optionalText(u"director");
    s.genre = row.optionalText(u"genre");
    s.releaseDate = row.optionalText(u"release_date");
    s.rating = row.optionalText(u"rating");
    s.rating5based = row.optionalReal(u"rating5based");
    s.youtubeTrailer = row.optionalText(u"youtube_trailer");
    s.episodeRunTime = row.optionalText(u"episode_run_time");
    s.categoryId = row.optionalText(u"category_id");
    s.playlistId = row.text(u"playlist_id");
    s.lastModified = row.optionalText(u"last_modified");
    s.backdropPath = SeriesStream::backdropPathFromStored(row.optionalText(u"backdrop_path"));
    return s;
}

// Missing details are written as NULL here, not as empty texts as for a film's genre, so an unset
// field is still unset after a round trip.
SeriesStreamsInsert toRow(const SeriesStream &series) {
    SeriesStreamsInsert c;
    c.set(u"series_id", text(series.seriesId))
        .set(u"name", text(series.name))
        .set(u"cover", optional(series.cover))
        .set(u"plot", optional(series.plot))
        .set(u"cast", optional(series.cast))
        .set(u"director", optional(series.director))
        .set(u"genre", optional(series.genre))
        .set(u"release_date", optional(series.releaseDate))
        .set(u"rating", optional(series.rating))
        .set(u"rating5based", optional(series.rating5based))
        .set(u"youtube_trailer", optional(series.youtubeTrailer))
        .set(u"episode_run_time", optional(series.episodeRunTime))
        .set(u"category_id", optional(series.categoryId))
        .set(u"playlist_id", text(series.playlistId))
        .set(u"last_modified", optional(series.lastModified))
        .set(u"backdrop_path", SeriesStream::backdropPathToStored(series.backdropPath));
    return c;
}

// Most account values are kept as text, including the expiry date and the connection counts; auth
// is read as a number.
UserInfo userInfoFromRow(const RowData &row) {
    UserInfo u;
    u.playlistId = row.text(u"playlist_id");
    u.username = row.text(u"username");
    u.password = row.text(u"password");
    u.message = row.text(u"message");
    u.auth = row.integer(u"auth");
    u.status = row.text(u"status");
    u.expDate = row.text(u"exp_date");
    u.isTrial = row.text(u"is_trial");
    u.activeCons = row.text(u"active_cons");
    u.createdAt = row.text(u"created_at");
    u.maxConnections = row.text(u"max_connections");
    // The formats are one comma-separated text: "ts,m3u8" gives two entries. Splitting an empty
    // text would give a list holding one empty string, so that case is skipped and the list stays
    // empty.
    const QString formats = row.text(u"allowed_output_formats");
    if (!formats.isEmpty())
        u.allowedOutputFormats = formats.split(QLatin1Char(','));
    return u;
}

// The password is set like the other texts, so a caller that wants it kept out of the row must
// clear it in the record first. The formats are joined with commas, which means that no entry may
// contain one. An empty list becomes an empty text and reads back as an empty list.
UserInfosInsert toRow(const UserInfo &info) {
    UserInfosInsert c;
    c.set(u"playlist_id", text(info.playlistId))
        .set(u"username", text(info.username))
        .set(u"password", text(info.password))
        .set(u"message", text(info.message))
        .set(u"auth", info.auth)
        .set(u"status", text(info.status))
        .set(u"exp_date", text(info.expDate))
        .set(u"is_trial", text(info.isTrial))
        .set(u"active_cons", text(info.activeCons))
        .set(u"created_at", text(info.createdAt))
        .set(u"max_connections", text(info.maxConnections))
        .set(u"allowed_output_formats", text(info.allowedOutputFormats.join(QLatin1Char(','))));
    return c;
}

// Ports are texts and are not checked for being numeric; timestamp_now is the one number in the
// row.
ServerInfo serverInfoFromRow(const RowData &row) {
    ServerInfo s;
    s.playlistId = row.text(u"playlist_id");
    s.url = row.text(u"url");
    s.port = row.text(u"port");
    s.httpsPort = row.text(u"https_port");
    s.serverProtocol = row.text(u"server_protocol");
    s.rtmpPort = row.text(u"rtmp_port");
    s.timezone = row.text(u"timezone");
    s.timestampNow = row.integer(u"timestamp_now");
    s.timeNow = row.text(u"time_now");
    return s;
}

// Null texts become empty ones, so a server that reports no port of some kind still yields a
// complete row.
ServerInfosInsert toRow(const ServerInfo &info) {
    ServerInfosInsert c;
    c.set(u"playlist_id", text(info.playlistId))
        .set(u"url", text(info.url))
        .set(u"port", text(info.port))
        .set(u"https_port", text(info.httpsPort))
        .set(u"server_protocol", text(info.serverProtocol))
        .set(u"rtmp_port", text(info.rtmpPort))
        .set(u"timezone", text(info.timezone))
        .set(u"timestamp_now", info.timestampNow)
        .set(u"time_now", text(info.timeNow));
    return c;
}

// Id, playlist and address are plain texts; the other texts are optional, so an attribute stored
// as NULL is told apart from one stored empty. An unknown content type refuses the whole entry.
M3uItem m3uItemFromRow(const RowData &row) {
    M3uItem m;
    m.id = row.text(u"id");
    m.playlistId = row.text(u"playlist_id");
    m.url = row.text(u"url");
    m.name = row.optionalText(u"name");
    m.tvgId = row.optionalText(u"tvg_id");
    m.tvgName = row.optionalText(u"tvg_name");
    m.tvgLogo = row.optionalText(u"tvg_logo");
    m.tvgUrl = row.optionalText(u"tvg_url");
    m.tvgRec = row.optionalText(u"tvg_rec");
    m.tvgShift = row.optionalText(u"tvg_shift");
    m.groupTitle = row.optionalText(u"group_title");
    m.groupName = row.optionalText(u"group_name");
    m.userAgent = row.optionalText(u"user_agent");
    m.referrer = row.optionalText(u"referrer");
    m.categoryId = row.optionalText(u"category_id");
    m.contentType = contentTypeAt(row);
    m.catchup = row.optionalText(u"catchup");
    m.catchupSource = row.optionalText(u"catchup_source");
    m.catchupDays = row.optionalText(u"catchup_days");
    return m;
}

// Category and cover may be NULL and then stay unset.
M3uSerie m3uSerieFromRow(const RowData &row) {
    M3uSerie s;
    s.playlistId = row.text(u"playlist_id");
    s.seriesId = row.text(u"series_id");
    s.name = row.text(u"name");
    s.categoryId = row.optionalText(u"category_id");
    s.cover = row.optionalText(u"cover");
    return s;
}

// Category and cover are set even when missing, as NULL, so the insert record has the same columns
// for each series.
M3uSeriesInsert toRow(const M3uSerie &series) {
    M3uSeriesInsert c;
    c.set(u"playlist_id", text(series.playlistId))
        .set(u"series_id", text(series.seriesId))
        .set(u"name", text(series.name))
        .set(u"category_id", optional(series.categoryId))
        .set(u"cover", optional(series.cover));
    return c;
}

// Season and episode are read as numbers, so they can be compared and sorted as such: 10 comes
// after 9.
M3uEpisode m3uEpisodeFromRow(const RowData &row) {
    M3uEpisode e;
    e.playlistId = row.text(u"playlist_id");
    e.seriesId = row.text(u"series_id");
    e.seasonNumber = row.integer(u"season_number");
    e.episodeNumber = row.integer(u"episode_number");
    e.name = row.text(u"name");
    e.url = row.text(u"url");
    e.categoryId = row.optionalText(u"category_id");
    e.cover = row.optionalText(u"cover");
    return e;
}

// The column set does not depend on the episode's content, so a run of episodes yields one SQL
// text in insertRecord and can reuse its cached statement.
M3uEpisodesInsert toRow(const M3uEpisode &episode) {
    M3uEpisodesInsert c;
    c.set(u"playlist_id", text(episode.playlistId))
        .set(u"series_id", text(episode.seriesId))
        .set(u"season_number", episode.seasonNumber)
        .set(u"episode_number", episode.episodeNumber)
        .set(u"name", text(episode.name))
        .set(u"url", text(episode.url))
        .set(u"category_id", optional(episode.categoryId))
        .set(u"cover", optional(episode.cover));
    return c;
}

// The two lengths are independent: a position may be known while the total is not. An unset length
// means unknown and must not be treated as 0.
WatchHistory watchHistoryFromRow(const RowData &row) {
    WatchHistory h;
    h.playlistId = row.text(u"playlist_id");
    h.contentType = contentTypeAt(row);
    h.streamId = row.text(u"stream_id");
    h.seriesId = row.optionalText(u"series_id");
    h.watchDuration = optionalMillis(row, u"watch_duration");
    h.totalDuration = optionalMillis(row, u"total_duration");
    h.lastWatched = row.dateTime(u"last_watched");
    h.imagePath = row.optionalText(u"image_path");
    h.title = row.text(u"title");
    return h;
}

// Writes all nine columns the reader takes. last_watched comes from the record, not from the
// clock, so the caller decides the time. The content type is stored as its index, which
// contentTypeAt turns back.
WatchHistoriesInsert toRow(const WatchHistory &history) {
    WatchHistoriesInsert c;
    c.set(u"playlist_id", text(history.playlistId))
        .set(u"content_type", contentTypeIndex(history.contentType))
        .set(u"stream_id", text(history.streamId))
        .set(u"series_id", optional(history.seriesId))
        .set(u"watch_duration", optional(history.watchDuration))
        .set(u"total_duration", optional(history.totalDuration))
        .set(u"last_watched", history.lastWatched)
        .set(u"image_path", optional(history.imagePath))
        .set(u"title", text(history.title));
    return c;
}

// The episode and playlist entry ids are optional and stay unset when NULL. Both dates are read as
// plain dates, so they rely on the columns holding values.
Favorite favoriteFromRow(const RowData &row) {
    Favorite f;
    f.id = row.text(u"id");
    f.playlistId = row.text(u"playlist_id");
    f.contentType = contentTypeAt(row);
    f.streamId = row.text(u"stream_id");
    f.episodeId = row.optionalText(u"episode_id");
    f.m3uItemId = row.optionalText(u"m3u_item_id");
    f.name = row.text(u"name");
    f.imagePath = row.optionalText(u"image_path");
    f.createdAt = row.dateTime(u"created_at");
    f.updatedAt = row.dateTime(u"updated_at");
    return f;
}

// The record's createdAt and updatedAt are not written: a changed favourite gets now as its update
// time, whatever the record holds. The id is taken from the record, so it must be assigned
// beforehand.
FavoritesInsert toRow(const Favorite &favorite, const QDateTime &now) {
    FavoritesInsert c;
    c.set(u"id", text(favorite.id))
        .set(u"playlist_id", text(favorite.playlistId))
        .set(u"content_type", contentTypeIndex(favorite.contentType))
        .set(u"stream_id", text(favorite.streamId))
        .set(u"episode_id", optional(favorite.episodeId))
        .set(u"m3u_item_id", optional(favorite.m3uItemId))
        .set(u"name", text(favorite.name))
        .set(u"image_path", optional(favorite.imagePath))
        .set(u"updated_at", now);
    return c;
}
