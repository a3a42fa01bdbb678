#include "m3ucontroller.h"

#include "hugepages.h"
#include "seriesparser.h"
#include "uuidgenerator.h"

#include "core/appstate.h"
#include "core/diagnostics.h"
#include "core/servicelocator.h"
#include "prefs/userpreferences.h"
#include "store/appdatabase.h"

#include <QPointer>
#include <algorithm>
#include <qcorofuture.h>
#include <stdexcept>

namespace {
QString exceptionText(const std::exception &e) {
    return QString::fromUtf8(e.what());
}

const QString kEmptyKey = QStringLiteral("preparing_m3u_exception_empty");
const QString kNoSourceKey = QStringLiteral("preparing_m3u_exception_no_source");
} // namespace

M3uController::M3uController(Playlist playlist, QList<M3uItem> items, AppDatabase *database, QObject *parent)
    : QObject(parent), m_playlist(std::move(playlist)), m_database(database),
      m_sourceItems(std::move(items)) {}

AppDatabase &M3uController::database() const {
    return m_database ? *m_database : ServiceLocator::get<AppDatabase>();
}

void M3uController::_setCurrentStep(ProgressStep step) {
    m_currentStep = step;
    emit currentStepChanged();
}

void M3uController::_setError(const std::optional<QString> &error, const std::optional<QString> &key) {
    m_error = error;
    m_errorKey = key;
    emit errorChanged();
}

QCoro::Task<bool> M3uController::loadAllData() {
    QPointer<M3uController> self(this);
    emit changed();
    bool ok = co_await loadM3uData();
    if (ok)
        ok = co_await loadCategories();
    if (ok)
        ok = co_await loadLiveChannels();
    if (ok)
        ok = co_await loadMovies();
    if (ok)
        ok = co_await loadSeries();
    if (ok)
        ok = co_await storeCatalogue();
    if (self) // the screen may have gone while the store was written
        emit changed();
    co_return ok;
}

QCoro::Task<bool> M3uController::loadM3uData() {
    _setCurrentStep(ProgressStep::userInfo);
    _setError(std::nullopt);
    try {
        if (m_sourceItems.isEmpty())
            throw std::runtime_error(kEmptyKey.toStdString());
        m_m3uItems = m_sourceItems;
        emit changed();
        co_return true;
    } catch (const std::exception &e) {
        const QString text = exceptionText(e);
        if (text.contains(kNoSourceKey))
            _setError(text, kNoSourceKey);
        else if (text.contains(kEmptyKey))
            _setError(text, kEmptyKey);
        else
            _setError(text, QStringLiteral("preparing_m3u_exception_parse"));
    }
    co_return false;
}

M3uController::GroupedChannels M3uController::_groupChannels(const QList<M3uItem> &items) const {
    GroupedChannels groups;
    QHash<CategoryWithContentType, qsizetype> groupOf;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const M3uItem &item = items[i];
        if (!item.groupTitle || item.groupTitle->isEmpty())
            continue; // no group, no category
        CategoryWithContentType key{*item.groupTitle, item.contentType};
        auto it = groupOf.constFind(key);
        if (it == groupOf.constEnd()) {
            it = groupOf.insert(key, groups.size());
            groups.append({std::move(key), {}});
        }
        groups[*it].second.append(i);
    }
    // Titles by UTF-16 code units (capitals before small letters), then by the kind's index.
    std::sort(groups.begin(), groups.end(), [](const auto &a, const auto &b) {
        const int byName = QString::compare(a.first.name, b.first.name, Qt::CaseSensitive);
        return byName != 0 ? byName < 0 : int(a.first.contentType) < int(b.first.contentType);
    });
    return groups;
}

QList<Category> M3uController::_generateCategories(CategoryType categoryType, ContentType contentType,
                                                   const QString &playlistId) const {
    QList<Category> categories;
    for (const auto &[key, positions] : m_groupedChannels) {
        if (key.contentType != contentType)
            continue;
        Category category;
        category.categoryId = UuidGenerator::create();
        category.categoryName = key.name;
        category.parentId = 0;
        category.playlistId = playlistId;
        category.type = categoryType;
        categories.append(std::move(category));
    }
    return categories;
}

void M3uController::indexCategories() {
    m_categoryIds.clear();
    m_categoryIds.reserve(m_categories.size());
    for (const Category &category : m_categories) {
        const std::pair key(category.categoryName, int(category.type));
        if (!m_categoryIds.contains(key))
            m_categoryIds.insert(key, category.categoryId);
    }
}

std::optional<QString> M3uController::findCategoryId(const std::optional<QString> &groupTitle,
                                                     CategoryType type) const {
    if (!groupTitle || m_categories.isEmpty())
        return std::nullopt;
    const auto it = m_categoryIds.constFind(std::pair(*groupTitle, int(type)));
    if (it == m_categoryIds.constEnd())
        return std::nullopt;
    return *it;
}

QCoro::Task<bool> M3uController::loadCategories() {
    _setCurrentStep(ProgressStep::categories);
    if (!m_m3uItems)
        co_return false;
    try {
        m_groupedChannels = _groupChannels(*m_m3uItems);
        m_categories = _generateCategories(CategoryType::live, ContentType::liveStream, m_playlist.id);
        m_categories += _generateCategories(CategoryType::vod, ContentType::vod, m_playlist.id);
        m_categories += _generateCategories(CategoryType::series, ContentType::series, m_playlist.id);
        indexCategories();
        emit changed();
        co_return true;
    } catch (const std::exception &e) {
        _setError(exceptionText(e), QStringLiteral("preparing_categories_exception"));
    }
    co_return false;
}

