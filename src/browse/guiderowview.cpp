/*
 * Draws one guide row in the scene graph from typed cells. Property setters store a value and ask
 * for a repaint; updatePaintNode then turns the cells into boxes with layout, collects their
 * rectangles in four lists by fill, and gives each title an image node. The row's node lives from
 * frame to frame and holds the title textures, so a scroll mostly moves rectangles. A change of
 * style raises a generation number, and the next paint throws the old textures away.
 */
#include "guiderowview.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGTexture>
#include <QVarLengthArray>
#include <cmath>
#include <utility>

namespace {
constexpr double kTitleRoom = 64; // a title never starts closer than this to its cell's right edge
constexpr double kMinTitleWidth = 12;
constexpr qsizetype kKeptTitles = 48; // titles a row keeps, the ones on screen and a few it showed last

// Rectangles of one colour as triangles of one node: a row draws its fills with four nodes.
class FillNode : public QSGGeometryNode {
public:
    // Geometry and material are members and stay owned by this object, since neither ownership
    // flag is set on the node.
    FillNode() : m_geometry(QSGGeometry::defaultAttributes_Point2D(), 0) {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&m_geometry);
        setMaterial(&m_material);
    }
    void set(const QVarLengthArray<QRectF, 16> &rects, const QColor &color) {
        // Two triangles with six vertices of their own per rectangle, so 3 rectangles take 18. An
        // empty list allocates none, which removes what the last frame drew.
        m_geometry.allocate(int(rects.size()) * 6);
        QSGGeometry::Point2D *v = m_geometry.vertexDataAsPoint2D();
        for (const QRectF &r : rects) {
            const float l = float(r.left()), t = float(r.top()), rt = float(r.right()), b = float(r.bottom());
            v[0].set(l, t);
            v[1].set(rt, t);
            v[2].set(l, b);
            v[3].set(rt, t);
            v[4].set(rt, b);
            v[5].set(l, b);
            v += 6;
        }
        markDirty(DirtyGeometry);
        // The geometry is marked dirty on each call, the material only when the colour differs.
        if (m_material.color() != color) {
            m_material.setColor(color);
            markDirty(DirtyMaterial);
        }
    }

private:
    QSGGeometry m_geometry;
    QSGFlatColorMaterial m_material;
};

// The row's nodes and the textures of its titles; the scene graph frees it on its own thread.
class RowNode : public QSGNode {
public:
    struct Title {
        QSGTexture *texture = nullptr;
        QSizeF size; // in logical pixels
        quint64 used = 0;
    };
    RowNode() {
        // The fills become children before any title node does, so titles are painted over them,
        // and the archive bars over the cell fills.
        for (FillNode &fill : fills)
            appendChildNode(&fill);
        // A node deletes the children flagged as owned by it. These are elements of an array, not
        // heap objects, so the flag must go.
        for (FillNode &fill : fills)
            fill.setFlag(OwnedByParent, false);
    }
    ~RowNode() override {
        qDeleteAll(std::exchange(titleNodes, {})); // before the textures they show
        clearTitles();
        for (FillNode &fill : fills)
            removeChildNode(&fill);
    }
    void clearTitles() {
        // Deletes textures that title nodes may still point to, so callers delete those nodes
        // first.
        for (const Title &title : std::as_const(titles))
            delete title.texture;
        titles.clear();
    }
    // Up to 48 titles nothing happens; above that, each title not stamped with the current frame
    // goes. With 49 kept and 10 on screen, 10 remain. It must run after the title nodes have
    // received this frame's textures, or a node could be left with a deleted one.
    void dropUnused() {
        if (titles.size() <= kKeptTitles)
            return;
        for (auto it = titles.begin(); it != titles.end();) {
            if (it->used != frame) {
                delete it->texture;
                it = titles.erase(it);
            } else {
                ++it;
            }
        }
    }

    FillNode fills[4]; // plain, on air, focused, archive bars
    QList<QSGImageNode *> titleNodes;
    QHash<QString, Title> titles; // by weight and elided text
    quint64 frame = 0;
    // Starts below the view's first generation, 0, so a new node takes over the current one on its
    // first paint.
    int styleGeneration = -1;
};
} // namespace

