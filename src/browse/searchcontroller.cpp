/*
 * Runs a catalogue search for each text it is given and turns the outcome into a model and a body
 * state for the screen. performSearch() hands non-blank text to the search coroutine, which clears
 * the old results, awaits the search function and publishes the answer. A generation counter
 * shared by performSearch(), search() and stopSearch() decides whether an answer that arrives late
 * may still be shown.
 */
#include "searchcontroller.h"

#include "contentnavigation.h"
#include "contentservice.h"
#include "homestate.h"

#include <QPointer>
#include <algorithm>

SearchController::SearchController(QObject *parent) : QObject(parent) {
    // The repository is captured once, so a later change of the open playlist does not redirect
    // this controller.
    m_search = [repository = HomeState::currentXtreamRepository()](ContentType kind, QString text) {
        return ContentService::search(kind, std::move(text), repository);
    };
    m_prepare = [repository = HomeState::currentXtreamRepository()](ContentType kind) {
        if (repository)
            repository->prepareSearch(kind);
    };
}

SearchController::SearchController(ContentType contentType, SearchFunction search, QObject *parent)
    : QObject(parent), m_contentType(contentType), m_search(std::move(search)) {}

void SearchController::setContentType(int type) {
    // Out-of-range numbers are pulled to the nearest valid kind before the cast: -1 becomes 0 and
    // 7 becomes 2.
    m_contentType = ContentType(std::clamp(type, 0, 2));
    emit contentTypeChanged();
}

// The order matters: loading hides an error, and an error hides the empty-result states.
QString SearchController::bodyState() const {
    if (m_isLoading)
        return QStringLiteral("loading");
    if (m_errorMessage)
        return QStringLiteral("error");
    if (m_results.count() == 0)
        return m_hasSearched && !m_text.isEmpty() ? QStringLiteral("notFound") : QStringLiteral("initial");
    return QStringLiteral("results");
}

void SearchController::startSearch() {
    // m_prepare is empty when the search function was injected. Repeated calls prepare only once
    // until stopSearch() resets the flag.
    if (m_prepare && !m_isSearching)
        m_prepare(m_contentType);
    m_isSearching = true;
    m_hasSearched = true;
    emit changed();
}

void SearchController::stopSearch() {
    ++m_generation; // a search still running belongs to the text just cleared
    m_isSearching = false;
    m_isLoading = false;
    m_text.clear();
    setResults({});
}

void SearchController::performSearch(const QString &text) {
    m_text = text;
    if (text.trimmed().isEmpty()) {
        ++m_generation;
        m_isLoading = false;
        setResults({}); // an earlier failure stays shown
        return;
    }
    search(text);
}

QCoro::Task<> SearchController::search(QString text) {
    QPointer<SearchController> self(this);
    const quint64 generation = ++m_generation;
    m_isLoading = true;
    m_errorMessage.reset();
    setResults({});

    std::optional<QList<ContentItem>> found;
    QString failure;
    try {
        found = co_await m_search(m_contentType, text);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    // If "ab" started as generation 4 and "abc" as 5, the answer for "ab" stops here and leaves
    // the loading flag to "abc".
    if (!self || generation != m_generation)
        co_return;
    m_isLoading = false;
    if (!found)
        m_errorMessage = failure;
    setResults(found.value_or(QList<ContentItem>{}));
}

void SearchController::setResults(const QList<ContentItem> &items) {
    m_results.setItems(items);
    emit changed();
}

QVariantMap SearchController::openItem(int row) const {
    if (row < 0 || row >= m_results.count())
        return {};
    const ContentItem &item = m_results.itemAt(row);
    return ContentNavigation::toVariant(ContentNavigation::navigateByContentType(item),
                                        PlaybackRequest::Source::search);
}
