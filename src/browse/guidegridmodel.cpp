/*
 * Lays out programmes of many channels on a time axis and serves them to a list view, reading only
 * what lies near the visible part. setView turns the visible rows and times into a window of whole
 * chunks; fetch asks the backend for what is lacking, store files the answer per row, evict
 * forgets distant data, and data() cuts cells from what is held. The focus is a row and a time;
 * resolve finds the programme there, or waits until store brings it. Both kinds of backend request
 * remember m_generation, and an answer from an earlier generation is dropped.
 */
#include "guidegridmodel.h"

#include "contentnavigation.h"
#include "core/futurewatch.h"
#include "guide/guideservice.h"
#include "guide/guidesources.h"
#include "player/catchupplayback.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QLocale>
#include <algorithm>

namespace {
constexpr qint64 kDay = 24 * 3600;
constexpr qint64 kLastWithoutStop = 3600;

QVariantMap cellVariant(const GuideGridModel::Cell &cell, const EpgProgramme &p, bool playable) {
    return {{QStringLiteral("start"), cell.start}, {QStringLiteral("stop"), cell.stop},
            {QStringLiteral("from"), cell.from},   {QStringLiteral("to"), cell.to},
            {QStringLiteral("title"), p.title},    {QStringLiteral("episode"), p.episode},
            {QStringLiteral("playable"), playable}};
}

// The grid counts in epoch seconds; the catch-up calls and the archive request take date-times, so
// values are converted only on their way there.
QDateTime utc(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}
} // namespace

// Only this constructor follows the guide service's revisions. A model built with its own backend
// reads again only when its channels, range or view change.
GuideGridModel::GuideGridModel(QObject *parent)
    : GuideGridModel(Backend{[](const ContentItem &item) {
                                 return GuideService::instance().channelFor(guidesources::keysOf(item));
                             },
                             [](const QStringList &ids, qint64 from, qint64 to) {
                                 return GuideService::instance().programmes(ids, from, to);
                             },
                             [] { return GuideService::instance().lastStart(); }},
                     parent) {
    // A refresh (or a matching that arrives late) changes which channels have programmes.
    connect(&GuideService::instance(), &GuideService::revisionChanged, this, [this] {
        // Several revision signals in one turn of the event loop lead to a single reload: the
        // first queues guideChanged, the others return here until guideChanged clears the flag.
        if (m_reloadScheduled)
            return;
        m_reloadScheduled = true;
        QMetaObject::invokeMethod(this, &GuideGridModel::guideChanged, Qt::QueuedConnection);
    });
}

GuideGridModel::GuideGridModel(Backend backend, QObject *parent)
    : QAbstractListModel(parent), m_backend(std::move(backend)) {
    // m_origin is still 0 here, so this also computes a first range, before there are any
    // channels.
    setNow(QDateTime::currentSecsSinceEpoch());
    // The day names, the ruler's times and the details are written in the interface's language.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool GuideGridModel::eventFilter(QObject *watched, QEvent *event) {
    // A filter on the application object sees the events of other objects too, hence the check of
    // the receiver. The signals below change no value; they make bindings fetch the translated
    // texts again. The event itself is passed on.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
        emit rangeChanged();
        emit windowChanged();
        emit currentChanged();
    }
    return QAbstractListModel::eventFilter(watched, event);
}

// ---- time arithmetic

qint64 GuideGridModel::dayStart(qint64 at, const QTimeZone &zone) {
    // startOfDay gives the first moment that exists on that date, so a zone whose clock change
    // skips midnight still gets a valid start.
    return QDateTime::fromSecsSinceEpoch(at, zone).date().startOfDay(zone).toSecsSinceEpoch();
}

qint64 GuideGridModel::addDays(qint64 at, int days, const QTimeZone &zone) {
    // By the calendar: a day of a clock change has 23 or 25 hours.
    return QDateTime::fromSecsSinceEpoch(at, zone).addDays(days).toSecsSinceEpoch();
}

