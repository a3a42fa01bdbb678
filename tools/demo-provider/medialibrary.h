#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The media files a provider streams, found once in the media folder. Stream identifiers map onto
// the files round-robin; a request never names a file path itself, so nothing outside the folder
// can be reached.
class MediaLibrary {
public:
    explicit MediaLibrary(const QString &folder = {});

    QString liveTransportFile(qint64 streamId) const; // MPEG-TS files at the top of the folder
    QString videoFile(qint64 streamId) const;         // films and episodes
    // An HLS playlist with its segment addresses rewritten to /hls/<playlist>/<segment>.
    QByteArray hlsPlaylist(qint64 streamId) const;
    QString hlsSegment(int playlist, const QString &segment) const;

    static QByteArray contentType(const QString &fileName);

private:
    struct Hls {
        QByteArray rewritten;
        QHash<QString, QString> segmentFiles;
    };
    void addHlsPlaylist(const QString &root, const QString &path);

    QStringList m_transport;
    QStringList m_video;
    QList<Hls> m_hls;
};
