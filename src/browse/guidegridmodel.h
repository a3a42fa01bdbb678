#pragma once

#include "core/contentitem.h"
#include "core/epgprogramme.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTimeZone>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

// The programme grid of a list of channels: one row per channel, the programmes around the view as
// cells. Only rows near the view hold programmes: they are read in one batch per screenful, a few hours
// at a time, and dropped once the view is far away, so a thousand channels over a week cost about
// what one screenful costs. The focused programme (a row and a time) lives here too, so moving by
// keys works the same whether or not its programmes have arrived yet.
class GuideGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // Rows with an "item" role holding a ContentItem (a ContentItemsModel): the channels, in order.
    Q_PROPERTY(QAbstractItemModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The clock the grid shows (epoch seconds), given by the page.
    Q_PROPERTY(qint64 now READ now WRITE setNow NOTIFY nowChanged)
    // The time the grid spans: from the start of yesterday (or of the first day the channels' archives
    // keep) to the end of the guide's last day.
    Q_PROPERTY(qint64 origin READ origin NOTIFY rangeChanged)
    Q_PROPERTY(qint64 end READ end NOTIFY rangeChanged)
    // [{start, label}] for each day of the span.
    Q_PROPERTY(QVariantList days READ days NOTIFY rangeChanged)
    // The time the rows' cells cover: the three-hour chunks the view touches.
    Q_PROPERTY(qint64 windowFrom READ windowFrom NOTIFY windowChanged)
    Q_PROPERTY(qint64 windowTo READ windowTo NOTIFY windowChanged)
    Q_PROPERTY(int currentRow READ currentRow NOTIFY currentChanged)
    // The focused time: Up and Down keep it, Left and Right move it to a programme's start.
    Q_PROPERTY(qint64 cursor READ cursor NOTIFY currentChanged)
    // The focused programme's start (-1: none) and the programme itself ({title, start, stop, ...}).
    Q_PROPERTY(qint64 currentStart READ currentStart NOTIFY currentChanged)
    Q_PROPERTY(QVariantMap current READ current NOTIFY currentChanged)

public:
    // ArchiveRole: whether the channel keeps an archive of past programmes.
    enum Role { NameRole = Qt::UserRole + 1, LogoRole, CellsRole, StatusRole, ArchiveRole };
    using Programmes = QHash<QString, QList<EpgProgramme>>;

    // Where the grid gets its data; the default is the Guide service of the current playlist.
    struct Backend {
        std::function<QString(const ContentItem &)> channelOf; // "" when the guide has no such channel
        std::function<QFuture<Programmes>(const QStringList &, qint64, qint64)> programmes;
        std::function<QFuture<std::optional<qint64>>()> lastStart;
    };

    static constexpr qint64 kChunk = 3 * 3600; // programmes are read this many seconds at a time
    static constexpr qint64 kHalfHour = 1800;
    // The grid looks back at most this many days, whatever a panel claims its archive keeps.
    static constexpr int kMaxLookBackDays = 14;

    explicit GuideGridModel(QObject *parent = nullptr);
    explicit GuideGridModel(Backend backend, QObject *parent = nullptr);

    // Time arithmetic, in the given zone.
    static qint64 dayStart(qint64 at, const QTimeZone &zone);
    static qint64 addDays(qint64 at, int days, const QTimeZone &zone);
    static QList<qint64> halfHourMarks(qint64 from, qint64 to, const QTimeZone &zone);
    // Where programme `index` of a channel's programmes (in start order) ends: its stop, but never past
    // the next start; without a stop, the next start; the last one without a stop runs an hour.
    static qint64 endOf(const QList<EpgProgramme> &programmes, qsizetype index);
    struct Cell {
        qint64 start = 0; // the programme's own times
        qint64 stop = 0;
        qint64 from = 0; // what of it lies inside the window
        qint64 to = 0;
        qsizetype index = 0;
        bool operator==(const Cell &) const = default;
    };
    // The cells of the programmes that overlap [from, to), clipped to it.
    static QList<Cell> cellsOf(const QList<EpgProgramme> &programmes, qint64 from, qint64 to);

    QAbstractItemModel *source() const { return m_source; }
    void setSource(QAbstractItemModel *source);
    void setChannels(const QList<ContentItem> &channels);
    const ContentItem &channelAt(int row) const { return m_rows.at(row).item; }
    void setTimeZone(const QTimeZone &zone);

    int count() const { return int(m_rows.size()); }
    qint64 now() const { return m_now; }
    void setNow(qint64 now);
    qint64 origin() const { return m_origin; }
    qint64 end() const { return m_end; }
    QVariantList days() const;
    qint64 windowFrom() const { return m_windowFrom; }
    qint64 windowTo() const { return m_windowTo; }
    int currentRow() const { return m_row; }
    qint64 cursor() const { return m_cursor; }
    qint64 currentStart() const { return m_current ? m_current->start : -1; }
    QVariantMap current() const;

    // The rows firstRow..lastRow show [from, to): read what they and a screenful either side lack,
    // forget what lies far away.
    Q_INVOKABLE void setView(int firstRow, int lastRow, qint64 from, qint64 to);
    // Half-hour marks in [from, to): [{at, text}].
    Q_INVOKABLE QVariantList marks(qint64 from, qint64 to) const;
    Q_INVOKABLE void moveRows(int delta);
    Q_INVOKABLE void moveLeft();
    Q_INVOKABLE void moveRight();
    Q_INVOKABLE void goToNow();
    Q_INVOKABLE void setCursor(int row, qint64 time);
    // What playing the programme of a row that starts at `start` opens. A past programme (or, with
    // fromStart, the one on air) of a channel with an archive: {"route", "item", "request"}, the
    // request starting at the programme with the channel's later programmes after it. Outside the
    // archive: {"message"} saying why. A programme on air or to come without fromStart: {} (the
    // channel live, as the page plays it).
    Q_INVOKABLE QVariantMap programmeRequest(int row, qint64 start, bool fromStart) const;
    // Whether the programme of a row starting at `start` can be played from its archive now.
    Q_INVOKABLE bool playable(int row, qint64 start) const;

    // What a row holds now, for tests and the benchmark.
    QList<EpgProgramme> heldProgrammes(int row) const;
    QList<int> heldRows() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void sourceChanged();
    void countChanged();
    void nowChanged();
    void rangeChanged();
    void windowChanged();
    void currentChanged();

private:
    enum class Toward { here, after, before };
    struct Channel {
        ContentItem item;
        QString guideId;
        std::optional<int> archiveDays; // nothing: no archive
    };
    struct Held {
        QMap<qint64, EpgProgramme> programmes; // by start
        QSet<qint64> chunks;                   // chunk starts read in full
        QSet<qint64> pending;                  // chunk starts asked for
    };

    void readSource();
    void resolveChannels();
    void updateRange();
    void askForRange();
    void fetch(bool again = false); // again: also what is held, after the guide changed
    void evict();
    void store(const QList<int> &rows, qint64 from, qint64 to, const Programmes &found, int generation);
    void guideChanged();
    void resolve(Toward toward, bool moveCursor);
    bool covered(int row, qint64 time) const;
    QList<EpgProgramme> programmesOf(int row) const;
    QString status(int row) const;
    qint64 chunkOf(qint64 time) const;
    qint64 clampTime(qint64 time) const;
    void rowsChanged(const QList<int> &rows);

    Backend m_backend;
    QPointer<QAbstractItemModel> m_source;
    QList<Channel> m_rows;
    QHash<int, Held> m_held;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
    qint64 m_now = 0;
    qint64 m_lastStart = 0;
    qint64 m_origin = 0;
    qint64 m_end = 0;
    qint64 m_windowFrom = 0;
    qint64 m_windowTo = 0;
    int m_first = 0;
    int m_last = -1;
    int m_generation = 0; // bumped when the channels or the guide change: older answers are dropped
    bool m_reloadScheduled = false;

    int m_row = 0;
    qint64 m_cursor = 0;
    std::optional<EpgProgramme> m_current; // with its shown end as stop
    std::optional<Toward> m_unresolved;    // a move waiting for its programmes
    bool m_unresolvedMovesCursor = false;
};