QList<qint64> GuideGridModel::halfHourMarks(qint64 from, qint64 to, const QTimeZone &zone) {
    // Counted from the local midnight, so zones half an hour or 45 minutes off UTC get marks on the hour.
    QList<qint64> out;
    const qint64 base = dayStart(from, zone);
    // Rounds up to the next half hour, leaving a time already on one alone: 4000 s after midnight
    // gives (4000 + 1799) / 1800 = 3, so the first mark is at 5400 s, 01:30.
    qint64 at = base + (from - base + kHalfHour - 1) / kHalfHour * kHalfHour;
    for (; at < to; at += kHalfHour)
        out << at;
    return out;
}

qint64 GuideGridModel::endOf(const QList<EpgProgramme> &programmes, qsizetype index) {
    const EpgProgramme &p = programmes.at(index);
    const std::optional<qint64> next =
        index + 1 < programmes.size() ? std::optional<qint64>(programmes.at(index + 1).start) : std::nullopt;
    qint64 end = p.stop ? *p.stop : next.value_or(p.start + kLastWithoutStop);
    // With a start of 1000, a stop of 5000 and a next start of 4000, the end is 4000. A stop of
    // 3000 stays as it is and leaves a gap. This relies on the list being in start order.
    if (next && *next < end)
        end = *next; // overlapping programmes would draw over each other
    return end;
}

QList<GuideGridModel::Cell> GuideGridModel::cellsOf(const QList<EpgProgramme> &programmes, qint64 from,
                                                    qint64 to) {
    QList<Cell> out;
    for (qsizetype i = 0; i < programmes.size(); ++i) {
        const qint64 start = programmes.at(i).start;
        const qint64 stop = endOf(programmes, i);
        // Both ranges are half open, so a programme that stops exactly at `from` gives no cell.
        // The last test drops programmes left without length, such as one whose stop is not after
        // its start. For a window of 10800 to 21600, a programme of 9000 to 12600 keeps those
        // times but is drawn from 10800 to 12600.
        if (stop <= from || start >= to || stop <= start)
            continue;
        out << Cell{start, stop, std::max(start, from), std::min(stop, to), i};
    }
    return out;
}

// ---- channels and range

void GuideGridModel::setSource(QAbstractItemModel *source) {
    if (m_source == source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        // Each of these signals rebuilds all rows through setChannels, which also puts the focus
        // back on row 0 at the present time.
        connect(source, &QAbstractItemModel::modelReset, this, &GuideGridModel::readSource);
        connect(source, &QAbstractItemModel::layoutChanged, this, &GuideGridModel::readSource);
        connect(source, &QAbstractItemModel::rowsInserted, this, &GuideGridModel::readSource);
        connect(source, &QAbstractItemModel::rowsRemoved, this, &GuideGridModel::readSource);
    }
    readSource();
    emit sourceChanged();
}

void GuideGridModel::readSource() {
    QList<ContentItem> channels;
    if (m_source) {
        // The role is found by its name, so different models can serve as source. One without an
        // "item" role gives -1 and leaves the grid empty.
        const int role = m_source->roleNames().key(QByteArrayLiteral("item"), -1);
        const int rows = m_source->rowCount();
        channels.reserve(rows);
        for (int row = 0; row < rows && role >= 0; ++row)
            channels << m_source->data(m_source->index(row, 0), role).value<ContentItem>();
    }
    setChannels(channels);
}

void GuideGridModel::setChannels(const QList<ContentItem> &channels) {
    const int before = count();
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(channels.size());
    for (const ContentItem &item : channels)
        m_rows << Channel{item, m_backend.channelOf ? m_backend.channelOf(item) : QString(),
                          CatchupPlayback::archiveDaysOf(item)};
    // Held programmes are keyed by row number, which means another channel after a reset. Raising
    // the generation keeps answers still under way from being filed under the new rows.
    m_held.clear();
    ++m_generation;
    endResetModel();
    if (count() != before)
        emit countChanged();
    if (m_origin != 0)
        updateRange(); // the channels' archives decide how far back the grid reaches
    m_row = 0;
    m_cursor = clampTime(m_now);
    resolve(Toward::after, false);
    // This and fetch come after updateRange, which may raise the generation once more; a request
    // sent before it would have its answer dropped. Before the first setView, fetch does nothing
    // because m_last is below m_first.
    askForRange();
    fetch();
}

