#include "settings/categorysettingscontroller.h"
#include "browse/homestate.h"
#include "settings/playlistsettingscontroller.h"
#include "browse/xtreamcodehomecontroller.h"
#include "core/appstate.h"
#include "core/servicelocator.h"
#include "prefs/userpreferences.h"
#include "store/appdatabase.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {
Category category(const QString &playlistId, const QString &id, const QString &name, CategoryType type) {
    return Category{id, name, 0, playlistId, type, std::nullopt, std::nullopt};
}
VodStream film(const QString &playlistId, const QString &id, const QString &categoryId) {
    VodStream v;
    v.streamId = id;
    v.name = "Film " + id;
    v.categoryId = categoryId;
    v.playlistId = playlistId;
    return v;
}
SeriesStream show(const QString &playlistId, const QString &id, const QString &categoryId) {
    SeriesStream s;
    s.seriesId = id;
    s.name = "Show " + id;
    s.categoryId = categoryId;
    s.playlistId = playlistId;
    return s;
}
Playlist xtream(const QString &id) {
    return Playlist{id,           id.toUpper(), PlaylistType::xtream,        QString("http://127.0.0.1:9"),
                    QString("u"), QString("p"), QDateTime::currentDateTime()};
}
QStringList ids(const QVariantList &sections) {
    QStringList out;
    for (const QVariant &s : sections)
        out << s.toMap().value("categoryId").toString();
    return out;
}
QStringList visibleIds(const QVariantList &sections) {
    QStringList out;
    for (const QVariant &s : sections)
        if (s.toMap().value("visible").toBool())
            out << s.toMap().value("categoryId").toString();
    return out;
}
QStringList sectionIds(const QList<CategoryViewModel> &sections) {
    QStringList out;
    for (const CategoryViewModel &s : sections)
        out << s.category.categoryId;
    return out;
}
QString settingsFile() {
    return QSettings().fileName();
}
} // namespace

// The general settings section's controller and the category visibility screen's controller over a
// real store.
class TestSettings : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    AppDatabase *m_db = nullptr;

    std::shared_ptr<IptvRepository> repository(const QString &playlistId) {
        return std::make_shared<IptvRepository>(ApiConfig{"http://127.0.0.1:9", "u", "p"}, playlistId, m_db);
    }
    QStringList hiddenOf(const QString &playlistId) {
        return m_db->playlists().getHiddenCategories(playlistId).result();
    }

