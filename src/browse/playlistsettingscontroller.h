#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

// Account and playlist information for the settings page of a home screen. The account comes from
// the store first (the current Xtream repository), so the page opens without a network round trip.
class PlaylistSettingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY accountChanged)
    Q_PROPERTY(QString expDate READ expDate NOTIFY accountChanged)
    Q_PROPERTY(QString activeConnections READ activeConnections NOTIFY accountChanged)
    Q_PROPERTY(QString maxConnections READ maxConnections NOTIFY accountChanged)
    Q_PROPERTY(QString playlistName READ playlistName CONSTANT)
    Q_PROPERTY(QString username READ username CONSTANT)
    Q_PROPERTY(QString password READ password CONSTANT)
    Q_PROPERTY(bool isXtream READ isXtream CONSTANT)

public:
    explicit PlaylistSettingsController(QObject *parent = nullptr);

    bool hasAccount() const { return m_hasAccount; }
    QString expDate() const { return m_expDate; }
    QString activeConnections() const { return m_activeConnections; }
    QString maxConnections() const { return m_maxConnections; }
    QString playlistName() const { return m_playlistName; }
    QString username() const { return m_username; }
    QString password() const { return m_password; }
    bool isXtream() const { return m_isXtream; }

    // Reads the account information once; XtreamCodePlaylistSettingsScreen calls it when shown.
    Q_INVOKABLE void loadAccount();

signals:
    void accountChanged();

private:
    QCoro::Task<> fetchAccount();

    bool m_started = false;
    bool m_hasAccount = false;
    QString m_expDate;
    QString m_activeConnections;
    QString m_maxConnections;
    QString m_playlistName;
    QString m_username;
    QString m_password;
    bool m_isXtream = false;
};
