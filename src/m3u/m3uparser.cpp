#include "m3uparser.h"

#include "hugepages.h"
#include "uuidgenerator.h"

#include "core/diagnostics.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <array>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The attribute names looked up in an information line, in the order of kAttributeFields.
constexpr std::array<QStringView, 8> kAttributeNames{u"tvg-id",  u"tvg-name",  u"tvg-logo",    u"tvg-url",
                                                     u"tvg-rec", u"tvg-shift", u"group-title", u"user-agent"};
constexpr std::array kAttributeFields{&M3uItem::tvgId,      &M3uItem::tvgName,  &M3uItem::tvgLogo,
                                      &M3uItem::tvgUrl,     &M3uItem::tvgRec,   &M3uItem::tvgShift,
                                      &M3uItem::groupTitle, &M3uItem::userAgent};
constexpr qsizetype kAttributeCount = qsizetype(kAttributeNames.size());

// White space as the lines are trimmed: QChar::isSpace plus the byte-order mark, so that a BOM in
// front of the header line never turns it into an address.
inline bool isTrimSpace(char16_t c) {
    if (c < 0x80)
        return c == u' ' || (c >= u'\t' && c <= u'\r');
    return c == 0xFEFF || QChar::isSpace(char32_t(c));
}

inline QStringView trimmed(const char16_t *begin, const char16_t *end) {
    while (begin < end && isTrimSpace(*begin))
        ++begin;
    while (end > begin && isTrimSpace(end[-1]))
        --end;
    return QStringView(begin, end);
}

// The first c in [begin, end), or end. Lines and attribute parts are short, so an inline search of
// eight units at a time beats a library call per line.
inline const char16_t *findChar(const char16_t *begin, const char16_t *end, char16_t c) {
#ifdef __SSE2__
    const __m128i needle = _mm_set1_epi16(short(c));
    for (; end - begin >= 8; begin += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(begin));
        const int hits = _mm_movemask_epi8(_mm_cmpeq_epi16(units, needle));
        if (hits)
            return begin + (qCountTrailingZeroBits(uint(hits)) >> 1);
    }
    while (begin < end && *begin != c)
        ++begin;
    return begin;
#else
    const qsizetype at = QStringView(begin, end).indexOf(QChar(c));
    return at < 0 ? end : begin + at;
#endif
}

// The position of the first c at or after from in text, or -1.
inline qsizetype indexOfChar(QStringView text, char16_t c, qsizetype from = 0) {
    const char16_t *end = text.utf16() + text.size();
    const char16_t *at = findChar(text.utf16() + from, end, c);
    return at == end ? -1 : at - text.utf16();
}

// Short fixed texts are compared inline; the library call costs more than the comparison here.
inline bool sameUnits(const char16_t *a, QStringView b) {
    const char16_t *w = b.utf16();
    for (qsizetype i = 0; i < b.size(); ++i)
        if (a[i] != w[i])
            return false;
    return true;
}

inline bool startsWith(QStringView line, QStringView prefix) {
    return line.size() >= prefix.size() && sameUnits(line.utf16(), prefix);
}

// Entries are address lines: not empty and not starting with "#" once trimmed. Counting them first lets
// the result be allocated once, which halves the peak memory of a large list.
qsizetype countAddressLines(QStringView text) {
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    qsizetype count = 0;
    while (p < end) {
        const char16_t *lineEnd = findChar(p, end, u'\n');
        while (p < lineEnd && isTrimSpace(*p))
            ++p;
        if (p < lineEnd && *p != u'#')
            ++count;
        p = lineEnd + 1;
    }
    return count;
}

inline bool matchesLowered(const char16_t *at, QStringView word) {
    for (qsizetype k = 0; k < word.size(); ++k) {
        char16_t c = at[k];
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 32);
        if (c != word[k].unicode())
            return false;
    }
    return true;
}

// What the current information line gave, waiting for its address line: views into the text.
struct PendingEntry {
    std::optional<QStringView> name;
    std::array<std::optional<QStringView>, kAttributeNames.size()> attributes;
    std::optional<QStringView> groupName;

    void clear() {
        name.reset();
        for (auto &a : attributes)
            a.reset();
        groupName.reset();
    }
};

