#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Holds the interface language as a bare language code, or nothing (the system language applies).
// Set from the stored preference at start-up and by the language choice of the settings page; every
// change re-applies the language and retranslates the open screens (startup).
class LocaleProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY localeChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY localeChanged)
    // The choices of the settings page: {code, name} per interface language, each named in itself.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)

public:
    static LocaleProvider &instance();
    static LocaleProvider *create(QQmlEngine *, QJSEngine *);

    QString locale() const { return m_locale; }
    // The interface language: the held one, else the session's first supported language, else Turkish.
    QString languageCode() const;
    bool rightToLeft() const;
    QVariantList languages() const;
    // Reads `locale`; only a present, non-empty value changes the holder.
    void load();
    // Stores the choice under `locale` (empty: the system's language) and holds it, so the interface
    // switches at once. A choice that cannot be stored still applies to this session.
    Q_INVOKABLE void setLocale(const QString &languageCode);

signals:
    void localeChanged();

private:
    LocaleProvider() = default;
    QString m_locale;
};
