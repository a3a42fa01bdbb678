#pragma once

#include <QByteArray>

// The JSON text of an answer as UTF-8, decoded by the charset of its Content-Type.
//
// A named charset is honoured; bytes that break a named UTF-8 become U+FFFD. When none is named, or
// one this build cannot decode, the body is taken as UTF-8 if it is valid UTF-8 (JSON's own
// encoding, and what every current panel sends) and as Latin-1 otherwise. A valid UTF-8 body is
// handed on without a copy.
QByteArray answerTextAsUtf8(const QByteArray &body, const QByteArray &contentType);

// The charset parameter of a Content-Type value, lower case, "" when there is none.
QByteArray charsetOf(const QByteArray &contentType);