// All texts of one entry (identifier, address, name, attributes, group) share one allocation: each
// field is a QString over its own part of the block, holding a reference like any copy would, and
// followed by a terminator. One allocation per entry instead of five or six makes a large list
// several times cheaper to build and to free. A field that grows after a copy reallocates with the
// block's space in front of it (Qt keeps it), at most the size of one entry.
class EntryBlock {
public:
    // units: the sum of unitsFor over the fields; fields: how many will be taken.
    EntryBlock(qsizetype units, int fields) : m_block(units - 1, Qt::Uninitialized) {
        m_next = reinterpret_cast<char16_t *>(m_block.data());
        m_header = m_block.data_ptr().d_ptr();
        // Not shared with any thread yet: one plain store instead of an atomic increment per field.
        m_header->ref_.storeRelaxed(1 + fields);
    }

    // Units needed by a text and its terminator.
    static qsizetype unitsFor(QStringView text) { return text.size() + 1; }
    static constexpr qsizetype kIdUnits = 37;

    QString take(QStringView text) {
        std::copy_n(text.utf16(), text.size(), m_next);
        return finish(text.size());
    }
    QString takeId(UuidGenerator &uuids) {
        uuids.writeNext(m_next);
        return finish(36);
    }

private:
    QString finish(qsizetype size) {
        char16_t *begin = m_next;
        begin[size] = u'\0';
        m_next += size + 1;
        return QString(QString::DataPointer(m_header, begin, size));
    }

    QString m_block;
    char16_t *m_next;
    QTypedArrayData<char16_t> *m_header;
};

// Reads the eight attributes of one information line's attribute part. An occurrence of name=" ends
// with =", so visiting every =" in order finds the first occurrence of each name; the value runs to the
// next double quote. Without a closing quote after the first occurrence no later occurrence can have
// one either, which is why only the first occurrence is ever tried.
void readAttributes(QStringView part, PendingEntry &entry) {
    std::array<qsizetype, kAttributeNames.size()> valueStart;
    valueStart.fill(-1);
    qsizetype missing = kAttributeCount;
    const char16_t *s = part.utf16();
    qsizetype from = 0;
    while (missing > 0) {
        const qsizetype quote = indexOfChar(part, u'"', from);
        if (quote < 0)
            break;
        from = quote + 1;
        if (quote == 0 || s[quote - 1] != u'=')
            continue;
        const qsizetype nameEnd = quote - 1;
        for (qsizetype i = 0; i < kAttributeCount; ++i) {
            const QStringView name = kAttributeNames[i];
            if (valueStart[i] >= 0 || nameEnd < name.size())
                continue;
            if (sameUnits(s + nameEnd - name.size(), name)) {
                valueStart[i] = quote + 1;
                --missing;
            }
        }
    }
    for (qsizetype i = 0; i < kAttributeCount; ++i) {
        if (valueStart[i] < 0)
            continue;
        const qsizetype close = indexOfChar(part, u'"', valueStart[i]);
        if (close >= 0)
            entry.attributes[i] = part.sliced(valueStart[i], close - valueStart[i]);
    }
}

void readInformationLine(QStringView line, PendingEntry &entry) {
    entry.clear();
    const qsizetype comma = indexOfChar(line, u',');
    QStringView part = line;
    if (comma >= 0) {
        part = line.first(comma);
        const QStringView rest = line.sliced(comma + 1);
        entry.name = trimmed(rest.utf16(), rest.utf16() + rest.size());
    }
    readAttributes(part, entry);
}

void fillEntry(M3uItem &item, QStringView url, const PendingEntry &pending, UuidGenerator &uuids) {
    qsizetype units = EntryBlock::kIdUnits + EntryBlock::unitsFor(url);
    int fields = 2;
    auto count = [&](const std::optional<QStringView> &text) {
        if (text) {
            units += EntryBlock::unitsFor(*text);
            ++fields;
        }
    };
    count(pending.name);
    for (const auto &value : pending.attributes)
        count(value);
    count(pending.groupName);

    EntryBlock block(units, fields);
    item.id = block.takeId(uuids);
    item.url = block.take(url);
    if (pending.name)
        item.name = block.take(*pending.name);
    for (qsizetype i = 0; i < kAttributeCount; ++i)
        if (const auto &value = pending.attributes[i])
            item.*kAttributeFields[i] = block.take(*value);
    if (pending.groupName)
        item.groupName = block.take(*pending.groupName);
}

