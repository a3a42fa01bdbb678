/*
 * Turns a name and a source text into a playlist in two steps. start() checks the source, has the
 * controller check the name and build the record, then reads the entries and hands a loader out
 * through ready(). load() takes that loader back, writes the catalogue, has the controller store
 * the row and makes the playlist current. m_playlist links the two steps: it is set just before
 * ready(), and load() ignores a loader whose playlist id differs. Both steps are coroutines that
 * outlive the call, so they hold the creator in a QPointer and test it after waiting.
 */
#include "m3uplaylistcreator.h"

#include "core/appstate.h"
#include "core/diagnostics.h"
#include "core/servicelocator.h"
#include "m3u/m3uparser.h"
#include "playlistcontroller.h"
#include "prefs/userpreferences.h"
#include "store/appdatabase.h"

#include <QFileInfo>
#include <QQmlEngine>
#include <qcorofuture.h>

namespace {
bool isWebAddress(const QString &source) {
    return source.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           source.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// The catalogue is written before the playlist's row, each in a job of its own; when the row could not
// be stored, the catalogue goes again so that no entries stay behind without a playlist. A row that
// exists with this id belongs to another playlist (an id made twice) and keeps what it has.
QCoro::Task<> removeUnlistedCatalogue(AppDatabase *database, QString playlistId) {
    // Errors end here as a diagnostic, because load() still has to emit finished() after this
    // cleanup.
    try {
        const std::optional<Playlist> existing = co_await database->playlists().getPlaylistById(playlistId);
        if (!existing)
            co_await database->playlists().deletePlaylistById(playlistId);
    } catch (const std::exception &e) {
        printDiagnostic(QStringLiteral("M3U catalogue of an unsaved playlist could not be removed: ") +
                        QString::fromUtf8(e.what()));
    }
}

// A typed "file:" address names a local file as a path does.
QString localPathOf(const QString &source) {
    if (source.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(source).toLocalFile();
    return source;
}
} // namespace

void M3uPlaylistCreator::setController(PlaylistController *controller) {
    if (m_controller == controller)
        return;
    m_controller = controller;
    emit controllerChanged();
}

void M3uPlaylistCreator::setRunning(bool running) {
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
}

// A repeated message emits no errorChanged; a failed read is still announced each time through
// failed().
void M3uPlaylistCreator::setError(const QString &message) {
    if (m_error == message)
        return;
    m_error = message;
    emit errorChanged();
}

QString M3uPlaylistCreator::sourceError(const QString &source) {
    const QString trimmed = source.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("m3u_source_required");
    if (isWebAddress(trimmed)) {
        const QUrl url(trimmed, QUrl::StrictMode);
        return url.isValid() && !url.host().isEmpty() ? QString() : QStringLiteral("m3u_source_invalid");
    }
    // A relative path such as "list.m3u" is refused even if the file exists, since it would depend
    // on the working directory.
    const QFileInfo file(localPathOf(trimmed));
    return file.isAbsolute() && file.isFile() && file.isReadable() ? QString()
                                                                   : QStringLiteral("m3u_source_invalid");
}

QString M3uPlaylistCreator::normalizedSource(const QString &source) {
    const QString trimmed = source.trimmed();
    // Addresses must leave before QFileInfo, which would take one for a relative path and put the
    // working directory in front.
    if (isWebAddress(trimmed))
        return trimmed;
    return QFileInfo(localPathOf(trimmed)).absoluteFilePath();
}

bool M3uPlaylistCreator::start(const QString &name, const QString &source) {
    if (m_running || !m_controller)
        return false;
    // The source is checked before the name, so when both are wrong the user sees the source's
    // error first.
    if (const QString key = sourceError(source); !key.isEmpty()) {
        setError(qtTrId(key.toUtf8().constData()));
        return false;
    }
    auto made = m_controller->newM3uPlaylist(name, normalizedSource(source));
    if (const QString *refusal = std::get_if<QString>(&made)) {
        setError(*refusal);
        return false;
    }
    const Playlist playlist = std::get<Playlist>(made);
    setError(QString());
    // Set before the coroutine starts, so a second start() is refused while this read is pending.
    setRunning(true);
    // The lambda captures nothing: its parameters are copied into the coroutine frame, while
    // captures would die with the temporary lambda at the first suspension.
    [](QPointer<M3uPlaylistCreator> self, Playlist playlist, AppDatabase *database) -> QCoro::Task<> {
        const QString source = playlist.url.value_or(QString());
        M3uEntries items;
        QString failure;
        try {
            // A named future: g++ 12 mishandles a temporary chosen by ?: inside co_await.
            const QFuture<M3uEntries> reading = isWebAddress(source)
                                                    ? M3uParser::parseUrlEntries(playlist.id, source)
                                                    : M3uParser::parseFileEntries(playlist.id, source);
            items = co_await reading;
            if (items.isEmpty())
                failure = qtTrId("m3u_no_entries");
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
        // The creator may have been destroyed during the read; nothing of it may be touched before
        // this test.
        if (!self)
            co_return;
        // Cleared before any signal goes out, so a handler of failed() can call start() again at
        // once.
        self->setRunning(false);
        if (!failure.isEmpty()) {
            self->setError(failure);
            emit self->failed(failure);
            co_return;
        }
        // Must precede ready(): a handler may call load() directly, which compares the loader's id
        // with this playlist.
        self->m_playlist = playlist;
        auto *loader = new M3uController(playlist, std::move(items), database, self);
        // The loader is a child of the creator and is deleted with it; this keeps the QML engine
        // from collecting it as well.
        QQmlEngine::setObjectOwnership(loader, QQmlEngine::CppOwnership);
        emit self->ready(loader);
    }(this, playlist, m_database ? m_database : &ServiceLocator::get<AppDatabase>());
    return true;
}

void M3uPlaylistCreator::load(M3uController *loader) {
    // A loader from another playlist is ignored silently, without finished().
    if (!loader || !m_playlist || loader->playlistId() != m_playlist->id)
        return;
    [](QPointer<M3uPlaylistCreator> self, QPointer<M3uController> loader, Playlist playlist,
       AppDatabase *database) -> QCoro::Task<> {
        const bool loaded = co_await loader->loadAllData();
        // Stays false if the creator or its controller goes away during the load, so the cleanup
        // below still runs.
        bool stored = false;
        if (loaded && self && self->m_controller)
            stored = co_await self->m_controller->addPlaylist(playlist);
        // Runs before the test of self, and on a database pointer passed in separately, so that it
        // works without the creator.
        if (loaded && !stored)
            co_await removeUnlistedCatalogue(database, playlist.id);
        if (!self)
            co_return;
        if (!stored) {
            // The message is the controller's error when storing failed, and empty when the
            // catalogue itself was not loaded.
            emit self->finished(false, loaded && self->m_controller
                                           ? self->m_controller->errorMessage().value_or(QString())
                                           : QString());
            co_return;
        }
        try {
            UserPreferences::setLastPlaylist(playlist.id);
        } catch (const std::exception &e) {
            // The playlist is stored; only the next start will not come back to it.
            printDiagnostic(QStringLiteral("Last playlist could not be saved: ") +
                            QString::fromUtf8(e.what()));
        }
        // Comes before finished(), so its handlers already see the new current playlist.
        AppState::instance().setCurrentPlaylist(playlist);
        emit self->finished(true, QString());
    }(this, loader, *m_playlist, m_database ? m_database : &ServiceLocator::get<AppDatabase>());
}