GuideRowView::GuideRowView(QQuickItem *parent) : QQuickItem(parent) {
    // Without this flag the scene graph does not call updatePaintNode.
    setFlag(ItemHasContents, true);
    m_font.setPixelSize(14);
}

QList<GuideRowView::Box> GuideRowView::layout(const QList<Cell> &cells, double origin, double pixelsPerSecond,
                                              double timeX, double viewWidth, bool mirrored) {
    QList<Box> out;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Cell &cell = cells.at(i);
        // With origin 0, 0.1 pixels per second and timeX 100, a cell from 0 to 3600 gets x = -100
        // and width 360 - 2 = 358. However short the programme, its width stays at least 1.
        const double x = (cell.from - origin) * pixelsPerSecond - timeX;
        const double width = std::max(1.0, (cell.to - cell.from) * pixelsPerSecond - kGap);
        if (x + width <= 0 || x >= viewWidth)
            continue;
        // In that example the title moves to min(108, 294) = 108, which is 8 pixels into the view.
        // At timeX 340 the limit of 294 wins and the title slides out with its cell. A cell
        // narrower than 72 falls back to the plain inset of 8.
        const double titleX = std::max(kTitleInset, std::min(-x + kTitleInset, width - kTitleRoom));
        // Mirroring only flips the left edge; titleX is still counted from the start edge. The
        // index refers to the list passed in, because cells out of view are skipped.
        out << Box{int(i), mirrored ? viewWidth - x - width : x, width, titleX};
    }
    return out;
}

// The variant list is kept for the property's getter and a typed copy for painting, so no map is
// searched per frame. A missing key becomes 0, an empty title or false.
void GuideRowView::setCells(const QVariantList &cells) {
    m_cellsValue = cells;
    m_cells.clear();
    m_cells.reserve(cells.size());
    for (const QVariant &value : cells) {
        const QVariantMap map = value.toMap();
        m_cells << Cell{
            map.value(QStringLiteral("start")).toDouble(), map.value(QStringLiteral("stop")).toDouble(),
            map.value(QStringLiteral("from")).toDouble(), map.value(QStringLiteral("to")).toDouble(),
            map.value(QStringLiteral("title")).toString(), map.value(QStringLiteral("playable")).toBool()};
    }
    emit cellsChanged();
    update();
}

void GuideRowView::setMirrored(bool v) {
    if (m_mirrored == v)
        return;
    m_mirrored = v;
    emit layoutChanged();
    update();
}

void GuideRowView::setFont(const QFont &font) {
    setStyleValue(m_font, font);
}

// Leaves the style generation alone, so scrolling or a moving clock keeps the title textures.
void GuideRowView::setLayoutValue(double &field, double value) {
    if (field == value)
        return;
    field = value;
    emit layoutChanged();
    update();
}

void GuideRowView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

