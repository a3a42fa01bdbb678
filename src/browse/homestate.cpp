/*
 * Holds the state shared between home screens and later ones in a single object behind free
 * functions. Replacing either repository also invalidates PlaylistContentState, while replacing
 * the M3U entries does not.
 */
#include "homestate.h"

#include "core/appstate.h"
#include "playlistcontentstate.h"

#include <stdexcept>

namespace {
struct State {
    std::shared_ptr<IptvRepository> xtream;
    std::shared_ptr<M3uRepository> m3u;
    std::optional<QList<M3uItem>> m3uItems;
};
// Created on first use and kept until the process ends.
State &state() {
    static State s;
    return s;
}
} // namespace

namespace HomeState {
std::shared_ptr<IptvRepository> currentXtreamRepository() {
    return state().xtream;
}
// A new home screen means a catalogue loaded, refreshed or filtered anew: the channel cache goes.
void setCurrentXtreamRepository(std::shared_ptr<IptvRepository> repository) {
    state().xtream = std::move(repository);
    PlaylistContentState::invalidate();
}
std::shared_ptr<M3uRepository> currentM3uRepository() {
    return state().m3u;
}
void setCurrentM3uRepository(std::shared_ptr<M3uRepository> repository) {
    state().m3u = std::move(repository);
    PlaylistContentState::invalidate();
}
// Empty until entries are first published, which differs from a published empty list. The
// reference shows whatever a later setter call stores.
const std::optional<QList<M3uItem>> &currentM3uItems() {
    return state().m3uItems;
}
void setCurrentM3uItems(QList<M3uItem> items) {
    state().m3uItems = std::move(items);
}

// Builds a new repository on each call without publishing it. Missing account fields become empty
// strings.
std::shared_ptr<IptvRepository> xtreamRepositoryForCurrentPlaylist() {
    const auto &playlist = AppState::instance().currentPlaylist();
    if (!playlist)
        throw std::logic_error("An Xtream repository needs a current playlist");
    return std::make_shared<IptvRepository>(
        ApiConfig{playlist->url.value_or(QString()), playlist->username.value_or(QString()),
                  playlist->password.value_or(QString())},
        playlist->id);
}
} // namespace HomeState
