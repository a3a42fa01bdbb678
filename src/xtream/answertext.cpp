/*
 * Turns the body of an HTTP answer into UTF-8 for the JSON parser. The charset named in the
 * Content-Type picks the decoder, and validation decides when the name is missing or unknown.
 */
#include "answertext.h"

#include <QList>
#include <QStringDecoder>
#include <simdjson.h>

QByteArray charsetOf(const QByteArray &contentType) {
    for (const QByteArray &part : contentType.split(';')) {
        const QByteArray parameter = part.trimmed();
        const qsizetype equals = parameter.indexOf('=');
        // The media type itself has no "=" and is skipped. For example, application/json;
        // Charset="ISO-8859-1" gives iso-8859-1.
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.mid(equals + 1).trimmed();
        // A single quote mark both starts and ends the value, so the size check keeps it from
        // counting as a pair.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value.trimmed().toLower();
    }
    return {};
}

QByteArray answerTextAsUtf8(const QByteArray &body, const QByteArray &contentType) {
    const QByteArray charset = charsetOf(contentType);
    if (charset == "utf-8" || charset == "utf8") {
        if (simdjson::validate_utf8(body.constData(), size_t(body.size())))
            return body;
        // The JSON reader refuses the whole answer for one bad byte: keep the label, replace the byte.
        return QString::fromUtf8(body).toUtf8();
    }
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return QString(decoder.decode(body)).toUtf8();
    }
    if (simdjson::validate_utf8(body.constData(), size_t(body.size())))
        return body;
    return QString::fromLatin1(body).toUtf8();
}
