/*
 * Picks the screen for an item or M3U entry and packs that choice into a map. routeForM3uEntry
 * either passes a grouped entry on to navigateByContentType or sends it straight to the player,
 * and toVariant then adds a playback request for the live and player routes. episodeVariant builds
 * its map without a decision. No state is kept here: the one-argument navigateByContentType asks
 * isM3u() on each call, so its answer follows the current playlist.
 */
#include "contentnavigation.h"

#include "core/appstate.h"

namespace ContentNavigation {

namespace {
ContentItem playerItem(const M3uItem &entry) {
    return ContentItem(entry.id, entry.name.value_or(QString()), entry.tvgLogo.value_or(QString()), entry.contentType,
                       {.m3uItem = entry});
}
} // namespace

Decision navigateByContentType(const ContentItem &item) { return navigateByContentType(item, isM3u()); }

Decision navigateByContentType(const ContentItem &item, bool currentIsM3u) {
    const auto &entry = item.m3uItem();
    // Only a missing group title counts here. A present but empty one falls through to the switch,
    // whereas routeForM3uEntry sends it to the player.
    if (currentIsM3u && entry && (!entry->groupTitle || item.contentType() == ContentType::series))
        return {Route::m3uPlayer, playerItem(*entry)};
    switch (item.contentType()) {
    case ContentType::liveStream:
        return {Route::liveStream, item};
    case ContentType::vod:
        return {Route::movie, item};
    case ContentType::series:
        return {Route::series, item};
    }
    // Reached by a content type that no case names; it opens as live.
    return {Route::liveStream, item};
}

Decision routeForM3uEntry(const M3uItem &entry) {
    if (entry.groupTitle && !entry.groupTitle->isEmpty() && entry.contentType != ContentType::series) {
        // The address becomes the item's id here, while playerItem uses entry.id, so a lookup by
        // id depends on which path built the item.
        const ContentItem item(entry.url, entry.name.value_or(QString()), entry.tvgLogo.value_or(QString()),
                               entry.contentType, {.m3uItem = entry});
        return navigateByContentType(item);
    }
    return {Route::m3uPlayer, playerItem(entry)};
}

QVariantMap toVariant(const Decision &decision, PlaybackRequest::Source source) {
    // Indexed by the numeric value of Route, so the order must match the enum: movie is 2 and
    // reads names[2]. A new route needs its name at the same position.
    static const char *const names[] = {"m3uPlayer", "liveStream", "movie", "series"};
    QVariantMap out{{QStringLiteral("route"), QString::fromLatin1(names[int(decision.route)])},
                    {QStringLiteral("item"), QVariant::fromValue(decision.item)}};
    if (decision.route == Route::liveStream)
        out.insert(QStringLiteral("request"),
                   QVariant::fromValue(PlaybackRequest(decision.item, source, std::nullopt,
                                                       PlaybackRequest::Start::live)));
    else if (decision.route == Route::m3uPlayer)
        out.insert(QStringLiteral("request"),
                   QVariant::fromValue(PlaybackRequest(decision.item, PlaybackRequest::Source::alone)));
    return out;
}

QVariantMap episodeVariant(const ContentItem &episode, const QList<ContentItem> &episodes,
                           PlaybackRequest::Source source) {
    return {{QStringLiteral("route"), QStringLiteral("episode")},
            {QStringLiteral("item"), QVariant::fromValue(episode)},
            {QStringLiteral("request"), QVariant::fromValue(PlaybackRequest(episode, source, episodes))}};
}

} // namespace ContentNavigation