void GuideGridModel::resolveChannels() {
    QList<int> changed;
    for (int row = 0; row < count(); ++row) {
        const QString id = m_backend.channelOf ? m_backend.channelOf(m_rows[row].item) : QString();
        // Only a row whose guide id changed loses its programmes, since they belong to the former
        // id. The other rows go on showing theirs during the reload.
        if (id != m_rows[row].guideId) {
            m_rows[row].guideId = id;
            m_held.remove(row);
            changed << row;
        }
    }
    rowsChanged(changed);
}

void GuideGridModel::setTimeZone(const QTimeZone &zone) {
    m_zone = zone;
    updateRange();
}

void GuideGridModel::setNow(qint64 now) {
    if (now == m_now)
        return;
    // An origin of 0 means that no range has been computed yet. After that the range is recomputed
    // only when the local date changes, not on each tick of the clock.
    const bool newDay = m_origin == 0 || dayStart(now, m_zone) != dayStart(m_now, m_zone);
    m_now = now;
    emit nowChanged();
    if (newDay)
        updateRange();
}

void GuideGridModel::updateRange() {
    const qint64 today = dayStart(m_now, m_zone);
    // One day back, or as far as the longest archive of the channels shown reaches.
    int lookBack = 1;
    // Archives of 3 and 30 days give a look back of 14, the 30 being cut to kMaxLookBackDays. A
    // channel without an archive does not count.
    for (const Channel &channel : std::as_const(m_rows))
        if (channel.archiveDays)
            lookBack = std::max(lookBack, std::min(*channel.archiveDays, kMaxLookBackDays));
    const qint64 origin = addDays(today, -lookBack, m_zone);
    // m_lastStart is 0 while unknown, and then the present day is the last one. A last start on
    // Friday at 23:30 puts the end at Saturday's midnight.
    const qint64 end = addDays(dayStart(std::max(m_now, m_lastStart), m_zone), 1, m_zone);
    if (origin == m_origin && end == m_end)
        return;
    if (origin != m_origin) {
        // Chunks are counted from the origin: a new one makes every held chunk another.
        m_held.clear();
        ++m_generation;
    }
    m_origin = origin;
    m_end = end;
    // Must follow the two assignments above, because clampTime works with the new bounds.
    m_cursor = clampTime(m_cursor);
    emit rangeChanged();
    // The window was built from the former origin and end, so the last view is applied again, cut
    // to the new range. Without a view yet there is nothing to redo.
    if (m_last >= m_first)
        setView(m_first, m_last, std::max(m_windowFrom, m_origin), std::min(m_windowTo, m_end));
}

void GuideGridModel::askForRange() {
    if (!m_backend.lastStart)
        return;
    const int generation = m_generation;
    whenFinished(
        m_backend.lastStart(), this,
        [this, generation](const std::optional<qint64> &last) {
            if (generation != m_generation)
                return;
            // No value becomes 0, which updateRange treats as unknown. The origin does not depend
            // on this value, so a later last start extends the end without discarding held chunks.
            m_lastStart = last.value_or(0);
            updateRange();
        },
        [](const std::exception &) {}); // the range stays what the shown channels give
}

