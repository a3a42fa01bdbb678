/*
 * Takes account data out of stream addresses: one function rewrites a single URL, the other finds
 * the addresses in a text and runs each through it.
 */
#include "streamaddress.h"

#include <QRegularExpression>
#include <QUrl>

QString redactedStreamAddress(const QString &url) {
    QUrl parsed(url);
    if (!parsed.isValid() || parsed.scheme().isEmpty())
        return url;
    parsed = parsed.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    QStringList parts = parsed.path().split(QLatin1Char('/'));
    // [""] [live|movie|series] [user] [password] [id.ext], and the archive's
    // [""] [timeshift] [user] [password] [minutes] [start] [id.ext]
    static const QStringList kinds{QStringLiteral("live"), QStringLiteral("movie"), QStringLiteral("series"),
                                   QStringLiteral("timeshift")};
    // Two parts are replaced only if something follows them: /live/USER/PASS/1.ts splits into five
    // parts, so at i = 1 the test is 4 < 5.
    for (qsizetype i = 1; i + 3 < parts.size(); ++i) {
        if (kinds.contains(parts[i])) {
            parts[i + 1] = QStringLiteral("…");
            parts[i + 2] = QStringLiteral("…");
            break;
        }
    }
    parsed.setPath(parts.join(QLatin1Char('/')));
    // PrettyDecoded keeps the … readable instead of percent-encoded.
    return parsed.toString(QUrl::PrettyDecoded);
}

QString redactStreamAddresses(const QString &text) {
    static const QRegularExpression address(QStringLiteral(R"(https?://[^\s"'<>]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype last = 0;
    auto it = address.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        QString found = match.captured();
        // A sentence may end right after the address.
        QString trailing;
        while (!found.isEmpty() && QStringLiteral(".,;:)").contains(found.back())) {
            // Prepending restores the order: for an address followed by ")." the dot goes first,
            // then the bracket, and trailing is ")." again.
            trailing.prepend(found.back());
            found.chop(1);
        }
        result += text.mid(last, match.capturedStart() - last) + redactedStreamAddress(found) + trailing;
        // The next piece of plain text starts here, past the characters put back.
        last = match.capturedEnd();
    }
    result += text.mid(last);
    return result;
}
