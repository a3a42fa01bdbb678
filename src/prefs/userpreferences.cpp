/*
 * Reads and writes the user's settings through QSettings objects that live for one call, so no
 * value is cached in this file. Getters go through read(), which tells a missing key from a stored
 * value, and fill in the default when the key is missing. Setters go through write(), which forces
 * the value to storage and throws PreferencesError when that fails, so callers that can go on
 * without saving must catch it. Values that select from a fixed range are checked again when read,
 * because the file can be edited by hand.
 */
#include "userpreferences.h"

#include <QSettings>
#include <algorithm>

namespace {

// These texts are the names in the stored settings. Changing one makes the value saved under the
// old name unreachable, and the getter returns its default.
const char *const kLastPlaylist = "last_playlist";
const char *const kThemeMode = "theme_mode";
const char *const kLocale = "locale";
const char *const kHiddenCategories = "hidden_categories";
const char *const kSeekOnDoubleTap = "seek_on_double_tap";
const char *const kSpeedUpOnLongPress = "speed_up_on_long_press";
const char *const kSeekGesture = "seek_gesture";
const char *const kVolumeGesture = "volume_gesture";
const char *const kBrightnessGesture = "brightness_gesture";
const char *const kBackgroundPlay = "background_play";
const char *const kAutoPlayNext = "autoplay_next";
const char *const kLiveTimeshiftMinutes = "live_timeshift_minutes";
const char *const kVolume = "volume";
// Used by getVideoTrack() and setVideoTrack(), although the key speaks of quality.
const char *const kVideoQuality = "video_quality";
const char *const kAudioTrack = "audio_track";
const char *const kSubtitleTrack = "subtitle_track";
const char *const kSubtitleFontSize = "subtitle_font_size";
const char *const kSubtitleHeight = "subtitle_height";
const char *const kSubtitleLetterSpacing = "subtitle_letter_spacing";
const char *const kSubtitleWordSpacing = "subtitle_word_spacing";
const char *const kSubtitlePadding = "subtitle_padding";
const char *const kSubtitleTextColor = "subtitle_text_color";
const char *const kSubtitleBackgroundColor = "subtitle_background_color";
const char *const kSubtitleFontWeight = "subtitle_font_weight";
const char *const kSubtitleTextAlign = "subtitle_text_align";

// A missing key gives an invalid QVariant; the helpers below rely on that to tell "not set" from a
// stored false, 0 or empty text.
QVariant read(const char *key) {
    QSettings settings;
    return settings.value(QLatin1String(key));
}

void write(const char *key, const QVariant &value) {
    QSettings settings;
    settings.setValue(QLatin1String(key), value);
    // setValue() alone may leave the change in memory. Syncing here writes it out, so that
    // status() can report a failed write to this caller.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw PreferencesError(std::string("Could not save preference ") + key);
}

bool readBool(const char *key, bool fallback) {
    const QVariant v = read(key);
    // INI files return booleans as text; toBool() takes "false", "0" and empty text as false and
    // other text as true.
    return v.isValid() ? v.toBool() : fallback;
}

double readDouble(const char *key, double fallback) {
    const QVariant v = read(key);
    return v.isValid() ? v.toDouble() : fallback;
}

QString readString(const char *key, const QString &fallback) {
    const QVariant v = read(key);
    return v.isValid() ? v.toString() : fallback;
}

// For settings where "never set" has a meaning of its own, so no default is made up; a stored
// empty text still comes back as a value.
std::optional<QString> readOptionalString(const char *key) {
    const QVariant v = read(key);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

} // namespace

std::optional<QString> UserPreferences::getLastPlaylist() { return readOptionalString(kLastPlaylist); }
void UserPreferences::setLastPlaylist(const QString &id) { write(kLastPlaylist, id); }

void UserPreferences::removeLastPlaylist() {
    QSettings settings;
    // Removing the key, rather than writing an empty id, makes getLastPlaylist() return nullopt
    // afterwards.
    settings.remove(QLatin1String(kLastPlaylist));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw PreferencesError("Could not remove preference last_playlist");
}

ThemeMode UserPreferences::getThemeMode() {
    const QString mode = readString(kThemeMode, QStringLiteral("system"));
    if (mode == QLatin1String("light"))
        return ThemeMode::light;
    if (mode == QLatin1String("dark"))
        return ThemeMode::dark;
    // Covers "system", a missing key and any text that is not a known mode.
    return ThemeMode::system;
}

std::optional<QString> UserPreferences::getLocale() { return readOptionalString(kLocale); }

void UserPreferences::setLocale(const QString &languageCode) {
    // An empty code means no language of the user's own: the key is removed, so getLocale()
    // returns nullopt instead of an empty text.
    if (!languageCode.isEmpty()) {
        write(kLocale, languageCode);
        return;
    }
    QSettings settings;
    settings.remove(QLatin1String(kLocale));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw PreferencesError("Could not remove preference locale");
}

QStringList UserPreferences::getLegacyHiddenCategories() {
    const QVariant v = read(kHiddenCategories);
    if (!v.isValid())
        return {};
    // INI files give a one-element list back as a plain string.
    if (v.typeId() == QMetaType::QString)
        return {v.toString()};
    return v.toStringList();
}

// Once this has succeeded, getLegacyHiddenCategories() returns an empty list, so the old value
// must be taken over before the call.
void UserPreferences::removeLegacyHiddenCategories() {
    QSettings settings;
    settings.remove(QLatin1String(kHiddenCategories));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw PreferencesError("Could not remove preference hidden_categories");
}

// Double tap, long press and background play are on until the user changes them; the seek, volume
// and brightness gestures start switched off.
bool UserPreferences::getSeekOnDoubleTap() { return readBool(kSeekOnDoubleTap, true); }
void UserPreferences::setSeekOnDoubleTap(bool value) { write(kSeekOnDoubleTap, value); }
bool UserPreferences::getSpeedUpOnLongPress() { return readBool(kSpeedUpOnLongPress, true); }
void UserPreferences::setSpeedUpOnLongPress(bool value) { write(kSpeedUpOnLongPress, value); }
bool UserPreferences::getSeekGesture() { return readBool(kSeekGesture, false); }
void UserPreferences::setSeekGesture(bool value) { write(kSeekGesture, value); }
bool UserPreferences::getVolumeGesture() { return readBool(kVolumeGesture, false); }
void UserPreferences::setVolumeGesture(bool value) { write(kVolumeGesture, value); }
bool UserPreferences::getBrightnessGesture() { return readBool(kBrightnessGesture, false); }
void UserPreferences::setBrightnessGesture(bool value) { write(kBrightnessGesture, value); }
bool UserPreferences::getBackgroundPlay() { return readBool(kBackgroundPlay, true); }
void UserPreferences::setBackgroundPlay(bool value) { write(kBackgroundPlay, value); }
// A text rather than a switch; it is stored and returned without checking, so callers must cope
// with an unknown value.
QString UserPreferences::getAutoPlayNext() { return readString(kAutoPlayNext, QStringLiteral("episodes")); }
void UserPreferences::setAutoPlayNext(const QString &value) { write(kAutoPlayNext, value); }

int UserPreferences::getLiveTimeshiftMinutes() {
    // A hand-edited or unreadable value falls back to the default rather than to no window at all.
    bool ok = false;
    // ok is false both for a missing key and for text that is no number, so one test covers both
    // cases.
    const int minutes = read(kLiveTimeshiftMinutes).toInt(&ok);
    // A number outside the range is pulled to the nearest limit instead of being replaced by the
    // default: -5 becomes 0.
    return ok ? std::clamp(minutes, 0, kMaxLiveTimeshiftMinutes) : kDefaultLiveTimeshiftMinutes;
}
void UserPreferences::setLiveTimeshiftMinutes(int minutes) {
    // Limited here as well, so the stored number equals what the getter will return.
    write(kLiveTimeshiftMinutes, std::clamp(minutes, 0, kMaxLiveTimeshiftMinutes));
}

double UserPreferences::getVolume() { return readDouble(kVolume, 100.0); }
void UserPreferences::setVolume(double value) { write(kVolume, value); }
QString UserPreferences::getVideoTrack() { return readString(kVideoQuality, QStringLiteral("auto")); }
void UserPreferences::setVideoTrack(const QString &id) { write(kVideoQuality, id); }
QString UserPreferences::getAudioTrack() { return readString(kAudioTrack, QStringLiteral("auto")); }
void UserPreferences::setAudioTrack(const QString &language) { write(kAudioTrack, language); }
QString UserPreferences::getSubtitleTrack() { return readString(kSubtitleTrack, QStringLiteral("auto")); }
void UserPreferences::setSubtitleTrack(const QString &language) { write(kSubtitleTrack, language); }

// The defaults of these subtitle getters apply to missing keys only; stored numbers are returned
// without limits.
double UserPreferences::getSubtitleFontSize() { return readDouble(kSubtitleFontSize, 32.0); }
double UserPreferences::getSubtitleHeight() { return readDouble(kSubtitleHeight, 1.4); }
double UserPreferences::getSubtitleLetterSpacing() { return readDouble(kSubtitleLetterSpacing, 0.0); }
double UserPreferences::getSubtitleWordSpacing() { return readDouble(kSubtitleWordSpacing, 0.0); }
double UserPreferences::getSubtitlePadding() { return readDouble(kSubtitlePadding, 24.0); }

// Takes alpha from the top byte, then red, green and blue, while fromRgbF() wants alpha last. For
// 0xAA000000 alpha is 170 / 255, about 0.67, and the other parts are 0: black, two thirds opaque.
QColor UserPreferences::colorFromArgb(quint32 argb) {
    QColor color = QColor::fromRgbF(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f,
                                    (argb & 0xFF) / 255.0f, ((argb >> 24) & 0xFF) / 255.0f);
    return color;
}

QColor UserPreferences::getSubtitleTextColor() {
    const QVariant v = read(kSubtitleTextColor);
    // Read as 64 bits because an opaque colour such as 0xFFFFFFFF (4294967295) does not fit a
    // signed int. Narrowing keeps the low 32 bits, so a stored -1 gives the same white.
    return colorFromArgb(v.isValid() ? quint32(v.toLongLong()) : 0xFFFFFFFFu);
}

QColor UserPreferences::getSubtitleBackgroundColor() {
    const QVariant v = read(kSubtitleBackgroundColor);
    return colorFromArgb(v.isValid() ? quint32(v.toLongLong()) : 0xAA000000u);
}

int UserPreferences::getSubtitleFontWeight() {
    static const int weights[] = {100, 200, 300, 400, 500, 600, 700, 800, 900};
    const QVariant v = read(kSubtitleFontWeight);
    // The setting holds a position in the list, not the weight: 6 means 700, and a missing key
    // gives position 3, weight 400. A stored 400 is no valid position and also ends at 3.
    const int index = v.isValid() ? v.toInt() : 3;
    // A hand-edited index outside the list must not read past the array.
    return weights[index >= 0 && index < 9 ? index : 3];
}

SubtitleTextAlign UserPreferences::getSubtitleTextAlign() {
    const QVariant v = read(kSubtitleTextAlign);
    const int index = v.isValid() ? v.toInt() : 2;
    // The cast checks nothing itself, so the range is tested first: a stored 6 or -1 becomes 2,
    // the same as a missing key.
    return static_cast<SubtitleTextAlign>(index >= 0 && index <= 5 ? index : 2);
}