QVariantList GuideGridModel::days() const {
    QVariantList out;
    const qint64 today = dayStart(m_now, m_zone);
    const QLocale locale;
    // The labels compare exact seconds, so the step has to go by the calendar. Adding 24 hours
    // across a 23-hour day would land at 01:00 and miss the match with today or tomorrow.
    for (qint64 day = m_origin; day < m_end; day = addDays(day, 1, m_zone)) {
        QString label;
        if (day == addDays(today, -1, m_zone))
            label = qtTrId("guide_grid_yesterday");
        else if (day == today)
            label = qtTrId("guide_grid_today");
        else if (day == addDays(today, 1, m_zone))
            label = qtTrId("guide_grid_tomorrow");
        else
            label =
                locale.toString(QDateTime::fromSecsSinceEpoch(day, m_zone).date(), QStringLiteral("ddd d"));
        out << QVariantMap{{QStringLiteral("start"), day}, {QStringLiteral("label"), label}};
    }
    return out;
}

QVariantList GuideGridModel::marks(qint64 from, qint64 to) const {
    QVariantList out;
    const QLocale locale;
    for (qint64 at : halfHourMarks(from, to, m_zone))
        out << QVariantMap{
            {QStringLiteral("at"), at},
            {QStringLiteral("text"),
             locale.toString(QDateTime::fromSecsSinceEpoch(at, m_zone).time(), QLocale::ShortFormat)}};
    return out;
}

// ---- windowing

qint64 GuideGridModel::chunkOf(qint64 time) const {
    const qint64 offset = time - m_origin;
    // Rounds down on both sides of the origin. An offset of 12000 falls in the chunk at +10800. An
    // offset of -1 gives (-1 - 10800 + 1) / 10800 = -1, the chunk before the origin, where plain
    // division would give 0.
    return m_origin + (offset >= 0 ? offset / kChunk : (offset - kChunk + 1) / kChunk) * kChunk;
}

qint64 GuideGridModel::clampTime(qint64 time) const {
    // The end is exclusive, so the last allowed time is one second before it. While there is no
    // range the time passes unchanged, as std::clamp needs ordered bounds.
    return m_end > m_origin ? std::clamp(time, m_origin, m_end - 1) : time;
}

void GuideGridModel::setView(int firstRow, int lastRow, qint64 from, qint64 to) {
    m_first = std::max(0, firstRow);
    m_last = std::min(count() - 1, lastRow);
    // Cells for the chunks the view touches; programmes are read a chunk further either side, so a
    // scroll finds them held when it reaches the next chunk.
    const qint64 windowFrom = std::max(m_origin, chunkOf(from));
    // `to` is exclusive, so to - 1 keeps a view ending on a chunk border from pulling in the next
    // chunk. A view from +7200 to +21600 after the origin gives a window from 0 to +21600, two
    // chunks.
    const qint64 windowTo = std::min(m_end, chunkOf(std::max(from, to - 1)) + kChunk);
    if (windowFrom != m_windowFrom || windowTo != m_windowTo) {
        m_windowFrom = windowFrom;
        m_windowTo = windowTo;
        emit windowChanged();
        // The window is shared, so the cells of every row change with it, not just those in view.
        if (count() > 0)
            emit dataChanged(index(0), index(count() - 1), {CellsRole, StatusRole});
    }
    evict();
    fetch();
}