private slots:
    void initTestCase() {
        QCoreApplication::setApplicationVersion("9.8.7");
        m_db = new AppDatabase(m_dir.filePath("settings.sqlite"));
        ServiceLocator::registerSingleton<AppDatabase>(m_db);
        // Playlist x: two film categories and two series categories with items, one empty film category.
        // Playlist y: one film category of its own. Playlist z: another provider that numbers its
        // categories as x does.
        m_db->playlists()
            .insertCategories({category("z", "v1", "Zeta action", CategoryType::vod),
                               category("z", "v2", "Zeta drama", CategoryType::vod),
                               category("x", "v1", "Action", CategoryType::vod),
                               category("x", "v2", "Drama", CategoryType::vod),
                               category("x", "v3", "Empty", CategoryType::vod),
                               category("x", "s1", "Crime", CategoryType::series),
                               category("x", "s2", "Comedy", CategoryType::series),
                               category("y", "w1", "Westerns", CategoryType::vod)})
            .waitForFinished();
        m_db->catalogue()
            .insertVodStreams({film("x", "f1", "v1"), film("x", "f2", "v2"), film("y", "g1", "w1"),
                               film("z", "z1", "v1"), film("z", "z2", "v2")})
            .waitForFinished();
        m_db->catalogue().insertSeriesStreams({show("x", "a", "s1"), show("x", "b", "s2")}).waitForFinished();
    }
    void init() {
        QSettings().clear();
        for (const char *playlist : {"x", "y", "z"})
            m_db->playlists().setHiddenCategories(playlist, {}).waitForFinished();
        AppState::instance().setCurrentPlaylist(xtream("x"));
    }

    // Every category with items is listed, hidden ones too; one hidden film category leaves the home's
    // film page when the home builds its sections again.
    void hidingOneFilmCategory() {
        m_db->playlists().setHiddenCategories("x", {"s2"}).waitForFinished();
        CategorySettingsController screen(repository("x"));
        QTRY_VERIFY_WITH_TIMEOUT(screen.loaded(), 10000);
        QCOMPARE(ids(screen.movieSections()), (QStringList{"v1", "v2"}));
        QCOMPARE(ids(screen.seriesSections()), (QStringList{"s1", "s2"}));
        QCOMPARE(visibleIds(screen.seriesSections()), QStringList{"s1"});
        QVERIFY(!screen.changed());

        screen.toggleHidden(false, "v2");
        QVERIFY(screen.changed());
        QCOMPARE(visibleIds(screen.movieSections()), QStringList{"v1"});
        QTRY_COMPARE(hiddenOf("x"), (QStringList{"s2", "v2"})); // insertion order

        XtreamCodeHomeController home(repository("x"));
        QTRY_VERIFY_WITH_TIMEOUT(home.loaded(), 10000);
        QCOMPARE(sectionIds(home.movieSections()), QStringList{"v1"});
        QCOMPARE(sectionIds(home.seriesSections()), QStringList{"s1"});

        // Turning it on again still closes with a change.
        screen.toggleHidden(true, "v2");
        QVERIFY(screen.changed());
        QTRY_COMPARE(hiddenOf("x"), QStringList{"s2"});
    }

    void deselectAllThenSelectAll() {
        m_db->playlists().setHiddenCategories("x", {"v1"}).waitForFinished();
        CategorySettingsController screen(repository("x"));
        QTRY_VERIFY_WITH_TIMEOUT(screen.loaded(), 10000);
        screen.setAllCategoriesVisible(2, false);
        QTRY_COMPARE(hiddenOf("x"), (QStringList{"v1", "s1", "s2"}));
        QVERIFY(visibleIds(screen.seriesSections()).isEmpty());
        screen.setAllCategoriesVisible(2, true);
        QTRY_COMPARE(hiddenOf("x"), QStringList{"v1"});
        QCOMPARE(visibleIds(screen.seriesSections()), (QStringList{"s1", "s2"}));
        QVERIFY(screen.changed());
    }

    void untouchedScreenReportsNoChange() {
        m_db->playlists().setHiddenCategories("x", {"v1", "s1"}).waitForFinished();
        CategorySettingsController screen(repository("x"));
        QTRY_VERIFY_WITH_TIMEOUT(screen.loaded(), 10000);
        QVERIFY(!screen.changed());
        QCOMPARE(visibleIds(screen.movieSections()), QStringList{"v2"});
        QCOMPARE(hiddenOf("x"), (QStringList{"v1", "s1"}));
    }

    // Providers number their categories alike: hiding "v1" of one playlist leaves "v1" of another shown.
    void hidingIsPerPlaylist() {
        CategorySettingsController screen(repository("x"));
        QTRY_VERIFY_WITH_TIMEOUT(screen.loaded(), 10000);
        screen.toggleHidden(false, "v1");
        QTRY_COMPARE(hiddenOf("x"), QStringList{"v1"});
        QCOMPARE(hiddenOf("z"), QStringList());

        XtreamCodeHomeController homeX(repository("x"));
        XtreamCodeHomeController homeZ(repository("z"));
        QTRY_VERIFY_WITH_TIMEOUT(homeX.loaded() && homeZ.loaded(), 10000);
        QCOMPARE(sectionIds(homeX.movieSections()), QStringList{"v2"});
        QCOMPARE(sectionIds(homeZ.movieSections()), (QStringList{"v1", "v2"}));

        CategorySettingsController other(repository("z"));
        QTRY_VERIFY_WITH_TIMEOUT(other.loaded(), 10000);
        QCOMPARE(visibleIds(other.movieSections()), (QStringList{"v1", "v2"}));
    }

    // An older version kept one list for every playlist in the preferences: the first reader moves it
    // to the playlist that was current then, beside what that playlist already hides, and removes it.
    void legacyListMovesToTheLastPlaylist() {
        QSettings().setValue("hidden_categories", QStringList{"v1", "s2"});
        UserPreferences::setLastPlaylist("x");
        m_db->playlists().setHiddenCategories("x", {"s1", "v1"}).waitForFinished();

        XtreamCodeHomeController homeZ(repository("z")); // a reader of another playlist moves it too
        QTRY_VERIFY_WITH_TIMEOUT(homeZ.loaded(), 10000);
        QCOMPARE(sectionIds(homeZ.movieSections()), (QStringList{"v1", "v2"}));
        QCOMPARE(hiddenOf("x"), (QStringList{"s1", "v1", "s2"}));
        QCOMPARE(hiddenOf("z"), QStringList());
        QVERIFY(!QSettings().contains("hidden_categories"));

        XtreamCodeHomeController homeX(repository("x"));
        QTRY_VERIFY_WITH_TIMEOUT(homeX.loaded(), 10000);
        QCOMPARE(sectionIds(homeX.movieSections()), QStringList{"v2"});
        QVERIFY(homeX.seriesSections().isEmpty());
    }

    // The screen lists the categories of the playlist current when it opens, not those of a home
    // shown earlier in the run.
    void screenFollowsTheCurrentPlaylist() {
        HomeState::setCurrentXtreamRepository(repository("x"));
        AppState::instance().setCurrentPlaylist(xtream("y"));
        CategorySettingsController screen; // over the store registered in the service registry
        QTRY_VERIFY_WITH_TIMEOUT(screen.loaded(), 10000);
        QCOMPARE(ids(screen.movieSections()), QStringList{"w1"});
        QVERIFY(screen.seriesSections().isEmpty());

        AppState::instance().setCurrentPlaylist(xtream("x"));
        CategorySettingsController again;
        QTRY_VERIFY_WITH_TIMEOUT(again.loaded(), 10000);
        QCOMPARE(ids(again.movieSections()), (QStringList{"v1", "v2"}));
    }

    // Nothing stored: the switches show the documented defaults; the version is the application's.
    void generalSettingsDefaults() {
        PlaylistSettingsController settings;
        QVERIFY(settings.isLoading());
        QVERIFY(!settings.backgroundPlay()); // the initial value until loading ends
        settings.loadSettings();
        QVERIFY(!settings.isLoading());
        QVERIFY(settings.backgroundPlay());
        QVERIFY(!settings.brightnessGesture());
        QVERIFY(!settings.volumeGesture());
        QVERIFY(!settings.seekGesture());
        QVERIFY(settings.speedUpOnLongPress());
        QVERIFY(settings.seekOnDoubleTap());
        QCOMPARE(settings.appVersion(), QString("9.8.7"));
        QVERIFY(!PlaylistSettingsController::touchPlatform());
        QVERIFY(settings.isXtream());
        QCOMPARE(settings.playlistId(), QString("x"));

        settings.saveBackgroundPlay(false);
        QVERIFY(!settings.backgroundPlay());
        QVERIFY(!UserPreferences::getBackgroundPlay());
        settings.saveGesture("seek_gesture", true);
        QVERIFY(settings.seekGesture());
        QVERIFY(UserPreferences::getSeekGesture());
    }

    void playlistListForgetsTheLastPlaylist() {
        UserPreferences::setLastPlaylist("x");
        PlaylistSettingsController settings;
        settings.forgetLastPlaylist();
        QVERIFY(!UserPreferences::getLastPlaylist().has_value());
        QCOMPARE(AppState::instance().currentPlaylistId(), QString("x")); // the current playlist stays
    }

    // A store that refuses the write: the background-play switch shows the opposite of what was asked.
    void refusedBackgroundPlayWriteShowsTheOpposite() {
        PlaylistSettingsController settings;
        settings.loadSettings();
        const QString file = settingsFile();
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file)); // a folder where the file should be: every write fails
        settings.saveBackgroundPlay(false);
        QVERIFY(settings.backgroundPlay());
        settings.saveBackgroundPlay(true);
        QVERIFY(!settings.backgroundPlay());
        QVERIFY(QDir(file).removeRecursively());
    }
};

ORVINA_TEST_MAIN(QCoreApplication, TestSettings)
#include "tst_settings.moc"
