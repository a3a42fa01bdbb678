#include "genretext.h"

#include <QSet>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace GenreText {

namespace {
bool isSeparator(QChar c) {
    switch (c.unicode()) {
    case u',':
    case u'/':
    case u'\\':
    case u'|':
    case u'&':
    case u';':
    case u'\u060C': // Arabic comma
        return true;
    default:
        return false;
    }
}
} // namespace

QString itemGenre(const ContentItem &item) {
    if (item.contentType() == ContentType::series)
        return item.seriesStream() ? item.seriesStream()->genre.value_or(QString()) : QString();
    return item.vodStream() ? item.vodStream()->genre.value_or(QString()) : QString();
}

QStringList split(QStringView genre) {
    // A scan instead of a regular expression: page loads split every item of a category. The white
    // space around a separator run ends up at the edges of a part, where trimming removes it.
    QStringList parts;
    qsizetype start = 0;
    const qsizetype n = genre.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !isSeparator(genre[i]))
            continue;
        const QStringView part = genre.mid(start, i - start).trimmed();
        if (!part.isEmpty())
            parts << part.toString();
        start = i + 1;
    }
    return parts;
}

QStringList extractGenres(const QList<ContentItem> &items) {
    QSet<QString> seen;
    for (const ContentItem &item : items) {
        const QString genre = itemGenre(item);
        if (genre.isEmpty())
            continue;
        for (const QString &part : split(genre))
            seen.insert(part);
    }
    QStringList genres(seen.begin(), seen.end());
    std::sort(genres.begin(), genres.end()); // QString's operator< compares code units
    return genres;
}

QString capitalize(const QString &genre) {
    QStringList words = genre.split(QLatin1Char(' '));
    for (QString &word : words) {
        if (word.isEmpty())
            continue;
        // The first user-perceived character, which may be more than one code unit.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
        const qsizetype end = std::max<qsizetype>(1, finder.toNextBoundary());
        word = word.left(end).toUpper() + word.mid(end);
    }
    return words.join(QLatin1Char(' '));
}

} // namespace GenreText
