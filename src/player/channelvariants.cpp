/*
 * Finds the entries of a channel list that are one channel in several qualities or as a backup. A
 * name is cut into tokens, those recognised as marks are taken out, and the rest is its base name;
 * a grouping key is made from a guide id where there is one and from the base name otherwise.
 * Entries with equal keys form a group, kept as arrays indexed by group and by queue position,
 * from which variants, the next one to try and the collapsed rows are read. Such groups fit only
 * the queue they were made from and must be made again when it changes.
 */
#include "channelvariants.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <string_view>

namespace ChannelVariants {
namespace {

enum class Kind : quint8 { word, space, other, open, close };
// A plain number is noted but is no mark by itself: it counts only right after a bare "backup" or
// "alt". Otherwise "Sport 1" and "Sport 2" would become the same channel.
enum class Mark : quint8 { none, quality, backup, backupNumbered, number };

// Refers to the text by offset and holds no characters, so a token is meaningful only together
// with the text it was cut from.
struct Token {
    int begin = 0;
    int length = 0;
    Kind kind = Kind::other;
    Mark mark = Mark::none;
    bool removed = false;
};

bool isWordChar(char16_t u) {
    if (u < 0x80)
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
    return QChar(u).isLetterOrNumber();
}

bool isOpen(char16_t u) {
    return u == '(' || u == '[' || u == '{';
}
bool isClose(char16_t u) {
    return u == ')' || u == ']' || u == '}';
}

// Maps one code unit to one, so lower-casing cannot lengthen a text. The functions that size their
// output beforehand and write through a pointer depend on this.
QChar lower(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return QChar(u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u);
    return c.toLower();
}

// An empty text is not a number; all_of alone would say that it is.
bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// HD, 4K, HEVC, a resolution such as 720p or 1080i, a frame rate such as 50fps; "backup" or "alt",
// alone (a number may follow as the next word) or with digits joined ("backup2"); a plain number.
// Marks are ASCII, so a word is looked at in lower-case ASCII or not at all.
Mark classify(const QChar *word, int length) {
    // Also the size of the buffer below. It leaves room for six digits joined to "backup" and nine
    // joined to "alt"; a longer word, even one of digits, is no mark.
    constexpr int longest = 12;
    if (length > longest)
        return Mark::none;
    char buffer[longest];
    for (int i = 0; i < length; ++i) {
        const char16_t u = word[i].unicode();
        if (u >= 0x80)
            return Mark::none;
        buffer[i] = char(u >= 'A' && u <= 'Z' ? u + 32 : u);
    }
    const std::string_view w(buffer, size_t(length));
    // Tested before the qualities, so a bare "1080" stays a number and is kept in the name, while
    // "1080p" is a quality.
    if (allDigits(w))
        return Mark::number;
    for (std::string_view mark : {"hd", "fhd", "uhd", "sd", "4k", "8k", "hevc", "h265", "h264"})
        if (w == mark)
            return Mark::quality;
    const size_t n = w.size();
    // Three or four digits and one letter: "720p" has length 4, "1080i" has length 5.
    if ((n == 4 || n == 5) && allDigits(w.substr(0, n - 1)) && (w.back() == 'p' || w.back() == 'i'))
        return Mark::quality;
    // Two or three digits before the unit: "50fps" has length 5, "120fps" has length 6.
    if ((n == 5 || n == 6) && allDigits(w.substr(0, n - 3)) && w.substr(n - 3) == "fps")
        return Mark::quality;
    for (std::string_view mark : {"backup", "alt"}) {
        // A matching beginning is not enough: "altitude" passes here but is neither the bare word
        // nor followed by digits alone, so it ends as no mark.
        if (w.substr(0, mark.size()) != mark)
            continue;
        if (n == mark.size())
            return Mark::backup;
        if (allDigits(w.substr(mark.size())))
            return Mark::backupNumbered;
    }
    return Mark::none;
}

using Tokens = QVarLengthArray<Token, 32>;

// The tokens cover the text in order and without gaps, which lets what stood between two words be
// copied back later. "News (HD)" gives word, space, open, word, close. A bracket is a token of its
// own even beside another one, since pairs are matched token by token.
Tokens tokenize(QStringView text) {
    Tokens tokens;
    const QChar *chars = text.data();
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        const char16_t u = chars[i].unicode();
        Token token{i, 1};
        if (isOpen(u)) {
            token.kind = Kind::open;
        } else if (isClose(u)) {
            token.kind = Kind::close;
        } else if (isWordChar(u)) {
            token.kind = Kind::word;
            // Takes the longest run, so a mark counts only as a whole word: "HDplus" is one word
            // and no mark.
            while (i + token.length < n && isWordChar(chars[i + token.length].unicode()))
                ++token.length;
            token.mark = classify(chars + i, token.length);
        } else {
            const bool space = chars[i].isSpace();
            token.kind = space ? Kind::space : Kind::other;
            while (i + token.length < n) {
                const QChar next = chars[i + token.length];
                const char16_t v = next.unicode();
                // The run ends where another kind begins. Spaces and punctuation are kept apart so
                // that the former can be collapsed and the latter copied.
                if (isWordChar(v) || next.isSpace() != space || isOpen(v) || isClose(v))
                    break;
                ++token.length;
            }
        }
        tokens.append(token);
        i += token.length;
    }
    return tokens;
}

// The number that follows a bare "backup" or "alt" (only spaces between) belongs to it; returns the
// last token of the mark.
qsizetype endOfBackup(const Tokens &tokens, qsizetype at, qsizetype end) {
    // For "backup 2" the result is two tokens further on, at the number. For "backup-2" it is the
    // word itself, because the hyphen is not a space, and the 2 stays in the name.
    qsizetype next = at + 1;
    if (next < end && tokens[next].kind == Kind::space)
        ++next;
    if (next < end && tokens[next].kind == Kind::word && tokens[next].mark == Mark::number)
        return next;
    return at;
}

// A bracket holding only marks, such as "(backup 2)" or "[FHD, 50fps]".
bool onlyMarksBetween(const Tokens &tokens, qsizetype open, qsizetype close) {
    // Stays false for "()" or "(-)", which are left as they are. A number without "backup" or
    // "alt" before it also rules the bracket out, so "(2)" and "(HD 2)" are not removed whole.
    bool anyWord = false;
    for (qsizetype i = open + 1; i < close; ++i) {
        const Token &token = tokens[i];
        if (token.kind != Kind::word)
            continue;
        anyWord = true;
        if (token.mark == Mark::quality || token.mark == Mark::backupNumbered)
            continue;
        if (token.mark != Mark::backup)
            return false;
        i = endOfBackup(tokens, i, close);
    }
    return anyWord;
}

char16_t closerOf(char16_t open) {
    return open == '(' ? u')' : open == '[' ? u']' : u'}';
}

// A bracket pair goes as a whole when it holds nothing but marks. Otherwise the scan goes on right
// behind the opening bracket, so "(News HD)" still loses its "HD".
void markRemoved(QStringView text, Tokens &tokens) {
    const qsizetype n = tokens.size();
    for (qsizetype i = 0; i < n; ++i) {
        Token &token = tokens[i];
        if (token.kind == Kind::open) {
            qsizetype j = i + 1;
            // Stops at the first bracket of either sort: a nested pair makes the outer one fail,
            // while the inner one is tried when the scan reaches it.
            while (j < n && tokens[j].kind != Kind::open && tokens[j].kind != Kind::close)
                ++j;
            if (j < n && tokens[j].kind == Kind::close &&
                text.at(tokens[j].begin).unicode() == closerOf(text.at(token.begin).unicode()) &&
                onlyMarksBetween(tokens, i, j)) {
                for (qsizetype k = i; k <= j; ++k)
                    tokens[k].removed = true;
                i = j;
            }
            continue;
        }
        if (token.kind != Kind::word || token.mark == Mark::none || token.mark == Mark::number)
            continue;
        const qsizetype last = token.mark == Mark::backup ? endOfBackup(tokens, i, n) : i;
        for (qsizetype k = i; k <= last; ++k)
            tokens[k].removed = true;
        // Jumps past the number that was taken along with its mark; the loop then goes on with the
        // token after it.
        i = last;
    }
}

// Appends the base name to out; returns whether any word was kept. It is never longer than the text.
bool appendBaseName(QString &out, QStringView text) {
    // "News HD 2" becomes "news 2", and "News (backup 2)" becomes "news".
    Tokens tokens = tokenize(text);
    markRemoved(text, tokens);
    const qsizetype start = out.size();
    // Room for the whole text is made once and filled through a raw pointer, so out must not be
    // resized until the truncate below. The text is long enough: letters map one to one, and a
    // removed mark leaves one space at most.
    out.resize(start + text.size());
    QChar *const begin = out.data() + start;
    QChar *to = begin;
    const QChar *chars = text.data();
    qsizetype gapStart = -1; // first token after the last kept word
    bool gapHadRemoved = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens[i];
        if (token.removed) {
            gapHadRemoved = true;
            continue;
        }
        if (token.kind != Kind::word)
            continue;
        // What stands before the first kept word is dropped, and what follows the last one is not
        // written either: "|UK| News" gives "uk| news". A kept word before this one also means
        // that gapStart is set.
        if (to != begin) {
            // What stood between two kept words stays (spaces collapsed), unless a mark was taken
            // out there: then one space.
            if (gapHadRemoved) {
                *to++ = u' ';
            } else {
                for (qsizetype k = gapStart; k < i; ++k) {
                    if (tokens[k].kind == Kind::space) {
                        *to++ = u' ';
                        continue;
                    }
                    for (int c = 0; c < tokens[k].length; ++c)
                        *to++ = chars[tokens[k].begin + c];
                }
            }
        }
        for (int c = 0; c < token.length; ++c)
            *to++ = lower(chars[token.begin + c]);
        gapStart = i + 1;
        gapHadRemoved = false;
    }
    out.truncate(start + (to - begin));
    // When false, out is back at its former length, so the caller can append something else in
    // place of the base name.
    return to != begin;
}

