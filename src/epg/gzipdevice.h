#pragma once

#include <QIODevice>
#include <memory>

// Reads a gzip stream (one or several members) from another device as the plain bytes, a chunk at
// a time: a 1 GB guide never sits in memory. A stream that ends before its last member does is
// reported through isTruncated() after the bytes that could be inflated.
class GzipDevice : public QIODevice {
public:
    explicit GzipDevice(QIODevice *source, QObject *parent = nullptr);
    ~GzipDevice() override;

    bool isSequential() const override { return true; }
    bool atEnd() const override;
    bool isTruncated() const { return m_truncated; }
    // The compressed bytes read so far, for progress over the source's size.
    qint64 compressedPosition() const;

    // True when the bytes start with the gzip signature.
    static bool hasGzipSignature(const QByteArray &firstBytes);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
    QIODevice *m_source;
    QByteArray m_input;
    bool m_finished = false;
    bool m_truncated = false;
};
