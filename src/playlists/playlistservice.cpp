#include "playlistservice.h"

#include "core/diagnostics.h"
#include "guide/guideservice.h"
#include "store/databaseservice.h"
#include "store/guidedatabase.h"

#include <QPromise>
#include <QThreadPool>
#include <memory>

QFuture<QList<Playlist>> PlaylistService::getPlaylists() {
    return DatabaseService::getPlaylists();
}

QFuture<std::optional<Playlist>> PlaylistService::getPlaylistById(const QString &id) {
    return DatabaseService::getPlaylistById(id);
}

QFuture<void> PlaylistService::savePlaylist(const Playlist &playlist) {
    return DatabaseService::savePlaylist(playlist);
}

QFuture<void> PlaylistService::deletePlaylist(const QString &id) {
    std::shared_ptr<GuideDatabase> guide = GuideService::instance().database();
    const QFuture<void> catalogue = DatabaseService::deletePlaylist(id);
    auto deleted = std::make_shared<QPromise<void>>();
    QFuture<void> result = deleted->future();
    deleted->start();
    // The guide lives in a database of its own, so it goes after the catalogue's transaction, on a
    // pool thread that waits for both workers (not chained with then(): see core/futurewatch.h). Once
    // the catalogue is gone the playlist is gone: a guide that could not be deleted is reported, not
    // raised. A cancelled catalogue deletion leaves the promise unfinished, which cancels it too.
    QThreadPool::globalInstance()->start([catalogue, id, guide, deleted]() mutable {
        try {
            QFuture<void>(catalogue).waitForFinished(); // its failure is the deletion's
        } catch (...) {
            deleted->setException(std::current_exception());
            deleted->finish();
            return;
        }
        if (catalogue.isCanceled())
            return;
        try {
            guide->run([id](EpgStore &store) { store.deleteGuide(id); }).waitForFinished();
        } catch (const std::exception &e) {
            printDiagnostic(QStringLiteral("Guide of a deleted playlist could not be removed: ") +
                            QString::fromUtf8(e.what()));
        }
        deleted->finish();
    });
    return result;
}
