#pragma once

#include "core/playlist.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcorotask.h>
#include <variant>

// The list of the user's playlists and everything done to a playlist as a whole. Screens create their
// own instance; the process-wide one is AppPlaylists. Store errors never escape: they become
// errorMessage.
class PlaylistController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList playlists READ playlistItems NOTIFY playlistsChanged)
    Q_PROPERTY(int count READ count NOTIFY playlistsChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString errorMessage READ errorText NOTIFY errorMessageChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorMessageChanged)
    Q_PROPERTY(QString serverUrl READ serverUrl CONSTANT)
    // True once it is known that no system keyring keeps passwords here: they go to the app's own
    // database instead, and the creation form says so.
    Q_PROPERTY(bool passwordKeptInDatabase READ passwordKeptInDatabase NOTIFY passwordStorageChanged)

public:
    explicit PlaylistController(QObject *parent = nullptr);
    ~PlaylistController() override;

    // A copy taken now; changing it never changes the controller's list.
    QList<Playlist> playlists() const { return m_playlists; }
    int count() const { return int(m_playlists.size()); }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    bool hasError() const { return m_errorMessage.has_value(); }
    QString serverUrl() const;
    bool passwordKeptInDatabase() const { return m_passwordKeptInDatabase; }
    // Asks the secret store whether it can keep passwords (the answer comes through the property).
    Q_INVOKABLE void checkPasswordStorage();

    QCoro::Task<> loadPlaylists();
    // The new playlist, or none when the input is refused or saving fails (the reason is in errorMessage).
    QCoro::Task<std::optional<Playlist>> createPlaylist(QString name, QString username, QString password);
    QCoro::Task<bool> deletePlaylist(QString id);
    // The record of a new M3U playlist, not stored yet: its source (an http(s) address or a local
    // file path) is the url. The name is refused as createPlaylist refuses it (the reason comes back).
    std::variant<Playlist, QString> newM3uPlaylist(const QString &name, const QString &source) const;
    // Stores a playlist made by newM3uPlaylist once its catalogue is loaded, and lists it. False when
    // the store refused it; the reason is in errorMessage.
    QCoro::Task<bool> addPlaylist(Playlist playlist);
    // Remembers the playlist for the next start and makes it current, then emits playlistOpened so
    // that the screen that asked can replace itself with the playlist's home screen.
    QCoro::Task<> openPlaylist(Playlist playlist);
    Q_INVOKABLE void setError(const QString &message);
    // For the creation screen, which clears the previous error before its credential check.
    Q_INVOKABLE void clearError() { _clearError(); }

    // Entry points for QML; results arrive through the properties and the signals below.
    Q_INVOKABLE void load();
    Q_INVOKABLE void create(const QString &name, const QString &username, const QString &password);
    Q_INVOKABLE void remove(const QString &id);
    Q_INVOKABLE void open(const QString &id);

    static QVariantMap toVariantMap(const Playlist &playlist);

signals:
    void playlistsChanged();
    void isLoadingChanged();
    void errorMessageChanged();
    void playlistCreated(const QVariantMap &playlist);
    void createRefused(const QString &message);
    void passwordStorageChanged();
    void playlistDeleted(const QString &id, bool deleted);
    void playlistOpened(const QString &id, bool isM3u);

private:
    std::optional<QString> _validateName(const QString &name) const;
    std::optional<QString> _validateInput(const QString &name, const QString &url, const QString &username,
                                          const QString &password) const;
    QString _generateUniqueId() const;
    void _sortPlaylists();
    void _setLoading(bool value);
    void _clearError();

    QVariantList playlistItems() const;
    QString errorText() const { return m_errorMessage.value_or(QString()); }

    QList<Playlist> m_playlists;
    bool m_isLoading = false;
    std::optional<QString> m_errorMessage;
    bool m_passwordKeptInDatabase = false;
};
