#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

enum class ThemeMode { system = 0, light = 1, dark = 2 };

// The order of these lists is the stored index of subtitle_text_align.
enum class SubtitleTextAlign { left = 0, right, center, justify, start, end };

struct PreferencesError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Typed access to the small set of remembered user settings. Defaults are applied by the getters
// and never written; setters persist at once and throw PreferencesError when the store refuses.
class UserPreferences {
public:
    static std::optional<QString> getLastPlaylist();
    static void setLastPlaylist(const QString &id);
    static void removeLastPlaylist();

    static ThemeMode getThemeMode();
    static std::optional<QString> getLocale();
    // An empty code removes the value: the system's language applies again.
    static void setLocale(const QString &languageCode);

    // Hidden categories are kept per playlist in the catalogue store. Older versions kept one list for
    // every playlist here; it is read once to be moved there, then removed.
    static QStringList getLegacyHiddenCategories();
    static void removeLegacyHiddenCategories();

    static bool getSeekOnDoubleTap();
    static void setSeekOnDoubleTap(bool value);
    static bool getSpeedUpOnLongPress();
    static void setSpeedUpOnLongPress(bool value);
    static bool getSeekGesture();
    static void setSeekGesture(bool value);
    static bool getVolumeGesture();
    static void setVolumeGesture(bool value);
    static bool getBrightnessGesture();
    static void setBrightnessGesture(bool value);
    static bool getBackgroundPlay();
    static void setBackgroundPlay(bool value);
    // What starts by itself when an item ends: "episodes" (default), "all" (films too) or "off".
    static QString getAutoPlayNext();
    static void setAutoPlayNext(const QString &value);
    // Minutes of a live channel kept for pausing and rewinding (0 keeps none); 30 unless chosen.
    static constexpr int kDefaultLiveTimeshiftMinutes = 30;
    static constexpr int kMaxLiveTimeshiftMinutes = 240;
    static int getLiveTimeshiftMinutes();
    static void setLiveTimeshiftMinutes(int minutes);

    static double getVolume();
    static void setVolume(double value);
    static QString getVideoTrack();
    static void setVideoTrack(const QString &id);
    static QString getAudioTrack();
    static void setAudioTrack(const QString &language);
    static QString getSubtitleTrack();
    static void setSubtitleTrack(const QString &language);

    static double getSubtitleFontSize();
    static double getSubtitleHeight();
    static double getSubtitleLetterSpacing();
    static double getSubtitleWordSpacing();
    static double getSubtitlePadding();
    static QColor getSubtitleTextColor();
    static QColor getSubtitleBackgroundColor();
    static int getSubtitleFontWeight(); // a CSS-like weight: 100 .. 900
    static SubtitleTextAlign getSubtitleTextAlign();

    // Converts a stored 0xAARRGGBB integer into an sRGB colour.
    static QColor colorFromArgb(quint32 argb);
};
