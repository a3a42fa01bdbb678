#include "startup.h"

#include "browse/imagenetworkfactory.h"
#include "browse/playlistlivecatalogue.h"
#include "core/servicelocator.h"
#include "i18n/apptranslations.h"
#include "localeprovider.h"
#include "player/channelselector.h"
#include "player/myaudiohandler.h"
#include "player/videoplayer.h"
#include "playlists/appplaylists.h"
#include "store/appdatabase.h"
#include "themeprovider.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <clocale>

namespace startup {

void prepareGraphics() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

void configureApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Orvina"));
    QCoreApplication::setApplicationName(QStringLiteral("orvina"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvina"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVINA_VERSION));
    // The desktop entry and the icon that the install puts in place; the media session names the same entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("orvina"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/orvina/orvina.svg")));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // libmpv refuses to start unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void setupServiceLocator() {
    // Owned for the whole process: the database and the media session outlive every screen.
    ServiceLocator::registerSingleton<MyAudioHandler>(initAudioService(qApp));
    ServiceLocator::registerSingleton<AppDatabase>(new AppDatabase());
    // The player's selector lists the live catalogue that the screens keep.
    static PlaylistLiveCatalogue liveCatalogue;
    ChannelSelector::instance().setCatalogue(&liveCatalogue);
}

void applyInterfaceLanguage() {
    AppTranslations::apply(LocaleProvider::instance().languageCode());
}

bool startInterface(QQmlApplicationEngine &engine) {
    // The three state holders above the root object, in their order.
    LocaleProvider::instance().load();
    appPlaylistController();
    ThemeProvider::instance().load();
    // Before any QML loads, so the first frame already speaks the chosen language.
    applyInterfaceLanguage();
    QObject::connect(&LocaleProvider::instance(), &LocaleProvider::localeChanged, &engine, [&engine] {
        applyInterfaceLanguage();
        engine.retranslate();
    });
    // Posters go through a disk cache, so a second start shows them without downloading them again.
    // The engine does not own its factory; one for the whole process.
    static ImageNetworkFactory imageFactory;
    if (!engine.networkAccessManagerFactory())
        engine.setNetworkAccessManagerFactory(&imageFactory);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Orvina/Main.qml")));
    // The first opening finds mpv started.
    VideoPlayer::keepSpare(true);
    return !engine.rootObjects().isEmpty();
}

void finishPendingWrites() {
    if (!ServiceLocator::isRegistered<AppDatabase>())
        return;
    AppDatabase *database = &ServiceLocator::get<AppDatabase>();
    ServiceLocator::unregister<AppDatabase>();
    delete database; // its worker finishes the queue before it stops
}

} // namespace startup
