/*
 * Holds the playback's current values in plain public fields and shows them to QML as read-only
 * properties. A writer assigns the fields, then calls notify(); its single changed() signal makes
 * QML read the properties again. The private getters turn empty optionals into defaults and C++
 * types into variants at each read, so no second copy has to be kept in step with the fields.
 */
#pragma once

#include "core/contentitem.h"
#include "mediatrack.h"
#include "subtitleconfiguration.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the overlays know of the current playback. It lives for the whole process: the player writes
// it (then calls notify()), the overlays read it, and its values outlast the player until the next one.
class PlayerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariant currentContent READ currentContentVariant NOTIFY changed)
    Q_PROPERTY(QVariantList currentQueue READ currentQueueVariant NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndexOrMinusOne NOTIFY changed)
    Q_PROPERTY(QString title READ titleText NOTIFY changed)
    Q_PROPERTY(bool showChannelList READ channelListShown NOTIFY changed)
    Q_PROPERTY(bool showVideoInfo READ videoInfoShown NOTIFY changed)
    Q_PROPERTY(bool showVideoSettings READ videoSettingsShown NOTIFY changed)
    Q_PROPERTY(bool backgroundPlay READ backgroundPlayOn NOTIFY changed)
    Q_PROPERTY(QVariantList videos READ videosVariant NOTIFY changed)
    Q_PROPERTY(QVariantList audios READ audiosVariant NOTIFY changed)
    Q_PROPERTY(QVariantList subtitles READ subtitlesVariant NOTIFY changed)
    Q_PROPERTY(QString selectedVideoId READ selectedVideoId NOTIFY changed)
    Q_PROPERTY(QString selectedAudioId READ selectedAudioId NOTIFY changed)
    Q_PROPERTY(QString selectedSubtitleId READ selectedSubtitleId NOTIFY changed)

public:
    static PlayerState &instance();
    static PlayerState *create(class QQmlEngine *, class QJSEngine *);

    // Assigning a field emits nothing, so several can change before one notify(), as PlayerTracks
    // does with the three lists.
    QList<MediaTrack> videos;
    // Until a selection is written here, the automatic entry stands in, so the id getters have a
    // track to read.
    MediaTrack selectedVideo = MediaTrack::automatic();
    QList<MediaTrack> audios;
    MediaTrack selectedAudio = MediaTrack::automatic();
    QList<MediaTrack> subtitles;
    MediaTrack selectedSubtitle = MediaTrack::automatic();
    std::optional<ContentItem> currentContent;
    std::optional<QList<ContentItem>> currentQueue;
    // Empty means no position in a queue; QML then reads -1, as 0 is a valid index.
    std::optional<int> currentIndex;
    std::optional<bool> showChannelList;
    std::optional<bool> showVideoInfo;
    std::optional<bool> showVideoSettings;
    std::optional<QString> title;
    std::optional<bool> backgroundPlay;
    // No property exposes this one, so QML can't bind to it here.
    SubtitleConfiguration subtitleConfiguration;

    void notify() { emit changed(); }

    // Unlike the other fields, these two can be set from QML, and their setters notify by
    // themselves.
    Q_INVOKABLE void setShowVideoInfo(bool show);
    Q_INVOKABLE void setShowVideoSettings(bool show);

signals:
    void changed();

private:
    // Private, so that QML can't construct a second object and has to go through create().
    explicit PlayerState(QObject *parent = nullptr) : QObject(parent) {}
    QVariant currentContentVariant() const {
        // An empty variant arrives in QML as undefined.
        return currentContent ? QVariant::fromValue(*currentContent) : QVariant();
    }
    QVariantList currentQueueVariant() const;
    int currentIndexOrMinusOne() const { return currentIndex.value_or(-1); }
    QString titleText() const { return title.value_or(QString()); }
    bool channelListShown() const { return showChannelList.value_or(false); }
    bool videoInfoShown() const { return showVideoInfo.value_or(false); }
    bool videoSettingsShown() const { return showVideoSettings.value_or(false); }
    bool backgroundPlayOn() const { return backgroundPlay.value_or(false); }
    QVariantList videosVariant() const { return tracksToVariant(videos); }
    QVariantList audiosVariant() const { return tracksToVariant(audios); }
    QVariantList subtitlesVariant() const { return tracksToVariant(subtitles); }
    QString selectedVideoId() const { return selectedVideo.id; }
    QString selectedAudioId() const { return selectedAudio.id; }
    QString selectedSubtitleId() const { return selectedSubtitle.id; }
};
