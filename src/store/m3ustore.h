#pragma once

#include "core/category.h"
#include "core/enums.h"
#include "core/m3uepisode.h"
#include "core/m3uitem.h"
#include "core/m3userie.h"

#include <QByteArrayView>
#include <QFuture>
#include <QList>
#include <array>
#include <functional>
#include <optional>

class AppDatabase;

// One entry's columns as UTF-8 texts, so that a large list is written without a record per entry. A
// null view writes NULL; an empty text needs a non-null view.
struct M3uItemRow {
    enum Text {
        id,
        playlistId,
        url,
        name,
        tvgId,
        tvgName,
        tvgLogo,
        tvgUrl,
        tvgRec,
        tvgShift,
        groupTitle,
        groupName,
        userAgent,
        referrer,
        categoryId,
        catchup,
        catchupSource,
        catchupDays,
        textCount
    };
    std::array<QByteArrayView, textCount> texts;
    ContentType contentType = ContentType::liveStream;
};

// The entries of a write, handed out one at a time on the database's worker: fill(i, row) sets row to
// entry i, for i from 0 to count - 1 in order; its texts must stay valid until the next call.
struct M3uItemRows {
    qsizetype count = 0;
    std::function<void(qsizetype i, M3uItemRow &row)> fill;

    static M3uItemRows of(QList<M3uItem> items);
};

// The statements of an M3U playlist's entries, series and episodes. Runs on the database's worker;
// failures arrive as DatabaseError in the futures.
class M3uStore {
public:
    explicit M3uStore(AppDatabase &database) : m_database(&database) {}

    QFuture<void> insertM3uItems(const QList<M3uItem> &items);
    QFuture<void> insertM3uSeries(const QList<M3uSerie> &series);
    QFuture<void> insertM3uEpisodes(const QList<M3uEpisode> &episodes);
    QFuture<QList<M3uItem>> getM3uItemsByPlaylist(const QString &playlistId);
    QFuture<QList<M3uItem>> getM3uItemsByCategoryId(const QString &playlistId, const QString &categoryId,
                                                    std::optional<ContentType> contentType = std::nullopt,
                                                    std::optional<int> top = std::nullopt);
    // A playlist may list one address twice: the first stored entry is returned.
    QFuture<std::optional<M3uItem>> getM3uItemsByUrlAndPlaylist(const QString &playlistId,
                                                                const QString &url);
    QFuture<std::optional<M3uItem>> getM3uItemsByIdAndPlaylist(const QString &playlistId, const QString &id);
    QFuture<QList<M3uSerie>> getM3uSeriesByCategoryId(const QString &playlistId, const QString &categoryId,
                                                      std::optional<int> top = std::nullopt);
    QFuture<QList<M3uEpisode>> getM3uEpisodesBySeriesId(const QString &playlistId, const QString &seriesId);
    QFuture<int> deleteAllM3uItems(const QString &playlistId);

    // The playlist's entries, all its categories, its series and their episodes replaced together in
    // ONE transaction, so a failure halfway leaves the old rows in place. Every record must belong to
    // playlistId; otherwise nothing is written.
    QFuture<void> replaceM3uCatalogue(const QString &playlistId, const QList<M3uItem> &items,
                                      const QList<Category> &categories, const QList<M3uSerie> &series,
                                      const QList<M3uEpisode> &episodes);
    // The same with the entries as rows.
    QFuture<void> replaceM3uCatalogue(const QString &playlistId, M3uItemRows items,
                                      const QList<Category> &categories, const QList<M3uSerie> &series,
                                      const QList<M3uEpisode> &episodes);

private:
    AppDatabase *m_database;
};
