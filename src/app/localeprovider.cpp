#include "localeprovider.h"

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
