#pragma once

#include <QString>
#include <stdexcept>

// Raised when a catalogue is asked for a language outside the supported ones.
class UnsupportedLocaleError : public std::invalid_argument {
public:
    explicit UnsupportedLocaleError(const QString &locale)
        : std::invalid_argument(
              QStringLiteral("AppLocalizations: unsupported locale \"%1\"").arg(locale).toStdString()),
          m_locale(locale) {}

    const QString &locale() const { return m_locale; }

private:
    QString m_locale;
};
