#pragma once

#include "core/eventbus.h"
#include "mediatrack.h"

#include <QObject>
#include <QPointer>

class VideoPlayer;

// The tracks of one player: what it offers and what is selected go to PlayerState and the event bus,
// the preferred tracks are chosen when a media loads, the stored volume comes back after each
// opening, and the user's choices from the settings panel are applied and stored.
class PlayerTracks : public QObject {
    Q_OBJECT

public:
    explicit PlayerTracks(VideoPlayer *player, QObject *parent = nullptr);

    // The settings panel's choices (the *_track_changed events).
    void listenToChoices();
    // The player's tracks, selections and volume, from now on; what it knows already is taken at once.
    void follow();
    // Nothing more is applied or stored: the player is about to go.
    void stop();

private:
    enum class Kind { video, audio, subtitle };
    void onTracks(const MediaTracks &tracks);
    void onSelectedTracks();
    void onChoice(Kind kind, const QVariant &payload);

    QPointer<VideoPlayer> m_player;
    bool m_stopped = false;
    EventSubscription m_videoChoice;
    EventSubscription m_audioChoice;
    EventSubscription m_subtitleChoice;
};
