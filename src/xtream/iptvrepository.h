#pragma once

#include "apiconfig.h"
#include "core/apiresponse.h"
#include "core/category.h"
#include "core/epgprogramme.h"
#include "core/livestream.h"
#include "core/seriesstream.h"
#include "core/vodstream.h"
#include "httpclient.h"
#include "seriesdetailresponse.h"
#include "seriesdetailsplan.h"

#include <QFuture>
#include <QMap>
#include <QUrl>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <qcorotask.h>

class AppDatabase;

// The only client of the Xtream Codes API, and the cache between it and the catalogue store, for one
// account of one playlist. Network operations never throw: they print one diagnostic line and
// complete with none (or their documented fallback).
//
// Every operation copies what it needs when it starts, so a repository may be discarded while one
// of its operations is still running.
class IptvRepository {
public:
    using CategoryMap = QMap<CategoryType, QList<Category>>;

    // The database defaults to the one in the service registry.
    IptvRepository(ApiConfig config, QString playlistId, AppDatabase *database = nullptr);

    const ApiConfig &config() const { return m_fields->config; }
    const QString &playlistId() const { return m_fields->playlistId; }
    // The store this repository reads and writes (for per-playlist settings kept beside the catalogue).
    AppDatabase &database() const { return *m_fields->database; }

    QCoro::Task<std::optional<ApiResponse>> getPlayerInfo(bool forceRefresh = false) const;

    QCoro::Task<std::optional<QList<Category>>> getLiveCategories(bool forceRefresh = false) const;
    QCoro::Task<std::optional<QList<Category>>> getVodCategories(bool forceRefresh = false) const;
    QCoro::Task<std::optional<QList<Category>>> getSeriesCategories(bool forceRefresh = false) const;
    // The three category requests at once; a kind that gave nothing maps to an empty list.
    QCoro::Task<std::optional<CategoryMap>> getAllCategories(bool forceRefresh) const;

    // Whole catalogue lists: fetched, then replacing the stored list of their kind in one transaction.
    QCoro::Task<std::optional<QList<LiveStream>>> getLiveChannelsFromApi() const;
    QCoro::Task<std::optional<QList<VodStream>>> getMoviesFromApi() const;
    QCoro::Task<std::optional<QList<SeriesStream>>> getSeriesFromApi() const;

    // Store only; an empty result completes with none.
    QCoro::Task<std::optional<QList<LiveStream>>>
    getLiveChannelsByCategoryId(QString categoryId, std::optional<int> top = {}) const;
    QCoro::Task<std::optional<QList<VodStream>>> getMovies(QString categoryId,
                                                           std::optional<int> top = {}) const;
    QCoro::Task<std::optional<QList<SeriesStream>>> getSeries(QString categoryId,
                                                              std::optional<int> top = {}) const;
    QCoro::Task<std::optional<LiveStream>> findLiveStreamById(QString streamId) const;
    // Store errors of the searches reach the caller.
    QCoro::Task<QList<LiveStream>> searchLiveStreams(QString query) const;
    QCoro::Task<QList<VodStream>> searchMovies(QString query) const;
    QCoro::Task<QList<SeriesStream>> searchSeries(QString query) const;
    // Starts reading what a search of this kind scans; the first keystroke then finds it ready.
    void prepareSearch(ContentType kind) const;

    // Stored details while the series' last_modified is unchanged, else fetched and stored again.
    QCoro::Task<std::optional<SeriesDetailResponse>> getSeriesInfo(QString seriesId,
                                                                   bool forceRefresh = false) const;
    // Empty on failure.
    QCoro::Task<QList<EpisodesData>> getSeriesEpisodesBySeason(QString seriesId, int season) const;
    // The film's details as sent; none unless the answer is a JSON object.
    QCoro::Task<std::optional<QVariantMap>> getVodInfo(QString vodId) const;
    // What the stream shows now and next (get_short_epg), at most `limit` programmes (the panel's
    // own default, 4, when limit <= 0), each with the stream id as its channel id. Never stored.
    // None when no answer came or it was not a guide answer; an empty list when the panel has none.
    QCoro::Task<std::optional<QList<EpgProgramme>>> getShortEpg(QString streamId, int limit) const;

    // Request address for the given query parameters.
    QUrl _buildRequestUri(const QueryParams &params) const;
    // One GET on player_api.php: the account parameters, then additionalParams, then `_t` when
    // withTime is set. Completes with any HTTP status; throws XtreamError when no answer came.
    QCoro::Task<HttpResponse> _makeRequest(bool withTime, QueryParams additionalParams = {}) const;

    struct Fields {
        ApiConfig config;
        QString playlistId;
        AppDatabase *database;
    };
    using FieldsPtr = std::shared_ptr<const Fields>;

private:
    static QCoro::Task<std::optional<QList<Category>>> _getCategories(FieldsPtr fields, CategoryType type,
                                                                      QString action, bool forceRefresh);
    // Replaces the stored details of one series; fails (after printing why) when they cannot be stored.
    static QFuture<void> _saveSeriesDataToDatabase(const FieldsPtr &fields, const QString &seriesId,
                                                   SeriesDetailsPlan plan);

    FieldsPtr m_fields;
};
