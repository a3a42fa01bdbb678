#pragma once

#include "core/m3uitem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

struct M3uItemRow;

// The entries of one M3U list in compact form, as the parser makes them: every text of an entry is a
// slice of the list's own UTF-8 bytes (shared, never copied) and its identifier is kept as two
// numbers. About 110 bytes per entry beside the bytes, against about a kilobyte as records, so a
// large list is read without holding several times its size. Records are made on demand.
//
// Copies share the data; the bytes stay alive as long as any copy does.
class M3uEntries {
public:
    M3uEntries() = default;

    // Reads UTF-8 M3U text. Strict: a malformed sequence anywhere gives no entries and sets error.
    // Never fails on content.
    static std::optional<M3uEntries> parse(const QString &playlistId, QByteArray utf8, QString *error = nullptr);

    qsizetype size() const { return d ? qsizetype(d->entries.size()) : 0; }
    bool isEmpty() const { return size() == 0; }
    QString playlistId() const { return d ? d->playlistId : QString(); }
    ContentType contentType(qsizetype i) const { return d->entries[size_t(i)].contentType; }

    // Entry i as a record: one allocation holds all its texts.
    M3uItem at(qsizetype i) const;
    QList<M3uItem> toList() const;

    // Single texts of entry i, for matching and grouping without the whole record.
    QString id(qsizetype i) const;
    QString url(qsizetype i) const;
    std::optional<QString> name(qsizetype i) const;
    std::optional<QString> groupTitle(qsizetype i) const;
    // The same decoded into buffer (reused, so many entries cost no allocation each); the view is valid
    // until buffer changes.
    QStringView decodeUrl(qsizetype i, QString &buffer) const;
    std::optional<QStringView> decodeName(qsizetype i, QString &buffer) const;
    // Gives entry i another identifier (one carried over from an earlier load). Identifiers in the
    // form this reader makes stay two numbers; any other text is kept beside the entries.
    void setId(qsizetype i, const QString &id);

    // Entry i's columns as UTF-8 views into the list's bytes, for the store; the identifier's text is
    // written to idBuffer (36 bytes) unless it is one kept beside the entries. Leaves the category and
    // the referrer alone. Valid as long as this object and idBuffer are.
    void fillRow(qsizetype i, M3uItemRow &row, char *idBuffer) const;

    // Bytes held beside the text, for measurements.
    qsizetype entryBytes() const {
        return d ? qsizetype(d->entries.capacity() * sizeof(Entry) + d->catchups.capacity() * sizeof(Catchup))
                 : 0;
    }

    // A part of the bytes; size kAbsent marks an attribute the entry does not have.
    struct Slice {
        static constexpr quint32 kAbsent = 0xFFFFFFFFu;
        quint32 offset = 0;
        quint32 size = kAbsent;
        bool present() const { return size != kAbsent; }
    };
    // The eight attributes in the order tvg-id, tvg-name, tvg-logo, tvg-url, tvg-rec, tvg-shift,
    // group-title, user-agent.
    static constexpr int kAttributeCount = 8;
    // The catch-up attributes catchup, catchup-source and catchup-days, after their synonyms and the
    // header's defaults. Few lists have them, so they live beside the entries, one set shared by the
    // entries in a row that have the same (all of them, when only the header gives them).
    static constexpr int kCatchupCount = 3;
    using Catchup = std::array<Slice, kCatchupCount>;
    static constexpr quint32 kNoCatchup = 0xFFFFFFFFu;
    struct Entry {
        Slice url;
        Slice name;
        std::array<Slice, kAttributeCount> attributes;
        Slice groupName;
        quint64 idHigh = 0;
        quint64 idLow = 0;
        ContentType contentType = ContentType::liveStream;
        quint32 catchup = kNoCatchup; // index into the catch-up sets; fills the padding after contentType
    };

private:
    // idHigh 0 (never a version-4 identifier) marks an identifier kept as text: idLow is its index
    // into Data::textIds.
    bool hasTextId(const Entry &entry) const { return entry.idHigh == 0; }
    QByteArrayView utf8(const Slice &slice) const {
        return slice.present() ? QByteArrayView(d->bytes.constData() + slice.offset, slice.size)
                               : QByteArrayView();
    }
    std::optional<QString> text(const Slice &slice) const;
    std::optional<QStringView> decodeInto(const Slice &slice, QString &buffer) const;

    const Catchup *catchupOf(const Entry &entry) const {
        return entry.catchup == kNoCatchup ? nullptr : &d->catchups[entry.catchup];
    }

    struct Data {
        QString playlistId;
        QByteArray bytes;
        std::vector<Entry> entries;
        std::vector<Catchup> catchups;
        std::vector<QString> textIds;
        std::vector<QByteArray> textIdsUtf8;
    };
    std::shared_ptr<Data> d; // shared by copies; setId copies it first when another copy holds it
};
