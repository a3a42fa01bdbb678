#pragma once

#include "jsonforward.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

// A series as listed in an Xtream catalogue (its seasons and episodes are fetched on demand).
struct SeriesStream {
    QString playlistId{};
    QString seriesId{};
    QString name{};
    std::optional<QString> cover{};
    std::optional<QString> plot{};
    std::optional<QString> cast{};
    std::optional<QString> director{};
    std::optional<QString> genre{};
    std::optional<QString> releaseDate{};
    std::optional<QString> lastModified{};
    std::optional<QString> rating{};
    std::optional<double> rating5based{};
    QStringList backdropPath{};
    std::optional<QString> youtubeTrailer{};
    std::optional<QString> episodeRunTime{};
    std::optional<QString> categoryId{};

    bool operator==(const SeriesStream &) const = default;

    // One element of the series list; throws JsonError when it is not an object.
    static SeriesStream fromJson(const simdjson::dom::element &json, const QString &playlistId);
    // The whole get_series answer (a JSON array); throws JsonError for anything else.
    static QList<SeriesStream> listFromJson(const QByteArray &text, const QString &playlistId);

    // backdrop_path as the server sends it: a list (elements as texts, empty ones kept), a text (a
    // one-element list unless blank), anything else an empty list.
    static QStringList backdropPathFromJson(const simdjson::dom::element &value);
    // backdrop_path as stored: a JSON array text, "" for none, or comma-separated text of old rows.
    static QStringList backdropPathFromStored(const std::optional<QString> &stored);
    static QString backdropPathToStored(const QStringList &paths);
};
Q_DECLARE_METATYPE(SeriesStream)
