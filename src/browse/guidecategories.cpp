/*
 * Lists the live categories the guide can filter by and remembers a chosen one for each playlist.
 * The sources are two functions, one for the categories and one for the hidden ids, either handed
 * to the constructor or picked by componentComplete from the current playlist. load runs them in
 * that order, filters the result into m_categories and announces it. The remembered choices sit
 * outside the object in a shared map, so they outlast any single instance. categoryOf and rowOf
 * work on channel items and do not use the list.
 */
#include "guidecategories.h"

#include "core/appstate.h"
#include "core/contentitem.h"
#include "core/diagnostics.h"
#include "hiddencategories.h"
#include "homestate.h"

#include <QHash>
#include <QPointer>

namespace {
// Per playlist, for this run of the application only.
QHash<QString, QString> &rememberedByPlaylist() {
    // Created on first use and shared by all instances; the key is the playlist id.
    static QHash<QString, QString> chosen;
    return chosen;
}

// The repository is a parameter, so each read holds it until it ends.
QCoro::Task<QList<Category>> liveCategoriesOf(std::shared_ptr<IptvRepository> repository) {
    co_return (co_await repository->getLiveCategories()).value_or(QList<Category>());
}
QCoro::Task<QList<Category>> m3uLiveCategoriesOf(std::shared_ptr<M3uRepository> repository) {
    co_return co_await repository->getCategories();
}
QCoro::Task<QStringList> hiddenCategoriesOf(std::shared_ptr<IptvRepository> repository) {
    co_return co_await HiddenCategories::load(repository->database(), repository->playlistId());
}
} // namespace

GuideCategories::GuideCategories(QObject *parent) : QObject(parent) {}

// Sets m_started before loading, so a later componentComplete returns at once and does not replace
// the given functions or load twice.
GuideCategories::GuideCategories(Read read, ReadHidden readHidden, QString keep, QObject *parent)
    : QObject(parent), m_read(std::move(read)), m_readHidden(std::move(readHidden)), m_keep(std::move(keep)) {
    m_started = true;
    load();
}

// Without a repository m_read stays unset, yet load still runs: the list is then empty but marked
// as loaded.
void GuideCategories::componentComplete() {
    if (m_started)
        return;
    m_started = true;
    const auto &playlist = AppState::instance().currentPlaylist();
    if (playlist && playlist->isM3u()) {
        // An M3U playlist's groups of live entries; its home hides none.
        if (const auto repository = HomeState::currentM3uRepository())
            m_read = [repository] { return m3uLiveCategoriesOf(repository); };
    } else if (const auto repository = HomeState::currentXtreamRepository()) {
        // The lambda holds its own shared pointer, so the repository lives at least as long as
        // m_read and a later switch of playlist does not change what is read.
        m_read = [repository] { return liveCategoriesOf(repository); };
        m_readHidden = [repository] { return hiddenCategoriesOf(repository); };
    }
    load();
}

QCoro::Task<> GuideCategories::load() {
    QPointer<GuideCategories> self(this);
    QList<Category> categories;
    QStringList hidden;
    try {
        if (m_read)
            categories = co_await m_read();
        // The object can be destroyed while a read is suspended, and m_readHidden is a member, so
        // self has to be tested before the second read as well as after it.
        if (!self)
            co_return;
        // If this read throws, categories is already filled and hidden is still empty, so the live
        // categories are listed without hiding any.
        if (m_readHidden)
            hidden = co_await m_readHidden();
    } catch (const std::exception &e) {
        // The guide keeps the category it was opened on; the filter lists what was read.
        printDiagnostic(QStringLiteral("Guide categories could not be read: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    m_categories.clear();
    for (const Category &category : std::as_const(categories)) {
        // A hidden category survives when it is the one to keep: with "5" and "7" hidden and
        // m_keep "7", only "5" is dropped. Other types go even if their id matches m_keep.
        if (category.type == CategoryType::live &&
            (!hidden.contains(category.categoryId) || category.categoryId == m_keep))
            m_categories << category;
    }
    m_loaded = true;
    emit changed();
}

QVariantList GuideCategories::categories() const {
    QVariantList out;
    out.reserve(m_categories.size());
    for (const Category &category : m_categories)
        out << QVariantMap{{QStringLiteral("categoryId"), category.categoryId},
                           {QStringLiteral("categoryName"), category.categoryName},
                           {QStringLiteral("categoryType"), int(CategoryType::live)}};
    return out;
}

// A playlist without a stored choice gives an empty string.
QString GuideCategories::remembered() const {
    return rememberedByPlaylist().value(AppState::instance().currentPlaylistId());
}

void GuideCategories::remember(const QString &categoryId) {
    rememberedByPlaylist().insert(AppState::instance().currentPlaylistId(), categoryId);
    // Announced although the list is the same, because remembered() now answers differently.
    emit changed();
}

// Gives -1 for an id that is not listed, which can happen to a remembered category that has since
// been hidden or removed.
int GuideCategories::indexOf(const QString &categoryId) const {
    for (qsizetype i = 0; i < m_categories.size(); ++i)
        if (m_categories.at(i).categoryId == categoryId)
            return int(i);
    return -1;
}

// The live record is asked first; an M3U entry without a category and an item with neither record
// both give an empty string.
QString GuideCategories::categoryOf(const QVariant &item) {
    const ContentItem channel = item.value<ContentItem>();
    if (channel.liveStream())
        return channel.liveStream()->categoryId;
    if (channel.m3uItem())
        return channel.m3uItem()->categoryId.value_or(QString());
    return {};
}

// Compares ids, not whole items, and returns the first match, so of two channels with the same id
// the upper row wins. The scan is linear and copies an item out of the model for each row it
// visits.
int GuideCategories::rowOf(QAbstractItemModel *channels, const QVariant &item) {
    const QString id = item.value<ContentItem>().id();
    if (!channels || id.isEmpty())
        return -1;
    // The role is looked up by its name, so any model with an "item" role works whatever number it
    // uses; without that role the answer is -1.
    const int role = channels->roleNames().key(QByteArrayLiteral("item"), -1);
    if (role < 0)
        return -1;
    for (int row = 0; row < channels->rowCount(); ++row)
        if (channels->data(channels->index(row, 0), role).value<ContentItem>().id() == id)
            return row;
    return -1;
}
