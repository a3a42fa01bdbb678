#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Draws the posters, logos and stills the generated catalogue points at: a gradient in colours
// taken from the address, with the title on it. Encoded once per address and kept.
class PosterPainter {
public:
    // kind: live (square PNG logo), movie, series, season (2:3 JPEG poster), movie-backdrop,
    // series-backdrop, episode (16:9 JPEG still). Returns a null array for any other kind.
    QByteArray image(const QString &kind, qint64 id, const QString &title, const QString &format);

    static bool isKnownKind(const QString &kind);

private:
    QHash<QString, QByteArray> m_cache;
};
