#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One row of the programme grid drawn as a single item: the cells of the programmes in view as a few
// geometry nodes (one per fill colour) and each title as a texture made once and kept while it shows.
// A row of QML cells costs a Rectangle and a Text with their bindings per programme, made again on every
// scroll to another row; this costs a few nodes, so the grid keeps its frame rate through a week of
// a thousand channels.
class GuideRowView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // [{start, stop, from, to, title}] as the grid model gives them, in start order.
    Q_PROPERTY(QVariantList cells READ cells WRITE setCells NOTIFY cellsChanged)
    // Epoch seconds at x = 0 of the whole grid, its scale, and how far the grid is scrolled (pixels).
    Q_PROPERTY(double origin MEMBER m_origin WRITE setOrigin NOTIFY layoutChanged)
    Q_PROPERTY(double pixelsPerSecond MEMBER m_pixelsPerSecond WRITE setPixelsPerSecond NOTIFY layoutChanged)
    Q_PROPERTY(double timeX MEMBER m_timeX WRITE setTimeX NOTIFY layoutChanged)
    Q_PROPERTY(double now MEMBER m_now WRITE setNow NOTIFY layoutChanged)
    // Right to left: time runs from the right edge, and a title starts at its cell's right edge.
    Q_PROPERTY(bool mirrored MEMBER m_mirrored WRITE setMirrored NOTIFY layoutChanged)
    // The focused programme's start on this row, -1 for none.
    Q_PROPERTY(double currentStart MEMBER m_currentStart WRITE setCurrentStart NOTIFY layoutChanged)
    Q_PROPERTY(QColor cellColor MEMBER m_cellColor WRITE setCellColor NOTIFY styleChanged)
    Q_PROPERTY(QColor onAirColor MEMBER m_onAirColor WRITE setOnAirColor NOTIFY styleChanged)
    Q_PROPERTY(QColor currentColor MEMBER m_currentColor WRITE setCurrentColor NOTIFY styleChanged)
    Q_PROPERTY(QColor textColor MEMBER m_textColor WRITE setTextColor NOTIFY styleChanged)
    // The bar under programmes that can be played from the archive.
    Q_PROPERTY(QColor archiveColor MEMBER m_archiveColor WRITE setArchiveColor NOTIFY styleChanged)
    Q_PROPERTY(QFont font MEMBER m_font WRITE setFont NOTIFY styleChanged)

public:
    struct Cell {
        double start = 0;
        double stop = 0;
        double from = 0; // the part inside the model's window
        double to = 0;
        QString title;
        bool playable = false; // a past programme the channel's archive still holds
    };
    // Where a cell shows, in the row's own coordinates (x is its left edge either way), and how far its
    // title starts from the cell's start edge (the left one, or the right one when mirrored).
    struct Box {
        int cell = 0;
        double x = 0;
        double width = 0;
        double titleX = 0;
    };
    static constexpr double kGap = 2;        // between two cells
    static constexpr double kTitleInset = 8; // from a cell's edge to its title
    // The cells that show in [0, viewWidth) at this scroll. A programme that began left of the view
    // keeps its title in sight, as long as the programme leaves room for it.
    static QList<Box> layout(const QList<Cell> &cells, double origin, double pixelsPerSecond, double timeX,
                             double viewWidth, bool mirrored = false);

    explicit GuideRowView(QQuickItem *parent = nullptr);

    QVariantList cells() const { return m_cellsValue; }
    void setCells(const QVariantList &cells);
    void setOrigin(double v) { setLayoutValue(m_origin, v); }
    void setPixelsPerSecond(double v) { setLayoutValue(m_pixelsPerSecond, v); }
    void setTimeX(double v) { setLayoutValue(m_timeX, v); }
    void setNow(double v) { setLayoutValue(m_now, v); }
    void setCurrentStart(double v) { setLayoutValue(m_currentStart, v); }
    void setMirrored(bool v);
    void setCellColor(const QColor &c) { setStyleValue(m_cellColor, c); }
    void setOnAirColor(const QColor &c) { setStyleValue(m_onAirColor, c); }
    void setCurrentColor(const QColor &c) { setStyleValue(m_currentColor, c); }
    void setTextColor(const QColor &c) { setStyleValue(m_textColor, c); }
    void setArchiveColor(const QColor &c) { setStyleValue(m_archiveColor, c); }
    void setFont(const QFont &font);

signals:
    void cellsChanged();
    void layoutChanged();
    void styleChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void setLayoutValue(double &field, double value);
    template <typename T> void setStyleValue(T &field, const T &value) {
        if (field == value)
            return;
        field = value;
        m_styleGeneration++;
        emit styleChanged();
        update();
    }

    QVariantList m_cellsValue;
    QList<Cell> m_cells;
    double m_origin = 0;
    double m_pixelsPerSecond = 0;
    double m_timeX = 0;
    double m_now = 0;
    double m_currentStart = -1;
    bool m_mirrored = false;
    QColor m_cellColor = Qt::lightGray;
    QColor m_onAirColor = Qt::lightGray;
    QColor m_currentColor = Qt::gray;
    QColor m_textColor = Qt::black;
    QColor m_archiveColor = Qt::darkCyan;
    QFont m_font;
    int m_styleGeneration = 0; // titles made with older colours or fonts are made again
};
