#pragma once

#include "core/m3uitem.h"
#include "m3uentries.h"

#include <QException>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <optional>

// A failed read or fetch of an M3U list. Derives from QException so that it crosses QFuture intact.
class M3uParseError : public QException {
public:
    explicit M3uParseError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    void raise() const override { throw *this; }
    M3uParseError *clone() const override { return new M3uParseError(*this); }
    const char *what() const noexcept override { return m_utf8.constData(); }
    const QString &message() const { return m_message; }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Limits of one HTTP fetch; a dead or endless server must not hang a screen or fill the memory.
struct M3uFetchLimits {
    int connectTimeoutMs = 15000;    // until the answer's headers arrive
    int inactivityTimeoutMs = 30000; // without a byte received
    qint64 maxBytes = qint64(512) * 1024 * 1024;
};

// Turns M3U text into entries. Stateless; the asynchronous forms run on the global thread pool.
class M3uParser {
public:
    using Arguments = QHash<QString, QString>;

    // The entries of the text in order of appearance. Never fails on content.
    static QList<M3uItem> parseM3u(const QString &playlistId, QStringView text);

    static QFuture<QList<M3uItem>> parseFile(const QString &playlistId, const QString &filePath);
    static QFuture<QList<M3uItem>> parseUrl(const QString &playlistId, const QString &url,
                                            const M3uFetchLimits &limits = {});

    // Worker entry points: "id" with "filePath", respectively "id" with "url". Failures arrive as
    // M3uParseError in the future.
    static QFuture<QList<M3uItem>> parseM3uFile(const Arguments &arguments);
    static QFuture<QList<M3uItem>> parseM3uUrl(const Arguments &arguments);

    // The blocking bodies of parseFile and parseUrl; they throw M3uParseError.
    static QList<M3uItem> readFile(const QString &playlistId, const QString &filePath);
    static QList<M3uItem> fetchUrl(const QString &playlistId, const QString &url,
                                   const M3uFetchLimits &limits);

    // The same in compact form, what the loader takes: a large list is never held as records.
    static QFuture<M3uEntries> parseFileEntries(const QString &playlistId, const QString &filePath);
    static QFuture<M3uEntries> parseUrlEntries(const QString &playlistId, const QString &url,
                                               const M3uFetchLimits &limits = {});
    static M3uEntries readFileEntries(const QString &playlistId, const QString &filePath);
    static M3uEntries fetchUrlEntries(const QString &playlistId, const QString &url,
                                      const M3uFetchLimits &limits);

    // UTF-8 text (what files and answers hold) to compact entries that share the bytes, without a
    // decoded copy of the whole text. A malformed sequence anywhere gives no entries and sets error.
    static std::optional<M3uEntries> parseEntries(const QString &playlistId, QByteArray utf8,
                                                  QString *error = nullptr);
    // The same as records.
    static std::optional<QList<M3uItem>> parseUtf8(const QString &playlistId, QByteArrayView bytes,
                                                   QString *error = nullptr);

    // Strict UTF-8: a malformed sequence gives no text and sets error.
    static std::optional<QString> decodeUtf8(QByteArrayView bytes, QString *error);

    // The content kind guessed from an address.
    static ContentType contentTypeOf(QStringView url);
};
