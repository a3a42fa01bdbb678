#pragma once

#include "i18n/applocalizations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace testsupport {
// Our message catalogue of one language, without Qt's own translations: texts the system library
// composes (a refused connection, a missing file) stay in English, as the tests compare them.
inline void installCatalogue(const QString &languageCode) {
    static QTranslator catalogue;
    QCoreApplication::removeTranslator(&catalogue);
    if (!catalogue.load(AppLocalizations::catalogueFile(languageCode)))
        qFatal("no catalogue for %s", qPrintable(languageCode));
    QCoreApplication::installTranslator(&catalogue);
}
} // namespace testsupport
