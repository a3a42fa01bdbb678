#pragma once

#include "mediatrack.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// How the track panel names a track: "Auto", "Disabled", else its known parts joined with " • ",
// else "Track " and its identifier.
class TrackLabels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    static QString videoLabel(const MediaTrack &track);
    static QString audioLabel(const MediaTrack &track);
    static QString subtitleLabel(const MediaTrack &track);

    Q_INVOKABLE QString video(const MediaTrack &track) const { return videoLabel(track); }
    Q_INVOKABLE QString audio(const MediaTrack &track) const { return audioLabel(track); }
    Q_INVOKABLE QString subtitle(const MediaTrack &track) const { return subtitleLabel(track); }
};
