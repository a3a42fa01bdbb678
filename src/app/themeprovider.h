#pragma once

#include "prefs/userpreferences.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Holds the theme mode; starts with the system mode and takes the stored `theme_mode` once read.
class ThemeProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Mode themeMode READ themeMode NOTIFY themeModeChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

public:
    enum Mode { System = int(ThemeMode::system), Light = int(ThemeMode::light), Dark = int(ThemeMode::dark) };
    Q_ENUM(Mode)

    static ThemeProvider &instance();
    static ThemeProvider *create(QQmlEngine *, QJSEngine *);

    Mode themeMode() const { return m_mode; }
    // Whether the dark theme applies now: the stored mode, or the platform's colour scheme in system mode.
    bool dark() const;
    void load();

signals:
    void themeModeChanged();
    void darkChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ThemeProvider();
    Mode m_mode = System;
};
