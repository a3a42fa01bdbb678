#pragma once

#include <QString>
#include <QStringList>
#include <qcorotask.h>

class AppDatabase;

// The categories a playlist keeps off its home screen. They live in the store per playlist; a list
// that older versions kept in the preferences for every playlist at once belongs to the playlist that
// was current then (last_playlist) and is moved there by the first read.
namespace HiddenCategories {
// In the order they were hidden. Throws the store's error.
QCoro::Task<QStringList> load(AppDatabase &database, QString playlistId);
// The preference list, if any, joins the stored list of the last playlist, then leaves the
// preferences; running it again finds nothing to move.
QCoro::Task<> moveLegacyList(AppDatabase &database);
} // namespace HiddenCategories
