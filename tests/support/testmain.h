#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

// Each test binary gets its own empty XDG folders, so tests never see the user's data or each other's.
namespace testsupport {
inline QTemporaryDir &isolatedHome() {
    static QTemporaryDir dir;
    return dir;
}

inline void isolateUserFolders() {
    const QByteArray root = isolatedHome().path().toUtf8();
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    // No desktop keyring may be started, nor its unlock prompt shown on the test display; passwords
    // stay in the test database. The secret store tests bring their own keyring.
    qputenv("ORVINA_SECRET_STORE", "none");
    // Playback in tests makes no sound.
    qputenv("ORVINA_AUDIO_OUTPUT", "null");
}

inline void configureApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Orvina"));
    QCoreApplication::setApplicationName(QStringLiteral("orvina"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
}
} // namespace testsupport

#define ORVINA_TEST_MAIN(AppType, TestObject)                                                                     \
    int main(int argc, char *argv[]) {                                                                             \
        testsupport::isolateUserFolders();                                                                         \
        AppType app(argc, argv);                                                                                   \
        testsupport::configureApplication();                                                                       \
        TestObject tc;                                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                                      \
    }
