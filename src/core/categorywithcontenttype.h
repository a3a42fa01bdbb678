#pragma once

#include "enums.h"

#include <QHashFunctions>
#include <QString>

// The grouping key of M3U entries: a group name within one content kind.
struct CategoryWithContentType {
    QString name{};
    ContentType contentType = ContentType::liveStream;

    bool operator==(const CategoryWithContentType &) const = default;
};

inline size_t qHash(const CategoryWithContentType &key, size_t seed = 0) noexcept {
    return qHashMulti(seed, key.name, int(key.contentType));
}
