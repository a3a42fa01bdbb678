#pragma once

#include "core/vodstream.h"
#include "core/watchhistory.h"

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <chrono>
#include <optional>

// The small rules of the film, series and history pages, kept apart from the pages so each reads
// as a table of cases.
namespace DetailRules {
// "01:30:00" from an hour on, else "10:00".
QString _formatDuration(std::chrono::milliseconds duration);

// "7/10", "6.5/10", "3.5/5" (the five-point rating stands in when the text reads as 0 or not at
// all), or "" without a rating.
QString filmRatingText(const VodStream &stream);

// Watched part of the whole, clamped to 0..1; none when a part is missing, the total is not above
// zero or nothing was watched.
std::optional<double> progress(const std::optional<WatchHistory> &history);
// A film resumes only between 1 % and 98 %, and only with a known total.
bool canResume(const std::optional<WatchHistory> &history);

// get_vod_info answers: real panels nest the film's details under "info" (the stream record under
// "movie_data"); older and hand-made ones put the same keys at the top level.
QVariantMap filmDetails(const QVariantMap &answer);
// Seconds from "duration" when it is an integer; panels that send "duration" as "02:00:00" carry
// the seconds in "duration_secs".
std::optional<qint64> filmDurationSeconds(const QVariantMap &details);
// The first address of a non-empty "backdrop_path" list, or the text itself; else none.
std::optional<QString> filmBackdrop(const QVariantMap &details);
// "releaseDate", else "release_date", else "year", when a non-empty text.
std::optional<QString> filmRelease(const QVariantMap &details);
// The value under key when it is a text that is not blank.
std::optional<QString> nonEmptyText(const QVariantMap &details, const QString &key);

// An episode's `added`, else its `releasedate`: digits are Unix time (milliseconds beyond ten
// digits), anything else an ISO 8601 date; new from two days ahead to fifteen days back.
bool isNewEpisode(const std::optional<QString> &added, const std::optional<QString> &releaseDate,
                  const QDateTime &now = QDateTime::currentDateTime());

// YouTube's watch page for a trailer id, else its search page for the query.
QUrl trailerUrl(const std::optional<QString> &youtubeId, const QString &searchQuery);

// The long date of a language without its weekday ("15 December 2026", "December 15, 2026").
QString longDate(const QDate &date, const QString &languageCode);
} // namespace DetailRules