void GuideGridModel::fetch(bool again) {
    if (m_last < m_first || !m_backend.programmes || m_windowTo <= m_windowFrom)
        return;
    // The screenful above and below as well: a page key finds its rows read.
    const int span = m_last - m_first + 1;
    const int lo = std::max(0, m_first - span);
    const int hi = std::min(count() - 1, m_last + span);
    const qint64 readFrom = std::max(m_origin, m_windowFrom - kChunk);
    const qint64 readTo = std::min(m_end, m_windowTo + kChunk);
    // The bounds start out reversed so that the first missing chunk sets both. They end up
    // spanning the missing chunks of all rows, because one request serves the whole batch: if one
    // row lacks the first chunk and another the third, both are asked for all three.
    qint64 from = readTo;
    qint64 to = readFrom;
    QList<int> rows;
    for (int row = lo; row <= hi; ++row) {
        if (m_rows[row].guideId.isEmpty())
            continue;
        // operator[] creates the entry on purpose: store skips rows that have none, taking them as
        // dropped. An entry without chunks still counts as loading.
        const Held &held = m_held[row];
        bool missing = false;
        for (qint64 chunk = readFrom; chunk < readTo; chunk += kChunk) {
            if (again || (!held.chunks.contains(chunk) && !held.pending.contains(chunk))) {
                from = std::min(from, chunk);
                to = std::max(to, chunk + kChunk);
                missing = true;
            }
        }
        if (missing)
            rows << row;
    }
    if (rows.isEmpty())
        return;
    QStringList ids;
    QSet<QString> seen;
    for (int row : rows) {
        const QString &id = m_rows[row].guideId;
        // Channels can share a guide id. It is asked for once, and store then hands the same
        // programmes to each of their rows.
        if (!seen.contains(id)) {
            seen.insert(id);
            ids << id;
        }
        // Marks the whole span as asked for, so that scrolling before the answer arrives does not
        // request it again. store counts a chunk as read only if it finds this mark.
        for (qint64 chunk = from; chunk < to; chunk += kChunk)
            m_held[row].pending.insert(chunk);
    }
    const int generation = m_generation;
    whenFinished(
        m_backend.programmes(ids, from, to), this,
        [this, rows, from, to, generation](const Programmes &found) {
            store(rows, from, to, found, generation);
        },
        [this, rows, from, to, generation](const std::exception &e) {
            // Read as empty: a failing file is not asked again on every scroll.
            qInfo().noquote() << "Programme guide unavailable:" << e.what();
            store(rows, from, to, {}, generation);
        });
}

void GuideGridModel::store(const QList<int> &rows, qint64 from, qint64 to, const Programmes &found,
                           int generation) {
    // Whatever raises the generation also clears the held rows or their pending marks, so dropping
    // the answer here leaves no chunk waiting for it.
    if (generation != m_generation)
        return;
    QList<int> changed;
    for (int row : rows) {
        const auto it = m_held.find(row);
        if (it == m_held.end() || row >= count())
            continue; // dropped meanwhile
        Held &held = *it;
        // What was held over this time is replaced whole: a refresh may have changed it.
        for (auto p = held.programmes.begin(); p != held.programmes.end();) {
            // Goes by the start alone. For an answer covering 10800 to 21600, a held programme
            // that began at 9000 stays even if it runs into that time.
            if (p.key() >= from && p.key() < to)
                p = held.programmes.erase(p);
            else
                ++p;
        }
        for (const EpgProgramme &p : found.value(m_rows[row].guideId))
            held.programmes.insert(p.start, p);
        for (qint64 chunk = from; chunk < to; chunk += kChunk) {
            // A chunk evicted while its answer was under way has lost its mark and is not counted
            // as read, so it is asked for again when the view returns.
            if (held.pending.remove(chunk))
                held.chunks.insert(chunk);
        }
        changed << row;
    }
    // Answers arrive after the view may have moved on: what they hold beyond it goes at once.
    evict();
    rowsChanged(changed);
    // Finishes a move that was waiting for this row. If the answer covers some other time than the
    // cursor's, resolve simply goes back to waiting.
    if (m_unresolved && changed.contains(m_row))
        resolve(*m_unresolved, m_unresolvedMovesCursor);
}

