#pragma once

#include "prefs/userpreferences.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

// Account and playlist information for the settings page of a home screen, and the general
// settings section: the player switches stored in the preferences, the version, and leaving the
// playlist. The account comes from the store first (the current Xtream repository), so the page
// opens without a network round trip.
class PlaylistSettingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY accountChanged)
    Q_PROPERTY(QString expDate READ expDate NOTIFY accountChanged)
    Q_PROPERTY(QString activeConnections READ activeConnections NOTIFY accountChanged)
    Q_PROPERTY(QString maxConnections READ maxConnections NOTIFY accountChanged)
    Q_PROPERTY(QString playlistId READ playlistId CONSTANT)
    Q_PROPERTY(QString playlistName READ playlistName CONSTANT)
    Q_PROPERTY(QString username READ username CONSTANT)
    Q_PROPERTY(QString password READ password CONSTANT)
    Q_PROPERTY(bool isXtream READ isXtream CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY settingsChanged)
    Q_PROPERTY(bool backgroundPlay READ backgroundPlay NOTIFY settingsChanged)
    // "episodes", "all" or "off": what starts by itself when an item ends.
    Q_PROPERTY(QString autoPlayNext READ autoPlayNext NOTIFY settingsChanged)
    // Minutes of a live channel kept for pausing and rewinding; 0 keeps none.
    Q_PROPERTY(int liveTimeshiftMinutes READ liveTimeshiftMinutes NOTIFY settingsChanged)
    Q_PROPERTY(bool brightnessGesture READ brightnessGesture NOTIFY settingsChanged)
    Q_PROPERTY(bool volumeGesture READ volumeGesture NOTIFY settingsChanged)
    Q_PROPERTY(bool seekGesture READ seekGesture NOTIFY settingsChanged)
    Q_PROPERTY(bool speedUpOnLongPress READ speedUpOnLongPress NOTIFY settingsChanged)
    Q_PROPERTY(bool seekOnDoubleTap READ seekOnDoubleTap NOTIFY settingsChanged)
    Q_PROPERTY(QString appVersion READ appVersion NOTIFY settingsChanged)
    // The gesture switches exist only where the player is driven by touch.
    Q_PROPERTY(bool touchPlatform READ touchPlatform CONSTANT)

public:
    explicit PlaylistSettingsController(QObject *parent = nullptr);

    bool hasAccount() const { return m_hasAccount; }
    QString expDate() const { return m_expDate; }
    QString activeConnections() const { return m_activeConnections; }
    QString maxConnections() const { return m_maxConnections; }
    QString playlistId() const { return m_playlistId; }
    QString playlistName() const { return m_playlistName; }
    QString username() const { return m_username; }
    QString password() const { return m_password; }
    bool isXtream() const { return m_isXtream; }
    bool isLoading() const { return m_isLoading; }
    bool backgroundPlay() const { return m_backgroundPlay; }
    QString autoPlayNext() const { return m_autoPlayNext; }
    int liveTimeshiftMinutes() const { return m_liveTimeshiftMinutes; }
    bool brightnessGesture() const { return m_brightnessGesture; }
    bool volumeGesture() const { return m_volumeGesture; }
    bool seekGesture() const { return m_seekGesture; }
    bool speedUpOnLongPress() const { return m_speedUpOnLongPress; }
    bool seekOnDoubleTap() const { return m_seekOnDoubleTap; }
    QString appVersion() const { return m_appVersion; }
    static bool touchPlatform();

    // Reads the account information once; XtreamCodePlaylistSettingsScreen calls it when shown.
    Q_INVOKABLE void loadAccount();
    // Reads the switches and the version once, when the section is first shown. A failing read
    // keeps the initial values.
    Q_INVOKABLE void loadSettings();
    // Shows the new value when it was stored, the opposite when the store refused it.
    Q_INVOKABLE void saveBackgroundPlay(bool value);
    Q_INVOKABLE void saveAutoPlayNext(const QString &value);
    Q_INVOKABLE void saveLiveTimeshiftMinutes(int minutes);
    // One of the touch switches by its preference key ("seek_gesture", ...); a refused write keeps
    // the old value.
    Q_INVOKABLE void saveGesture(const QString &key, bool value);
    // Forgets the last playlist, so that the next start shows the playlist list. The current
    // playlist stays as it is.
    Q_INVOKABLE void forgetLastPlaylist();
    // The local path of a file chosen in the file dialog; empty for anything that is not a local file.
    Q_INVOKABLE QString localFilePath(const QUrl &url) const {
        return url.isLocalFile() ? url.toLocalFile() : QString();
    }

signals:
    void accountChanged();
    void settingsChanged();

private:
    QCoro::Task<> fetchAccount();

    bool m_started = false;
    bool m_hasAccount = false;
    QString m_expDate;
    QString m_activeConnections;
    QString m_maxConnections;
    QString m_playlistId;
    QString m_playlistName;
    QString m_username;
    QString m_password;
    bool m_isXtream = false;
    bool m_settingsStarted = false;
    bool m_isLoading = true;
    bool m_backgroundPlay = false;
    QString m_autoPlayNext = QStringLiteral("episodes");
    int m_liveTimeshiftMinutes = UserPreferences::kDefaultLiveTimeshiftMinutes;
    bool m_brightnessGesture = false;
    bool m_volumeGesture = false;
    bool m_seekGesture = false;
    bool m_speedUpOnLongPress = true;
    bool m_seekOnDoubleTap = true;
    QString m_appVersion;
};
