/*
 * Feeds the category switches of one screen from two sources: the sections of a home controller
 * and the playlist's stored list of hidden identifiers, which a coroutine started in the
 * constructor reads. A switch or bulk action edits the list in memory, notes which identifiers
 * were touched and sends the list to the store. The stored list is merged in when its read ends
 * and gives way to touched identifiers. Both sources announce themselves through sectionsChanged.
 * Without a repository no home controller exists and the section lists stay empty.
 */
#include "categorysettingscontroller.h"

#include "browse/hiddencategories.h"
#include "browse/homestate.h"
#include "core/appstate.h"
#include "core/diagnostics.h"
#include "core/futurewatch.h"
#include "store/appdatabase.h"

#include <QCoreApplication>
#include <QPointer>
#include <qcorofuture.h>

namespace {
// The repository of the home that is showing the current playlist, else a new one over the store.
std::shared_ptr<IptvRepository> repositoryForCurrentPlaylist() {
    const auto &playlist = AppState::instance().currentPlaylist();
    if (!playlist || playlist->type != PlaylistType::xtream)
        return nullptr;
    // The shown home may belong to another playlist, so its repository is shared only when the
    // identifiers match; otherwise the wrong playlist's hidden list would be edited.
    if (auto shown = HomeState::currentXtreamRepository(); shown && shown->playlistId() == playlist->id)
        return shown;
    return std::make_shared<IptvRepository>(ApiConfig{playlist->url.value_or(QString()),
                                                      playlist->username.value_or(QString()),
                                                      playlist->password.value_or(QString())},
                                            playlist->id);
}
} // namespace

CategorySettingsController::CategorySettingsController(QObject *parent)
    : CategorySettingsController(repositoryForCurrentPlaylist(), parent) {}

CategorySettingsController::CategorySettingsController(std::shared_ptr<IptvRepository> repository,
                                                       QObject *parent)
    : QObject(parent), m_repository(repository) {
    // Runs at once up to its first wait. Without a repository there is no wait, so the hidden list
    // already counts as loaded when the constructor returns.
    _loadHiddenCategories();
    if (repository) {
        // Moving the parameter is fine here because m_repository took its own copy in the
        // initialiser list.
        m_home = new XtreamCodeHomeController(std::move(repository), this, true);
        connect(m_home, &XtreamCodeHomeController::sectionsChanged, this,
                &CategorySettingsController::sectionsChanged);
    }
}

// Merges instead of assigning: with a and b stored, a switched on and c switched off during the
// read, the list holds c and the merge adds only b, giving c, b.
QCoro::Task<> CategorySettingsController::_loadHiddenCategories() {
    QPointer<CategorySettingsController> self(this);
    QStringList stored;
    if (m_repository) {
        // This copy keeps the repository alive across the wait even if the controller, and
        // m_repository with it, is destroyed meanwhile.
        const auto repository = m_repository;
        try {
            stored = co_await HiddenCategories::load(repository->database(), repository->playlistId());
        } catch (const std::exception &e) {
            // Every switch shows on; the first change stores a fresh list.
            printDiagnostic(QStringLiteral("Hidden categories could not be read: ") + QString::fromUtf8(e.what()));
        }
        // Reached after a failed read as well, so no member is used on either path once the
        // controller is gone.
        if (!self)
            co_return;
    }
    // A switch touched before the read ended keeps its new state.
    for (const QString &id : std::as_const(stored))
        if (!m_hiddenIds.contains(id) && !m_touched.contains(id))
            m_hiddenIds << id;
    // Also set when the read failed; otherwise loaded() would stay false for good.
    m_hiddenLoaded = true;
    emit sectionsChanged();
}

void CategorySettingsController::markChanged() {
    if (m_changed)
        return;
    m_changed = true;
    emit changedChanged();
}

void CategorySettingsController::storeHiddenIds() {
    emit sectionsChanged(); // the switches show the new state whatever the write does
    if (!m_repository)
        return;
    // The store runs writes in the order they are sent, so the last action's list is the one kept.
    QFuture<void> written =
        m_repository->database().playlists().setHiddenCategories(m_repository->playlistId(), m_hiddenIds);
    // The application, not this page, hears of a failure: the page may close before the write ends.
    whenFinished(
        written, QCoreApplication::instance(), [] {},
        [](const std::exception &e) {
            printDiagnostic(QStringLiteral("Hidden categories could not be saved: ") +
                            QString::fromUtf8(e.what()));
        });
}

void CategorySettingsController::toggleHidden(bool visible, const QString &categoryId) {
    markChanged();
    // Needed even when the identifier is not in the list: a stored entry still being read would
    // otherwise hide the category again.
    m_touched.insert(categoryId);
    if (visible)
        m_hiddenIds.removeAll(categoryId);
    else if (!m_hiddenIds.contains(categoryId))
        m_hiddenIds << categoryId;
    storeHiddenIds();
}

void CategorySettingsController::setAllCategoriesVisible(int kind, bool visible) {
    // Leaves before markChanged(), so a refused call does not make changed() true.
    if (!m_home || kind < 0 || kind > 2)
        return;
    markChanged();
    const QList<CategoryViewModel> &sections = kind == 0   ? m_home->liveSections()
                                               : kind == 1 ? m_home->movieSections()
                                                           : m_home->seriesSections();
    for (const CategoryViewModel &section : sections) {
        const QString &id = section.category.categoryId;
        m_touched.insert(id);
        if (visible)
            m_hiddenIds.removeAll(id);
        else if (!m_hiddenIds.contains(id))
            m_hiddenIds << id;
    }
    // One write covers the whole kind, instead of one for each category.
    storeHiddenIds();
}

// Any kind other than 0 or 1 gives the series here; the header's getters pass only 0 to 2.
QVariantList CategorySettingsController::sectionsOf(int kind) const {
    if (!m_home)
        return {};
    const QList<CategoryViewModel> &sections = kind == 0   ? m_home->liveSections()
                                               : kind == 1 ? m_home->movieSections()
                                                           : m_home->seriesSections();
    QVariantList list;
    list.reserve(sections.size());
    for (const CategoryViewModel &section : sections)
        list << QVariantMap{{QStringLiteral("categoryId"), section.category.categoryId},
                            {QStringLiteral("categoryName"), section.category.categoryName},
                            {QStringLiteral("visible"), !m_hiddenIds.contains(section.category.categoryId)}};
    return list;
}
