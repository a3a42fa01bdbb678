/*
 * Serves saved panel answers from a folder and fills gaps from the listing rows. The constructor
 * loads the account answer and the six listings once and indexes their rows by id. Details are
 * looked up on each request: first a saved file for that id, then an answer built from the indexed
 * row, then the reply for an unknown id. Listings go out as the bytes that were read, even when
 * they do not parse as JSON; parsing serves only the indexes.
 */
#include "fixturecatalogue.h"

#include "seriesdetailsmaker.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
const QStringList &listActions() {
    static const QStringList actions{"get_live_categories", "get_vod_categories", "get_series_categories",
                                     "get_live_streams",    "get_vod_streams",    "get_series"};
    return actions;
}

// Brings ids sent as text or as a number to one key form, so " 7", "7" and 7 all find the same
// row.
QString rowId(const QJsonValue &value) {
    return value.isString() ? value.toString().trimmed() : QString::number(value.toVariant().toLongLong());
}

// 1, "1", "7", 7.0; anything else is 0, as a lenient client reads it.
int leniently(const QJsonValue &value) {
    if (value.isDouble())
        return static_cast<int>(value.toDouble());
    // Only a whole integer text counts: "7 days" fails toInt and gives 0.
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : 0;
}

// Identifiers become file names only when they are plain numbers.
bool isPlainId(const QString &id) {
    // Eighteen digits fit a qint64, so the later toLongLong cannot overflow. Slashes and dots do
    // not pass, so the name built from the id stays inside the folder.
    if (id.isEmpty() || id.size() > 18)
        return false;
    for (const QChar c : id) {
        if (!c.isDigit())
            return false;
    }
    return true;
}
} // namespace

FixtureCatalogue::FixtureCatalogue(const QString &folder, std::uint64_t seed, std::string imageBase)
    : m_folder(folder), m_seed(seed), m_imageBase(std::move(imageBase)) {
    // With no folder the object stays empty apart from the error text, so the caller has to look
    // at error() before using it.
    if (!QDir(folder).exists()) {
        m_error = QStringLiteral("fixture folder %1 does not exist").arg(folder);
        return;
    }
    m_account = readOptional("auth.json");
    for (const QString &action : listActions()) {
        // Null means there is no readable file and becomes "[]"; a file that exists but is empty
        // is served empty.
        const QByteArray bytes = readOptional(action + ".json");
        // A panel with nothing in a section answers [].
        m_lists.insert(action, bytes.isNull() ? QByteArray("[]") : bytes);
    }
    indexRows(m_lists.value("get_series"), "series_id", m_seriesRows);
    indexRows(m_lists.value("get_vod_streams"), "stream_id", m_filmRows);
    // The live rows are needed only to work out the archive days, so they are not kept.
    QHash<QString, QJsonObject> liveRows;
    indexRows(m_lists.value("get_live_streams"), "stream_id", liveRows);
    for (auto it = liveRows.cbegin(); it != liveRows.cend(); ++it) {
        bool ok = false;
        const qint64 id = it.key().toLongLong(&ok);
        if (!ok)
            continue;
        // The duration counts only when tv_archive is 1. "1" with "7" gives 7 days, 0 with 7 gives
        // 0, and a negative duration is raised to 0.
        const bool archive = leniently(it->value(QLatin1String("tv_archive"))) == 1;
        m_archiveDays.insert(
            id, archive ? std::max(0, leniently(it->value(QLatin1String("tv_archive_duration")))) : 0);
    }
}

QByteArray FixtureCatalogue::readOptional(const QString &name) const {
    QFile file(QDir(m_folder).filePath(name));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // Keeps an empty file distinct from an absent one, which callers tell apart with isNull().
    if (bytes.isNull())
        bytes = QByteArray("");
    return bytes;
}

