#pragma once

#include "mediasessionplayer.h"
#include "mediatrack.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <memory>
#include <mpv/client.h>
#include <mutex>
#include <optional>
#include <utility>

struct SubtitleConfiguration;
class VideoPlayer;

// What the render thread may touch of a player that the interface thread can delete at any moment.
struct VideoRenderLink {
    std::mutex mutex;
    VideoPlayer *player = nullptr;     // cleared when the player goes
    std::atomic<quint64> restarted{0}; // the opening whose playback has (re)started
    std::atomic<quint64> shown{0};     // the opening whose first picture was drawn
    std::atomic<quint64> drawn{0};     // pictures drawn so far
    // From a load that replaces a file until the new file is loaded: pictures that come meanwhile are
    // the old file's last ones, not worth drawing in a zap.
    std::atomic<bool> replacing{false};
    void renderContextReady();
    void frameRendered();
};

// One libmpv instance: options, commands and the properties we follow. mpv is the single source of
// truth: setters send to mpv, and the cached values change only when mpv reports them. Events are
// drained on the owner's thread.
class VideoPlayer : public MediaSessionPlayer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A player belongs to its player controller")
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    Q_PROPERTY(bool userPaused READ userPaused NOTIFY pausedChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY statusChanged)
    Q_PROPERTY(double positionSeconds READ positionSeconds NOTIFY timelineChanged)
    Q_PROPERTY(double durationSeconds READ durationSeconds NOTIFY timelineChanged)
    Q_PROPERTY(double volume READ volume NOTIFY statusChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
    Q_PROPERTY(bool seekable READ isSeekable NOTIFY seekableChanged)
    Q_PROPERTY(bool buffering READ buffering NOTIFY bufferingChanged)
    Q_PROPERTY(int playlistIndex READ playlistIndex NOTIFY playlistChanged)
    Q_PROPERTY(int playlistCount READ playlistCount NOTIFY playlistChanged)
    // A live channel with a back buffer: how far the picture is behind live, whether that is more
    // than the few seconds any live stream lags, and how far back the kept window reaches now.
    Q_PROPERTY(bool timeShiftAvailable READ timeShiftAvailable NOTIFY liveTimelineChanged)
    Q_PROPERTY(double liveBehindSeconds READ liveBehindSeconds NOTIFY liveTimelineChanged)
    Q_PROPERTY(bool timeShifted READ timeShifted NOTIFY liveTimelineChanged)
    Q_PROPERTY(double liveWindowSeconds READ liveWindowSeconds NOTIFY liveTimelineChanged)

public:
    enum class Output { video, none };
    struct Media {
        QString url;
        qint64 startMs = 0;
        // A live channel: it gets the back buffer that pausing and rewinding play from.
        bool live = false;
    };

    explicit VideoPlayer(Output output = Output::video, QObject *parent = nullptr);
    ~VideoPlayer() override;

    // Starting mpv is most of making a player: with `keepSpare` on, one video player is made ahead
    // while nothing plays (a moment after `keepSpare` and after each player goes), and `make` hands
    // it to the next opening.
    static void keepSpare(bool keep);
    static VideoPlayer *make(Output output, QObject *parent);

    // Replaces whatever was playing. With video output the files load once the view's render context
    // exists (mpv plays without picture otherwise). mpv holds one file at a time: the list is ours, so
    // nothing moves on to another entry unless asked (a failed open must not start the next film).
    void open(const QList<Media> &playlist, int startIndex = 0);
    void openMedia(const Media &media) { open({media}, 0); }
    void jump(int index);
    // Loads the current entry again: where it stopped, or from its start (a live channel).
    void reload(bool atLastPosition);
    // The entry now loaded, with the position it reached.
    std::optional<Media> currentMedia() const;
    // The current entry was loaded and has not started playing since.
    bool loadInFlight() const { return m_loadInFlight; }
    // Paused by the user (or on the user's behalf), as opposed to mpv's own pause at the end of a file.
    bool userPaused() const { return m_userPaused; }
    // The HTTP status of the last refused request of the current entry, 0 when none was seen.
    int lastHttpStatus() const { return m_lastHttpStatus; }

    // Minutes of a live channel kept behind the picture for pausing and rewinding; 0 keeps no more
    // than any stream. Applies from the next opening.
    void setLiveWindowMinutes(int minutes);
    int liveWindowMinutes() const { return m_liveWindowSecs / 60; }
    bool timeShiftAvailable() const { return m_liveEntry && m_liveWindowSecs > 0; }
    double liveBehindSeconds() const { return m_liveBehind; }
    bool timeShifted() const { return m_timeShifted; }
    double liveWindowSeconds() const { return m_liveWindow; }
    // The bytes the window may hold: the configured minutes at the channel's measured rate. What was
    // received ahead of the picture and the back buffer share them.
    qint64 liveBufferBytes() const { return m_liveBufferBytes; }
    qint64 backBufferBytes() const { return m_backBufferBytes; }
    // Back to the newest picture received.
    Q_INVOKABLE void jumpToLive();

    void setVideoTrack(const QString &id) { setTrack("vid", id); }
    void setAudioTrack(const QString &id) { setTrack("aid", id); }
    void setSubtitleTrack(const QString &id) { setTrack("sid", id); }
    QString selectedVideoTrack() const { return m_selectedVideo; }
    QString selectedAudioTrack() const { return m_selectedAudio; }
    QString selectedSubtitleTrack() const { return m_selectedSubtitle; }
    const MediaTracks &tracks() const { return m_tracks; }

    void applySubtitleConfiguration(const SubtitleConfiguration &configuration);
    // Lifts subtitles above the control bar while it shows: the bar's height and the picture's, in
    // logical pixels (0 when the bar is hidden).
    Q_INVOKABLE void setSubtitleClearance(double barHeight, double viewHeight);

    // MediaSessionPlayer
    bool isPlaying() const override { return !m_paused && !m_idle; }
    qint64 positionMs() const override { return qint64(m_position * 1000.0); }
    qint64 durationMs() const override { return qint64(m_duration * 1000.0); }
    double volume() const override { return m_volume; }
    double rate() const override { return m_speed; }
    int playlistIndex() const override { return m_index; }
    int playlistCount() const override { return int(m_list.size()); }
    bool isSeekable() const override { return m_seekable; }
    Q_INVOKABLE void play() override;
    Q_INVOKABLE void pause() override;
    Q_INVOKABLE void stop() override;
    Q_INVOKABLE void seekTo(qint64 positionMs) override;
    Q_INVOKABLE void setVolume(double volume) override;

    Q_INVOKABLE void playOrPause();
    Q_INVOKABLE void seekBy(qint64 offsetMs);
    Q_INVOKABLE void setMuted(bool muted);

    bool paused() const { return m_paused; }
    bool muted() const { return m_muted; }
    bool buffering() const { return m_buffering; }
    bool completed() const { return m_completed; }
    double positionSeconds() const { return m_position; }
    double durationSeconds() const { return m_duration; }
    Output output() const { return m_output; }

    // For the video view: the handle outlives the render context that the view frees on its thread.
    std::shared_ptr<mpv_handle> sharedHandle() const { return m_handle; }
    std::shared_ptr<VideoRenderLink> renderLink() const { return m_link; }
    void renderContextReady();

    // Milliseconds from the last open() request to its first picture (video) or its playback start (no
    // video); -1 until then.
    qint64 lastOpenToFirstFrameMs() const { return m_openToFirstFrameMs; }

signals:
    // For QML: the position or duration changed; playing or volume changed.
    void timelineChanged();
    void statusChanged();
    void pausedChanged();
    void mutedChanged();
    void seekableChanged();
    void bufferingChanged();
    void completedChanged(bool completed);
    void tracksChanged(const MediaTracks &tracks);
    void selectedTracksChanged();
    // mpv's error-level log lines, as "[module] text".
    void errorMessage(const QString &message);
    void playbackRestarted();
    // The current entry could not be opened or broke off (mpv's error code); `played` when it had
    // started playing before.
    void fileFailed(int mpvError, bool played);
    // Play asked for while nothing is loaded (after a failure): the owner decides what to open.
    void playRequestedWhileIdle();
    // The files of an opening were handed to mpv (once the render context exists, with a picture).
    void mediaLoading();
    // The first picture of the latest opening is on screen.
    void firstFrameShown();
    void liveTimelineChanged();

private:
    void setTrack(const char *property, const QString &id);
    void command(const QVariantList &args);
    void setProperty(const char *name, const QVariant &value);
    void onReply(const mpv_event &event);
    void loadCurrent();
    void onLog(const mpv_event_log_message &log);
    void onEndFile(const mpv_event_end_file &end);
    bool isCurrentEntry(qint64 entryId) const { return entryId >= m_expectedEntry; }
    static void onWakeup(void *context);
    void drainEvents();
    void onPropertyChange(const struct mpv_event_property &property);
    friend struct VideoRenderLink;
    void firstFrameRendered(quint64 generation);
    QString liveCacheOptions() const;
    void onCacheState(const QVariantMap &state);
    double liveEdge() const;
    void updateLiveTimeline();
    void resetLiveTimeline();

    Output m_output;
    mpv_handle *m_mpv = nullptr;
    std::shared_ptr<mpv_handle> m_handle;
    bool m_renderReady = false;
    uint64_t m_lastRequest = 0;
    QHash<uint64_t, QByteArray> m_requests; // requests on their way: what each was, for its error
    QList<Media> m_list;
    int m_index = -1;
    bool m_hasPending = false;
    // mpv numbers playlist entries 1, 2, 3... as they are added, and each load adds one: the entry of
    // the latest load is known without asking, and events of older entries are told apart.
    qint64 m_loads = 0;
    qint64 m_expectedEntry = 1;
    bool m_entryStarted = false;
    bool m_loadInFlight = false;
    bool m_restartedSinceLoad = false;
    bool m_userPaused = false;
    int m_lastHttpStatus = 0;

    QElapsedTimer m_openClock;
    qint64 m_openToFirstFrameMs = -1;
    quint64 m_drawnAtLoad = 0; // the link's picture count when the current opening was loaded
    quint64 m_openGeneration = 0;
    std::shared_ptr<VideoRenderLink> m_link = std::make_shared<VideoRenderLink>();

    bool m_paused = false;
    bool m_idle = true;
    bool m_muted = false;
    bool m_seekable = false;
    bool m_buffering = false;
    bool m_completed = false;
    double m_position = 0;
    double m_duration = 0;
    double m_volume = 100;
    int m_subtitleMarginY = 0;
    int m_subtitleLift = 0;
    double m_speed = 1;
    MediaTracks m_tracks;
    QString m_selectedVideo = QStringLiteral("auto");
    QString m_selectedAudio = QStringLiteral("auto");
    QString m_selectedSubtitle = QStringLiteral("auto");

    // Local time shift. The live edge moves with the wall clock from the first position of an
    // opening, and never past the newest packet received: a provider that sends faster than real
    // time does not put the viewer "behind" what is on air, and one that stalls does not put the
    // edge ahead of what arrived.
    int m_liveWindowSecs = 0;
    bool m_liveEntry = false;
    bool m_anchorPending = false;
    double m_anchorPosition = -1;
    QElapsedTimer m_anchorClock;
    double m_cacheStart = -1;
    double m_cacheEnd = -1;
    qint64 m_liveBufferBytes = 0;
    qint64 m_backBufferBytes = 0;
    double m_liveBehind = 0;
    double m_liveWindow = 0;
    // An end of file in error or at its end, told once the events and log lines mpv holds are read.
    std::optional<std::pair<int, bool>> m_pendingFailure;
    bool m_timeShifted = false;
    QTimer *m_liveTicker = nullptr;
};
