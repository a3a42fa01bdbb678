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
PlaylistsCompanion toCompanion(const Playlist &playlist);

Category categoryFromDrift(const RowData &row);
CategoriesCompanion toCompanion(const Category &category,
                                const QDateTime &now = QDateTime::currentDateTime());

LiveStream liveStreamFromDrift(const RowData &row);
LiveStreamsCompanion toCompanion(const LiveStream &stream);

VodStream vodStreamFromDrift(const RowData &row);
VodStreamsCompanion toCompanion(const VodStream &stream);

SeriesStream seriesStreamFromDrift(const RowData &row);
SeriesStreamsCompanion toCompanion(const SeriesStream &series);

UserInfo userInfoFromRow(const RowData &row);
UserInfosCompanion toCompanion(const UserInfo &info);

ServerInfo serverInfoFromRow(const RowData &row);
ServerInfosCompanion toCompanion(const ServerInfo &info);

M3uItem m3uItemFromData(const RowData &row);
M3uItemsCompanion toCompanion(const M3uItem &item);

M3uSerie m3uSerieFromData(const RowData &row);
M3uSeriesCompanion toCompanion(const M3uSerie &series);

M3uEpisode m3uEpisodeFromData(const RowData &row);
M3uEpisodesCompanion toCompanion(const M3uEpisode &episode);

WatchHistory watchHistoryFromDrift(const RowData &row);
WatchHistoriesCompanion toCompanion(const WatchHistory &history);

Favorite favoriteFromDrift(const RowData &row);
FavoritesCompanion toCompanion(const Favorite &favorite, const QDateTime &now = QDateTime::currentDateTime());
