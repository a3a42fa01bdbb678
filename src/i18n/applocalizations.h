#pragma once

#include "unsupportedlocaleerror.h"

#include <QString>
#include <memory>

class QTranslator;

// The message catalogue of one interface language.
//
// Messages are Qt id-based translations: the message key is the id (qsTrId("see_all") in QML, qtTrId in
// C++ once the language is applied), one translations/orvina_<code>.ts per language, compiled into the
// binary's resources. This class reads a catalogue without installing it, so any language can be asked.
//
// Parametrised messages hold Qt placeholders where each language's grammar needs them:
//   channel_count_format, episode_count_format, iptv_channels_count   %1 = count (integer)
//   episode_count                                                     %1 = count (text)
//   season_number_format                                              %1 = season number (integer)
//   season_number                                                     %1 = season number (text)
//   continue_watching_label                                           %1 = season, %2 = episode (text)
//   duration                                                          %1 = duration (text)
//   remaining_day                                                     %1 = days (text)
//   subscription_remaining_day                                        %1 = remaining time (text)
//   playlist_deleted, playlist_delete_confirmation_message           %1 = playlist name
//   preparing_categories_exception, preparing_*_exception_2           %1 = error text
// Values go in as plain text (numbers unformatted), in one pass, so a value that itself contains "%1"
// is never substituted again.
//
// Three keys name places the screens needed a text for: movies_navigation (films entry of the Xtream
// home navigation), back_to_playlists (button of the catalogue loading failure panel) and seasons_title
// (channel selector while it lists the seasons of a series).
class AppLocalizations {
public:
    ~AppLocalizations();
    AppLocalizations(const AppLocalizations &) = delete;
    AppLocalizations &operator=(const AppLocalizations &) = delete;

    // True exactly for the supported languages; country and script of the locale are ignored.
    static bool isSupported(const QString &locale);
    // Resource path of the compiled catalogue of a supported language code.
    static QString catalogueFile(const QString &languageCode);

    // Language code of this catalogue ("de").
    const QString &localeName() const { return m_localeName; }

    // The text of a plain message; the key itself when the catalogue lacks it (as qtTrId does).
    QString message(const char *key) const;

    QString channelCountFormat(int count) const;
    QString episodeCountFormat(int count) const;
    QString episodeCount(const QString &count) const;
    QString iptvChannelsCount(int count) const;
    QString seasonNumberFormat(int seasonNumber) const;
    QString seasonNumber(const QString &seasonNumber) const;
    QString continueWatchingLabel(const QString &season, const QString &episode) const;
    QString duration(const QString &duration) const;
    QString remainingDay(const QString &days) const;
    QString subscriptionRemainingDay(const QString &remaining) const;
    QString playlistDeleted(const QString &playlistName) const;
    QString playlistDeleteConfirmationMessage(const QString &playlistName) const;
    QString preparingCategoriesException(const QString &error) const;
    QString preparingUserInfoException2(const QString &error) const;
    QString preparingLiveStreamsException2(const QString &error) const;
    QString preparingMoviesException2(const QString &error) const;
    QString preparingSeriesException2(const QString &error) const;

private:
    explicit AppLocalizations(const QString &languageCode);
    friend const AppLocalizations &lookupAppLocalizations(const QString &locale);

    QString m_localeName;
    std::unique_ptr<QTranslator> m_translator;
};

// The catalogue of a locale's language ("pt_BR" gives Portuguese). Catalogues are loaded once and live
// for the whole process. Throws UnsupportedLocaleError, naming the locale, for any other language.
const AppLocalizations &lookupAppLocalizations(const QString &locale);
