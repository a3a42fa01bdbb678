#pragma once

#include <QString>

class AppLocalizations;

// Puts one interface language into effect for the whole process: our catalogue and Qt's own
// translations (standard buttons, dialogs) as installed translators, the default QLocale for dates and
// numbers, the layout direction (right to left for Arabic), and an interface font that prefers the
// language's own script font for the letters the platform font lacks.
class AppTranslations {
public:
    // Replaces whatever language was applied before. Throws UnsupportedLocaleError for a language
    // outside the supported ones.
    static void apply(const QString &languageCode);
    // The language applied last, or an empty text before the first apply().
    static QString currentLanguage();
    // The catalogue of that language, for composed messages in C++; the fallback language's before the
    // first apply().
    static const AppLocalizations &catalogue();
    // Languages written right to left.
    static bool isRightToLeft(const QString &languageCode);
};