// Where lists write marks in decorated letters (superscript "ᴴᴰ", fullwidth, circled, mathematical
// letters): only names with such characters need their compatibility form, which is slow to make.
bool hasDecoratedLetters(QStringView text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0xa0)
            continue;
        // Surrogates count because the mathematical letters lie beyond the 16-bit range. A
        // character that has no other form costs a needless conversion but does not change the
        // result.
        if (u <= 0xbf || (u >= 0x1d00 && u <= 0x1dbf) || (u >= 0x2000 && u <= 0x24ff) ||
            (u >= 0xfb00 && u <= 0xfb4f) || (u >= 0xff00 && u <= 0xffef) || c.isSurrogate())
            return true;
    }
    return false;
}

bool isBlank(QStringView text) {
    for (QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

void appendBaseNameOrWhole(QString &out, QStringView name) {
    // A null string means that no conversion was needed, and the name is then read in place. The
    // text below may point into this string, so it has to live until the end of the function.
    // "News ᴴᴰ" is turned into "News HD" here and ends as "news".
    const QString plain =
        hasDecoratedLetters(name) ? name.toString().normalized(QString::NormalizationForm_KC) : QString();
    const QStringView text = plain.isNull() ? name : QStringView(plain);
    if (appendBaseName(out, text))
        return;
    // Nothing but marks: the whole name, spaces collapsed.
    bool space = false;
    // A channel called "4K  UHD" keeps "4k uhd" as its base name. Returning nothing would put such
    // channels under one empty name, and so into one group.
    for (QChar c : text.trimmed()) {
        if (c.isSpace()) {
            space = true;
            continue;
        }
        if (space)
            out.append(u' ');
        space = false;
        out.append(lower(c));
    }
}

void appendLower(QString &out, QStringView text) {
    const qsizetype start = out.size();
    out.resize(start + text.size());
    QChar *to = out.data() + start;
    for (QChar c : text)
        *to++ = lower(c);
}

// Brings equal shifts to one spelling, as the result becomes part of a key: a missing, blank or
// zero shift gives "0", and "1.0" gives the same as "1". Text that is no number is kept, trimmed.
QString shiftOf(const M3uItem &entry) {
    if (!entry.tvgShift)
        return QStringLiteral("0");
    const QString shift = entry.tvgShift->trimmed();
    bool ok = false;
    const double hours = shift.toDouble(&ok);
    if (shift.isEmpty() || (ok && hours == 0))
        return QStringLiteral("0");
    return ok ? QString::number(hours) : shift;
}

// kind, scope and the value in lower case, apart by a character no name or id holds.
QString keyStart(char16_t kind, QStringView scope, qsizetype valueSize) {
    // The leading kind keeps keys made from an id apart from those made from a name, even if the
    // texts are equal. The 3 in the reserve is the kind and the two separators.
    QString key;
    key.reserve(scope.size() + valueSize + 3);
    key.append(QChar(kind)).append(QChar(0x1f)).append(scope).append(QChar(0x1f));
    return key;
}

} // namespace

QString baseName(QStringView name) {
    QString base;
    appendBaseNameOrWhole(base, name);
    return base;
}

// An empty key means that the entry shares a group with no other; anything but a live channel gets
// one. A guide id outranks the name, so entries with the same id belong together however they are
// called.
QString groupKey(const ContentItem &item) {
    if (item.contentType() != ContentType::liveStream)
        return {};
    QStringView scope;
    QStringView name;
    if (const auto &entry = item.m3uItem()) {
        const QStringView tvgId = entry->tvgId ? QStringView(*entry->tvgId).trimmed() : QStringView();
        if (!tvgId.isEmpty()) {
            // The shift is part of the key because the same guide id with another shift is a
            // channel broadcast at another time, not a variant.
            const QString shift = shiftOf(*entry);
            QString key = keyStart(u't', shift, tvgId.size());
            appendLower(key, tvgId);
            return key;
        }
        // The first of the three that is set wins, even when its text is empty. Names are compared
        // within this scope, so "News" in two groups stays two channels.
        const auto &group = entry->categoryId   ? entry->categoryId
                            : entry->groupTitle ? entry->groupTitle
                                                : entry->groupName;
        scope = group ? QStringView(*group) : QStringView();
        // The item's own name may be a stand-in such as "NO NAME"; only the entry's counts.
        name = entry->name ? QStringView(*entry->name) : QStringView();
    } else if (const auto &live = item.liveStream()) {
        const QStringView epgId = QStringView(live->epgChannelId).trimmed();
        if (!epgId.isEmpty()) {
            // The category scopes the id: the same guide id in two categories makes two groups.
            QString key = keyStart(u'e', live->categoryId, epgId.size());
            appendLower(key, epgId);
            return key;
        }
        scope = live->categoryId;
        name = item.name();
    } else {
        name = item.name();
    }
    // Without this, the nameless entries of a scope would all look like one channel.
    if (isBlank(name))
        return {};
    QString key = keyStart(u'n', scope, name.size());
    appendBaseNameOrWhole(key, name);
    return key;
}

// One pass over the queue, with a chain through each group. For A HD, B, A FHD the result is
// groupOf 0, 1, 0; firstOf 0, 1; sizeOf 2, 1; nextInGroup 2, -1, -1, where -1 ends a chain.
Groups group(const QList<ContentItem> &queue) {
    Groups groups;
    const qsizetype n = queue.size();
    groups.groupOf.resize(n);
    groups.nextInGroup.fill(-1, n);
    QList<int> lastOf;
    QHash<QString, int> byKey; // key -> group + 1, so that a new slot reads 0
    byKey.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QString key = groupKey(queue.at(i));
        // The pointer goes into the hash and is valid until the next insertion. It is used up
        // within this round, before another key can be added.
        int *slot = key.isEmpty() ? nullptr : &byKey[key];
        if (slot && *slot > 0) {
            const int g = *slot - 1;
            groups.nextInGroup[lastOf[g]] = int(i);
            lastOf[g] = int(i);
            ++groups.sizeOf[g];
            groups.groupOf[i] = g;
            continue;
        }
        // The new group takes the count before the appends below as its number, so groups are
        // numbered by their first appearance.
        const int g = groups.groupCount();
        if (slot)
            *slot = g + 1;
        groups.firstOf.append(int(i));
        groups.sizeOf.append(1);
        lastOf.append(int(i));
        groups.groupOf[i] = g;
    }
    return groups;
}

