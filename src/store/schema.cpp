/*
 * Declares the database's tables as data and renders those declarations as SQL text; running the
 * SQL is left to the caller. A table function builds its TableDef in a function-local static on
 * first use, which C++ makes thread-safe, and returns a reference that stays valid until static
 * objects are destroyed at exit. allTables() collects the addresses of these objects, and table()
 * searches them by name. createSql() and addColumnSql() share columnSql(), so a column is declared
 * the same way in a new table and in an extended one. Column order matters, because columnIndex()
 * reports the place in the declaration.
 */
#include "schema.h"

#include <stdexcept>

namespace {
constexpr auto T = ColumnType::Text;
constexpr auto I = ColumnType::Integer;
constexpr auto R = ColumnType::Real;
constexpr bool NN = true; // NOT NULL
constexpr bool N = false; // nullable
constexpr auto Now = ColumnDefault::CurrentTime;
constexpr auto Auto = ColumnDefault::AutoIncrement;

// With the default left out, a NOT NULL column counts as required on insert: c("name", T, NN) must
// be supplied, while c("created_at", I, NN, Now) may be omitted. Names are read as Latin-1.
ColumnDef c(const char *name, ColumnType type, bool notNull, ColumnDefault def = ColumnDefault::None) {
    return ColumnDef{QString::fromLatin1(name), type, notNull, def};
}

// Renders as "id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT. A table using it must leave
// primaryKey empty, since SQLite refuses a second primary key in the same table.
ColumnDef autoId() { return c("id", I, NN, Auto); }

QString typeName(ColumnType type) {
    switch (type) {
    case ColumnType::Text:
        return QStringLiteral("TEXT");
    case ColumnType::Integer:
        return QStringLiteral("INTEGER");
    case ColumnType::Real:
        return QStringLiteral("REAL");
    }
    // Reached only by a value outside the enumerators; a new ColumnType needs its own case, or its
    // columns would be declared without a type.
    return {};
}
} // namespace

// Compares names exactly, including case, and returns the zero-based position in the declaration,
// or -1 when the table has no such column.
int TableDef::columnIndex(QStringView column) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == column)
            return int(i);
    return -1;
}

// Turns the -1 of columnIndex() into an exception, so callers need no check of their own. The
// reference points into the columns vector and ends with it, or when the vector is changed.
const ColumnDef &TableDef::column(QStringView column) const {
    const int index = columnIndex(column);
    if (index < 0)
        throw std::invalid_argument(("No column " + column.toString() + " in table " + name).toStdString());
    return columns[size_t(index)];
}

namespace {
// Builds the part of a declaration that belongs to one column, in the order name, type, NOT NULL,
// default. For example, parent_id in categories becomes "parent_id" INTEGER NOT NULL DEFAULT 0.
QString columnSql(const ColumnDef &col) {
    QString part = QStringLiteral("\"%1\" %2").arg(col.name, typeName(col.type));
    if (col.notNull)
        part += QStringLiteral(" NOT NULL");
    switch (col.defaultValue) {
    case ColumnDefault::None:
        break;
    case ColumnDefault::Zero:
        part += QStringLiteral(" DEFAULT 0");
        break;
    case ColumnDefault::CurrentTime:
        // strftime returns text, so the cast is what makes the stored default an integer number of
        // seconds since 1970. SQLite accepts an expression as a default only inside parentheses,
        // hence the outer pair.
        part += QStringLiteral(" DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))");
        break;
    case ColumnDefault::AutoIncrement:
        // SQLite allows AUTOINCREMENT only on an INTEGER PRIMARY KEY, so this default must go with
        // ColumnType::Integer. It also keeps the ids of deleted rows from being handed out again.
        part += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
        break;
    }
    return part;
}
} // namespace

// Throws through column() when the name is not declared. On a table that already holds rows,
// SQLite takes only a nullable column or one with a constant default: tv_archive works, as INTEGER
// NOT NULL DEFAULT 0, but a CurrentTime column or a NOT NULL one without a default is refused.
QString TableDef::addColumnSql(QStringView columnName) const {
    return QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2;").arg(name, columnSql(column(columnName)));
}

