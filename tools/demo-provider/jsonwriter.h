#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

// Appends JSON the way PHP's json_encode does by default, as the panels do: "/" written as "\/"
// and every non-ASCII character as \uXXXX. Hand-written because QJsonDocument needs several
// times longer for the 100,000-item lists, which must build in well under a second.
class JsonWriter {
public:
    explicit JsonWriter(QByteArray &out) : m_out(out) {}

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // Object members.
    JsonWriter &key(std::string_view name);
    void string(std::string_view utf8);
    void string(const char *utf8) { string(std::string_view(utf8)); }
    void string(const std::string &utf8) { string(std::string_view(utf8)); }
    void string(const QString &text) {
        const QByteArray utf8 = text.toUtf8();
        string(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    }
    void number(std::int64_t value);
    void real(double value); // shortest form that reads back the same ("3.5", "4")
    void null();
    void boolean(bool value);
    void raw(std::string_view json); // an already encoded value

private:
    void open(char bracket);
    void close(char bracket);
    void separate();

    QByteArray &m_out;
    std::array<bool, 32> m_first{};
    int m_depth = 0;
    bool m_afterKey = false;
};
