#include "qmlplugins.h"
#include "startup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[]) {
    startup::prepareGraphics();
    QGuiApplication app(argc, argv);
    startup::configureApplication();
    startup::setupServiceLocator();
    QQmlApplicationEngine engine;
    if (!startup::startInterface(engine))
        return 1;
    return app.exec();
}
