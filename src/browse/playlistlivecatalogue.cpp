/*
 * Passes the player's catalogue calls on to the shared PlaylistContentState cache and keeps no
 * data itself.
 */
#include "playlistlivecatalogue.h"

#include "core/appstate.h"
#include "playlistcontentstate.h"

// The id is set when a load begins, so the categories must be non-empty too; a playlist without
// live categories therefore counts as not held.
bool PlaylistLiveCatalogue::holdsOpenPlaylist() const {
    return !PlaylistContentState::liveCategories().isEmpty() &&
           PlaylistContentState::loadedPlaylistId() == AppState::instance().currentPlaylistId();
}

const QList<Category> &PlaylistLiveCatalogue::liveCategories() const {
    return PlaylistContentState::liveCategories();
}

QList<ContentItem> PlaylistLiveCatalogue::channelsOf(const QString &categoryId) const {
    return PlaylistContentState::getLiveStreamsByCategory(categoryId);
}

int PlaylistLiveCatalogue::channelCount(const QString &categoryId) const {
    return int(PlaylistContentState::liveStreamsByCategory().value(categoryId).size());
}

QCoro::Task<> PlaylistLiveCatalogue::load() {
    co_await PlaylistContentState::loadLiveStreams();
}
