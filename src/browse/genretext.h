#pragma once

#include "core/contentitem.h"

#include <QStringList>

// Genre texts of films and series as providers write them: "Action, Drama", "Drama / Thriller",
// "Action|Comedy", with Arabic commas too.
namespace GenreText {
// The item's genre text: the series record's for series, the film record's for every other item
// (live channels have none); empty when absent.
QString itemGenre(const ContentItem &item);
// The parts of a genre text, split at runs of , / \ | & ; and the Arabic comma, trimmed, empty parts dropped.
QStringList split(QStringView genre);
// The distinct parts of the items' genres, exact case, sorted by code units.
QStringList extractGenres(const QList<ContentItem> &items);
// A chip label: the first character of every space-separated word upper-cased, the rest kept.
QString capitalize(const QString &genre);
} // namespace GenreText
