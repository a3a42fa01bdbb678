#pragma once

#include <QException>
#include <QString>

// A failed Xtream step. A QException so that it crosses QFuture from the parsing workers intact.
// Its text is printed in diagnostics, so it never carries a password or a request's query.
class XtreamError : public QException {
public:
    explicit XtreamError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    void raise() const override { throw *this; }
    XtreamError *clone() const override { return new XtreamError(*this); }
    const char *what() const noexcept override { return m_utf8.constData(); }
    const QString &message() const { return m_message; }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A request ended unanswered because its network manager went away (the program is closing). The
// waiting steps unwind without reporting it and without falling back on anything.
class HttpCancelled : public XtreamError {
public:
    HttpCancelled() : XtreamError(QStringLiteral("The request was cancelled")) {}
    void raise() const override { throw *this; }
    HttpCancelled *clone() const override { return new HttpCancelled(*this); }
};
