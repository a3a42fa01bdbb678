/*
 * Trims a picture address and completes it by its prefix, giving at most one candidate.
 */
#include "imageurl.h"

QStringList ImageUrl::resolveWebImageUrlCandidates(const QString &raw) {
    const QString url = raw.trimmed();
    if (url.isEmpty())
        return {};
    if (url.startsWith(QLatin1String("https://")) || url.startsWith(QLatin1String("http://")))
        return {url};
    // Must come before the single slash test, which such an address would pass too.
    if (url.startsWith(QLatin1String("//")))
        return {QStringLiteral("http:") + url};
    if (url.startsWith(QLatin1Char('/')))
        return {url};
    return {QStringLiteral("http://") + url};
}

// Blank input has no candidate and gives an empty string.
QString ImageUrl::resolveWebImageUrl(const QString &raw) {
    const QStringList candidates = resolveWebImageUrlCandidates(raw);
    return candidates.isEmpty() ? raw.trimmed() : candidates.first();
}
