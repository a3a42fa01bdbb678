/*
 * Inflates gzip data on demand: readData fills the caller's buffer as far as the source allows,
 * refilling m_input when zlib has used it up. The zlib state and m_input last between calls,
 * because z.next_in points into m_input. Once m_finished is set by the source's end or by damage,
 * later reads return 0.
 */
#include "gzipdevice.h"

#include <zlib.h>

struct GzipDevice::Stream {
    z_stream z{};
    bool initialised = false;
    bool inMember = false; // inside a member that has not ended yet
};

namespace {
constexpr qint64 kInputChunk = 256 * 1024;
}

GzipDevice::GzipDevice(QIODevice *source, QObject *parent)
    : QIODevice(parent), m_stream(std::make_unique<Stream>()), m_source(source) {
    // 16 + MAX_WBITS: gzip framing only.
    m_stream->initialised = inflateInit2(&m_stream->z, 16 + MAX_WBITS) == Z_OK;
    if (!m_stream->initialised)
        setErrorString(QStringLiteral("gzip: cannot start inflating"));
}

GzipDevice::~GzipDevice() {
    if (m_stream->initialised)
        inflateEnd(&m_stream->z);
}

bool GzipDevice::hasGzipSignature(const QByteArray &firstBytes) {
    return firstBytes.size() >= 2 && uchar(firstBytes[0]) == 0x1f && uchar(firstBytes[1]) == 0x8b;
}

bool GzipDevice::atEnd() const {
    // m_finished is set only by a read that finds no more input or damage, so this can still be
    // false after the last byte was handed out.
    return m_finished && QIODevice::bytesAvailable() == 0;
}

qint64 GzipDevice::compressedPosition() const {
    // Input fetched but not yet inflated is taken off: 262,144 bytes read with 1,000 left in zlib
    // gives 261,144.
    return m_source->pos() - qint64(m_stream->z.avail_in);
}

qint64 GzipDevice::readData(char *data, qint64 maxSize) {
    if (m_finished || !m_stream->initialised)
        return m_finished ? 0 : -1;
    z_stream &z = m_stream->z;
    z.next_out = reinterpret_cast<Bytef *>(data);
    z.avail_out = uInt(std::min<qint64>(maxSize, 1 << 30));
    while (z.avail_out > 0) {
        if (z.avail_in == 0) {
            m_input = m_source->read(kInputChunk);
            if (m_input.isEmpty()) {
                // The source ended; inside a member that means a cut file.
                m_finished = true;
                m_truncated = m_stream->inMember;
                if (m_truncated)
                    setErrorString(QStringLiteral("gzip: the file ends before its compressed data does"));
                break;
            }
            z.next_in = reinterpret_cast<Bytef *>(m_input.data());
            z.avail_in = uInt(m_input.size());
        }
        // Set only once input is at hand, so a source that ends right after a member is not called
        // truncated.
        m_stream->inMember = true;
        const int rc = inflate(&z, Z_NO_FLUSH);
        if (rc == Z_STREAM_END) {
            // Another member may follow (concatenated gzip files are one stream).
            m_stream->inMember = false;
            // The reset leaves next_in and avail_in alone, so bytes left over in m_input start the
            // next member.
            inflateReset(&z);
            continue;
        }
        if (rc == Z_BUF_ERROR)
            continue; // needs more input
        if (rc != Z_OK) {
            setErrorString(
                QStringLiteral("gzip: %1").arg(QString::fromLatin1(z.msg ? z.msg : "damaged data")));
            m_finished = true;
            m_truncated = true;
            break;
        }
    }
    return qint64(reinterpret_cast<char *>(z.next_out) - data);
}
