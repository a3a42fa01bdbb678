/*
 * Builds the one-line text for a video, audio or subtitle track. Each label method first lets
 * special() answer for the reserved ids, then hands its parts to joined() in display order, with
 * an empty string for an unknown number.
 */
#include "tracklabels.h"

#include <QStringList>
#include <cmath>

namespace {
std::optional<QString> special(const MediaTrack &track) {
    if (track.id == QLatin1String("auto"))
        return QStringLiteral("Auto");
    if (track.id == QLatin1String("no"))
        return QStringLiteral("Disabled");
    return std::nullopt;
}

// removeAll(QString()) matches null and empty strings alike, so no separator is left dangling:
// title "Main", no language and codec "srt" give "Main • srt".
QString joined(const MediaTrack &track, QStringList parts) {
    parts.removeAll(QString());
    return parts.isEmpty() ? QStringLiteral("Track ") + track.id : parts.join(QStringLiteral(" • "));
}

// Rounds to the nearest thousand: 128500 gives "129 kbps".
QString kbps(qint64 bitrate) {
    return bitrate > 0 ? QStringLiteral("%1 kbps").arg(std::lround(double(bitrate) / 1000.0)) : QString();
}
} // namespace

QString TrackLabels::videoLabel(const MediaTrack &t) {
    if (const auto text = special(t))
        return *text;
    return joined(t, {t.title,
                      t.width > 0 && t.height > 0 ? QStringLiteral("%1x%2").arg(t.width).arg(t.height) : QString(),
                      t.frameRate > 0 ? QStringLiteral("%1 fps").arg(t.frameRate, 0, 'f', 2) : QString(), t.codec,
                      kbps(t.bitrate)});
}

QString TrackLabels::audioLabel(const MediaTrack &t) {
    if (const auto text = special(t))
        return *text;
    return joined(t, {t.title, t.language, t.codec,
                      t.channelCount > 0 ? QStringLiteral("%1ch").arg(t.channelCount) : QString(),
                      t.sampleRate > 0 ? QStringLiteral("%1 Hz").arg(t.sampleRate) : QString(), kbps(t.bitrate)});
}

QString TrackLabels::subtitleLabel(const MediaTrack &t) {
    if (const auto text = special(t))
        return *text;
    return joined(t, {t.title, t.language, t.codec});
}
