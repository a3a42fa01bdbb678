#pragma once

#include "core/m3uitem.h"
#include "m3u/m3urepository.h"
#include "xtream/iptvrepository.h"

#include <QList>
#include <memory>
#include <optional>

// Process-wide references published by the home screens and read by later screens. Each is replaced
// by the next home screen of its kind and never cleared.
namespace HomeState {
std::shared_ptr<IptvRepository> currentXtreamRepository();
void setCurrentXtreamRepository(std::shared_ptr<IptvRepository> repository);
std::shared_ptr<M3uRepository> currentM3uRepository();
void setCurrentM3uRepository(std::shared_ptr<M3uRepository> repository);
const std::optional<QList<M3uItem>> &currentM3uItems();
void setCurrentM3uItems(QList<M3uItem> items);
// A repository for the account of the current playlist; throws std::logic_error without one.
std::shared_ptr<IptvRepository> xtreamRepositoryForCurrentPlaylist();
} // namespace HomeState
