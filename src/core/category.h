#pragma once

#include "enums.h"
#include "jsonforward.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

// A category of one kind (live, films, series) of one playlist.
struct Category {
    QString categoryId{};
    QString categoryName{};
    qint64 parentId = 0;
    QString playlistId{};
    CategoryType type = CategoryType::live;
    std::optional<QDateTime> createdAt{};
    std::optional<QDateTime> updatedAt{};

    // Dates are bookkeeping of the store and take no part in identity.
    bool operator==(const Category &other) const {
        return categoryId == other.categoryId && categoryName == other.categoryName &&
               parentId == other.parentId && playlistId == other.playlistId && type == other.type;
    }

    // One element of a category list answer; throws JsonError when it is not an object.
    static Category fromJson(const simdjson::dom::element &json, const QString &playlistId,
                             CategoryType type);
    // A whole category list answer (a JSON array); throws JsonError for anything else.
    static QList<Category> listFromJson(const QByteArray &text, const QString &playlistId, CategoryType type);
};

size_t qHash(const Category &category, size_t seed = 0) noexcept;

Q_DECLARE_METATYPE(Category)
