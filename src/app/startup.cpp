#include "startup.h"

#include "core/servicelocator.h"
#include "localeprovider.h"
#include "player/myaudiohandler.h"
#include "store/appdatabase.h"
#include "themeprovider.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <clocale>

namespace startup {

void prepareGraphics() { QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL); }

void configureApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Orvina"));
    QCoreApplication::setApplicationName(QStringLiteral("orvina"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvina"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // libmpv refuses to start unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void setupServiceLocator() {
    // Owned for the whole process: the database and the media session outlive every screen.
    ServiceLocator::registerSingleton<MyAudioHandler>(initAudioService(qApp));
    ServiceLocator::registerSingleton<AppDatabase>(new AppDatabase());
}

bool startInterface(QQmlApplicationEngine &engine) {
    LocaleProvider::instance().load();
    ThemeProvider::instance().load();
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Orvina/Main.qml")));
    return !engine.rootObjects().isEmpty();
}

} // namespace startup