// Follows the chain from the group's first entry, so the positions ascend and include index
// itself. An index outside the queue gives an empty list.
QList<int> variantsOf(const Groups &groups, int index) {
    if (index < 0 || index >= groups.groupOf.size())
        return {};
    const int g = groups.groupOf.at(index);
    QList<int> positions;
    positions.reserve(groups.sizeOf.at(g));
    for (int p = groups.firstOf.at(g); p >= 0; p = groups.nextInGroup.at(p))
        positions.append(p);
    return positions;
}

namespace {
// The view points into the string of the optional, which must outlive it.
QStringView trimmedOrEmpty(const std::optional<QString> &text) {
    return text ? QStringView(*text).trimmed() : QStringView();
}

// A cheap test that b may share a's key: the same kind of record and the same id or scope. Only
// entries that pass have their key made, so one entry's variants are found without naming them all.
bool mayShareKey(const ContentItem &a, const ContentItem &b) {
    // Expects a to be a live channel already, which its caller has made sure of with a non-empty
    // key. The test may let too many through, as the keys are compared afterwards, but it must not
    // refuse an entry with an equal key: a change to groupKey() has to be followed here.
    if (b.contentType() != ContentType::liveStream)
        return false;
    if (const auto &entry = a.m3uItem()) {
        const auto &other = b.m3uItem();
        if (!other)
            return false;
        const QStringView tvgId = trimmedOrEmpty(entry->tvgId);
        if (!tvgId.isEmpty())
            return tvgId.compare(trimmedOrEmpty(other->tvgId), Qt::CaseInsensitive) == 0;
        // With no guide id on either side the names decide, and these are left to the key.
        return trimmedOrEmpty(other->tvgId).isEmpty();
    }
    if (const auto &live = a.liveStream()) {
        const auto &other = b.liveStream();
        if (!other || other->categoryId != live->categoryId)
            return false;
        return QStringView(live->epgChannelId)
                       .trimmed()
                       .compare(QStringView(other->epgChannelId).trimmed(), Qt::CaseInsensitive) == 0 ||
               QStringView(live->epgChannelId).trimmed().isEmpty();
    }
    return !b.m3uItem() && !b.liveStream();
}
} // namespace

