/*
 * Checks the current playlist held by AppState; no playlist means an exception, not false.
 */
#include "playlisttype.h"

#include <stdexcept>

bool isXtreamCode() {
    const auto &current = AppState::instance().currentPlaylist();
    if (!current)
        throw std::logic_error("isXtreamCode called without a current playlist");
    return current->type == PlaylistType::xtream;
}
