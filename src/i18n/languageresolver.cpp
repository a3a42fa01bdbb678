/*
 * Picks the interface language by reducing locale names to bare codes and taking the first one
 * AppLocalizations supports.
 */
#include "languageresolver.h"

#include "applocalizations.h"
#include "supportedlanguages.h"

#include <QLocale>
#include <QRegularExpression>

QString LanguageResolver::languageCodeOf(const QString &localeName) {
    static const QRegularExpression separators(QStringLiteral("[-_.@]"));
    return localeName.section(separators, 0, 0).trimmed().toLower();
}

QString LanguageResolver::resolve(const QString &storedLocale, const QStringList &preferredLanguages) {
    // An unsupported stored locale never falls through to the preferred languages: stored "ja"
    // gives "tr" even when the list holds "de".
    const QStringList requested =
        storedLocale.trimmed().isEmpty() ? preferredLanguages : QStringList{storedLocale};
    for (const QString &locale : requested) {
        if (AppLocalizations::isSupported(locale))
            return languageCodeOf(locale);
    }
    return supportedLanguages().constFirst().code;
}

QString LanguageResolver::resolveForSystem(const QString &storedLocale) {
    return resolve(storedLocale, QLocale::system().uiLanguages());
}
