// Starts like the player does and prints the interface language it resolves from this process's
// environment, with a message of ours and one of Qt's in that language and the layout direction.
// Usage: i18n_language_probe [stored-locale]
#include "i18n/apptranslations.h"
#include "i18n/languageresolver.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const QString stored = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    AppTranslations::apply(LanguageResolver::resolveForSystem(stored));
    QTextStream(stdout) << AppTranslations::currentLanguage() << '\t' << qtTrId("see_all") << '\t'
                        << QCoreApplication::translate("QPlatformTheme", "Cancel") << '\t'
                        << (QGuiApplication::layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr") << '\n';
    return 0;
}
