#pragma once

#include <QList>
#include <QString>

// One interface language: its bare language code and its name written in that language.
struct SupportedLanguage {
    QString code;
    QString name;
};

// The interface languages in their fixed order; the first one is the fallback language.
const QList<SupportedLanguage> &supportedLanguages();
