/*
 * Answers whether the interface is light or dark and signals when that answer may have changed.
 * The mode comes from the stored preferences through load(), the answer is worked out anew at each
 * call of dark(), and an application-wide event filter reports palette changes while the system
 * mode is in force.
 */
#include "themeprovider.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>
#include <QStyleHints>

ThemeProvider::ThemeProvider() {
    // Without an application object no filter is installed, so the first instance() call belongs
    // after its construction.
    if (qApp)
        qApp->installEventFilter(this);
}

ThemeProvider &ThemeProvider::instance() {
    static ThemeProvider *provider = new ThemeProvider;
    return *provider;
}

ThemeProvider *ThemeProvider::create(QQmlEngine *, QJSEngine *) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

bool ThemeProvider::dark() const {
    switch (m_mode) {
    case Light:
        return false;
    case Dark:
        return true;
    case System:
        break;
    }
    // Qt 6.4 has no colour-scheme hint; a dark window background is the platform's answer.
    const QPalette palette = QGuiApplication::palette();
    // Text lighter than its background means dark: lightness 30 behind 230 gives true.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

void ThemeProvider::load() {
    const Mode mode = Mode(int(UserPreferences::getThemeMode()));
    if (mode != m_mode) {
        m_mode = mode;
        emit themeModeChanged();
        emit darkChanged();
    }
}

bool ThemeProvider::eventFilter(QObject *watched, QEvent *event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && m_mode == System)
        emit darkChanged();
    return QObject::eventFilter(watched, event);
}
