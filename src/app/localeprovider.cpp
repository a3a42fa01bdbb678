#include "localeprovider.h"

#include "i18n/apptranslations.h"
#include "i18n/languageresolver.h"
#include "prefs/userpreferences.h"

#include <QJSEngine>

LocaleProvider &LocaleProvider::instance() {
    static LocaleProvider *provider = new LocaleProvider;
    return *provider;
}

LocaleProvider *LocaleProvider::create(QQmlEngine *, QJSEngine *) {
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

QString LocaleProvider::languageCode() const {
    return LanguageResolver::resolveForSystem(m_locale);
}

bool LocaleProvider::rightToLeft() const {
    return AppTranslations::isRightToLeft(languageCode());
}
