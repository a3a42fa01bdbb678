/*
 * Fetches one account's data from an Xtream server and keeps it in the local store. A request
 * passes through one chain: URL building, HttpClient, status check, parsing on a worker and, for
 * what is kept, a write to the database. User info, categories and series details try the store
 * first unless a refresh is forced; the catalogue lists go straight to the server, and category
 * lookups and searches read only the store. Coroutines hold a copy of the repository or its shared
 * fields, since the object they were called on may vanish while they wait. Failures usually become
 * a diagnostic line and an empty result.
 */
#include "iptvrepository.h"

#include "answertext.h"
#include "core/appstate.h"
#include "core/diagnostics.h"
#include "core/jsonerror.h"
#include "core/servicelocator.h"
#include "core/valueconverters.h"
#include "shortepg.h"
#include "store/appdatabase.h"
#include "xtreamerror.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QtConcurrent/QtConcurrentRun>
#include <qcorofuture.h>

using namespace Qt::StringLiterals;

// g++ 12 destroys temporaries of a co_await expression twice when they outlive the suspension, so
// every awaited expression here is a plain name or a call whose arguments are all names: futures
// with lambdas or moved arguments are made in a statement of their own first.

namespace {

QString exceptionText(const std::exception &e) {
    return QString::fromUtf8(e.what());
}

// HttpClient completes with whatever status the server sent, so this check has to stand between a
// request and its parsing; otherwise an error page would be read as JSON. A 404 becomes "HTTP 404:
// Not Found", and other success codes such as 204 are refused too.
void ensureOk(const HttpResponse &response) {
    if (response.statusCode != 200)
        throw XtreamError(u"HTTP %1: %2"_s.arg(response.statusCode).arg(response.reasonPhrase));
}

// Decoding and parsing run on a worker: catalogue answers are tens of megabytes. JSON problems
// become XtreamError so that they cross the future with their text.
template <typename F> auto parseOnWorker(HttpResponse response, F parse) {
    // The response and the parser are moved into the lambda, so the body lives as long as the
    // worker needs it and the waiting coroutine may go away. For the same reason the parsers
    // passed in capture their ids by value.
    return QtConcurrent::run([response = std::move(response), parse = std::move(parse)]() {
        try {
            return parse(answerTextAsUtf8(response.body, response.contentType));
        } catch (const JsonError &e) {
            throw XtreamError(e.message());
        } catch (const XtreamError &) {
            // Thrown by the parser itself, as in getShortEpg(), and already of the type that
            // crosses the future, so it passes unchanged.
            throw;
        } catch (const std::exception &e) {
            throw XtreamError(exceptionText(e));
        }
    });
}

QString categoryErrorLine(CategoryType type, const std::exception &e) {
    return categoryTypeToString(type) + u" Categories Error: "_s + exceptionText(e);
}

// Replaces the value in place, so a key stays unique and keeps its position; an unknown key goes
// to the end. With a=1, b=2, setting a to 3 gives a=3, b=2, and setting c to 4 then gives a=3,
// b=2, c=4.
void setParam(QueryParams &params, const QString &key, const QString &value) {
    for (auto &entry : params) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    params.append({key, value});
}

// One whole catalogue list: fetched (never read from the store first), parsed on a worker, then
// replacing the stored list of its kind in one transaction.
template <typename Record>
QCoro::Task<std::optional<QList<Record>>>
fetchCatalogueList(IptvRepository self, CatalogueStore *catalogue, QString action, QString errorPrefix,
                   QFuture<void> (CatalogueStore::*replace)(const QString &, const QList<Record> &)) {
    // The repository comes in by value and so lives in the coroutine's frame. The catalogue is a
    // bare pointer, so the database behind it must outlive the whole fetch.
    const QString playlistId = self.playlistId();
    try {
        const QueryParams params{{u"action"_s, action}};
        HttpResponse response = co_await self._makeRequest(true, params);
        ensureOk(response);
        auto parsing = parseOnWorker(std::move(response), [playlistId](const QByteArray &text) {
            return Record::listFromJson(text, playlistId);
        });
        const QList<Record> fetched = co_await parsing;
        // The member pointer is the one part of the store call that differs between the three
        // kinds. Waiting for it means the caller gets the list only after it has been stored, and
        // a failed write lands in the first handler below.
        co_await (catalogue->*replace)(playlistId, fetched);
        co_return fetched;
    } catch (const DatabaseError &e) {
        // The list arrived but could not be stored (a full disk, say): the stored one is kept, and the
        // user must see why instead of a download failure.
        printDiagnostic(errorPrefix + exceptionText(e));
        // Rethrown, unlike the failures below, so that IptvController::finishListStep() reports it
        // under the step's "_2" key with its text. The none returned at the end leads to the "_1"
        // key, which has no cause to show.
        throw;
    } catch (const std::exception &e) {
        printDiagnostic(errorPrefix + exceptionText(e));
    }
    co_return std::nullopt;
}

} // namespace

