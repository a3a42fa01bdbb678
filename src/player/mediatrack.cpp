/*
 * Converts mpv's track list into typed lists, picks the tracks to select from stored preferences,
 * and wraps a list for QML. The "auto" and "no" entries put at the head of each list are ordinary
 * tracks to the code that follows, so a stored video choice of either is found like a real
 * identifier.
 */
#include "mediatrack.h"

#include <QVariantMap>

MediaTracks tracksFromTrackList(const QVariantList &trackList) {
    MediaTracks tracks;
    for (auto *list : {&tracks.video, &tracks.audio, &tracks.subtitle})
        *list = {MediaTrack::automatic(), MediaTrack::none()};
    // A key that mpv leaves out becomes an empty string or zero, so a partly described track is
    // still listed.
    for (const QVariant &entry : trackList) {
        const QVariantMap map = entry.toMap();
        const QString type = map.value(QStringLiteral("type")).toString();
        MediaTrack track;
        track.id = map.value(QStringLiteral("id")).toString();
        track.title = map.value(QStringLiteral("title")).toString();
        track.language = map.value(QStringLiteral("lang")).toString();
        track.codec = map.value(QStringLiteral("codec")).toString();
        track.width = map.value(QStringLiteral("demux-w")).toInt();
        track.height = map.value(QStringLiteral("demux-h")).toInt();
        track.frameRate = map.value(QStringLiteral("demux-fps")).toDouble();
        track.bitrate = map.value(QStringLiteral("demux-bitrate")).toLongLong();
        track.channelCount = map.value(QStringLiteral("demux-channel-count")).toInt();
        track.sampleRate = map.value(QStringLiteral("demux-samplerate")).toInt();
        // Cover pictures arrive as video tracks too; leaving them out keeps a still image from
        // being offered as a picture track. Entries of another type are dropped.
        if (type == QLatin1String("video") && !map.value(QStringLiteral("albumart")).toBool())
            tracks.video.append(track);
        else if (type == QLatin1String("audio"))
            tracks.audio.append(track);
        else if (type == QLatin1String("sub"))
            tracks.subtitle.append(track);
    }
    return tracks;
}

namespace {
QString firstOfLanguage(const QList<MediaTrack> &tracks, const QString &language) {
    if (language == QLatin1String("null"))
        return QStringLiteral("auto");
    // The comparison is exact, so "en" does not match "eng". The "auto" and "no" entries carry no
    // language and are passed over.
    for (const MediaTrack &track : tracks) {
        if (!track.language.isEmpty() && track.language == language)
            return track.id;
    }
    return QStringLiteral("auto");
}
} // namespace

TrackChoice choosePreferredTracks(const MediaTracks &tracks, const QString &videoPreference,
                                  const QString &audioPreference, const QString &subtitlePreference) {
    TrackChoice choice;
    // A stored identifier of another media would select a track this one lacks and show no picture.
    const bool known = std::any_of(tracks.video.cbegin(), tracks.video.cend(),
                                   [&](const MediaTrack &t) { return t.id == videoPreference; });
    // With video tracks "auto", "no" and "1", a stored "3" becomes "auto", while a stored "no"
    // stays.
    choice.video = known ? videoPreference : QStringLiteral("auto");
    choice.audio = firstOfLanguage(tracks.audio, audioPreference);
    choice.subtitle = firstOfLanguage(tracks.subtitle, subtitlePreference);
    return choice;
}

QVariantList tracksToVariant(const QList<MediaTrack> &tracks) {
    QVariantList list;
    list.reserve(tracks.size());
    for (const MediaTrack &track : tracks)
        list.append(QVariant::fromValue(track));
    return list;
}
