/*
 * Query lookups on a parsed request, plus the builders and status texts for answers. The lookups
 * walk the parameter list in the order sent, and the builders start from a default HttpResponse,
 * so offsets, delay and delivery keep their ordinary values unless a caller changes them.
 */
#include "httpmessage.h"

// The first match wins, so for ?a=1&a=2 the value of a is 1. A missing parameter and one sent
// empty both give an empty string; hasParam() tells the two apart.
QString HttpRequest::param(const QString &name) const {
    for (const auto &[key, value] : params) {
        if (key == name)
            return value;
    }
    return {};
}

bool HttpRequest::hasParam(const QString &name) const {
    for (const auto &entry : params) {
        if (entry.first == name)
            return true;
    }
    return false;
}

HttpResponse HttpResponse::json(QByteArray body, int status) {
    HttpResponse response;
    response.status = status;
    // Panels send JSON without a charset; ours names it so raw UTF-8 in fixtures decodes right.
    response.contentType = "application/json; charset=utf-8";
    response.body = std::move(body);
    return response;
}

HttpResponse HttpResponse::text(int status, const QByteArray &text) {
    HttpResponse response;
    response.status = status;
    response.contentType = "text/plain; charset=utf-8";
    response.body = text;
    return response;
}

QByteArray HttpResponse::reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 416:
        return "Range Not Satisfiable";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        // An unlisted status still gets a text, so 418 becomes "Status 418".
        return "Status " + QByteArray::number(status);
    }
}
