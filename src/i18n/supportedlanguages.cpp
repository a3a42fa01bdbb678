/*
 * Holds the table of interface languages, built at the first call and shared by reference
 * afterwards.
 */
#include "supportedlanguages.h"

const QList<SupportedLanguage> &supportedLanguages() {
    // The list must keep at least one entry, and a new language goes after the first: resolve()
    // takes constFirst() as its fallback.
    static const QList<SupportedLanguage> languages{
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("pt"), QStringLiteral("Português")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("zh"), QStringLiteral("中文")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
    };
    return languages;
}
