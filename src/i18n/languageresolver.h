#pragma once

#include <QString>
#include <QStringList>

// Chooses the interface language. Pure: the stored preference and the preferred-language list come in
// as values, so every rule can be checked without touching the process locale.
class LanguageResolver {
public:
    // The bare language code of a locale name in BCP 47 ("zh-Hant-TW") or POSIX ("pt_BR.UTF-8") form,
    // lower case; country, script, encoding and modifier are dropped.
    static QString languageCodeOf(const QString &localeName);

    // A non-empty stored code is the only request; otherwise the preferred languages are, in order.
    // The first request whose language is supported wins; with none, the first supported language.
    static QString resolve(const QString &storedLocale, const QStringList &preferredLanguages);

    // The same, against the languages the user's session prefers (on Linux: LANGUAGE, then
    // LC_ALL / LC_MESSAGES / LANG, as Qt reads them).
    static QString resolveForSystem(const QString &storedLocale);
};
