#pragma once

#include <QColor>
#include <QMarginsF>
#include <Qt>

// How subtitles look: the initial value is what shows until the first player reads the preferences.
struct SubtitleConfiguration {
    bool visible = true;
    QColor textColor = Qt::white;
    QColor backgroundColor = QColor::fromRgba(0xAA000000);
    double fontSize = 32;
    int fontWeight = 400;
    double letterSpacing = 0;
    double wordSpacing = 0;
    double lineHeight = 1.4;
    Qt::Alignment alignment = Qt::AlignHCenter;
    QMarginsF padding{16, 0, 16, 24};

    bool operator==(const SubtitleConfiguration &) const = default;
};

// The configuration the subtitle preferences describe; the padding applies to all four sides.
SubtitleConfiguration getSubtitleConfiguration();