void GuideGridModel::evict() {
    if (m_last < m_first)
        return;
    // Rows three screenfuls away and hours beyond a chunk past what is read are forgotten.
    const int span = m_last - m_first + 1;
    // With rows 40 to 49 in view, rows 10 to 79 are kept while fetch reads 30 to 59. Keeping more
    // than is read, in time as well as in rows, means that a small scroll back and forth does not
    // read the same data again.
    const int lo = m_first - 3 * span;
    const int hi = m_last + 3 * span;
    const qint64 keepFrom = m_windowFrom - 2 * kChunk;
    const qint64 keepTo = m_windowTo + 2 * kChunk;
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (it.key() < lo || it.key() > hi) {
            it = m_held.erase(it);
            continue;
        }
        Held &held = *it;
        for (QSet<qint64> *set : {&held.chunks, &held.pending}) {
            for (auto c = set->begin(); c != set->end();) {
                if (*c < keepFrom || *c >= keepTo)
                    c = set->erase(c);
                else
                    ++c;
            }
        }
        for (auto p = held.programmes.begin(); p != held.programmes.end();) {
            const auto next = std::next(p);
            // A programme that began before keepFrom but runs past it must stay, as the chunks
            // kept after it still show its remainder. `next` is taken before the erase, which
            // invalidates p.
            const qint64 end = p->stop.value_or(next != held.programmes.end() ? next.key() : p.key() + 1);
            if (p.key() >= keepTo || end <= keepFrom)
                p = held.programmes.erase(p);
            else
                ++p;
        }
        ++it;
    }
}

void GuideGridModel::guideChanged() {
    // Cleared first, so that a revision arriving from here on schedules another reload.
    m_reloadScheduled = false;
    resolveChannels();
    // Read again what the view holds; the cells (and "no information" rows) shown stay until the
    // answers replace them.
    ++m_generation;
    // The answers to these requests will now be dropped. fetch(true) asks again only for what is
    // near the view, so marks farther away would otherwise block their chunks from being read
    // later.
    for (Held &held : m_held)
        held.pending.clear();
    askForRange();
    fetch(true);
}

void GuideGridModel::rowsChanged(const QList<int> &rows) {
    for (int row : rows)
        emit dataChanged(index(row), index(row), {CellsRole, StatusRole});
}

// ---- rows

QList<EpgProgramme> GuideGridModel::programmesOf(int row) const {
    const auto it = m_held.constFind(row);
    // The map is keyed by start, so the list comes out in start order, which endOf, cellsOf and
    // resolve depend on.
    return it == m_held.cend() ? QList<EpgProgramme>() : it->programmes.values();
}

QList<EpgProgramme> GuideGridModel::heldProgrammes(int row) const {
    return programmesOf(row);
}

QList<int> GuideGridModel::heldRows() const {
    QList<int> rows;
    for (auto it = m_held.cbegin(); it != m_held.cend(); ++it)
        if (!it->programmes.isEmpty() || !it->chunks.isEmpty())
            rows << it.key();
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool GuideGridModel::covered(int row, qint64 time) const {
    const auto it = m_held.constFind(row);
    // Tells "nothing is on at this time" from "not read yet"; a chunk merely asked for does not
    // count.
    return it != m_held.cend() && it->chunks.contains(chunkOf(time));
}

QString GuideGridModel::status(int row) const {
    // "none": the guide has no such channel; "loading"; "empty": nothing in the window; "ready".
    if (m_rows[row].guideId.isEmpty())
        return QStringLiteral("none");
    const QList<EpgProgramme> programmes = programmesOf(row);
    // Tested before the chunks, so a row with something to show stays ready while the rest of the
    // window is being read.
    if (!cellsOf(programmes, m_windowFrom, m_windowTo).isEmpty())
        return QStringLiteral("ready");
    const auto it = m_held.constFind(row);
    if (it == m_held.cend())
        return QStringLiteral("loading");
    // "empty" is reported only once every chunk of the window has been read; a single one lacking
    // still means loading.
    for (qint64 chunk = m_windowFrom; chunk < m_windowTo; chunk += kChunk)
        if (!it->chunks.contains(chunk))
            return QStringLiteral("loading");
    return QStringLiteral("empty");
}

int GuideGridModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant GuideGridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    const Channel &channel = m_rows.at(index.row());
    switch (role) {
    case NameRole:
    case Qt::DisplayRole:
        return channel.item.name();
    case LogoRole:
        return channel.item.imagePath();
    case StatusRole:
        return status(index.row());
    case CellsRole: {
        const QList<EpgProgramme> programmes = programmesOf(index.row());
        QVariantList out;
        // The cell's stop is the programme's shown end, as catch-up asks for it.
        const bool archive = channel.archiveDays.has_value();
        // The index of a cell points into this same list. A programme still on air is never marked
        // playable here, whereas playable() leaves that decision to CatchupPlayback.
        for (const Cell &cell : cellsOf(programmes, m_windowFrom, m_windowTo))
            out << cellVariant(cell, programmes.at(cell.index),
                               archive && cell.stop <= m_now &&
                                   CatchupPlayback::playable(channel.item, utc(cell.start), utc(cell.stop),
                                                             utc(m_now)));
        return out;
    }
    case ArchiveRole:
        return channel.archiveDays.has_value();
    }
    return {};
}

