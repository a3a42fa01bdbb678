#pragma once

#include "catalogue.h"

#include <QHash>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

// A made-up catalogue shaped like a large provider: 60% live channels, 20% films, 20% series,
// 100 categories per kind, with the mixed value types of real panels. Everything follows from
// (total, seed): the same arguments give the same bytes.
class GeneratedCatalogue : public Catalogue {
public:
    // imageBase: the provider's own address of posters, e.g. "http://127.0.0.1:8080/images".
    // guideCoverage: the share of live channels, in percent, that carry a guide id.
    GeneratedCatalogue(int total, std::uint64_t seed, std::string imageBase, int guideCoverage = 40);

    QByteArray listAnswer(const QString &action) const override;
    QByteArray seriesInfo(const QString &seriesId) const override;
    QByteArray vodInfo(const QString &vodId) const override;
    QString imageTitle(const QString &kind, qint64 id) const override;
    void writeXmltv(qint64 now, const GuideSink &write) const override;
    QByteArray shortEpg(const QString &streamId, int limit, qint64 now) const override;
    int archiveDays(qint64 streamId) const override;

    // Days of programmes in the guide, from the start of yesterday (default 4: up to two days ahead).
    void setGuideDays(int days) { m_guideDays = std::max(1, days); }

    int liveCount() const { return m_liveCount; }
    int filmCount() const { return m_filmCount; }
    int seriesCount() const { return m_seriesCount; }

    // Category identifiers: live 1-100, films 101-200, series 201-300 (one id space, as on panels).
    static constexpr int kCategoriesPerKind = 100;

    struct Rating {
        double score = 0; // out of ten; 0 when unrated
        int form = 0;     // how "rating" is written: see writeRating
    };
    struct Channel {
        int streamId = 0;
        int categoryId = 0;
        std::string name;
        std::string epgId; // empty: null
        std::int64_t added = 0;
        int archiveDays = 0; // 0: no archive
    };
    struct Film {
        int streamId = 0;
        int categoryId = 0;
        std::string title;
        int year = 0;
        std::string genre;
        Rating rating;
        std::int64_t added = 0;
        std::string extension;
        std::string trailer;
        int minutes = 0;
    };
    struct Series {
        int seriesId = 0;
        int categoryId = 0;
        std::string title;
        int year = 0;
        std::string genre;
        std::string plot;
        std::string cast;
        std::string director;
        Rating rating;
        std::int64_t added = 0;
        std::int64_t lastModified = 0;
        int backdropForm = 0;
        std::string trailer;
        int runTime = 0;
    };

    struct Programme {
        std::int64_t start = 0;
        std::int64_t stop = 0;
        int number = 0; // within the channel's guide, from 0
        std::string title;
        std::string description;
        std::string category;
    };

    Channel channel(int streamId) const;
    // The stream whose programmes make the guide of this guide id (channels may share one); 0 for none.
    int guideSource(const std::string &epgId) const;
    // The programmes of a guide source in start order, as long as `take` wants more: from the start of
    // yesterday, or of the day the longest archive window of the guide id's channels opens on.
    void forEachProgramme(int sourceId, qint64 now, const std::function<bool(const Programme &)> &take) const;
    Film film(int streamId) const;
    Series series(int seriesId) const;

private:
    QByteArray buildCategories(int firstId, int kind) const;
    QByteArray buildChannels() const;
    QByteArray buildFilms() const;
    QByteArray buildSeries() const;
    QByteArray seriesInfoObject(const Series &series) const;

    std::uint64_t m_seed;
    std::string m_imageBase;
    int m_liveCount = 0;
    int m_filmCount = 0;
    int m_seriesCount = 0;
    int m_guideDays = 4;
    int m_guideCoverage = 40;
    QHash<QString, QByteArray> m_lists;
    std::unordered_map<std::string, int> m_guideSources;
    std::unordered_map<std::string, int> m_guideArchiveDays; // the longest window among a guide id's channels
};
