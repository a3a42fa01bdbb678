/*
 * Passes track data between the player, PlayerState, the stored preferences and the event bus.
 * When the player reports its tracks, onTracks() publishes the lists and applies the preferred
 * ones; when the selection changes, onSelectedTracks() looks the ids up in those published lists,
 * so the lists have to be there first. Choices made by the user arrive as bus events and go
 * through onChoice() to the player and then to the preferences. After stop() the handlers return
 * without doing anything.
 */
#include "playertracks.h"

#include "core/diagnostics.h"
#include "playerstate.h"
#include "prefs/userpreferences.h"
#include "videoplayer.h"

namespace {
QVariantMap tracksPayload(const MediaTracks &tracks) {
    return {{QStringLiteral("video"), tracksToVariant(tracks.video)},
            {QStringLiteral("audio"), tracksToVariant(tracks.audio)},
            {QStringLiteral("subtitle"), tracksToVariant(tracks.subtitle)}};
}

// Falls back for an id that is not in the list: "no" gives the none entry, any other id the
// automatic one.
MediaTrack trackWithId(const QList<MediaTrack> &tracks, const QString &id) {
    for (const MediaTrack &track : tracks) {
        if (track.id == id)
            return track;
    }
    return id == QLatin1String("no") ? MediaTrack::none() : MediaTrack::automatic();
}

// A payload of the track events: a MediaTrack, or its map from QML.
std::optional<MediaTrack> trackFromPayload(const QVariant &data) {
    if (data.metaType() == QMetaType::fromType<MediaTrack>())
        return data.value<MediaTrack>();
    // toMap() gives an empty map for types it can't convert, so such a payload fails the id test
    // below instead of raising an error.
    const QVariantMap map = data.toMap();
    if (!map.contains(QStringLiteral("id")))
        return std::nullopt;
    MediaTrack track;
    track.id = map.value(QStringLiteral("id")).toString();
    track.language = map.value(QStringLiteral("language")).toString();
    track.title = map.value(QStringLiteral("title")).toString();
    return track;
}
} // namespace

PlayerTracks::PlayerTracks(VideoPlayer *player, QObject *parent) : QObject(parent), m_player(player) {}

void PlayerTracks::listenToChoices() {
    EventBus &bus = EventBus::instance();
    m_videoChoice = bus.on<QVariant>(QStringLiteral("video_track_changed"),
                                     [this](const QVariant &data) { onChoice(Kind::video, data); });
    m_audioChoice = bus.on<QVariant>(QStringLiteral("audio_track_changed"),
                                     [this](const QVariant &data) { onChoice(Kind::audio, data); });
    m_subtitleChoice = bus.on<QVariant>(QStringLiteral("subtitle_track_changed"),
                                        [this](const QVariant &data) { onChoice(Kind::subtitle, data); });
}

void PlayerTracks::follow() {
    connect(m_player, &VideoPlayer::tracksChanged, this, &PlayerTracks::onTracks);
    connect(m_player, &VideoPlayer::selectedTracksChanged, this, &PlayerTracks::onSelectedTracks);
    connect(m_player, &VideoPlayer::volumeChanged, this, [this](double volume) {
        if (m_stopped)
            return;
        try {
            UserPreferences::setVolume(volume);
        } catch (const PreferencesError &e) {
            printDiagnostic(QStringLiteral("Volume not stored: %1").arg(QString::fromUtf8(e.what())));
        }
    });
    // What the player already knows was reported before these connections.
    onTracks(m_player->tracks());
}

void PlayerTracks::stop() {
    // The flag is set first, so a handler that still gets called during the teardown returns
    // early.
    m_stopped = true;
    m_videoChoice.cancel();
    m_audioChoice.cancel();
    m_subtitleChoice.cancel();
    // Drops every connection from the player to this object, the volume lambda included, as it was
    // connected with this object as its context.
    if (m_player)
        m_player->disconnect(this);
}

void PlayerTracks::onChoice(Kind kind, const QVariant &payload) {
    const auto track = trackFromPayload(payload);
    if (!track || m_stopped || !m_player)
        return;
    // Audio and subtitle choices are stored by language, with the text "null" when the track has
    // none; video is stored by id.
    const QString stored = track->language.isEmpty() ? QStringLiteral("null") : track->language;
    try {
        switch (kind) {
        case Kind::video:
            // The player is set before the store, so a PreferencesError loses only the stored
            // value and the choice still applies.
            m_player->setVideoTrack(track->id);
            UserPreferences::setVideoTrack(track->id);
            break;
        case Kind::audio:
            m_player->setAudioTrack(track->id);
            UserPreferences::setAudioTrack(stored);
            break;
        case Kind::subtitle:
            m_player->setSubtitleTrack(track->id);
            UserPreferences::setSubtitleTrack(stored);
            break;
        }
    } catch (const PreferencesError &e) {
        printDiagnostic(QStringLiteral("Track choice not stored: %1").arg(QString::fromUtf8(e.what())));
    }
}

void PlayerTracks::onTracks(const MediaTracks &tracks) {
    if (m_stopped || !m_player)
        return;
    PlayerState &state = PlayerState::instance();
    // Published before the early return below, so the overlays also see a list that shrinks back
    // to its fixed entries.
    state.videos = tracks.video;
    state.audios = tracks.audio;
    state.subtitles = tracks.subtitle;
    state.notify();
    EventBus::instance().emitEvent(QStringLiteral("player_tracks"), tracksPayload(tracks));
    const auto onlyChoices = [](const QList<MediaTrack> &list) {
        return list.size() <= 2;
    }; // "auto" and "no"
    // One list with a third entry is enough to go on: sizes 3, 2 and 2 pass, while 2, 2 and 2 stop
    // here.
    if (onlyChoices(tracks.video) && onlyChoices(tracks.audio) && onlyChoices(tracks.subtitle))
        return; // nothing loaded yet
    const TrackChoice choice =
        choosePreferredTracks(tracks, UserPreferences::getVideoTrack(), UserPreferences::getAudioTrack(),
                              UserPreferences::getSubtitleTrack());
    m_player->setVideoTrack(choice.video);
    m_player->setAudioTrack(choice.audio);
    m_player->setSubtitleTrack(choice.subtitle);
}

void PlayerTracks::onSelectedTracks() {
    if (m_stopped || !m_player)
        return;
    PlayerState &state = PlayerState::instance();
    // The player gives only ids; language and title come from the lists onTracks() stored.
    state.selectedVideo = trackWithId(state.videos, m_player->selectedVideoTrack());
    state.selectedAudio = trackWithId(state.audios, m_player->selectedAudioTrack());
    state.selectedSubtitle = trackWithId(state.subtitles, m_player->selectedSubtitleTrack());
    state.notify();
    EventBus::instance().emitEvent(QStringLiteral("player_track_changed"));
    // How the stored volume comes back after every opening.
    m_player->setVolume(UserPreferences::getVolume());
}
