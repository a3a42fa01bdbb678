#include "app/qmlplugins.h"
#include "app/startup.h"
#include "i18n/apptranslations.h"
#include "support/testmain.h"

#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

// Screens run against the real services, with the user folders of this run only.
class Setup : public QObject {
    Q_OBJECT

public:
    Setup() { testsupport::isolateUserFolders(); }

public slots:
    void applicationAvailable() {
        startup::configureApplication();
        startup::setupServiceLocator();
        AppTranslations::apply(QStringLiteral("en")); // the texts the tests compare with
    }
    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(QStringLiteral("qrc:/qt/qml")); }
};

QUICK_TEST_MAIN_WITH_SETUP(orvina_screens, Setup)
#include "main.moc"
