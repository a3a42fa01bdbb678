#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One video, audio or subtitle track of the media. "auto" lets the player choose, "no" turns the
// kind off; both head every list so that a choice can always go back to them.
struct MediaTrack {
    Q_GADGET
    QML_VALUE_TYPE(mediaTrack)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString language MEMBER language)
    Q_PROPERTY(QString codec MEMBER codec)
    Q_PROPERTY(int width MEMBER width)
    Q_PROPERTY(int height MEMBER height)
    Q_PROPERTY(double frameRate MEMBER frameRate)
    Q_PROPERTY(qint64 bitrate MEMBER bitrate)
    Q_PROPERTY(int channelCount MEMBER channelCount)
    Q_PROPERTY(int sampleRate MEMBER sampleRate)

public:
    QString id;
    QString title;    // empty when absent
    QString language; // empty when absent
    QString codec;
    int width = 0;
    int height = 0;
    double frameRate = 0;
    qint64 bitrate = 0;
    int channelCount = 0;
    int sampleRate = 0;

    static MediaTrack withId(const QString &id) {
        MediaTrack track;
        track.id = id;
        return track;
    }
    static MediaTrack automatic() { return withId(QStringLiteral("auto")); }
    static MediaTrack none() { return withId(QStringLiteral("no")); }
    bool operator==(const MediaTrack &) const = default;
};

struct MediaTracks {
    QList<MediaTrack> video;
    QList<MediaTrack> audio;
    QList<MediaTrack> subtitle;
    bool operator==(const MediaTracks &) const = default;
};

// The tracks of mpv's "track-list" property, each list headed by "auto" and "no".
MediaTracks tracksFromTrackList(const QVariantList &trackList);

// The identifiers to select when the track list changes, from the stored preferences: the video
// identifier as stored (automatic when the media has no such track), the first audio and subtitle
// track of the stored language, else automatic. A stored "null" never matches.
struct TrackChoice {
    QString video;
    QString audio;
    QString subtitle;
    bool operator==(const TrackChoice &) const = default;
};
TrackChoice choosePreferredTracks(const MediaTracks &tracks, const QString &videoPreference,
                                  const QString &audioPreference, const QString &subtitlePreference);

QVariantList tracksToVariant(const QList<MediaTrack> &tracks);
