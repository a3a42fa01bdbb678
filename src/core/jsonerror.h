#pragma once

#include <QException>
#include <QString>

// A server answer that is not JSON or not of the expected shape. Derives from QException so that it
// crosses the QFuture of a parsing worker intact.
class JsonError : public QException {
public:
    explicit JsonError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    void raise() const override { throw *this; }
    JsonError *clone() const override { return new JsonError(*this); }
    const char *what() const noexcept override { return m_utf8.constData(); }
    const QString &message() const { return m_message; }

private:
    QString m_message;
    QByteArray m_utf8;
};