// Walks complete lines and appends an entry for every address line. The text may arrive in pieces
// that end at line ends; keepPendingTexts must run before the buffer of a piece is reused.
class LineScanner {
public:
    LineScanner(const QString &playlistId, qsizetype expectedEntries)
        : m_playlistId(playlistId), m_uuids(UuidGenerator::forThisThread()) {
        m_items.reserve(expectedEntries);
        adviseHugePages(m_items.data(), expectedEntries * qsizetype(sizeof(M3uItem)));
    }

    void scan(QStringView text) {
        const char16_t *p = text.utf16();
        const char16_t *const end = p + text.size();
        while (p < end) {
            const char16_t *lineEnd = findChar(p, end, u'\n');
            const QStringView line = trimmed(p, lineEnd);
            p = lineEnd + 1;
            if (line.isEmpty())
                continue;
            if (line.front() == u'#') {
                if (startsWith(line, u"#EXTINF")) {
                    readInformationLine(line, m_pending);
                } else if (startsWith(line, u"#EXTGRP:")) {
                    const QStringView rest = line.sliced(8);
                    m_pending.groupName = trimmed(rest.utf16(), rest.utf16() + rest.size());
                }
                continue;
            }
            M3uItem &item = m_items.emplaceBack();
            item.playlistId = m_playlistId;
            item.contentType = M3uParser::contentTypeOf(line);
            fillEntry(item, line, m_pending, m_uuids);
            m_pending.clear();
        }
    }

    // Copies what the last information line gave out of the current piece's buffer.
    void keepPendingTexts() {
        std::array<std::optional<QStringView> *, kAttributeNames.size() + 2> views;
        qsizetype n = 0;
        qsizetype units = 0;
        auto collect = [&](std::optional<QStringView> &view) {
            if (view) {
                views[n++] = &view;
                units += view->size();
            }
        };
        collect(m_pending.name);
        for (auto &value : m_pending.attributes)
            collect(value);
        collect(m_pending.groupName);
        if (n == 0)
            return;
        QString kept(units, Qt::Uninitialized);
        auto *out = reinterpret_cast<char16_t *>(kept.data());
        for (qsizetype i = 0; i < n; ++i) {
            std::optional<QStringView> &view = *views[i];
            std::copy_n(view->utf16(), view->size(), out);
            view = QStringView(out, view->size());
            out += view->size();
        }
        m_kept = std::move(kept); // the previous copy, if any, is no longer referred to
    }

    QList<M3uItem> take() { return std::move(m_items); }

private:
    const QString &m_playlistId;
    UuidGenerator &m_uuids;
    QList<M3uItem> m_items;
    PendingEntry m_pending;
    QString m_kept;
};

// An upper bound of the address lines of UTF-8 text, for reserving the list: a line counts unless it
// is empty or starts with "#" after ASCII white space (lines led by other white space count).
qsizetype countAddressLinesUtf8(QByteArrayView bytes) {
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    qsizetype count = 0;
    while (p < end) {
        const char *lineEnd = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        if (!lineEnd)
            lineEnd = end;
        while (p < lineEnd && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
            ++p;
        if (p < lineEnd && *p != '#')
            ++count;
        p = lineEnd + 1;
    }
    return count;
}

// The address without query, user information or fragment, for messages that may be printed.
QString redactedAddress(const QUrl &url) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString();
}

QString redacted(QString text, const QUrl &url) {
    const QString safe = redactedAddress(url);
    for (const QString &form : {url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString()})
        if (!form.isEmpty())
            text.replace(form, safe);
    return text;
}

