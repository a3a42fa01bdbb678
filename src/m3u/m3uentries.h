#pragma once

#include "core/m3uitem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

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
    const Catchup *catchupOf(const Entry &entry) const {
        return entry.catchup == kNoCatchup ? nullptr : &d->catchups[entry.catchup];
    }

    struct Data {
        QString playlistId;
        QByteArray bytes;
        std::vector<Entry> entries;
        std::vector<Catchup> catchups;
    };
    std::shared_ptr<const Data> d;
};
