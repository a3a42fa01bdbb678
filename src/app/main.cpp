#include "qmlplugins.h"
#include "startup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[]) {
    startup::prepareGraphics();
    QGuiApplication app(argc, argv);
    startup::configureApplication();
    startup::setupServiceLocator();
    int result = 0;
    {
        QQmlApplicationEngine engine;
        if (!startup::startInterface(engine))
            return 1;
        result = app.exec();
    }
    // A player open at the end saved its position on the way out: let the database write it.
    startup::finishPendingWrites();
    return result;
}
