#include "hiddencategories.h"

#include "core/diagnostics.h"
#include "prefs/userpreferences.h"
#include "store/appdatabase.h"

#include <qcorofuture.h>

namespace HiddenCategories {

QCoro::Task<> moveLegacyList(AppDatabase &database) {
    const QStringList legacy = UserPreferences::getLegacyHiddenCategories();
    if (legacy.isEmpty())
        co_return;
    const auto owner = UserPreferences::getLastPlaylist();
    if (owner && !owner->isEmpty()) {
        QStringList ids = co_await database.playlists().getHiddenCategories(*owner);
        for (const QString &id : legacy)
            if (!ids.contains(id))
                ids << id;
        co_await database.playlists().setHiddenCategories(*owner, ids);
    }
    // Without a playlist that was current the list named nothing anyone could see.
    UserPreferences::removeLegacyHiddenCategories();
    printDiagnostic(QStringLiteral("Hidden categories moved to playlist %1").arg(owner.value_or(QString())));
}

QCoro::Task<QStringList> load(AppDatabase &database, QString playlistId) {
    try {
        co_await moveLegacyList(database);
    } catch (const std::exception &e) {
        // The preference list stays for the next read; the playlist's own list is still good.
        printDiagnostic(QStringLiteral("Hidden categories could not be moved: ") + QString::fromUtf8(e.what()));
    }
    co_return co_await database.playlists().getHiddenCategories(playlistId);
}

} // namespace HiddenCategories