QHash<int, QByteArray> GuideGridModel::roleNames() const {
    return {{NameRole, "name"},
            {LogoRole, "logo"},
            {CellsRole, "cells"},
            {StatusRole, "status"},
            {ArchiveRole, "archive"}};
}

// ---- focus

QVariantMap GuideGridModel::current() const {
    if (!m_current)
        return {};
    QVariantMap map = GuideService::toVariant(*m_current);
    map.insert(QStringLiteral("row"), m_row);
    return map;
}

void GuideGridModel::resolve(Toward toward, bool moveCursor) {
    m_current.reset();
    m_unresolved.reset();
    if (m_row < 0 || m_row >= count()) {
        emit currentChanged();
        return;
    }
    // A row without a guide id is not waited for, since fetch never asks for it; it ends up with
    // no current programme.
    if (!m_rows[m_row].guideId.isEmpty() && !covered(m_row, m_cursor)) {
        // Resolved when the row's programmes of that time arrive.
        m_unresolved = toward;
        m_unresolvedMovesCursor = moveCursor;
        emit currentChanged();
        return;
    }
    const QList<EpgProgramme> programmes = programmesOf(m_row);
    std::optional<qsizetype> found;
    for (qsizetype i = 0; i < programmes.size() && !found; ++i)
        if (programmes[i].start <= m_cursor && m_cursor < endOf(programmes, i))
            found = i;
    if (!found && toward == Toward::after) {
        // Takes the nearest later start, but passes over a programme whose own chunk has not been
        // read in full.
        for (qsizetype i = 0; i < programmes.size() && !found; ++i)
            if (programmes[i].start > m_cursor && covered(m_row, programmes[i].start))
                found = i;
    } else if (!found && toward == Toward::before) {
        // Used when the cursor lies in a gap: with one programme ending at 1000 and the next
        // starting at 2000, moving left from the second puts the cursor at 1999, and this finds
        // the first.
        for (qsizetype i = programmes.size() - 1; i >= 0 && !found; --i)
            if (endOf(programmes, i) <= m_cursor)
                found = i;
    }
    if (found) {
        m_current = programmes[*found];
        // From here on the current programme has a stop, which moveRight dereferences without a
        // check.
        m_current->stop = endOf(programmes, *found);
        // The clamp matters for a programme that began before the grid's origin: the cursor then
        // stays at the origin.
        if (moveCursor)
            m_cursor = clampTime(m_current->start);
    }
    emit currentChanged();
}

void GuideGridModel::moveRows(int delta) {
    if (count() == 0)
        return;
    // A step larger than what remains, such as a page, stops at the first or last row.
    const int row = std::clamp(m_row + delta, 0, count() - 1);
    if (row == m_row)
        return;
    m_row = row;
    resolve(Toward::after, false);
}

