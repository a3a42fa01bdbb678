#pragma once

#include <QString>

// Stream addresses carry the account's user name and password in their path (/live/USER/PASS/1.ts)
// or query. These forms keep the host and the stream, and hide the rest.
QString redactedStreamAddress(const QString &url);
// Every http(s) address inside a text, redacted.
QString redactStreamAddresses(const QString &text);
