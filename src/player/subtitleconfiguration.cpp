/*
 * Asks UserPreferences for each value on every call and keeps nothing in between, so a changed
 * preference takes effect only through a new call.
 */
#include "subtitleconfiguration.h"

#include "prefs/userpreferences.h"

SubtitleConfiguration getSubtitleConfiguration() {
    SubtitleConfiguration c;
    c.visible = true;
    c.lineHeight = UserPreferences::getSubtitleHeight();
    c.fontSize = UserPreferences::getSubtitleFontSize();
    c.letterSpacing = UserPreferences::getSubtitleLetterSpacing();
    c.wordSpacing = UserPreferences::getSubtitleWordSpacing();
    c.textColor = UserPreferences::getSubtitleTextColor();
    c.fontWeight = UserPreferences::getSubtitleFontWeight();
    c.backgroundColor = UserPreferences::getSubtitleBackgroundColor();
    // Start counts as left and end as right whatever the text's direction, and justify is centred.
    // A value outside these cases would keep the struct's default, also centred.
    switch (UserPreferences::getSubtitleTextAlign()) {
    case SubtitleTextAlign::left:
    case SubtitleTextAlign::start:
        c.alignment = Qt::AlignLeft;
        break;
    case SubtitleTextAlign::right:
    case SubtitleTextAlign::end:
        c.alignment = Qt::AlignRight;
        break;
    case SubtitleTextAlign::center:
    case SubtitleTextAlign::justify:
        c.alignment = Qt::AlignHCenter;
        break;
    }
    const double padding = UserPreferences::getSubtitlePadding();
    c.padding = QMarginsF(padding, padding, padding, padding);
    return c;
}
