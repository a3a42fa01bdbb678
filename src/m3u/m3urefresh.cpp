#include "m3urefresh.h"

#include "m3uparser.h"

#include <QHash>
#include <qcorofuture.h>

namespace {

// The key of an entry is its address, "|||" and its name ("null" without one). When neither part holds
// a "|", the joined text splits back into exactly these two parts, so comparing the parts compares the
// texts without building them. Keys with a "|" in a part are compared as joined texts; the two kinds
// never equal each other, since a joined text has three bars exactly when its parts have none.
struct KeyParts {
    QStringView url;
    QStringView name;
    bool operator==(const KeyParts &) const = default;
};

size_t qHash(const KeyParts &key, size_t seed = 0) noexcept {
    return qHashMulti(seed, key.url, key.name);
}

// For every key, the old entries with it in old-list order, as a chain: the map holds the position + 1
// of the next one to hand out (0 when all are taken) and nextOld links each to the following one.
class OldEntriesByKey {
public:
    explicit OldEntriesByKey(const QList<M3uItem> &oldItems) : m_nextOld(oldItems.size(), -1) {
        for (qsizetype i = oldItems.size() - 1; i >= 0; --i) {
            const M3uItem &old = oldItems[i];
            qsizetype &first =
                slot(old.url, old.name ? std::optional<QStringView>(*old.name) : std::nullopt, true);
            if (first != 0)
                m_nextOld[i] = first - 1;
            first = i + 1;
        }
    }

    // The position of the next old entry with the key, taken, or -1 when none is left.
    qsizetype take(QStringView url, std::optional<QStringView> name) {
        qsizetype *first = &slot(url, name, false);
        if (first == &m_none || *first == 0)
            return -1;
        const qsizetype old = *first - 1;
        *first = m_nextOld[old] + 1;
        return old;
    }

private:
    // With create, the views of url and name must outlive the map.
    qsizetype &slot(QStringView url, std::optional<QStringView> itemName, bool create) {
        const QStringView name = itemName ? QStringView(*itemName) : QStringView(u"null");
        if (!url.contains(u'|') && !name.contains(u'|')) {
            const KeyParts key{url, name};
            if (create)
                return m_byParts[key];
            const auto it = m_byParts.find(key);
            return it == m_byParts.end() ? m_none : *it;
        }
        const QString key = url.toString() + QStringLiteral("|||") + name.toString();
        if (create)
            return m_byText[key];
        const auto it = m_byText.find(key);
        return it == m_byText.end() ? m_none : *it;
    }

