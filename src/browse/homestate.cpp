#include "homestate.h"

#include "playlistcontentstate.h"

namespace {
struct State {
    std::shared_ptr<IptvRepository> xtream;
    std::shared_ptr<M3uRepository> m3u;
    std::optional<QList<M3uItem>> m3uItems;
};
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
const std::optional<QList<M3uItem>> &currentM3uItems() {
    return state().m3uItems;
}
void setCurrentM3uItems(QList<M3uItem> items) {
    state().m3uItems = std::move(items);
}
} // namespace HomeState
