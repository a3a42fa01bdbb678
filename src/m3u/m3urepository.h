#pragma once

#include "core/category.h"
#include "core/m3uepisode.h"
#include "core/m3uitem.h"
#include "core/m3userie.h"

#include <QList>
#include <QString>
#include <optional>
#include <qcorotask.h>

class AppDatabase;

// The read side of an M3U playlist's catalogue, for the playlist it was created for. A list read
// that finds no rows gives none.
class M3uRepository {
public:
    // playlistId: none means the current playlist's; database: none means the registry's.
    explicit M3uRepository(std::optional<QString> playlistId = std::nullopt, AppDatabase *database = nullptr);

    const QString &playlistId() const { return m_playlistId; }

    QCoro::Task<std::optional<QList<M3uItem>>> getM3uItems() const;
    QCoro::Task<std::optional<QList<M3uItem>>>
    getM3uItemsByCategoryId(QString categoryId, std::optional<ContentType> contentType = {},
                            std::optional<int> top = {}) const;
    QCoro::Task<QList<Category>> getCategories() const;
    QCoro::Task<std::optional<QList<M3uSerie>>> getSeriesByCategoryId(QString categoryId,
                                                                      std::optional<int> top = {}) const;
    QCoro::Task<std::optional<QList<M3uEpisode>>> getM3uEpisodesBySeriesId(QString seriesId) const;
    QCoro::Task<std::optional<M3uItem>> getM3uItemById(QString id) const;
    QCoro::Task<std::optional<M3uItem>> getM3uItemByUrl(QString url) const;

private:
    AppDatabase &database() const;

    QString m_playlistId;
    AppDatabase *m_database;
};