// Fetches the body of url on the calling worker thread, with its own HTTP client and event loop.
// Throws M3uParseError with the error's text.
QByteArray download(const QString &address, const M3uFetchLimits &limits) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        throw M3uParseError(QStringLiteral("Invalid URL"));
    // Only HTTP: the client would otherwise read local files for a file: address.
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        throw M3uParseError(QStringLiteral("Unsupported URL scheme: %1").arg(url.scheme()));
    if (url.host().isEmpty())
        throw M3uParseError(QStringLiteral("Invalid URL"));

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    QEventLoop loop;
    QTimer connectTimer;
    QTimer inactivityTimer;
    connectTimer.setSingleShot(true);
    inactivityTimer.setSingleShot(true);
    QString failure;
    auto abortWith = [&](const QString &text) {
        if (failure.isEmpty())
            failure = text;
        reply->abort();
    };
    auto checkSize = [&](qint64 bytes) {
        if (bytes > limits.maxBytes)
            abortWith(QStringLiteral("The answer is larger than %1 MB").arg(limits.maxBytes / (1024 * 1024)));
    };
    QObject::connect(&connectTimer, &QTimer::timeout, &loop, [&] {
        abortWith(QStringLiteral("No answer within %1 seconds").arg(limits.connectTimeoutMs / 1000.0));
    });
    QObject::connect(&inactivityTimer, &QTimer::timeout, &loop, [&] {
        abortWith(QStringLiteral("No data received for %1 seconds").arg(limits.inactivityTimeoutMs / 1000.0));
    });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        connectTimer.stop();
        inactivityTimer.start(limits.inactivityTimeoutMs);
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            checkSize(length.toLongLong());
    });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        connectTimer.stop();
        inactivityTimer.start(limits.inactivityTimeoutMs);
        checkSize(received);
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connectTimer.start(limits.connectTimeoutMs);
    if (!reply->isFinished())
        loop.exec();

    QByteArray body;
    if (failure.isEmpty()) {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && status.toInt() != 200)
            failure = QStringLiteral("HTTP %1: M3U URL'sine erişilemedi").arg(status.toInt());
        else if (reply->error() != QNetworkReply::NoError)
            failure = redacted(reply->errorString(), url);
        else
            body = reply->readAll();
    }
    reply.reset();
    // The client posts deferred deletions to this thread; run them before the pool reuses it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!failure.isEmpty())
        throw M3uParseError(failure);
    return body;
}

// Offset of the first byte that does not belong to a well-formed UTF-8 sequence, or -1.
qsizetype firstMalformedUtf8(QByteArrayView bytes) {
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        unsigned lowest;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            lowest = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            lowest = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            lowest = 0x10000;
        } else {
            return i;
        }
        if (i + extra >= n)
            return i;
        unsigned code = c & (0x3Fu >> extra);
        for (int k = 1; k <= extra; ++k) {
            const unsigned cc = s[i + k];
            if ((cc & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (cc & 0x3F);
        }
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return i;
        i += extra + 1;
    }
    return -1;
}

QString invalidUtf8Message(QByteArrayView bytes) {
    const qsizetype at = firstMalformedUtf8(bytes);
    return at >= 0 ? QStringLiteral("Invalid UTF-8 data at byte %1").arg(at)
                   : QStringLiteral("Invalid UTF-8 data");
}

} // namespace

QList<M3uItem> M3uParser::parseM3u(const QString &playlistId, QStringView text) {
    LineScanner scanner(playlistId, countAddressLines(text));
    scanner.scan(text);
    return scanner.take();
}

std::optional<QList<M3uItem>> M3uParser::parseUtf8(const QString &playlistId, QByteArrayView bytes,
                                                   QString *error) {
    // Decoded a piece at a time into one small buffer that stays in the cache, instead of into a
    // second copy of the whole list. Pieces end at line feeds, which never split a character.
    constexpr qsizetype pieceBytes = 64 * 1024;
    LineScanner scanner(playlistId, countAddressLinesUtf8(bytes));
    QString buffer;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = std::min(start + pieceBytes, bytes.size());
        if (end < bytes.size()) {
            const qsizetype feed = bytes.indexOf('\n', end - 1);
            end = feed < 0 ? bytes.size() : feed + 1;
        }
        const QByteArrayView piece = bytes.sliced(start, end - start);
        if (buffer.size() < piece.size())
            buffer.resize(piece.size()); // a UTF-8 text never has more UTF-16 units than bytes
        // Each piece is complete: a sequence cut at the end of the text is an error, not a state. A
        // byte-order mark is kept as a character (white space to the scanner) wherever it is.
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QChar *decodedEnd = decoder.appendToBuffer(buffer.data(), piece);
        if (decoder.hasError()) {
            if (error)
                *error = invalidUtf8Message(bytes);
            return std::nullopt;
        }
        scanner.scan(QStringView(buffer.constData(), decodedEnd));
        scanner.keepPendingTexts();
        start = end;
    }
    return scanner.take();
}