// Runs while the GUI thread is blocked for synchronisation, which is why it may read the item's
// members directly. The old node is null on the first paint.
QSGNode *GuideRowView::updatePaintNode(QSGNode *old, UpdatePaintNodeData *) {
    auto *node = static_cast<RowNode *>(old);
    if (!node)
        node = new RowNode;
    if (node->styleGeneration != m_styleGeneration) {
        // The titles' key holds neither colour nor font, so nothing drawn in the old style may
        // stay.
        qDeleteAll(std::exchange(node->titleNodes, {})); // before the textures they show
        node->clearTitles();
        node->styleGeneration = m_styleGeneration;
    }
    ++node->frame;
    const double viewWidth = width();
    const double top = kGap;
    const double bottom = height() - kGap;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounds to whole device pixels: at a ratio of 1.5, 10.4 becomes 16 / 1.5, about 10.67.
    const auto snap = [dpr](double v) { return std::round(v * dpr) / dpr; };

    QFont bold = m_font;
    bold.setWeight(QFont::DemiBold);
    const QFontMetricsF plainMetrics(m_font);
    const QFontMetricsF boldMetrics(bold);

    QVarLengthArray<QRectF, 16> fills[4];
    // A bar along the bottom of a playable programme, thick enough to read at a glance.
    const double barHeight = std::max(3.0, std::round(height() / 12));
    int titles = 0;
    for (const Box &box : layout(m_cells, m_origin, m_pixelsPerSecond, m_timeX, viewWidth, m_mirrored)) {
        const Cell &cell = m_cells.at(box.cell);
        // The check for zero or more keeps the "none" value of -1 from matching a cell.
        const bool current = m_currentStart >= 0 && cell.start == m_currentStart;
        // The stop is exclusive, so when one programme ends as the next begins, only the next is
        // on air.
        const bool onAir = cell.start <= m_now && m_now < cell.stop;
        const double left = std::max(0.0, box.x);
        const double right = std::min(viewWidth, box.x + box.width);
        // Focus wins over on air for the fill, while the title of an on-air programme stays bold
        // either way.
        fills[current ? 2
              : onAir ? 1
                      : 0]
            .append(QRectF(snap(left), top, snap(right) - snap(left), bottom - top));
        if (cell.playable)
            fills[3].append(QRectF(snap(left), bottom - barHeight, snap(right) - snap(left), barHeight));

        // Room is left at both ends: a cell 27 wide has 27 - 8 - 8 = 11 and gets no title, one of
        // 28 does.
        const double room = box.width - box.titleX - kTitleInset;
        if (room < kMinTitleWidth || cell.title.isEmpty())
            continue;
        const QFontMetricsF &metrics = onAir ? boldMetrics : plainMetrics;
        const QString text = metrics.elidedText(cell.title, Qt::ElideRight, room);
        if (text.isEmpty())
            continue;
        // The weight is part of the key because the same text looks different in bold. Cells with
        // equal weight and elided text share a texture.
        const QString key = (onAir ? QLatin1Char('b') : QLatin1Char('n')) + text;
        // The reference holds only until the next insertion into the hash, so it is not kept
        // beyond this pass.
        RowNode::Title &title = node->titles[key];
        if (!title.texture) {
            // An advance of 83.4 gives 86 logical pixels, and 172 image pixels at a ratio of 2.
            const QSizeF size(std::ceil(metrics.horizontalAdvance(text)) + 2, std::ceil(metrics.height()));
            QImage image((size * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setFont(onAir ? bold : m_font);
            painter.setPen(m_textColor);
            painter.drawText(QPointF(0, metrics.ascent()), text);
            painter.end();
            title.texture = window()->createTextureFromImage(image);
            title.size = size;
        }
        title.used = node->frame;
        QSGImageNode *image = nullptr;
        if (titles < node->titleNodes.size()) {
            image = node->titleNodes.at(titles);
        } else {
            image = window()->createImageNode();
            // The hash owns the textures, and several nodes may show the same one.
            image->setOwnsTexture(false);
            image->setFiltering(QSGTexture::Nearest);
            node->appendChildNode(image);
            node->titleNodes << image;
        }
        ++titles;
        image->setTexture(title.texture);
        // Mirrored, the title's width is subtracted too, so that its right edge lies titleX from
        // the cell's right edge.
        const double titleLeft =
            m_mirrored ? box.x + box.width - box.titleX - title.size.width() : box.x + box.titleX;
        image->setRect(QRectF(snap(titleLeft), snap((height() - title.size.height()) / 2), title.size.width(),
                              title.size.height()));
    }
    // Nodes are reused by position, so after a frame with fewer titles the surplus is at the end.
    while (node->titleNodes.size() > titles) {
        QSGImageNode *extra = node->titleNodes.takeLast();
        node->removeChildNode(extra);
        delete extra;
    }
    const QColor colors[4] = {m_cellColor, m_onAirColor, m_currentColor, m_archiveColor};
    for (int i = 0; i < 4; ++i)
        node->fills[i].set(fills[i], colors[i]);
    node->dropUnused();
    return node;
}
