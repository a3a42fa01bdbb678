#pragma once

#include <QList>
#include <optional>

// The buttons a media-control surface shows, in the order given.
enum class MediaControl { skipToPrevious, play, pause, skipToNext, stop };
// What the system may ask for besides the buttons.
enum class MediaAction { seek, seekForward, seekBackward, skipToNext, skipToPrevious };
enum class AudioProcessingState { idle, loading, buffering, ready, completed };

// One published snapshot of the media session's play state.
struct PlaybackState {
    QList<MediaControl> controls;
    QList<MediaAction> systemActions;
    AudioProcessingState processingState = AudioProcessingState::idle;
    bool playing = false;
    qint64 updatePositionMs = 0;
    qint64 bufferedPositionMs = 0;
    double speed = 1.0;
    std::optional<int> queueIndex;

    bool operator==(const PlaybackState &) const = default;
};
