#include "m3uentries.h"

#include "hugepages.h"
#include "m3uscan_p.h"
#include "uuidgenerator.h"

#include "store/m3ustore.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <simdjson.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

using Slice = M3uEntries::Slice;
using Entry = M3uEntries::Entry;

using Attributes = std::array<Slice, M3uEntries::kAttributeCount>;
using Catchup = M3uEntries::Catchup;
static_assert(sizeof(Entry) == 112 || sizeof(void *) != 8, "an entry grew: large lists pay it per entry");

// The attribute names looked up in an information line: those of Entry::attributes, those of Catchup,
// then the synonyms, which fill the catch-up slot of the name they stand for when the line lacks it.
constexpr int kAttributeCount = M3uEntries::kAttributeCount;
constexpr int kCatchupCount = M3uEntries::kCatchupCount;
constexpr int kSynonymCount = 2;
constexpr int kScannedCount = kAttributeCount + kCatchupCount + kSynonymCount;
constexpr std::array<QByteArrayView, kScannedCount> kAttributeNames{
    "tvg-id",     "tvg-name", "tvg-logo",       "tvg-url",      "tvg-rec",      "tvg-shift", "group-title",
    "user-agent", "catchup",  "catchup-source", "catchup-days", "catchup-type", "timeshift"};
constexpr std::array<int, kSynonymCount> kSynonymOf{0, 2}; // catchup, catchup-days
constexpr std::array kAttributeFields{&M3uItem::tvgId,  &M3uItem::tvgName,  &M3uItem::tvgLogo,
                                      &M3uItem::tvgUrl, &M3uItem::tvgRec,   &M3uItem::tvgShift,
                                      &M3uItem::groupTitle, &M3uItem::userAgent};
constexpr std::array kCatchupFields{&M3uItem::catchup, &M3uItem::catchupSource, &M3uItem::catchupDays};
// Each name's last letter, tested before the whole name: most names differ there.
constexpr std::array<char, kScannedCount> kLastLetters = [] {
    std::array<char, kScannedCount> letters{};
    for (int i = 0; i < kScannedCount; ++i)
        letters[size_t(i)] = kAttributeNames[size_t(i)].back();
    return letters;
}();

inline bool sameSlice(const Slice &a, const Slice &b) {
    return a.offset == b.offset && a.size == b.size;
}