// The fields are built once and then shared as const, so copies of the repository held by running
// coroutines read the same values without locking. The playlist id is trimmed here, so the methods
// can use it as it is. Without a database the application-wide one from ServiceLocator is taken;
// neither is owned.
IptvRepository::IptvRepository(ApiConfig config, QString playlistId, AppDatabase *database)
    : m_fields(
          std::make_shared<const Fields>(Fields{std::move(config), playlistId.trimmed(),
                                                database ? database : &ServiceLocator::get<AppDatabase>()})) {
}

QUrl IptvRepository::_buildRequestUri(const QueryParams &params) const {
    QString base = m_fields->config.baseUrl.trimmed();
    // Resolving a relative name replaces whatever follows the last slash. Without the added slash
    // the path /panel would turn into /player_api.php; with it the result is
    // /panel/player_api.php.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QUrl server;
    // A base that begins with a slash is taken as a local path and gets the file scheme from the
    // current directory's URL. An empty address has just become "/" and takes this branch too, so
    // it is not refused as invalid below.
    if (base.startsWith(QLatin1Char('/')))
        server = QUrl::fromLocalFile(QDir::currentPath() + QLatin1Char('/')).resolved(QUrl(base));
    else
        server = QUrl(base, QUrl::StrictMode);
    // Strict parsing reports a malformed address instead of repairing it, so a typing error shows
    // up here with Qt's explanation and not as a failed connection to some other address.
    if (!server.isValid())
        throw XtreamError(u"Invalid server address: "_s + server.errorString());
    QUrl url = server.resolved(QUrl(u"player_api.php"_s));
    // Encoded by hand: QUrlQuery leaves "+" alone, which PHP would read as a space.
    QByteArray query;
    // Both key and value are encoded, so a reserved character in a password cannot split the
    // query: a+b&c is sent as a%2Bb%26c.
    for (const auto &[key, value] : params) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    // Percent-encoding leaves only ASCII, so the Latin-1 conversion loses nothing.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

// The credentials come first, then the caller's parameters, then the time. Because setParam() does
// the merging, a caller's parameter with the name of an earlier one replaces it instead of being
// sent twice.
QCoro::Task<HttpResponse> IptvRepository::_makeRequest(bool withTime, QueryParams additionalParams) const {
    QueryParams params = m_fields->config.baseParams();
    for (const auto &[key, value] : additionalParams)
        setParam(params, key, value);
    // The milliseconds make each address different from the one before, which keeps caches from
    // answering. getPlayerInfo() asks without them.
    if (withTime)
        setParam(params, u"_t"_s, QString::number(QDateTime::currentMSecsSinceEpoch()));
    const QUrl url = _buildRequestUri(params);
    co_return co_await HttpClient::get(url);
}

QCoro::Task<std::optional<ApiResponse>> IptvRepository::getPlayerInfo(bool forceRefresh) const {
    // Copied into the coroutine's frame because `this` may be gone after the first suspension. The
    // copy shares m_fields and so keeps them alive for the request below.
    const IptvRepository self = *this;
    AppDatabase &db = *m_fields->database;
    const QString playlistId = m_fields->playlistId;
    try {
        if (!forceRefresh) {
            const std::optional<UserInfo> user = co_await db.playlists().getUserInfoByPlaylistId(playlistId);
            const std::optional<ServerInfo> server =
                co_await db.playlists().getServerInfoByPlaylistId(playlistId);
            // Both halves are needed for an answer; if just one is stored, the server is asked as
            // if there were none.
            if (user && server) {
                // Set on this path as well as after a request, so the application knows the
                // account's output formats whichever source answered.
                AppState::instance().setCurrentAllowedOutputFormats(user->allowedOutputFormats);
                co_return ApiResponse{*user, *server};
            }
        }
        const QueryParams noAction;
        HttpResponse response = co_await self._makeRequest(false, noAction);
        ensureOk(response);
        auto parsing = parseOnWorker(std::move(response), [playlistId](const QByteArray &text) {
            return ApiResponse::fromJsonText(text, playlistId);
        });
        const ApiResponse answer = co_await parsing;
        AppState::instance().setCurrentAllowedOutputFormats(answer.userInfo.allowedOutputFormats);
        // Both writes finish before the answer is returned. If one fails, the handler below logs
        // it and the caller gets none.
        co_await db.playlists().insertOrUpdateUserInfo(answer.userInfo);
        co_await db.playlists().insertOrUpdateServerInfo(answer.serverInfo);
        co_return answer;
    } catch (const HttpCancelled &) {
        // closing: nothing failed
    } catch (const std::exception &e) {
        printDiagnostic(u"Player Info Error: "_s + exceptionText(e));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<Category>>>
IptvRepository::_getCategories(FieldsPtr fields, CategoryType type, QString action, bool forceRefresh) {
    // Built from the shared fields, since this function works without an object of its own: the
    // getters that call it only hand its task on, so nothing here may depend on their `this`.
    const IptvRepository self(fields->config, fields->playlistId, fields->database);
    AppDatabase &db = *fields->database;
    const QString playlistId = fields->playlistId;
    try {
        if (!forceRefresh) {
            const QList<Category> stored =
                co_await db.playlists().getCategoriesByTypeAndPlaylist(playlistId, type);
            // An empty stored list counts as not loaded yet. A playlist that really has no
            // categories of this kind is therefore asked for again on each call.
            if (!stored.isEmpty())
                co_return stored;
        }
        const QueryParams params{{u"action"_s, action}};
        HttpResponse response = co_await self._makeRequest(true, params);
        ensureOk(response);
        auto parsing = parseOnWorker(std::move(response), [playlistId, type](const QByteArray &text) {
            return Category::listFromJson(text, playlistId, type);
        });
        const QList<Category> fetched = co_await parsing;
        // The type goes along with the playlist id, so the three kinds, which may be fetched at
        // the same time, each replace their own list.
        co_await db.playlists().replaceCategories(playlistId, type, fetched);
        co_return fetched;
    } catch (const HttpCancelled &) {
        co_return std::nullopt; // closing: no store to fall back on any more
    } catch (const std::exception &e) {
        printDiagnostic(categoryErrorLine(type, e));
    }
    // What the store still holds is better than nothing.
    try {
        // Reached after a failed request, parse or write, also when a refresh was forced, so the
        // caller may get older categories with only the diagnostic line to tell of it. An empty
        // list becomes none.
        const QList<Category> stored =
            co_await db.playlists().getCategoriesByTypeAndPlaylist(playlistId, type);
        if (!stored.isEmpty())
            co_return stored;
    } catch (const std::exception &) {
        // Already reported above; there is simply nothing to fall back on.
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<Category>>> IptvRepository::getLiveCategories(bool forceRefresh) const {
    return _getCategories(m_fields, CategoryType::live, u"get_live_categories"_s, forceRefresh);
}

QCoro::Task<std::optional<QList<Category>>> IptvRepository::getVodCategories(bool forceRefresh) const {
    return _getCategories(m_fields, CategoryType::vod, u"get_vod_categories"_s, forceRefresh);
}

QCoro::Task<std::optional<QList<Category>>> IptvRepository::getSeriesCategories(bool forceRefresh) const {
    return _getCategories(m_fields, CategoryType::series, u"get_series_categories"_s, forceRefresh);
}

QCoro::Task<std::optional<IptvRepository::CategoryMap>>
IptvRepository::getAllCategories(bool forceRefresh) const {
    // Held for the store fallback further down, which runs after suspensions when `this` may no
    // longer exist.
    const FieldsPtr fields = m_fields;
    try {
        // Tasks start running when created, so the three requests are in flight together.
        auto live = getLiveCategories(forceRefresh);
        auto vod = getVodCategories(forceRefresh);
        auto series = getSeriesCategories(forceRefresh);
        // The order of waiting does not slow anything down: all three are already running, so the
        // whole takes about as long as the slowest.
        const std::optional<QList<Category>> liveList = co_await live;
        const std::optional<QList<Category>> vodList = co_await vod;
        const std::optional<QList<Category>> seriesList = co_await series;
        CategoryMap result;
        // A kind that gave none becomes an empty list and does not spoil the others. With 12 live
        // categories, no answer for films and 3 for series, the map holds 12, 0 and 3 entries and
        // counts as a success.
        result.insert(CategoryType::live, liveList.value_or(QList<Category>()));
        result.insert(CategoryType::vod, vodList.value_or(QList<Category>()));
        result.insert(CategoryType::series, seriesList.value_or(QList<Category>()));
        co_return result;
    } catch (const std::exception &e) {
        printDiagnostic(u"Get All Categories Error: "_s + exceptionText(e));
    }
    try {
        // Reached only when something above threw, not when a kind merely came back as none.
        co_return co_await fields->database->playlists().getAllCategoriesByPlaylist(fields->playlistId);
    } catch (const std::exception &e) {
        printDiagnostic(u"Get All Categories Error: "_s + exceptionText(e));
    }
    co_return std::nullopt;
}

// Not a coroutine: it passes a copy of the repository on and returns the task, which then no
// longer depends on this object. The template argument picks the parser and must match the store
// method given last.
QCoro::Task<std::optional<QList<LiveStream>>> IptvRepository::getLiveChannelsFromApi() const {
    return fetchCatalogueList<LiveStream>(*this, &m_fields->database->catalogue(), u"get_live_streams"_s,
                                          u"Live Channels Error: "_s, &CatalogueStore::replaceLiveStreams);
}

QCoro::Task<std::optional<QList<VodStream>>> IptvRepository::getMoviesFromApi() const {
    return fetchCatalogueList<VodStream>(*this, &m_fields->database->catalogue(), u"get_vod_streams"_s,
                                         u"Movies Error: "_s, &CatalogueStore::replaceVodStreams);
}

QCoro::Task<std::optional<QList<SeriesStream>>> IptvRepository::getSeriesFromApi() const {
    return fetchCatalogueList<SeriesStream>(*this, &m_fields->database->catalogue(), u"get_series"_s,
                                            u"Series Error: "_s, &CatalogueStore::replaceSeriesStreams);
}

QCoro::Task<std::optional<QList<LiveStream>>>
IptvRepository::getLiveChannelsByCategoryId(QString categoryId, std::optional<int> top) const {
    const FieldsPtr fields = m_fields;
    try {
        QList<LiveStream> found = co_await fields->database->catalogue().getLiveStreamsByCategoryId(
            fields->playlistId, categoryId, top);
        // An empty category and a failed lookup both end in none; only the diagnostic line tells
        // them apart.
        if (!found.isEmpty())
            co_return found;
    } catch (const std::exception &e) {
        printDiagnostic(u"Live Channels Error: "_s + exceptionText(e));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<VodStream>>> IptvRepository::getMovies(QString categoryId,
                                                                       std::optional<int> top) const {
    const FieldsPtr fields = m_fields;
    try {
        // The store takes the category first and the playlist second here, the reverse of the live
        // stream lookup. Both are strings, so the compiler would not notice a swap.
        QList<VodStream> found = co_await fields->database->catalogue().getVodStreamsByCategoryAndPlaylistId(
            categoryId, fields->playlistId, top);
        if (!found.isEmpty())
            co_return found;
    } catch (const std::exception &e) {
        printDiagnostic(u"Movies Error: "_s + exceptionText(e));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<SeriesStream>>> IptvRepository::getSeries(QString categoryId,
                                                                          std::optional<int> top) const {
    const FieldsPtr fields = m_fields;
    try {
        QList<SeriesStream> found =
            co_await fields->database->catalogue().getSeriesStreamsByCategoryAndPlaylistId(
                categoryId, fields->playlistId, top);
        if (!found.isEmpty())
            co_return found;
    } catch (const std::exception &e) {
        printDiagnostic(u"Series Error: "_s + exceptionText(e));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<LiveStream>> IptvRepository::findLiveStreamById(QString streamId) const {
    const FieldsPtr fields = m_fields;
    try {
        // An id that is not in the store gives none without a diagnostic, while a store failure
        // gives none with one.
        co_return co_await fields->database->catalogue().findLiveStreamById(streamId, fields->playlistId);
    } catch (const std::exception &e) {
        printDiagnostic(u"Live Channels Error: "_s + exceptionText(e));
    }
    co_return std::nullopt;
}

// The searches have no handler, so a store failure reaches the awaiting caller as an exception and
// is not mistaken for a search without hits.
QCoro::Task<QList<LiveStream>> IptvRepository::searchLiveStreams(QString query) const {
    const FieldsPtr fields = m_fields;
    co_return co_await fields->database->catalogue().searchLiveStreams(fields->playlistId, query);
}

QCoro::Task<QList<VodStream>> IptvRepository::searchMovies(QString query) const {
    const FieldsPtr fields = m_fields;
    co_return co_await fields->database->catalogue().searchMovie(fields->playlistId, query);
}

void IptvRepository::prepareSearch(ContentType kind) const {
    // Nothing waits for it; a failure shows with the search itself.
    m_fields->database->catalogue().prepareNameSearch(kind, m_fields->playlistId);
}

QCoro::Task<QList<SeriesStream>> IptvRepository::searchSeries(QString query) const {
    const FieldsPtr fields = m_fields;
    co_return co_await fields->database->catalogue().searchSeries(fields->playlistId, query);
}

QCoro::Task<std::optional<SeriesDetailResponse>> IptvRepository::getSeriesInfo(QString seriesId,
                                                                               bool forceRefresh) const {
    // Stored details are used only while they match the catalogue list: the last_modified kept
    // with the details must equal the one listed for the series. Otherwise the details are
    // fetched, saved and read back from the store.
    const IptvRepository self = *this;
    const FieldsPtr fields = m_fields;
    AppDatabase &db = *fields->database;
    const QString playlistId = fields->playlistId;
    try {
        if (!forceRefresh) {
            const std::optional<SeriesInfosData> info =
                co_await db.catalogue().getSeriesInfo(seriesId, playlistId);
            if (info) {
                bool current = false;
                try {
                    auto lookup = db.catalogue().getSeriesLastModified(seriesId, playlistId);
                    const std::optional<QString> listed = co_await lookup;
                    const QString stored = info->optionalText(u"last_modified").value_or(QString()).trimmed();
                    // Both sides must be present and not blank, as two missing values would
                    // otherwise compare equal and keep old details for good. Spaces at the ends do
                    // not matter: "205 " listed and "205" stored count as current, "206" and "205"
                    // do not.
                    current = listed && !listed->trimmed().isEmpty() && !stored.isEmpty() &&
                              listed->trimmed() == stored;
                } catch (const std::exception &) {
                    current = false; // undecidable counts as changed
                }
                if (current) {
                    QList<SeasonsData> seasons =
                        co_await db.catalogue().getSeasonsBySeriesId(seriesId, playlistId);
                    QList<EpisodesData> episodes =
                        co_await db.catalogue().getEpisodesBySeriesId(seriesId, playlistId);
                    // Matching info alone is not enough. If seasons or episodes are missing from
                    // the store, control falls through to the request.
                    if (!seasons.isEmpty() && !episodes.isEmpty())
                        co_return SeriesDetailResponse{*info, std::move(seasons), std::move(episodes)};
                }
            }
        }
        const QueryParams params{{u"action"_s, u"get_series_info"_s}, {u"series_id"_s, seriesId}};
        HttpResponse response = co_await self._makeRequest(true, params);
        ensureOk(response);
        auto parsing = parseOnWorker(std::move(response), [seriesId, playlistId](const QByteArray &text) {
            // The worker turns the text into a complete plan before the store is involved, so an
            // answer that cannot be parsed leaves the stored details untouched.
            return planSeriesDetails(text, seriesId, playlistId);
        });
        SeriesDetailsPlan plan = co_await parsing;
        auto saving = _saveSeriesDataToDatabase(fields, seriesId, std::move(plan));
        co_await saving;
        // Read back and not taken from the plan, so a fresh answer and a stored one reach the
        // caller in the same form.
        const std::optional<SeriesInfosData> info =
            co_await db.catalogue().getSeriesInfo(seriesId, playlistId);
        // This throw does not leave the function: the handler below logs it and the caller gets
        // none.
        if (!info)
            throw XtreamError(u"The answer for series %1 has no info"_s.arg(seriesId));
        QList<SeasonsData> seasons = co_await db.catalogue().getSeasonsBySeriesId(seriesId, playlistId);
        QList<EpisodesData> episodes = co_await db.catalogue().getEpisodesBySeriesId(seriesId, playlistId);
        co_return SeriesDetailResponse{*info, std::move(seasons), std::move(episodes)};
    } catch (const std::exception &e) {
        printDiagnostic(u"Series Info Error: "_s + exceptionText(e));
    }
    co_return std::nullopt;
}

// A plain function returning a future, so the throw below happens in the call itself, before any
// write is queued, and lands in the handler of getSeriesInfo().
QFuture<void> IptvRepository::_saveSeriesDataToDatabase(const FieldsPtr &fields, const QString &seriesId,
                                                        SeriesDetailsPlan plan) {
    if (!plan.saveError.isEmpty()) {
        // An answer that cannot be stored leaves the stored details as they were.
        printDiagnostic(u"Save series data to database error: "_s + plan.saveError);
        throw XtreamError(plan.saveError);
    }
    return fields->database->catalogue().replaceSeriesDetails(seriesId, fields->playlistId, std::move(plan));
}

QCoro::Task<QList<EpisodesData>> IptvRepository::getSeriesEpisodesBySeason(QString seriesId,
                                                                           int season) const {
    const IptvRepository self = *this;
    AppDatabase &db = *m_fields->database;
    const QString playlistId = m_fields->playlistId;
    try {
        QList<EpisodesData> episodes =
            co_await db.catalogue().getEpisodesBySeason(seriesId, season, playlistId);
        if (!episodes.isEmpty())
            co_return episodes;
        // The result is ignored because the refresh leaves the episodes in the store, where the
        // second lookup finds them. If it fails, getSeriesInfo() has already logged why and the
        // lookup simply runs again on what is stored. A season without episodes costs such a
        // request on each call.
        co_await self.getSeriesInfo(seriesId, true);
        if (QCoreApplication::closingDown())
            co_return QList<EpisodesData>(); // the refresh was cut short by the program closing
        co_return co_await db.catalogue().getEpisodesBySeason(seriesId, season, playlistId);
    } catch (const std::exception &e) {
        printDiagnostic(u"Get Episodes By Season Error: "_s + exceptionText(e));
    }
    co_return QList<EpisodesData>();
}

QCoro::Task<std::optional<QVariantMap>> IptvRepository::getVodInfo(QString vodId) const {
    // Film details are not stored, so each call is a request and there is nothing to fall back on
    // when it fails.
    const IptvRepository self = *this;
    try {
        const QueryParams params{{u"action"_s, u"get_vod_info"_s}, {u"vod_id"_s, vodId}};
        HttpResponse response = co_await self._makeRequest(true, params);
        ensureOk(response);
        auto parsing =
            parseOnWorker(std::move(response), [](const QByteArray &text) -> std::optional<QVariantMap> {
                // The parser owns the memory that the root element points into, so both stay
                // inside this lambda and only the converted map leaves it.
                simdjson::dom::parser parser;
                const simdjson::dom::element root = parseJson(parser, text);
                // An array or a bare value at the top has no details to offer and gives none
                // without a diagnostic, unlike text that is not JSON. The lambda names its return
                // type because its two returns differ.
                if (root.type() != simdjson::dom::element_type::OBJECT)
                    return std::nullopt;
                return jsonToVariant(root).toMap();
            });
        co_return co_await parsing;
    } catch (const std::exception &e) {
        printDiagnostic(u"VOD Info Error: "_s + exceptionText(e));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<EpgProgramme>>> IptvRepository::getShortEpg(QString streamId,
                                                                            int limit) const {
    const IptvRepository self = *this;
    try {
        QueryParams params{{u"action"_s, u"get_short_epg"_s}, {u"stream_id"_s, streamId}};
        // Zero or a negative number leaves the parameter out, so the server decides how many
        // programmes it sends.
        if (limit > 0)
            params.append({u"limit"_s, QString::number(limit)});
        // With the time, so no cache on the way hands back an old "now".
        HttpResponse response = co_await self._makeRequest(true, params);
        ensureOk(response);
        auto parsing = parseOnWorker(std::move(response), [streamId](const QByteArray &text) {
            QString error;
            QList<EpgProgramme> programmes = shortEpgFromJson(text, streamId, &error);
            // The parser reports failure through a string; thrown as an exception it crosses the
            // future and ends in the handler below. An empty guide without an error is returned as
            // an empty list, so callers can tell "no programmes" from "no answer".
            if (!error.isEmpty())
                throw XtreamError(error);
            return programmes;
        });
        co_return co_await parsing;
    } catch (const std::exception &e) {
        printDiagnostic(u"Short EPG Error: "_s + exceptionText(e));
    }
    co_return std::nullopt;
}