// Rows that share an id replace each other, so the last one in the list wins. A list that does not
// parse adds a warning and no rows.
void FixtureCatalogue::indexRows(const QByteArray &list, const char *idKey,
                                 QHash<QString, QJsonObject> &into) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(list, &error);
    if (error.error != QJsonParseError::NoError) {
        m_warnings << QStringLiteral("a fixture list does not parse: %1").arg(error.errorString());
        return;
    }
    for (const QJsonValue &row : document.array()) {
        const QJsonObject object = row.toObject();
        const QString id = rowId(object.value(QLatin1String(idKey)));
        if (!id.isEmpty())
            into.insert(id, object);
    }
}

QByteArray FixtureCatalogue::listAnswer(const QString &action) const {
    return m_lists.value(action);
}

QByteArray FixtureCatalogue::seriesInfo(const QString &seriesId) const {
    const QString id = seriesId.trimmed();
    if (!isPlainId(id))
        return SeriesDetailsMaker::unknownSeries();
    const QByteArray saved = readOptional(QStringLiteral("get_series_info-%1.json").arg(id));
    if (!saved.isNull())
        return saved;
    const auto row = m_seriesRows.constFind(id);
    if (row == m_seriesRows.cend())
        return SeriesDetailsMaker::unknownSeries();
    // Works on a copy of the row. The three removed keys belong to the listing only; what remains
    // is the "info" part of the answer.
    QJsonObject info = *row;
    info.remove(QStringLiteral("num"));
    info.remove(QStringLiteral("series_id"));
    info.remove(QStringLiteral("stream_type"));
    SeriesDetailsMaker::Sketch sketch;
    sketch.seriesId = id.toLongLong();
    sketch.name = info.value(QStringLiteral("name")).toString().toStdString();
    sketch.added = info.value(QStringLiteral("last_modified")).toString().toLongLong();
    return SeriesDetailsMaker::make(m_seed, sketch, QJsonDocument(info).toJson(QJsonDocument::Compact),
                                    m_imageBase);
}

QByteArray FixtureCatalogue::vodInfo(const QString &vodId) const {
    const QString id = vodId.trimmed();
    if (!isPlainId(id))
        return R"({"info":[]})";
    const QByteArray saved = readOptional(QStringLiteral("get_vod_info-%1.json").arg(id));
    if (!saved.isNull())
        return saved;
    const auto row = m_filmRows.constFind(id);
    if (row == m_filmRows.cend())
        return R"({"info":[]})";
    const QJsonValue icon = row->value(QStringLiteral("stream_icon"));
    // A field the row does not have yields an undefined value, which QJsonObject leaves out, so
    // the key is absent and not null. The same holds for movie_data below.
    QJsonObject info{{"name", row->value(QStringLiteral("name"))},
                     {"cover_big", icon},
                     {"movie_image", icon},
                     {"rating", row->value(QStringLiteral("rating"))},
                     {"genre", row->value(QStringLiteral("genre"))},
                     {"plot", row->value(QStringLiteral("plot"))},
                     {"backdrop_path", QJsonArray()}};
    QJsonObject movieData;
    for (const char *key :
         {"stream_id", "name", "added", "category_id", "container_extension", "custom_sid", "direct_source"})
        movieData.insert(QLatin1String(key), row->value(QLatin1String(key)));
    return QJsonDocument(QJsonObject{{"info", info}, {"movie_data", movieData}})
        .toJson(QJsonDocument::Compact);
}

QString FixtureCatalogue::imageTitle(const QString &kind, qint64 id) const {
    const QString key = QString::number(id);
    if (kind == QLatin1String("series") && m_seriesRows.contains(key))
        return m_seriesRows.value(key).value(QStringLiteral("name")).toString();
    if (kind == QLatin1String("movie") && m_filmRows.contains(key))
        return m_filmRows.value(key).value(QStringLiteral("name")).toString();
    // Without a row the poster still gets a text, such as "live 42".
    return kind + QLatin1Char(' ') + key;
}

// -1 means the stream is not listed; 0 means it is listed but has no archive.
int FixtureCatalogue::archiveDays(qint64 streamId) const {
    return m_archiveDays.value(streamId, -1);
}
