#pragma once

#include "core/apiresponse.h"
#include "core/category.h"
#include "core/favorite.h"
#include "core/livestream.h"
#include "core/m3uepisode.h"
#include "core/m3uitem.h"
#include "core/m3userie.h"
#include "core/playlist.h"
#include "core/seriesstream.h"
#include "core/vodstream.h"
#include "core/watchhistory.h"
#include "rowrecords.h"

#include <QDateTime>

// Conversions between the domain records and the rows of the store. Reading fails with
// DatabaseError on stored values the program never writes (an unknown type name or index).
// Insert records leave out the columns the database fills itself (first-seen dates), so an upsert
// keeps them.

Playlist playlistFromRow(const RowData &row);
PlaylistsInsert toRow(const Playlist &playlist);

Category categoryFromRow(const RowData &row);
CategoriesInsert toRow(const Category &category, const QDateTime &now = QDateTime::currentDateTime());

LiveStream liveStreamFromRow(const RowData &row);
LiveStreamsInsert toRow(const LiveStream &stream);

VodStream vodStreamFromRow(const RowData &row);
// The same from a SELECT * statement positioned on a row.
VodStream vodStreamFromStatement(const SqliteStatement &stmt);
VodStreamsInsert toRow(const VodStream &stream);

SeriesStream seriesStreamFromRow(const RowData &row);
SeriesStreamsInsert toRow(const SeriesStream &series);

UserInfo userInfoFromRow(const RowData &row);
UserInfosInsert toRow(const UserInfo &info);

ServerInfo serverInfoFromRow(const RowData &row);
ServerInfosInsert toRow(const ServerInfo &info);

M3uItem m3uItemFromRow(const RowData &row); // written field by field by the store, without an insert record

M3uSerie m3uSerieFromRow(const RowData &row);
M3uSeriesInsert toRow(const M3uSerie &series);

M3uEpisode m3uEpisodeFromRow(const RowData &row);
M3uEpisodesInsert toRow(const M3uEpisode &episode);

WatchHistory watchHistoryFromRow(const RowData &row);
WatchHistoriesInsert toRow(const WatchHistory &history);

Favorite favoriteFromRow(const RowData &row);
FavoritesInsert toRow(const Favorite &favorite, const QDateTime &now = QDateTime::currentDateTime());
