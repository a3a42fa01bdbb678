/*
 * Paints a placeholder picture for a catalogue entry: a colour gradient with the title centred on
 * it. The kind sets the size and, together with the id, the colour. Encoded results are cached by
 * kind, id and format, so a repeated request skips the painting; an unknown kind or format gives
 * empty bytes.
 */
#include "posterpainter.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QStringList>

namespace {
constexpr int kCacheLimit = 4096; // posters are a few KB; this bounds a long demo session

QSize sizeFor(const QString &kind) {
    if (kind == QLatin1String("live"))
        return {128, 128};
    if (kind.endsWith(QLatin1String("backdrop")) || kind == QLatin1String("episode"))
        return {320, 180};
    return {200, 300};
}
} // namespace

bool PosterPainter::isKnownKind(const QString &kind) {
    static const QStringList kinds{"live",           "movie",           "series", "season",
                                   "movie-backdrop", "series-backdrop", "episode"};
    return kinds.contains(kind);
}

QByteArray PosterPainter::image(const QString &kind, qint64 id, const QString &title, const QString &format) {
    if (!isKnownKind(kind) || (format != QLatin1String("png") && format != QLatin1String("jpg")))
        return {};
    // A key looks like live/7.png. The title is not part of it, so a cached picture keeps the
    // title it was painted with.
    const QString key = kind + QLatin1Char('/') + QString::number(id) + QLatin1Char('.') + format;
    if (const auto cached = m_cache.constFind(key); cached != m_cache.cend())
        return *cached;

    const QSize size = sizeFor(kind);
    QImage canvas(size, QImage::Format_RGB32);
    // Unsigned arithmetic keeps the hue within 0 to 359 even for a negative id. Neighbouring ids
    // of one kind lie 47 degrees apart, so they are easy to tell apart.
    const int hue = static_cast<int>((quint64(id) * 47 + quint64(qHash(kind))) % 360);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv(hue, 170, 210));
    gradient.setColorAt(1, QColor::fromHsv((hue + 60) % 360, 200, 70));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(canvas.rect(), gradient);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(kind == QLatin1String("live") ? 16 : 20);
    painter.setFont(font);
    const QRect textBox = canvas.rect().adjusted(10, 10, -10, -10);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    painter.setPen(QColor(0, 0, 0, 140));
    // A dark copy one pixel off keeps the white title readable on light parts of the gradient.
    painter.drawText(textBox.translated(1, 1), flags, title);
    painter.setPen(Qt::white);
    painter.drawText(textBox, flags, title);
    // Painting has to be finished before the canvas is encoded.
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    canvas.save(&buffer, format == QLatin1String("png") ? "PNG" : "JPEG", 80);
    // A full cache is emptied as a whole, and later requests paint their pictures again.
    if (m_cache.size() >= kCacheLimit)
        m_cache.clear();
    m_cache.insert(key, bytes);
    return bytes;
}
