/*
 * Scans the media folder once, at construction, and sorts what it finds by suffix into transport
 * streams, videos and HLS playlists. Later lookups use only these lists, picking an entry by the
 * remainder of the stream id. Playlists are rewritten while loading, so that each local segment
 * address carries the playlist's index and the segment's name, the two values hlsSegment() needs
 * to find the file.
 */
#include "medialibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The second remainder keeps negative ids in range: with 3 files, id -1 gives index 2. The list
// must not be empty, which the callers check first.
template <typename List> auto roundRobin(const List &list, qint64 id) {
    const qint64 n = list.size();
    return list.at(static_cast<qsizetype>(((id % n) + n) % n));
}

// The canonical path has ".." and symbolic links resolved and is empty for a missing file. The
// added slash stops /media2 from passing as part of /media.
bool isInside(const QString &root, const QString &path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical.startsWith(root + QLatin1Char('/'));
}
} // namespace

MediaLibrary::MediaLibrary(const QString &folder) {
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return;
    // Sorting by name keeps the mapping from id to file the same from run to run.
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const QString suffix = QFileInfo(name).suffix().toLower();
        const QString path = dir.filePath(name);
        if (suffix == QLatin1String("ts"))
            m_transport << path;
        else if (QStringList{"mkv", "mp4", "webm", "mov", "m4v", "avi"}.contains(suffix))
            m_video << path;
        else if (suffix == QLatin1String("m3u8"))
            addHlsPlaylist(root, path);
    }
    // Playlists are also looked for one folder down, but no deeper.
    for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir subDir(dir.filePath(sub));
        for (const QString &name : subDir.entryList({"*.m3u8"}, QDir::Files, QDir::Name))
            addHlsPlaylist(root, subDir.filePath(name));
    }
}

void MediaLibrary::addHlsPlaylist(const QString &root, const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QDir home = QFileInfo(path).dir();
    // The index this playlist will have if it is appended below; a playlist that is dropped uses
    // up no number.
    const int index = static_cast<int>(m_hls.size());
    Hls hls;
    for (QByteArray line : file.readAll().split('\n')) {
        line = line.trimmed();
        // Tags, blank lines and absolute addresses stay as they are. In the first playlist,
        // seg1.ts becomes /hls/0/seg1.ts.
        if (!line.isEmpty() && !line.startsWith('#') && !line.contains("://")) {
            const QString segment = QString::fromUtf8(line);
            const QString segmentPath = home.filePath(segment);
            if (!isInside(root, segmentPath))
                continue; // a playlist that points outside the folder loses that entry
            hls.segmentFiles.insert(segment, segmentPath);
            line = "/hls/" + QByteArray::number(index) + '/' + line;
        }
        hls.rewritten += line + '\n';
    }
    // A playlist with no local segment left is not offered.
    if (!hls.segmentFiles.isEmpty())
        m_hls.append(hls);
}

QString MediaLibrary::liveTransportFile(qint64 streamId) const {
    return m_transport.isEmpty() ? QString() : roundRobin(m_transport, streamId);
}

QString MediaLibrary::videoFile(qint64 streamId) const {
    return m_video.isEmpty() ? QString() : roundRobin(m_video, streamId);
}

QByteArray MediaLibrary::hlsPlaylist(qint64 streamId) const {
    return m_hls.isEmpty() ? QByteArray() : roundRobin(m_hls, streamId).rewritten;
}

QString MediaLibrary::hlsSegment(int playlist, const QString &segment) const {
    // The number comes from a rewritten address, so it is checked before indexing. An unknown
    // segment name gives an empty path.
    if (playlist < 0 || playlist >= m_hls.size())
        return {};
    return m_hls.at(playlist).segmentFiles.value(segment);
}

QByteArray MediaLibrary::contentType(const QString &fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("ts"))
        return "video/mp2t";
    if (suffix == QLatin1String("m3u8"))
        return "application/vnd.apple.mpegurl";
    if (suffix == QLatin1String("mkv"))
        return "video/x-matroska";
    if (suffix == QLatin1String("mp4") || suffix == QLatin1String("m4v"))
        return "video/mp4";
    if (suffix == QLatin1String("webm"))
        return "video/webm";
    if (suffix == QLatin1String("mov"))
        return "video/quicktime";
    return "application/octet-stream";
}
