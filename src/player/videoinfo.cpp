/*
 * Turns a content item into the labelled, translated rows of an information panel. infoRows()
 * collects them through RowList, which drops empty values, so most callers pass what they have
 * without checking it first. rows() is the entry for QML: it unwraps the item and repackages each
 * row as a map. No state is kept between calls.
 */
#include "videoinfo.h"

#include <QDateTime>
#include <QVariantMap>

namespace {
const QString kTimestampPattern = QStringLiteral("dd.MM.yyyy HH:mm");
} // namespace

QString VideoInfo::contentTypeText(ContentType type) {
    switch (type) {
    case ContentType::liveStream:
        return qtTrId("live_stream_content_type");
    case ContentType::vod:
        return qtTrId("movie_content_type");
    case ContentType::series:
        return qtTrId("series_content_type");
    }
    // Reached only by a value outside the enumerators; infoRows() then shows no type row.
    return {};
}

namespace {
class RowList {
public:
    // Rows without a value are left out.
    void add(const QString &icon, const char *labelKey, const QString &value, bool multiline = false) {
        if (!value.isEmpty())
            rows << VideoInfoRow{icon, qtTrId(labelKey), value, multiline, false};
    }
    // An absent optional becomes an empty string, so it is dropped just like an empty value.
    void add(const QString &icon, const char *labelKey, const std::optional<QString> &value) {
        add(icon, labelKey, value.value_or(QString()));
    }
    QList<VideoInfoRow> rows;
};
} // namespace

QString VideoInfo::formatTimestamp(const QString &text) {
    if (text.isEmpty())
        return {};
    bool isNumber = false;
    // The whole text must parse as a number, sign included: "-60" is a minute before the epoch,
    // while "60 s" comes back unchanged.
    const qlonglong seconds = text.toLongLong(&isNumber);
    if (!isNumber)
        return text;
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds);
    // A number too large for a valid date is shown as it came.
    return time.isValid() ? time.toLocalTime().toString(kTimestampPattern) : text;
}

QList<VideoInfoRow> VideoInfo::infoRows(const ContentItem &item) {
    RowList out;
    out.add(QStringLiteral("info"), "name", item.name());
    out.add(QStringLiteral("category"), "content_type", contentTypeText(item.contentType()));
    out.add(QStringLiteral("video_library"), "format",
            item.containerExtension().value_or(QString()).toUpper());

    // These record checks are independent, not alternatives: an item holding several records gets
    // the rows of each, in this order.
    if (const auto &film = item.vodStream()) {
        // A rating of "0" is left out here because add() drops only empty values.
        if (film->rating != QLatin1String("0"))
            out.add(QStringLiteral("star"), "rating", film->rating);
        out.add(QStringLiteral("category"), "genre", film->genre);
        if (film->createdAt)
            out.add(QStringLiteral("event"), "creation_date",
                    film->createdAt->toLocalTime().toString(kTimestampPattern));
    }
    if (const auto &series = item.seriesStream()) {
        out.add(QStringLiteral("info"), "plot", series->plot.value_or(QString()), true);
        out.add(QStringLiteral("person"), "cast", series->cast);
        out.add(QStringLiteral("person"), "director", series->director);
        out.add(QStringLiteral("category"), "genre", series->genre);
        out.add(QStringLiteral("event"), "release_date", series->releaseDate);
        if (series->rating != QLatin1String("0"))
            out.add(QStringLiteral("star"), "rating", series->rating);
        // Checked here because the appended unit would make even an empty duration look like a
        // value to add(). A run time of "45" becomes "45", a space and the translated unit.
        if (series->episodeRunTime && !series->episodeRunTime->isEmpty())
            out.add(QStringLiteral("schedule"), "episode_duration",
                    *series->episodeRunTime + u' ' + qtTrId("minutes"));
        out.add(QStringLiteral("refresh"), "last_update",
                formatTimestamp(series->lastModified.value_or(QString())));
        // Always there for a series, so that it can be copied for a support request.
        out.rows << VideoInfoRow{QStringLiteral("tv"), qtTrId("series_id"), series->seriesId, false, true};
    }
    if (const auto &live = item.liveStream())
        out.add(QStringLiteral("live_tv"), "epg_channel_id", live->epgChannelId);
    if (const auto &entry = item.m3uItem())
        out.add(QStringLiteral("category"), "category", entry->groupTitle);
    return out.rows;
}

QVariantList VideoInfo::rows(const QVariant &item) const {
    QVariantList out;
    // Without this check, value() would return a default-constructed item for an unrelated
    // variant, and the panel would describe that instead of staying empty.
    if (!item.canConvert<ContentItem>())
        return out;
    // The map keys are the names QML reads, so renaming one here means changing its readers too.
    for (const VideoInfoRow &row : infoRows(item.value<ContentItem>()))
        out << QVariantMap{{QStringLiteral("icon"), row.icon},
                           {QStringLiteral("label"), row.label},
                           {QStringLiteral("value"), row.value},
                           {QStringLiteral("multiline"), row.multiline},
                           {QStringLiteral("copyable"), row.copyable}};
    return out;
}
