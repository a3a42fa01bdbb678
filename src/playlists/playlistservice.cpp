#include "playlistservice.h"

#include "core/diagnostics.h"
#include "guide/guideservice.h"
#include "store/databaseservice.h"
#include "store/guidedatabase.h"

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
    // The guide lives in a database of its own, so it goes after the catalogue's transaction, on a
    // pool thread that may wait for the guide's worker. Once the catalogue is gone the playlist is
    // gone: a guide that could not be deleted is reported, not raised.
    return DatabaseService::deletePlaylist(id).then(QtFuture::Launch::Async, [id, guide] {
        try {
            guide->run([id](EpgStore &store) { store.deleteGuide(id); }).waitForFinished();
        } catch (const std::exception &e) {
            printDiagnostic(QStringLiteral("Guide of a deleted playlist could not be removed: ") +
                            QString::fromUtf8(e.what()));
        }
    });
}