ContentType M3uParser::contentTypeOf(QStringView url) {
    // Both words have "ie" after three letters, so only the places of an i are looked at closely.
    // "movie" anywhere decides for a film, even after an earlier "series".
    const char16_t *u = url.utf16();
    const qsizetype n = url.size();
    bool series = false;
    auto wordAt = [&](qsizetype i) { // u[i] is an i or I
        if (i < 3 || i + 1 >= n)
            return false;
        if (matchesLowered(u + i - 3, u"movie"))
            return true;
        if (!series && i + 2 < n && matchesLowered(u + i - 3, u"series"))
            series = true;
        return false;
    };
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i lowerCase = _mm_set1_epi16(0x20);
    const __m128i letterI = _mm_set1_epi16(short(u'i'));
    for (; n - i >= 8; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(u + i));
        uint hits = uint(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_or_si128(units, lowerCase), letterI)));
        for (; hits; hits &= hits - 1) {
            if (wordAt(i + (qCountTrailingZeroBits(hits) >> 1)))
                return ContentType::vod;
            hits &= hits - 1; // each unit sets two mask bits
        }
    }
#endif
    for (; i < n; ++i)
        if ((u[i] | 0x20) == u'i' && wordAt(i))
            return ContentType::vod;
    return series ? ContentType::series : ContentType::liveStream;
}

std::optional<QString> M3uParser::decodeUtf8(QByteArrayView bytes, QString *error) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (!decoder.hasError())
        return text;
    if (error)
        *error = invalidUtf8Message(bytes);
    return std::nullopt;
}

QList<M3uItem> M3uParser::readFile(const QString &playlistId, const QString &filePath) {
    try {
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly))
            throw M3uParseError(
                QStringLiteral("Cannot open file '%1': %2").arg(filePath, file.errorString()));
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw M3uParseError(
                QStringLiteral("Cannot read file '%1': %2").arg(filePath, file.errorString()));
        QString error;
        std::optional<QList<M3uItem>> items = parseUtf8(playlistId, bytes, &error);
        if (!items)
            throw M3uParseError(QStringLiteral("%1 in file '%2'").arg(error, filePath));
        return std::move(*items);
    } catch (const M3uParseError &e) {
        printDiagnostic(QStringLiteral("M3U file parse error: ") + e.message());
        throw M3uParseError(QStringLiteral("M3U dosyası okunamadı: ") + e.message());
    }
}

QList<M3uItem> M3uParser::fetchUrl(const QString &playlistId, const QString &url,
                                   const M3uFetchLimits &limits) {
    try {
        const QByteArray body = download(url, limits);
        QString error;
        std::optional<QList<M3uItem>> items = parseUtf8(playlistId, body, &error);
        if (!items)
            throw M3uParseError(error);
        return std::move(*items);
    } catch (const M3uParseError &e) {
        printDiagnostic(QStringLiteral("M3U URL parse error: ") + e.message());
        throw M3uParseError(QStringLiteral("M3U URL'si okunamadı: ") + e.message());
    }
}

QFuture<QList<M3uItem>> M3uParser::parseFile(const QString &playlistId, const QString &filePath) {
    return QtConcurrent::run(QThreadPool::globalInstance(),
                             [playlistId, filePath] { return readFile(playlistId, filePath); });
}

QFuture<QList<M3uItem>> M3uParser::parseUrl(const QString &playlistId, const QString &url,
                                            const M3uFetchLimits &limits) {
    return QtConcurrent::run(QThreadPool::globalInstance(),
                             [playlistId, url, limits] { return fetchUrl(playlistId, url, limits); });
}

namespace {
QString requiredArgument(const M3uParser::Arguments &arguments, const QString &key) {
    const auto it = arguments.constFind(key);
    if (it == arguments.constEnd())
        throw M3uParseError(QStringLiteral("Missing argument: %1").arg(key));
    return *it;
}

template <typename F> QFuture<QList<M3uItem>> failedOr(F start) {
    try {
        return start();
    } catch (const M3uParseError &e) {
        QFutureInterface<QList<M3uItem>> failed(QFutureInterfaceBase::Started);
        failed.reportException(e);
        failed.reportFinished();
        return failed.future();
    }
}
} // namespace

QFuture<QList<M3uItem>> M3uParser::parseM3uFile(const Arguments &arguments) {
    return failedOr([&] {
        const QString id = requiredArgument(arguments, QStringLiteral("id"));
        return parseFile(id, requiredArgument(arguments, QStringLiteral("filePath")));
    });
}

QFuture<QList<M3uItem>> M3uParser::parseM3uUrl(const Arguments &arguments) {
    return failedOr([&] {
        const QString id = requiredArgument(arguments, QStringLiteral("id"));
        return parseUrl(id, requiredArgument(arguments, QStringLiteral("url")));
    });
}
