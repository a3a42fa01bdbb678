#include "apptranslations.h"

#include "applocalizations.h"
#include "languageresolver.h"
#include "supportedlanguages.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {
struct InstalledLanguage {
    QString code;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

InstalledLanguage &installed() {
    static InstalledLanguage language;
    return language;
}

// Qt's catalogues for the toolkit's own texts; Debian ships them in qt6-translations-l10n. A language
// Qt does not translate (Hindi) keeps the toolkit's English texts.
std::vector<std::unique_ptr<QTranslator>> loadQtTranslators(const QLocale &locale) {
    std::vector<std::unique_ptr<QTranslator>> translators;
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *catalogue : {"qtbase", "qtdeclarative"}) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"), directory))
            translators.push_back(std::move(translator));
    }
    return translators;
}

// Fonts to prefer for a language's own letters, the first installed one wins. Left to itself the font
// fallback chooses by the session's locale, so Chinese would take Japanese glyph forms on a session that
// is not Chinese.
QString preferredScriptFamily(const QString &code) {
    static const QHash<QString, QStringList> preferred{
        {QStringLiteral("zh"),
         {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
          QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei")}},
        {QStringLiteral("ar"),
         {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic"),
          QStringLiteral("Segoe UI")}},
        {QStringLiteral("hi"),
         {QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Nirmala UI"), QStringLiteral("Mangal")}},
    };
    for (const QString &family : preferred.value(code)) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return {};
}

// The interface font: the platform's font, with the language's script font as its first fallback.
// Languages without one leave the platform's font alone, so it keeps following the desktop.
void applyFont(const QString &code) {
    static const QFont platformFont = QGuiApplication::font();
    static bool adjusted = false;
    const QString scriptFamily = preferredScriptFamily(code);
    if (scriptFamily.isEmpty()) {
        if (adjusted)
            QGuiApplication::setFont(platformFont);
        adjusted = false;
        return;
    }
    QFont font = platformFont;
    font.setFamilies({platformFont.family(), scriptFamily});
    QGuiApplication::setFont(font);
    adjusted = true;
}
} // namespace

void AppTranslations::apply(const QString &languageCode) {
    const QString code = lookupAppLocalizations(languageCode).localeName();
    const QLocale locale(code);

    std::vector<std::unique_ptr<QTranslator>> translators;
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(AppLocalizations::catalogueFile(code)))
        throw std::runtime_error("Message catalogue missing from the resources: " +
                                 AppLocalizations::catalogueFile(code).toStdString());
    translators.push_back(std::move(catalogue));
    for (auto &translator : loadQtTranslators(locale))
        translators.push_back(std::move(translator));

    // Before the translators: installing them tells every page that the language changed, and the pages
    // that write dates and times read the default locale when they hear it.
    QLocale::setDefault(locale);
    InstalledLanguage &current = installed();
    for (const auto &translator : current.translators)
        QCoreApplication::removeTranslator(translator.get());
    current.translators = std::move(translators);
    current.code = code;
    // Installed last is asked first: ours before Qt's.
    for (auto it = current.translators.rbegin(); it != current.translators.rend(); ++it)
        QCoreApplication::installTranslator(it->get());

    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setLayoutDirection(isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight);
        applyFont(code);
    }
}

QString AppTranslations::currentLanguage() {
    return installed().code;
}

const AppLocalizations &AppTranslations::catalogue() {
    const QString code = installed().code;
    return lookupAppLocalizations(code.isEmpty() ? supportedLanguages().constFirst().code : code);
}

bool AppTranslations::isRightToLeft(const QString &languageCode) {
    return QLocale(LanguageResolver::languageCodeOf(languageCode)).textDirection() == Qt::RightToLeft;
}
