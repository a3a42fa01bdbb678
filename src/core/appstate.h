#pragma once

#include "playlist.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQmlEngine;
class QJSEngine;

// Process-wide values that many parts read and one part writes at a time: the playlist the user
// works in and the output formats of its Xtream account. Never cleared, only replaced.
class AppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hasCurrentPlaylist READ hasCurrentPlaylist NOTIFY currentPlaylistChanged)
    Q_PROPERTY(QString currentPlaylistId READ currentPlaylistId NOTIFY currentPlaylistChanged)
    Q_PROPERTY(QString currentPlaylistName READ currentPlaylistName NOTIFY currentPlaylistChanged)
    Q_PROPERTY(bool isM3u READ isM3uOrFalse NOTIFY currentPlaylistChanged)

public:
    static AppState &instance();
    static AppState *create(QQmlEngine *, QJSEngine *);

    const std::optional<Playlist> &currentPlaylist() const { return m_currentPlaylist; }
    void setCurrentPlaylist(const Playlist &playlist);
    bool hasCurrentPlaylist() const { return m_currentPlaylist.has_value(); }
    QString currentPlaylistId() const { return m_currentPlaylist ? m_currentPlaylist->id : QString(); }
    QString currentPlaylistName() const { return m_currentPlaylist ? m_currentPlaylist->name : QString(); }

    // Readers assume a current playlist; asking without one is a programming error.
    bool isM3u() const;

    const QStringList &currentAllowedOutputFormats() const { return m_allowedOutputFormats; }
    void setCurrentAllowedOutputFormats(const QStringList &formats) { m_allowedOutputFormats = formats; }

signals:
    void currentPlaylistChanged();

private:
    explicit AppState(QObject *parent = nullptr) : QObject(parent) {}
    bool isM3uOrFalse() const { return m_currentPlaylist && m_currentPlaylist->isM3u(); }

    std::optional<Playlist> m_currentPlaylist;
    QStringList m_allowedOutputFormats;
};

// Shorthands that read the process-wide state.
inline bool isM3u() { return AppState::instance().isM3u(); }