void M3uController::selectItemsOfKind(ContentType contentType, CategoryType categoryType) {
    const int kind = int(contentType);
    const qsizetype start = m_kindStart[kind];
    if (kind == 0) {
        m_storedItems.clear();
        m_storedItems.reserve(m_m3uItems->size());
        adviseHugePages(m_storedItems.data(), m_storedItems.capacity() * qsizetype(sizeof(M3uItem)));
    } else {
        m_storedItems.resize(start);
    }
    for (const M3uItem &item : *m_m3uItems) {
        if (item.contentType != contentType)
            continue;
        M3uItem &copy = m_storedItems.emplaceBack(item);
        copy.categoryId = findCategoryId(item.groupTitle, categoryType);
    }
    for (int k = kind + 1; k < int(m_kindStart.size()); ++k)
        m_kindStart[k] = m_storedItems.size();
}

QCoro::Task<bool> M3uController::loadItemsOfKind(ProgressStep step, ContentType contentType,
                                                 CategoryType categoryType, QString errorKey) {
    _setCurrentStep(step);
    _setError(std::nullopt);
    if (!m_m3uItems)
        co_return false;
    try {
        selectItemsOfKind(contentType, categoryType);
        emit changed();
        co_return true;
    } catch (const std::exception &e) {
        _setError(exceptionText(e), errorKey);
    }
    co_return false;
}

QCoro::Task<bool> M3uController::loadLiveChannels() {
    return loadItemsOfKind(ProgressStep::liveChannels, ContentType::liveStream, CategoryType::live,
                           QStringLiteral("preparing_live_streams_exception_2"));
}

QCoro::Task<bool> M3uController::loadMovies() {
    return loadItemsOfKind(ProgressStep::movies, ContentType::vod, CategoryType::vod,
                           QStringLiteral("preparing_movies_exception_2"));
}

M3uController::SeriesGroups M3uController::groupByName(const QList<M3uTempSeries> &entries) {
    SeriesGroups groups;
    QHash<QString, qsizetype> groupOf;
    for (const M3uTempSeries &entry : entries) {
        auto it = groupOf.constFind(entry.name);
        if (it == groupOf.constEnd()) {
            it = groupOf.insert(entry.name, groups.size());
            groups.append({entry.name, {}});
        }
        groups[*it].second.append(entry);
    }
    return groups;
}

QList<M3uSerie> M3uController::convertToSeriesStreams(const QString &playlistId, const SeriesGroups &groups) {
    QList<M3uSerie> series;
    series.reserve(groups.size());
    for (const auto &[title, entries] : groups) {
        M3uSerie serie;
        serie.playlistId = playlistId;
        serie.seriesId = UuidGenerator::create();
        serie.name = title;
        serie.categoryId = entries.isEmpty() ? std::nullopt : entries.first().item.categoryId;
        series.append(std::move(serie));
    }
    return series;
}

QCoro::Task<bool> M3uController::loadSeries() {
    _setCurrentStep(ProgressStep::series);
    _setError(std::nullopt);
    if (!m_m3uItems)
        co_return false;
    try {
        selectItemsOfKind(ContentType::series, CategoryType::series);
        QList<M3uTempSeries> parsed;
        for (const M3uItem &item : seriesItems())
            if (std::optional<M3uTempSeries> entry = SeriesParser::parse(item))
                parsed.append(std::move(*entry));
        m_series.clear();
        m_episodes.clear();
        if (!parsed.isEmpty()) {
            m_series = convertToSeriesStreams(m_playlist.id, groupByName(parsed));
            QHash<QString, QString> seriesIdByName;
            for (const M3uSerie &serie : std::as_const(m_series))
                seriesIdByName.insert(serie.name, serie.seriesId);
            m_episodes.reserve(parsed.size());
            // Episodes with the same series, season and number replace earlier ones when stored.
            for (const M3uTempSeries &entry : std::as_const(parsed)) {
                M3uEpisode episode;
                episode.playlistId = m_playlist.id;
                episode.seriesId = seriesIdByName.value(entry.name);
                episode.seasonNumber = entry.season;
                episode.episodeNumber = entry.episode;
                episode.name = entry.item.name.value_or(QString());
                episode.url = entry.item.url;
                episode.cover = entry.item.tvgLogo;
                m_episodes.append(std::move(episode));
            }
        }
        emit changed();
        co_return true;
    } catch (const std::exception &e) {
        _setError(exceptionText(e), QStringLiteral("preparing_series_exception_2"));
    }
    co_return false;
}

// The one write of a load, while the last step is shown: the entries in the order of the kinds
// (live, films, series), the categories, the series and their episodes.
QCoro::Task<bool> M3uController::storeCatalogue() {
    QPointer<M3uController> self(this);
    QString failure;
    try {
        co_await database().m3u().replaceM3uCatalogue(m_playlist.id, m_storedItems, m_categories, m_series,
                                                      m_episodes);
        co_return true;
    } catch (const std::exception &e) {
        failure = exceptionText(e);
    }
    if (self)
        _setError(failure, QStringLiteral("preparing_series_exception_2"));
    co_return false;
}

void M3uController::start() {
    [](QPointer<M3uController> self) -> QCoro::Task<> {
        const bool ok = co_await self->loadAllData();
        if (!self)
            co_return;
        if (ok) {
            try {
                UserPreferences::setLastPlaylist(self->m_playlist.id);
            } catch (const std::exception &e) {
                // The catalogue is stored; only the next start will not come back to it.
                printDiagnostic(QStringLiteral("Last playlist could not be saved: ") + exceptionText(e));
            }
            AppState::instance().setCurrentPlaylist(self->m_playlist);
        }
        emit self->loadFinished(ok);
    }(this);
}
