#pragma once

#include "core/epgchannel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class ContentItem;
struct M3uItem;
struct Playlist;

// Where a playlist's guide comes from, and which guide channel a playlist channel is.
namespace guidesources {

// The whole guide of an Xtream account: xmltv.php on the account's server.
QUrl xtreamGuideUrl(const QString &serverUrl, const QString &username, const QString &password);

// The guide addresses an M3U header names (url-tvg, x-tvg-url or tvg-url, each possibly a
// comma-separated list), in order and without repeats. Only http and https are taken: a downloaded
// list must not make the player read local files.
QList<QUrl> addressesFromHeader(QStringView headerLine);

// What a channel is known by, strongest first: an Xtream channel by its guide id only; an M3U entry
// by tvg-id, then tvg-name, then its name. Empty entries keep their place.
QStringList keysOf(const ContentItem &item);
QStringList keysOf(const M3uItem &entry);

} // namespace guidesources

// Finds the guide channel of a playlist channel: the first key as a guide channel id (exactly, then
// ignoring case), a second key as an id or a display name, a third as a display name (names compared
// without case and with runs of spaces as one).
class EpgChannelMatcher {
public:
    EpgChannelMatcher() = default;
    explicit EpgChannelMatcher(const QList<EpgChannel> &channels);

    // The guide channel id, or "" when none matches.
    QString match(const QStringList &keys) const;
    bool isEmpty() const { return m_ids.isEmpty(); }

    static QString normalisedName(QStringView name);

private:
    QHash<QString, bool> m_ids;          // exact ids
    QHash<QString, QString> m_idsFolded; // id without case -> id
    QHash<QString, QString> m_names;     // normalised display name -> id (the first channel wins)
};