inline bool isAsciiSpace(uchar c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The code point of the well-formed sequence at p and its length.
inline char32_t decodeAt(const uchar *p, int *length) {
    const uchar c = p[0];
    if (c < 0xE0) {
        *length = 2;
        return char32_t(c & 0x1F) << 6 | (p[1] & 0x3F);
    }
    if (c < 0xF0) {
        *length = 3;
        return char32_t(c & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
    }
    *length = 4;
    return char32_t(c & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6 | (p[3] & 0x3F);
}

// White space as lines and names are trimmed: QChar::isSpace plus the byte-order mark, so that a BOM in
// front of the header line never turns it into an address.
inline bool isWideTrimSpace(char32_t c) {
    return c == 0xFEFF || QChar::isSpace(c);
}

// Trims [begin, end) of well-formed UTF-8 text.
inline void trim(const uchar *&begin, const uchar *&end) {
    while (begin < end) {
        if (*begin < 0x80) {
            if (!isAsciiSpace(*begin))
                break;
            ++begin;
        } else {
            int length;
            if (!isWideTrimSpace(decodeAt(begin, &length)))
                break;
            begin += length;
        }
    }
    while (end > begin) {
        if (end[-1] < 0x80) {
            if (!isAsciiSpace(end[-1]))
                break;
            --end;
        } else {
            const uchar *start = end - 1;
            while (start > begin && (*start & 0xC0) == 0x80)
                --start;
            int length;
            if (!isWideTrimSpace(decodeAt(start, &length)))
                break;
            end = start;
        }
    }
}

using m3uscan::findByte;

inline bool startsWith(const uchar *begin, const uchar *end, QByteArrayView prefix) {
    return end - begin >= prefix.size() && std::memcmp(begin, prefix.data(), size_t(prefix.size())) == 0;
}

// An upper bound of the address lines, for reserving the list once: a line counts unless it is empty
// or starts with "#" after ASCII white space (lines led by other white space count).
qsizetype countAddressLines(const uchar *p, const uchar *end) {
    qsizetype count = 0;
    while (p < end) {
        const uchar *lineEnd = findByte(p, end, '\n');
        while (p < lineEnd && isAsciiSpace(*p))
            ++p;
        if (p < lineEnd && *p != '#')
            ++count;
        p = lineEnd + 1;
    }
    return count;
}

// What the current information line gave, waiting for its address line.
struct PendingEntry {
    Slice name;
    Attributes attributes;
    Catchup catchup;
    Slice groupName;
    void clear() { *this = PendingEntry(); }
};

class Scanner {
public:
    explicit Scanner(const uchar *base) : m_base(base) {}

    Slice slice(const uchar *begin, const uchar *end) const {
        return {quint32(begin - m_base), quint32(end - begin)};
    }

    // An occurrence of name=" ends with =", so visiting every =" in order finds the first occurrence of
    // each name; the value runs to the next double quote. Without a closing quote after the first
    // occurrence no later occurrence can have one either, so only the first occurrence is ever tried.
    void readAttributes(const uchar *begin, const uchar *end, Attributes &attributes,
                        Catchup &catchup) const {
        std::array<const uchar *, kScannedCount> valueStart{};
        int missing = kScannedCount;
        const uchar *from = begin;
        while (missing > 0) {
            const uchar *quote = findByte(from, end, '"');
            if (quote == end)
                break;
            from = quote + 1;
            if (quote - begin < 2 || quote[-1] != '=')
                continue;
            const uchar *nameEnd = quote - 1;
            for (int i = 0; i < kScannedCount; ++i) {
                const QByteArrayView name = kAttributeNames[size_t(i)];
                if (valueStart[size_t(i)] || nameEnd[-1] != uchar(kLastLetters[size_t(i)]) ||
                    nameEnd - begin < name.size())
                    continue;
                if (std::memcmp(nameEnd - name.size(), name.data(), size_t(name.size())) == 0) {
                    valueStart[size_t(i)] = quote + 1;
                    --missing;
                }
            }
        }
        std::array<Slice, kScannedCount> found{};
        for (int i = 0; i < kScannedCount; ++i) {
            const uchar *value = valueStart[size_t(i)];
            if (!value)
                continue;
            const uchar *close = findByte(value, end, '"');
            if (close != end)
                found[size_t(i)] = slice(value, close);
        }
        std::copy_n(found.begin(), kAttributeCount, attributes.begin());
        std::copy_n(found.begin() + kAttributeCount, kCatchupCount, catchup.begin());
        // The standard name wins over its synonym on the same line.
        for (int k = 0; k < kSynonymCount; ++k) {
            Slice &target = catchup[size_t(kSynonymOf[size_t(k)])];
            if (!target.present())
                target = found[size_t(kAttributeCount + kCatchupCount + k)];
        }
    }

    void readInformationLine(const uchar *begin, const uchar *end) {
        m_pending.clear();
        const uchar *comma = m3uscan::attributePartEnd(begin, end);
        if (comma != end) {
            const uchar *nameBegin = comma + 1;
            const uchar *nameEnd = end;
            trim(nameBegin, nameEnd);
            m_pending.name = slice(nameBegin, nameEnd);
        }
        readAttributes(begin, comma, m_pending.attributes, m_pending.catchup);
    }

    // The header line has no name part: its attributes run to the end of the line. Its catch-up
    // attributes are the defaults of the entries after it, until a later header (of lists joined
    // into one) sets others.
    void readHeaderLine(const uchar *begin, const uchar *end) {
        Attributes ignored;
        readAttributes(begin, end, ignored, m_defaults);
    }

    // The entry's own catch-up attributes, else the header's, as an index into the shared sets.
    quint32 catchupIndex(std::vector<Catchup> &catchups) const {
        Catchup set = m_pending.catchup;
        bool any = false;
        for (int i = 0; i < kCatchupCount; ++i) {
            Slice &own = set[size_t(i)];
            if (!own.present())
                own = m_defaults[size_t(i)];
            any = any || own.present();
        }
        if (!any)
            return M3uEntries::kNoCatchup;
        if (catchups.empty() || !std::equal(set.begin(), set.end(), catchups.back().begin(), sameSlice))
            catchups.push_back(set);
        return quint32(catchups.size() - 1);
    }

    void scan(const uchar *p, const uchar *const end, std::vector<Entry> &entries,
              std::vector<Catchup> &catchups) {
        UuidGenerator &uuids = UuidGenerator::forThisThread();
        while (p < end) {
            const uchar *lineEnd = findByte(p, end, '\n');
            const uchar *begin = p;
            const uchar *stop = lineEnd;
            p = lineEnd + 1;
            trim(begin, stop);
            if (begin == stop)
                continue;
            if (*begin == '#') {
                if (startsWith(begin, stop, "#EXTINF")) {
                    readInformationLine(begin, stop);
                } else if (startsWith(begin, stop, "#EXTM3U")) {
                    readHeaderLine(begin, stop);
                } else if (startsWith(begin, stop, "#EXTGRP:")) {
                    const uchar *groupBegin = begin + 8;
                    const uchar *groupEnd = stop;
                    trim(groupBegin, groupEnd);
                    m_pending.groupName = slice(groupBegin, groupEnd);
                }
                continue;
            }
            Entry &entry = entries.emplace_back();
            entry.url = slice(begin, stop);
            entry.name = m_pending.name;
            entry.attributes = m_pending.attributes;
            entry.groupName = m_pending.groupName;
            entry.catchup = catchupIndex(catchups);
            std::tie(entry.idHigh, entry.idLow) = uuids.nextWords();
            entry.contentType = m3uscan::contentTypeOf(begin, stop - begin);
            m_pending.clear();
        }
    }

private:
    const uchar *m_base;
    PendingEntry m_pending;
    Catchup m_defaults{};
};

// Most texts are ASCII: widens the bytes up to the first other one directly into out (room for size
// units) and returns how many it widened.
inline qsizetype widenAscii(const char *bytes, qsizetype size, char16_t *out) {
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; size - i >= 16; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
        if (_mm_movemask_epi8(chunk))
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i + 8), _mm_unpackhi_epi8(chunk, zero));
    }
#endif
    for (; i < size && uchar(bytes[i]) < 0x80; ++i)
        out[i] = char16_t(bytes[i]);
    return i;
}

