/*
 * Works out where a guide is fetched from, and links a playlist channel to a guide channel. keysOf
 * names the channel by an ordered list of keys, and EpgChannelMatcher::match turns that list into
 * a guide channel id. A key's position decides how it is tried, so an empty key must stay in its
 * place. The matcher fills its tables in the constructor, and match only reads them.
 */
#include "guidesources.h"

#include "core/contentitem.h"

#include <QRegularExpression>
#include <QSet>

namespace guidesources {

QUrl xtreamGuideUrl(const QString &serverUrl, const QString &username, const QString &password) {
    QString base = serverUrl.trimmed();
    // resolved() replaces whatever follows the last slash: "/tv" would lose its "tv", while "/tv/"
    // gives "/tv/xmltv.php".
    if (!base.endsWith(u'/'))
        base += u'/';
    // Beside player_api.php, under the same path as the account's other requests.
    QUrl url = QUrl(base, QUrl::StrictMode).resolved(QUrl(QStringLiteral("xmltv.php")));
    // Encoded by hand, as for player_api.php: PHP reads a bare "+" as a space.
    const QByteArray query =
        "username=" + QUrl::toPercentEncoding(username) + "&password=" + QUrl::toPercentEncoding(password);
    // The encoded query is pure ASCII, so fromLatin1 loses nothing. A password "a&b" arrives here
    // as "a%26b" and cannot start another parameter.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

QList<QUrl> addressesFromHeader(QStringView headerLine) {
    // The value lands in group 1 (double quotes), 2 (single quotes) or 3 (bare, up to the next
    // space); the groups that took no part read as empty.
    static const QRegularExpression attribute(
        QStringLiteral(R"re((?:^|\s)(?:url-tvg|x-tvg-url|tvg-url)\s*=\s*(?:"([^"]*)"|'([^']*)'|(\S+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    QList<QUrl> out;
    QSet<QString> seen;
    auto matches = attribute.globalMatch(headerLine.toString());
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        QString value = m.captured(1);
        if (value.isEmpty())
            value = m.captured(2);
        if (value.isEmpty())
            value = m.captured(3);
        for (const QString &part : value.split(u',', Qt::SkipEmptyParts)) {
            const QString text = part.trimmed();
            const QUrl url(text, QUrl::StrictMode);
            const QString scheme = url.scheme().toLower();
            if (!url.isValid() || url.host().isEmpty() ||
                (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
                continue;
            // Repeats are found by trimmed text across all the attributes of the line, so two
            // spellings of one address both stay.
            if (seen.contains(text))
                continue;
            seen.insert(text);
            out << url;
        }
    }
    return out;
}

QStringList keysOf(const M3uItem &entry) {
    return {entry.tvgId.value_or(QString()), entry.tvgName.value_or(QString()),
            entry.name.value_or(QString())};
}

QStringList keysOf(const ContentItem &item) {
    if (const auto &live = item.liveStream())
        return {live->epgChannelId};
    if (const auto &entry = item.m3uItem())
        return keysOf(*entry);
    return {};
}

} // namespace guidesources

EpgChannelMatcher::EpgChannelMatcher(const QList<EpgChannel> &channels) {
    m_ids.reserve(channels.size());
    for (const EpgChannel &channel : channels) {
        m_ids.insert(channel.id, true);
        // Of ids that differ only in case, the last one wins here; each is still found exactly
        // through m_ids.
        m_idsFolded.insert(channel.id.toCaseFolded(), channel.id);
        const QString name = normalisedName(channel.displayName);
        if (!name.isEmpty() && !m_names.contains(name))
            m_names.insert(name, channel.id);
    }
}

QString EpgChannelMatcher::normalisedName(QStringView name) {
    return name.toString().simplified().toCaseFolded();
}

// With keys {"", "news  1", "News One"}, the empty first key is skipped, the second is tried as an
// id with both spaces, then as the name "news 1", and only then the third as a name.
QString EpgChannelMatcher::match(const QStringList &keys) const {
    const auto byId = [this](const QString &key) -> QString {
        if (key.isEmpty())
            return {};
        if (m_ids.contains(key))
            return key;
        return m_idsFolded.value(key.toCaseFolded());
    };
    const auto byName = [this](const QString &key) -> QString {
        const QString name = normalisedName(key);
        return name.isEmpty() ? QString() : m_names.value(name);
    };
    if (keys.isEmpty())
        return {};
    if (QString id = byId(keys.value(0)); !id.isEmpty())
        return id;
    if (keys.size() > 1) {
        if (QString id = byId(keys.value(1)); !id.isEmpty())
            return id;
        if (QString id = byName(keys.value(1)); !id.isEmpty())
            return id;
    }
    if (keys.size() > 2)
        return byName(keys.value(2));
    return {};
}
