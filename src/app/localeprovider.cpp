/*
 * Keeps one language choice for the whole process, shared by C++ and QML. load() fills it from the
 * preferences, and setLocale() stores a new choice before holding it; both signal only when the
 * held value changes. The held code may be empty, so languageCode() resolves it on every call and
 * rightToLeft() builds on that result.
 */
#include "localeprovider.h"

#include "i18n/apptranslations.h"
#include "core/diagnostics.h"
#include "i18n/applocalizations.h"
#include "i18n/languageresolver.h"
#include "i18n/supportedlanguages.h"
#include "prefs/userpreferences.h"

#include <QJSEngine>

LocaleProvider &LocaleProvider::instance() {
    // Created on first use and never deleted, so it stays valid during shutdown.
    static LocaleProvider *provider = new LocaleProvider;
    return *provider;
}

LocaleProvider *LocaleProvider::create(QQmlEngine *, QJSEngine *) {
    // Without this the QML engine could delete the object that C++ code still uses.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void LocaleProvider::load() {
    const auto stored = UserPreferences::getLocale();
    if (stored && !stored->isEmpty() && *stored != m_locale) {
        m_locale = *stored;
        emit localeChanged();
    }
}

QVariantList LocaleProvider::languages() const {
    QVariantList choices;
    for (const SupportedLanguage &language : supportedLanguages())
        choices << QVariantMap{{QStringLiteral("code"), language.code}, {QStringLiteral("name"), language.name}};
    return choices;
}

void LocaleProvider::setLocale(const QString &languageCode) {
    // Only the ten languages or the system's; anything else would be resolved away at the next start.
    const QString code = AppLocalizations::isSupported(languageCode)
                             ? LanguageResolver::languageCodeOf(languageCode)
                             : QString();
    try {
        UserPreferences::setLocale(code);
    } catch (const PreferencesError &e) {
        printDiagnostic(QStringLiteral("LocaleProvider: ") + QString::fromUtf8(e.what()));
    }
    // Comes after the store, so choosing the current language again still writes the preference.
    if (code == m_locale)
        return;
    m_locale = code;
    emit localeChanged();
}

QString LocaleProvider::languageCode() const {
    return LanguageResolver::resolveForSystem(m_locale);
}

bool LocaleProvider::rightToLeft() const {
    return AppTranslations::isRightToLeft(languageCode());
}