// All texts of one entry (identifier, address, name, attributes, group) share one allocation: each
// field is a QString over its own part of the block, holding a reference like any copy would, and
// followed by a terminator. One allocation per entry instead of five or six makes a large list
// several times cheaper to build and to free. A field that grows after a copy reallocates with the
// block's space in front of it (Qt keeps it), at most the size of one entry.
class EntryBlock {
public:
    // units: at least the UTF-16 units of all fields and their terminators; fields: how many are taken.
    EntryBlock(qsizetype units, int fields) : m_block(units - 1, Qt::Uninitialized) {
        m_next = reinterpret_cast<char16_t *>(m_block.data());
        m_header = m_block.data_ptr().d_ptr();
        // Not shared with any thread yet: one plain store instead of an atomic increment per field.
        m_header->ref_.storeRelaxed(1 + fields);
    }

    static constexpr qsizetype kIdUnits = 37;

    // UTF-8 never has fewer bytes than UTF-16 units, so the byte count is enough room.
    QString takeUtf8(const char *bytes, qsizetype size, QStringDecoder &decoder) {
        const qsizetype i = widenAscii(bytes, size, m_next);
        if (i == size)
            return finish(size);
        const QChar *end = decoder.appendToBuffer(reinterpret_cast<QChar *>(m_next + i),
                                                  QByteArrayView(bytes + i, size - i));
        return finish(reinterpret_cast<const char16_t *>(end) - m_next);
    }
    QString takeId(quint64 high, quint64 low) {
        UuidGenerator::write(m_next, high, low);
        return finish(36);
    }
    QString takeText(const QString &text) {
        std::copy_n(text.utf16(), text.size(), m_next);
        return finish(text.size());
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

// textId: the entry's identifier when it is kept as text.
void fillItem(M3uItem &item, const Entry &entry, const Catchup *catchup, const QString *textId,
              const char *bytes, QStringDecoder &decoder) {
    qsizetype units = (textId ? textId->size() + 1 : EntryBlock::kIdUnits) + entry.url.size + 1;
    int fields = 2;
    auto count = [&](const Slice &slice) {
        if (slice.present()) {
            units += slice.size + 1;
            ++fields;
        }
    };
    count(entry.name);
    for (const Slice &slice : entry.attributes)
        count(slice);
    count(entry.groupName);
    if (catchup)
        for (const Slice &slice : *catchup)
            count(slice);

    EntryBlock block(units, fields);
    auto take = [&](const Slice &slice) { return block.takeUtf8(bytes + slice.offset, slice.size, decoder); };
    item.id = textId ? block.takeText(*textId) : block.takeId(entry.idHigh, entry.idLow);
    item.url = take(entry.url);
    item.contentType = entry.contentType;
    if (entry.name.present())
        item.name = take(entry.name);
    for (size_t i = 0; i < entry.attributes.size(); ++i)
        if (entry.attributes[i].present())
            item.*kAttributeFields[i] = take(entry.attributes[i]);
    if (entry.groupName.present())
        item.groupName = take(entry.groupName);
    if (catchup)
        for (size_t i = 0; i < catchup->size(); ++i)
            if ((*catchup)[i].present())
                item.*kCatchupFields[i] = take((*catchup)[i]);
}

// Every call decodes a whole text; a byte-order mark inside one is a character like any other.
QStringDecoder utf8Decoder() {
    return QStringDecoder(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
}

} // namespace

std::optional<M3uEntries> M3uEntries::parse(const QString &playlistId, QByteArray utf8, QString *error) {
    // Offsets are 32-bit; fetches stop far below this and a text file of 4 GB is no playlist.
    if (utf8.size() >= qsizetype(Slice::kAbsent)) {
        if (error)
            *error = QStringLiteral("The list is larger than 4 GB");
        return std::nullopt;
    }
    if (!simdjson::validate_utf8(utf8.constData(), size_t(utf8.size()))) {
        if (error)
            *error = m3uscan::invalidUtf8Message(utf8);
        return std::nullopt;
    }
    auto data = std::make_shared<Data>();
    data->playlistId = playlistId;
    data->bytes = std::move(utf8);
    const auto *begin = reinterpret_cast<const uchar *>(data->bytes.constData());
    const uchar *end = begin + data->bytes.size();
    data->entries.reserve(size_t(countAddressLines(begin, end)));
    adviseHugePages(data->entries.data(), qsizetype(data->entries.capacity() * sizeof(Entry)));
    Scanner(begin).scan(begin, end, data->entries, data->catchups);
    M3uEntries entries;
    entries.d = std::move(data);
    return entries;
}

M3uItem M3uEntries::at(qsizetype i) const {
    M3uItem item;
    item.playlistId = d->playlistId;
    QStringDecoder decoder = utf8Decoder();
    const Entry &entry = d->entries[size_t(i)];
    fillItem(item, entry, catchupOf(entry), hasTextId(entry) ? &d->textIds[entry.idLow] : nullptr,
             d->bytes.constData(), decoder);
    return item;
}

std::optional<QString> M3uEntries::text(const Slice &slice) const {
    if (!slice.present())
        return std::nullopt;
    return utf8Decoder().decode(utf8(slice));
}

std::optional<QStringView> M3uEntries::decodeInto(const Slice &slice, QString &buffer) const {
    if (!slice.present())
        return std::nullopt;
    if (buffer.size() < qsizetype(slice.size))
        buffer.resize(std::max(qsizetype(slice.size), 2 * buffer.size()));
    const char *bytes = d->bytes.constData() + slice.offset;
    char16_t *out = reinterpret_cast<char16_t *>(buffer.data());
    const qsizetype ascii = widenAscii(bytes, slice.size, out);
    if (ascii == qsizetype(slice.size))
        return QStringView(out, ascii);
    QStringDecoder decoder = utf8Decoder();
    const QChar *end = decoder.appendToBuffer(reinterpret_cast<QChar *>(out + ascii),
                                              QByteArrayView(bytes + ascii, slice.size - ascii));
    return QStringView(out, reinterpret_cast<const char16_t *>(end) - out);
}

QStringView M3uEntries::decodeUrl(qsizetype i, QString &buffer) const {
    return *decodeInto(d->entries[size_t(i)].url, buffer);
}

std::optional<QStringView> M3uEntries::decodeName(qsizetype i, QString &buffer) const {
    return decodeInto(d->entries[size_t(i)].name, buffer);
}

QString M3uEntries::id(qsizetype i) const {
    const Entry &entry = d->entries[size_t(i)];
    if (hasTextId(entry))
        return d->textIds[entry.idLow];
    QString text(36, Qt::Uninitialized);
    UuidGenerator::write(reinterpret_cast<char16_t *>(text.data()), entry.idHigh, entry.idLow);
    return text;
}

QString M3uEntries::url(qsizetype i) const {
    return *text(d->entries[size_t(i)].url);
}

std::optional<QString> M3uEntries::name(qsizetype i) const {
    return text(d->entries[size_t(i)].name);
}

std::optional<QString> M3uEntries::groupTitle(qsizetype i) const {
    constexpr size_t kGroupTitle = 6; // in the order of Entry::attributes
    return text(d->entries[size_t(i)].attributes[kGroupTitle]);
}

void M3uEntries::setId(qsizetype i, const QString &id) {
    if (d.use_count() > 1)
        d = std::make_shared<Data>(*d);
    Entry &entry = d->entries[size_t(i)];
    std::uint64_t high = 0, low = 0;
    if (UuidGenerator::parse(id, high, low) && high != 0) {
        entry.idHigh = high;
        entry.idLow = low;
        return;
    }
    entry.idHigh = 0;
    entry.idLow = d->textIds.size();
    d->textIds.push_back(id);
    d->textIdsUtf8.push_back(id.toUtf8());
}

void M3uEntries::fillRow(qsizetype i, M3uItemRow &row, char *idBuffer) const {
    const Entry &entry = d->entries[size_t(i)];
    if (hasTextId(entry)) {
        row.texts[M3uItemRow::id] = d->textIdsUtf8[entry.idLow];
    } else {
        UuidGenerator::write(idBuffer, entry.idHigh, entry.idLow);
        row.texts[M3uItemRow::id] = QByteArrayView(idBuffer, 36);
    }
    row.texts[M3uItemRow::url] = utf8(entry.url);
    row.texts[M3uItemRow::name] = utf8(entry.name);
    static constexpr std::array<M3uItemRow::Text, kAttributeCount> kAttributeColumns{
        M3uItemRow::tvgId,  M3uItemRow::tvgName,  M3uItemRow::tvgLogo,    M3uItemRow::tvgUrl,
        M3uItemRow::tvgRec, M3uItemRow::tvgShift, M3uItemRow::groupTitle, M3uItemRow::userAgent};
    for (size_t a = 0; a < entry.attributes.size(); ++a)
        row.texts[kAttributeColumns[a]] = utf8(entry.attributes[a]);
    row.texts[M3uItemRow::groupName] = utf8(entry.groupName);
    if (const Catchup *catchup = catchupOf(entry)) {
        row.texts[M3uItemRow::catchup] = utf8((*catchup)[0]);
        row.texts[M3uItemRow::catchupSource] = utf8((*catchup)[1]);
        row.texts[M3uItemRow::catchupDays] = utf8((*catchup)[2]);
    }
    row.contentType = entry.contentType;
}

QList<M3uItem> M3uEntries::toList() const {
    QList<M3uItem> items;
    if (!d)
        return items;
    items.reserve(size());
    adviseHugePages(items.data(), items.capacity() * qsizetype(sizeof(M3uItem)));
    QStringDecoder decoder = utf8Decoder();
    const char *bytes = d->bytes.constData();
    for (const Entry &entry : d->entries) {
        M3uItem &item = items.emplaceBack();
        item.playlistId = d->playlistId;
        fillItem(item, entry, catchupOf(entry), hasTextId(entry) ? &d->textIds[entry.idLow] : nullptr, bytes,
                 decoder);
    }
    return items;
}
