#pragma once

#include "core/contentitem.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

// Which live entries of a queue are the same channel from another source (its "variants"), so that a
// failing entry can give way to the next one and the selector can list the channel once.
//
// The rule, kept conservative because a wrong match plays another channel:
// - Only live channels have variants; films and episodes stand alone.
// - An M3U entry with a non-empty tvg-id meets the entries with the same tvg-id (letter case aside)
//   and the same tvg-shift, anywhere in the queue; an Xtream channel with a non-empty epg_channel_id
//   meets those with the same id in the same category. An entry that has such an id is matched by it
//   only, never by its name: two different ids are two channels even when their names agree.
// - Any other live entry meets those of the same category (the Xtream category, else the M3U entry's
//   category or group) whose names agree once quality and backup marks are taken out: the whole
//   words HD, FHD, UHD, SD, 4K, 8K, HEVC, H264, H265, a resolution (720p, 1080i), a frame rate (50fps),
//   backup or alt with or without a number ("backup 2", "alt1"), and brackets holding nothing else
//   ("(backup)", "[HD]", "(1080p)"), in any letter case. Other words and numbers stay, so "Sport 1" and
//   "Sport 2" differ while "BBC One HD" and "BBC One" agree. An entry without a name stands alone.
namespace ChannelVariants {

// The key shared by an entry and its variants; empty for an entry that stands alone (not a live
// channel, or without a name or id).
QString groupKey(const ContentItem &item);
// The name as the rule compares it: lower case, marks taken out, spaces collapsed; when nothing but
// marks is left, the whole name in lower case.
QString baseName(QStringView name);

// The groups of a whole queue, made in one pass.
struct Groups {
    QList<int> groupOf;     // per queue position: its group
    QList<int> nextInGroup; // per queue position: the next position of its group, -1 at the last
    QList<int> firstOf;     // per group, groups numbered in list order of their first entry
    QList<int> sizeOf;      // per group: how many variants it has

    int groupCount() const { return int(firstOf.size()); }
};
Groups group(const QList<ContentItem> &queue);

// The queue positions of the variants of the entry at index, in list order, the entry itself included;
// empty for an index outside the queue.
QList<int> variantsOf(const QList<ContentItem> &queue, int index);
QList<int> variantsOf(const Groups &groups, int index);

// The first variant after index in list order, continuing from the start of the group, that is not in
// tried; -1 when there is none left (index itself never counts).
int nextVariant(const QList<ContentItem> &queue, int index, const QSet<int> &tried);
int nextVariant(const Groups &groups, int index, const QSet<int> &tried);

// One row per channel for a list that shows each channel once: the row stands at its group's first
// entry and shows that entry, or current when current belongs to the group.
struct Row {
    int position = -1;
    int variants = 1;
    bool operator==(const Row &) const = default;
};
QList<Row> collapsed(const Groups &groups, int current = -1);
QList<Row> collapsed(const QList<ContentItem> &queue, int current = -1);

} // namespace ChannelVariants