// Joins columns, key and checks in that order, because SQLite expects table constraints after the
// last column. IF NOT EXISTS leaves an existing table exactly as it is, so a column newly added to
// a declaration reaches an older database through addColumnSql(), not through here.
QString TableDef::createSql() const {
    QStringList parts;
    for (const ColumnDef &col : columns)
        parts << columnSql(col);
    // Skipped for tables with an autoId() column, whose key is already part of the column text.
    // For hidden_categories this adds PRIMARY KEY ("playlist_id", "category_id").
    if (!primaryKey.isEmpty()) {
        QStringList quoted;
        for (const QString &key : primaryKey)
            quoted << QLatin1Char('"') + key + QLatin1Char('"');
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(quoted.join(QStringLiteral(", ")));
    }
    // Checks are copied in verbatim, so each entry has to be a complete table constraint including
    // the word CHECK.
    for (const QString &check : checks)
        parts << check;
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (%2);").arg(name, parts.join(QStringLiteral(", ")));
}

namespace schema {

// created_at has no default here, unlike in several other tables, so every insert has to supply
// it. The address and login columns may be NULL.
const TableDef &playlists() {
    static const TableDef t{QStringLiteral("playlists"),
                            {c("id", T, NN), c("name", T, NN), c("type", T, NN), c("url", T, N), c("username", T, N),
                             c("password", T, N), c("created_at", I, NN)},
                            {QStringLiteral("id")},
                            {}};
    return t;
}

// With type in the key, one playlist can hold category_id 5 once for each type, and other
// playlists can hold it again. The time defaults apply on insert only: an update that should move
// updated_at must set it.
const TableDef &categories() {
    static const TableDef t{QStringLiteral("categories"),
                            {c("category_id", T, NN), c("category_name", T, NN),
                             c("parent_id", I, NN, ColumnDefault::Zero), c("playlist_id", T, NN), c("type", T, NN),
                             c("created_at", I, NN, Now), c("updated_at", I, NN, Now)},
                            {QStringLiteral("category_id"), QStringLiteral("playlist_id"), QStringLiteral("type")},
                            {}};
    return t;
}

// The key is the generated id, so a second insert for the same playlist adds a row instead of
// conflicting; replacing the stored row takes a delete or an update. created_at is text here,
// while the other tables that have it use an integer.
const TableDef &userInfos() {
    static const TableDef t{QStringLiteral("user_infos"),
                            {autoId(), c("playlist_id", T, NN), c("username", T, NN), c("password", T, NN),
                             c("message", T, NN), c("auth", I, NN), c("status", T, NN), c("exp_date", T, NN),
                             c("is_trial", T, NN), c("active_cons", T, NN), c("created_at", T, NN),
                             c("max_connections", T, NN), c("allowed_output_formats", T, NN)},
                            {},
                            {}};
    return t;
}

// Ports are text and timestamp_now is the one integer besides the id. As in user_infos, the key
// does not limit a playlist to one row.
const TableDef &serverInfos() {
    static const TableDef t{QStringLiteral("server_infos"),
                            {autoId(), c("playlist_id", T, NN), c("url", T, NN), c("port", T, NN),
                             c("https_port", T, NN), c("server_protocol", T, NN), c("rtmp_port", T, NN),
                             c("timezone", T, NN), c("timestamp_now", I, NN), c("time_now", T, NN)},
                            {},
                            {}};
    return t;
}

// stream_id comes first in the key, so the key's index serves lookups by stream_id or by both
// columns, but not a search by playlist_id alone. The two archive columns fall back to 0 when an
// insert leaves them out.
const TableDef &liveStreams() {
    static const TableDef t{QStringLiteral("live_streams"),
                            {c("stream_id", T, NN), c("name", T, NN), c("stream_icon", T, NN),
                             c("category_id", T, NN), c("epg_channel_id", T, NN), c("playlist_id", T, NN),
                             c("created_at", I, NN, Now), c("tv_archive", I, NN, ColumnDefault::Zero),
                             c("tv_archive_duration", I, NN, ColumnDefault::Zero)},
                            {QStringLiteral("stream_id"), QStringLiteral("playlist_id")},
                            {}};
    return t;
}

// The text columns up to playlist_id are NOT NULL without a default, so an insert must pass
// something even for an unknown rating; an empty text satisfies the constraint, NULL does not.
const TableDef &vodStreams() {
    static const TableDef t{QStringLiteral("vod_streams"),
                            {c("stream_id", T, NN), c("name", T, NN), c("stream_icon", T, NN),
                             c("category_id", T, NN), c("rating", T, NN), c("rating5based", R, NN),
                             c("container_extension", T, NN), c("playlist_id", T, NN), c("created_at", I, NN, Now),
                             c("genre", T, N), c("youtube_trailer", T, N), c("added", I, N)},
                            {QStringLiteral("stream_id"), QStringLiteral("playlist_id")},
                            {}};
    return t;
}

// Only series_id, name, playlist_id and created_at are NOT NULL, and created_at fills itself, so a
// row can be stored with just the first three. category_id may be NULL here, unlike in
// live_streams and vod_streams.
const TableDef &seriesStreams() {
    static const TableDef t{QStringLiteral("series_streams"),
                            {c("series_id", T, NN), c("name", T, NN), c("cover", T, N), c("plot", T, N),
                             c("cast", T, N), c("director", T, N), c("genre", T, N), c("release_date", T, N),
                             c("rating", T, N), c("rating5based", R, N), c("youtube_trailer", T, N),
                             c("episode_run_time", T, N), c("category_id", T, N), c("playlist_id", T, NN),
                             c("created_at", I, NN, Now), c("last_modified", T, N), c("backdrop_path", T, N)},
                            {QStringLiteral("series_id"), QStringLiteral("playlist_id")},
                            {}};
    return t;
}

// rating5based is declared Integer here but Real in series_streams. SQLite's integer affinity
// still stores 4.5 as a real number and turns 4.0 into 4, so reading the column with int64() would
// cut 4.5 down to 4.
const TableDef &seriesInfos() {
    static const TableDef t{QStringLiteral("series_infos"),
                            {autoId(), c("series_id", T, NN), c("name", T, NN), c("cover", T, N), c("plot", T, N),
                             c("cast", T, N), c("director", T, N), c("genre", T, N), c("release_date", T, N),
                             c("last_modified", T, N), c("rating", T, N), c("rating5based", I, N),
                             c("backdrop_path", T, N), c("youtube_trailer", T, N), c("episode_run_time", T, N),
                             c("category_id", T, N), c("playlist_id", T, NN)},
                            {},
                            {}};
    return t;
}

// id is the local row number, while season_id and season_number come from the insert and are both
// required. Neither is part of a key, so repeated seasons do not conflict.
const TableDef &seasons() {
    static const TableDef t{QStringLiteral("seasons"),
                            {autoId(), c("series_id", T, NN), c("air_date", T, N), c("episode_count", I, N),
                             c("season_id", I, NN), c("name", T, NN), c("overview", T, N),
                             c("season_number", I, NN), c("vote_average", I, N), c("cover", T, N),
                             c("cover_big", T, N), c("playlist_id", T, NN)},
                            {},
                            {}};
    return t;
}

// episode_id is text and separate from the generated id, so it can repeat across playlists. added
// is text here but an integer in vod_streams, which matters to code that reads both.
const TableDef &episodes() {
    static const TableDef t{QStringLiteral("episodes"),
                            {autoId(), c("series_id", T, NN), c("episode_id", T, NN), c("episode_num", I, NN),
                             c("title", T, NN), c("container_extension", T, N), c("season", I, NN),
                             c("custom_sid", T, N), c("added", T, N), c("direct_source", T, N),
                             c("playlist_id", T, NN), c("tmdb_id", I, N), c("releasedate", T, N), c("plot", T, N),
                             c("duration_secs", I, N), c("duration", T, N), c("movie_image", T, N),
                             c("bitrate", I, N), c("rating", R, N)},
                            {},
                            {}};
    return t;
}

// content_type is stored but is not in the key: a playlist has one row per stream_id, so watching
// again has to replace or update that row.
const TableDef &watchHistories() {
    static const TableDef t{QStringLiteral("watch_histories"),
                            {c("playlist_id", T, NN), c("content_type", I, NN), c("stream_id", T, NN),
                             c("series_id", T, N), c("watch_duration", I, N), c("total_duration", I, N),
                             c("last_watched", I, NN), c("image_path", T, N), c("title", T, NN)},
                            {QStringLiteral("playlist_id"), QStringLiteral("stream_id")},
                            {}};
    return t;
}

// The key is id alone, so ids must be unique across all playlists, not just within one. The checks
// are needed besides NOT NULL because an empty text is not NULL, and SqliteStatement::bind()
// stores a null QString as an empty text.
const TableDef &m3uItems() {
    static const TableDef t{QStringLiteral("m3u_items"),
                            {c("id", T, NN), c("playlist_id", T, NN), c("url", T, NN), c("name", T, N),
                             c("tvg_id", T, N), c("tvg_name", T, N), c("tvg_logo", T, N), c("tvg_url", T, N),
                             c("tvg_rec", T, N), c("tvg_shift", T, N), c("group_title", T, N),
                             c("group_name", T, N), c("user_agent", T, N), c("referrer", T, N),
                             c("category_id", T, N), c("content_type", I, NN), c("created_at", I, NN, Now),
                             c("updated_at", I, NN, Now), c("catchup", T, N), c("catchup_source", T, N),
                             c("catchup_days", T, N)},
                            {QStringLiteral("id")},
                            {QStringLiteral("CHECK (LENGTH(id) > 0)"), QStringLiteral("CHECK (LENGTH(url) > 0)"),
                             QStringLiteral("CHECK (LENGTH(playlist_id) > 0)")}};
    return t;
}

// playlist_id leads the key, so its index also serves reading the series of one playlist.
const TableDef &m3uSeries() {
    static const TableDef t{QStringLiteral("m3u_series"),
                            {c("playlist_id", T, NN), c("series_id", T, NN), c("name", T, NN),
                             c("category_id", T, N), c("cover", T, N)},
                            {QStringLiteral("playlist_id"), QStringLiteral("series_id")},
                            {}};
    return t;
}

// All four key columns together identify an episode: season 1, episode 2 of a series can exist
// once per playlist, and a plain insert of another url under the same numbers fails.
const TableDef &m3uEpisodes() {
    static const TableDef t{QStringLiteral("m3u_episodes"),
                            {c("playlist_id", T, NN), c("series_id", T, NN), c("season_number", I, NN),
                             c("episode_number", I, NN), c("name", T, NN), c("url", T, NN), c("category_id", T, N),
                             c("cover", T, N)},
                            {QStringLiteral("playlist_id"), QStringLiteral("series_id"),
                             QStringLiteral("season_number"), QStringLiteral("episode_number")},
                            {}};
    return t;
}

// Uniqueness rests on id alone, so the table itself accepts the same stream under two ids.
// updated_at gets its default on insert and does not follow later updates.
const TableDef &favorites() {
    static const TableDef t{QStringLiteral("favorites"),
                            {c("id", T, NN), c("playlist_id", T, NN), c("content_type", I, NN),
                             c("stream_id", T, NN), c("episode_id", T, N), c("m3u_item_id", T, N), c("name", T, NN),
                             c("image_path", T, N), c("created_at", I, NN, Now), c("updated_at", I, NN, Now)},
                            {QStringLiteral("id")},
                            {}};
    return t;
}

// An item the user has seen through: set when playback passes the watched share of its length or
// by hand, removed only by hand. Kept apart from the history so that marking never adds a history
// entry and removing an entry from the history keeps the mark.
const TableDef &watchedMarks() {
    // Uses the same key columns as watch_histories, so a mark and a history entry can be matched
    // by playlist and stream. watched_at has no default and must be supplied.
    static const TableDef t{QStringLiteral("watched_marks"),
                            {c("playlist_id", T, NN), c("stream_id", T, NN), c("content_type", I, NN),
                             c("series_id", T, N), c("watched_at", I, NN)},
                            {QStringLiteral("playlist_id"), QStringLiteral("stream_id")},
                            {}};
    return t;
}

// Categories the user keeps off the home screen, per playlist: providers reuse the same small
// category numbers, so an identifier alone would hide the category of every playlist.
const TableDef &hiddenCategories() {
    // The type that belongs to the key of categories is absent here, so one row applies to that
    // category_id in every type of the playlist.
    static const TableDef t{QStringLiteral("hidden_categories"),
                            {c("playlist_id", T, NN), c("category_id", T, NN)},
                            {QStringLiteral("playlist_id"), QStringLiteral("category_id")},
                            {}};
    return t;
}

// Pointers stay valid because they refer to the static objects of the table functions. A new table
// must be added here as well, or table() will not find it.
const std::vector<const TableDef *> &allTables() {
    static const std::vector<const TableDef *> tables{
        &playlists(),   &categories(),   &userInfos(), &serverInfos(),    &liveStreams(),
        &vodStreams(),  &seriesStreams(), &seriesInfos(), &seasons(),      &episodes(),
        &watchHistories(), &m3uItems(),  &m3uSeries(), &m3uEpisodes(),    &favorites(),
        &watchedMarks(), &hiddenCategories()};
    return tables;
}

// Returns the same object as the table's own function: table(u"episodes") is episodes(). The match
// is exact, and an unknown name throws instead of returning a null result.
const TableDef &table(QStringView name) {
    for (const TableDef *t : allTables())
        if (t->name == name)
            return *t;
    throw std::invalid_argument(("Unknown table " + name.toString()).toStdString());
}

} // namespace schema
