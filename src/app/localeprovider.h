#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Holds the interface language as a bare language code, or nothing (the system language applies).
// Set once from the stored preference at start-up.
class LocaleProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY localeChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY localeChanged)

public:
    static LocaleProvider &instance();
    static LocaleProvider *create(QQmlEngine *, QJSEngine *);

    QString locale() const { return m_locale; }
    // The interface language: the held one, else the session's first supported language, else Turkish.
    QString languageCode() const;
    bool rightToLeft() const;
    // Reads `locale`; only a present, non-empty value changes the holder.
    void load();

signals:
    void localeChanged();

private:
    LocaleProvider() = default;
    QString m_locale;
};