void GuideGridModel::moveRight() {
    if (m_current) {
        if (*m_current->stop >= m_end)
            return;
        // The end is exclusive, so this is already the first second after the programme. If a gap
        // follows, Toward::after goes on to the next start.
        m_cursor = *m_current->stop;
        resolve(Toward::after, true);
        return;
    }
    // No programme here: step by half an hour.
    const qint64 base = dayStart(m_cursor, m_zone);
    // Goes to the next mark strictly after the cursor: 4000 s after midnight gives 2 + 1 = 3, so
    // 5400, and so does 3600.
    m_cursor = clampTime(base + ((m_cursor - base) / kHalfHour + 1) * kHalfHour);
    resolve(Toward::here, false);
}

void GuideGridModel::moveLeft() {
    if (m_current) {
        if (m_current->start <= m_origin)
            return;
        m_cursor = m_current->start - 1;
        resolve(Toward::before, true);
        return;
    }
    const qint64 base = dayStart(m_cursor, m_zone);
    // The mirror of moveRight, strictly before the cursor: 4000 s gives 3 - 1 = 2, so 3600, and
    // 3600 itself gives 1800. At midnight the result is -1800, which is 23:30 of the day before.
    m_cursor = clampTime(base + ((m_cursor - base + kHalfHour - 1) / kHalfHour - 1) * kHalfHour);
    resolve(Toward::here, false);
}

void GuideGridModel::goToNow() {
    m_cursor = clampTime(m_now);
    resolve(Toward::after, false);
}

void GuideGridModel::setCursor(int row, qint64 time) {
    if (count() == 0)
        return;
    m_row = std::clamp(row, 0, count() - 1);
    m_cursor = clampTime(time);
    // Toward::here keeps the focus on the chosen spot: a time in a gap has no current programme
    // instead of jumping to a neighbour.
    resolve(Toward::here, false);
}

// ---- catch-up

bool GuideGridModel::playable(int row, qint64 start) const {
    if (row < 0 || row >= count() || !m_rows.at(row).archiveDays)
        return false;
    const QList<EpgProgramme> programmes = programmesOf(row);
    // Searches only what the row holds now and needs the exact start, so a programme not read yet
    // or already evicted gives false.
    for (qsizetype i = 0; i < programmes.size(); ++i)
        if (programmes.at(i).start == start)
            return CatchupPlayback::playable(m_rows.at(row).item, utc(start), utc(endOf(programmes, i)),
                                             utc(m_now));
    return false;
}

QVariantMap GuideGridModel::programmeRequest(int row, qint64 start, bool fromStart) const {
    if (row < 0 || row >= count())
        return {};
    const QList<EpgProgramme> programmes = programmesOf(row);
    qsizetype found = -1;
    for (qsizetype i = 0; i < programmes.size() && found < 0; ++i)
        if (programmes.at(i).start == start)
            found = i;
    if (found < 0 || start > m_now)
        return {};
    const bool past = endOf(programmes, found) <= m_now;
    // A programme on air opens the archive only when asked for from its start; the empty map
    // leaves the page to play the channel live.
    if (!past && !fromStart)
        return {};
    const Channel &channel = m_rows.at(row);
    if (!channel.archiveDays)
        return {{QStringLiteral("message"), qtTrId("catchup_no_archive")}};
    if (!playable(row, start))
        return {{QStringLiteral("message"), qtTrId("catchup_outside_window")}};
    // The programme and those after it that have begun: the archive plays on until live.
    PlaybackRequest request(channel.item, PlaybackRequest::Source::guide, std::nullopt,
                            PlaybackRequest::Start::programme);
    // At 20:00, choosing the 18:00 programme of a row holding starts at 18:00, 19:00, 19:30 and
    // 20:30 puts the first three into the request.
    for (qsizetype i = found; i < programmes.size() && programmes.at(i).start <= m_now; ++i)
        request.programmes.append(ArchiveProgramme{programmes.at(i).title, utc(programmes.at(i).start),
                                                   utc(endOf(programmes, i))});
    QVariantMap out = ContentNavigation::toVariant(ContentNavigation::navigateByContentType(channel.item),
                                                   PlaybackRequest::Source::guide);
    out.insert(QStringLiteral("request"), QVariant::fromValue(request));
    return out;
}
