#pragma once

#include "player/livecatalogue.h"

// The player's view of PlaylistContentState: the live channels of the open playlist, loaded on demand.
class PlaylistLiveCatalogue : public LiveCatalogue {
public:
    bool holdsOpenPlaylist() const override;
    const QList<Category> &liveCategories() const override;
    QList<ContentItem> channelsOf(const QString &categoryId) const override;
    int channelCount(const QString &categoryId) const override;
    QCoro::Task<> load() override;
};