    QHash<KeyParts, qsizetype> m_byParts; // views into the old list, which outlives this map
    QHash<QString, qsizetype> m_byText;
    QList<qsizetype> m_nextOld;
    qsizetype m_none = 0;
};

// Lists read before quoted values could hold commas gave an entry whose value held one the rest of
// its information line after that comma as its name: the end of the value (with its closing quote),
// the attributes after it, a comma and the true name. Such an old name marks the same entry as a new
// one with that address and the true name.
bool wasCutInsideQuotes(const std::optional<QString> &oldName, std::optional<QStringView> newName) {
    if (!oldName || !oldName->contains(u'"'))
        return false;
    if (!newName) // every comma of the line was quoted
        return true;
    if (!oldName->endsWith(*newName))
        return false;
    return QStringView(*oldName).chopped(newName->size()).trimmed().endsWith(u',');
}

// Second chance for the new entries that found no old one with their key: an old entry left over
// with the same address whose name was cut inside quotes, in old-list order.
template <typename NewList>
void carryOverQuotedCuts(NewList &newItems, const QList<bool> &matched, const QList<M3uItem> &oldItems,
                         const QList<bool> &taken) {
    QHash<QStringView, QList<qsizetype>> leftByUrl;
    for (qsizetype i = 0; i < oldItems.size(); ++i)
        if (!taken[i] && oldItems[i].name && oldItems[i].name->contains(u'"'))
            leftByUrl[oldItems[i].url].append(i);
    if (leftByUrl.isEmpty())
        return;
    for (qsizetype i = 0; i < newItems.size(); ++i) {
        if (matched[i])
            continue;
        const QStringView url = newItems.url(i);
        const auto it = leftByUrl.find(url);
        if (it == leftByUrl.end())
            continue;
        QList<qsizetype> &candidates = *it;
        const std::optional<QStringView> name = newItems.name(i);
        for (qsizetype c = 0; c < candidates.size(); ++c) {
            const M3uItem &old = oldItems[candidates[c]];
            if (wasCutInsideQuotes(old.name, name)) {
                newItems.setId(i, old.id);
                candidates.remove(c);
                break;
            }
        }
    }
}

// The new list seen through what the carry-over reads and writes, records or compact entries.
struct RecordList {
    QList<M3uItem> &items;
    qsizetype size() const { return items.size(); }
    QStringView url(qsizetype i) const { return items.at(i).url; }
    std::optional<QStringView> name(qsizetype i) const {
        const std::optional<QString> &name = items.at(i).name;
        return name ? std::optional<QStringView>(*name) : std::nullopt;
    }
    void setId(qsizetype i, const QString &id) { items[i].id = id; }
};
// Texts are decoded into two reused buffers: a view stays valid until the next call for the same part.
struct EntryList {
    M3uEntries &entries;
    QString urlBuffer;
    QString nameBuffer;
    qsizetype size() const { return entries.size(); }
    QStringView url(qsizetype i) { return entries.decodeUrl(i, urlBuffer); }
    std::optional<QStringView> name(qsizetype i) { return entries.decodeName(i, nameBuffer); }
    void setId(qsizetype i, const QString &id) { entries.setId(i, id); }
};

template <typename NewList> void carryOver(NewList &&newItems, const QList<M3uItem> &oldItems) {
    if (oldItems.isEmpty())
        return;
    // The k-th new entry with a key takes the identifier of the k-th old one.
    OldEntriesByKey oldEntries(oldItems);
    QList<bool> matched(newItems.size(), false);
    QList<bool> taken(oldItems.size(), false);
    bool allMatched = true;
    for (qsizetype i = 0; i < newItems.size(); ++i) {
        if (const qsizetype old = oldEntries.take(newItems.url(i), newItems.name(i)); old >= 0) {
            newItems.setId(i, oldItems[old].id);
            matched[i] = taken[old] = true;
        } else {
            allMatched = false;
        }
    }
    if (!allMatched)
        carryOverQuotedCuts(newItems, matched, oldItems, taken);
}

} // namespace

QList<M3uItem> M3uRefresh::updateM3UItemIdsByPosition(QList<M3uItem> newItems,
                                                      const QList<M3uItem> &oldItems) {
    carryOver(RecordList{newItems}, oldItems);
    return newItems;
}

M3uEntries M3uRefresh::updateM3UItemIdsByPosition(M3uEntries newEntries, const QList<M3uItem> &oldItems) {
    carryOver(EntryList{newEntries, {}, {}}, oldItems);
    return newEntries;
}

QCoro::Task<M3uRefreshOutcome> M3uRefresh::refreshM3uPlaylist(Playlist playlist, QList<M3uItem> oldItems,
                                                              std::optional<QString> chosenFilePath) {
    const QString source = playlist.url.value_or(QString());
    const bool fromUrl = source.startsWith(QLatin1String("http"));
    if (!fromUrl && !chosenFilePath)
        co_return M3uRefreshOutcome{};
    M3uRefreshOutcome outcome;
    try {
        // A named future: g++ 12 mishandles a temporary chosen by ?: inside co_await.
        const QFuture<M3uEntries> parsing = fromUrl
                                                ? M3uParser::parseUrlEntries(playlist.id, source)
                                                : M3uParser::parseFileEntries(playlist.id, *chosenFilePath);
        M3uEntries items = co_await parsing;
        outcome.items = updateM3UItemIdsByPosition(std::move(items), oldItems);
        outcome.status = M3uRefreshOutcome::Status::ready;
    } catch (const std::exception &e) {
        outcome.status = M3uRefreshOutcome::Status::failed;
        outcome.error = QString::fromUtf8(e.what());
    }
    co_return outcome;
}
