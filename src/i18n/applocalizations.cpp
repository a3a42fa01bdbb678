/*
 * Loads one message catalogue per language and builds the texts shown to the user from it.
 * lookupAppLocalizations checks the locale, reduces it to a language code and returns the shared
 * object for that code, loading it on first use. The formatting methods fetch their pattern
 * through message() and put their values into its numbered places.
 */
#include "applocalizations.h"

#include "languageresolver.h"
#include "supportedlanguages.h"

#include <QMutex>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <stdexcept>

// The translator is queried directly by message() and is not installed on the application here.
// Since a failed load throws, every constructed object has its catalogue.
AppLocalizations::AppLocalizations(const QString &languageCode)
    : m_localeName(languageCode), m_translator(std::make_unique<QTranslator>()) {
    // The catalogues are compiled into the binary; a missing one is a build fault, not a user error.
    if (!m_translator->load(catalogueFile(languageCode)))
        throw std::runtime_error("Message catalogue missing from the resources: " +
                                 catalogueFile(languageCode).toStdString());
}

// Defined where QTranslator is a complete type, which unique_ptr needs in order to delete it.
AppLocalizations::~AppLocalizations() = default;

// Compares only the language code taken from the locale, the same reduction lookupAppLocalizations
// uses to choose the catalogue.
bool AppLocalizations::isSupported(const QString &locale) {
    const QString code = LanguageResolver::languageCodeOf(locale);
    const auto &languages = supportedLanguages();
    return std::any_of(languages.cbegin(), languages.cend(),
                       [&code](const SupportedLanguage &language) { return language.code == code; });
}

QString AppLocalizations::catalogueFile(const QString &languageCode) {
    return QStringLiteral(":/i18n/orvina_%1.qm").arg(languageCode);
}

// The key serves as the source text, with no context. A key the catalogue lacks comes back as the
// key itself, so a gap shows up on screen as, say, "episode_count"; the value given to arg() is
// then not shown, as the key has no place for it.
QString AppLocalizations::message(const char *key) const {
    const QString text = m_translator->translate(nullptr, key);
    return text.isNull() ? QString::fromUtf8(key) : text;
}

// QString::number writes plain digits without group separators, so 1200 becomes "1200". The same
// pattern serves every count; no plural form is chosen.
QString AppLocalizations::channelCountFormat(int count) const {
    return message("channel_count_format").arg(QString::number(count));
}

QString AppLocalizations::episodeCountFormat(int count) const {
    return message("episode_count_format").arg(QString::number(count));
}

// Takes the count as finished text, unlike episodeCountFormat, so the caller decides how the
// number is written.
QString AppLocalizations::episodeCount(const QString &count) const {
    return message("episode_count").arg(count);
}

QString AppLocalizations::iptvChannelsCount(int count) const {
    return message("iptv_channels_count").arg(QString::number(count));
}

QString AppLocalizations::seasonNumberFormat(int seasonNumber) const {
    return message("season_number_format").arg(QString::number(seasonNumber));
}

QString AppLocalizations::seasonNumber(const QString &seasonNumber) const {
    return message("season_number").arg(seasonNumber);
}

// With chained arg() calls, a season text containing "%2" would itself be filled with the episode.
QString AppLocalizations::continueWatchingLabel(const QString &season, const QString &episode) const {
    // The two-argument form fills both places in one pass.
    return message("continue_watching_label").arg(season, episode);
}

QString AppLocalizations::duration(const QString &duration) const {
    return message("duration").arg(duration);
}

QString AppLocalizations::remainingDay(const QString &days) const {
    return message("remaining_day").arg(days);
}

QString AppLocalizations::subscriptionRemainingDay(const QString &remaining) const {
    return message("subscription_remaining_day").arg(remaining);
}

QString AppLocalizations::playlistDeleted(const QString &playlistName) const {
    return message("playlist_deleted").arg(playlistName);
}

QString AppLocalizations::playlistDeleteConfirmationMessage(const QString &playlistName) const {
    return message("playlist_delete_confirmation_message").arg(playlistName);
}

// The error text is inserted as it comes, untranslated; a "%1" inside it is not expanded, since
// arg() runs only once.
QString AppLocalizations::preparingCategoriesException(const QString &error) const {
    return message("preparing_categories_exception").arg(error);
}

QString AppLocalizations::preparingUserInfoException2(const QString &error) const {
    return message("preparing_user_info_exception_2").arg(error);
}

QString AppLocalizations::preparingLiveStreamsException2(const QString &error) const {
    return message("preparing_live_streams_exception_2").arg(error);
}

QString AppLocalizations::preparingMoviesException2(const QString &error) const {
    return message("preparing_movies_exception_2").arg(error);
}

QString AppLocalizations::preparingSeriesException2(const QString &error) const {
    return message("preparing_series_exception_2").arg(error);
}

// The returned reference stays valid until the statics are destroyed at program exit: entries are
// never removed, and each object sits behind its own pointer, so later insertions do not move it.
const AppLocalizations &lookupAppLocalizations(const QString &locale) {
    // Checked before the map is touched, so an unsupported locale leaves no entry behind.
    if (!AppLocalizations::isSupported(locale))
        throw UnsupportedLocaleError(locale);
    static QMutex mutex;
    static std::map<QString, std::unique_ptr<AppLocalizations>> catalogues;
    const QString code = LanguageResolver::languageCodeOf(locale);
    // Held through the load as well, so two threads asking for a new language cannot both create
    // its catalogue.
    const QMutexLocker lock(&mutex);
    // A new code gets a null pointer first. If the constructor throws, the null stays and the next
    // call tries the load again.
    auto &catalogue = catalogues[code];
    if (!catalogue)
        catalogue.reset(new AppLocalizations(code));
    return *catalogue;
}