// Finds one entry's variants without grouping the queue, in the same ascending order as the
// overload for groups. An entry without a key is its own single variant.
QList<int> variantsOf(const QList<ContentItem> &queue, int index) {
    if (index < 0 || index >= queue.size())
        return {};
    const ContentItem &item = queue.at(index);
    const QString key = groupKey(item);
    if (key.isEmpty())
        return {index};
    QList<int> positions;
    for (qsizetype i = 0; i < queue.size(); ++i)
        if (i == index || (mayShareKey(item, queue.at(i)) && groupKey(queue.at(i)) == key))
            positions.append(int(i));
    return positions;
}

namespace {
// Goes round the list once, starting behind index, and does not offer index itself. With variants
// 2, 5, 9, index 5 and 9 already tried, it looks at 9, wraps round and returns 2. The result is -1
// when there is nothing left to try.
int nextAfter(const QList<int> &variants, int index, const QSet<int> &tried) {
    const qsizetype at = variants.indexOf(index);
    if (at < 0)
        return -1;
    for (qsizetype step = 1; step < variants.size(); ++step) {
        const int candidate = variants.at((at + step) % variants.size());
        if (!tried.contains(candidate))
            return candidate;
    }
    return -1;
}
} // namespace

int nextVariant(const Groups &groups, int index, const QSet<int> &tried) {
    return nextAfter(variantsOf(groups, index), index, tried);
}

int nextVariant(const QList<ContentItem> &queue, int index, const QSet<int> &tried) {
    return nextAfter(variantsOf(queue, index), index, tried);
}

QList<Row> collapsed(const Groups &groups, int current) {
    // Groups are numbered in the order of their first entries, so group g is row g.
    QList<Row> rows;
    rows.reserve(groups.groupCount());
    for (int g = 0; g < groups.groupCount(); ++g)
        rows.append(Row{groups.firstOf.at(g), groups.sizeOf.at(g)});
    // The playing entry replaces the first one in its group's row without moving the row, so the
    // list keeps its order when another variant plays. A current of -1 leaves the first entries
    // standing.
    if (current >= 0 && current < groups.groupOf.size())
        rows[groups.groupOf.at(current)].position = current;
    return rows;
}

// Groups the whole queue at each call; where the groups are already at hand, the overload above
// spares that work.
QList<Row> collapsed(const QList<ContentItem> &queue, int current) {
    return collapsed(group(queue), current);
}

} // namespace ChannelVariants
